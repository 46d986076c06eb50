/*
 * Reads memo columns of code-book groups for document footers through readRows. Both functions
 * replace the caller's list only when at least one row came back, so a failed or empty read keeps
 * the old values.
 */
#include "common/BasGroups.h"

#include "data/DataArray.h"
#include "data/VornDBPro.h"
#include "common/DbRead.h"

#include <algorithm>

void GET_BAS_GROUPS(const QString& prefixes, QStringList& values)
{
    QVariantList params;
    QStringList marks;
    // "P1','P2" splits into P1 and P2; each is bound as its own parameter with one placeholder.
    for (const QString& p : prefixes.split(QStringLiteral("','"))) {
        params << p;
        marks << QStringLiteral("?");
    }
    const hv::ReadRows read = hv::readRows(Sql(QStringLiteral("SELECT BAS_CODE, BS_M1 FROM BAS WHERE SUBSTR(BAS_CODE, 1, 2) IN (") +
                                      marks.join(QLatin1Char(',')) + QStringLiteral(") ORDER BY BAS_CODE"),
                                  params));
    const int rows = read.rows;
    const DataArray& a = read.arr;
    if (rows <= 0)
        return;
    QStringList out;
    out.reserve(rows);
    // Row 0 of the array holds the field names, so the values run from row 1; column 1 is BS_M1.
    for (int r = 1; r <= rows; ++r)
        out << a.at(r, 1);
    values = out;
}

void GET_BAS_GROUP(const QString& prefix, QStringList& values)
{
    const hv::ReadRows read = hv::readRows(Sql(QStringLiteral("SELECT BAS_CODE, BS_NAME1, BS_NAME2, BS_M1, BS_M2, BS_M3, BS_M4 "
                                                 "FROM BAS WHERE SUBSTR(BAS_CODE, 1, 2) = ? ORDER BY BAS_CODE"),
                                  {prefix}));
    const int rows = read.rows;
    const DataArray& a = read.arr;
    if (rows <= 0)
        return;
    QStringList out;
    // At least six elements, so indexes 4 and 5 exist even with fewer rows. With two rows the list
    // is BS_M1 of rows 1 and 2, "", "", then BS_M2 and BS_M4 of row 1; with five or more rows,
    // entries 4 and 5 are overwritten below.
    const int size = std::max(rows, 6);
    for (int i = 0; i < size; ++i)
        out << QString();
    for (int r = 1; r <= rows; ++r)
        out[r - 1] = a.at(r, 3);
    out[4] = a.at(1, 4);
    out[5] = a.at(1, 6);
    values = out;
}
