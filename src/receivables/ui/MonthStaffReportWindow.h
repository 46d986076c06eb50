#pragma once
// The frame of the receivables' month reports on one member of staff or all: the label "일자"
// (a flat button that sets the window's own day in the month), the month picker RDATE and the
// staff box, then "보기" "인쇄" "닫기", and under them the grid FLEX with its caption row. One
// shared window each; closing it deletes it.
#include "common/ReportGrid.h"
#include "widgets/GridColumns.h"
#include "widgets/WidgetForwards.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace lookup {
class StaffFilterBox;
}

namespace receivables {

// Shows a receivables report's rows as the report kit does (a failed read said under "조회오류",
// no total row; false then), every column widened to its texts. The view is told once per step,
// not once per row or column.
bool showReport(hv::Grid& grid, const hv::ReportGrid& rows, QWidget* window);

class MonthStaffReportWindow : public QWidget {
    Q_OBJECT
public:
    QDateEdit* RDATE() const { return date_; }
    lookup::StaffFilterBox* staff() const { return staff_; }
    QPushButton* Command1(int i) const { return cmd_[i]; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;

protected:
    // What the window's buttons and its label "일자" run.
    struct Actions {
        std::function<void()> view;
        std::function<void()> print;
        std::function<void()> setDate;
    };
    MonthStaffReportWindow(const QString& name, const QString& caption, const std::vector<GridColumn>& columns,
                           Actions actions, QWidget* parent);

    // The picked day as "YYYY-MM-DD".
    QString dateText() const;

    QDateEdit* date_ = nullptr;
    lookup::StaffFilterBox* staff_ = nullptr;

private:
    QPushButton* cmd_[3] = {};
    hv::GridView* flex_ = nullptr;
};

}  // namespace receivables
