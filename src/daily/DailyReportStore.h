#pragma once
// Stored daily report sheets (table DREPORT): a snapshot of what the sheet showed, saved as one
// new row of 61 texts, and reopened by the row's own id, so that two saves within one second stay
// apart. COL0 the sheet date, COL1 the save time, COL2/COL3 the user, COL4/COL5 the memos, COL6 to
// COL10 empty, COL11 to COL15 the month totals, COL16 to COL20 the day totals, COL21 to COL60 the
// eight balance lines, five cells each. Every value is bound, never spliced into the statement.
#include "daily/DailyReportSheet.h"

#include <QString>

namespace daily {

struct StoredDailyReport {
    qint64 rowId = 0;    // the row's id in the table (reopen key); 0 for a sheet not stored
    QString date;        // the date the sheet was computed for, "YYYY-MM-DD"
    QString savedAt;     // "YYYY-MM-DD HH:MM:SS"
    QString userCode;
    QString userName;
    QString memoToday;   // 당일메모
    QString memoNext;    // 익일메모
    DailyReportSheet sheet;
};

// Inserts the sheet as a new row, stamped with the session clock's time and the logged-in user
// (savedAt, userCode and userName of *report are set from them). False with the database's reason
// in *error; nothing is stored then.
bool saveDailyReport(StoredDailyReport* report, QString* error);

// Reads the stored sheet of that row id into *report. False when the read fails (*error holds the
// reason) or no row has that id (*error empty).
bool loadDailyReport(qint64 rowId, StoredDailyReport* report, QString* error);

// The DREPORT column of a balance cell (line and cell counted from 0).
constexpr int lineColumn(int line, int cell)
{
    return 21 + 5 * line + cell;
}

}  // namespace daily
