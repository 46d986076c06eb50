#pragma once
// The first-in-first-out valuation: for each chosen product the receipt layers (the opening stock
// of the latest opening-stock year, then the receipts of kinds "23", "82", "33" by date, a purchase
// return among them as a layer of its negative quantity at its own price) are taken by its issues
// (kinds "13" sales, "82" adjustments, "33" production, by date), and each issue's cost columns
// IV_SLQTY, IV_SLUP and IV_SLAMT are written. The opening value and the receipts at their own
// amounts, less the cost amounts written, are the value of the layers left. Movements count from
// the first day of the latest opening-stock year, as every stock figure does: an earlier issue is
// neither valued nor touched. Every issue of a chosen product gets its cost anew, an issue the
// layers no longer cover (and every later one of its product) 0, so no old cost stays behind; only
// the issues whose columns change are written, in one transaction per product. The cost columns
// are outside the kept stock figures, which stay as they are.
#include "stock/FifoOutcome.h"

#include <QString>
#include <functional>

namespace stock {

// Which products a run values.
struct FifoChoice {
    QString group;            // product group code (KIND_CODE); "" every group
    bool periodOnly = false;  // only products with an issue between `from` and `to`
    QString from, to;         // "YYYY-MM-DD", both days included
};

// Told before each product ("code - name", its number from 0 and the count, its issues) and after
// it, so that a window can show the progress and repaint.
struct FifoProgress {
    std::function<void(qint64 index, qint64 count, const QString& product, qint64 issues)> starting;
    std::function<void(qint64 index, qint64 count)> done;
};

// Values the chosen products of handled products (PR_CK "Y") with a product group, in the order
// of their names. The reads are made once for the whole run; a failed read writes nothing.
FifoOutcome RunFifoValuation(const FifoChoice& choice, const FifoProgress& progress = {});

// The read of the movements the run values, as the run makes it (the measurements read the same
// rows): the receipts and issues that count in the stock, in the run's order.
QString FifoMovementsQuery();

}  // namespace stock
