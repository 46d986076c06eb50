/*
 * Describes the seven work tables as data, turns each description into SQLite CREATE TABLE and
 * index statements, and builds a new database file from them. create opens a Connection on a
 * temporary file beside the target and runs every statement in one transaction. It stops at the
 * first failure and renames the temporary file over the work database only when all went well. On
 * any failure it removes the temporary file and returns one notice. Connection gives each open
 * database its own name in Qt's connection registry and removes that name when it is destroyed.
 */
#include "data/WorkFile.h"

#include "data/Schema.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <filesystem>
#include <system_error>

namespace WorkFile {

namespace {

// Each Connection takes the next number from this counter, so connection names stay distinct even
// when connections are made on several threads at once.
QAtomicInt workSerial;

// A column of a work table. Text columns are required (they take the empty text) and refuse
// text longer than their size; number columns with a default take 0 when an insert leaves them out.
struct Column {
    const char* name;
    const char* type;  // "TEXT", "INTEGER" (long or short integer), "NUMERIC" (currency), "REAL"
    int size;          // characters of a text column
    bool required;
    bool defaultZero;
};

struct Table {
    const char* name;
    std::vector<Column> columns;
    std::vector<const char*> indexes;  // extra statements
};

Column text(const char* name, int size, bool required = true)
{
    return {name, "TEXT", size, required, false};
}

// Number columns are always NOT NULL. With defaultZero false an insert must give the value itself,
// as REP_AMT, REP_QTY, REP_QTY1 and REP_QTY2 of REP2 require.
Column number(const char* name, const char* type, bool defaultZero = true)
{
    return {name, type, 0, true, defaultZero};
}

std::vector<Table> workTables()
{
    std::vector<Table> tables;
    tables.push_back({"IVA",
                      {text("KEYCODE", 26), number("QTY", "INTEGER")},
                      {"CREATE UNIQUE INDEX IVA_PrimaryKey ON IVA (KEYCODE)", "CREATE INDEX IVA_HCODE ON IVA (KEYCODE)"}});
    tables.push_back({"REP2",
                      {number("REP_AMT", "INTEGER", false), text("REP_CODE", 16, false), text("REP_HCT", 64),
                       text("REP_MEMO", 64), text("REP_NAME", 64), number("REP_QTY", "INTEGER", false),
                       number("REP_QTY1", "INTEGER", false), number("REP_QTY2", "INTEGER", false), text("REP_STD", 32),
                       text("REP_UNT", 16)},
                      {}});
    Table repst{"REPST", {}, {"CREATE UNIQUE INDEX REPST_PrimaryKey ON REPST (ID)"}};
    for (const char* c : {"COL0", "COL1", "COL2", "COL3", "COL4", "COL5", "COL6", "COL7", "COL8", "COL9"})
        repst.columns.push_back(text(c, 20));
    repst.columns.push_back(number("ID", "INTEGER"));
    tables.push_back(repst);
    tables.push_back({"REP1",
                      {text("COL0", 64), number("COL1", "NUMERIC"), number("COL2", "NUMERIC"), number("COL3", "NUMERIC"),
                       number("COL4", "NUMERIC"), number("COL5", "NUMERIC"), number("COL6", "NUMERIC")},
                      {}});
    tables.push_back({"REP",
                      {number("COL0", "INTEGER"), number("COL1", "INTEGER"), text("COL2", 64), number("COL3", "INTEGER"),
                       text("COL4", 64), number("COL5", "NUMERIC"), text("COL6", 64), number("COL7", "INTEGER"),
                       text("COL8", 64), number("COL9", "NUMERIC")},
                      {}});
    tables.push_back({"STMISU",
                      {number("COL0", "INTEGER"), text("COL1", 68), number("COL2", "INTEGER"), number("COL3", "INTEGER"),
                       number("COL4", "INTEGER"), number("COL5", "INTEGER"), number("COL6", "INTEGER"),
                       number("COL7", "INTEGER"), text("COL8", 50)},
                      {}});
    Table reppe23{"REPPE23", {number("COL0", "INTEGER")}, {}};
    // Each Column keeps a raw pointer into these names, so the byte arrays are static and outlive
    // every returned table. They read COL1 to COL20.
    static const QList<QByteArray> names = [] {
        QList<QByteArray> n;
        for (int i = 1; i <= 20; ++i)
            n << QByteArray("COL") + QByteArray::number(i);
        return n;
    }();
    for (const QByteArray& n : names)
        reppe23.columns.push_back(number(n.constData(), "REAL"));
    tables.push_back(reppe23);
    return tables;
}

// Builds one clause per column in table order and joins them with commas. Example: IVA gives
// CREATE TABLE IVA (KEYCODE TEXT NOT NULL CHECK (length(KEYCODE) <= 26), QTY INTEGER NOT NULL
// DEFAULT 0).
QString createStatement(const Table& t)
{
    QStringList cols;
    for (const Column& c : t.columns) {
        QString s = QString::fromLatin1(c.name) + QLatin1Char(' ') + QString::fromLatin1(c.type);
        if (c.required)
            s += QStringLiteral(" NOT NULL");
        if (c.defaultZero)
            s += QStringLiteral(" DEFAULT 0");
        // Only text columns are given a size above zero, so only they get the length check.
        if (c.size > 0)
            s += QStringLiteral(" CHECK (length(%1) <= %2)").arg(QString::fromLatin1(c.name)).arg(c.size);
        cols << s;
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(QString::fromLatin1(t.name), cols.join(QStringLiteral(", ")));
}

hv::Notice codeGenError(const QSqlError& e)
{
    // A native code that is not a number shows as 0.
    return hv::Notice{QStringLiteral("    Error No. ") + QString::number(e.nativeErrorCode().toInt()) +
                          QStringLiteral(" \r\n") + e.text(),
                      QStringLiteral("Code Gen Error"), hv::MsgIcon::Critical};
}

}  // namespace

Connection::Connection(const QString& file) : name_(QStringLiteral("hv_work_%1").arg(workSerial.fetchAndAddRelaxed(1)))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(file);
    // SQLite waits up to 5000 ms for a lock held by another connection before a statement fails as
    // busy.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    open_ = db.open();
    if (!open_)
        error_ = db.lastError();
}

Connection::~Connection()
{
    {
        // The handle is taken and dropped inside its own scope, since removeDatabase expects no
        // QSqlDatabase copy of the connection to remain alive.
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

QStringList tableNames()
{
    QStringList names;
    for (const Table& t : workTables())
        names << QString::fromLatin1(t.name);
    return names;
}

std::vector<hv::Notice> create(const QString& folder)
{
    const QString file = WorkDbFile(folder);
    const QString temp = file + QStringLiteral(".new");
    // A temporary file left from an earlier run is removed first, so the tables are created in an
    // empty file.
    QFile::remove(temp);
    QSqlError failure;
    {
        Connection conn(temp);
        if (!conn.isOpen()) {
            failure = conn.error();
        } else {
            QSqlDatabase db = conn.db();
            QSqlQuery q(db);
            db.transaction();
            for (const Table& t : workTables()) {
                QStringList statements{createStatement(t)};
                for (const char* ix : t.indexes)
                    statements << QString::fromLatin1(ix);
                for (const QString& s : statements) {
                    // After the first failure no later statement runs, and that first error is the
                    // one reported.
                    if (failure.type() == QSqlError::NoError && !q.exec(s))
                        failure = q.lastError();
                }
            }
            if (failure.type() == QSqlError::NoError && !db.commit())
                failure = db.lastError();
        }
    }
    if (failure.type() == QSqlError::NoError) {
        std::error_code ec;
        // The rename puts the new file in place of any existing work database in one step.
        std::filesystem::rename(QFile::encodeName(temp).toStdString(), QFile::encodeName(file).toStdString(), ec);
        if (!ec)
            return {};
        // The system error is wrapped as a QSqlError whose native code is the error number, so it
        // reaches the user through the same notice.
        failure = QSqlError(QString(), QString::fromLocal8Bit(ec.message().c_str()), QSqlError::UnknownError,
                            QString::number(ec.value()));
    }
    QFile::remove(temp);
    return {codeGenError(failure)};
}

std::vector<hv::Notice> createWhenMissing(const QString& folder)
{
    // An existing file is taken as it is; its tables are not examined.
    if (QFileInfo::exists(WorkDbFile(folder)))
        return {};
    return create(folder);
}

}  // namespace WorkFile
