#include "data/VornDBPro.h"

#include "data/SqliteStatements.h"
#include "data/Transaction.h"
#include "platform/NumberText.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>

using namespace dbconn;

namespace {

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

bool VornDBPro::DBOpen(const QString& dbFile, bool create)
{
    DBClose();
    description_.clear();
    if (!create && !QFileInfo(dbFile).isFile()) {
        status_ = 0;
        description_ = QStringLiteral("데이터베이스 파일이 없습니다: ") + dbFile;
        return false;
    }
    sqlite3* h = nullptr;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connName_);
        db.setDatabaseName(dbFile);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        if (db.open()) {
            const QVariant v = db.driver()->handle();
            if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0)
                h = *static_cast<sqlite3* const*>(v.data());
        } else {
            description_ = makeError(db.lastError().nativeErrorCode().toInt(), db.lastError().text()).numbered();
        }
        DbError e;
        // A file that is not a database fails at the first read.
        const bool ok = h && execText(h, "SELECT COUNT(*) FROM sqlite_master", &e) &&
                        execText(h, "PRAGMA journal_mode=WAL", &e) && execText(h, "PRAGMA foreign_keys=ON", &e) &&
                        // In WAL a NORMAL commit is not yet on disk when it is reported: a
                        // power cut could lose a voucher that was reported saved.
                        execText(h, "PRAGMA synchronous=FULL", &e) &&
                        // A page cache of up to 64 MB keeps the pages of the day's customers and
                        // products in memory however large the book grows.
                        execText(h, "PRAGMA cache_size=-65536", &e);
        if (!ok) {
            if (h)
                description_ = e.numbered();
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connName_);
            status_ = 0;
            return false;
        }
    }
    file_ = dbFile;
    cache_ = std::make_unique<StatementCache>(h);
    status_ = 1;
    return true;
}

void VornDBPro::DBClose()
{
    // The prepared statements go before the connection that holds them.
    cache_.reset();
    if (QSqlDatabase::contains(connName_)) {
        {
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
    if (!description_.isEmpty())
        description_ += QStringLiteral("\r\n");
    description_ += text + QLatin1Char('[') + QString::number(number) + QLatin1Char(']');
}

void VornDBPro::GET_DATA(const Sql& sql, DataArray& arr, int& rowCount, int& colCount)
{
    if (!isOpen()) {
        status_ = 0;
        appendError(-1, kNotOpen);
        return;
    }
    Run run(*cache_, sql);
    if (!run.prepared()) {
        status_ = 0;
        appendError(run.error().number, run.error().text);
        return;
    }
    sqlite3_stmt* st = run.statement();
    const int cols = sqlite3_column_count(st);
    // Row 0 (the field names) first, so that the cells become the array as they are.
    std::vector<QString> cells(static_cast<size_t>(cols));
    int rows = 0;
    int rc;
    while ((rc = run.step()) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < cols; ++c)
            cells.push_back(columnText(st, c));
    }
    if (rc != SQLITE_DONE) {
        status_ = 0;
        appendError(run.error().number, run.error().text);
        return;
    }
    status_ = 1;
    description_.clear();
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

Recordset VornDBPro::openRecordset(const Sql& sql, bool updatable)
{
    Recordset rs;
    if (!isOpen()) {
        status_ = 0;
        appendError(-1, kNotOpen);
        return rs;
    }
    Run run(*cache_, sql);
    if (!run.prepared()) {
        status_ = 0;
        appendError(run.error().number, run.error().text);
        return rs;
    }
    sqlite3_stmt* st = run.statement();
    const int cols = sqlite3_column_count(st);
    QStringList names;
    std::vector<bool> declaredNumeric(static_cast<size_t>(cols));
    std::vector<int> numericSeen(static_cast<size_t>(cols), 0), textSeen(static_cast<size_t>(cols), 0);
    for (int c = 0; c < cols; ++c) {
        names << QString::fromUtf8(sqlite3_column_name(st, c));
        declaredNumeric[static_cast<size_t>(c)] = isNumericDecltype(sqlite3_column_decltype(st, c));
    }
    std::vector<std::vector<QVariant>> rows;
    int rc;
    while ((rc = run.step()) == SQLITE_ROW) {
        std::vector<QVariant> row(static_cast<size_t>(cols));
        for (int c = 0; c < cols; ++c) {
            const int type = sqlite3_column_type(st, c);
            if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
                ++numericSeen[static_cast<size_t>(c)];
            else if (type != SQLITE_NULL)
                ++textSeen[static_cast<size_t>(c)];
            row[static_cast<size_t>(c)] = columnValue(st, c);
        }
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        status_ = 0;
        appendError(run.error().number, run.error().text);
        return rs;
    }
    std::vector<bool> numeric(static_cast<size_t>(cols));
    for (size_t c = 0; c < numeric.size(); ++c)
        numeric[c] = (numericSeen[c] > 0 && textSeen[c] == 0) || (numericSeen[c] == 0 && textSeen[c] == 0 && declaredNumeric[c]);
    rs.setup(names, std::move(numeric), std::move(rows), updatable);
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
    Transaction tx(*this);
    for (int i = 1; i <= list.upperBound() && tx.ok(); ++i)
        tx.exec(list[i]);
    if (tx.ok() && tx.commit()) {
        status_ = 1;
        description_.clear();
        return;
    }
    status_ = 0;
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
