#pragma once
// What a first-in-first-out valuation run did, and what its window says about it: "성공" only when
// every chosen product was written and every issue was covered by the receipt layers; otherwise
// the products that could not be written and each issue left uncovered (written 0).
#include "platform/Notice.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace stock {

struct FifoOutcome {
    QString readError;             // a read of the run failed: nothing was written
    qint64 products = 0;           // products chosen
    qint64 issues = 0;             // issues valued (of the latest opening-stock year on)
    qint64 issuesWritten = 0;      // issues whose cost columns changed and were written
    // Each issue the layers could not cover (written 0), in the run's order: its date, voucher and
    // line, "code - name" of its product and its quantity.
    QStringList uncoveredLines;
    QStringList failedProducts;    // "code - name : reason" of each product whose writing failed

    qint64 uncoveredIssues() const { return uncoveredLines.size(); }
    // No product matched the choice and nothing failed: the run did nothing.
    bool nothingChosen() const { return readError.isEmpty() && products == 0; }
    bool succeeded() const { return readError.isEmpty() && failedProducts.isEmpty() && uncoveredLines.isEmpty(); }

    // The closing message of a run of the window titled `caption`.
    hv::Notice notice(const QString& caption) const;
};

}  // namespace stock
