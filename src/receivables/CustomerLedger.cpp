/*
 * Supplies the grid layout and captions of the one-sided customer ledger, and builds it by giving
 * ReadLedgerSheet a row reader. The reader turns each read row into a LedgerRecord by its SOURCE
 * field: a voucher line gets its kind text, amounts and discount, and a settlement row gets the
 * signed amount from SettledAmount.
 */
#include "receivables/CustomerLedger.h"

namespace receivables {

const std::vector<LedgerColumn>& CustomerLedgerColumns()
{
    using A = hv::GridAlign;
    // One entry per LedgerCol column, in the same order from DATE to MEMO, built once on the first
    // call.
    static const std::vector<LedgerColumn> columns{
        {"일자", 1200, A::Center},     {"구분", 825, A::Center},      {"품명/계정", 2925, A::Left},
        {"규격", 1380, A::Left},       {"수량", 795, A::Right},       {"단가", 1005, A::Right},
        {"금액", 1305, A::Right},      {"세액", 1305, A::Right},      {"합계금액", 1305, A::Right},
        {"결제금액", 1305, A::Right},  {"잔액", 1305, A::Right},      {"비고", 900, A::Left},
    };
    return columns;
}

QString CustomerLedgerCaption(const QString& side)
{
    if (side == QLatin1String("13"))
        return QStringLiteral("매출처 원장");
    if (side == QLatin1String("23"))
        return QStringLiteral("매입처 원장");
    return QStringLiteral("거래처 원장");
}

QString CustomerLedgerBalanceCaption(const QString& side)
{
    if (side == QLatin1String("13"))
        return QStringLiteral("채권잔액");
    if (side == QLatin1String("23"))
        return QStringLiteral("채무잔액");
    return QStringLiteral("거래잔액");
}

LedgerView BuildCustomerLedger(const QString& side, const QString& code, const QString& from, const QString& to)
{
    using F = LedgerField::Index;
    // Any side other than "23", an empty one included, is read as the sales side.
    const bool receivable = side != QLatin1String("23");
    const LedgerRowReader toRecord = [receivable](const QStringList& f) {
        LedgerRecord r;
        r.date = f[F::DATE];
        r.name = f[F::NAME];
        r.spec = f[F::SPEC];
        r.id = f[F::ID];
        if (f[F::SOURCE] == kVoucherSource) {
            // Only JR "J" is a normal voucher; any other value is shown as a return.
            const bool normal = f[F::JR] == QLatin1String("J");
            r.kind = !normal ? QStringLiteral("반    품")
                             : (receivable ? QStringLiteral("매    출") : QStringLiteral("매    입"));
            r.qty = hv::Decimal::fromText(f[F::QTY]).toText();
            r.up = hv::Decimal::fromText(f[F::UP]);
            r.amt = hv::Decimal::fromText(f[F::AMT]);
            r.tax = hv::Decimal::fromText(f[F::TAX]);
            // A voucher line raises the balance by supply plus tax and never lowers it.
            r.raise = r.amt + r.tax;
            r.discount = hv::Decimal::fromText(f[F::DISCOUNT]);
            r.memo = f[F::MEMO];
        } else {
            // Kind "15" or "25" is the side's own settlement; the other rows, reached through the
            // side's account codes, are shown as transfers.
            const bool ownKind = f[F::GU] == (receivable ? QLatin1String("15") : QLatin1String("25"));
            r.kind = receivable ? (ownKind ? QStringLiteral("매출정산") : QStringLiteral("대체입금"))
                                : (ownKind ? QStringLiteral("매입정산") : QStringLiteral("대체출금"));
            // A negative result shows as a negative amount in the payment column.
            r.lower = SettledAmount(receivable, f[F::AC_DC], f[F::FNCD1], hv::Decimal::fromText(f[F::AC_AMT]));
        }
        return r;
    };
    LedgerRead read;
    // Only this side is queried, and its opening balance is read for this side alone.
    read.balanceSide = receivable ? QStringLiteral("13") : QStringLiteral("23");
    read.receivable = receivable;
    read.payable = !receivable;
    read.code = code;
    read.from = from;
    read.to = to;
    return ReadLedgerSheet(read, toRecord, LedgerShape());
}

}  // namespace receivables
