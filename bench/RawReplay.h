#pragma once
// The raw SQLite side of a benchmark: the statements a call of ours runs, captured from the
// engine's own connection (texts and bound values, through SQLite's statement trace), then run
// again on a plain sqlite3 connection to the same file, opened with the pragmas the engine's
// connection has. Each text is prepared once; every run binds the captured values, steps to the
// end and reads every cell as the engine reads it (by its stored type into a QString). What
// stays between the two is the engine's own cost: its statement look-up, its arrays, its checks.
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <sqlite3.h>
#include <vector>

struct CapturedStatement {
    QByteArray text;
    QVariantList values;
};
using CapturedCall = std::vector<CapturedStatement>;

// The SQLite handle of the open gDBPro connection.
sqlite3* EngineHandle();

// The pages a connection has written to the database file or its write-ahead log so far.
long long PagesWritten(sqlite3* db);

// The statements the call runs on the open gDBPro connection, in order. Empty when nothing ran.
CapturedCall CaptureStatements(const std::function<void()>& call);

// The pragmas of the open gDBPro connection that shape its cost, as statements to run on
// another connection: journal mode, synchronous, cache size, foreign keys.
QByteArray EnginePragmas();

class RawReplay {
public:
    // Opens the file with the pragmas; a failure stops the program with SQLite's text.
    RawReplay(const QString& file, const QByteArray& pragmas);
    ~RawReplay();
    RawReplay(const RawReplay&) = delete;
    RawReplay& operator=(const RawReplay&) = delete;

    // Runs the statements of one call; false with SQLite's own error text in *error.
    bool run(const CapturedCall& call, QString* error);
    sqlite3* handle() const { return db_; }

private:
    sqlite3_stmt* statement(const QByteArray& text, QString* error);

    sqlite3* db_ = nullptr;
    std::map<QByteArray, sqlite3_stmt*> prepared_;
};

// The cells read as the engine reads them.
QString RawCellText(sqlite3_stmt* st, int column);

// Steps a prepared statement to its end, keeping every cell as `cell` reads it, and resets it:
// the rows read, or -1 when a step failed (SQLite's text then stands in the connection's error).
template <class Cell>
int RawReadAll(sqlite3_stmt* st, std::vector<Cell>* cells, Cell (*cell)(sqlite3_stmt*, int))
{
    const int cols = sqlite3_column_count(st);
    int rows = 0;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < cols; ++c)
            cells->push_back(cell(st, c));
    }
    sqlite3_reset(st);
    return rc == SQLITE_DONE ? rows : -1;
}
