#pragma once
// The customer look-up "거래처 도움창". Inputs: CTGPSTR keeps only the customers of that
// group (with it the window lists the group as soon as it is shown, and again each time it
// comes back from the customer dialog); GUBUN "E" leaves customers of status '3' out of the
// search (not out of the name tabs). Outputs: CTCODE, CTNAME, CTPHONE, CTADDR ("address1
// address2") and CTFMAN ("staff-code staff-name"); all "" when closed without a pick.
// The search lists the customers whose name contains the text, by name; the name tabs
// "가" .. "하", "기타" list the names of their first-letter range. "거래처 신규등록" and
// "거래처 정보변경" open the quick customer dialog through windowOpeners().customerDialog.
#include "lookup/ui/PickListWindow.h"
#include "widgets/WidgetForwards.h"

namespace lookup {

class CustomerPicker : public PickListWindow {
    Q_OBJECT
public:
    explicit CustomerPicker(QWidget* parent = nullptr);

    // Inputs.
    QString CTGPSTR;
    QString GUBUN;
    // Outputs.
    QString CTCODE;
    QString CTNAME;
    QString CTPHONE;
    QString CTADDR;
    QString CTFMAN;

    QTabBar* tabOne1() const { return tabOne1_; }
    QPushButton* command4() const { return command4_; }  // "거래처 신규등록"
    QPushButton* command3() const { return command3_; }  // "거래처 정보변경"

    // Lists the names of tab 0 .. 14 with the current search text.
    void chooseTab(int index);

    // The quick customer dialog opens modally for the code (kNewCustomerCode: a new customer);
    // without its opener the two buttons do nothing.
    static const QString kNewCustomerCode;  // "신규등록"
    static const QString kChooseCustomer;   // "거래처를 선택하세요."

protected:
    void runSearch() override;
    void activated() override;
    void nameTabChosen(int index) override { chooseTab(index); }

private:
    void openCustomerDialog(const QString& code);

    QTabBar* tabOne1_ = nullptr;
    QPushButton* command4_ = nullptr;
    QPushButton* command3_ = nullptr;
};
// Its form name, kept so that a search for it lands here.
using HelpCt = CustomerPicker;

// The "..." beside a customer box: the look-up shown modally without a preset text; the box then
// takes the picked code, a blank and the name, trimmed (empty when nothing was picked).
void PickCustomerCodeAndName(QLineEdit* box, QWidget* parent);
// The same for a box that shows the name and keeps the code as its tag.
void PickCustomerNameAndTag(QLineEdit* box, QWidget* parent);
// The "..." of a list's customer box: the look-up shown modally, the focus given back to what had
// it; a pick leaves "code name" in the box and returns true, none leaves the box as it was.
bool pickCustomerInto(QLineEdit* box, QWidget* parent);

}  // namespace lookup
