#pragma once
// The banded layouts of the program (`DR_CT0`, `DR_REP_PE_31`, ...), each built from its
// table of sections, columns, totals and placed controls in BandedLayouts.cpp.
#include "preview/BandedReport.h"

#include <QStringList>
#include <optional>

namespace preview {

// The layout of that name in its design-time state; none for an unknown name.
std::optional<ReportLayout> FindReportLayout(const QString& name);
// Every layout name, in the order of the tables.
QStringList ReportLayoutNames();

}  // namespace preview
