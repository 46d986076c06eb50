#include "masters/ui/MasterMenuOpeners.h"

#include "masters/ui/CustomerWindow.h"
#include "masters/ui/ProductWindow.h"

namespace masters {

hv::MenuOpeners menuOpeners()
{
    hv::MenuOpeners openers;

    // 기초관리 > 거래처   관리 and the tool button 거래처: the customer window, one child window.
    const hv::MenuOpener customers = [](hv::WindowHost& host) {
        host.showSingle(QStringLiteral("FRM_CT"), [] { return new CustomerWindow; });
    };
    openers[QStringLiteral("mnuBase1_1")] = customers;
    openers[QStringLiteral("tbCT")] = customers;

    // 기초관리 > 품목 관리 and the tool button "품목": the product window, one child window.
    const hv::MenuOpener products = [](hv::WindowHost& host) {
        host.showSingle(QStringLiteral("FRM_PR"), [] { return new ProductWindow; });
    };
    openers[QStringLiteral("mnuBase1_2")] = products;
    openers[QStringLiteral("tbPR")] = products;

    return openers;
}

}  // namespace masters
