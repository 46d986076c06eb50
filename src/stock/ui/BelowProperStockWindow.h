#pragma once
// The window of products below proper stock "부족 재고 관리" (FRM_IV_02): the stock rows below the
// product's proper stock with the shortage and the main supplier, filtered by class and depot,
// with a chosen remark column; "인쇄" prints the same rows. A double-click on a data row opens
// the product ledger of that product for the depot chosen in the combo (all depots with
// "전체보기").
#include "stock/ui/StockListWindow.h"

namespace stock {

class BelowProperStockWindow : public StockListWindow {
    Q_OBJECT
public:
    explicit BelowProperStockWindow(QWidget* parent = nullptr);

    void list(const HeaderFilter& header) override;  // SHOW_SHORTAGE_LIST, the list
    void print();                                    // SHOW_SHORTAGE_LIST, the print
    void openLedger(int row);                        // the double-click
};

}  // namespace stock
