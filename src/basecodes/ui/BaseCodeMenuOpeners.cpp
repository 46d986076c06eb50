#include "basecodes/ui/BaseCodeMenuOpeners.h"

#include "basecodes/ui/AddressLabelsWindow.h"
#include "basecodes/ui/CodeBookWindow.h"
#include "basecodes/ui/CompanyProfileWindow.h"
#include "basecodes/ui/OpeningBalanceWindow.h"
#include "basecodes/ui/OpeningStockWindow.h"
#include "platform/ui/MessageService.h"

namespace basecodes {

void openCompanyProfile(hv::WindowHost& host)
{
    CompanyProfileWindow dialog(host.hostWidget());
    hv::MessageService::execDialog(&dialog);
}

hv::MenuOpeners menuOpeners()
{
    hv::MenuOpeners openers;

    // 기초관리 > 기초      관리: the code book, one child window (the item's guard lets level "0" in).
    openers[QStringLiteral("mnuBase3_2")] = [](hv::WindowHost& host) {
        host.showSingle(QStringLiteral("FRM_BAS"), [] { return new CodeBookWindow; });
    };

    // The drop item "거래처DM" of the tool button 거래처: the address labels, one child window.
    openers[QStringLiteral("tbCT_0")] = [](hv::WindowHost& host) {
        host.showSingle(QStringLiteral("FRM_DM"), [] { return new AddressLabelsWindow; });
    };

    // 기초관리 > 기초이월관리 and 기초재고관리: the opening balances and the opening stock, one
    // child window each (the menu's rights govern them; the windows test the level of a change).
    openers[QStringLiteral("mnuBase2_1")] = [](hv::WindowHost& host) {
        host.showSingle(QStringLiteral("FRM_BF"), [] { return new OpeningBalanceWindow; });
    };
    openers[QStringLiteral("mnuBase2_2")] = [](hv::WindowHost& host) {
        host.showSingle(QStringLiteral("FRM_BIV"), [] { return new OpeningStockWindow; });
    };

    return openers;
}

}  // namespace basecodes
