/*
 * Reads one sales or purchase order with its lines, terms and the voucher lines made from it,
 * closes orders, and builds the captions and print header of the history view. LoadOrderHistory
 * runs up to three reads in turn, each keyed by the trimmed id: the lines joined to the head, then
 * the terms, then the voucher lines whose PE_LINK is that id. The later reads run only when the
 * first gives rows; a failed lines or voucher read sets ok false, while a missing terms row only
 * leaves hasTerms false. Every side caption depends only on whether the kind is "12".
 */
#include "orders/OrderHistory.h"

#include "common/DbRead.h"
#include "data/Session.h"
#include "data/Transaction.h"
#include "data/VornDBPro.h"
#include "lookup/CodeNames.h"
#include "vouchers/VoucherMath.h"

namespace orders {

using hv::Decimal;

namespace {

bool sales(const QString& kind)
{
    // Only "12" is sales; every other kind, "22", "11" or blank, takes the purchase captions.
    return kind.trimmed() == QLatin1String("12");
}

// The total row: "[합계]", empty cells and the sums of the given columns in gQtyFormat.
QStringList totalRow(const std::vector<QStringList>& rows, int cols, std::initializer_list<int> summed)
{
    // Every cell starts empty so columns not summed print blank; cols must be at least 1 for the
    // label in column 0.
    QStringList total;
    for (int c = 0; c < cols; ++c)
        total << QString();
    total[0] = QStringLiteral("[합계]");
    for (int c : summed) {
        Decimal sum;
        for (const QStringList& r : rows)
            sum += Decimal::value(r.value(c));
        total[c] = sum.format(hv::session().gQtyFormat);
    }
    return total;
}

}  // namespace

OrderHistory LoadOrderHistory(const QString& typedId)
{
    OrderHistory h;
    const QString id = typedId.trimmed();
    // The open quantity is worked out in SQL as ordered minus delivered, nulls taken as 0, e.g. 10
    // ordered and 4 delivered give 6.
    const hv::ReadRows lines = hv::readRows(
        Sql(QStringLiteral("SELECT mPE.PE_CTNAME, SUBSTR(mPE.PE_PDATE, 1, 10), mPS.PR_CODE, mPS.PR_NAME, mPS.PR_STD, "
                           "COALESCE(mPS.PS_SQTY, 0), COALESCE(mPS.PS_EQTY, 0), "
                           "COALESCE(mPS.PS_SQTY, 0) - COALESCE(mPS.PS_EQTY, 0), mPS.PR_UNT, mPS.PS_MEMO, mPE.PE_END "
                           "FROM mPE INNER JOIN mPS ON mPE.PE_ID = mPS.PE_ID WHERE mPE.PE_ID = ? ORDER BY mPS.PS_NO"),
            {id}));
    if (!lines.ok) {
        h.ok = false;
        h.error = lines.error;
        return h;
    }
    for (int r = 1; r <= lines.rows; ++r) {
        QStringList row;
        for (int c = 0; c < 11; ++c)
            row << (c >= 5 && c <= 7 ? Decimal::value(lines.at(r, c)).toText() : lines.at(r, c));
        h.lines.push_back(row);
    }
    // No lines returns with ok still true and nothing else read, so an unknown id looks like an
    // order without lines.
    if (h.lines.empty())
        return h;
    h.linesTotal = totalRow(h.lines, 11, {5, 6, 7});

    const hv::ReadRows terms = hv::readRows(
        Sql(QStringLiteral("SELECT mPM_COND, mPM_GRDAY, mPM_CSDAY, mPM_CSCT, mPM_TYPE, mPM_MEMO1, ST_CODE "
                           "FROM mPM WHERE PE_ID = ?"),
            {id}));
    // A failed or empty terms read is not an error; the labels then stay empty.
    if (terms.ok && terms.rows >= 1) {
        h.hasTerms = true;
        // Closing mark, customer and order date come from the first line, as every line carries
        // the same head values.
        h.closed = h.lines.front().value(10) == QLatin1String("Y");
        h.customer = h.lines.front().value(0);
        h.orderDate = h.lines.front().value(1);
        // ST_CODE, column 6, is shown as the staff name; the other fields map by their SELECT
        // position.
        h.staff = lookup::GET_ST_NAME(terms.at(1, 6));
        h.payTerms = terms.at(1, 0);
        h.place = terms.at(1, 3);
        h.form = terms.at(1, 4);
        h.reference = terms.at(1, 5);
        h.deliveryDate = terms.at(1, 2);
    }

    // Voucher lines are ordered by voucher id, then line number, so each voucher's lines stay
    // together.
    const hv::ReadRows vouchers = hv::readRows(
        Sql(QStringLiteral("SELECT SUBSTR(PE.PE_PDATE, 1, 10), PS.PR_CODE, PS.PR_NAME, PS.PR_STD, "
                           "COALESCE(PS.PS_SQTY, 0), PE.PE_ID, PS.PS_MEMO "
                           "FROM PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID WHERE PE.PE_LINK = ? "
                           "ORDER BY PE.PE_ID, PS.PS_NO"),
            {id}));
    if (!vouchers.ok) {
        h.ok = false;
        h.error = vouchers.error;
        return h;
    }
    for (int r = 1; r <= vouchers.rows; ++r) {
        QStringList row;
        for (int c = 0; c < 7; ++c)
            row << (c == 4 ? Decimal::value(vouchers.at(r, c)).toText() : vouchers.at(r, c));
        h.deliveries.push_back(row);
    }
    // The total row is built only when there are deliveries, so an order with nothing delivered
    // keeps an empty total.
    if (!h.deliveries.empty())
        h.deliveriesTotal = totalRow(h.deliveries, 7, {4});
    return h;
}

CloseResult CloseOrder(const QString& id, QString* error)
{
    Transaction tx(*hv::session().gDBPro);
    int changed = 0;
    // The PE_GU filter keeps estimates and requests from being closed; for those changed stays 0.
    tx.exec(Sql(QStringLiteral("UPDATE mPE SET PE_END = 'Y' WHERE PE_ID = ? AND PE_GU IN ('12', '22')"),
                {id.trimmed()}),
            &changed);
    // A failed statement and a failed commit both give Failed, with the error number and text
    // joined by " : ".
    if (!tx.ok() || !tx.commit()) {
        if (error)
            *error = QString::number(tx.errorNumber()) + QStringLiteral(" : ") + tx.errorText();
        return CloseResult::Failed;
    }
    // Zero changed rows means no order of kind "12" or "22" has that id.
    return changed > 0 ? CloseResult::Closed : CloseResult::NotFound;
}

QString HistoryNumberCaption(const QString& kind)
{
    return sales(kind) ? QStringLiteral("수주번호") : QStringLiteral("발주번호");
}

QString HistoryDateCaption(const QString& kind)
{
    return sales(kind) ? QStringLiteral("수 주 일 :") : QStringLiteral("발 주 일 :");
}

QString HistoryDeliveredCaption(const QString& kind)
{
    return sales(kind) ? QStringLiteral("*납품현황*") : QStringLiteral("*입고현황*");
}

QStringList OrderHistoryPrintHead(const HistoryHeadInput& in)
{
    QString second = HistoryDeliveredCaption(in.kind);
    // The asterisks are removed, so the print heading shows the bare words inside "[ " and " ]".
    second.remove(QLatin1Char('*'));
    return {
        sales(in.kind) ? QStringLiteral("수주서 이력조회") : QStringLiteral("발주서 이력조회"),
        QStringLiteral("CLK_UNIT_12"),
        HistoryNumberCaption(in.kind) + QStringLiteral(" : ") + in.number,
        QStringLiteral("거 래 처 : ") + in.customer,
        QStringLiteral("담 당 자 : ") + in.staff,
        QStringLiteral("결제조건 : ") + in.payTerms,
        QStringLiteral("납품장소 : ") + in.place,
        QStringLiteral("납품형태 : ") + in.form,
        QStringLiteral("참    조 : ") + in.reference,
        HistoryDateCaption(in.kind) + QLatin1Char(' ') + in.orderDate,
        QStringLiteral("납 기 일 : ") + in.deliveryDate,
        QStringLiteral("[ ") + second + QStringLiteral(" ]"),
        QStringLiteral("PGID : PREVIEW_01"),
    };
}

}  // namespace orders

