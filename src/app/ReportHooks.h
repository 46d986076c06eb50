#pragma once
// Where the pop-up menus' prints reach the report windows: the one place that turns a
// filled `MnuPopReport` into a banded print of its layout and shows it.
#include "lookup/PopupMenuReport.h"
#include "preview/ReportPrint.h"

// The print of a filled report, its data taken over; missingLayout set when no layout has that
// name. A list without rows still prints its page with the headings.
preview::ReportPrint ReportPrintOf(lookup::MnuPopReport&& filled);

// Shows a filled print in the report window of its layout (the `showReport` entry of the
// look-ups' table of openers), or says that the program has no layout of that name.
void ShowFilledReport(lookup::MnuPopReport&& filled);
