#pragma once
// REP_DAY_01 "보고서표지": the daily report sheet. A fresh sheet ("보기" computes it for the
// picked date; the lines' confirmation marks are toggled by a double-click; "저장" stores it and
// "인쇄" prints it, both under the date it was computed for and only once it has been computed:
// changing the date clears the figures and asks for "보기" again, saying so). A stored sheet (opened with its row id) shows the
// sheet as it was saved and can be printed only.
#include "daily/DailyReportSheet.h"
#include "widgets/WidgetForwards.h"

#include <QDialog>
#include <QString>
#include <array>

namespace daily {

class DailyReportWindow : public QDialog {
    Q_OBJECT
public:
    // storedRowId 0: a fresh sheet; otherwise the stored sheet of that row id.
    explicit DailyReportWindow(qint64 storedRowId = 0, QWidget* parent = nullptr);

    void compute();  // "보기"
    void save();     // "저장"
    void print();    // "인쇄"
    // A double-click on a balance cell (line and cell counted from 0).
    void toggleMark(int line, int cell);

    qint64 storedRowId() const { return storedRowId_; }
    const DailyReportSheet& sheet() const { return sheet_; }
    QDateEdit* RDATE() const { return date_; }
    QLabel* LaDate() const { return stamp_; }
    QPlainTextEdit* Text1(int i) const { return memo_[static_cast<size_t>(i)]; }
    // 0 "저장", 1 "인쇄", 2 "닫기", 3 "보기".
    QPushButton* Command1(int i) const { return cmd_[static_cast<size_t>(i)]; }
    QLabel* lineCell(int line, int cell) const { return lineLabels_[static_cast<size_t>(line)][static_cast<size_t>(cell)]; }
    QLabel* monthCell(int i) const { return monthLabels_[static_cast<size_t>(i)]; }
    QLabel* dayCell(int i) const { return dayLabels_[static_cast<size_t>(i)]; }
    // Why saving and printing wait; empty while they can run.
    QLabel* note() const { return note_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QHBoxLayout* buildTop();
    QGridLayout* buildTotals();
    QGridLayout* buildLines();
    QGridLayout* buildMemos();
    void loadStored();
    void showSheet();
    void dateChanged();
    void setComputed(bool computed);

    qint64 storedRowId_ = 0;
    DailyReportSheet sheet_;
    QString sheetDate_;  // the date the sheet shown was computed for (or stored with)
    bool computed_ = false;
    QDateEdit* date_ = nullptr;
    QLabel* stamp_ = nullptr;
    QLabel* note_ = nullptr;
    std::array<QPlainTextEdit*, 2> memo_{};
    std::array<QPushButton*, 4> cmd_{};
    std::array<QLabel*, DailyReportSheet::kTotals> monthLabels_{};
    std::array<QLabel*, DailyReportSheet::kTotals> dayLabels_{};
    std::array<std::array<QLabel*, DailyReportSheet::kLineCells>, DailyReportSheet::kLines> lineLabels_{};
};

}  // namespace daily
