#pragma once
// The account look-up "계정과목 도움창". Enter or "찾기" lists, by account code, the accounts
// whose search name contains the text (accounts only, not headings) or whose account item
// contains it. Input FNGUBUN: when not empty only the accounts whose code begins with it
// (no opener sets it). Outputs: fnCode (account code), FNNAME (name) and FNTitle (account
// item); all "" when closed without a pick.
#include "lookup/ui/PickListWindow.h"

namespace lookup {

class AccountPicker : public PickListWindow {
    Q_OBJECT
public:
    explicit AccountPicker(QWidget* parent = nullptr);

    // Input.
    QString FNGUBUN;
    // Outputs.
    QString fnCode;
    QString FNNAME;
    QString FNTitle;

protected:
    void runSearch() override;
    void activated() override;
};
// Its form name, kept so that a search for it lands here.
using HelpFn = AccountPicker;

}  // namespace lookup
