/*
 * Reads and writes a user's DAY row for one date, and converts lunar dates to solar ones for the
 * calendar. The save sends an UPDATE and a conditional INSERT as one batch, so for an existing row
 * only the UPDATE changes anything and for a missing row only the INSERT does.
 */
#include "daily/DayEditorEntry.h"

#include "common/DbRead.h"
#include "common/Lunar.h"
#include "daily/CalendarMonth.h"
#include "data/Session.h"
#include "data/VornDBPro.h"

namespace daily {

DayEditorRead ReadDayEditorEntry(const QString& day, const QString& userCode)
{
    DayEditorRead out;
    const hv::ReadRows r = hv::readRows(
        Sql(QStringLiteral("SELECT DAY_MEMO1,DAY_MEMO2,DAY_MEMO3,DAY_MEMO4,DAY_MEMO5 FROM DAY "
                           "WHERE DAY_DATE = ? AND DAY_UCODE = ? ORDER BY rowid"),
            {day, userCode}));
    // ok and error are copied even when the read fails; the entry then stays not found.
    out.ok = r.ok;
    out.error = r.error;
    if (r.rows > 0) {
        out.entry.found = true;
        // r.at(r.rows, k) takes the last row in rowid order.
        for (int k = 0; k < 5; ++k)
            out.entry.memos[static_cast<size_t>(k)] = r.at(r.rows, k);
    }
    return out;
}

DayEditorSaved SaveDayEditorEntry(const QString& day, const QString& userCode, const QString& userName,
                                  const std::array<QString, 5>& memos, QString* error)
{
    // This read only tells Updated from Inserted; the write below decides by itself whether to
    // insert.
    const hv::ReadRows found = hv::readRows(
        Sql(QStringLiteral("SELECT 1 FROM DAY WHERE DAY_DATE = ? AND DAY_UCODE = ?"), {day, userCode}));
    if (!found.ok) {
        if (error)
            *error = found.error;
        return DayEditorSaved::Failed;
    }
    const bool existed = found.rows > 0;
    VornDBPro& db = *hv::session().gDBPro;
    StatementList list;
    // The UPDATE changes nothing when the row is missing, and the INSERT's NOT EXISTS skips it
    // when the row is present, so the same two statements serve both cases.
    list.add(QStringLiteral("UPDATE DAY SET DAY_MEMO1 = ?, DAY_MEMO2 = ?, DAY_MEMO3 = ?, DAY_MEMO4 = ?, DAY_MEMO5 = ? "
                            "WHERE DAY_DATE = ? AND DAY_UCODE = ?"),
             {memos[0], memos[1], memos[2], memos[3], memos[4], day, userCode});
    list.add(QStringLiteral("INSERT INTO DAY (DAY_DATE,DAY_UCODE,DAY_UNAME,DAY_MEMO1,DAY_MEMO2,DAY_MEMO3,DAY_MEMO4,"
                            "DAY_MEMO5) SELECT ?,?,?,?,?,?,?,? "
                            "WHERE NOT EXISTS (SELECT 1 FROM DAY WHERE DAY_DATE = ? AND DAY_UCODE = ?)"),
             {day, userCode, userName, memos[0], memos[1], memos[2], memos[3], memos[4], day, userCode});
    db.PUT_DATA(list);
    if (db.Status() != 1) {
        if (error)
            *error = db.Description();
        return DayEditorSaved::Failed;
    }
    return existed ? DayEditorSaved::Updated : DayEditorSaved::Inserted;
}

QString DayEditorSolarDay(int lunarYear, int lunarMonth, int lunarDay)
{
    int y = lunarYear, m = lunarMonth, d = lunarDay;
    QString weekday;
    // LUNAR_CONVERT rewrites y, m and d in place; a false return yields the empty text.
    if (!LUNAR_CONVERT(y, m, d, weekday))
        return QString();
    return CalendarDayText(y, m, d);
}

}  // namespace daily
