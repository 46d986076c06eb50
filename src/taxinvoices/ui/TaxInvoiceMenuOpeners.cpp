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
    const struct {
        const char* item;
        hv::MenuOpener (*opener)(const QString& gu, const QString& caption);
        const char* gu;
        const char* caption;
    } kInvoicing[] = {
        {"mnuTM13_0", hv::sideOpener<UninvoicedLedgerWindow>, "13", "매출 미검수 대장"},
        {"mnuTM23_0", hv::sideOpener<UninvoicedLedgerWindow>, "23", "매입 미검수 대장"},
        {"mnuTM13_1", hv::sideOpener<UninvoicedReportWindow>, "13", "매출 세금계산서 미처리계산서"},
        {"mnuTM23_1", hv::sideOpener<UninvoicedReportWindow>, "23", "매입 세금계산서 미처리계산서"},
        {"mnuTM13_2", hv::sideOpener<IssueLedgerWindow>, "13", "매출 계산서발행 대장"},
        {"mnuTM23_2", hv::sideOpener<IssueLedgerWindow>, "23", "매입 계산서발행 대장"},
    };
    for (const auto& t : kInvoicing)
        openers[QString::fromLatin1(t.item)] = t.opener(QString::fromLatin1(t.gu), QString::fromUtf8(t.caption));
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
