#pragma once
// The lists of the staff window as statements with bound values: the departments, the staff of
// a department, the column search over all staff, the staff overview; and the birthday list of
// a year, lunar birthdays moved to their solar day of that year. Typed texts are bound and
// matched literally; a search names its column through a fixed list, never by the text itself.
#include "data/Sql.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace options {

// The departments, the code-book group C5: code, name.
Sql DepartmentListSql();
// The staff of a department by name: code, name, home telephone.
Sql DepartmentStaffSql(const QString& department);
// The staff of every department whose column under the caption ("코드", "사원", "전화") contains
// the text, by name, in the columns of DepartmentStaffSql; any other caption lists nothing.
Sql StaffSearchSql(const QString& caption, const QString& text);

// The search fields of the overview, in their order: caption and column.
struct OverviewField {
    QString caption;
    QString column;
};
const std::vector<OverviewField>& OverviewFields();
// Every staff member by name: name, position, resident number, telephone, mobile, date joined,
// birth date, level, address (both parts joined by a blank) and, last, the staff code that opens
// the member (a member of no department included). With a column of OverviewFields,
// only the rows whose column contains the text; with any other column, no row.
Sql OverviewSql(const QString& column = QString(), const QString& text = QString());

// One row of the birthday list.
struct BirthdayRow {
    QString name, birthday, duty, phone, mobile, inDate, level, address;
};
// The staff whose birthday of `year` falls in `month` (1..12; 0 for every month), in the
// database's order. A solar birthday is the year followed by the stored date from its fifth
// character; a lunar one (ST_SECT "2") the solar day of that lunar month and day in `year`,
// which may fall in January of the next year. A lunar date the table cannot convert is shown
// as a solar one. `ok` is false after a failed read (no rows then).
std::vector<BirthdayRow> BirthdayList(int year, int month, bool* ok = nullptr);

// The month items of the birthday list: "전체", " 1월" .. " 9월", "10월" .. "12월"; the month of
// an item is the number of its first two characters (0 for "전체").
const QStringList& MonthItems();
int MonthOfItem(const QString& item);

}  // namespace options
