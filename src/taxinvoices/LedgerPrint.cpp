/*
 * Helpers shared by the ledgers. One sets the page captions of a banded print; the others read
 * query rows as string lists, either for the caller or straight into a grid.
 */
#include "taxinvoices/LedgerPrint.h"

#include "common/DbRead.h"
#include "data/Session.h"

namespace taxinvoices {

void finishLedgerPrint(preview::ReportPrint& p, const QString& boxText, const QString& from, const QString& to)
{
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblCTName1"),
                        boxText.trimmed().isEmpty() ? QStringLiteral("전체") : boxText);
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblPGID"), QStringLiteral("PGID : ") + p.report.name());
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblDate"),
                        QStringLiteral("(발행일자 :") + from + QStringLiteral(" ~ ") + to + QStringLiteral(")"));
    p.report.setCaption(QStringLiteral("Section3"), QStringLiteral("lblRctname"), hv::session().gComName);
}

bool readLedgerRows(const Sql& sql, int cols, LedgerRows* rows, QString* error)
{
    // The rows are cleared first, so a failed read leaves the list empty rather than stale.
    rows->clear();
    const hv::ReadRows r = hv::readRows(sql);
    if (!r.ok) {
        if (error)
            *error = r.error;
        return false;
    }
    for (int i = 1; i <= r.rows; ++i)
        rows->push_back(rowOf(r, i, cols));
    return true;
}

hv::ReportGrid readLedgerGrid(const Sql& sql, int cols)
{
    hv::ReportGrid g;
    LedgerRows rows;
    // ok and error come from readLedgerRows. After a failure the row list is empty, so the grid
    // gets no data rows.
    g.ok = readLedgerRows(sql, cols, &rows, &g.error);
    for (QStringList& r : rows)
        g.addData(std::move(r));
    return g;
}

}  // namespace taxinvoices
