#pragma once
// Receivable aging in monthly buckets ("거래처별 채권연령분석"): each customer's sales receivable at
// the end of a month M in eight buckets, the sales of M, M-1 .. M-6 and the balance already open
// at the end of M-7, with the receipts of M-6 .. M paid into them oldest first. A customer that
// still owes something is listed with its credit limit, the current receivable (what is left in
// the buckets, which is its receivable balance at the end of M), the turnover month (the age of
// the oldest bucket still open) and the open buckets marked. The base year is that of M, as the
// balance at M's end takes it; when an opening year begins within the seven months, its opening
// balance (which carries everything before it) is the oldest bucket.
#include "common/ReportGrid.h"
#include "platform/Decimal.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace receivables {

// The buckets by age: 0 the month M, 6 the month M-6, 7 the balance at the end of M-7.
inline constexpr int kAgingBuckets = 8;
using AgingBuckets = std::array<hv::Decimal, kAgingBuckets>;

struct AgingRow {
    QString name;             // CT_NAME
    QString creditLimit;      // CT_CL as stored
    int turnover = 0;         // the oldest bucket still above 0
    hv::Decimal receivable;   // the sum of the buckets after the receipts
    AgingBuckets buckets{};   // after the receipts
    QString code;             // CT_CODE
};

// The grid's columns: bucket b stands in column AgingFirstBucket + b.
enum AgingColumn {
    AgingName = 0, AgingLimit = 1, AgingTurnover = 2, AgingReceivable = 3, AgingFirstBucket = 4, AgingCode = 12,
    AgingColumns = 13
};

// Pays `receipts` into the buckets from the oldest to the newest: a bucket of 0 is passed over,
// every other bucket takes up what is left of the receipts (a negative bucket adds to them); a
// bucket that the receipts cover shows 0, the one where they run out keeps the rest and the
// newer buckets stay as they were. Receipts beyond every bucket are lost (all buckets 0).
void payIntoBuckets(AgingBuckets& buckets, hv::Decimal receipts);

// The customers of the month of `date` (any day of it), by name and then code; `staffCode` ""
// all customers, else only those whose staff in charge it is. False with the reason in *error
// when a read fails (no row then).
bool receivableAging(const QString& date, const QString& staffCode, std::vector<AgingRow>* rows,
                     QString* error = nullptr);

// The cells of a customer row (amounts as plain decimal text) and of the total row
// "[연령별합계]" (the sums of the receivable and of each bucket).
QStringList agingCells(const AgingRow& row);
QStringList agingTotalCells(const std::vector<AgingRow>& rows);

// receivableAging into *rows, and as the grid shows them: the customers, then the total row when
// there is a customer. A failed read gives its reason and no row.
hv::ReportGrid agingGrid(const QString& date, const QString& staffCode, std::vector<AgingRow>* rows);

// The five header lines of the print preview: title, the report key "REP_PE_54", the base month,
// the staff filter (the box as typed, "전체" when empty) and the program id.
QStringList agingPreviewHead(const QString& caption, const QString& date, const QString& staffBox);

}  // namespace receivables
