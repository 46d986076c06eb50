#pragma once
// "거래처별 청구서" (REP_PE_22), a centred modal dialog: the customer and the period, the ten-line
// account summary in the grid with the amount claimed beside "청구금액", and the bill printed in
// layout A (the summary in its header) or layout B (the period total and the balance brought
// forward in its footer). "이월포함" is offered with the "period only" setting. A failed read is
// said to the user; the grid then keeps only its header row.
#include "widgets/WidgetForwards.h"

#include <QDialog>
#include <QString>

namespace lookup {
class CustomerFilter;
}

namespace receivables {

struct BillRequest;

class CustomerBillDialog : public QDialog {
    Q_OBJECT
public:
    explicit CustomerBillDialog(QWidget* parent = nullptr);

    enum Mode { View = 0, PrintA = 2 };
    void SHOW_BILL(int mode);
    void PRINT_BILL_B();
    void chooseCustomer();  // "..."
    void setCurrentMonth(); // a click on "일  자"

    QLineEdit* txBox() const { return box_; }
    QDateEdit* RDATE(int i) const { return i == 0 ? from_ : to_; }
    QCheckBox* Check1() const { return check_; }
    QLabel* claimLabel() const { return claim_; }  // Label3(5)
    QLabel* customerLabel(int i) const { return party_[i]; }  // name, CEO, phone, fax, address
    QPushButton* Command1(int i) const { return cmd_[i]; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;

private:
    QHBoxLayout* buildFilters();
    QGridLayout* buildParty();
    BillRequest request() const;
    void showParty();

    QLineEdit* box_ = nullptr;
    lookup::CustomerFilter* customer_ = nullptr;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QCheckBox* check_ = nullptr;
    QLabel* claim_ = nullptr;
    QLabel* party_[5] = {};
    QPushButton* cmd_[4] = {};
    hv::GridView* flex_ = nullptr;
};

}  // namespace receivables
