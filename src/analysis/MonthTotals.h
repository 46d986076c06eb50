#pragma once
// The monthly and year-to-date totals, by customer and by product: for one month, per row
// the year to date ("누계", January of the month's year through the month) and the month
// itself ("당월"), each as amount charged, discount, supply value, VAT and total, over the
// confirmed vouchers (state above "0") of one kind. Returns enter with their stored, negative
// amounts. The grid ends with its total row "[합계]"; a failed read gives no row at all.
#include "analysis/ReportFigures.h"
#include "preview/ReportPrint.h"

#include <QString>
#include <array>

namespace analysis {

struct MonthTotalsFilter {
    QString kind;        // "13" sales, "23" purchases
    QString month;       // "YYYY-MM"
    QString group;       // the customer or product group code; "" every group
    QString groupName;   // its name for the print; "" every group
    bool byAmount = false;  // largest year-to-date amount charged first, else by name
};

// One row: the customer's name and staff code, or the product's name and specification, then
// the five year-to-date figures and the five of the month.
struct MonthTotalsRow {
    QString name;
    QString second;
    std::array<Decimal, 10> figures{};
};

struct MonthTotals {
    bool ok = false;
    QString error;
    std::vector<MonthTotalsRow> rows;

    std::array<Decimal, 10> totals() const;
    // The grid's rows: one per row, then "[합계]", an empty cell and the ten sums.
    ReportGrid grid() const;
};

// What tells the customer report from the product report.
struct MonthTotalsReport {
    Sql (*statement)(const MonthTotalsFilter& f);
    const char* layout;        // the banded layout of the print
    const char* fieldPrefix;   // its fields: prefix and number
    int firstField;            // the number of the name field
    const char* groupLabel;    // the label of the group line and its lead
    const char* groupLead;
};

MonthTotals readMonthTotals(const MonthTotalsReport& report, const MonthTotalsFilter& f);
// The print of the same rows in the report's layout, titled with the window's caption.
preview::ReportPrint monthTotalsPrint(const MonthTotalsReport& report, const MonthTotalsFilter& f,
                                      const QString& caption);

// The statement of a report: the two name columns, each figure summed over the year to date
// and again over the month, from `from` dated by `dateColumn`, of the filter's kind and of
// confirmed vouchers, narrowed to the filter's group through `groupColumn`; ordered by the
// names, or by the year-to-date first figure, largest first.
Sql monthTotalsStatement(const QString& names, const QStringList& figures, const QString& from,
                         const QString& dateColumn, const QString& groupColumn, const MonthTotalsFilter& f);

}  // namespace analysis
