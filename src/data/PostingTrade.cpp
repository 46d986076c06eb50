// Sales and purchase vouchers: posting, replacing and unconfirming.
#include "data/Clock.h"
#include "data/DeliveredQty.h"
#include "data/PostingRows.h"
#include "data/SettlementIds.h"
#include "data/Transaction.h"
#include "data/VornDBPro.h"

#include <QDate>
#include <algorithm>

using namespace posting;

namespace {

bool isTradeKind(const QString& gu)
{
    return gu == QLatin1String("13") || gu == QLatin1String("23");
}

bool isReturn(const QString& jr)
{
    return jr.trimmed() == QLatin1String("R");
}

// The refusal of a quantity given back that the order's lines of the product never received.
QString overReturnText(const QString& orderId, const QString& prCode)
{
    return QStringLiteral("주문서에 납품된 수량보다 많이 되돌릴 수 없습니다: %1 %2").arg(orderId.trimmed(), prCode);
}

// The refusal of a voucher linked to an order document that is not stored.
QString missingOrderText(const QString& orderId)
{
    return QStringLiteral("연결된 주문서가 없습니다: %1").arg(orderId.trimmed());
}

// Moves qty (positive: delivered, negative: given back) onto the order lines of one product.
// Giving back more than the lines hold is refused (through tx): the delivered quantity of an
// order never goes below 0, and what the vouchers delivered stays what the lines show.
bool moveDelivered(Transaction& tx, const QString& orderId, const QString& prCode, hv::Decimal qty)
{
    if (qty == 0)
        return true;
    std::vector<QVariantList> rows;
    if (!tx.query(Sql(QStringLiteral("SELECT PS_NO, COALESCE(PS_SQTY, 0), COALESCE(PS_EQTY, 0) FROM mPS "
                                     "WHERE PE_ID = ? AND PR_CODE = ? ORDER BY PS_NO"),
                      {orderId, prCode}),
                  &rows))
        return false;
    std::vector<OrderLineQty> lines;
    lines.reserve(rows.size());
    hv::Decimal held;
    for (const QVariantList& r : rows) {
        lines.push_back({hv::Decimal::fromSql(r.value(1)), hv::Decimal::fromSql(r.value(2))});
        held += std::max(hv::Decimal(), lines.back().delivered);
    }
    if (!lines.empty() && -qty > held) {
        tx.refuse(overReturnText(orderId, prCode));
        return false;
    }
    const std::vector<hv::Decimal> after = SpreadDelivered(lines, qty);
    for (size_t i = 0; i < after.size(); ++i) {
        if (after[i] == lines[i].delivered)
            continue;
        if (!tx.exec(Sql(QStringLiteral("UPDATE mPS SET PS_EQTY = ? WHERE PE_ID = ? AND PS_NO = ?"),
                         {after[i].toDouble(), orderId, rows[i].value(0)})))
            return false;
    }
    return true;
}

// The automatic settlement entry of a confirmed voucher's cash part. AC_ELINK marks it as the
// posting's own, so that unconfirming removes this entry and no entry a user wrote.
bool insertCashEntry(Transaction& tx, const PE_HEAD_ARR& FD)
{
    const QString acGu = (hv::RoundTo(number(FD[PeHead::PE_GU]), 0, hv::RoundCut) + 2).toText();
    // The id takes the day of posting; its sequence follows the rule of the entry windows.
    const QString today = hv::clock::today().toString(QStringLiteral("yyyy-MM-dd"));
    std::vector<QVariantList> rows;
    if (!tx.query(settlement::nextSequenceQuery(today, acGu), &rows))
        return false;
    const int seq = rows.empty() ? 1 : rows.front().value(0).toInt();
    const QString acId = settlement::id(today, acGu, seq, FD[PeHead::PE_UCODE]);
    const QString e;
    return tx.exec(Sql(
        QStringLiteral("INSERT INTO AC (AC_ID,AC_NO,AC_CK,AC_GU,AC_DC,AC_PDATE,AC_SDATE,AC_RCTCODE,AC_CTCODE,"
                       "AC_CTNAME,AC_CTMAN,AC_FNCD1,AC_FNCD2,AC_AMT,AC_REM1,AC_REM2,AC_REM3,AC_REM4,AC_REM5,"
                       "AC_LINK,AC_BILLSRC,AC_BILLSPC,AC_BILLENDGU,AC_BILLENDCT,AC_BILLBAL,AC_UCODE,AC_UNAME,"
                       "AC_PEID,AC_CARDCK,AC_ELINK) "
                       "VALUES (?,1,'1',?,?,?,?,?,?,?,?,'111010','00',?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        {acId, acGu, FD[PeHead::PE_GU] == QLatin1String("13") ? QStringLiteral("D") : QStringLiteral("C"),
         FD[PeHead::PE_PDATE], FD[PeHead::PE_SDATE], FD[PeHead::PE_RCTCODE], FD[PeHead::PE_CTCODE],
         FD[PeHead::PE_CTNAME], FD[PeHead::PE_CTMAN], number(FD[PeHead::PE_EC]).toDouble(), QStringLiteral("물품대"),
         e, e, e, e, FD[PeHead::PE_ID], e, e, e, e, e, FD[PeHead::PE_UCODE], FD[PeHead::PE_UNAME], FD[PeHead::PE_ID],
         e, FD[PeHead::PE_ID]}));
}

// The date part of a voucher date ("YYYY-MM-DD", a time of day dropped).
QString datePart(const QString& d)
{
    return d.trimmed().left(10);
}

// The statements of a new voucher, after any delete of a replace.
void writeVoucher(Transaction& tx, const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD,
                  const std::vector<LineFigures>& figures)
{
    const QString gu = FD[PeHead::PE_GU];
    const QString jr = FD[PeHead::PE_JR];
    const QString link = FD[PeHead::PE_LINK].trimmed();
    const bool confirmed = number(FD[PeHead::PE_CK]) != 0;

    tx.exec(headerInsert("PE", FD));
    // A delivery names a stored order: a link to none would move no delivered quantity and
    // point nowhere.
    int orders = 0;
    if (!link.isEmpty() && tx.exec(Sql(QStringLiteral("UPDATE mPE SET PE_CK = '2' WHERE PE_ID = ?"), {link}), &orders) &&
        orders == 0)
        tx.refuse(missingOrderText(link));
    if (confirmed && number(FD[PeHead::PE_EC]) != 0 && tx.ok())
        insertCashEntry(tx, FD);

    for (int i = 1; i <= PD.upperBound() && tx.ok(); ++i)
        if (hasProduct(PD[i]))
            tx.exec(psInsert(PD[i], figures[static_cast<size_t>(i)]));

    // The last purchase price: a normal purchase records each product's price unless a later
    // purchase is already on record.
    if (gu == QLatin1String("23") && jr.trimmed() == QLatin1String("J")) {
        const QString date = datePart(FD[PeHead::PE_PDATE]);
        for (int i = 1; i <= PD.upperBound() && tx.ok(); ++i) {
            if (!hasProduct(PD[i]))
                continue;
            tx.exec(Sql(QStringLiteral("INSERT INTO UP (UP_PRCODE, DP0, DP_DATE) VALUES (?, ?, ?) "
                                       "ON CONFLICT (UP_PRCODE) DO UPDATE SET DP0 = excluded.DP0, DP_DATE = excluded.DP_DATE "
                                       "WHERE COALESCE(UP.DP_DATE, '') = '' OR SUBSTR(UP.DP_DATE, 1, 10) <= excluded.DP_DATE"),
                        {PD[i][PsLine::PR_CODE], figures[static_cast<size_t>(i)].up.toDouble(), date}));
        }
    }

    if (!confirmed)
        return;
    const bool ret = isReturn(jr);
    if (!link.isEmpty() && isTradeKind(gu)) {
        for (int i = 1; i <= PD.upperBound() && tx.ok(); ++i) {
            if (!hasProduct(PD[i]))
                continue;
            const hv::Decimal qty = figures[static_cast<size_t>(i)].sqty;
            moveDelivered(tx, link, PD[i][PsLine::PR_CODE], ret ? -qty : qty);
        }
    }
    // One stock row per line: a sale issues, a purchase receives; a return moves the quantity
    // back (negative), at the line's price taken positive so that quantity times price is the
    // line's amount.
    const bool in = gu != QLatin1String("13");
    for (int i = 1; i <= PD.upperBound() && tx.ok(); ++i) {
        const PS_LINE& L = PD[i];
        if (!hasProduct(L))
            continue;
        StockRow r = lineStock(FD, L, figures[static_cast<size_t>(i)], in);
        if (ret) {
            r.qty = -r.qty;
            r.up = -r.up;
        }
        tx.exec(ivInsert(r));
    }
}

}  // namespace

