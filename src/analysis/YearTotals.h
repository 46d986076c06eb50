#pragma once
// What the yearly totals by customer and by product share: the month or quarter columns of a
// yearly view row, the grid with its total row and the monthly print. A quarter is the sum of
// its three months; the year total is always the view's own COL13.
#include "analysis/ReportFigures.h"
#include "preview/ReportPrint.h"

#include <QString>
#include <vector>

namespace analysis {

// The figure columns a page selects from the view `alias`: the twelve months and the year, or
// the four quarters and the year.
QString yearFigureColumns(const QString& alias, bool quarters);

// The statement of a page: the name columns, then the figure columns of the view `view` (a
// fixed name) joined by `join`, for the year, each condition column equal to its value (an
// empty value adds none); ordered by `nameOrder`, or by the year total, largest first.
struct YearCondition {
    const char* column;
    QString value;
};
Sql yearTotalsStatement(const QString& names, const QString& view, const QString& join, const QString& year,
                        const std::vector<YearCondition>& conditions, const QString& nameOrder, bool byAmount,
                        bool quarters);

// The grid of a page: the name columns as read, the figures as exact texts, then (with
// `remark`) an empty "비고" cell. With at least one row, "[합계]" follows: the other name
// columns empty, each figure column's sum in the amount display format, "비고" empty. A read
// without rows gives no total row.
ReportGrid yearTotalsGrid(const Sql& sql, int nameColumns, bool remark);

// The monthly print: one record per row of the monthly statement, RCOL0 the name, RCOL1 to
// RCOL13 the months and the year, and (with a second name column) RCOL14 the specification.
preview::ReportPrint yearTotalsPrint(const QString& layout, const Sql& monthly, int nameColumns, const QString& title,
                                     const QString& caption, const QString& filterLine, const QString& year,
                                     const QString& pgid);

}  // namespace analysis
