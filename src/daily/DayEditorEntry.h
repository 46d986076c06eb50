#pragma once
// A user's schedule entry of one day in table DAY: the holiday name and four memos. One entry per
// day and user: a save updates the user's row of the day or, when there is none, inserts it, in
// one transaction, so two saves never leave two rows.
#include <QString>
#include <array>

namespace daily {

struct DayEditorEntry {
    bool found = false;             // a row of the day and user exists
    std::array<QString, 5> memos;   // DAY_MEMO1 (holiday name) .. DAY_MEMO5
};

struct DayEditorRead {
    bool ok = true;
    QString error;
    DayEditorEntry entry;
};

// The user's entry of the day ("YYYY-MM-DD"); with two rows (not made by the program) the last.
DayEditorRead ReadDayEditorEntry(const QString& day, const QString& userCode);

enum class DayEditorSaved { Failed, Inserted, Updated };

// Writes the five texts; a new row also keeps the user's name. Failed with the database's text in
// *error.
DayEditorSaved SaveDayEditorEntry(const QString& day, const QString& userCode, const QString& userName,
                                  const std::array<QString, 5>& memos, QString* error = nullptr);

// The solar day ("YYYY-MM-DD") of a lunar date, for an entry kept by the lunar calendar; "" when
// the lunar calendar does not have that date.
QString DayEditorSolarDay(int lunarYear, int lunarMonth, int lunarDay);

}  // namespace daily