void VornDBPro::PE_INS(const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD)
{
    Transaction tx(*this);
    const std::vector<LineFigures> figures = refuseNonNumbers(tx, FD, PD);
    writeVoucher(tx, FD, PD, figures);
    finishPosting(tx, FailureText::Numbered);
}

void VornDBPro::PE_UPT(const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD)
{
    const QString id = FD[PeHead::PE_ID];
    Transaction tx(*this);
    const std::vector<LineFigures> figures = refuseNonNumbers(tx, FD, PD);
    // The ledger-card marks of the stored lines: a line kept under its number and product was
    // printed on the card and stays marked, so that the card does not print it twice.
    std::vector<QVariantList> marks;
    tx.query(Sql(QStringLiteral("SELECT PS_NO, PR_CODE, PS_CARDCK FROM PS "
                                "WHERE PE_ID = ? AND TRIM(COALESCE(PS_CARDCK, '')) <> ''"),
                 {id}),
             &marks);
    if (deleteEditingVoucher(tx, id)) {
        writeVoucher(tx, FD, PD, figures);
        for (const QVariantList& m : marks)
            tx.exec(Sql(QStringLiteral("UPDATE PS SET PS_CARDCK = ? WHERE PE_ID = ? AND PS_NO = ? AND PR_CODE = ?"),
                        {m.value(2), id, m.value(0), m.value(1)}));
    }
    finishPosting(tx, FailureText::Numbered);
}

