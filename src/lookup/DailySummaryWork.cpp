/*
 * Rebuilds the WORK print table from a summary grid in one PUT_DATA batch. The batch holds a
 * DELETE of every row followed by one bound INSERT per grid row, with the number columns chosen by
 * the caller's map.
 */
#include "lookup/DailySummaryWork.h"

#include "data/Session.h"
#include "data/VornDBPro.h"
#include "platform/Decimal.h"
#include "platform/Grid.h"

namespace lookup {

namespace {

// A number read from a grid cell as it is shown ("1,234" reads as 1234).
hv::Decimal cellNumber(const QString& text)
{
    // Thousands separators are removed first so the decimal parse sees plain digits, as in
    // "12,500" becoming 12500.
    QString plain = text;
    plain.remove(QLatin1Char(','));
    return hv::Decimal::fromText(plain);
}

}  // namespace

const std::vector<WorkNumberColumn>& DailySummaryWorkColumns()
{
    static const std::vector<WorkNumberColumn> kColumns = {{"COL7", 3}, {"COL8", 4}, {"COL9", 5}, {"COL10", 6}};
    return kColumns;
}

const std::vector<WorkNumberColumn>& PopupSummaryWorkColumns()
{
    static const std::vector<WorkNumberColumn> kColumns = {{"COL7", 3}, {"COL9", 4}, {"COL10", 5}};
    return kColumns;
}

bool FillDailySummaryWork(const hv::Grid& grid, const std::vector<WorkNumberColumn>& numbers, QString* error)
{
    QString columns = QStringLiteral("COL0,COL1,COL2");
    QString marks = QStringLiteral("?,?,?");
    for (const WorkNumberColumn& n : numbers) {
        columns += QLatin1Char(',') + QString::fromUtf8(n.workColumn);
        marks += QStringLiteral(",?");
    }
    // With DailySummaryWorkColumns the statement lists COL0,COL1,COL2,COL7,COL8,COL9,COL10,COL11
    // against eight placeholders.
    const QString insert =
        QStringLiteral(" INSERT INTO WORK (%1,COL11) VALUES (%2,?)").arg(columns, marks);
    StatementList list;
    list.add(Sql(QStringLiteral(" DELETE FROM WORK ")));
    // Row 0 is the caption, so grid row r goes into WORK with COL11 = r.
    for (int r = 1; r < grid.rows(); ++r) {
        QVariantList values = {grid.text(r, 0), grid.text(r, 1), grid.text(r, 2)};
        for (const WorkNumberColumn& n : numbers)
            values << cellNumber(grid.text(r, n.gridColumn)).toDouble();
        values << r;
        list.add(insert, values);
    }
    VornDBPro& db = *hv::session().gDBPro;
    db.PUT_DATA(list);
    // Status 1 is the success value; any other status leaves the reason in Description().
    if (db.Status() == 1)
        return true;
    if (error)
        *error = db.Description();
    return false;
}

}  // namespace lookup
