#pragma once
// The print of a daily report sheet through the banded layout DR_REP_DAY_01: the sheet's texts
// copied as the window shows them, under the date the sheet was computed for (or stored with).
// Nothing is read from the database and nothing is reformatted.
#include "daily/DailyReportSheet.h"
#include "preview/ReportPrint.h"

#include <QString>

namespace daily {

struct DailyReportPrintInput {
    QString date;       // the sheet's own date, "YYYY-MM-DD"
    QString stamp;      // the window's stamp: the time of the computation, or "작성일:" and the save time
    QString memoToday;
    QString memoNext;
    DailyReportSheet sheet;
};

preview::ReportPrint dailyReportPrint(const DailyReportPrintInput& in);

}  // namespace daily
