#pragma once
// The stock movements kept by month beside the history (table IMK, data/SchemaTables.cpp), so
// that a stock figure at a date reads whole months, and only the date's own month from the
// movements, however long the book is. Per month, product and depot: the quantities received
// (all, and those of purchases "23"), issued (all, and those of sales "13"), how many movements
// that is (a month whose movements all went has no row), the stock they moved (received less
// issued) and the purchase receipts' quantity and amount (IV_IO "1" of kind "23", which the
// average purchase price reads). Quantities are kept in millionths and amounts in
// ten-thousandths of their unit, each movement rounded as the stock reports round it, so that
// sums are exact and equal the movements summed. The kept stock per product and depot (IVK,
// data/KeptFigures.h) holds the same three sums since the latest opening-stock year, so that a
// date near the end of the book reads the months after it instead of every month before it.
// Triggers on IV keep the months in the transaction of every write, whoever writes. The upgrade,
// the view rebuild and the generated measuring books recompute them with fillStatements().
#include "data/Sql.h"

#include <QStringList>

namespace KeptStockMonths {

// CREATE TRIGGER IF NOT EXISTS of every trigger that keeps the months.
QStringList triggerStatements();

// DROP TRIGGER IF EXISTS of the same triggers.
QStringList dropTriggerStatements();

// Empties the table and fills it from the movements.
QStringList fillStatements();

// The table made anew in this release's form, the triggers made anew and the months
// recomputed, in that order, to run in one transaction.
StatementList rebuildStatements();

// A movement's figures in whole kept units, of the movement `row` ("NEW", "OLD" or the table
// IV): the stock it moves, the quantity and the amount of a purchase receipt (0 for any other).
QString netUnits(const QString& row);
QString receiptQtyUnits(const QString& row);
QString receiptAmtUnits(const QString& row);

}  // namespace KeptStockMonths
