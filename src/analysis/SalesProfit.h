#pragma once
// Sales profit by product ("REP_PE_31") and by customer ("REP_PE_32"): the sales lines of a period
// with their cost and profit, grouped by product class and product, or by customer group and
// customer. Only confirmed vouchers count (PE_CK above "0"). The unit cost of a line comes from its
// cost basis:
//   "1" the product's cost price PR_OP0 (a product missing from PR: no cost, no profit);
//   "2" the unit price of the latest normal purchase receipt of the product on or before the line's
//       date, the latest by date and then by entry (a purchase return never sets it; no receipt:
//       no cost, no profit);
//   "3" by product only: the stock issues of confirmed sales, returns included, with the cost the
//       first-in-first-out valuation wrote into IV (IV_SLAMT) as written, so that a return, whose
//       quantity and amounts are negative, is signed once; an issue not yet valued (IV_SLQTY 0)
//       has no cost and no profit.
// By customer, every basis but "2" costs by PR_OP0. Amounts and profits are rounded by the amount
// settings, unit figures (amount / quantity) by the price settings; a zero quantity has no unit
// figure. A missing class or group is "". Every figure is a plain decimal text ("" for none).
#include "platform/Decimal.h"
#include "preview/ReportPrint.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace analysis {

enum class ProfitBy { Product, Customer };

struct ProfitFilter {
    ProfitBy by = ProfitBy::Product;
    QString basis = QStringLiteral("1");
    QString from, to;  // "YYYY-MM-DD", both included
};

// The grid's columns; by product 1 class, 2 product code, 3 name, 4 date, 5 customer, 6 spec.;
// by customer 1 group, 2 customer, 3 date, 4 product code, 5 name, 6 spec.; both 7 quantity,
// 8 unit cost, 9 unit price, 10 profit, 11 memo.
enum ProfitCol { PcOutline, PcGroup, PcSecond, PcThird, PcQty = 7, PcUnitCost, PcUnitPrice, PcProfit, PcMemo, PcCount };

struct ProfitRow {
    enum Kind { Line, GrandTotal, Group, Sub } kind = Line;
    QStringList cells;  // PcCount cells
};

struct ProfitList {
    bool ok = false;
    QString error;
    std::vector<ProfitRow> rows;  // "[합계]", then each group's "[분류] " row, each "[소계] " row, its lines
    qint64 lines = 0;
};

// The grid of a view; no rows at all (not even the grand total) when no line is found.
ProfitList readSalesProfit(const ProfitFilter& f);

// The banded print of the lines a view of the same filter shows ("DR_REP_PE_31" / "DR_REP_PE_32"):
// groups by class or group code, then by product or customer code, each holding its lines.
preview::ReportPrint salesProfitPrint(const ProfitFilter& f, const QString& caption);

// The preview head of the basis "2" print: caption, report key, period, program id, "".
QStringList profitPreviewHead(const ProfitFilter& f, const QString& caption);

// Whether a basis prints through the preview (the grid as viewed) rather than the banded layout,
// and whether it prints at all.
bool printsThroughPreview(const ProfitFilter& f);
bool printsAtAll(const ProfitFilter& f);

}  // namespace analysis
