#pragma once
// One transaction on the connection of a VornDBPro, for the writers of the data
// layer that read and write in the same unit of work. Every statement runs
// through the connection's prepared-statement cache with its bound values. The
// first failure is kept; later calls do nothing, and a transaction that was not
// committed is rolled back when it goes. It begins as the writer (BEGIN
// IMMEDIATE), so another connection waits for it rather than refusing its
// first write half-way through a document. Begun inside a transaction the
// connection already holds, it is a savepoint of that one: committed, it stays
// part of it; failed, only its own statements are undone.
//
// New kinds of document are written through functions over Transaction& in
// their own subsystem's folder, not through new members of VornDBPro.
#include "data/Sql.h"

#include <QString>
#include <QVariant>
#include <vector>

class VornDBPro;

class Transaction {
public:
    explicit Transaction(VornDBPro& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // False once anything failed (the begin included).
    bool ok() const { return !failed_; }

    // Runs a statement; changes (when given) receives the rows it changed.
    bool exec(const Sql& sql, int* changes = nullptr);
    // Runs a query; rows receives its rows, each a list of column values.
    bool query(const Sql& sql, std::vector<QVariantList>* rows);
    // Runs a query for one number: the first column of its first row; -1 when the query failed
    // or found no row.
    int firstInt(const Sql& sql);
    // Commits; a failed commit is rolled back.
    bool commit();

    // Ends the transaction with a failure of the writer's own check.
    void refuse(const QString& text);

    // The failure that ended the transaction.
    bool refused() const { return refused_; }
    int errorNumber() const { return errorNumber_; }
    QString errorText() const { return errorText_; }
    // A duplicate key: the text carries the wording that the writers test for.
    bool isDuplicate() const;

private:
    void fail(int number, const QString& text);
    void rollback();

    VornDBPro& db_;
    bool nested_ = false;
    bool begun_ = false;
    bool done_ = false;
    bool failed_ = false;
    bool refused_ = false;
    int errorNumber_ = 0;
    QString errorText_;
};
