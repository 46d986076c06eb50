#include "taxinvoices/ui/TaxInvoiceMenuOpeners.h"

#include "taxinvoices/ui/IssueLedgerWindow.h"
#include "taxinvoices/ui/UninvoicedLedgerWindow.h"
#include "taxinvoices/ui/UninvoicedReportWindow.h"

namespace taxinvoices {

hv::MenuOpeners menuOpeners()
{
    hv::MenuOpeners openers;
    // The invoicing ledgers and the uninvoiced-line report of 세금계산서(매출) / (매입): a new
    // window for every command; the tool button 계산서 brings the one sales ledger to the front.
    hv::addSideOpeners<UninvoicedLedgerWindow>(
        openers, {{"mnuTM13_0", "13", "매출 미검수 대장"}, {"mnuTM23_0", "23", "매입 미검수 대장"}});
    hv::addSideOpeners<UninvoicedReportWindow>(openers, {{"mnuTM13_1", "13", "매출 세금계산서 미처리계산서"},
                                                         {"mnuTM23_1", "23", "매입 세금계산서 미처리계산서"}});
    hv::addSideOpeners<IssueLedgerWindow>(
        openers, {{"mnuTM13_2", "13", "매출 계산서발행 대장"}, {"mnuTM23_2", "23", "매입 계산서발행 대장"}});
    // Its own name, so that a purchase ledger opened from the menu is never taken for it.
    openers[QStringLiteral("tbTM")] = [](hv::WindowHost& host) {
        auto* ledger = qobject_cast<UninvoicedLedgerWindow*>(
            host.showSingle(QStringLiteral("FRM_TM_01_DEFAULT"), [] { return new UninvoicedLedgerWindow; }));
        if (!ledger)
            return;
        ledger->setWindowTitle(QStringLiteral("매출 미검수 대장"));
        ledger->rPEGU = QStringLiteral("13");
    };
    return openers;
}

}  // namespace taxinvoices
