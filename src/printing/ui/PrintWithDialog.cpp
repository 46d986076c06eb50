/*
 * Runs the print dialog, builds a QtPrinterDevice for the printer or file chosen there and lets
 * the caller's drawing fill it. A failed print is shown in a message box.
 */
#include "printing/ui/PrintWithDialog.h"

#include "platform/ui/MessageService.h"
#include "platform/ui/QtPrinterDevice.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace printing {

bool printWithDialog(const Drawing& draw, QWidget* parent)
{
    // This QPrinter only carries the dialog's choice; the drawing goes to a separate device.
    QPrinter chosen(QPrinter::HighResolution);
    QPrintDialog dialog(&chosen, parent);
    dialog.setWindowTitle(QStringLiteral("인쇄"));
    if (hv::MessageService::execDialog(&dialog) != QDialog::Accepted)
        return false;
    // Any output file name counts as PDF output, even if the format is not PDF.
    const bool pdf = chosen.outputFormat() == QPrinter::PdfFormat || !chosen.outputFileName().isEmpty();
    hv::QtPrinterDevice printer(pdf ? hv::QtPrinterDevice::Target::PdfFile : hv::QtPrinterDevice::Target::SystemPrinter,
                                pdf ? chosen.outputFileName() : chosen.printerName());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const PrintOutcome result = draw(printer, pdf ? CopyJobs::OneDocument : CopyJobs::Separate);
    // The cursor is restored before any failure message appears.
    QApplication::restoreOverrideCursor();
    if (!result.ok) {
        hv::MessageService::show(QStringLiteral("인쇄하지 못했습니다.\n") + result.error, QString::fromUtf8(kPrintTitle),
                                 hv::MsgIcon::Critical, hv::MsgButtons::Ok, parent);
        return false;
    }
    return true;
}

}  // namespace printing
