#pragma once
// REP_DREPORT_01 "일일보고서 현황": the stored daily report sheets of a date range, one row each
// (date, save time, user, day totals, the lines' balances after the day). A double-click on a row
// opens that stored sheet in its own daily report window, modeless; a second double-click on the
// same sheet brings its open window to the front. F12 copies the grid to a spreadsheet.
#include "widgets/WidgetForwards.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace daily {

class DailyReportWindow;

class StoredReportsWindow : public QWidget {
    Q_OBJECT
public:
    explicit StoredReportsWindow(QWidget* parent = nullptr);

    void fill();  // "보기"
    // Opens the stored sheet of a grid row (row 0 the headers); the window, or null for the
    // header row.
    DailyReportWindow* openRow(int row);

    QDateEdit* RDATE(int i) const { return i == 0 ? from_ : to_; }
    QPushButton* Command1(int i) const { return i == 0 ? show_ : close_; }
    // "일자": the first of this month to today; a click on the "-" between the pickers does the same.
    QPushButton* Label2() const { return dateButton_; }
    hv::GridView* FLEX() const { return grid_; }
    hv::Grid& grid() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHBoxLayout* buildFilters();
    void buildGrid();
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QPushButton* dateButton_ = nullptr;
    QLabel* dash_ = nullptr;
    QPushButton* show_ = nullptr;
    QPushButton* close_ = nullptr;
    hv::GridView* grid_ = nullptr;
    QHash<qint64, QPointer<DailyReportWindow>> open_;
};

}  // namespace daily
