#pragma once
// The window "하치장별 재고현황" (FRM_IV_03): stock by product and depot under a class and a
// depot filter, with a chosen remark column. "보기" lists, "인쇄" prints grouped by product; a
// right-click on the code, name or specification column opens a box whose text, on Enter,
// lists once the products whose column contains it. A double-click opens the product ledger of
// the row's product in the row's depot, F3 the product's picture, F12 a spreadsheet copy.
#include "stock/StockByDepot.h"
#include "widgets/WidgetForwards.h"

#include <QWidget>

namespace stock {

class StockByDepotWindow : public QWidget {
    Q_OBJECT
public:
    explicit StockByDepotWindow(QWidget* parent = nullptr);

    // The list; with a header column, only the products whose column contains `text`.
    void showList(HeaderColumn column = HeaderColumn::None, const QString& text = QString());
    void printList();
    // Opens the header filter over the cell (row, col) of the code, name or specification column.
    void openHeaderFilter(int row, int col);
    void openLedger(int row);

    QComboBox* Combo1(int i) const { return combos_[i]; }
    QComboBox* VornList() const { return remark_; }
    QPushButton* Command1(int i) const { return cmd_[i]; }
    QLineEdit* SerchWhere() const { return search_; }
    QLabel* LBL_MSG() const { return status_; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHBoxLayout* makeFilterRow();
    void makeGrid();
    DepotStockFilter filter() const;

    QComboBox* combos_[2] = {};
    QComboBox* remark_ = nullptr;
    QPushButton* cmd_[3] = {};
    QLineEdit* search_ = nullptr;
    QLabel* status_ = nullptr;
    QTimer* clearStatus_ = nullptr;
    hv::GridView* flex_ = nullptr;
    HeaderColumn searchColumn_ = HeaderColumn::None;
};

}  // namespace stock
