/*
 * Fills the daily report print layout with a computed sheet. The head band gets the date and
 * program id, the month and day totals, and every balance-line cell as captions named by their
 * index. The foot band gets the two memos and the run stamp. When the layout is missing, the print
 * comes back unfilled.
 */
#include "daily/DailyReportPrint.h"

namespace daily {

preview::ReportPrint dailyReportPrint(const DailyReportPrintInput& in)
{
    const QString title = QStringLiteral("일일보고서");
    preview::ReportPrint p = preview::StartReportPrint(QStringLiteral("DR_REP_DAY_01"), title, title);
    // Without a layout there are no bands to set captions on.
    if (!p.missingLayout.isEmpty())
        return p;
    // The sheet is all labels: one record without fields carries the bands onto the page.
    std::vector<preview::ReportRecord> records(1);
    p.report.setRecords(std::move(records));
    p.empty = false;
    const QString head = QStringLiteral("Section2");
    const QString foot = QStringLiteral("Section5");
    preview::BandedReport& r = p.report;
    r.setCaption(head, QStringLiteral("lblDate"), QStringLiteral("일자 : ") + in.date);
    r.setCaption(head, QStringLiteral("lblPGID"), QStringLiteral("PGID : REP_DAY_01"));
    for (int i = 0; i < DailyReportSheet::kTotals; ++i) {
        r.setCaption(head, QStringLiteral("laMM%1").arg(i), in.sheet.month[static_cast<size_t>(i)]);
        r.setCaption(head, QStringLiteral("laDD%1").arg(i), in.sheet.day[static_cast<size_t>(i)]);
    }
    for (int l = 0; l < DailyReportSheet::kLines; ++l)
        for (int c = 0; c < DailyReportSheet::kLineCells; ++c)
            r.setCaption(head, QStringLiteral("laLine%1_%2").arg(l + 1).arg(c),
                         in.sheet.lines[static_cast<size_t>(l)][static_cast<size_t>(c)]);
    r.setCaption(foot, QStringLiteral("laMEMO1"), in.memoToday);
    r.setCaption(foot, QStringLiteral("laMEMO2"), in.memoNext);
    r.setCaption(foot, QStringLiteral("lblPrintDate"), QStringLiteral("RUN DATE :") + in.stamp);
    return p;
}

}  // namespace daily
