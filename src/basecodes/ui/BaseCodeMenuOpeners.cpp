#include "basecodes/ui/BaseCodeMenuOpeners.h"

#include "basecodes/ui/AddressLabelsWindow.h"
#include "basecodes/ui/CodeBookWindow.h"
#include "basecodes/ui/CompanyProfileWindow.h"
#include "basecodes/ui/OpeningBalanceWindow.h"
#include "basecodes/ui/OpeningStockWindow.h"

namespace basecodes {

void openCompanyProfile(hv::WindowHost& host)
{
    hv::modalOpener<CompanyProfileWindow>()(host);
}

hv::MenuOpeners menuOpeners()
{
    hv::MenuOpeners openers;

    // 기초관리 > 기초      관리: the code book, one child window (the item's guard lets level "0" in).
    openers[QStringLiteral("mnuBase3_2")] = hv::singleOpener<CodeBookWindow>(QStringLiteral("FRM_BAS"));

    // The drop item "거래처DM" of the tool button 거래처: the address labels, one child window.
    openers[QStringLiteral("tbCT_0")] = hv::singleOpener<AddressLabelsWindow>(QStringLiteral("FRM_DM"));

    // 기초관리 > 기초이월관리 and 기초재고관리: the opening balances and the opening stock, one
    // child window each (the menu's rights govern them; the windows test the level of a change).
    openers[QStringLiteral("mnuBase2_1")] = hv::singleOpener<OpeningBalanceWindow>(QStringLiteral("FRM_BF"));
    openers[QStringLiteral("mnuBase2_2")] = hv::singleOpener<OpeningStockWindow>(QStringLiteral("FRM_BIV"));

    return openers;
}

}  // namespace basecodes
