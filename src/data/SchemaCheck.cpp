#include "data/SchemaCheck.h"

#include "data/DataArray.h"
#include "data/Schema.h"
#include "data/SchemaViews.h"
#include "data/VornDBPro.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <utility>
#include <sqlite3.h>
#include <vector>

namespace SchemaCheck {

namespace {

// One entry of sqlite_master that SQLite made from a statement (the automatic indexes of keys
// have none; they follow from their table's definition).
struct Object {
    QString type;   // "table", "index", "view" or "trigger"
    QString name;   // as the book spells it
    QString table;  // the table an index or trigger belongs to
    QString sql;
    QString key() const { return type + QLatin1Char('|') + nameKey(name); }
};

// SQLite's own tables pass unexamined: the AUTOINCREMENT counters and the planner's statistics.
// Any other name beginning with "sqlite_" is examined like every other: SQLite refuses such a name
// in a CREATE but still loads it from a file's schema, so a backup can carry a trigger under it, or
// a virtual table (which has no pages of its own) under the name of one of SQLite's tables.
const QString kObjectsQuery = QStringLiteral(
    "SELECT type, name, tbl_name, sql FROM sqlite_master WHERE sql IS NOT NULL "
    "AND NOT (type = 'table' AND rootpage > 0 AND sql NOT LIKE 'CREATE VIRTUAL%' AND name COLLATE NOCASE IN "
    "('sqlite_sequence', 'sqlite_stat1', 'sqlite_stat2', 'sqlite_stat3', 'sqlite_stat4')) ORDER BY rowid");

// The objects of a new company of this release, in the order they are made: a book made in memory
// from the statements a new company takes.
const std::vector<Object>& reference()
{
    static const std::vector<Object> objects = [] {
        std::vector<Object> out;
        sqlite3* h = nullptr;
        if (sqlite3_open(":memory:", &h) != SQLITE_OK) {
            sqlite3_close(h);
            return out;
        }
        for (const QString& statement : Schema::tableStatements() + Schema::viewStatements())
            sqlite3_exec(h, statement.toUtf8().constData(), nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, kObjectsQuery.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK) {
            const auto text = [st](int c) {
                return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
            };
            while (sqlite3_step(st) == SQLITE_ROW)
                out.push_back({text(0), text(1), text(2), text(3)});
        }
        sqlite3_finalize(st);
        sqlite3_close(h);
        return out;
    }();
    return objects;
}

bool readObjects(VornDBPro& db, std::vector<Object>& out, QString* why)
{
    DataArray arr;
    int rows = 0, cols = 0;
    db.GET_DATA(Sql(kObjectsQuery), arr, rows, cols);
    if (db.Status() != 1) {
        *why = db.Description();
        return false;
    }
    for (int r = 1; r <= rows; ++r)
        out.push_back({arr.at(r, 0), arr.at(r, 1), arr.at(r, 2), arr.at(r, 3)});
    return true;
}

QString label(const Object& o)
{
    return objectLabel(o.type, o.name);
}

QString quotedName(const QString& name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// The words of a statement: names with their ASCII letters in upper case without their quotes, string literals as they
// stand, every other sign on its own; blanks and comments dropped.
QStringList tokens(const QString& sql)
{
    QStringList out;
    const int n = sql.size();
    int i = 0;
    const auto word = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); };
    while (i < n) {
        const QChar c = sql.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            while (i < n && sql.at(i) != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            const int end = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == QLatin1Char('\'')) {
            int j = i + 1;
            while (j < n && !(sql.at(j) == QLatin1Char('\'') && !(j + 1 < n && sql.at(j + 1) == QLatin1Char('\''))))
                j += sql.at(j) == QLatin1Char('\'') ? 2 : 1;
            out << sql.mid(i, j - i + 1);
            i = j + 1;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            QString name;
            int j = i + 1;
            for (; j < n; ++j) {
                if (sql.at(j) != close) {
                    name += sql.at(j);
                } else if (close != QLatin1Char(']') && j + 1 < n && sql.at(j + 1) == close) {
                    name += close;
                    ++j;
                } else {
                    break;
                }
            }
            out << nameKey(name);
            i = j + 1;
        } else if (word(c)) {
            int j = i;
            while (j < n && word(sql.at(j)))
                ++j;
            out << nameKey(sql.mid(i, j - i));
            i = j;
        } else {
            out << QString(c);
            ++i;
        }
    }
    return out;
}

// A table's definition as SQLite reads it: each column's name and definition in the table's
// order, the table's own constraints (keys, checks) and what follows the column list, each made even.
struct TableShape {
    std::vector<std::pair<QString, QString>> columns;
    const QString* definitionOf(const QString& column) const
    {
        for (const auto& [name, definition] : columns)
            if (name == column)
                return &definition;
        return nullptr;
    }
    QStringList constraints;
    QString options;
};

TableShape shapeOf(const QString& sql)
{
    static const QSet<QString> constraintWords = {QStringLiteral("CONSTRAINT"), QStringLiteral("PRIMARY"),
                                                  QStringLiteral("UNIQUE"), QStringLiteral("CHECK"),
                                                  QStringLiteral("FOREIGN")};
    TableShape shape;
    const QStringList t = tokens(sql);
    int i = static_cast<int>(t.indexOf(QStringLiteral("("))) + 1;
    if (i <= 0)
        return shape;
    int depth = 1;
    QStringList item;
    const auto take = [&shape, &item] {
        if (item.isEmpty())
            return;
        if (constraintWords.contains(item.first()))
            shape.constraints << item.join(QLatin1Char(' '));
        else
            shape.columns.emplace_back(item.first(), item.mid(1).join(QLatin1Char(' ')));
        item.clear();
    };
    for (; i < t.size() && depth > 0; ++i) {
        const QString& w = t.at(i);
        if (w == QLatin1String("("))
            ++depth;
        else if (w == QLatin1String(")") && --depth == 0)
            break;
        if (depth == 1 && w == QLatin1String(",")) {
            take();
            continue;
        }
        item << w;
    }
    take();
    shape.constraints.sort();
    shape.options = t.mid(i + 1).join(QLatin1Char(' '));
    return shape;
}

// A table of the book against the new company's table of its name.
void compareTable(const Object& ours, const Object& book, Differences& d)
{
    const TableShape want = shapeOf(ours.sql);
    const TableShape have = shapeOf(book.sql);
    const QString head = QStringLiteral("테이블 ") + book.name + QStringLiteral("의 열 ");
    bool sameColumns = want.columns.size() == have.columns.size();
    for (const auto& [column, definition] : want.columns) {
        const QString* had = have.definitionOf(column);
        if (!had)
            d.missing << head + column;
        else if (*had != definition)
            d.changed << head + column;
        sameColumns = sameColumns && had && *had == definition;
    }
    for (const auto& [column, definition] : have.columns)
        if (!want.definitionOf(column))
            d.foreign << head + column;
    // Rows are read and written by position too (INSERT ... SELECT *): a table of the same columns
    // in another order is not the same structure.
    if (sameColumns && want.columns != have.columns)
        d.changed << QStringLiteral("테이블 ") + book.name + QStringLiteral("의 열 순서");
    if (want.constraints != have.constraints || want.options != have.options)
        d.changed << QStringLiteral("테이블 ") + book.name;
}

// The definition the program gives an object of the book's: the new company's, except the stock
// view IVA, which keeps the book's choice of listing zero totals and its decimals.
QString ownDefinition(const Object& ours, const Object* book)
{
    if (ours.type == QLatin1String("view") && nameKey(ours.name) == QLatin1String("IVA") && book)
        return SchemaViews::ivaStatement(SchemaViews::ivaListsZeroTotals(book->sql), SchemaViews::ivaQtyFormat(book->sql));
    return ours.sql;
}

// The first object of each key; a later one of the same key is no object of the program's.
QHash<QString, const Object*> byKey(const std::vector<Object>& objects)
{
    QHash<QString, const Object*> out;
    for (const Object& o : objects)
        if (!out.contains(o.key()))
            out.insert(o.key(), &o);
    return out;
}

}  // namespace

