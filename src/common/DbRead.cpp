/*
 * Shared read helpers that go to the session's engine and report a failed read apart from an empty
 * one. ReadLog objects stack through gReadLog: each remembers the log it hides and puts it back
 * when destroyed, and readRows and readCells append each statement to the innermost.
 */
#include "common/DbRead.h"

#include "data/Session.h"
#include "data/VornDBPro.h"

#include <QDate>

namespace hv {

namespace {

// The innermost live log; null while none exists, and then nothing is recorded.
ReadLog* gReadLog = nullptr;

}  // namespace

VornDBPro* readingEngine(QString* error)
{
    VornDBPro* db = hv::session().gDBPro.get();
    if (!db && error)
        *error = QStringLiteral("데이터베이스가 열려 있지 않습니다.");
    return db;
}

QString dayAfter(const QString& date)
{
    const QDate d = QDate::fromString(date.left(10), QStringLiteral("yyyy-MM-dd"));
    // QDate rolls over month and year ends; only the first ten characters are parsed, so text with
    // a time of day works, and unparsable text comes back unchanged.
    return d.isValid() ? d.addDays(1).toString(QStringLiteral("yyyy-MM-dd")) : date;
}

ReadLog::ReadLog()
    : outer_(gReadLog)
{
    // Restoring outer_ in the destructor requires logs to end in the reverse order of their
    // creation, as scoped objects do.
    gReadLog = this;
}

ReadLog::~ReadLog()
{
    gReadLog = outer_;
}

ReadRows readRows(const Sql& sql)
{
    ReadRows out;
    if (gReadLog)
        gReadLog->statements_.push_back(sql);
    VornDBPro* db = readingEngine(&out.error);
    if (!db)
        return out;
    db->GET_DATA(sql, out.arr, out.rows, out.cols);
    // Status 1 means success; on failure rows and cols are zeroed, so a caller looping over rows
    // reads nothing.
    out.ok = db->Status() == 1;
    if (!out.ok) {
        out.rows = 0;
        out.cols = 0;
        out.error = db->Description();
    }
    return out;
}

ReadOutcome readCells(const Sql& sql, CellTable& into)
{
    ReadOutcome out;
    if (gReadLog)
        gReadLog->statements_.push_back(sql);
    VornDBPro* db = readingEngine(&out.error);
    if (!db)
        return out;
    out.ok = db->GET_CELLS(sql, into);
    if (!out.ok)
        out.error = db->Description();
    return out;
}

QString firstValue(const Sql& sql, bool* ok, const QString& none)
{
    const ReadRows r = readRows(sql);
    setFlag(ok, r.ok);
    return r.rows > 0 ? r.at(1, 0) : none;
}

}  // namespace hv
