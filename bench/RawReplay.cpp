#include "RawReplay.h"

#include "data/DataArray.h"
#include "data/Session.h"
#include "data/VornDBPro.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <cmath>
#include <sqlite3.h>

sqlite3* EngineHandle()
{
    // The driver hands its handle back as a QVariant, so the type name is checked before the
    // stored pointer is read out of it.
    const QVariant v = hv::session().gDBPro->database().driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        qFatal("the engine's connection is not SQLite");
    return *static_cast<sqlite3* const*>(v.data());
}

long long PagesWritten(sqlite3* db)
{
    int current = 0, highest = 0;
    // The count is cumulative and the reset flag is 0, so two readings can be subtracted to get
    // the pages written between them.
    if (sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_WRITE, &current, &highest, 0) != SQLITE_OK)
        qFatal("page count: %s", sqlite3_errmsg(db));
    return current;
}

namespace {

// The literal at the start of an expanded text, as SQLite writes a bound value into it:
// NULL, a number, or a quoted text with doubled quotes. Its length in *used.
QVariant literalAt(const QByteArray& s, int at, int* used)
{
    // NULL is checked first, then a quoted text, and anything else is read as a number.
    if (s.mid(at, 4) == "NULL") {
        *used = 4;
        return QVariant();
    }
    if (s.at(at) == '\'') {
        QByteArray text;
        // Doubled quotes collapse to one, so 'it''s' gives it's with *used 7 (both outer quotes
        // counted).
        int i = at + 1;
        while (i < s.size()) {
            if (s.at(i) == '\'') {
                if (i + 1 < s.size() && s.at(i + 1) == '\'') {
                    text += '\'';
                    i += 2;
                    continue;
                }
                break;
            }
            text += s.at(i++);
        }
        *used = i + 1 - at;
        return QString::fromUtf8(text);
    }
    int i = at;
    while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s.at(i))) || s.at(i) == '-' || s.at(i) == '+' ||
                            s.at(i) == '.' || s.at(i) == 'e' || s.at(i) == 'E'))
        ++i;
    const QByteArray number = s.mid(at, i - at);
    *used = i - at;
    // The type chosen here decides the binding in bindValue: "-12" becomes LongLong -12 and is
    // bound as an integer, while "2.5e3" becomes Double 2500.
    if (number.contains('.') || number.contains('e') || number.contains('E'))
        return number.toDouble();
    return number.toLongLong();
}

// The values bound to the placeholders of `text`, read from the expanded text beside it.
// Only "?" placeholders outside quoted literals are used by this program.
bool valuesOf(const QByteArray& text, const QByteArray& expanded, QVariantList* values)
{
    int e = 0;
    bool quoted = false;
    // Both strings are walked together: outside placeholders each character must match, and quoted
    // tracks single quotes in the statement text so a ? inside a literal is not read as a
    // placeholder.
    for (int t = 0; t < text.size(); ++t) {
        const char c = text.at(t);
        if (!quoted && c == '?') {
            int used = 0;
            if (e >= expanded.size())
                return false;
            *values << literalAt(expanded, e, &used);
            e += used;
            continue;
        }
        if (c == '\'')
            quoted = !quoted;
        if (e >= expanded.size() || expanded.at(e) != c)
            return false;
        ++e;
    }
    // Expanded text left over after the statement text ends is also a mismatch.
    return e == expanded.size();
}

// The trace callback's context; failed is only reported after the traced call ends.
struct Capture {
    CapturedCall statements;
    bool failed = false;
};

int onStatement(unsigned type, void* context, void* p, void* x)
{
    if (type != SQLITE_TRACE_STMT)
        return 0;
    auto* capture = static_cast<Capture*>(context);
    // For SQLITE_TRACE_STMT, x is the statement text, and a trigger's statements arrive with a
    // leading -- comment.
    if (static_cast<const char*>(x)[0] == '-' && static_cast<const char*>(x)[1] == '-')
        return 0;  // a trigger's statement, part of the outer one
    auto* st = static_cast<sqlite3_stmt*>(p);
    CapturedStatement s{QByteArray(sqlite3_sql(st)), {}};
    char* expanded = sqlite3_expanded_sql(st);
    // The statement is still recorded on failure; CaptureStatements then stops the program.
    if (!expanded || !valuesOf(s.text, QByteArray(expanded), &s.values))
        capture->failed = true;
    // The expanded text belongs to SQLite and must go back through sqlite3_free; a null pointer is
    // allowed.
    sqlite3_free(expanded);
    capture->statements.push_back(s);
    return 0;
}

