#include "receivables/ui/ReceivableMenuOpeners.h"

#include "receivables/ui/CombinedLedgerWindow.h"
#include "receivables/ui/CreditLimitsWindow.h"
#include "receivables/ui/CustomerBalancesWindow.h"
#include "receivables/ui/CustomerBillDialog.h"
#include "receivables/ui/CustomerLedgerWindow.h"
#include "receivables/ui/PaymentDueWindow.h"
#include "receivables/ui/ReceivableAgingWindow.h"
#include "receivables/ui/ReceivableStatusWindow.h"

namespace receivables {

namespace {

// 영업관리 > 매출 채권현황 / 매입 채무현황: a new status window for every use.
void addStatus(hv::MenuOpeners& openers)
{
    hv::addSideOpeners<ReceivableStatusWindow>(
        openers, {{"mnuINFO_AR13", "13", "매출채권현황"}, {"mnuINFO_AP23", "23", "매입채무현황"}});
}

void addLedgers(hv::MenuOpeners& openers)
{
    // The hidden 매출처 원장 / 매입처 원장: a new one-sided ledger for every use.
    for (const auto& [item, gu] : {std::pair{"mnuINFO_LEDGER13", "13"}, std::pair{"mnuINFO_LEDGER23", "23"}}) {
        const QString side = QString::fromLatin1(gu);
        openers[QString::fromLatin1(item)] = [side](hv::WindowHost& host) {
            auto* ledger = new CustomerLedgerWindow;
            ledger->rPEGU = side;
            host.showChild(ledger);
        };
    }
    // The hidden 거래처 원장 and the drop items 거래처원장 of 거래처 and 재고: a new combined ledger.
    for (const char* item : {"mnuINFO_LEDGER", "tbCT_1", "tbIV_2"}) {
        openers[QString::fromLatin1(item)] = [](hv::WindowHost& host) {
            auto* ledger = new CombinedLedgerWindow;
            ledger->rPEGU.clear();
            host.showChild(ledger);
        };
    }
}

void addBalances(hv::MenuOpeners& openers)
{
    // 영업관리 > 거래처별 잔액: a new balances window for every command, its caption the print
    // title. 거래처/담당자별 채권연령분석 (hidden) and 채권대비 여신한도: one window each.
    openers[QStringLiteral("mnuINFO_CTBAL")] = [](hv::WindowHost& host) {
        auto* balances = new CustomerBalancesWindow;
        balances->setWindowTitle(QStringLiteral("거래처별잔액"));
        balances->rPEGU.clear();
        host.showChild(balances);
    };
    openers[QStringLiteral("mnuINFO_AGING")] = hv::singleOpener<ReceivableAgingWindow>(QStringLiteral("REP_PE_54"));
    openers[QStringLiteral("mnuINFO_CREDIT")] = hv::singleOpener<CreditLimitsWindow>(QStringLiteral("REP_PE_55"));
    // 영업관리 > 결제예정일현황: the payment due dates, one child window.
    openers[QStringLiteral("mnuINFO_DUE")] = hv::singleOpener<PaymentDueWindow>(QStringLiteral("REP_PE_21"));
    // 매출관리 > 청구서: the customer bill, a modal dialog over the main window.
    openers[QStringLiteral("mnuPE_BILL")] = hv::modalOpener<CustomerBillDialog>();
}

}  // namespace

hv::MenuOpeners menuOpeners()
{
    hv::MenuOpeners openers;
    addStatus(openers);
    addLedgers(openers);
    addBalances(openers);
    return openers;
}

}  // namespace receivables
