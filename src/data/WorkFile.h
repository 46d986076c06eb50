#pragma once
// The work database "WORK.MDB" beside the company database: seven scratch tables that report
// prints fill and read back (IVA, REP2, REPST, REP1, REP, STMISU, REPPE23). A new company gets it
// with its book, the first start of the program makes it where it is missing, and the options
// window makes it anew on request; the report jobs of upkeep run on it through a connection of
// their own.
#include "platform/Notice.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <vector>

namespace WorkFile {

// The seven tables in their order of creation.
QStringList tableNames();

// Builds the work database of `folder` (WORK.MDB) anew and empty. The new file is made under a
// temporary name and then takes the place of the old one, so that a failure leaves the old file
// as it was. The failure comes back as the "Code Gen Error" notice; success as no notice.
std::vector<hv::Notice> create(const QString& folder);

// The same where the folder has no work database; nothing where it has one.
std::vector<hv::Notice> createWhenMissing(const QString& folder);

// A connection of its own to a work database file, removed when it goes.
class Connection {
public:
    explicit Connection(const QString& file);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool isOpen() const { return open_; }
    QSqlError error() const { return error_; }
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }

private:
    QString name_;
    bool open_ = false;
    QSqlError error_;
};

}  // namespace WorkFile