int bindValue(sqlite3_stmt* st, int n, const QVariant& v)
{
    if (v.isNull())
        return sqlite3_bind_null(st, n);
    switch (v.metaType().id()) {
    case QMetaType::LongLong:
        return sqlite3_bind_int64(st, n, v.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(st, n, v.toDouble());
    default: {
        const QByteArray t = v.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, since t is destroyed when this case
        // returns.
        return sqlite3_bind_text(st, n, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    }
    }
}

}  // namespace

CapturedCall CaptureStatements(const std::function<void()>& call)
{
    sqlite3* h = EngineHandle();
    Capture capture;
    // The trace points at a local Capture, so it is removed before returning; otherwise later
    // statements would write into a dead object.
    sqlite3_trace_v2(h, SQLITE_TRACE_STMT, onStatement, &capture);
    call();
    sqlite3_trace_v2(h, 0, nullptr, nullptr);
    if (capture.failed)
        qFatal("a statement's values could not be read back from its expanded text");
    return capture.statements;
}

QByteArray EnginePragmas()
{
    QByteArray out;
    for (const char* name : {"journal_mode", "synchronous", "cache_size", "foreign_keys"}) {
        DataArray a;
        int rows = 0, cols = 0;
        hv::session().gDBPro->GET_DATA(Sql(QStringLiteral("PRAGMA %1").arg(QLatin1String(name))), a, rows, cols);
        if (rows != 1)
            qFatal("PRAGMA %s: %s", name, qPrintable(hv::session().gDBPro->Description()));
        out += "PRAGMA " + QByteArray(name) + "=" + a(1, 0).toUtf8() + ";";
    }
    return out;
}

RawReplay::RawReplay(const QString& file, const QByteArray& pragmas)
{
    if (sqlite3_open_v2(file.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        qFatal("open %s: %s", qPrintable(file), sqlite3_errmsg(db_));
    // Waits up to ten seconds for the file's locks, which the engine's connection may hold, before
    // failing with SQLITE_BUSY.
    sqlite3_busy_timeout(db_, 10000);
    char* message = nullptr;
    if (sqlite3_exec(db_, pragmas.constData(), nullptr, nullptr, &message) != SQLITE_OK)
        qFatal("%s: %s", pragmas.constData(), message);
}

RawReplay::~RawReplay()
{
    // Every cached statement is finalized before closing, because sqlite3_close refuses a
    // connection that still has unfinalized statements.
    for (auto& p : prepared_)
        sqlite3_finalize(p.second);
    sqlite3_close(db_);
}

sqlite3_stmt* RawReplay::statement(const QByteArray& text, QString* error)
{
    // The cache is keyed by the exact text bytes; a failed prepare caches nothing, so the same
    // text is tried again on the next run.
    const auto it = prepared_.find(text);
    if (it != prepared_.end())
        return it->second;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, text.constData(), static_cast<int>(text.size()), &st, nullptr) != SQLITE_OK) {
        *error = QString::fromUtf8(sqlite3_errmsg(db_));
        return nullptr;
    }
    prepared_.emplace(text, st);
    return st;
}

bool RawReplay::run(const CapturedCall& call, QString* error)
{
    for (const CapturedStatement& s : call) {
        sqlite3_stmt* st = statement(s.text, error);
        if (!st)
            return false;
        // SQLite numbers placeholders from 1, in the order valuesOf collected them.
        for (int i = 0; i < s.values.size(); ++i) {
            if (bindValue(st, i + 1, s.values.at(i)) != SQLITE_OK) {
                *error = QString::fromUtf8(sqlite3_errmsg(db_));
                sqlite3_reset(st);
                return false;
            }
        }
        const int cols = sqlite3_column_count(st);
        // The cells exist only so the replay pays for the same conversions; they are dropped after
        // each statement.
        std::vector<QString> cells;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            for (int c = 0; c < cols; ++c)
                cells.push_back(RawCellText(st, c));
        }
        if (rc != SQLITE_DONE) {
            *error = QString::fromUtf8(sqlite3_errmsg(db_));
            sqlite3_reset(st);
            return false;
        }
        // Reset and cleared bindings leave the cached statement ready for the next call.
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }
    return true;
}

// The engine's own cell reading (VornDBPro.cpp), written out again: the raw side must pay for
// the same conversions without calling into the engine.
QString RawCellText(sqlite3_stmt* st, int c)
{
    switch (sqlite3_column_type(st, c)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(st, c));
    case SQLITE_FLOAT: {
        const double v = sqlite3_column_double(st, c);
        // A whole float below 1e15 prints as an integer, so 3.0 gives "3" while 2.5 stays "2.5".
        if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15)
            return QString::number(static_cast<qlonglong>(v));
        return QString::number(v, 'g', QLocale::FloatingPointShortest);
    }
    default:
        // Text and blob cells are both read as UTF-8 text of their byte length.
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c));
    }
}
