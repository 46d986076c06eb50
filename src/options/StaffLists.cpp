/*
 * Builds the SQL and lists for the staff screens: department and staff pick-lists, a
 * field-filtered staff overview, and a birthday list for a year and month. Search text is always
 * bound through a LIKE parameter. Column names come only from fixed tables, and an unknown caption
 * or column yields a query that returns no rows. The birthday list reads every staff row and
 * shifts each birth date into the requested year.
 */
#include "options/StaffLists.h"

#include "common/DbRead.h"
#include "common/Lunar.h"
#include "lookup/LookupQueries.h"
#include "platform/NumberText.h"

namespace options {

namespace {

// The trailing space lets WHERE or ORDER BY be appended directly.
const QString kStaffColumns = QStringLiteral("SELECT ST_CODE, ST_NAME, ST_PHONE FROM ST ");

const QString kOverviewColumns =
    QStringLiteral("SELECT ST_NAME, ST_DUTY, ST_NO, ST_PHONE, ST_CP, ST_INDATE, ST_BIRTH, ST_LVL, "
                   "IFNULL(ST_ADDR1, '') || ' ' || IFNULL(ST_ADDR2, ''), ST_CODE FROM ST ");

}  // namespace

Sql DepartmentListSql()
{
    return Sql(QStringLiteral("SELECT BAS_CODE, BS_NAME1 FROM BAS WHERE SUBSTR(BAS_CODE, 1, 2) = 'C5' ORDER BY BAS_CODE"));
}

Sql DepartmentStaffSql(const QString& department)
{
    // Staff of one department, matched exactly on ST_POST.
    return Sql(kStaffColumns + QStringLiteral("WHERE ST_POST = ? ORDER BY ST_NAME"), {department});
}

Sql StaffSearchSql(const QString& caption, const QString& text)
{
    static const struct {
        const char* caption;
        const char* column;
    } kColumns[] = {{"코드", "ST_CODE"}, {"사원", "ST_NAME"}, {"전화", "ST_PHONE"}};
    // The caption must equal one of the three labels exactly; the column name is taken from this
    // table, never from the caller.
    for (const auto& c : kColumns) {
        if (caption == QString::fromUtf8(c.caption)) {
            return Sql(kStaffColumns + QStringLiteral("WHERE ") + QLatin1String(c.column) +
                           QStringLiteral(" LIKE ? ESCAPE '\\' ORDER BY ST_NAME"),
                       {lookup::LookupQueries::likeContains(text)});
        }
    }
    // An unknown caption matches no rows instead of listing all staff.
    return Sql(kStaffColumns + QStringLiteral("WHERE 0 = 1"));
}

const std::vector<OverviewField>& OverviewFields()
{
    static const std::vector<OverviewField> fields = {
        {QStringLiteral("사 원 명"), QStringLiteral("ST_NAME")},  {QStringLiteral("입 사 일"), QStringLiteral("ST_INDATE")},
        {QStringLiteral("부    서"), QStringLiteral("ST_POST")},  {QStringLiteral("직    책"), QStringLiteral("ST_DUTY")},
        {QStringLiteral("생년월일"), QStringLiteral("ST_BIRTH")}, {QStringLiteral("주    소"), QStringLiteral("ST_ADDR1")},
        {QStringLiteral("레    벨"), QStringLiteral("ST_LVL")},
    };
    return fields;
}

Sql OverviewSql(const QString& column, const QString& text)
{
    // An empty column lists every staff member by name; a column not in OverviewFields gives an
    // empty result.
    if (column.isEmpty())
        return Sql(kOverviewColumns + QStringLiteral("ORDER BY ST_NAME"));
    for (const OverviewField& f : OverviewFields()) {
        if (f.column == column)
            return Sql(kOverviewColumns + QStringLiteral("WHERE ") + f.column +
                           QStringLiteral(" LIKE ? ESCAPE '\\' ORDER BY ST_NAME"),
                       {lookup::LookupQueries::likeContains(text)});
    }
    return Sql(kOverviewColumns + QStringLiteral("WHERE 0 = 1"));
}

std::vector<BirthdayRow> BirthdayList(int year, int month, bool* ok)
{
    const hv::ReadRows read = hv::readRows(
        Sql(QStringLiteral("SELECT ST_NAME, ST_BIRTH, ST_DUTY, ST_PHONE, ST_CP, ST_INDATE, ST_LVL, "
                           "IFNULL(ST_ADDR1, '') || ' ' || IFNULL(ST_ADDR2, ''), ST_SECT FROM ST")));
    // The flag reports the read; a failed read gives an empty list.
    hv::setFlag(ok, read.ok);
    std::vector<BirthdayRow> out;
    const QString yearText = QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
    for (int r = 1; r <= read.rows; ++r) {
        const QString birth = read.at(r, 1);
        // Assumes birth is "YYYY-MM-DD": for example, "1980-03-15" in year 2024 becomes
        // "2024-03-15".
        QString birthday = yearText + birth.mid(4);
        // ST_SECT "2" marks a lunar birthday. When LUNAR_CONVERT succeeds, the date is rebuilt
        // from y, m and d zero-padded; on failure the shifted text is kept.
        if (read.at(r, 8).trimmed() == QLatin1String("2")) {
            int y = year;
            int m = hv::wholeValue(birth.mid(5, 2));
            int d = hv::wholeValue(birth.mid(8, 2));
            QString weekday;
            if (LUNAR_CONVERT(y, m, d, weekday))
                birthday = QStringLiteral("%1-%2-%3").arg(y, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'))
                               .arg(d, 2, 10, QLatin1Char('0'));
        }
        // Month 0 keeps every row; otherwise the month is read from the converted date.
        if (month != 0 && hv::wholeValue(birthday.mid(5, 2)) != month)
            continue;
        out.push_back(BirthdayRow{read.at(r, 0), birthday, read.at(r, 2), read.at(r, 3), read.at(r, 4), read.at(r, 5),
                                  read.at(r, 6), read.at(r, 7)});
    }
    return out;
}

const QStringList& MonthItems()
{
    static const QStringList items = [] {
        QStringList l{QStringLiteral("전체")};
        for (int m = 1; m <= 12; ++m)
            l << QStringLiteral("%1월").arg(m, 2);
        return l;
    }();
    return items;
}

int MonthOfItem(const QString& item)
{
    // The first two characters of a month item hold the padded number; " 3월" gives " 3".
    return hv::wholeValue(item.left(2));
}

}  // namespace options
