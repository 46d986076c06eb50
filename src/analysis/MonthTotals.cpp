/*
 * Turns a report description into a month-totals query, reads the result into rows of a name, a
 * second label and ten figures, and lays those rows out as a screen grid or a landscape print.
 * readMonthTotals runs the report's own statement function; grid and monthTotalsPrint both start
 * from those rows, and totals sums them column by column.
 */
#include "analysis/MonthTotals.h"

#include "data/Session.h"

namespace analysis {

std::array<Decimal, 10> MonthTotals::totals() const
{
    // The array is value-initialised, so with no rows the ten sums keep Decimal's default.
    std::array<Decimal, 10> t{};
    for (const MonthTotalsRow& r : rows)
        for (size_t i = 0; i < t.size(); ++i)
            t[i] += r.figures[i];
    return t;
}

ReportGrid MonthTotals::grid() const
{
    ReportGrid g;
    g.ok = ok;
    g.error = error;
    // A failed read yields an empty grid carrying the error; otherwise a [합계] total row follows
    // the data rows, even when there are none.
    if (!ok)
        return g;
    for (const MonthTotalsRow& r : rows) {
        QStringList cells{r.name, r.second};
        for (const Decimal& d : r.figures)
            cells << d.toText();
        g.addData(std::move(cells));
    }
    QStringList total{QStringLiteral("[합계]"), QString()};
    for (const Decimal& d : totals())
        total << d.toText();
    g.addTotal(std::move(total));
    return g;
}

Sql monthTotalsStatement(const QString& names, const QStringList& figures, const QString& from,
                         const QString& dateColumn, const QString& groupColumn, const MonthTotalsFilter& f)
{
    QString text = QStringLiteral("SELECT ") + names;
    QVariantList params;
    for (const QString& fig : figures)
        text += QStringLiteral(", SUM(") + fig + QLatin1Char(')');
    // Each figure appears twice: the SUMs above cover the whole WHERE range, January to
    // until(month), and these cover only dates from f.month on, so columns 2-6 are year to date
    // and 7-11 the month.
    for (const QString& fig : figures) {
        text += QStringLiteral(", SUM(CASE WHEN %1 >= ? THEN %2 ELSE 0 END)").arg(dateColumn, fig);
        // These placeholders sit in the select list, so their values are bound before the WHERE
        // ones.
        params << f.month;
    }
    // The year to date always starts in January of the month's year.
    text += QStringLiteral(" FROM ") + from +
            QStringLiteral(" WHERE %1 >= ? AND %1 < ? AND PE.PE_GU = ? AND PE.PE_CK > '0' ").arg(dateColumn);
    // For month "2025-06" the lower bound is "2025-01".
    params << f.month.left(4) + QStringLiteral("-01") << until(f.month) << f.kind;
    if (!f.group.isEmpty()) {
        text += QStringLiteral("AND %1 = ? ").arg(groupColumn);
        params << f.group;
    }
    // Column 3 is the first figure's year-to-date sum, so the by-amount order puts the largest
    // first, with the names breaking ties.
    text += f.byAmount ? QStringLiteral("GROUP BY 1, 2 ORDER BY 3 DESC, 1, 2") : QStringLiteral("GROUP BY 1, 2 ORDER BY 1, 2");
    return Sql(text, params);
}

MonthTotals readMonthTotals(const MonthTotalsReport& report, const MonthTotalsFilter& f)
{
    MonthTotals t;
    const ReadFigures r = readFigures(report.statement(f));
    t.ok = r.ok;
    t.error = r.error;
    for (int i = 0; r.ok && i < r.rows; ++i) {
        MonthTotalsRow row{r.at(i, 0), r.at(i, 1), {}};
        // Query columns 2 to 11 fill figures 0 to 9.
        for (int k = 0; k < 10; ++k)
            row.figures[static_cast<size_t>(k)] = r.number(i, k + 2);
        t.rows.push_back(std::move(row));
    }
    return t;
}

preview::ReportPrint monthTotalsPrint(const MonthTotalsReport& report, const MonthTotalsFilter& f,
                                      const QString& caption)
{
    const QString layout = QString::fromLatin1(report.layout);
    preview::ReportPrint p = preview::StartReportPrint(layout, caption, caption);
    // A missing layout returns before any query is run.
    if (!p.missingLayout.isEmpty())
        return p;
    const MonthTotals t = readMonthTotals(report, f);
    if (!t.ok) {
        p.error = t.error;
        return p;
    }
    const QString prefix = QString::fromLatin1(report.fieldPrefix);
    QStringList names;
    // There are twelve fields, one per value: for example, prefix COL and firstField 12 give COL12
    // to COL23.
    for (int k = 0; k < 12; ++k)
        names << prefix + QString::number(report.firstField + k);
    std::vector<preview::ReportRecord> recs;
    for (const MonthTotalsRow& r : t.rows) {
        QList<QVariant> values{r.name, r.second};
        for (const Decimal& d : r.figures)
            values << d.toText();
        recs.push_back(recordOf(names, values));
    }
    p.empty = recs.empty();
    p.report.setRecords(std::move(recs));
    p.report.landscape = true;
    const QString s2 = QStringLiteral("Section2");
    p.report.setCaption(s2, QStringLiteral("lblDate"), QStringLiteral("( 기준월 : ") + f.month + QStringLiteral(" 월 )"));
    p.report.setCaption(s2, QStringLiteral("lblPGID"), QStringLiteral("PGID : ") + layout);
    p.report.setCaption(s2, QString::fromLatin1(report.groupLabel),
                        QString::fromUtf8(report.groupLead) +
                            (f.group.isEmpty() ? QStringLiteral("전체") : f.groupName));
    // Kind "23" retitles two amount captions.
    if (f.kind == QLatin1String("23")) {
        p.report.setCaption(s2, QStringLiteral("Label5"), QStringLiteral("입고금액"));
        p.report.setCaption(s2, QStringLiteral("Label14"), QStringLiteral("입고금액"));
    }
    p.report.setCaption(QStringLiteral("Section3"), QStringLiteral("lblRctname"), hv::session().gComName);
    return p;
}

}  // namespace analysis
