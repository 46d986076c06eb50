/*
 * Builds the staff filter as a margin-free row of a label, a read-only line edit and a "..."
 * button. The text changes only through pickStaff, which runs StaffPicker modally and writes "code
 * name", or through Delete. An event filter on the box maps F1, Delete and Enter and emits
 * finished. addMonthStaffStrip puts a month period strip and this box into a report window's top
 * layout.
 */
#include "lookup/ui/StaffFilterBox.h"

#include "lookup/ui/StaffPicker.h"
#include "widgets/ReportPeriod.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lookup {

StaffFilterBox::StaffFilterBox(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QStringLiteral("담당자"), this);
    label->setObjectName(QStringLiteral("Label2_2"));
    box_ = new QLineEdit(this);
    box_->setObjectName(QStringLiteral("txBox"));
    box_->setReadOnly(true);
    box_->setMaxLength(32);
    box_->setMinimumWidth(180);
    // The filter sees the box's key presses before the line edit does.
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
    // "code name": the code up to the first blank, whatever its length.
    return box_->text().trimmed().section(QLatin1Char(' '), 0, 0);
}

void StaffFilterBox::pickStaff()
{
    StaffPicker help(this);
    help.showModal();
    // Closed without a pick, both outputs are "", so " " trims to "" and the box is emptied,
    // meaning all staff.
    box_->setText((help.KeyCode + QLatin1Char(' ') + help.KEYNAME).trimmed());
}

bool StaffFilterBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_F1:
            pickStaff();
            // finished is emitted whether or not a member was picked.
            emit finished();
            // Returning true keeps the key from reaching the line edit.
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

MonthStaffStrip addMonthStaffStrip(QWidget* window, QBoxLayout* top)
{
    MonthStaffStrip s;
    const hv::PeriodStrip period = hv::addPeriodStrip(top, window, hv::PeriodKind::Month);
    s.dateLabel = period.dateButton;
    // Only the period's start date is kept, renamed RDATE.
    s.date = period.from;
    s.date->setObjectName(QStringLiteral("RDATE"));
    s.staff = new StaffFilterBox(window);
    top->addSpacing(24);
    top->addWidget(s.staff);
    // The stretch pushes the widgets added after it to the right.
    top->addStretch();
    return s;
}

}  // namespace lookup
