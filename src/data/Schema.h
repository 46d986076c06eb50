#pragma once
// The schema of a company database ("Halvane.MDB", SQLite inside): every
// table, key, index and stored view, and the rows a new company starts with.
#include "data/Sql.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace Schema {

// CREATE TABLE and CREATE INDEX statements of every table of the main database, in an order
// that satisfies the foreign keys.
QStringList tableStatements();

// The CREATE TABLE and CREATE INDEX statements of one table (all with IF NOT EXISTS); empty for a
// table that is not in the schema.
QStringList createStatements(const QString& table);

// CREATE VIEW statements of every stored view, in dependency order.
QStringList viewStatements();

// The names of the stored views, in the order of viewStatements().
QStringList viewNames();

// The rows a new company database starts with: the settings rows and code-book headers of BAS,
// the accounts of FN, the price-grade and other reference rows the windows only update.
std::vector<Sql> seedRows();

// The keys (FN_KEY) of the heading accounts of the chart of accounts, the rows with FN_UP = 1.
QStringList headingAccounts();

// Schema version recorded in PRAGMA user_version of a database this program created: the number
// of the last step of the schema upgrade (data/SchemaUpgrade.h), whose steps it needs none of.
constexpr int kVersion = 27;

// The refusal of a book that records a version above kVersion (`version`): a newer release of the
// program made it, and this one would read and write a structure it does not know.
QString NewerBookText(int version);

}  // namespace Schema

// Creates "Halvane.MDB" in the folder (which must not hold one yet) with every table, view and
// seed row, and one administrator row in ST (level "0", all rights) with the chosen id, name and
// password (stored hashed). False with a Korean error text on failure; nothing is left behind.
bool CreateCompanyDatabase(const QString& folder, const QString& adminId, const QString& adminName,
                           const QString& adminPassword, QString* error);

// The file names of a company's databases within its folder.
QString MainDbFile(const QString& folder);  // folder + "/Halvane.MDB"
QString WorkDbFile(const QString& folder);  // folder + "/WORK.MDB"
