#include "data/Transaction.h"

#include "data/SqliteStatements.h"
#include "data/VornDBPro.h"

using namespace dbconn;

Transaction::Transaction(VornDBPro& db) : db_(db)
{
    if (!db_.isOpen()) {
        fail(-1, kNotOpen);
        return;
    }
    DbError e;
    // Inside a transaction the connection holds already (the schema upgrade holds the write lock
    // over all its steps), a unit of its own that can be undone alone.
    nested_ = sqlite3_get_autocommit(db_.cache_->handle()) == 0;
    // Begun as the writer: a deferred transaction that reads first takes a snapshot, and another
    // connection's commit after it makes the first write fail with "busy" half-way through the
    // document. Taking the write lock at the start makes the other connections wait instead.
    if (!execText(db_.cache_->handle(), nested_ ? "SAVEPOINT hv_unit" : "BEGIN IMMEDIATE", &e)) {
        fail(e.number, e.text);
        return;
    }
    begun_ = true;
}

Transaction::~Transaction()
{
    if (begun_ && !done_)
        rollback();
}

void Transaction::rollback()
{
    execText(db_.cache_->handle(), nested_ ? "ROLLBACK TO hv_unit; RELEASE hv_unit" : "ROLLBACK", nullptr);
}

void Transaction::fail(int number, const QString& text)
{
    if (failed_)
        return;
    failed_ = true;
    errorNumber_ = number;
    errorText_ = text;
    if (begun_ && !done_) {
        rollback();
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

int Transaction::firstInt(const Sql& sql)
{
    std::vector<QVariantList> rows;
    if (!query(sql, &rows) || rows.empty() || rows.front().isEmpty())
        return -1;
    return rows.front().front().toInt();
}

bool Transaction::commit()
{
    if (failed_)
        return false;
    DbError e;
    if (!execText(db_.cache_->handle(), nested_ ? "RELEASE hv_unit" : "COMMIT", &e)) {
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
