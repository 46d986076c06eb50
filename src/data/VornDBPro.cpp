/*
 * Opens the main database through Qt's QSQLITE driver under a connection name of its own, takes
 * the raw sqlite3 handle out of the driver and wraps it in a statement cache, through which every
 * read and write then runs. The reads prepare with startRead, step the statement and turn its rows
 * into a text array, a table of typed cells or a recordset. The writes go through a Transaction,
 * or statement by statement without one. Each call leaves its outcome in status_ and description_,
 * and isOpen depends only on cache_, which DBOpen sets last and DBClose resets first.
 */
#include "data/VornDBPro.h"

#include "data/Schema.h"
#include "data/SqliteStatements.h"
#include "data/Transaction.h"
#include "platform/CellTable.h"
#include "platform/NumberText.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>

using namespace dbconn;

namespace {

// Numbers the connection names so that two objects never share one registered Qt connection; the
// first object gets "hv_main_0", the next "hv_main_1", and the atomic add keeps them distinct
// across threads.
QAtomicInt connectionSerial;

}  // namespace

VornDBPro::VornDBPro()
    : connName_(QStringLiteral("hv_main_%1").arg(connectionSerial.fetchAndAddRelaxed(1)))
{
}

VornDBPro::~VornDBPro()
{
    DBClose();
}

// Leaves newer_ alone unless the file's user_version exceeds Schema::kVersion, so DBOpen must zero
// it before calling; finalize after a failed prepare gets a null statement, which SQLite ignores.
bool VornDBPro::newerBook(sqlite3* h)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
        const int version = sqlite3_column_int(st, 0);
        if (version > Schema::kVersion)
            newer_ = version;
    }
    sqlite3_finalize(st);
    return newer_ != 0;
}

bool VornDBPro::DBOpen(const QString& dbFile, bool create)
{
    DBClose();
    description_.clear();
    newer_ = 0;
    // With create set, a missing file is left for SQLite to create.
    if (!create && !QFileInfo(dbFile).isFile()) {
        status_ = 0;
        description_ = QStringLiteral("데이터베이스 파일이 없습니다: ") + dbFile;
        return false;
    }
    sqlite3* h = nullptr;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connName_);
        db.setDatabaseName(dbFile);
        // The busy timeout is in milliseconds: a write lock held by another connection is waited
        // for up to 10 seconds before a statement fails as busy.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        if (db.open()) {
            const QVariant v = db.driver()->handle();
            // The handle is taken only when the driver reports a sqlite3*; otherwise h stays null
            // and the chain below fails at its first term.
            if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0)
                h = *static_cast<sqlite3* const*>(v.data());
        } else {
            description_ = makeError(db.lastError().nativeErrorCode().toInt(), db.lastError().text()).numbered();
        }
        DbError e;
        // A file that is not a database fails at the first read. A book of a newer release is
        // refused before anything is written into it (the journal mode is written in its header).
        const bool ok = h && execText(h, "SELECT COUNT(*) FROM sqlite_master", &e) && !newerBook(h) &&
                        execText(h, "PRAGMA journal_mode=WAL", &e) && execText(h, "PRAGMA foreign_keys=ON", &e) &&
                        // In WAL a NORMAL commit is not yet on disk when it is reported: a
                        // power cut could lose a voucher that was reported saved.
                        execText(h, "PRAGMA synchronous=FULL", &e) &&
                        // A page cache of up to 64 MB keeps the pages of the day's customers and
                        // products in memory however large the book grows.
                        execText(h, "PRAGMA cache_size=-65536", &e);
        // The newer-book text wins over the SQLite error, because newerBook refuses the file with
        // no error of SQLite's.
        if (!ok) {
            if (newer_)
                description_ = Schema::NewerBookText(newer_);
            else if (h)
                description_ = e.numbered();
            db.close();
            // Dropping this copy's reference first keeps removeDatabase from finding the
            // connection still in use.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connName_);
            status_ = 0;
            return false;
        }
    }
    file_ = dbFile;
    // From here on isOpen() is true; the cache holds the statements prepared on h.
    cache_ = std::make_unique<StatementCache>(h);
    status_ = 1;
    return true;
}

