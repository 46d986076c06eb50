#include "daily/StoredReports.h"

#include "common/DbRead.h"

namespace daily {

QStringList storedReportHeaders()
{
    return {QStringLiteral("일자"),     QStringLiteral("저장시점"), QStringLiteral("처리자"),   QStringLiteral("일매출"),
            QStringLiteral("일매입"),   QStringLiteral("일수금"),   QStringLiteral("일지불"),   QStringLiteral("일경비"),
            QStringLiteral("현금"),     QStringLiteral("예금"),     QStringLiteral("받을어음"), QStringLiteral("지급어음"),
            QStringLiteral("신용매출"), QStringLiteral("외상매출"), QStringLiteral("외상매입"), QStringLiteral("기타")};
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
        for (int c = 1; c < r.cols; ++c)
            row.cells << r.at(i, c);
        rows->push_back(std::move(row));
    }
    return true;
}

}  // namespace daily
