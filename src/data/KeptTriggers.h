#pragma once
// The statements of the triggers that keep the figures kept beside the history
// (data/KeptFigures.h, data/KeptBalances.h, data/KeptStockMonths.h).
#include <QStringList>

namespace KeptTriggers {

// CREATE TRIGGER IF NOT EXISTS name AFTER event [WHEN when] BEGIN body END.
QString create(const QString& name, const QString& event, const QString& when, const QString& body);

// An update trigger of the columns of a table that runs its body when one of them changed.
QString onChangeOf(const QString& name, const QString& table, const QStringList& columns, const QString& body);

// A numeric SQL expression as its whole units (truncated toward 0) and the fraction beyond them
// in 10^-scale units, rounded, of its sign: two INTEGER expressions, NULL for NULL, that a kept
// running total adds up exactly however large. `value` stands in each text twice and must hold
// no parameter.
QStringList wholeAndFraction(const QString& value, int scale);

// DROP TRIGGER IF EXISTS of each name.
QStringList drop(const QStringList& names);

}  // namespace KeptTriggers
