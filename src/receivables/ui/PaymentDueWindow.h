#pragma once
// "결제예정일 현황" (REP_PE_21): the credit sales falling due in a period, by due date (tab
// "일자별") or by customer (tab "거래처별"), each group's subtotal on its last row and a
// "[합계]" row at the end; "인쇄" prints the current tab's arrangement through its banded layout;
// F12 copies a grid to a spreadsheet. A failed read is said to the user and leaves the grid with
// its header row only, without a total row.
#include "lookup/ui/PeriodCustomerWindow.h"
#include "widgets/WidgetForwards.h"

#include <QString>

#include <optional>

namespace receivables {

struct DueFilter;

class PaymentDueWindow : public lookup::PeriodCustomerWindow {
    Q_OBJECT
public:
    explicit PaymentDueWindow(QWidget* parent = nullptr);

    void SHOW_DUE_LIST();
    void PRINT_DUE_LIST();

    QTabWidget* TabOne1() const { return tabs_; }
    hv::GridView* FLEX(int i) const { return flex_[i]; }
    hv::Grid& grid(int i) const;

private:
    QHBoxLayout* buildFilters();
    void buildTabs();
    // The period and the customer, a typed text searched first; none when it found no customer.
    std::optional<DueFilter> filter();

    QTabWidget* tabs_ = nullptr;
    hv::GridView* flex_[2] = {};
};

}  // namespace receivables
