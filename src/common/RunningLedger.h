#pragma once
// The running balance of a customer ledger that lists each voucher line by line: the balance
// moves by every row, and after the last line of a voucher that carries a discount a discount
// row is due, before anything that follows (the next voucher, a settlement, the month's total
// rows). The ledgers feed their records in order and write the rows themselves; this keeps the
// balance exact and says when a discount row is due.
#include "platform/Decimal.h"

#include <QString>
#include <optional>

class RunningLedger {
public:
    explicit RunningLedger(hv::Decimal opening = {}) : balance_(opening) {}

    hv::Decimal balance() const { return balance_; }
    // Moves the balance by a row: up by what raises it, down by what lowers it; the new balance.
    hv::Decimal post(hv::Decimal raise, hv::Decimal lower);

    struct DueDiscount {
        QString id;            // the voucher whose last line was just written
        hv::Decimal discount;  // not 0
    };
    // Before writing a record of voucher (or settlement) `id` with `discount`: when the id starts
    // another voucher and the voucher written so far has a discount, its discount row is due.
    std::optional<DueDiscount> next(const QString& id, hv::Decimal discount);
    // After the last record: the last voucher's discount row when it has a discount.
    std::optional<DueDiscount> finish();

    // The name cell of a discount row: "[할인:" and the voucher id as text ("[할인:...]"). An id
    // of digits only is filled with leading zeros to eighteen digits; any other id, and an id of
    // eighteen digits, stands as it is (an id never passes through a number).
    static QString discountLabel(const QString& id);

private:
    hv::Decimal balance_;
    bool started_ = false;
    QString id_;
    hv::Decimal discount_;
};
