#pragma once
// The stock-on-hand window "재고 관리" (FRM_IV_01): stock by product and depot with the grand
// total first and a subtotal above each product's rows, filtered by class, depot and management
// class ("..." picks one from the code book), with a chosen remark column or the length figure.
// "인쇄" and "요약인쇄" print the list in detail and as a two-column summary. A double-click on
// a data row opens the product ledger of that product in that depot; F3 shows the product's
// picture.
#include "stock/ui/StockListWindow.h"

namespace stock {

class StockOnHandWindow : public StockListWindow {
    Q_OBJECT
public:
    explicit StockOnHandWindow(QWidget* parent = nullptr);

    QLineEdit* txBox() const { return txBox_; }
    QPushButton* Command2() const { return command2_; }

    void list(const HeaderFilter& header) override;  // SHOW_STOCK_LIST
    void pickManagementClass();                      // "..."
    void openLedger(int row);                        // the double-click
    void showPicture();                              // F3
    void printDetail();                              // "인쇄"
    void printSummary();                             // "요약인쇄"

    StockFilter filter() const;

private:
    QLineEdit* txBox_ = nullptr;
    QPushButton* command2_ = nullptr;
};

}  // namespace stock
