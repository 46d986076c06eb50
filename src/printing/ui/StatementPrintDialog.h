#pragma once
// Sends a drawn statement to the printer the user picks in the print dialog: a system printer
// or a PDF file. On a system printer every copy is a print job of its own; into a file the
// copies follow each other in one document, so that no copy overwrites another. The dialog and
// the report of a failure are the forms' too (PrintWithDialog.h).
#include "printing/DrawnStatement.h"
#include "printing/ui/PrintWithDialog.h"
#include "widgets/WidgetForwards.h"

namespace printing {

inline constexpr const char* kStatementPrintTitle = kPrintTitle;

// Shows the print dialog, prints there with the current statement settings and shows a failed
// print. False when the dialog was cancelled or the print failed.
bool printStatementWithDialog(const StatementLayout& layout, const StatementInput& input,
                              QWidget* parent = nullptr);

}  // namespace printing
