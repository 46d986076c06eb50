#pragma once
// "수주대 부족재고 현황" (REP_IV_01): the products whose open orders exceed the stock of every
// depot, with the ordered quantity still to deliver, the stock and the shortage. The opener sets
// the caption and rPEGU (the kind of order document counted, "12" sales orders); a customer in the
// box narrows the orders. "보기" lists, "인쇄" prints the same rows, F12 copies the grid to a
// spreadsheet. A failed read says its error.
#include "widgets/WidgetForwards.h"

#include <QString>
#include <QWidget>

namespace lookup {
class CustomerFilter;
}

namespace stock {

class OpenOrdersWindow : public QWidget {
    Q_OBJECT
public:
    explicit OpenOrdersWindow(QWidget* parent = nullptr);

    QString rPEGU;  // the PE_GU of the order documents counted

    void SHOW_ORDER_SHORTAGE();  // "보기"
    void printReport();          // "인쇄"

    QLineEdit* txBox() const { return box_; }
    lookup::CustomerFilter* customer() const { return customer_; }
    QLabel* LBL_MSG() const { return message_; }
    QPushButton* Command1(int i) const { return cmd_[i]; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;

private:
    QLineEdit* box_ = nullptr;
    lookup::CustomerFilter* customer_ = nullptr;
    QLabel* message_ = nullptr;
    QPushButton* cmd_[3] = {};
    hv::GridView* flex_ = nullptr;
};

}  // namespace stock
