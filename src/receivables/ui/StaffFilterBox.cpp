/*
 * Builds a labelled, read-only staff box with a picker button. Text enters only through the staff
 * picker, and eventFilter catches keys on the box to pick, clear or finish. staffCode reads the
 * code back out of the box's code-and-name text through CodeOfBox. The finished signal tells the
 * owner that entry is done.
 */
#include "receivables/ui/StaffFilterBox.h"

#include "lookup/ui/StaffPicker.h"
#include "receivables/CustomerBox.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace receivables {

StaffFilterBox::StaffFilterBox(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QStringLiteral("담당자"), this);
    label->setObjectName(QStringLiteral("Label2_2"));
    box_ = new QLineEdit(this);
    box_->setObjectName(QStringLiteral("txBox"));
    // The box is read-only, so its text comes from the picker or is cleared, and code and name
    // stay together.
    box_->setReadOnly(true);
    box_->setMaxLength(32);
    box_->setMinimumWidth(180);
    box_->installEventFilter(this);
    pick_ = new QPushButton(QStringLiteral("..."), this);
    pick_->setObjectName(QStringLiteral("Command2"));
    pick_->setFixedWidth(28);
    connect(pick_, &QPushButton::clicked, this, &StaffFilterBox::pickStaff);
    row->addWidget(label);
    row->addWidget(box_);
    row->addWidget(pick_);
}

QString StaffFilterBox::text() const
{
    return box_->text();
}

QString StaffFilterBox::staffCode() const
{
    return CodeOfBox(box_->text());
}

void StaffFilterBox::pickStaff()
{
    lookup::StaffPicker help(this);
    help.showModal();
    // The box gets code, blank, name; when the picker leaves both empty, the trim leaves the box
    // empty.
    box_->setText((help.KeyCode + QLatin1Char(' ') + help.KEYNAME).trimmed());
}

bool StaffFilterBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        // F1 opens the picker and emits finished after it closes, Delete empties the box, and
        // Enter emits finished. These keys are consumed; all other keys pass on.
        case Qt::Key_F1:
            pickStaff();
            emit finished();
            return true;
        case Qt::Key_Delete:
            box_->clear();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit finished();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace receivables
