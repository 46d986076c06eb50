#pragma once
// The stock movements kept beside the history (table IMK, data/SchemaTables.cpp), so that a
// stock figure reads kept rows, and only the date's own month from the movements, however long
// the book is. Per product, month and depot: how many movements, the stock they moved (received
// less issued) and the purchase receipts' quantity and amount (IV_IO "1" of kind "23", which the
// average purchase price reads), quantities in millionths and amounts in ten-thousandths of
// their unit, each movement rounded as the stock reports round it, so that sums are exact and
// equal the movements summed. Under the month kTotalMonth the same figures of the movements
// that count in the stock (those since the latest opening-stock year), which the view IVK shows
// as the kept stock per product and depot: a date near the end of the book takes it less the
// months after the date instead of adding up every month before it.
//
// A product's months lie together in the key, and its kept stock right after its latest month:
// a movement posted in the latest month writes its month's row and the kept stock's row on one
// page, as the kept stock alone did. Triggers on IV keep the rows in the transaction of every
// write, whoever writes; triggers on BIV recompute the kept stock when the latest opening-stock
// year changes. The upgrade, the view rebuild and the generated measuring books recompute
// everything with rebuildStatements().
#include "data/Sql.h"

#include <QStringList>

namespace KeptStockMonths {

// The month of the kept stock's rows, after every real month.
inline constexpr const char* kTotalMonth = "9999-99";

// CREATE VIEW IF NOT EXISTS of the kept stock per product and depot, IVK (IVK_PRCODE,
// IVK_HCTCODE, IVK_QTY, IVK_COUNT): the rows of kTotalMonth.
QString viewStatement();

// CREATE TRIGGER IF NOT EXISTS of every trigger that keeps the rows.
QStringList triggerStatements();

// DROP TRIGGER IF EXISTS of the same triggers.
QStringList dropTriggerStatements();

// Empties the table and fills it from the movements, in key order.
QStringList fillStatements();

// The table, its index and the view made anew in this release's form, the triggers made anew
// and the rows recomputed, in that order, to run in one transaction. (A book of a release
// before, whose kept stock IVK is a table, drops that table first.)
StatementList rebuildStatements();

}  // namespace KeptStockMonths
