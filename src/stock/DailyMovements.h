#pragma once
// Daily receipts and issues "일일 입출 재고현황": per product the purchases ("23") and other
// receipts, the sales ("13") and other issues of one day, or of its month up to that day, and
// the stock at the end of that day; in one depot or in all. A product without a movement in the
// period is left out. The stock counts from the opening stock of the day's own year, as the
// stock at a date does.
#include "platform/Decimal.h"
#include "preview/ReportPrint.h"

#include <QString>
#include <vector>

namespace stock {

struct DailyFilter {
    QString date;              // "YYYY-MM-DD"
    bool monthToDate = false;  // the period from the first of the date's month
    QString depot;             // "" all depots
};

struct DailyRow {
    QString code, name, spec, unit;
    hv::Decimal purchases, otherReceipts, sales, otherIssues, stock;
};

// The window's caption for the mode: "당월 입출 재고현황" or "일일 입출 재고현황".
QString DailyCaption(bool monthToDate);

// The rows, by product name; false with the reason when a read fails (no row then).
bool DailyRows(const DailyFilter& filter, std::vector<DailyRow>* rows, QString* error);

// The print "DR_IV_04"; depotText is the depot combo as it reads.
preview::ReportPrint DailyPrint(const DailyFilter& filter, const QString& depotText);

}  // namespace stock