void VornDBPro::PE_CNL(const PE_HEAD_ARR& FD, const PS_LINE_ARR& /*PD*/, const QString& peId)
{
    // Everything given back is read from the stored voucher, not from the arrays handed in.
    const QString id = peId.trimmed().isEmpty() ? FD[PeHead::PE_ID] : peId;
    Transaction tx(*this);
    std::vector<QVariantList> head;
    tx.query(Sql(QStringLiteral("SELECT PE_GU, PE_JR, PE_LINK FROM PE WHERE PE_ID = ?"), {id}), &head);
    // An invoiced voucher stays confirmed: its lines are what the invoice holds.
    if (unconfirmHeader(tx, id))
        refuseInvoiced(tx, id);
    tx.exec(Sql(QStringLiteral("DELETE FROM IV WHERE PE_ID = ?"), {id}));
    tx.exec(Sql(QStringLiteral("DELETE FROM AC WHERE AC_LINK = ? AND AC_CK = '1' AND AC_ELINK = ?"), {id, id}));

    if (tx.ok() && !head.empty()) {
        const QString gu = head.front().value(0).toString();
        const bool ret = isReturn(head.front().value(1).toString());
        const QString link = head.front().value(2).toString().trimmed();
        if (!link.isEmpty() && isTradeKind(gu)) {
            std::vector<QVariantList> lines;
            tx.query(Sql(QStringLiteral("SELECT PR_CODE, COALESCE(PS_SQTY, 0) FROM PS "
                                        "WHERE PE_ID = ? AND COALESCE(PR_CODE, '') <> '' ORDER BY PS_NO DESC"),
                         {id}),
                     &lines);
            for (const QVariantList& l : lines) {
                if (!tx.ok())
                    break;
                // What the voucher moved goes back: a delivery gives its quantity back, a return
                // delivers it again.
                const hv::Decimal qty = hv::Decimal::fromSql(l.value(1));
                moveDelivered(tx, link, l.value(0).toString(), ret ? qty : -qty);
            }
        }
    }
    finishPosting(tx, FailureText::Numbered);
}
