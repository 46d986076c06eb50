#include "data/VornDBPro.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QLocale>
#include <QSqlDriver>
#include <QSqlField>
#include <sqlite3.h>
#include <QSqlRecord>
#include <unordered_map>

std::unique_ptr<VornDBPro> gDBPro;

namespace {

QAtomicInt connectionSerial;

// The database's wording for a duplicate key, which the writers test for.
const QString kDuplicateWording = QStringLiteral("인덱스, 기본 키 또는 관계에서 중복된 값이 생겨 변경할 수 없습니다.");

struct DbError {
    int number = 0;
    QString text;
};

DbError errorOf(const QSqlError& e)
{
    DbError out;
    bool ok = false;
    out.number = e.nativeErrorCode().toInt(&ok);
    if (!ok)
        out.number = -1;
    QString text = e.databaseText();
    if (text.isEmpty())
        text = e.driverText();
    if (text.contains(QLatin1String("UNIQUE constraint failed")) || text.contains(QLatin1String("PRIMARY KEY")))
        text = kDuplicateWording + QStringLiteral(" (") + text + QLatin1Char(')');
    else if (text.contains(QLatin1String("FOREIGN KEY constraint failed")))
        text = QStringLiteral("관련 레코드가 있어 레코드를 추가, 변경 또는 삭제할 수 없습니다. (") + text + QLatin1Char(')');
    out.text = text;
    return out;
}

bool isNumericType(const QMetaType& t)
{
    switch (t.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Prepared statements kept per connection, so that repeated texts are compiled once.
class StatementCache {
public:
    QSqlQuery* get(const QSqlDatabase& db, const QString& text, QSqlError* prepError)
    {
        auto it = cache_.find(text);
        if (it != cache_.end())
            return it->second.get();
        auto q = std::make_unique<QSqlQuery>(db);
        q->setForwardOnly(true);
        if (!q->prepare(text)) {
            *prepError = q->lastError();
            return nullptr;
        }
        if (cache_.size() >= 128)
            cache_.clear();
        QSqlQuery* raw = q.get();
        cache_.emplace(text, std::move(q));
        return raw;
    }
    void clear() { cache_.clear(); }

private:
    std::unordered_map<QString, std::unique_ptr<QSqlQuery>> cache_;
};

QHash<QString, StatementCache*>& caches()
{
    static QHash<QString, StatementCache*> c;
    return c;
}

bool bindAndExec(QSqlQuery& q, const QVariantList& params)
{
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params.at(i));
    return q.exec();
}

sqlite3* nativeHandle(const QSqlDatabase& db)
{
    const QVariant v = db.driver()->handle();
    if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3* const*>(v.data());
    return nullptr;
}

DbError nativeError(sqlite3* h)
{
    QSqlError e(QString(), QString::fromUtf8(sqlite3_errmsg(h)), QSqlError::StatementError,
                QString::number(sqlite3_errcode(h)));
    return errorOf(e);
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

// A value as the text array holds it: NULL "", numbers in their shortest form.
QString columnText(sqlite3_stmt* st, int c)
{
    switch (sqlite3_column_type(st, c)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(st, c));
    case SQLITE_FLOAT:
        return QString::number(sqlite3_column_double(st, c), 'g', QLocale::FloatingPointShortest);
    default: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        return QString::fromUtf8(p, sqlite3_column_bytes(st, c));
    }
    }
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
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connName_);
        db.setDatabaseName(dbFile);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        bool ok = db.open();
        if (ok) {
            QSqlQuery q(db);
            // A file that is not a database fails here.
            ok = q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) &&
                 q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) &&
                 q.exec(QStringLiteral("PRAGMA foreign_keys=ON")) &&
                 q.exec(QStringLiteral("PRAGMA synchronous=NORMAL")) &&
                 // A page cache of up to 64 MB keeps the pages of the day's customers and
                 // products in memory however large the book grows.
                 q.exec(QStringLiteral("PRAGMA cache_size=-65536"));
            if (!ok) {
                const DbError e = errorOf(q.lastError());
                description_ = QString::number(e.number) + QStringLiteral(" : ") + e.text.trimmed();
            }
        } else {
            const DbError e = errorOf(db.lastError());
            description_ = QString::number(e.number) + QStringLiteral(" : ") + e.text.trimmed();
        }
        if (!ok) {
            db.close();
            status_ = 0;
        }
        if (!ok) {
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connName_);
            return false;
        }
    }
    file_ = dbFile;
    caches().insert(connName_, new StatementCache);
    status_ = 1;
    return true;
}

