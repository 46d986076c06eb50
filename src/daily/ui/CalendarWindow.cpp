/*
 * A month calendar dialog with two views: the user's schedule or the credit amounts falling due.
 * fillMonth is the single refresh path. It asks ReadCalendarMonth for the month in the current
 * view, rebuilds the 6 by 7 grid and resets the selection to day 1. Clicks pick a day,
 * double-clicks open the day's editor or due list and refill afterwards, and the arrows and radio
 * buttons refill too.
 */
#include "daily/ui/CalendarWindow.h"

#include "daily/ui/DayEditorDialog.h"
#include "daily/ui/DueCreditSalesDialog.h"
#include "data/Clock.h"
#include "data/Session.h"
#include "platform/ui/MessageService.h"
#include "widgets/FormInit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace daily {

namespace {

// The bold 14-point heading font for the year, month and day labels.
QLabel* headingLabel(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setFont(QFont(QStringLiteral("굴림체"), 14, QFont::Bold));
    return l;
}

}  // namespace

CalendarWindow::CalendarWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FRM_DAY"));
    setWindowTitle(QStringLiteral("일정관리"));
    auto* root = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* prev = new QPushButton(QStringLiteral("◁"), this);
    auto* next = new QPushButton(QStringLiteral("▷"), this);
    // With auto-default off, these buttons never become the dialog's default button for Enter.
    for (QPushButton* b : {prev, next}) {
        b->setFlat(true);
        b->setAutoDefault(false);
    }
    connect(prev, &QPushButton::clicked, this, &CalendarWindow::previousMonth);
    connect(next, &QPushButton::clicked, this, &CalendarWindow::nextMonth);
    year_ = headingLabel(this);
    monthLabel_ = headingLabel(this);
    day_ = headingLabel(this);
    head->addWidget(prev);
    head->addWidget(year_);
    head->addWidget(new QLabel(QStringLiteral("년"), this));
    head->addWidget(monthLabel_);
    head->addWidget(new QLabel(QStringLiteral("월"), this));
    head->addWidget(day_);
    head->addWidget(new QLabel(QStringLiteral("일"), this));
    head->addWidget(next);
    head->addStretch();
    schedule_ = new QRadioButton(QStringLiteral("일정"), this);
    due_ = new QRadioButton(QStringLiteral("결제금액"), this);
    schedule_->setChecked(true);
    // Switching view reloads the shown month in the new view.
    connect(schedule_, &QRadioButton::clicked, this, [this] { fillMonth(QDate(month_.year(), month_.month(), selectedDay_)); });
    connect(due_, &QRadioButton::clicked, this, [this] { fillMonth(QDate(month_.year(), month_.month(), selectedDay_)); });
    auto* close = new QPushButton(QStringLiteral("닫기"), this);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    head->addWidget(schedule_);
    head->addWidget(due_);
    head->addWidget(close);
    root->addLayout(head);

    // Six rows of seven weekday columns, Sunday first; the cells are read-only and stretch to fill
    // the dialog.
    cal_ = new QTableWidget(6, 7, this);
    cal_->setObjectName(QStringLiteral("CAL"));
    cal_->setToolTip(QStringLiteral("일자를 더블클릭하면 일정을 등록할 수 있습니다."));
    cal_->setHorizontalHeaderLabels({QStringLiteral("일"), QStringLiteral("월"), QStringLiteral("화"),
                                     QStringLiteral("수"), QStringLiteral("목"), QStringLiteral("금"),
                                     QStringLiteral("토")});
    cal_->verticalHeader()->hide();
    cal_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    cal_->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    cal_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cal_->setWordWrap(true);
    connect(cal_, &QTableWidget::cellClicked, this, &CalendarWindow::selectCell);
    connect(cal_, &QTableWidget::cellDoubleClicked, this, &CalendarWindow::openCell);
    root->addWidget(cal_, 1);

    FORM_INIT(this, 9, true);
    // Opens on the session clock's current month.
    fillMonth(hv::clock::today());
}

CalendarView CalendarWindow::view() const
{
    return due_->isChecked() ? CalendarView::DueAmounts : CalendarView::Schedule;
}

void CalendarWindow::setView(CalendarView view)
{
    (view == CalendarView::DueAmounts ? due_ : schedule_)->setChecked(true);
    fillMonth(QDate(month_.year(), month_.month(), selectedDay_));
}

void CalendarWindow::fillMonth(const QDate& anyDay)
{
    const CalendarMonth m = ReadCalendarMonth(anyDay, view(), hv::session().gUserCode, hv::session().gAmtFormat);
    // month_ takes the month's first from the read and anchors navigation and day texts from then
    // on; the selection starts again at day 1.
    month_ = m.first;
    selectedDay_ = 1;
    // clearContents drops every item, so the cells not in m.cells stay without an item and clicks
    // on them are ignored.
    cal_->clearContents();
    const QIcon note = style()->standardIcon(QStyle::SP_FileDialogDetailedView);
    for (const CalendarCell& c : m.cells) {
        // Line breaks in the cell text come as \r and are shown as \n; the day number is kept in
        // UserRole for selectCell.
        auto* item = new QTableWidgetItem(QString(c.text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        item->setData(Qt::UserRole, c.day);
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
        QFont f = item->font();
        f.setPointSize(9);
        item->setFont(f);
        if (c.red)
            item->setForeground(Qt::red);
        if (c.note)
            item->setIcon(note);
        // c.row counts from 1 and the table from 0.
        cal_->setItem(c.row - 1, c.col, item);
    }
    year_->setText(month_.toString(QStringLiteral("yyyy")));
    monthLabel_->setText(month_.toString(QStringLiteral("MM")));
    day_->setText(QStringLiteral("01"));
    // A failed read is reported after the grid is filled with whatever came back.
    if (!m.ok)
        hv::MessageService::show(m.error, windowTitle(), hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
}

void CalendarWindow::previousMonth()
{
    fillMonth(month_.addMonths(-1));
}

void CalendarWindow::nextMonth()
{
    fillMonth(month_.addMonths(1));
}

void CalendarWindow::selectCell(int row, int col)
{
    const QTableWidgetItem* item = cal_->item(row, col);
    if (!item)
        return;
    // The day comes from the item's UserRole, not from the row and column.
    selectedDay_ = item->data(Qt::UserRole).toInt();
    day_->setText(QString::number(selectedDay_));
}

void CalendarWindow::openCell(int row, int col)
{
    // Cells without an item open nothing.
    if (!cal_->item(row, col))
        return;
    selectCell(row, col);
    // The double-clicked day as "YYYY-MM-DD", using the selectedDay_ that selectCell just set.
    const QString day = CalendarDayText(month_.year(), month_.month(), selectedDay_);
    if (view() == CalendarView::Schedule) {
        DayEditorDialog editor(day, this);
        hv::MessageService::execDialog(&editor);
    } else {
        DueCreditSalesDialog list(day, this);
        hv::MessageService::execDialog(&list);
    }
    // Refills after the modal dialog closes so that a change shows at once; this also resets the
    // selection to day 1.
    fillMonth(QDate(month_.year(), month_.month(), selectedDay_));
}

void CalendarWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the dialog through reject, and every other key goes on to QDialog.
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace daily
