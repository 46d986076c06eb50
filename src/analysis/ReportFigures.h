#pragma once
// What the analysis reports share: reading summed figures, the average of an amount over a
// signed quantity, the period on the stored date texts, the rows of a report grid and the
// records of a banded print. Figures are exact decimals; grid cells hold their plain text and
// the columns' formats show them.
#include "common/ReportGrid.h"
#include "data/Sql.h"
#include "platform/Decimal.h"
#include "preview/BandedReport.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace analysis {

using hv::Decimal;

// A report's grid as the rules hand it over (total and subtotal rows marked).
using ReportGrid = hv::ReportGrid;

// The cells of the rows of a report after a read; a failed read carries its reason.
struct ReadFigures {
    bool ok = false;
    QString error;
    int rows = 0;
    std::vector<QStringList> cells;

    const QString& at(int row, int col) const { return cells[static_cast<size_t>(row)][col]; }
    Decimal number(int row, int col) const;
};

ReadFigures readFigures(const Sql& sql);

// The amount per unit of a signed quantity at the unit-price decimals and rounding of the
// settings; "" when the quantity is zero (a price of nothing is no price).
QString averageText(Decimal amount, Decimal quantity);

// The first text that sorts after every stored date of the day or month `dayOrMonth` ("~" after
// any date and time written after it), so that a period reads `>= from AND < until(to)`.
QString until(const QString& dayOrMonth);

// The code of a combo item "name<blanks>\tcode" ("" for an item without one, such as
// "전체보기"), and its name.
QString itemCode(const QString& itemText);
QString itemName(const QString& itemText);

// A banded-print record of fields named and valued in the same order.
preview::ReportRecord recordOf(const QStringList& names, const QList<QVariant>& values);

}  // namespace analysis
