#include "app/ReportHooks.h"

#include "preview/BandedLayouts.h"
#include "preview/ui/ReportViewer.h"

std::optional<hv::BandedReport> BandedReportOf(MnuPopReport&& filled)
{
    std::optional<hv::ReportLayout> layout = hv::FindReportLayout(filled.layout);
    if (!layout)
        return std::nullopt;
    hv::BandedReport report(std::move(*layout));
    report.title = filled.title;
    report.caption = filled.caption;
    report.landscape = report.landscape || filled.landscape;
    report.setRecords(hv::RecordsOf(filled.data));
    filled.data.Close();
    for (const MnuPopReport::Label& l : filled.labels)
        report.setCaption(l.section, l.name, l.text);
    for (const QString& section : filled.hiddenSections)
        report.setBandVisible(section, false);
    return report;
}

void ShowFilledReport(MnuPopReport&& filled)
{
    if (std::optional<hv::BandedReport> report = BandedReportOf(std::move(filled)))
        hv::ReportViewer::showReport(std::move(*report));
}
