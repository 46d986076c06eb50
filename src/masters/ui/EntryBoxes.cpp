#include "masters/ui/EntryBoxes.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

void MarkBoxFocus(QLineEdit* box, const QEvent* event, bool selectAll)
{
    if (event->type() == QEvent::FocusIn) {
        box->setStyleSheet(QStringLiteral("background-color: #FFC080;"));
        // After the focus has settled, or the click that brought it would undo the selection.
        if (selectAll)
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
    } else if (event->type() == QEvent::FocusOut) {
        box->setStyleSheet(QString());
    }
}

int ArrowTarget(int index, int key, int last)
{
    if (key == Qt::Key_Up)
        return index <= 1 ? last : index - 1;
    if (key == Qt::Key_Down)
        return index >= last ? 1 : index + 1;
    return -1;
}
