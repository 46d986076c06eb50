#pragma once
// What the opening balances (BF) and the opening stock (BIV) share: the number a typed amount
// shows, the start year of each table and its lock, and the level that may change them.
//
// Only the start year ("정보화시작년도", the earliest year of the table) is written by hand;
// later years are carried forward from it. The lock is tested by every writer of both tables
// (a save, a delete, a grid edit, a bulk replace) on the year it is about to write, whatever
// way the year got into the window; while the table is empty any year may be written.
#include "platform/Notice.h"

#include <QString>
#include <optional>

namespace basecodes {

enum class Book { Balances, Stock };  // BF, BIV

// The number an amount box shows, as plain decimal text: thousands separators are read as such
// ("1,500" is 1500), reading stops at the first other character ("12개" is 12), and a text
// without a leading number is "0".
QString amountShown(const QString& text);
bool isZeroAmount(const QString& text);
// The refusal of a typed amount, quantity or price that is no number ("12개", "abc"), naming
// the field; nothing for a number as a box takes it ("1,500", "", "-3.5").
std::optional<hv::Notice> numberRefusal(const QString& text, const QString& field);

// The first four characters of a year box ("2026 년" gives "2026").
QString yearOf(const QString& yearText);

// The earliest year of the table; "" while it is empty. A failed read gives "" with *ok false.
QString startYear(Book book, bool* ok = nullptr);

// The start-year message for a start year.
hv::Notice startYearNotice(const QString& start);

// The refusal when the year of the year box may not be written by hand: the start-year message
// when the table holds a start year and the box's year is another one; nothing otherwise (an
// empty table, the start year itself, or a start year that cannot be read: the write then meets
// the database on its own).
std::optional<hv::Notice> yearLock(Book book, const QString& yearText);

// Changing opening balances or opening stock needs level "0".
bool levelAllowsChanges();
hv::Notice levelNotice();

// How a write of these windows ended.
struct WriteResult {
    enum class Outcome { Written, Nothing, Refused, Duplicate, Failed };
    Outcome outcome = Outcome::Nothing;
    hv::Notice notice;    // Refused: the message to show
    QString description;  // Failed / Duplicate: the reason
    QString key;          // Written: the key the row is stored under now ("" after a delete)

    bool written() const { return outcome == Outcome::Written; }
    static WriteResult refused(const hv::Notice& n)
    {
        WriteResult r;
        r.outcome = Outcome::Refused;
        r.notice = n;
        return r;
    }
    static WriteResult failed(const QString& description, bool duplicate = false)
    {
        WriteResult r;
        r.outcome = duplicate ? Outcome::Duplicate : Outcome::Failed;
        r.description = description;
        return r;
    }
};

// The status-line texts of the writes.
QString savedText();   // "저장이 완료되었습니다."
QString failedText();  // "저장이 실패하였습니다."

}  // namespace basecodes
