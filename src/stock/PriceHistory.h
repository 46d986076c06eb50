#pragma once
// The unit-price history of a product "REP_UP_01": its list prices, its latest purchase price and
// the unit prices it was sold at (every sales movement, returns included, newest first), to one
// customer or to all. The voucher windows hand a picked price back into a line.
//
// Product and customer codes are read from their boxes up to the first blank, never at a fixed
// width, so a code of any length reads whole.
#include "platform/Decimal.h"
#include "preview/ReportPrint.h"

#include <QString>
#include <vector>

namespace stock {

// The list prices of a product and its latest purchase price.
struct ProductPriceLabels {
    bool ok = false;     // false when a read failed (error says why)
    bool found = false;  // the product exists
    QString error;
    QString name, spec;                   // PR_NAME, PR_STD
    hv::Decimal consumer, sales, purchase;  // PR_OP1, PR_OP2, PR_OP0
    hv::Decimal lastPurchase;             // the newest normal purchase voucher's line price, 0 none
};
ProductPriceLabels ReadProductPrices(const QString& prCode);

// One sales movement of the history.
struct PriceHistoryRow {
    QString date;      // "YYYY-MM-DD"
    QString customer;  // IV_CTNAME
    QString product;   // IV_PRNAME
    QString spec;      // IV_PRSTD
    hv::Decimal price;  // IV_OTUP
};

struct PriceHistoryListing {
    bool ok = false;
    QString error;
    std::vector<PriceHistoryRow> rows;
};
// The sales movements of the product (to the customer; "" every customer), newest first.
PriceHistoryListing ReadPriceHistory(const QString& prCode, const QString& ctCode);

// The texts of the dialog's price labels that the print repeats.
struct PriceHistoryPrintLabels {
    QString customerBox;  // "" prints "전체"
    QString productBox;
    QString spec;
    QString consumer, sales, purchase, lastPurchase;
};
// The banded print "DR_REP_UP_01" of the history, titled with the dialog's caption.
preview::ReportPrint PriceHistoryPrint(const QString& prCode, const QString& ctCode, const QString& caption,
                                       const PriceHistoryPrintLabels& labels);

}  // namespace stock
