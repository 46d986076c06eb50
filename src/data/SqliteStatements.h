#pragma once
// The statements of a connection as VornDBPro and Transaction run them, and no one
// else: errors in the form the callers read, values as the arrays and recordsets hold
// them, the prepared-statement cache and one run of a statement with its bound values.
#include "platform/NumberText.h"
#include "data/Sql.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QVariant>
#include <cmath>
#include <sqlite3.h>
#include <unordered_map>
#include <vector>

namespace dbconn {

// The database's wording for a duplicate key, which the writers test for.
inline const QString kDuplicateWording = QStringLiteral("인덱스, 기본 키 또는 관계에서 중복된 값이 생겨 변경할 수 없습니다.");
inline const QString kNotOpen = QStringLiteral("데이터베이스가 열려 있지 않습니다.");
inline const QString kEmptyStatement = QStringLiteral("실행할 문장이 없습니다.");
inline const QString kSeveralStatements = QStringLiteral("한 번에 하나의 문장만 실행할 수 있습니다.");

struct DbError {
    int number = 0;
    QString text;

    // The form PUT_DATA reports: number, " : ", the text without surrounding blanks.
    QString numbered() const { return QString::number(number) + QStringLiteral(" : ") + text.trimmed(); }
};

// The error of a failed call as the callers read it: the duplicate-key and related-record
// failures carry the wording that the writers test for.
inline DbError makeError(int number, QString text)
{
    if (text.contains(QLatin1String("UNIQUE constraint failed")) || text.contains(QLatin1String("PRIMARY KEY")))
        text = kDuplicateWording + QStringLiteral(" (") + text + QLatin1Char(')');
    else if (text.contains(QLatin1String("FOREIGN KEY constraint failed")))
        text = QStringLiteral("관련 레코드가 있어 레코드를 추가, 변경 또는 삭제할 수 없습니다. (") + text + QLatin1Char(')');
    return DbError{number, text};
}

inline DbError lastError(sqlite3* h)
{
    return makeError(sqlite3_errcode(h), QString::fromUtf8(sqlite3_errmsg(h)));
}

// Declared types that hold numbers.
inline bool isNumericDecltype(const char* decltype_)
{
    if (!decltype_)
        return false;
    const QByteArray t = QByteArray(decltype_).toUpper();
    return t.contains("INT") || t.contains("REAL") || t.contains("FLOA") || t.contains("DOUB") ||
           t.contains("NUM") || t.contains("DEC");
}

inline int bindAll(sqlite3_stmt* st, const QVariantList& params)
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

// Which fields of a statement hold numbers, as a recordset tells: a field whose every value read
// is a number, or of which no value was read and whose declared type is numeric.
class NumericFields {
public:
    explicit NumericFields(sqlite3_stmt* st)
        : declared_(static_cast<size_t>(sqlite3_column_count(st)))
        , numbers_(declared_.size())
        , texts_(declared_.size())
    {
        for (size_t c = 0; c < declared_.size(); ++c)
            declared_[c] = isNumericDecltype(sqlite3_column_decltype(st, static_cast<int>(c)));
    }

    // A value of the field of the given SQLite type was read.
    void see(int c, int type)
    {
        if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
            ++numbers_[static_cast<size_t>(c)];
        else if (type != SQLITE_NULL)
            ++texts_[static_cast<size_t>(c)];
    }

    std::vector<bool> result() const
    {
        std::vector<bool> numeric(declared_.size());
        for (size_t c = 0; c < numeric.size(); ++c)
            numeric[c] = (numbers_[c] > 0 && texts_[c] == 0) || (numbers_[c] == 0 && texts_[c] == 0 && declared_[c]);
        return numeric;
    }

private:
    std::vector<bool> declared_;
    std::vector<int> numbers_, texts_;
};

// A value as the text array holds it: NULL "", numbers as plain decimal text.
inline QString columnText(sqlite3_stmt* st, int c)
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
inline QVariant columnValue(sqlite3_stmt* st, int c)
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

}  // namespace dbconn

// Prepared statements of the connection, kept per text so that repeated texts are compiled once.
class StatementCache {
    using DbError = dbconn::DbError;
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
            *error = rc != SQLITE_OK ? dbconn::lastError(h_) : dbconn::makeError(SQLITE_MISUSE, dbconn::kEmptyStatement);
            sqlite3_finalize(st);
            return nullptr;
        }
        // One text is one statement: a second one after it is refused, never run.
        if (tail && !QByteArray(tail).trimmed().isEmpty()) {
            sqlite3_finalize(st);
            *error = dbconn::makeError(SQLITE_MISUSE, dbconn::kSeveralStatements);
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

namespace dbconn {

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

inline bool execText(sqlite3* h, const char* text, DbError* error)
{
    if (sqlite3_exec(h, text, nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    if (error)
        *error = lastError(h);
    return false;
}

}  // namespace dbconn
