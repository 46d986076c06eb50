#pragma once
// The settlement voucher list "FRM_PY": the receipts (rACGU "15") or payments ("25") of a range of
// voucher dates, optionally of one customer, one row per voucher with its settled amount and a
// total row. "신규" and "변경" open the entry window modally; F12 copies the grid to a spreadsheet.
// "인쇄" prints the same selection through the banded layout "DR_FRM_PY".
#include "widgets/WidgetForwards.h"

#include <QString>
#include <QWidget>

namespace lookup {
class CustomerFilter;
}

namespace settlement {

class SettlementListWindow : public QWidget {
    Q_OBJECT
public:
    explicit SettlementListWindow(QWidget* parent = nullptr);

    QString rACGU;           // "15" receipts, "25" payments
    QString selectedId;      // the voucher of the row last clicked

    void RESET_AC_LIST();
    void AC_LIST_VIEW(int index);  // 0 fills the grid, 5 prints
    void openVoucher(const QString& id);  // "신규" (blank) and "변경"

    QDateEdit* RDATE(int i) const { return i == 0 ? from_ : to_; }
    QLineEdit* txBox() const { return ct_; }
    lookup::CustomerFilter* customer() const { return customer_; }
    QPushButton* Command1(int i) const { return cmd_[i]; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;
    QLabel* LBL_MSG() const { return msg_; }

private:
    QHBoxLayout* buildFilters();
    void buildGrid();

    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QLineEdit* ct_ = nullptr;
    lookup::CustomerFilter* customer_ = nullptr;
    QPushButton* cmd_[6] = {};
    hv::GridView* flex_ = nullptr;
    QLabel* msg_ = nullptr;
    QTimer* timer_ = nullptr;
};
// Its form name, kept so that a search for it lands here.
using FrmPy = SettlementListWindow;

}  // namespace settlement
