#include "data/VornDBPro.h"

#include "data/Transaction.h"
#include "platform/NumberText.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <cmath>
#include <sqlite3.h>
#include <unordered_map>

std::unique_ptr<VornDBPro> gDBPro;

namespace {

QAtomicInt connectionSerial;

// The database's wording for a duplicate key, which the writers test for.
const QString kDuplicateWording = QStringLiteral("인덱스, 기본 키 또는 관계에서 중복된 값이 생겨 변경할 수 없습니다.");
const QString kNotOpen = QStringLiteral("데이터베이스가 열려 있지 않습니다.");
const QString kEmptyStatement = QStringLiteral("실행할 문장이 없습니다.");
const QString kSeveralStatements = QStringLiteral("한 번에 하나의 문장만 실행할 수 있습니다.");

struct DbError {
    int number = 0;
    QString text;

    // The form PUT_DATA reports: number, " : ", the text without surrounding blanks.
    QString numbered() const { return QString::number(number) + QStringLiteral(" : ") + text.trimmed(); }
};

// The error of a failed call as the callers read it: the duplicate-key and related-record
// failures carry the wording that the writers test for.
DbError makeError(int number, QString text)
{
    if (text.contains(QLatin1String("UNIQUE constraint failed")) || text.contains(QLatin1String("PRIMARY KEY")))
        text = kDuplicateWording + QStringLiteral(" (") + text + QLatin1Char(')');
    else if (text.contains(QLatin1String("FOREIGN KEY constraint failed")))
        text = QStringLiteral("관련 레코드가 있어 레코드를 추가, 변경 또는 삭제할 수 없습니다. (") + text + QLatin1Char(')');
    return DbError{number, text};
}

DbError lastError(sqlite3* h)
{
    return makeError(sqlite3_errcode(h), QString::fromUtf8(sqlite3_errmsg(h)));
}

// Declared types that hold numbers.
bool isNumericDecltype(const char* decltype_)
{
    if (!decltype_)
        return false;
    const QByteArray t = QByteArray(decltype_).toUpper();
    return t.contains("INT") || t.contains("REAL") || t.contains("FLOA") || t.contains("DOUB") ||
           t.contains("NUM") || t.contains("DEC");
}

int bindAll(sqlite3_stmt* st, const QVariantList& params)
{
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params.at(i);
        const int n = i + 1;
        int rc = SQLITE_OK;
        if (v.isNull()) {
            rc = sqlite3_bind_null(st, n);
        } else {
            switch (v.metaType().id()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
                rc = sqlite3_bind_int64(st, n, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(st, n, v.toDouble());
                break;
            default: {
                const QByteArray t = v.toString().toUtf8();
                rc = sqlite3_bind_text(st, n, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
            }
            }
        }
        if (rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

// A value as the text array holds it: NULL "", numbers as plain decimal text.
QString columnText(sqlite3_stmt* st, int c)
{
    switch (sqlite3_column_type(st, c)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(st, c));
    case SQLITE_FLOAT:
        return hv::plainNumber(sqlite3_column_double(st, c));
    default: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        return QString::fromUtf8(p, sqlite3_column_bytes(st, c));
    }
    }
}

// A value as a recordset holds it: NULL invalid, integers, doubles, text, bytes.
QVariant columnValue(sqlite3_stmt* st, int c)
{
    switch (sqlite3_column_type(st, c)) {
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(st, c)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st, c));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(st, c)), sqlite3_column_bytes(st, c));
    default:
        return columnText(st, c);
    }
}

}  // namespace

// Prepared statements of the connection, kept per text so that repeated texts are compiled once.
class StatementCache {
public:
    explicit StatementCache(sqlite3* h) : h_(h) {}
    ~StatementCache() { clear(); }

    // The statement of a text, prepared on first use; nullptr with the error when it cannot be.
    sqlite3_stmt* get(const QString& text, DbError* error)
    {
        auto it = cache_.find(text);
        if (it != cache_.end())
            return it->second;
        const QByteArray utf8 = text.toUtf8();
        sqlite3_stmt* st = nullptr;
        const char* tail = nullptr;
        const int rc = sqlite3_prepare_v2(h_, utf8.constData(), static_cast<int>(utf8.size()), &st, &tail);
        if (rc != SQLITE_OK || st == nullptr) {
            *error = rc != SQLITE_OK ? lastError(h_) : makeError(SQLITE_MISUSE, kEmptyStatement);
            sqlite3_finalize(st);
            return nullptr;
        }
        // One text is one statement: a second one after it is refused, never run.
        if (tail && !QByteArray(tail).trimmed().isEmpty()) {
            sqlite3_finalize(st);
            *error = makeError(SQLITE_MISUSE, kSeveralStatements);
            return nullptr;
        }
        if (cache_.size() >= 128)
            clear();
        cache_.emplace(text, st);
        return st;
    }

