#pragma once
// The customers' balances kept by month beside the history (table CBK, data/SchemaTables.cpp):
// per customer, side ("13" receivable, "23" payable) and month, the sum by which the confirmed
// vouchers and the settlement rows of that month moved the side's balance, and how many rows
// they are (a month whose rows all went has no row). Triggers on PE and AC keep it in the
// transaction of every write, whoever writes, so that a balance reads the opening balance, the
// kept months and the rows of one month whatever the length of the history. The upgrade, the
// view rebuild and the generated measuring books recompute it from the history with
// fillStatements().
#include "data/Sql.h"

#include <QStringList>

namespace KeptBalances {

// CREATE TRIGGER IF NOT EXISTS of every trigger that keeps the months.
QStringList triggerStatements();

// DROP TRIGGER IF EXISTS of the same triggers.
QStringList dropTriggerStatements();

// Empties the table and fills it from the vouchers and the settlement rows.
QStringList fillStatements();

// Everything that brings a database's kept months up to date: the table (when missing), the
// triggers made anew and the months recomputed, in that order, to run in one transaction.
StatementList rebuildStatements();

}  // namespace KeptBalances
