#pragma once
// The list of stored daily report sheets whose date lies in a range (both bounds included): per
// sheet its row id (the reopen key), date, save time, the user who saved it, the five day totals
// and the balance after the day of the eight lines, as stored.
#include <QString>
#include <QStringList>
#include <vector>

namespace daily {

struct StoredReportRow {
    qint64 rowId = 0;
    QStringList cells;  // the 16 columns of the list, in its order
};

// The headers of the list's 16 columns.
QStringList storedReportHeaders();

// The sheets from `from` to `to` ("YYYY-MM-DD"), by date and save time. False with the reason in
// *error when the read fails.
bool storedReports(const QString& from, const QString& to, std::vector<StoredReportRow>* rows, QString* error);

}  // namespace daily