QString nameKey(const QString& name)
{
    QString key = name;
    for (QChar& c : key)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return key;
}

QString objectLabel(const QString& type, const QString& name)
{
    static const QHash<QString, QString> kinds = {{QStringLiteral("table"), QStringLiteral("테이블")},
                                                  {QStringLiteral("index"), QStringLiteral("색인")},
                                                  {QStringLiteral("view"), QStringLiteral("뷰")},
                                                  {QStringLiteral("trigger"), QStringLiteral("트리거")}};
    return kinds.value(type, type) + QLatin1Char(' ') + name;
}

QString normalized(const QString& sql)
{
    QStringList t = tokens(sql);
    // SQLite keeps a statement without its IF NOT EXISTS.
    const int guard = static_cast<int>(t.indexOf(QStringLiteral("IF")));
    if (!t.isEmpty() && t.first() == QLatin1String("CREATE") && guard > 0 && guard <= 3 &&
        t.mid(guard, 3) == QStringList{QStringLiteral("IF"), QStringLiteral("NOT"), QStringLiteral("EXISTS")})
        t.remove(guard, 3);
    return t.join(QLatin1Char(' '));
}

bool remakeStatements(VornDBPro& db, StatementList& list)
{
    std::vector<Object> book;
    QString why;
    if (!readObjects(db, book, &why))
        return false;
    const QHash<QString, const Object*> books = byKey(book);
    const QHash<QString, const Object*> ours = byKey(reference());
    // A name that the book gives an object of another kind is not made here: differences() names it.
    QHash<QString, QString> kindOf;
    for (const Object& o : book)
        kindOf.insert(nameKey(o.name), o.type);
    const auto free = [&kindOf](const Object& o) {
        const QString kind = kindOf.value(nameKey(o.name));
        return kind.isEmpty() || kind == o.type;
    };
    const auto tableThere = [&books](const QString& table) {
        return books.contains(QStringLiteral("table|") + nameKey(table));
    };
    // Views may read one another and triggers read views: all go first, then all are made in the
    // new company's order.
    for (const Object& o : book)
        if ((o.type == QLatin1String("view") || o.type == QLatin1String("trigger")) && ours.contains(o.key()))
            list.add(Sql(QStringLiteral("DROP %1 %2").arg(o.type.toUpper(), quotedName(o.name))));
    for (const Object& o : reference()) {
        if (!free(o) || o.type == QLatin1String("table"))
            continue;
        const Object* had = books.value(o.key());
        if (o.type == QLatin1String("index")) {
            if (!tableThere(o.table) || (had && normalized(had->sql) == normalized(o.sql)))
                continue;
            if (had)
                list.add(Sql(QStringLiteral("DROP INDEX ") + quotedName(had->name)));
        } else if (o.type == QLatin1String("trigger") && !tableThere(o.table)) {
            continue;
        }
        list.add(Sql(ownDefinition(o, had)));
    }
    return true;
}

Differences differences(VornDBPro& db)
{
    Differences d;
    std::vector<Object> book;
    if (!readObjects(db, book, &d.unreadable))
        return d;
    const QHash<QString, const Object*> books = byKey(book);
    const QHash<QString, const Object*> ours = byKey(reference());
    if (ours.isEmpty()) {
        d.unreadable = QStringLiteral("이 프로그램의 구조를 만들지 못했습니다.");
        return d;
    }
    for (const Object& o : book)
        if (!ours.contains(o.key()) || books.value(o.key()) != &o)
            d.foreign << label(o);
    for (const Object& o : reference()) {
        const Object* had = books.value(o.key());
        if (!had)
            d.missing << label(o);
        else if (o.type == QLatin1String("table"))
            compareTable(o, *had, d);
        else if (normalized(had->sql) != normalized(ownDefinition(o, had)))
            d.changed << label(o);
    }
    return d;
}

}  // namespace SchemaCheck
