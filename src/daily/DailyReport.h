#pragma once
// The daily report sheet of one date, computed from the main database: the day's and the month's
// sales, purchases, receipts, payments and general expenses, and the eight balance lines with the
// previous day's balance, the day's increase and decrease and the balance after the day. Every
// figure is summed exactly (hv::Decimal) and written in the amount display format; a sum over no
// rows leaves its cell empty. Account keys compare the account head and the sub-account column by
// column.
#include "daily/DailyReportSheet.h"

#include <QDate>
#include <QString>

namespace daily {

// Fills *sheet for the date. The sheet is cleared first; a read that fails stops the computation
// there: false with the reason in *error, and the sheet is left cleared, so that no half-computed
// sheet can be saved or printed.
bool computeDailyReport(const QDate& date, DailyReportSheet* sheet, QString* error);

}  // namespace daily
