/*
 * Wraps printDrawnStatement as a Drawing for printWithDialog. The settings are read once before
 * the dialog opens, and the result's ok flag and error are passed on as a PrintOutcome.
 */
#include "printing/ui/StatementPrintDialog.h"

#include "printing/ui/PrintWithDialog.h"

namespace printing {

bool printStatementWithDialog(const StatementLayout& layout, const StatementInput& input, QWidget* parent)
{
    const StatementSettings settings = StatementSettings::current();
    return printWithDialog(
        [&](hv::PrinterDevice& printer, CopyJobs jobs) {
            const StatementPrintResult r = printDrawnStatement(printer, layout, input, settings, jobs);
            return PrintOutcome{r.ok, r.error};
        },
        parent);
}

}  // namespace printing
