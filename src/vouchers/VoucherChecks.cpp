/*
 * Checks a trade voucher before it is saved or confirmed, and stores it. The stock and credit
 * checks apply only to normal sales ("13", "J") outside the reduced window, and hand back a notice
 * or a CreditCheck for the window to act on. The save and unconfirm calls go through gDBPro and
 * read their success from its status through StoreResult.
 */
#include "vouchers/VoucherChecks.h"

#include "common/Balances.h"
#include "data/Session.h"
#include "data/VornDBPro.h"
#include "lookup/CodeNames.h"
#include "lookup/StockQty.h"
#include "vouchers/TradeVoucher.h"

namespace vouchers {

using hv::Decimal;

std::optional<hv::Notice> StockShortageNotice(const VoucherKind& v, const QString& productCode, Decimal qty)
{
    // A return, another kind, the reduced window or gStockShortMsg other than 1 gives no warning.
    if (v.kind != QLatin1String("13") || v.variant != QLatin1String("J") || hv::session().gStockShortMsg != 1 || v.reduced)
        return std::nullopt;
    bool ok = true;
    const Decimal stock = lookup::GET_STOCK_QTY(QString(), productCode, QStringLiteral("IVA_PRCODE"), &ok);
    if (!ok)
        return ReadFailedNotice();
    const Decimal stockQty = hv::RoundTo(stock, 0, hv::RoundHalfUp);
    // Stock and difference are both rounded to whole units: stock 3 and quantity 5 give diff −2,
    // shown as "[2]".
    const Decimal diff = hv::RoundTo(stockQty - qty, 0, hv::RoundHalfUp);
    if (!diff.isNegative())
        return std::nullopt;
    return hv::Notice{QStringLiteral("[") + (-diff).format(QStringLiteral("#,###")) +
                          QStringLiteral("] 개의 재고가 부족합니다.") + QString(16, QLatin1Char(' ')) +
                          QStringLiteral("\r\r  현재고 : ") + stockQty.toText(),
                      QStringLiteral("확인"), hv::MsgIcon::Information};
}

hv::CreditCheck ConfirmCreditCheck(const VoucherKind& v, const QString& payType, const QString& customerCode,
                                   const QString& voucherDate, Decimal voucherTotal)
{
    // Only credit sales (payment type beginning "1") are checked, and only while gCreditLimitMode
    // begins with "표기".
    if (v.reduced || v.variant != QLatin1String("J") || v.kind != QLatin1String("13") ||
        payType.left(1) != QLatin1String("1") || hv::session().gCreditLimitMode.left(2) != QStringLiteral("표기"))
        return {};
    const std::optional<Decimal> limit = lookup::FIND_CT_CL(customerCode);
    bool ok = limit.has_value();
    QString balance;
    // The balance is read only for a positive limit; otherwise it stays empty and is passed on as
    // such.
    if (ok && *limit > 0)
        balance = CT_BALANCE_AT(voucherDate, customerCode, BalanceSide(v.kind, v.reduced), &ok);
    // A failed read of the limit or the balance stops the confirmation with the read-failure
    // notice.
    if (!ok) {
        hv::CreditCheck failed;
        failed.exceeded = true;
        failed.stop = true;
        failed.notice = ReadFailedNotice();
        return failed;
    }
    return hv::CheckCreditLimit(hv::session().gCreditLimitMode, limit.value_or(0), Decimal::value(balance), voucherTotal);
}

std::optional<hv::Notice> PosVoucherRefusal(const PE_HEAD_ARR& head)
{
    if (!head[PeHead::PE_MEMO].startsWith(QStringLiteral("POS")))
        return std::nullopt;
    return hv::Notice{QStringLiteral("포스에서 처리된 전표는 확정취소되지 않습니다."), QStringLiteral("포스처리"),
                      hv::MsgIcon::Critical};
}

bool StoreResult(QString* failure)
{
    // A nonzero Status after the call counts as success; otherwise gDBPro's Description becomes
    // the failure text.
    const bool ok = hv::session().gDBPro->Status() != 0;
    if (failure)
        *failure = ok ? QString() : hv::session().gDBPro->Description();
    return ok;
}

bool SaveVoucher(const PE_HEAD_ARR& head, const PS_LINE_ARR& lines, bool isNew, QString* failure)
{
    if (isNew)
        hv::session().gDBPro->PE_INS(head, lines);
    else
        hv::session().gDBPro->PE_UPT(head, lines);
    return StoreResult(failure);
}

bool UnconfirmVoucher(const PE_HEAD_ARR& head, const PS_LINE_ARR& lines, const QString& peId, QString* failure)
{
    hv::session().gDBPro->PE_CNL(head, lines, peId);
    return StoreResult(failure);
}

}  // namespace vouchers
