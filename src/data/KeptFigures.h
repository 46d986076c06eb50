#pragma once
// The newest voucher lines kept beside the history (table LPK, data/SchemaTables.cpp): which
// normal voucher line is the newest per kind, customer and product, per kind and product on the
// vouchers of no customer, and per kind and product over every customer. Triggers on PE and PS
// keep them in the transaction of every write, so that no writer (posting, the voucher list's
// delete, the data deletion) can leave them behind; a line that stood for a kept row and goes
// makes that one row be looked up again: a customer's (or no customer's) from the history, the
// row of every customer from the product's kept rows of each customer. The upgrade, the view
// rebuild and the generated measuring books recompute them from the history with
// fillStatements(). The kept stock is data/KeptStockMonths.h's.
#include "data/Sql.h"

#include <QStringList>

namespace KeptFigures {

// CREATE TRIGGER IF NOT EXISTS of every trigger that keeps the figures.
QStringList triggerStatements();

// DROP TRIGGER IF EXISTS of the same triggers.
QStringList dropTriggerStatements();

// Empties the table and fills it from the voucher lines.
QStringList fillStatements();

// Everything that brings a database's kept lines up to date: the table and triggers made anew
// in this release's form and the figures recomputed, in that order, to run in one transaction.
StatementList rebuildStatements();

}  // namespace KeptFigures
