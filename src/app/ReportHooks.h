#pragma once
// Where the pop-up menus' prints reach the report windows: the one place that turns a
// filled `MnuPopReport` into a banded report of its layout and shows it.
#include "lookup/PopupMenuHooks.h"
#include "preview/BandedReport.h"

#include <optional>

// The report of a filled print, its data taken over; none when no layout has that name.
std::optional<hv::BandedReport> BandedReportOf(MnuPopReport&& filled);

// Sets the report hook of the pop-up menus.
void InstallReportHooks(MnuPopHooks& hooks);
