#pragma once
// The bank-account look-up "계좌번호 도움창". Inputs: HCTCODE, the customer whose accounts are
// listed, and GUBUN: "카드" lists only card accounts (memo "카드"), anything else only the
// other accounts. Enter or "찾기" lists the accounts whose number or code contains the text,
// by code. Outputs: KeyCode (account code) and KEYNAME (account number); both "" when closed
// without a pick.
#include "lookup/ui/PickListWindow.h"

namespace lookup {

class BankAccountPicker : public PickListWindow {
    Q_OBJECT
public:
    explicit BankAccountPicker(QWidget* parent = nullptr);

    // Inputs.
    QString HCTCODE;
    QString GUBUN;
    // Outputs.
    QString KeyCode;
    QString KEYNAME;

protected:
    void runSearch() override;
    void activated() override;
};
// Its form name, kept so that a search for it lands here.
using HelpCtb = BankAccountPicker;

}  // namespace lookup
