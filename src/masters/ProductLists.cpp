/*
 * Builds the read statements of the product window. Each function returns an Sql with its text and
 * bound values, and typed search text goes through LookupQueries::likeContains under a backslash
 * ESCAPE. Only BarcodeUses runs its statement itself, through hv::readRows. Column names put into
 * a statement's text come from fixed lists, never from the caller's text.
 */
#include "masters/ProductLists.h"

#include "common/DbRead.h"
#include "lookup/LookupQueries.h"
#include "masters/ProductTable.h"

#include <QtGlobal>

namespace masters {

Sql ProductGroupListSql(const QString& prefix)
{
    return Sql(QStringLiteral("SELECT BAS_CODE, BS_NAME1 FROM BAS WHERE SUBSTR(BAS_CODE, 1, 2) = ? ORDER BY BAS_CODE"),
               {prefix});
}

Sql GroupProductListSql(const QString& kindCode)
{
    return Sql(QStringLiteral("SELECT PR_CODE, PR_NAME, PR_STD, PR_BCODE FROM PR WHERE KIND_CODE = ? ORDER BY PR_NAME"),
               {kindCode});
}

Sql ProductListSearchSql(int listColumn, const QString& text, const QString& kindCode)
{
    static const char* const columns[4] = {"PR_CODE", "PR_NAME", "PR_STD", "PR_BCODE"};
    // qBound clamps the list column to 0..3, so -1 searches PR_CODE and 7 searches PR_BCODE; only
    // a name from the fixed array reaches the statement text.
    const QString column = QString::fromLatin1(columns[qBound(0, listColumn, 3)]);
    return Sql(QStringLiteral("SELECT PR_CODE, PR_NAME, PR_STD, PR_BCODE FROM PR WHERE %1 LIKE ? ESCAPE '\\' "
                              "AND KIND_CODE = ? ORDER BY PR_NAME")
                   .arg(column),
               {lookup::LookupQueries::likeContains(text), kindCode});
}

Sql ProductGroupSearchSql(const QString& text)
{
    // The code-book prefix is fixed to 'B0' here, while ProductGroupListSql binds it.
    return Sql(QStringLiteral("SELECT BAS_CODE, BS_NAME1 FROM BAS WHERE SUBSTR(BAS_CODE, 1, 2) = 'B0' "
                              "AND BS_NAME1 LIKE ? ESCAPE '\\' ORDER BY BAS_CODE"),
               {lookup::LookupQueries::likeContains(text)});
}

Sql ProductRowSql(const QString& code)
{
    return Sql(QStringLiteral("SELECT %1 FROM PR WHERE PR_CODE = ?").arg(PrColumnNames().join(QLatin1Char(','))), {code});
}

int BarcodeUses(const QString& barcode)
{
    const hv::ReadRows r = hv::readRows(Sql(QStringLiteral("SELECT PR_CODE FROM PR WHERE PR_BCODE = ?"), {barcode}));
    // A failed read gives 0, the same as an unused barcode, so a caller cannot tell the two apart.
    return r.ok ? r.rows : 0;
}

}  // namespace masters
