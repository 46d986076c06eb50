#pragma once
// The stock ledger of one product "REP_PR_01": for a period and one depot (or all), the quantity
// brought forward, every stock movement in date order with its running stock, and after each
// month a "[월계]" and a "[누계]" row.
//
// Every movement row of IV stands as its own row: two identical lines of one voucher are two
// rows, never merged into one. The quantity brought forward is the base year's opening stock
// (BIV_BASE_YEAR of the start date) plus the movements from that year's 1 January up to the day
// before the start, so a period starting on 1 January of the base year carries the opening stock
// alone. The depot chosen filters the movements and the quantity brought forward alike.
// Quantities are exact; cells hold plain number text, the window's formats only display them.
#include "platform/Decimal.h"
#include "platform/Grid.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace stock {

namespace LedgerCol {
enum Index : int { DATE, KIND, IN_QTY, IN_UP, IN_AMT, OUT_QTY, OUT_UP, OUT_AMT, STOCK, CUSTOMER, KEY, Count };
}  // namespace LedgerCol

struct LedgerColumn {
    const char* caption;
    int width;  // twips
    hv::GridAlign align;
};
const std::array<LedgerColumn, LedgerCol::Count>& LedgerColumns();

// The labels of the rows that are no movement.
QString OpeningLabel();     // "[이월]"
QString MonthLabel();       // "[월계]"
QString CumulativeLabel();  // "[누계]"

// The text of a movement kind IV_GU in column 1 ("매    출", "재고이동", ..., "그    외").
QString MoveKindText(const QString& ivGu);

// One stock movement as IV holds it.
struct LedgerMovement {
    QString date;  // "YYYY-MM-DD"
    QString kind;  // IV_GU
    hv::Decimal inQty, inUp, inAmt, outQty, outUp, outAmt;
    QString customer;  // IV_CTNAME
    QString key;       // PE_ID followed by the variant letter IV_JR
};

enum class LedgerRowType { Opening, Movement, Month, Cumulative };

struct LedgerRow {
    LedgerRowType type = LedgerRowType::Movement;
    std::vector<QString> cells;  // LedgerCol::Count texts
};

// The rows of a listing: the opening row with `broughtForward` (0 when there is none, shown as
// every other figure is), the movements in their order with the running stock, and a month and
// a cumulative row after each month's last movement and after the last (or with no movement).
std::vector<LedgerRow> LedgerRows(const std::optional<hv::Decimal>& broughtForward,
                                  const std::vector<LedgerMovement>& movements);

struct LedgerFilter {
    QDate from, to;    // both included
    QString product;   // product code
    QString depot;     // depot code; "" all depots
};

struct BroughtForward {
    bool ok = false;
    QString error;
    std::optional<hv::Decimal> qty;  // none when neither the opening stock nor a movement counts
};
// The quantity brought forward into the filter's start date.
BroughtForward QuantityBroughtForward(const LedgerFilter& filter);

struct LedgerListing {
    bool ok = false;
    QString error;  // the reason of a failed read; no row then
    std::vector<LedgerRow> rows;
};
// The ledger of the filter. An empty product lists the opening row and one empty month.
LedgerListing ListProductLedger(const LedgerFilter& filter);

// The voucher behind a movement row, opened by a double-click.
enum class VoucherWindowKind { None, Trade, StockMove };
struct DrillTarget {
    VoucherWindowKind window = VoucherWindowKind::None;
    QString caption;
    QString peGu;  // rPEGU
    QString peJr;  // rPEJR (trade vouchers only)
    QString peId;  // kPEID
};
// The target of a row's key (column 10): the id is the key without its last character, the
// variant that character, the kind characters 9 and 10 of the id. Trade vouchers of kind
// 13 or 23 with variant J or R, stock moves 81 to 86 whatever the variant; anything else
// (total rows, production vouchers, which this program has no window for) opens nothing.
DrillTarget DrillTargetOf(const QString& key);

// The print header: caption, report key "REP_PR_01", the period line, the depot and product
// line and the programme line.
QStringList LedgerPreviewHead(const QString& caption, const QDate& from, const QDate& to, const QString& depotText,
                              const QString& productText);

}  // namespace stock
