/*
 * Moves a running balance and follows the voucher being written, so that each voucher's discount
 * is reported once, when the id changes or the ledger finishes.
 */
#include "common/RunningLedger.h"

hv::Decimal RunningLedger::post(hv::Decimal raise, hv::Decimal lower)
{
    balance_ += raise;
    balance_ -= lower;
    return balance_;
}

std::optional<RunningLedger::DueDiscount> RunningLedger::next(const QString& id, hv::Decimal discount)
{
    std::optional<DueDiscount> due;
    // The first record only starts a voucher; a repeated id keeps the discount of the voucher's
    // first record.
    if (!started_ || id != id_) {
        if (started_ && !discount_.isZero())
            due = DueDiscount{id_, discount_};
        started_ = true;
        id_ = id;
        discount_ = discount;
    }
    return due;
}

std::optional<RunningLedger::DueDiscount> RunningLedger::finish()
{
    std::optional<DueDiscount> due;
    if (started_ && !discount_.isZero())
        due = DueDiscount{id_, discount_};
    // The next call to next then starts a new voucher without reporting one.
    started_ = false;
    id_.clear();
    discount_ = hv::Decimal();
    return due;
}

QString RunningLedger::discountLabel(const QString& id)
{
    bool digits = !id.isEmpty();
    for (const QChar c : id)
        digits = digits && c.isDigit();
    // For example, "123" becomes fifteen zeros followed by "123"; an empty id is not padded.
    const QString shown = digits && id.size() < 18 ? QString(18 - id.size(), QLatin1Char('0')) + id : id;
    return QStringLiteral("[할인:") + shown + QLatin1Char(']');
}
