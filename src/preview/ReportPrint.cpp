/*
 * Builds the message a banded print shows in place of its report, and starts a print by looking up
 * its layout by name.
 */
#include "preview/ReportPrint.h"

#include "preview/BandedLayouts.h"

namespace preview {

hv::Notice MissingLayoutNotice(const QString& layout)
{
    return {QStringLiteral("인쇄 양식 [") + layout + QStringLiteral("] 을(를) 찾을 수 없습니다."), kPrintInfoTitle,
            hv::MsgIcon::Critical};
}

hv::Notice ReportPrint::notice() const
{
    // A missing layout outranks a read error, which outranks an empty result; a ready report gets
    // an empty notice.
    if (!missingLayout.isEmpty())
        return MissingLayoutNotice(missingLayout);
    if (!error.isEmpty())
        return {QStringLiteral("인쇄할 자료를 읽지 못했습니다.\r\r") + error, kPrintInfoTitle, hv::MsgIcon::Critical};
    if (empty)
        return whenEmpty;
    return {};
}

ReportPrint StartReportPrint(const QString& layout, const QString& title, const QString& caption)
{
    ReportPrint p;
    // A missing layout keeps the default report, which still gets the title, tag and caption
    // below.
    if (std::optional<ReportLayout> l = FindReportLayout(layout))
        p.report = BandedReport(std::move(*l));
    else
        p.missingLayout = layout;
    p.report.title = title;
    p.report.tag = title;
    p.report.caption = caption;
    return p;
}

}  // namespace preview
