#pragma once
// The stock movements kept by month beside the history (tables IMK and IMP,
// data/SchemaTables.cpp), so that a stock figure at a date reads the months before the date's
// month in a few key seeks per product and depot, and only that month's own movements, however
// long the book is. Per product, depot and month: the quantities received (all, and those of
// purchases "23"), issued (all, and those of sales "13"), how many movements that is (a month
// whose movements all went has no row), and the running totals through the month of the stock
// (received less issued), of the purchase receipts' quantity and of their amount (IV_IO "1" of
// kind "23", which the average purchase price reads). Quantities are kept in millionths and
// amounts in ten-thousandths of their unit, each movement rounded as the stock reports round
// it, so that sums are exact and the kept figures equal the movements summed. IMP lists the
// products and depots that have months, so that a figure over every product walks them without
// reading every month.
// Triggers on IV keep both in the transaction of every write, whoever writes. The upgrade, the
// view rebuild and the generated measuring books recompute them with fillStatements().
#include "data/Sql.h"

#include <QStringList>

namespace KeptStockMonths {

// CREATE TRIGGER IF NOT EXISTS of every trigger that keeps the months.
QStringList triggerStatements();

// DROP TRIGGER IF EXISTS of the same triggers.
QStringList dropTriggerStatements();

// Empties both tables and fills them from the movements.
QStringList fillStatements();

// The tables (when missing), the triggers made anew and the months recomputed, in that order,
// to run in one transaction.
StatementList rebuildStatements();

}  // namespace KeptStockMonths
