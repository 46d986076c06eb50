#pragma once
// The opening stock BIV of the start year by depot and product, as the opening stock window
// keeps it: one grid line per row (code, name, specification, quantity, unit, unit price, memo
// and the stored key BIV_ID), saved or deleted on its own through the opening-stock writers of
// the data layer, and a whole product class replaced at once.
// Every writer needs level "0" and tests the start-year lock (OpeningRules.h) on the year it
// writes; none shows anything.
#include "basecodes/OpeningRules.h"
#include "data/DocumentArrays.h"
#include "data/Sql.h"

#include <QString>
#include <vector>

namespace basecodes {

// The columns of the rows grid and of the class list.
enum StockCol { kCode, kName, kStd, kQty, kUnit, kPrice, kMemo, kKey, kStockCols };

struct StockLine {
    QString code, name, std, qty, unit, price, memo, key;
};

// The depots (customers of group "A001") by name: 관리, 사업장(하치장).
Sql depotListQuery();

// The rows of a year and depot of the own company, by product code, in the grid's columns.
Sql stockRowsQuery(const QString& yearText, const QString& depot);

// Every product of a class by name with its opening quantity, unit price and memo of the year
// and depot (empty when it has none), in the grid's columns.
Sql classListQuery(const QString& yearText, const QString& depot, const QString& classCode);

// The year of the class page: the number the year box begins with, in digits.
QString classYear(const QString& yearText);

// The row written for a line: key = year, own company, depot and product code joined.
BIV_ROW bivRow(const QString& yearText, const QString& depot, const StockLine& line);

// The stock amount of lines: the sum of quantity times unit price, as plain decimal text.
QString stockAmount(const std::vector<StockLine>& lines);

// The products whose name contains the text, in the database's order.
struct ProductHit {
    QString code, name, std, unit;
};
std::vector<ProductHit> productsNamed(const QString& text, bool* ok = nullptr);

hv::Notice noDepotNotice();        // a save without a depot
hv::Notice noDepotForListNotice(); // "보기" without a depot
hv::Notice productMissingNotice();
hv::Notice badYearNotice();        // "적용" with a year that is not four digits

// Saves a line into the year and depot: a line without a code writes nothing; a line with a
// key replaces the row stored under it, one without is inserted. Result key: the new BIV_ID.
WriteResult saveStockLine(const QString& yearText, const QString& depot, const StockLine& line);

// Deletes the row stored under the key (of the key's year); a line never saved (empty key)
// has nothing to delete and counts as done.
WriteResult deleteStockLine(const QString& key);

// "적용": replaces the opening stock of the year, depot and class by the lines with a quantity
// other than 0, memos included, in one transaction.
WriteResult applyClass(const QString& yearText, const QString& depot, const QString& classCode,
                       const std::vector<StockLine>& lines);

}  // namespace basecodes
