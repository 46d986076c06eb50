/*
 * Builds the SQL of a yearly totals page, turns its result into a grid with a closing total row,
 * and turns the monthly result into print records. yearFigureColumns supplies the figure part of
 * the SELECT that yearTotalsStatement assembles. yearTotalsGrid and yearTotalsPrint each read a
 * statement through readFigures and expect its figure columns right after `nameColumns` name
 * columns. The print reads thirteen figure columns per row, the months and the year.
 */
#include "analysis/YearTotals.h"

#include "data/SchemaViews.h"
#include "data/Session.h"

namespace analysis {

QString yearFigureColumns(const QString& alias, bool quarters)
{
    QStringList cols;
    // Each figure is wrapped in COALESCE so a missing value counts as 0; alias "V" and month 3
    // give "COALESCE(V.COL3,0)".
    const auto col = [&alias](int m) { return QStringLiteral("COALESCE(%1.COL%2,0)").arg(alias).arg(m); };
    if (quarters) {
        // Quarter q adds months 3q+1 to 3q+3: q 0 sums COL1 to COL3, and q 3 sums COL10 to COL12.
        for (int q = 0; q < 4; ++q)
            cols << col(q * 3 + 1) + QLatin1Char('+') + col(q * 3 + 2) + QLatin1Char('+') + col(q * 3 + 3);
    } else {
        for (int m = 1; m <= 12; ++m)
            cols << col(m);
    }
    // The year column closes both layouts, giving 13 figure columns for months or 5 for quarters.
    cols << col(13);
    return cols.join(QStringLiteral(", "));
}

Sql yearTotalsStatement(const QString& names, const QString& view, const QString& join, const QString& year,
                        const std::vector<YearCondition>& conditions, const QString& nameOrder, bool byAmount,
                        bool quarters)
{
    // The view's rows of the one year, grouped from that year's vouchers only.
    QString text = QStringLiteral("SELECT ") + names + QStringLiteral(", ") + yearFigureColumns(QStringLiteral("V"), quarters) +
                   QStringLiteral(" FROM (") + SchemaViews::yearTotalsSelect(view) + QStringLiteral(") AS V ") + join +
                   QStringLiteral(" WHERE V.COL0 = ? ");
    // The first day of the following year is the exclusive end of the range; the padding keeps the
    // year at four digits.
    const QString next = QString::number(year.toInt() + 1).rightJustified(4, QLatin1Char('0'));
    // Order matters: the two dates bind the placeholders of the view's SELECT, which comes before
    // the WHERE, and the year binds V.COL0.
    QVariantList params{year + QStringLiteral("-01-01"), next + QStringLiteral("-01-01"), year};
    for (const YearCondition& c : conditions) {
        // An empty value adds no condition, so that column is not narrowed.
        if (c.value.isEmpty())
            continue;
        // The column name is spliced into the text, and the value is bound as a parameter.
        text += QStringLiteral("AND %1 = ? ").arg(QString::fromLatin1(c.column));
        params << c.value;
    }
    // With byAmount the largest year total comes first and nameOrder only breaks ties; otherwise
    // nameOrder alone decides.
    text += QStringLiteral("ORDER BY ") + (byAmount ? QStringLiteral("COALESCE(V.COL13,0) DESC, ") : QString()) + nameOrder;
    return Sql(text, params);
}

ReportGrid yearTotalsGrid(const Sql& sql, int nameColumns, bool remark)
{
    ReportGrid g;
    const ReadFigures r = readFigures(sql);
    g.ok = r.ok;
    g.error = r.error;
    // A failed or empty read returns the error or an empty grid with no total row; cells.front()
    // below needs at least one row.
    if (!r.ok || r.rows == 0)
        return g;
    const int cols = static_cast<int>(r.cells.front().size());
    std::vector<Decimal> sums(static_cast<size_t>(cols));
    for (int i = 0; i < r.rows; ++i) {
        QStringList cells;
        for (int c = 0; c < cols; ++c) {
            // Name columns pass through as read and are never summed.
            if (c < nameColumns) {
                cells << r.at(i, c);
                continue;
            }
            const Decimal d = r.number(i, c);
            sums[static_cast<size_t>(c)] += d;
            cells << d.toText();
        }
        if (remark)
            cells << QString();
        g.addData(std::move(cells));
    }
    // The label takes column 0, so the loop starts at 1: any further name columns stay empty, and
    // each figure column gets its sum.
    QStringList total{QStringLiteral("[합계]")};
    for (int c = 1; c < cols; ++c)
        total << (c < nameColumns ? QString() : sums[static_cast<size_t>(c)].format(hv::session().gAmtFormat));
    if (remark)
        total << QString();
    g.addTotal(std::move(total));
    return g;
}

preview::ReportPrint yearTotalsPrint(const QString& layout, const Sql& monthly, int nameColumns, const QString& title,
                                     const QString& caption, const QString& filterLine, const QString& year,
                                     const QString& pgid)
{
    preview::ReportPrint p = preview::StartReportPrint(layout, title, caption);
    // Without the layout, the print comes back unfilled with only missingLayout set.
    if (!p.missingLayout.isEmpty())
        return p;
    const ReadFigures r = readFigures(monthly);
    if (!r.ok) {
        p.error = r.error;
        return p;
    }
    std::vector<preview::ReportRecord> recs;
    for (int i = 0; i < r.rows; ++i) {
        preview::ReportRecord rec;
        rec.set(QStringLiteral("RCOL0"), r.at(i, 0));
        if (nameColumns > 1)
            rec.set(QStringLiteral("RCOL14"), r.at(i, 1));
        for (int m = 1; m <= 13; ++m)
            rec.set(QStringLiteral("RCOL") + QString::number(m), r.number(i, nameColumns + m - 1).toText());
        recs.push_back(std::move(rec));
    }
    p.empty = recs.empty();
    p.report.setRecords(std::move(recs));
    p.report.landscape = true;
    const QString s2 = QStringLiteral("Section2");
    p.report.setCaption(s2, QStringLiteral("lblCT"), filterLine);
    p.report.setCaption(s2, QStringLiteral("lblPGID"), QStringLiteral("PGID : ") + pgid);
    p.report.setCaption(s2, QStringLiteral("lblDate"), QStringLiteral("( 기준년도 : ") + year + QStringLiteral(" 년 )"));
    p.report.setCaption(QStringLiteral("Section3"), QStringLiteral("lblRctname"), hv::session().gComName);
    return p;
}

}  // namespace analysis