void VornDBPro::DBClose()
{
    if (auto* c = caches().take(connName_))
        delete c;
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
    return QSqlDatabase::contains(connName_) && QSqlDatabase::database(connName_, false).isOpen();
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
        appendError(-1, QStringLiteral("데이터베이스가 열려 있지 않습니다."));
        return;
    }
    // Read straight from the connection's SQLite handle: the text array needs no
    // intermediate values, and large reads cost about what a plain step loop costs.
    sqlite3* h = nativeHandle(database());
    sqlite3_stmt* st = nullptr;
    const QByteArray text = sql.text.toUtf8();
    int rc = sqlite3_prepare_v2(h, text.constData(), static_cast<int>(text.size()), &st, nullptr);
    if (rc == SQLITE_OK)
        rc = bindAll(st, sql.params);
    if (rc != SQLITE_OK || st == nullptr) {
        const DbError e = nativeError(h);
        sqlite3_finalize(st);
        status_ = 0;
        appendError(e.number, e.text);
        return;
    }
    const int cols = sqlite3_column_count(st);
    std::vector<QString> cells;
    int rows = 0;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < cols; ++c)
            cells.push_back(columnText(st, c));
    }
    if (rc != SQLITE_DONE) {
        const DbError e = nativeError(h);
        sqlite3_finalize(st);
        status_ = 0;
        appendError(e.number, e.text);
        return;
    }
    QStringList names;
    for (int c = 0; c < cols; ++c)
        names << QString::fromUtf8(sqlite3_column_name(st, c));
    sqlite3_finalize(st);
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
        arr(0, c) = names.at(c);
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
        appendError(-1, QStringLiteral("데이터베이스가 열려 있지 않습니다."));
        return rs;
    }
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.prepare(sql.text) || !bindAndExec(q, sql.params)) {
        const DbError e = errorOf(q.lastError());
        status_ = 0;
        appendError(e.number, e.text);
        return rs;
    }
    const QSqlRecord rec = q.record();
    const int cols = rec.count();
    QStringList names;
    std::vector<bool> declaredNumeric(static_cast<size_t>(cols));
    std::vector<int> numericSeen(static_cast<size_t>(cols), 0), textSeen(static_cast<size_t>(cols), 0);
    for (int c = 0; c < cols; ++c) {
        names << rec.fieldName(c);
        declaredNumeric[static_cast<size_t>(c)] = isNumericType(rec.field(c).metaType());
    }
    std::vector<std::vector<QVariant>> rows;
    while (q.next()) {
        std::vector<QVariant> row(static_cast<size_t>(cols));
        for (int c = 0; c < cols; ++c) {
            QVariant v = q.value(c);
            if (!v.isNull()) {
                if (isNumericType(v.metaType()))
                    ++numericSeen[static_cast<size_t>(c)];
                else
                    ++textSeen[static_cast<size_t>(c)];
            }
            row[static_cast<size_t>(c)] = std::move(v);
        }
        rows.push_back(std::move(row));
    }
    if (q.lastError().isValid()) {
        const DbError e = errorOf(q.lastError());
        status_ = 0;
        appendError(e.number, e.text);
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
    if (!isOpen()) {
        status_ = 0;
        description_ = QStringLiteral("-1 : 데이터베이스가 열려 있지 않습니다.");
        return;
    }
    QSqlDatabase db = database();
    StatementCache* cache = caches().value(connName_);
    if (!db.transaction()) {
        const DbError e = errorOf(db.lastError());
        status_ = 0;
        description_ = QString::number(e.number) + QStringLiteral(" : ") + e.text.trimmed();
        return;
    }
    for (int i = 1; i <= list.upperBound(); ++i) {
        const Sql& s = list[i];
        QSqlError err;
        QSqlQuery* q = cache->get(db, s.text, &err);
        bool ok = q != nullptr;
        if (ok) {
            ok = bindAndExec(*q, s.params);
            if (!ok)
                err = q->lastError();
            q->finish();
        }
        if (!ok) {
            db.rollback();
            const DbError e = errorOf(err);
            status_ = 0;
            description_ = QString::number(e.number) + QStringLiteral(" : ") + e.text.trimmed();
            return;
        }
    }
    if (!db.commit()) {
        const DbError e = errorOf(db.lastError());
        db.rollback();
        status_ = 0;
        description_ = QString::number(e.number) + QStringLiteral(" : ") + e.text.trimmed();
        return;
    }
    status_ = 1;
    description_.clear();
}

void VornDBPro::PUT_DATA_NOTR(const StatementList& list, int)
{
    if (!isOpen()) {
        status_ = 0;
        description_ = QStringLiteral("-1 : 데이터베이스가 열려 있지 않습니다.");
        return;
    }
    QSqlDatabase db = database();
    QStringList failures;
    for (int i = 1; i <= list.upperBound(); ++i) {
        const Sql& s = list[i];
        QSqlQuery q(db);
        if (!q.prepare(s.text) || !bindAndExec(q, s.params)) {
            const DbError e = errorOf(q.lastError());
            failures << QStringLiteral("[%1] %2 : %3").arg(i).arg(e.number).arg(e.text.trimmed());
        }
    }
    if (failures.isEmpty()) {
        status_ = 1;
        description_.clear();
    } else {
        status_ = 0;
        description_ = failures.join(QStringLiteral("\r\n"));
    }
}
