/*
 * Installs a MessageService dialog handler that points a print dialog's printer at the file and
 * accepts it, and rejects any other widget; the path is captured by value.
 */
#include "support/PrintDialogAnswer.h"

#include "platform/ui/MessageService.h"

#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>

void answerPrintDialogsWithFile(const QString& pdfFile)
{
    hv::MessageService::setDialogHandler([pdfFile](QWidget* w) {
        auto* dialog = qobject_cast<QPrintDialog*>(w);
        if (!dialog)
            return static_cast<int>(QDialog::Rejected);
        dialog->printer()->setOutputFileName(pdfFile);
        return static_cast<int>(QDialog::Accepted);
    });
}
