#include "taxinvoices/ui/TaxInvoiceMenuOpeners.h"

#include "taxinvoices/ui/IssueLedgerWindow.h"
#include "taxinvoices/ui/UninvoicedLedgerWindow.h"
#include "taxinvoices/ui/UninvoicedReportWindow.h"

namespace taxinvoices {

namespace {

enum class Ledger { Uninvoiced, Report, Issued };

// A new window of the kind for the side ("13" sales, "23" purchases).
QWidget* newLedger(Ledger ledger, const QString& gu)
{
    switch (ledger) {
    case Ledger::Uninvoiced: {
        auto* w = new UninvoicedLedgerWindow;
        w->rPEGU = gu;
        return w;
    }
    case Ledger::Report: {
        auto* w = new UninvoicedReportWindow;
        w->rPEGU = gu;
        return w;
    }
    case Ledger::Issued:
        break;
    }
    auto* w = new IssueLedgerWindow;
    w->rPEGU = gu;
    return w;
}

}  // namespace

hv::MenuOpeners menuOpeners()
{
    hv::MenuOpeners openers;
    // The invoicing ledgers and the uninvoiced-line report of 세금계산서(매출) / (매입): a new
    // window for every command; the tool button 계산서 brings the one sales ledger to the front.
    const struct {
        const char* item;
        Ledger ledger;
        const char* gu;
        const char* caption;
    } kInvoicing[] = {
        {"mnuTM13_0", Ledger::Uninvoiced, "13", "매출 미검수 대장"},
        {"mnuTM23_0", Ledger::Uninvoiced, "23", "매입 미검수 대장"},
        {"mnuTM13_1", Ledger::Report, "13", "매출 세금계산서 미처리계산서"},
        {"mnuTM23_1", Ledger::Report, "23", "매입 세금계산서 미처리계산서"},
        {"mnuTM13_2", Ledger::Issued, "13", "매출 계산서발행 대장"},
        {"mnuTM23_2", Ledger::Issued, "23", "매입 계산서발행 대장"},
    };
    for (const auto& t : kInvoicing) {
        const Ledger ledger = t.ledger;
        const QString gu = QString::fromLatin1(t.gu);
        const QString caption = QString::fromUtf8(t.caption);
        openers[QString::fromLatin1(t.item)] = [ledger, gu, caption](hv::WindowHost& host) {
            QWidget* w = newLedger(ledger, gu);
            w->setWindowTitle(caption);
            host.showChild(w);
        };
    }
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
