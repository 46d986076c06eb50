#pragma once
// The uninvoiced-lines ledger window "매출 미검수 대장" / "매입 미검수 대장" (FRM_TM_01). The
// opener sets the caption and rPEGU. "보기" lists the customers with uninvoiced lines of the kind
// (a right click on a column of that list searches it); a double-click on a customer lists its
// uninvoiced lines of the period; ticking lines shows their sums; "계산서" hands exactly the ticked
// lines to the tax-invoice window and, when it closes, lists the customer's lines again.
#include "taxinvoices/LedgerPrint.h"
#include "widgets/WidgetForwards.h"

#include <QString>
#include <QWidget>

namespace taxinvoices {

class UninvoicedLedgerWindow : public QWidget {
    Q_OBJECT
public:
    explicit UninvoicedLedgerWindow(QWidget* parent = nullptr);

    QString rPEGU;  // "13" sales, "23" purchases

    // TM_LOAD_CUSTOMERS: the customers, narrowed by a search on the column of that heading.
    void loadCustomers(const QString& searchHeading = QString(), const QString& searchText = QString());
    // The customer of a row of the customer list: chosen, and its lines listed.
    void chooseCustomer(int row);
    void loadLines();  // TM_LOAD_LINES for the chosen customer
    void toggleTick(int row);
    void tickAll();      // "전체선택"
    void invertTicks();  // "선택반전"
    void makeInvoice();  // "계산서"
    // Shows the search box over the cell of the customer list (a right click there).
    void openSearch(int row, int col);
    void runSearch();  // Enter in the search box

    QComboBox* Combo1() const { return group_; }
    QCheckBox* Check1() const { return byTotal_; }
    QDateEdit* RDATE(int i) const { return i == 0 ? from_ : to_; }
    QPushButton* Command1(int i) const { return cmd_[i]; }
    QRadioButton* Option1(int i) const { return options_[i]; }
    QLabel* Label1(int i) const { return sums_[i]; }
    QLabel* Label6() const { return chosen_; }
    QString chosenCode() const { return chosenCode_; }
    QLabel* LBL_MSG() const { return msg_; }
    QLineEdit* SerchWhere() const { return search_; }
    QComboBox* VornList() const { return remark_; }
    hv::GridView* FLEX() const { return flex_; }
    hv::GridView* FLEX2() const { return flex2_; }
    hv::Grid& lines() const;
    hv::Grid& customers() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHBoxLayout* makeFilterRow();
    QWidget* makeCustomerList();
    QVBoxLayout* makeLinesPane();
    QFrame* makeSumStrip();
    QHBoxLayout* makeBottomLine();
    void connectParts();
    void showSums();
    void setMessage(const QString& text);

    QComboBox* group_ = nullptr;
    QCheckBox* byTotal_ = nullptr;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QPushButton* cmd_[3] = {};
    QRadioButton* options_[2] = {};
    QLabel* sums_[3] = {};
    QLabel* chosen_ = nullptr;
    QString chosenCode_;
    QLabel* msg_ = nullptr;
    QTimer* timer_ = nullptr;
    QLineEdit* search_ = nullptr;
    QComboBox* remark_ = nullptr;
    hv::GridView* flex_ = nullptr;
    hv::GridView* flex2_ = nullptr;
    bool busy_ = false;
};

}  // namespace taxinvoices