    void clear()
    {
        for (auto& entry : cache_)
            sqlite3_finalize(entry.second);
        cache_.clear();
    }

    sqlite3* handle() const { return h_; }

private:
    sqlite3* h_;
    std::unordered_map<QString, sqlite3_stmt*> cache_;
};

namespace {

// One run of a statement with its values; the statement is reset when the run ends, so no
// read stays open on the connection.
class Run {
public:
    Run(StatementCache& cache, const Sql& sql) : h_(cache.handle())
    {
        st_ = cache.get(sql.text, &error_);
        if (st_ && bindAll(st_, sql.params) != SQLITE_OK) {
            error_ = lastError(h_);
            sqlite3_reset(st_);
            sqlite3_clear_bindings(st_);
            st_ = nullptr;
        }
    }
    ~Run()
    {
        if (st_) {
            sqlite3_reset(st_);
            sqlite3_clear_bindings(st_);
        }
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    bool prepared() const { return st_ != nullptr; }
    sqlite3_stmt* statement() const { return st_; }
    // SQLITE_ROW, SQLITE_DONE or an error; on an error error() holds it.
    int step()
    {
        const int rc = sqlite3_step(st_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            error_ = lastError(h_);
        return rc;
    }
    // Runs a statement that returns no rows of interest to its end.
    bool exec()
    {
        int rc;
        while ((rc = step()) == SQLITE_ROW) {
        }
        return rc == SQLITE_DONE;
    }
    const DbError& error() const { return error_; }

private:
    sqlite3* h_;
    sqlite3_stmt* st_ = nullptr;
    DbError error_;
};

bool execText(sqlite3* h, const char* text, DbError* error)
{
    if (sqlite3_exec(h, text, nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    if (error)
        *error = lastError(h);
    return false;
}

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
                        execText(h, "PRAGMA synchronous=NORMAL", &e) &&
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
    std::vector<QString> cells;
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
    arr.resize(rows, cols);
    for (int c = 0; c < cols; ++c)
        arr(0, c) = QString::fromUtf8(sqlite3_column_name(st, c));
    size_t k = 0;
    for (int r = 1; r <= rows; ++r)
        for (int c = 0; c < cols; ++c)
            arr(r, c) = std::move(cells[k++]);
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

// ---- Transaction ----

Transaction::Transaction(VornDBPro& db) : db_(db)
{
    if (!db_.isOpen()) {
        fail(-1, kNotOpen);
        return;
    }
    DbError e;
    if (!execText(db_.cache_->handle(), "BEGIN", &e)) {
        fail(e.number, e.text);
        return;
    }
    begun_ = true;
}

Transaction::~Transaction()
{
    if (begun_ && !done_)
        execText(db_.cache_->handle(), "ROLLBACK", nullptr);
}

void Transaction::fail(int number, const QString& text)
{
    if (failed_)
        return;
    failed_ = true;
    errorNumber_ = number;
    errorText_ = text;
    if (begun_ && !done_) {
        execText(db_.cache_->handle(), "ROLLBACK", nullptr);
        done_ = true;
    }
}

void Transaction::refuse(const QString& text)
{
    if (failed_)
        return;
    refused_ = true;
    fail(0, text);
}

bool Transaction::exec(const Sql& sql, int* changes)
{
    if (failed_)
        return false;
    Run run(*db_.cache_, sql);
    if (!run.prepared() || !run.exec()) {
        fail(run.error().number, run.error().text);
        return false;
    }
    if (changes)
        *changes = sqlite3_changes(db_.cache_->handle());
    return true;
}

bool Transaction::query(const Sql& sql, std::vector<QVariantList>* rows)
{
    if (failed_)
        return false;
    Run run(*db_.cache_, sql);
    if (!run.prepared()) {
        fail(run.error().number, run.error().text);
        return false;
    }
    sqlite3_stmt* st = run.statement();
    const int cols = sqlite3_column_count(st);
    rows->clear();
    int rc;
    while ((rc = run.step()) == SQLITE_ROW) {
        QVariantList row;
        row.reserve(cols);
        for (int c = 0; c < cols; ++c)
            row << columnValue(st, c);
        rows->push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        fail(run.error().number, run.error().text);
        return false;
    }
    return true;
}

bool Transaction::commit()
{
    if (failed_)
        return false;
    DbError e;
    if (!execText(db_.cache_->handle(), "COMMIT", &e)) {
        fail(e.number, e.text);
        return false;
    }
    done_ = true;
    return true;
}

bool Transaction::isDuplicate() const
{
    return errorText_.contains(QStringLiteral("관계에서 중복된 값"));
}
