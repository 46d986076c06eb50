#pragma once
// The one way a banded print starts: the layout is found by its name and titled, the caller fills
// it with its records and labels, and the window shows it or says why there is nothing to show.
// A layout name that no table holds is said to the user, never passed over.
#include "platform/Notice.h"
#include "preview/BandedReport.h"

#include <QString>

namespace preview {

// The message of a print that finds nothing.
inline const QString kNothingToPrint = QStringLiteral("인쇄할 내용이 없습니다.          ");
inline const QString kPrintInfoTitle = QStringLiteral("인쇄정보");

struct ReportPrint {
    BandedReport report;
    bool empty = true;      // no record to print
    QString error;          // a failed read of the records
    QString missingLayout;  // the name asked for, when no table holds such a layout
    // What an empty print says; a print that has nothing to say when empty clears it.
    hv::Notice whenEmpty{kNothingToPrint, kPrintInfoTitle, hv::MsgIcon::Information};

    // The report is there to be shown.
    bool ready() const { return missingLayout.isEmpty() && error.isEmpty() && !empty; }
    // What the window says instead of showing the report; no text when it shows the report or
    // stays silent.
    hv::Notice notice() const;
};

// What a print says of a layout name that no table holds.
hv::Notice MissingLayoutNotice(const QString& layout);

// The layout of that name, its report titled `title` (printed by "%i", and its tag); `caption`
// names the report window ("" the layout's own caption). missingLayout is set when no table
// holds the layout.
ReportPrint StartReportPrint(const QString& layout, const QString& title, const QString& caption = QString());

}  // namespace preview
