#pragma once
// The price grid of the product window: the search over one column of PR and the in-place
// writes of a list price or a product's group. A price cell is stored as the number it shows
// ("1,500" is 1500; an empty cell 0); a cell that holds no number or one below zero is refused,
// nothing written.
// A sales-price change also stamps PR_DATEOP1 with the time, which the unit-price rules read.
#include "data/Sql.h"

#include <QString>

namespace masters {

// The columns of the price grid that hold prices: 11 purchase, 12 consumer, 13 sales price.
inline constexpr int kPriceColFirst = 11;
inline constexpr int kPriceColLast = 13;
inline constexpr int kPriceGroupCol = 10;

// The search: every product whose `column` (one of the searchable PR columns) contains the
// text, by name; an empty statement when the column is not searchable (nothing to list).
Sql PriceGridSql(const QString& column, const QString& text);

struct PriceWrite {
    bool ok = false;
    bool refused = false;  // the cell held no price: nothing was written, `description` says why
    QString description;
};

// Writes the price of grid column 11, 12 or 13 for the product.
PriceWrite SavePrice(const QString& prCode, int gridCol, const QString& cellText);
// Writes the group (the first four characters of the cell) and today as PR_DATE.
PriceWrite SaveGroup(const QString& prCode, const QString& cellText);

}  // namespace masters
