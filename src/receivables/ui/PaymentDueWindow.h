#pragma once
// "결제예정일 현황" (REP_PE_21): the credit sales falling due in a period, by due date (tab
// "일자별") or by customer (tab "거래처별"), each group's subtotal on its last row and a
// "[합계]" row at the end; "인쇄" prints the current tab's arrangement through its banded layout;
// F12 copies a grid to a spreadsheet. A failed read is said to the user and leaves the grid with
// its header row only, without a total row.
#include "widgets/WidgetForwards.h"

#include <QString>
#include <QWidget>

namespace lookup {
class CustomerFilter;
}

namespace receivables {

struct DueFilter;

class PaymentDueWindow : public QWidget {
    Q_OBJECT
public:
    explicit PaymentDueWindow(QWidget* parent = nullptr);

    void SHOW_DUE_LIST();
    void PRINT_DUE_LIST();
    void setCurrentMonth(); // a click on "일자"

    QDateEdit* RDATE(int i) const { return i == 0 ? from_ : to_; }
    QLineEdit* txBox() const { return box_; }
    QTabWidget* TabOne1() const { return tabs_; }
    QPushButton* Command1(int i) const { return cmd_[i]; }
    hv::GridView* FLEX(int i) const { return flex_[i]; }
    hv::Grid& grid(int i) const;

private:
    QHBoxLayout* buildFilters();
    void buildTabs();
    DueFilter filter() const;

    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QLineEdit* box_ = nullptr;
    lookup::CustomerFilter* customer_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QPushButton* cmd_[3] = {};
    hv::GridView* flex_[2] = {};
};

}  // namespace receivables
