#pragma once
// The plan SQLite makes for a statement on the session's company database, for tests that pin
// which index a read goes through.
#include "data/Sql.h"

#include <QStringList>

// The plan lines (EXPLAIN QUERY PLAN's detail column) of the statement with its values.
QStringList QueryPlanOf(const Sql& sql);
