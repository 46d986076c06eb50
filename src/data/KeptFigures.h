#pragma once
// The figures kept beside the history (tables IVK and LPK, data/SchemaTables.cpp): the movements'
// stock per product and depot (with the number of movements: a product and depot without any has
// no row), and which normal voucher line is the newest per kind, customer and product
// and per kind and product. Triggers on IV, PE and PS keep them in the transaction of every
// write, so that no writer (posting, the voucher list's delete, the data deletion) can leave them
// behind; a line that stood for a kept row and goes makes that one row be looked up again from
// the history. The upgrade, the view rebuild and the generated measuring books recompute them
// from the history with fillStatements().
#include "data/Sql.h"

#include <QStringList>

namespace KeptFigures {

// CREATE TRIGGER IF NOT EXISTS of every trigger that keeps the figures.
QStringList triggerStatements();

// DROP TRIGGER IF EXISTS of the same triggers.
QStringList dropTriggerStatements();

// Empties both tables and fills them from the movements and the voucher lines.
QStringList fillStatements();

// Everything that brings a database's kept figures up to date: the tables and triggers made anew
// in this release's form and the figures recomputed, in that order, to run in one transaction.
StatementList rebuildStatements();

}  // namespace KeptFigures
