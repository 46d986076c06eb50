#pragma once
// The balances by customer "REP_PE_52" ("거래처별 잔액"): every customer's net balance at the
// picked date with the month of the date and the month before it. "보기" lists, "인쇄" hands the
// grid to the print preview, "당월인쇄" prints the current month through the work table REP1;
// F12 copies the grid to a spreadsheet; a double-click on a customer opens the combined ledger
// (receivables/ui/ReceivableOpeners.h) for that customer and date. Each menu use makes a new
// window; the opener sets the caption and rPEGU.
#include "receivables/CustomerBalances.h"
#include "widgets/WidgetForwards.h"

#include <QString>
#include <QWidget>
#include <vector>

namespace receivables {

class CustomerBalancesWindow : public QWidget {
    Q_OBJECT
public:
    explicit CustomerBalancesWindow(QWidget* parent = nullptr);

    QString rPEGU;  // handed on to the combined ledger; the figures do not depend on it

    void INIT_BALANCE_GRID();
    void SHOW_BALANCES();         // "보기"
    void PREVIEW_BALANCES();      // "인쇄"
    void PRINT_MONTH_BALANCES();  // "당월인쇄"
    void setFirstOfMonth();       // the label "일자"
    void openLedger(int row);     // a double-click on a grid row

    QDateEdit* RDATE() const { return date_; }
    QCheckBox* Check1() const { return check_; }
    QPushButton* Command1(int i) const { return cmd_[i]; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;

private:
    QString dateText() const;

    QDateEdit* date_ = nullptr;
    QCheckBox* check_ = nullptr;
    QPushButton* cmd_[4] = {};
    hv::GridView* flex_ = nullptr;
    std::vector<CustomerBalance> rows_;  // the customer rows of the last "보기"
};

}  // namespace receivables
