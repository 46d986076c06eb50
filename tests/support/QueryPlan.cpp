/*
 * Runs the statement with its parameters behind EXPLAIN QUERY PLAN and keeps the last result
 * column of each row, rows numbered from 1.
 */
#include "support/QueryPlan.h"

#include "data/DataArray.h"
#include "data/VornDBPro.h"
#include "support/TestSession.h"

QStringList QueryPlanOf(const Sql& sql)
{
    DataArray arr;
    int rows = 0, cols = 0;
    session->gDBPro->GET_DATA(Sql(QStringLiteral("EXPLAIN QUERY PLAN ") + sql.text, sql.params), arr, rows, cols);
    QStringList lines;
    for (int r = 1; r <= rows; ++r)
        lines << arr.at(r, cols - 1);
    return lines;
}
