#include "printing/ui/StatementPrintDialog.h"

#include "platform/ui/MessageService.h"
#include "platform/ui/QtPrinterDevice.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace hv::printing {

bool printStatementWithDialog(const StatementLayout& layout, const StatementInput& input, QWidget* parent)
{
    QPrinter chosen(QPrinter::HighResolution);
    QPrintDialog dialog(&chosen, parent);
    dialog.setWindowTitle(QStringLiteral("인쇄"));
    if (MessageService::execDialog(&dialog) != QDialog::Accepted)
        return false;
    const bool pdf = chosen.outputFormat() == QPrinter::PdfFormat || !chosen.outputFileName().isEmpty();
    QtPrinterDevice printer(pdf ? QtPrinterDevice::Target::PdfFile : QtPrinterDevice::Target::SystemPrinter,
                            pdf ? chosen.outputFileName() : chosen.printerName());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const StatementPrintResult result = printDrawnStatement(printer, layout, input, StatementSettings::current(),
                                                            pdf ? CopyJobs::OneDocument : CopyJobs::Separate);
    QApplication::restoreOverrideCursor();
    if (!result.ok) {
        MessageService::show(QStringLiteral("인쇄하지 못했습니다.\n") + result.error,
                             QString::fromUtf8(kStatementPrintTitle), MsgIcon::Critical, MsgButtons::Ok, parent);
        return false;
    }
    return true;
}

}  // namespace hv::printing
