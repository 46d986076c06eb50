#pragma once
// The order-document register (REP_PE_11): the opener sets rPEGU ("11" estimates, "12" sales
// orders, "21" purchase requests, "22" purchase orders) and the caption. "보기" lists the
// documents of the period with their lines; F12 copies the grid to a spreadsheet; "인쇄" prints
// the documents and lines of the view on screen through "DR_REP_PE_11", with the period and
// filters of that view. A double-click on an order's row opens its order history.
#include "analysis/OrderRegister.h"
#include "analysis/ui/ShownView.h"
#include "lookup/ui/PeriodCustomerWindow.h"
#include "widgets/WidgetForwards.h"


namespace analysis {

class OrderRegisterWindow : public lookup::PeriodCustomerWindow {
    Q_OBJECT
public:
    explicit OrderRegisterWindow(QWidget* parent = nullptr);

    QString rPEGU;

    void FILL_REGISTER();  // "보기"
    void printRegister();  // "인쇄"
    void openHistory(int row);

    QLineEdit* Text1(int i) const { return texts_[i]; }
    QLabel* LBL_MSG() const { return msg_; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;

private:
    QLineEdit* texts_[3] = {};
    QLabel* msg_ = nullptr;
    QTimer* timer_ = nullptr;
    hv::GridView* flex_ = nullptr;
    ShownView<OrderRegisterFilter> shown_;
};

}  // namespace analysis
