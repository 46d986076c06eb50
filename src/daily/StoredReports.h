#pragma once
// The list of stored daily report sheets whose date lies in a range (both bounds included): per
// sheet its row id (the reopen key), date, save time, the user who saved it, the five day totals
// and the balance after the day of the eight lines, as stored.
#include "platform/Grid.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace daily {

struct StoredReportRow {
    qint64 rowId = 0;
    QStringList cells;  // the 16 columns of the list, in its order
};

// The list's 16 columns: header, design width (twips) and alignment.
struct StoredReportColumn {
    const char* caption;
    int width;
    hv::GridAlign align;
};
const std::vector<StoredReportColumn>& storedReportColumns();

// The sheets from `from` to `to` ("YYYY-MM-DD"), by date and save time. False with the reason in
// *error when the read fails.
bool storedReports(const QString& from, const QString& to, std::vector<StoredReportRow>* rows, QString* error);

}  // namespace daily
