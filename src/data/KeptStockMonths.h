#pragma once
// The stock movements kept beside the history (tables IMK and IMP, data/SchemaTables.cpp), so
// that a stock figure reads kept rows, and only the date's own month from the movements, however
// long the book is. Per product, month and depot: how many movements, the stock they moved
// (received less issued) and the purchase receipts' quantity and amount (IV_IO "1" of kind "23",
// which the average purchase price reads), each as whole units and the fraction beyond them
// (millionths of a quantity, ten-thousandths of an amount), each movement rounded as the stock
// reports round it, so that sums are exact and equal the movements summed, for the largest
// quantities and amounts the program takes too; and beside them the same figures summed over the
// product and depot's months up to that one. The movements of any run of months are then the
// running sums of the last month before its end less those of the last month before its start:
// two key seeks per product and depot. The kept stock per product and depot (the view IVK) is
// such a difference too, from the latest opening-stock year on.
//
// A product's months lie together in the key and a month's depots side by side, so that a
// movement posted in the latest month writes its one row beside the product's other depots of
// that month, as the kept stock alone did. A movement dated before a product and depot's latest
// month moves the running sums of the months after it as well (rare: back-dated entries). Triggers
// on IV keep the rows in the transaction of every write, whoever writes. The upgrade, the view
// rebuild and the generated measuring books recompute everything with rebuildStatements().
#include "data/Sql.h"

#include <QStringList>

namespace KeptStockMonths {

// The month under which movements without a date are kept, before every month.
inline constexpr const char* kUndatedMonth = "0000-00";

// CREATE VIEW IF NOT EXISTS of the kept stock per product and depot, IVK (IVK_PRCODE,
// IVK_HCTCODE, IVK_QTY, IVK_COUNT): the movements from the first day of the latest
// opening-stock year on (every movement while there is no opening stock), a row for each product
// and depot that has any.
QString viewStatement();

// The month of the product and depot's last kept month before `bound` (SQL expressions of the
// caller's, `bound` twice in the text; NULL when there is none), as an SQL expression: a seek
// down the product's months.
QString lastMonthBefore(const QString& product, const QString& depot, const QString& bound);

// FROM ... WHERE of a SELECT over the products and depots (IMP) with movements between two kept
// months: A their month `through` (an SQL expression of IMP_PRCODE and IMP_HCTCODE, e.g. from
// lastMonthBefore()), B their month `before` (the same; none when NULL), a row where movements
// lie between. runningDifference() gives a figure over those months.
QString runningSumsBetween(const QString& through, const QString& before);

// The running sum IMK_C<figure> of A less that of B (0 without B), in a runningSumsBetween() SELECT.
QString runningDifference(const QString& figure);

// CREATE TRIGGER IF NOT EXISTS of every trigger that keeps the rows.
QStringList triggerStatements();

// DROP TRIGGER IF EXISTS of the same triggers, and of those a release before kept the stock with.
QStringList dropTriggerStatements();

// Empties the tables and fills them from the movements, in key order.
QStringList fillStatements();

// The tables and the view made anew in this release's form, the triggers made anew and the rows
// recomputed, in that order, to run in one transaction. (A book of a release before, whose kept
// stock IVK is a table, drops that table first.)
StatementList rebuildStatements();

}  // namespace KeptStockMonths
