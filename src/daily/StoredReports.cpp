/*
 * Supplies the stored-sheet list's fixed column layout and reads the list's rows from DREPORT;
 * each row's cells line up with the 16 entries of storedReportColumns.
 */
#include "daily/StoredReports.h"

#include "common/DbRead.h"

namespace daily {

const std::vector<StoredReportColumn>& storedReportColumns()
{
    using A = hv::GridAlign;
    // Built once on first call; the order must match the SELECT in storedReports.
    static const std::vector<StoredReportColumn> columns = {
        {"일자", 1500, A::Center},     {"저장시점", 2295, A::Center}, {"처리자", 2055, A::Left},
        {"일매출", 1500, A::Right},    {"일매입", 1500, A::Right},    {"일수금", 1500, A::Right},
        {"일지불", 1500, A::Right},    {"일경비", 1500, A::Right},    {"현금", 1500, A::Right},
        {"예금", 1500, A::Right},      {"받을어음", 1500, A::Right},  {"지급어음", 1500, A::Right},
        {"신용매출", 1500, A::Right},  {"외상매출", 1500, A::Right},  {"외상매입", 1500, A::Right},
        {"기타", 1500, A::Right}};
    return columns;
}

bool storedReports(const QString& from, const QString& to, std::vector<StoredReportRow>* rows, QString* error)
{
    rows->clear();
    const hv::ReadRows r = hv::readRows(
        Sql(QStringLiteral("SELECT rowid, COL0, COL1, COL3, COL16, COL17, COL18, COL19, COL20, COL24, COL29, COL34, "
                           "COL39, COL44, COL49, COL54, COL59 FROM DREPORT WHERE COL0 BETWEEN ? AND ? "
                           "ORDER BY COL0, COL1, rowid"),
            {from, to}));
    if (!r.ok) {
        if (error)
            *error = r.error;
        return false;
    }
    for (int i = 1; i <= r.rows; ++i) {
        StoredReportRow row;
        row.rowId = r.at(i, 0).toLongLong();
        // Column 0 is the rowid, kept apart; cells takes the other 16.
        for (int c = 1; c < r.cols; ++c)
            row.cells << r.at(i, c);
        rows->push_back(std::move(row));
    }
    return true;
}

}  // namespace daily
