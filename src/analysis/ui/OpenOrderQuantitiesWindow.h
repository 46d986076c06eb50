#pragma once
// Open order quantities (REP_PE_12): the opener sets rPEGU ("12" sales orders, "22" purchase
// orders) and the caption. "보기" lists what is left of the open orders, per product or, with
// "전표건별 확인", per order and product; F12 copies the grid to a spreadsheet; "인쇄" prints the
// rows of the view on screen through "DR_REP_PE_12_01" or "DR_REP_PE_12_02", with that view's
// options. A double-click on an order's row opens its order history.
#include "analysis/OpenOrderQuantities.h"
#include "analysis/ui/ShownView.h"
#include "lookup/ui/PeriodCustomerWindow.h"
#include "widgets/WidgetForwards.h"


namespace analysis {

class OpenOrderQuantitiesWindow : public lookup::PeriodCustomerWindow {
    Q_OBJECT
public:
    explicit OpenOrderQuantitiesWindow(QWidget* parent = nullptr);

    QString rPEGU;

    void FILL_OPEN_ORDERS();  // "보기"
    void printOpenOrders();   // "인쇄"
    void openHistory(int row);

    QRadioButton* Option1(int i) const { return options_[i]; }  // 0 "부분(납기일)", 1 "전체(납기일)"
    QCheckBox* Check1() const { return byOrder_; }
    QCheckBox* Check2() const { return openOnly_; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QRadioButton* options_[2] = {};
    QCheckBox* byOrder_ = nullptr;
    QCheckBox* openOnly_ = nullptr;
    hv::GridView* flex_ = nullptr;
    ShownView<OpenOrderFilter> shown_;
};

}  // namespace analysis
