#pragma once
// The monthly and year-to-date totals by customer (REP_PE_01) and by product (REP_PE_02) of
// one voucher kind ("13" sales, "23" purchases). "보기" fills the grid for the month, the group
// and the sort order; F12 copies the grid to a spreadsheet; "인쇄" prints the rows of the last
// view (its month, group and order, whatever the pickers show since) through the report's
// banded layout. A print before any view takes the pickers as they stand; a view that failed
// is not printed.
#include "analysis/MonthTotals.h"
#include "analysis/ui/ShownView.h"
#include "widgets/WidgetForwards.h"

#include <QString>
#include <QWidget>

namespace analysis {

class MonthTotalsWindow : public QWidget {
    Q_OBJECT
public:
    enum class Report { ByCustomer, ByProduct };
    MonthTotalsWindow(Report report, const QString& kind, QWidget* parent = nullptr);

    const QString rPEGU;

    void view();             // "보기"
    void print();            // "인쇄"
    void setCurrentMonth();  // the label "일자"

    QDateEdit* RDATE() const { return date_; }
    QComboBox* Combo1() const { return combo_; }
    QRadioButton* Option1(int i) const { return option_[i]; }
    QPushButton* Command1(int i) const { return cmd_[i]; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;

private:
    MonthTotalsFilter filter() const;
    const MonthTotalsReport& report() const;

    Report report_;
    QDateEdit* date_ = nullptr;
    QComboBox* combo_ = nullptr;
    QRadioButton* option_[2] = {};
    QPushButton* cmd_[3] = {};
    hv::GridView* flex_ = nullptr;
    ShownView<MonthTotalsFilter> shown_;
};

}  // namespace analysis
