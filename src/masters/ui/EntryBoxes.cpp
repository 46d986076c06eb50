#include "masters/ui/EntryBoxes.h"

#include "masters/ProductTable.h"

#include <QEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>

#include <iterator>

namespace masters {

QLineEdit* MakeEntryBox(QWidget* parent, int index, QObject* filter)
{
    static const int kColumns[] = {kPrCode, kPrName, kPrStd, kPrPtno, kPrBcode, kPrMin,
                                   kPrCtcode, kPrOp0, kPrOp1, kPrOp2, kPrMarjin, kPrLink};
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("txBox_%1").arg(index));
    if (index > 0 && index < static_cast<int>(std::size(kColumns)))
        box->setMaxLength(PrBoxLength(kColumns[index]));
    box->installEventFilter(filter);
    if (index == 0) {
        box->setAlignment(Qt::AlignCenter);
        // Typing gives digits only; the asterisks of an automatic code are set, not typed.
        box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
    }
    return box;
}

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

}  // namespace masters
