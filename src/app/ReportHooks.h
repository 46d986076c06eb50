#pragma once
// Where the pop-up menus' prints reach the report windows: the one place that turns a
// filled `MnuPopReport` into a banded report of its layout and shows it.
#include "lookup/PopupMenuReport.h"
#include "preview/BandedReport.h"

#include <optional>

// The report of a filled print, its data taken over; none when no layout has that name.
std::optional<hv::BandedReport> BandedReportOf(MnuPopReport&& filled);

// Shows a filled print in the report window of its layout (the `showReport` entry of the
// look-ups' table of openers); nothing when no layout has that name.
void ShowFilledReport(MnuPopReport&& filled);
