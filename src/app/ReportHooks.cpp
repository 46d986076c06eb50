/*
 * Builds a banded print from a filled pop-up report and hands it to the report viewer; the
 * report's data is closed on both paths once it is no longer needed.
 */
#include "app/ReportHooks.h"

#include "preview/ui/ReportViewer.h"

preview::ReportPrint ReportPrintOf(lookup::MnuPopReport&& filled)
{
    preview::ReportPrint p = preview::StartReportPrint(filled.layout, filled.title, filled.caption);
    if (!p.missingLayout.isEmpty()) {
        filled.data.Close();
        return p;
    }
    p.empty = false;
    preview::BandedReport& report = p.report;
    // Landscape when either the layout or the filled report asks for it.
    report.landscape = report.landscape || filled.landscape;
    report.setRecords(preview::RecordsOf(filled.data));
    filled.data.Close();
    for (const lookup::MnuPopReport::Label& l : filled.labels)
        report.setCaption(l.section, l.name, l.text);
    for (const QString& section : filled.hiddenSections)
        report.setBandVisible(section, false);
    return p;
}

void ShowFilledReport(lookup::MnuPopReport&& filled) { preview::ReportViewer::showPrint(ReportPrintOf(std::move(filled))); }
