#pragma once
// Sends any drawing of the printing folder to the printer the user picks in the print dialog: a
// system printer or a PDF file. On a system printer every copy may be a print job of its own;
// into a file the copies follow each other in one document, so that no copy overwrites another.
#include "printing/PrintOutcome.h"
#include "widgets/WidgetForwards.h"

#include <functional>

namespace hv {
class PrinterDevice;
}

namespace printing {

inline constexpr const char* kPrintTitle = "인쇄정보";

// Draws onto the printer it is given, copies as `jobs` says.
using Drawing = std::function<PrintOutcome(hv::PrinterDevice& printer, CopyJobs jobs)>;

// Shows the print dialog, draws there and shows a failed print. False when the dialog was
// cancelled or the print failed.
bool printWithDialog(const Drawing& draw, QWidget* parent = nullptr);

}  // namespace printing
