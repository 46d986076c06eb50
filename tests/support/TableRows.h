#pragma once
// Snapshots of the test company's tables, for checking that a refused or failed step left
// every row as it was.
#include <QStringList>

// Every row of the tables, one text per row ("TABLE:COLUMN=value|..."), sorted: two snapshots
// compare equal when nothing was left behind.
QStringList TableRows(const QStringList& tables);
