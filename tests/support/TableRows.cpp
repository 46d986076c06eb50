/*
 * Reads every row of each named table and turns it into one text of column=value pairs, with the
 * column names taken from row 0 of the result. Sorting makes the outcome independent of table
 * order and row order.
 */
#include "support/TableRows.h"

#include "data/DataArray.h"
#include "data/VornDBPro.h"
#include "support/TestSession.h"

QStringList TableRows(const QStringList& tables)
{
    QStringList out;
    for (const QString& t : tables) {
        DataArray a;
        int rows = 0, cols = 0;
        session->gDBPro->GET_DATA(Sql(QStringLiteral("SELECT * FROM %1").arg(t)), a, rows, cols);
        for (int r = 1; r <= rows; ++r) {
            QStringList cells;
            for (int c = 0; c < cols; ++c)
                cells << a(0, c) + QLatin1Char('=') + a(r, c);
            out << t + QLatin1Char(':') + cells.join(QLatin1Char('|'));
        }
    }
    out.sort();
    return out;
}