void VornDBPro::DBClose()
{
    // The prepared statements go before the connection that holds them.
    cache_.reset();
    // DBClose also runs from DBOpen and the destructor when nothing is open, so the name may not
    // be registered.
    if (QSqlDatabase::contains(connName_)) {
        {
            // The copy lives only in this block, so it is gone before removeDatabase.
            QSqlDatabase db = QSqlDatabase::database(connName_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(connName_);
    }
    file_.clear();
}

bool VornDBPro::isOpen() const
{
    return cache_ != nullptr;
}

QSqlDatabase VornDBPro::database() const
{
    return QSqlDatabase::database(connName_, false);
}

QString VornDBPro::duplicateKeyWording()
{
    return kDuplicateWording;
}

void VornDBPro::appendError(int number, const QString& text)
{
    // Errors pile up rather than replace each other: "a[1]" followed by appendError(5, "b") gives
    // "a[1]\r\nb[5]".
    if (!description_.isEmpty())
        description_ += QStringLiteral("\r\n");
    description_ += text + QLatin1Char('[') + QString::number(number) + QLatin1Char(']');
}

bool VornDBPro::startRead(const Sql& sql, std::optional<Run>& run)
{
    if (!isOpen()) {
        status_ = 0;
        appendError(-1, kNotOpen);
        return false;
    }
    // The Run stays in the caller's optional, so the statement outlives this call for the stepping
    // that follows.
    run.emplace(*cache_, sql);
    if (!run->prepared()) {
        status_ = 0;
        appendError(run->error().number, run->error().text);
        return false;
    }
    return true;
}

void VornDBPro::GET_DATA(const Sql& sql, DataArray& arr, int& rowCount, int& colCount)
{
    std::optional<Run> run;
    if (!startRead(sql, run))
        return;
    sqlite3_stmt* st = run->statement();
    const int cols = sqlite3_column_count(st);
    // Row 0 (the field names) first, so that the cells become the array as they are.
    std::vector<QString> cells(static_cast<size_t>(cols));
    int rows = 0;
    int rc;
    while ((rc = run->step()) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < cols; ++c)
            cells.push_back(columnText(st, c));
    }
    if (rc != SQLITE_DONE) {
        status_ = 0;
        appendError(run->error().number, run->error().text);
        return;
    }
    status_ = 1;
    description_.clear();
    // A query without rows leaves the array one empty cell and no field names.
    if (rows == 0 || cols == 0) {
        arr.resize(0, 1);
        rowCount = 0;
        colCount = 0;
        return;
    }
    for (int c = 0; c < cols; ++c)
        cells[static_cast<size_t>(c)] = QString::fromUtf8(sqlite3_column_name(st, c));
    arr.adopt(rows, cols, std::move(cells));
    rowCount = rows;
    colCount = cols;
}

bool VornDBPro::GET_CELLS(const Sql& sql, hv::CellTable& into, std::vector<bool>* numericFields)
{
    std::optional<Run> run;
    if (!startRead(sql, run))
        return false;
    sqlite3_stmt* st = run->statement();
    const int fields = sqlite3_column_count(st);
    if (into.cols() == 0)
        into.setCols(fields);
    // A table of 4 columns reading 6 fields stores fields 0 to 3; fields 4 and 5 still count
    // towards numericFields.
    const int kept = std::min(fields, into.cols());
    // The row count before reading is kept so that a failure half-way removes the rows already
    // appended.
    const int before = into.rows();
    NumericFields numeric(st);
    int rc;
    while ((rc = run->step()) == SQLITE_ROW) {
        // Each value straight into its cell, as the text array would read it: no text is made
        // for a number, and a repeated text is kept once.
        const int row = into.appendRow();
        for (int c = 0; c < fields; ++c) {
            const int type = sqlite3_column_type(st, c);
            numeric.see(c, type);
            if (c >= kept)
                continue;
            switch (type) {
            // A NULL leaves the appended cell as it was made.
            case SQLITE_NULL: break;
            case SQLITE_INTEGER: into.setInteger(row, c, sqlite3_column_int64(st, c)); break;
            case SQLITE_FLOAT: {
                const double v = sqlite3_column_double(st, c);
                // A float holding a whole value is stored as an integer; any other float is stored
                // as text.
                if (const std::optional<qlonglong> whole = hv::plainWhole(v))
                    into.setInteger(row, c, *whole);
                else
                    into.setText(row, c, hv::plainNumber(v));
                break;
            }
            default:
                into.setUtf8(row, c, reinterpret_cast<const char*>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c));
            }
        }
    }
    if (rc != SQLITE_DONE) {
        into.setRows(before);
        status_ = 0;
        appendError(run->error().number, run->error().text);
        return false;
    }
    if (numericFields)
        *numericFields = numeric.result();
    status_ = 1;
    description_.clear();
    return true;
}

