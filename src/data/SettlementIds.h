#pragma once
// The ids of settlement vouchers (AC_ID): the entry date as "YYYYMMDD", the
// two-character kind, a four-digit daily sequence and the user code. The entry
// windows and the posting's automatic cash entry both make them, each with
// today's date; the sequence counts the ids themselves (those that begin with
// the same date and kind), never the entry-date column, which the automatic
// entry fills with its voucher's date. So the two never make one id twice.
#include "data/Sql.h"

#include <QString>

namespace settlement {

// "YYYYMMDD" and the kind, from an entry date "YYYY-MM-DD" (a time of day after it is dropped).
QString idPrefix(const QString& entryDate, const QString& kind);

// The read whose single value is the next daily sequence of that date and kind (1 when none).
Sql nextSequenceQuery(const QString& entryDate, const QString& kind);

// The id of a sequence: the prefix, the sequence as four digits, the user code.
QString id(const QString& entryDate, const QString& kind, int sequence, const QString& userCode);

}  // namespace settlement
