/*
 * Builds the combined ledger by handing the shared ledger reader a row converter and a shape.
 * Voucher rows become sales or purchase records, and settlement rows become receivable or payable
 * settlements. Both sides of one customer are read over the period.
 */
#include "receivables/CombinedLedger.h"

namespace receivables {

const std::vector<LedgerColumn>& CombinedLedgerColumns()
{
    // Built once, on first use, from the customer ledger's columns with only the two amount
    // captions changed.
    static const std::vector<LedgerColumn> columns = [] {
        std::vector<LedgerColumn> c = CustomerLedgerColumns();
        c[LedgerCol::RAISE].caption = "[매출/지불]";
        c[LedgerCol::LOWER].caption = "[매입/수금]";
        return c;
    }();
    return columns;
}

LedgerView BuildCombinedLedger(const QString& code, const QString& from, const QString& to)
{
    using F = LedgerField::Index;
    const LedgerRowReader toRecord = [](const QStringList& f) {
        LedgerRecord r;
        r.date = f[F::DATE];
        r.name = f[F::NAME];
        r.spec = f[F::SPEC];
        r.id = f[F::ID];
        const QString gu = f[F::GU];
        // In voucher rows, GU "13" is a sale and any other GU a purchase; JR "J" marks a normal
        // voucher and anything else a return.
        if (f[F::SOURCE] == kVoucherSource) {
            const bool sale = gu == QLatin1String("13");
            const bool normal = f[F::JR] == QLatin1String("J");
            r.kind = sale ? (normal ? QStringLiteral("매    출") : QStringLiteral("매출반품"))
                          : (normal ? QStringLiteral("매    입") : QStringLiteral("매입반품"));
            r.qty = hv::Decimal::fromText(f[F::QTY]).toText() + f[F::UNIT];
            r.up = hv::Decimal::fromText(f[F::UP]);
            r.amt = hv::Decimal::fromText(f[F::AMT]);
            r.tax = hv::Decimal::fromText(f[F::TAX]);
            (sale ? r.raise : r.lower) = r.amt + r.tax;
            r.discount = hv::Decimal::fromText(f[F::DISCOUNT]);
            r.memo = f[F::MEMO];
        } else {
            // Settlement rows with GU "15" or "25" are named for their side; any other GU gets the
            // third kind.
            r.kind = gu == QLatin1String("15")   ? QStringLiteral("매출정산")
                     : gu == QLatin1String("25") ? QStringLiteral("매입정산")
                                                 : QStringLiteral("대체입출");
            const QString fncd1 = f[F::FNCD1];
            const bool receivable = IsReceivableSettlement(fncd1, gu);
            const bool payable = IsPayableSettlement(fncd1, gu);
            const hv::Decimal amount = hv::Decimal::fromText(f[F::AC_AMT]);
            // A row of both sides lowers the receivable and the payable alike: the net is nothing.
            if (receivable && !payable)
                r.lower = SettledAmount(true, f[F::AC_DC], fncd1, amount);
            else if (payable && !receivable)
                r.raise = SettledAmount(false, f[F::AC_DC], fncd1, amount);
        }
        return r;
    };
    LedgerShape shape;
    shape.sumSupplyAndTax = false;
    // True only for the two sales kinds, so every purchase kind answers false.
    shape.discountReducesRaise = [](const QString& kind) {
        return kind == QStringLiteral("매    출") || kind == QStringLiteral("매출반품");
    };
    LedgerRead read;
    read.receivable = true;
    read.payable = true;
    read.code = code;
    read.from = from;
    read.to = to;
    return ReadLedgerSheet(read, toRecord, shape);
}

}  // namespace receivables
