#pragma once
// A company database's schema held against a new company's of this release, by what the database
// itself reports (sqlite_master and the definitions in it), never by a list of names kept by hand.
// Views and triggers hold no data: they are made anew from the program's own definitions. Indexes
// of the program's names that are missing or defined otherwise are made anew too. What cannot be
// made anew (a table, a column, an object of another name) is only named, for the caller to refuse.
#include "data/Sql.h"

#include <QString>
#include <QStringList>

class VornDBPro;

namespace SchemaCheck {

// The statements that make anew every view and trigger of the program's names (the stock view IVA
// keeps whether it lists zero totals and its decimals) and every index of the program's names that
// the book lacks or defines otherwise; appended to `list`, to run in one transaction. Objects of
// other names are not touched. False when the book's schema could not be read.
bool remakeStatements(VornDBPro& db, StatementList& list);

// How the book's schema stands against a new company's, each entry as the user reads it
// ("트리거 WIPE", "색인 ZZ", "테이블 PE의 열 PE_X").
struct Differences {
    QStringList foreign;  // made by no release of the program: tables, columns, views, triggers, indexes
    QStringList missing;  // what a new company has and the book lacks
    QStringList changed;  // of the program's names but defined otherwise
    QString unreadable;   // why the schema could not be read ("" when it was)
    bool none() const { return foreign.isEmpty() && missing.isEmpty() && changed.isEmpty() && unreadable.isEmpty(); }
};
Differences differences(VornDBPro& db);

// A name as SQLite compares names: its ASCII letters in upper case, every other character as it
// is. Two names of one key are one object's to SQLite; two of different keys are two objects,
// however alike a Unicode case mapping makes them ("IX_PS_TMıD" is not "IX_PS_TMID").
QString nameKey(const QString& name);

// A schema object as the user reads it: its kind in Korean and its name ("색인 ZZ").
QString objectLabel(const QString& type, const QString& name);

// A statement's text with blanks, ASCII letter case, the quoting of names and a CREATE's IF NOT EXISTS
// made even, string literals kept as they are: two texts that SQLite reads alike compare equal.
QString normalized(const QString& sql);

}  // namespace SchemaCheck
