#pragma once
// The window "기준일자 재고현황" (FRM_IV_05): each product's stock at the end of the picked date,
// under a class and a depot filter, with a chosen remark column, and below the list the stock
// value of the listed rows. "보기" lists, "인쇄" prints. A double-click opens the product ledger
// of the row's product up to the picked date; F3 the product's picture, F12 a spreadsheet copy.
#include "stock/StockAtDate.h"
#include "widgets/WidgetForwards.h"

#include <QWidget>

namespace stock {

class StockAtDateWindow : public QWidget {
    Q_OBJECT
public:
    explicit StockAtDateWindow(QWidget* parent = nullptr);

    void showList();
    void printList();
    void openLedger(int row);
    void setToday();

    QDateEdit* RDATE() const { return date_; }
    QComboBox* Combo1(int i) const { return combos_[i]; }
    QComboBox* VornList() const { return remark_; }
    QPushButton* Command1(int i) const { return cmd_[i]; }
    QLabel* LBL_MSG() const { return status_; }
    QLabel* Label7() const { return value_; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;

private:
    QHBoxLayout* makeFilterRow();
    DateStockFilter filter() const;

    QDateEdit* date_ = nullptr;
    QComboBox* combos_[2] = {};
    QComboBox* remark_ = nullptr;
    QPushButton* cmd_[3] = {};
    QLabel* status_ = nullptr;
    QLabel* value_ = nullptr;
    QTimer* clearStatus_ = nullptr;
    hv::GridView* flex_ = nullptr;
};

}  // namespace stock
