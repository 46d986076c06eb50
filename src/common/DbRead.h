#pragma once
// The one read of the shared routines: a query through gDBPro->GET_DATA, telling a failed
// read apart from a read without rows. The query goes to the database as given; the read
// leaves the session's gSQL alone, so a window's statement there stays the window's.
#include "data/DataArray.h"
#include "data/Sql.h"

#include <QString>
#include <vector>

class VornDBPro;

namespace hv {

class CellTable;

// The engine a read goes to; none (and the error said, when asked for) while no book is open.
VornDBPro* readingEngine(QString* error);

struct ReadRows {
    bool ok = false;  // false when the read failed (or there is no open database)
    int rows = 0;     // 0 when the read failed
    int cols = 0;
    DataArray arr;    // row 0 the field names, rows 1..rows the values (NULL as "")
    QString error;    // the reason of a failed read

    QString at(int row, int col) const { return arr.at(row, col); }
};

ReadRows readRows(const Sql& sql);

// The rows of a query appended to a table of typed cells as they are read (VornDBPro::GET_CELLS):
// a long list is held once, in its cells, with no text array beside it. Logged as readRows is.
struct ReadOutcome {
    bool ok = false;  // false when the read failed (the table then as it was)
    QString error;
};
ReadOutcome readCells(const Sql& sql, CellTable& into);

// The first column of the first row of a query, `none` when it gives no row or fails; `ok`
// (when given) false after a failed read, true otherwise.
QString firstValue(const Sql& sql, bool* ok = nullptr, const QString& none = QString());

// The day after a "YYYY-MM-DD" date: the open end of a period that ends on that date, so that a
// stored date with a time still belongs to its day. Any other text is given back as it is.
QString dayAfter(const QString& date);

// Writes the outcome into an optional flag.
inline void setFlag(bool* flag, bool value)
{
    if (flag)
        *flag = value;
}

// Keeps the statements that readRows and readCells run while it lives, so that a test can look at the
// queries a routine ran (their plans, or that it ran none). Logs nest; the innermost records.
class ReadLog {
public:
    ReadLog();
    ~ReadLog();
    ReadLog(const ReadLog&) = delete;
    ReadLog& operator=(const ReadLog&) = delete;

    const std::vector<Sql>& statements() const { return statements_; }
    // The last statement run; an empty one when none was.
    Sql last() const { return statements_.empty() ? Sql() : statements_.back(); }

private:
    friend ReadRows readRows(const Sql& sql);
    friend ReadOutcome readCells(const Sql& sql, CellTable& into);
    std::vector<Sql> statements_;
    ReadLog* outer_ = nullptr;
};

}  // namespace hv
