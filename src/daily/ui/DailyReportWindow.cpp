/*
 * Builds the daily report sheet as a grid of labels (the month and day totals, the balance lines
 * and two memos) and keeps one DailyReportSheet in sheet_, which showSheet copies into every
 * label. A fresh sheet (storedRowId_ 0) is filled by compute through computeDailyReport for the
 * picked date, while a stored one is filled once by loadStored and its date editor is disabled.
 * setComputed is the only place that enables or disables the save, print and compute buttons,
 * deciding from storedRowId_ and computed_. dateChanged empties a computed fresh sheet when the
 * date moves, and save and print both use sheetDate_, the date the sheet was computed or stored
 * for, rather than the editor's current date.
 */
#include "daily/ui/DailyReportWindow.h"

#include "daily/DailyReport.h"
#include "daily/DailyReportPrint.h"
#include "daily/DailyReportStore.h"
#include "data/Clock.h"
#include "platform/ui/MessageService.h"
#include "preview/ui/ReportViewer.h"
#include "widgets/BusyCursor.h"
#include "widgets/ReportPeriod.h"

#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace daily {

namespace {

// Column heads of the totals grid: column 0 heads the 월계/일계 row captions, and the figure labels
// start at column 1.
const char* const kTotalHeads[] = {"구분", "매출", "매입", "수금", "지불", "일반경비"};
// Column heads of the balance grid, laid out the same way: captions in column 0, cells from column
// 1.
const char* const kLineHeads[] = {"구분", "전일", "증가", "감소", "당일현재", "확인"};
// One caption per balance line, read by index for each line l below kLines, so it needs at least
// kLines entries.
const char* const kLineNames[] = {"현    금", "예    금", "받을어음", "지급어음", "신용매출", "외상매출", "외상매입", "매출이익"};

// A centred bold caption created without a parent; the layout it is added to gives it the dialog
// as parent.
QLabel* headLabel(const QString& text)
{
    auto* l = new QLabel(text);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// An empty bold figure label, right-aligned unless told otherwise; the 110-pixel minimum width
// keeps the figure columns wide while the labels are still empty.
QLabel* figureLabel(Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter)
{
    auto* l = new QLabel;
    l->setAlignment(align);
    l->setMinimumWidth(110);
    QFont f(QStringLiteral("Arial"), 10);
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

DailyReportWindow::DailyReportWindow(qint64 storedRowId, QWidget* parent)
    : QDialog(parent), storedRowId_(storedRowId)
{
    setObjectName(QStringLiteral("REP_DAY_01"));
    setWindowTitle(QStringLiteral("보고서표지"));
    build();
    date_->setDate(hv::clock::today());
    if (storedRowId_ != 0)
        loadStored();
    else
        setComputed(false);
    // Connected only after today or the stored date has been set, so neither of those settings
    // reaches dateChanged and clears the sheet.
    connect(date_, &QDateEdit::dateChanged, this, &DailyReportWindow::dateChanged);
}

// Must run buildTop before the connections below, because buildTop creates cmd_; the index order
// is 0 save, 1 print, 2 close, 3 compute.
void DailyReportWindow::build()
{
    auto* root = new QVBoxLayout(this);
    root->addLayout(buildTop());
    // Why "저장" and "인쇄" are greyed: they wait for the sheet of the date shown.
    note_ = new QLabel;
    note_->setObjectName(QStringLiteral("LBL_MSG"));
    note_->setStyleSheet(QStringLiteral("color: #C00000"));
    root->addWidget(note_);
    root->addLayout(buildTotals());
    root->addLayout(buildLines());
    // Stretch factor 1 sends any extra height to the memo editors.
    root->addLayout(buildMemos(), 1);
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));
    resize(900, 700);

    connect(cmd_[0], &QPushButton::clicked, this, &DailyReportWindow::save);
    connect(cmd_[1], &QPushButton::clicked, this, &DailyReportWindow::print);
    connect(cmd_[2], &QPushButton::clicked, this, &QDialog::reject);
    connect(cmd_[3], &QPushButton::clicked, this, &DailyReportWindow::compute);
}

// The date with "보기", the title, the time the sheet was computed or saved, and the buttons.
QHBoxLayout* DailyReportWindow::buildTop()
{
    auto* top = new QHBoxLayout;
    // Only the strip's from editor is used, as the sheet's single date.
    const hv::PeriodStrip period = hv::addPeriodStrip(top, this, hv::PeriodKind::Day, false);
    date_ = period.from;
    date_->setObjectName(QStringLiteral("RDATE"));
    const char* const captions[] = {"저장", "인쇄", "닫기", "보기"};
    // The object names Command1_0 to Command1_3 follow the same index as the Command1(i) accessor.
    for (size_t i = 0; i < cmd_.size(); ++i) {
        cmd_[i] = new QPushButton(QString::fromUtf8(captions[i]));
        cmd_[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        cmd_[i]->setAutoDefault(false);
    }
    auto* title = headLabel(QStringLiteral("일일보고서"));
    stamp_ = new QLabel;
    stamp_->setObjectName(QStringLiteral("LaDate"));
    stamp_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Compute sits at the far left and save, print and close at the far right, so the layout order
    // differs from the index order.
    top->addWidget(cmd_[3]);
    top->addStretch();
    top->addWidget(title);
    top->addStretch();
    top->addWidget(stamp_);
    top->addWidget(cmd_[0]);
    top->addWidget(cmd_[1]);
    top->addWidget(cmd_[2]);
    return top;
}

// The month's and the day's totals.
QGridLayout* DailyReportWindow::buildTotals()
{
    auto* totals = new QGridLayout;
    for (int c = 0; c < 6; ++c)
        totals->addWidget(headLabel(QString::fromUtf8(kTotalHeads[c])), 0, c);
    totals->addWidget(new QLabel(QStringLiteral("월계")), 1, 0, Qt::AlignCenter);
    totals->addWidget(new QLabel(QStringLiteral("일계")), 2, 0, Qt::AlignCenter);
    // For total i, the month figure goes in row 1 and the day figure in row 2, both in column i +
    // 1; showSheet fills them from sheet_.month[i] and sheet_.day[i].
    for (int i = 0; i < DailyReportSheet::kTotals; ++i) {
        monthLabels_[static_cast<size_t>(i)] = figureLabel();
        dayLabels_[static_cast<size_t>(i)] = figureLabel();
        totals->addWidget(monthLabels_[static_cast<size_t>(i)], 1, i + 1);
        totals->addWidget(dayLabels_[static_cast<size_t>(i)], 2, i + 1);
    }
    // Shares row 1, column 5 with the figure label already placed there, drawn at its left edge.
    auto* marker1 = new QLabel(QStringLiteral("①"));
    marker1->setStyleSheet(QStringLiteral("color: blue"));
    totals->addWidget(marker1, 1, 5, Qt::AlignLeft);
    return totals;
}

// The balance lines; a click on a line's cell opens what it takes.
QGridLayout* DailyReportWindow::buildLines()
{
    auto* lines = new QGridLayout;
    for (int c = 0; c < 6; ++c)
        lines->addWidget(headLabel(QString::fromUtf8(kLineHeads[c])), 0, c);
    // Line l uses row l + 1, and cell c uses column c + 1. The dynamic properties line and cell,
    // together with this dialog as event filter, let eventFilter send a double-click to toggleMark
    // with the cell's indices.
    for (int l = 0; l < DailyReportSheet::kLines; ++l) {
        lines->addWidget(new QLabel(QString::fromUtf8(kLineNames[l])), l + 1, 0, Qt::AlignCenter);
        for (int c = 0; c < DailyReportSheet::kLineCells; ++c) {
            const bool mark = DailyReportSheet::isMarkCell(l, c);
            QLabel* cell = figureLabel(mark ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            if (c == DailyReportSheet::kMarkCell)
                cell->setStyleSheet(QStringLiteral("color: red"));
            cell->setProperty("line", l);
            cell->setProperty("cell", c);
            cell->installEventFilter(this);
            lineLabels_[static_cast<size_t>(l)][static_cast<size_t>(c)] = cell;
            lines->addWidget(cell, l + 1, c + 1);
        }
    }
    // Row kLines is the last balance line's row, so these markers overlap that line's cells in
    // columns 4 and 5.
    for (const auto& [text, col] : {std::pair{"②", 4}, std::pair{"②-①", 5}}) {
        auto* marker = new QLabel(QString::fromUtf8(text));
        marker->setStyleSheet(QStringLiteral("color: blue"));
        lines->addWidget(marker, DailyReportSheet::kLines, col, Qt::AlignLeft);
    }
    return lines;
}

// Memo 0 (today) goes in row 0 and memo 1 (next day) in row 1, named Text1_0 and Text1_1.
QGridLayout* DailyReportWindow::buildMemos()
{
    auto* memos = new QGridLayout;
    const char* const memoCaptions[] = {"당일메모", "익일메모"};
    for (size_t i = 0; i < memo_.size(); ++i) {
        memo_[i] = new QPlainTextEdit;
        memo_[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        memos->addWidget(headLabel(QString::fromUtf8(memoCaptions[i])), static_cast<int>(i), 0);
        memos->addWidget(memo_[i], static_cast<int>(i), 1);
    }
    return memos;
}

// On a fresh sheet before compute, only compute is enabled and the note is shown. On a computed
// fresh sheet, save, print and compute are enabled. On a stored sheet, compute and save stay off,
// and print follows whether the stored sheet was found.
void DailyReportWindow::setComputed(bool computed)
{
    computed_ = computed;
    const bool stored = storedRowId_ != 0;
    cmd_[0]->setEnabled(!stored && computed);
    cmd_[1]->setEnabled(computed);
    cmd_[3]->setEnabled(!stored);
    if (stored || computed)
        note_->clear();
    else
        note_->setText(QStringLiteral("[보기]로 이 일자를 계산한 뒤에 저장하거나 인쇄할 수 있습니다."));
}

// A stored sheet or an uncomputed one has nothing to clear; the note for an uncomputed sheet is
// already set.
void DailyReportWindow::dateChanged()
{
    // The figures shown belong to the date they were computed for: beside a new date they would
    // read as that date's, so they go, and the new date needs "보기".
    if (storedRowId_ != 0 || !computed_)
        return;
    sheet_.clear();
    sheetDate_.clear();
    stamp_->clear();
    showSheet();
    // setComputed rewrites the note, so the cleared-date message must be prepended after it.
    setComputed(false);
    note_->setText(QStringLiteral("일자가 바뀌어 계산한 내용을 지웠습니다. ") + note_->text());
}

// The stamp is set before computing and cleared again on failure. showSheet runs in both cases, so
// whatever computeDailyReport left in sheet_ on failure is what gets shown.
void DailyReportWindow::compute()
{
    if (storedRowId_ != 0)
        return;
    BusyCursor busy;
    const QDate date = date_->date();
    stamp_->setText(hv::clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    QString error;
    const bool ok = computeDailyReport(date, &sheet_, &error);
    showSheet();
    if (!ok) {
        stamp_->clear();
        setComputed(false);
        hv::MessageService::show(QStringLiteral("일일보고서를 계산하지 못했습니다.\n") + error, QStringLiteral("오류"),
                                 hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
        return;
    }
    // sheetDate_ changes only on success, and save and print use it; the memos are kept across
    // recomputes.
    sheetDate_ = date.toString(QStringLiteral("yyyy-MM-dd"));
    setComputed(true);
}

void DailyReportWindow::save()
{
    // Repeats the button state, so a direct call cannot save a stored or uncomputed sheet.
    if (storedRowId_ != 0 || !computed_)
        return;
    StoredDailyReport r;
    // The record takes the computed date, not the one now in the editor.
    r.date = sheetDate_;
    r.memoToday = memo_[0]->toPlainText();
    r.memoNext = memo_[1]->toPlainText();
    r.sheet = sheet_;
    QString error;
    if (saveDailyReport(&r, &error))
        hv::MessageService::show(QStringLiteral("저장이 완료되었습니다."), QString(), hv::MsgIcon::None, hv::MsgButtons::Ok, this);
    else
        hv::MessageService::show(QStringLiteral("저장이 실패하였습니다.\r MSG: ") + error, QString(), hv::MsgIcon::None, hv::MsgButtons::Ok, this);
}

void DailyReportWindow::print()
{
    // Unlike save, this also runs for a stored sheet; its stamp text carries the 작성일: prefix.
    if (!computed_)
        return;
    DailyReportPrintInput in;
    in.date = sheetDate_;
    in.stamp = stamp_->text();
    in.memoToday = memo_[0]->toPlainText();
    in.memoNext = memo_[1]->toPlainText();
    in.sheet = sheet_;
    preview::ReportViewer::showPrint(dailyReportPrint(in), this, true);
}

void DailyReportWindow::toggleMark(int line, int cell)
{
    // Only when the sheet reports a change is that one label refreshed from sheet_.lines.
    if (sheet_.toggleMark(line, cell))
        lineCell(line, cell)->setText(sheet_.lines[static_cast<size_t>(line)][static_cast<size_t>(cell)]);
}

void DailyReportWindow::loadStored()
{
    // Cleared first, so a failed or missing read shows an empty sheet.
    sheet_.clear();
    StoredDailyReport r;
    QString error;
    const bool found = loadDailyReport(storedRowId_, &r, &error);
    if (found) {
        sheet_ = r.sheet;
        sheetDate_ = r.date;
        date_->setDate(QDate::fromString(r.date, QStringLiteral("yyyy-MM-dd")));
        stamp_->setText(QStringLiteral("작성일:") + r.savedAt);
        memo_[0]->setPlainText(r.memoToday);
        memo_[1]->setPlainText(r.memoNext);
    }
    // A stored sheet keeps its own date.
    date_->setEnabled(false);
    showSheet();
    setComputed(found);
    // The error is shown whenever one is set, whatever found says; a missing row with no error
    // only leaves print disabled.
    if (!error.isEmpty())
        hv::MessageService::show(QStringLiteral("저장된 일일보고서를 읽지 못했습니다.\n") + error, QStringLiteral("오류"),
                                 hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
}

// Rewrites every label from sheet_, so it needs sheet_'s arrays to be at least as large as the
// label arrays.
void DailyReportWindow::showSheet()
{
    for (size_t i = 0; i < monthLabels_.size(); ++i) {
        monthLabels_[i]->setText(sheet_.month[i]);
        dayLabels_[i]->setText(sheet_.day[i]);
    }
    for (size_t l = 0; l < lineLabels_.size(); ++l)
        for (size_t c = 0; c < lineLabels_[l].size(); ++c)
            lineLabels_[l][c]->setText(sheet_.lines[l][c]);
}

bool DailyReportWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only the balance cells carry the line property, so other double-clicks pass on to QDialog; a
    // handled one is swallowed by returning true.
    if (event->type() == QEvent::MouseButtonDblClick && watched->property("line").isValid()) {
        toggleMark(watched->property("line").toInt(), watched->property("cell").toInt());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace daily
