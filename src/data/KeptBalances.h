#pragma once
// The balances kept by month beside the history, so that a balance reads the opening balance,
// the kept months and the rows of one month whatever the length of the history:
// - the customers' (table CBK, data/SchemaTables.cpp): per customer, side ("13" receivable, "23"
//   payable) and month, the sum by which the confirmed vouchers and the settlement rows of that
//   month moved the side's balance, how many rows they are (a month whose rows all went has no
//   row) and the running total of the side through that month, exact, in two integers: the
//   whole units (CBK_CUM) and the ten-thousandths beyond them (CBK_CUMDEC), each the sum of the
//   rows' own parts (keptAmount() puts them together); they give the movement over any months
//   in two key seeks;
// - the same summed over the customers (table SBK): per side and month, the sum and the rows;
// - the accounts' (table FBK): per account (head and sub-account) and month, the sum of the
//   settlement rows (debits add, credits take away), the same for the rows of the cash kinds
//   "71"/"72" (FBK_CASH) and how many rows they are.
// Triggers on PE and AC keep them in the transaction of every write, whoever writes. The
// upgrade, the view rebuild and the generated measuring books recompute them from the history
// with fillStatements().
#include "data/Sql.h"
#include "platform/Decimal.h"

#include <QStringList>

namespace KeptBalances {

// CREATE TRIGGER IF NOT EXISTS of every trigger that keeps the months.
QStringList triggerStatements();

// DROP TRIGGER IF EXISTS of the same triggers.
QStringList dropTriggerStatements();

// Empties the table and fills it from the vouchers and the settlement rows.
QStringList fillStatements();

// The movement of a customer's side over kept months, from the running totals: two SQL select
// columns of the customer code expression `code`, the whole units and the ten-thousandths (0
// each without months; keptAmount() of both is the amount), each taking two bound values, the
// first month counted ("YYYY" counts from that year's January, "YYYY-MM" from that month) and the
// first month not counted.
QString keptMovement(const QString& code, const QString& side);

// The amount of a running total or movement read as its whole units and ten-thousandths (NULL
// reads as 0).
hv::Decimal keptAmount(const QVariant& wholeUnits, const QVariant& tenThousandths);

// Everything that brings a database's kept months up to date: the table (when missing), the
// triggers made anew and the months recomputed, in that order, to run in one transaction.
StatementList rebuildStatements();

}  // namespace KeptBalances