Recordset VornDBPro::openRecordset(const Sql& sql, bool updatable)
{
    Recordset rs;
    std::optional<Run> run;
    if (!startRead(sql, run))
        return rs;
    sqlite3_stmt* st = run->statement();
    const int cols = sqlite3_column_count(st);
    QStringList names;
    for (int c = 0; c < cols; ++c)
        names << QString::fromUtf8(sqlite3_column_name(st, c));
    NumericFields numeric(st);
    std::vector<std::vector<QVariant>> rows;
    int rc;
    while ((rc = run->step()) == SQLITE_ROW) {
        // Every row has a slot for each column, NULL included, so the values line up with names.
        std::vector<QVariant> row(static_cast<size_t>(cols));
        for (int c = 0; c < cols; ++c) {
            numeric.see(c, sqlite3_column_type(st, c));
            row[static_cast<size_t>(c)] = columnValue(st, c);
        }
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        status_ = 0;
        appendError(run->error().number, run->error().text);
        return rs;
    }
    // Status is set here, but Description is left as it was.
    rs.setup(names, numeric.result(), std::move(rows), updatable);
    status_ = 1;
    return rs;
}

Recordset VornDBPro::GET_RS(const Sql& sql)
{
    return openRecordset(sql, false);
}

Recordset VornDBPro::GET_RSU(const Sql& sql)
{
    return openRecordset(sql, true);
}

void VornDBPro::PUT_DATA(const StatementList& list, int)
{
    // Without an open connection the transaction fails at once with -1 and the loop runs nothing;
    // whatever is not committed is rolled back when tx goes.
    Transaction tx(*this);
    // Element 0 is never run, and the loop stops at the first failure, which tx keeps.
    for (int i = 1; i <= list.upperBound() && tx.ok(); ++i)
        tx.exec(list[i]);
    if (tx.ok() && tx.commit()) {
        status_ = 1;
        description_.clear();
        return;
    }
    status_ = 0;
    // The failure tx kept is set as "<number> : <text>", replacing any earlier Description.
    description_ = DbError{tx.errorNumber(), tx.errorText()}.numbered();
}

void VornDBPro::PUT_DATA_NOTR(const StatementList& list, int)
{
    if (!isOpen()) {
        status_ = 0;
        description_ = QStringLiteral("-1 : ") + kNotOpen;
        return;
    }
    QStringList failures;
    // Each statement commits on its own, so the ones before and after a failure stay written; an
    // empty list gives Status 1.
    for (int i = 1; i <= list.upperBound(); ++i) {
        Run run(*cache_, list[i]);
        if (!run.prepared() || !run.exec())
            failures << QStringLiteral("[%1] %2").arg(i).arg(run.error().numbered());
    }
    if (failures.isEmpty()) {
        status_ = 1;
        description_.clear();
    } else {
        status_ = 0;
        description_ = failures.join(QStringLiteral("\r\n"));
    }
}
