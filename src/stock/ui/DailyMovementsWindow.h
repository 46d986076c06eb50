#pragma once
// The window "일일 입출 재고현황" (FRM_IV_04): per product the receipts and issues of the picked
// day, or of its month up to that day ("당월 입출 재고"), with the stock at the end of that day,
// in one depot or all. "보기" lists, "인쇄" prints. A double-click opens the product ledger of
// the row's product with the picked day as both ends of its period; F3 the product's picture,
// F12 a spreadsheet copy.
#include "stock/DailyMovements.h"
#include "widgets/WidgetForwards.h"

#include <QWidget>

namespace stock {

class DailyMovementsWindow : public QWidget {
    Q_OBJECT
public:
    explicit DailyMovementsWindow(QWidget* parent = nullptr);

    void showList();
    void printList();
    void openLedger(int row);
    void setToday();

    QDateEdit* RDATE() const { return date_; }
    QCheckBox* Check1() const { return month_; }
    QComboBox* Combo1() const { return depot_; }
    QPushButton* Command1(int i) const { return cmd_[i]; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;

private:
    QHBoxLayout* makeFilterRow();
    DailyFilter filter() const;

    QDateEdit* date_ = nullptr;
    QCheckBox* month_ = nullptr;
    QComboBox* depot_ = nullptr;
    QPushButton* cmd_[3] = {};
    hv::GridView* flex_ = nullptr;
};

}  // namespace stock
