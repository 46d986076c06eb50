#include "app/ReportHooks.h"

#include "preview/ui/ReportViewer.h"

hv::ReportPrint ReportPrintOf(MnuPopReport&& filled)
{
    hv::ReportPrint p = hv::StartReportPrint(filled.layout, filled.title, filled.caption);
    if (!p.missingLayout.isEmpty()) {
        filled.data.Close();
        return p;
    }
    p.empty = false;
    hv::BandedReport& report = p.report;
    report.landscape = report.landscape || filled.landscape;
    report.setRecords(hv::RecordsOf(filled.data));
    filled.data.Close();
    for (const MnuPopReport::Label& l : filled.labels)
        report.setCaption(l.section, l.name, l.text);
    for (const QString& section : filled.hiddenSections)
        report.setBandVisible(section, false);
    return p;
}

void ShowFilledReport(MnuPopReport&& filled) { hv::ReportViewer::showPrint(ReportPrintOf(std::move(filled))); }
