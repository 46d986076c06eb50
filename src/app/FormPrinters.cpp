/*
 * Turns a read into a print. For tax invoices and vouchers, printRead shows a failed read, skips
 * an empty one and otherwise sends the drawing through the print dialog. The ledger card first
 * plans the card and shows the plan's refusal. Only after printWithDialog returns true does it
 * save the printed lines and position, then mark the grid rows and set the next start line.
 */
#include "app/FormPrinters.h"

#include "platform/ui/MessageService.h"
#include "printing/AccountingVoucherSheet.h"
#include "printing/LedgerCardSheet.h"
#include "printing/TaxInvoiceSheet.h"
#include "printing/ui/PrintWithDialog.h"
#include "settlement/VoucherPrintRead.h"
#include "taxinvoices/InvoicePrintRead.h"
#include "vouchers/LedgerCard.h"

#include <QLineEdit>

namespace {

void showFailure(const QString& what, const QString& error, QWidget* parent)
{
    // The error, when there is one, goes on its own line under the message; an empty error leaves
    // the message alone.
    hv::MessageService::show(what + (error.isEmpty() ? QString() : QStringLiteral("\n") + error),
                             QString::fromUtf8(printing::kPrintTitle), hv::MsgIcon::Critical, hv::MsgButtons::Ok,
                             parent);
}

const QString kReadFailed = QStringLiteral("인쇄할 자료를 읽지 못했습니다.");

// The print of what `read` read for it (`items`), through the print dialog; a failed read is
// said, nothing read prints nothing.
template <class Read, class Items, class Print>
void printRead(const Read& read, const Items& items, const Print& print, QWidget* parent)
{
    if (!read.ok) {
        showFailure(kReadFailed, read.error, parent);
        return;
    }
    if (items.empty())
        return;
    // The copy jobs the dialog passes are dropped here; only the ledger card hands them on to its
    // drawing.
    printing::printWithDialog([&](hv::PrinterDevice& printer, printing::CopyJobs) { return print(printer); }, parent);
}

}  // namespace

void PrintTaxInvoices(const QStringList& ids, QWidget* parent)
{
    const taxinvoices::InvoicePrintRead read = taxinvoices::ReadInvoicesForPrint(ids);
    const printing::TaxInvoiceSettings settings = printing::TaxInvoiceSettings::current();
    printRead(
        read, read.sheets,
        [&](hv::PrinterDevice& printer) { return printing::Print_TM_Form(printer, read.sheets, settings); }, parent);
}

void PrintAccountingVouchers(const QStringList& ids, QWidget* parent)
{
    const settlement::VoucherPrintRead read = settlement::ReadVouchersForPrint(ids);
    const printing::AccountingVoucherSettings settings = printing::AccountingVoucherSettings::current();
    printRead(
        read, read.lines,
        [&](hv::PrinterDevice& printer) { return printing::Print_AC_Form(printer, read.lines, settings); }, parent);
}

void PrintLedgerCard(vouchers::LedgerCardWindow& window, const vouchers::LedgerCardWindow::CardPrintJob& job)
{
    // Zero or negative copies return before anything is read, planned or shown.
    if (job.copies < 1)
        return;
    const printing::CardRun run =
        vouchers::CardRunOf(window.grid(), job.head, job.position, job.left, job.top, job.startLine, job.copies);
    const printing::CardPlan plan = printing::PlanCard(run);
    // A non-empty refusal stops before the dialog opens, so the position and the grid stay as they
    // were.
    if (!plan.refusal.isEmpty()) {
        hv::MessageService::show(plan.refusal, QString::fromUtf8(printing::kPrintTitle), hv::MsgIcon::Exclamation,
                                 hv::MsgButtons::Ok, &window);
        return;
    }
    const bool printed = printing::printWithDialog(
        [&](hv::PrinterDevice& printer, printing::CopyJobs jobs) { return printing::Print_CTCard(printer, run, plan, jobs); },
        &window);
    // A cancelled or failed print returns here, so nothing is saved or marked.
    if (!printed)
        return;
    const QString code = job.position.value(0);
    const vouchers::CardPrintSave saved = vouchers::SaveCardPrint(code, run, plan);
    if (!saved.ok) {
        showFailure(QStringLiteral("인쇄한 줄과 카드 위치를 저장하지 못했습니다."), saved.error, &window);
        return;
    }
    // The grid is marked and the start box set only after the save succeeds, so a failed save
    // leaves the screen as it was; nextStart becomes the start line of the next card print.
    vouchers::MarkPrintedRows(window.grid(), plan);
    window.Text1()->setText(QString::number(plan.nextStart));
}

