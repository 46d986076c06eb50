// Order documents: estimates, sales orders, purchase requests and purchase orders.
#include "data/ArrayNumber.h"
#include "data/DeliveredQty.h"
#include "data/PostingRows.h"
#include "data/Transaction.h"
#include "data/VornDBPro.h"

#include <map>

using namespace posting;

namespace {

void writeOrder(Transaction& tx, const PE_HEAD_ARR& FD, const mPM_TERM_ARR& MD, const PS_LINE_ARR& PD,
                const QVariant& peEnd)
{
    tx.exec(headerInsert("mPE", FD, peEnd));
    // The source document is carried into this one.
    if (!FD[PeHead::PE_LINK].trimmed().isEmpty())
        tx.exec(Sql(QStringLiteral("UPDATE mPE SET PE_CK = '1' WHERE PE_ID = ?"), {FD[PeHead::PE_LINK]}));
    QVariantList terms;
    for (int i = 0; i < MpmTerm::Count; ++i)
        terms << MD[i];
    tx.exec(Sql(QStringLiteral("INSERT INTO mPM (PE_ID,ST_CODE,mPM_COND,mPM_GRDAY,mPM_CSDAY,mPM_CSCT,mPM_TYPE,"
                               "mPM_MEMO1,mPM_MEMO2,mPM_MEMO3) VALUES (?,?,?,?,?,?,?,?,?,?)"),
                terms));
    for (int i = 1; i <= PD.upperBound() && tx.ok(); ++i)
        if (hasProduct(PD[i]))
            tx.exec(mpsInsert(PD[i], figuresOf(PD[i])));
}

// The open state's word of an order kind, as the order window names it.
QString openStateWord(const QString& gu)
{
    const QString g = gu.trimmed();
    if (g == QLatin1String("11"))
        return QStringLiteral("견적");
    if (g == QLatin1String("12"))
        return QStringLiteral("수주");
    if (g == QLatin1String("21"))
        return QStringLiteral("의뢰");
    if (g == QLatin1String("22"))
        return QStringLiteral("발주");
    return QString();
}

// The delivered quantities of the new lines, from the stored lines and not from the caller:
// a line kept under its number and product keeps its quantity; what stored lines that are
// gone (or changed product) held is spread over the new lines of their product. A product that
// holds a delivered quantity and has no line left is refused (through tx).
bool carryDelivered(Transaction& tx, const QString& id, PS_LINE_ARR& PD)
{
    std::vector<QVariantList> rows;
    if (!tx.query(Sql(QStringLiteral("SELECT PS_NO, PR_CODE, COALESCE(PS_EQTY, 0) FROM mPS WHERE PE_ID = ? "
                                     "ORDER BY PS_NO"),
                      {id}),
                  &rows))
        return false;
    for (int i = 1; i <= PD.upperBound(); ++i)
        if (hasProduct(PD[i]))
            PD[i][PsLine::PS_EQTY] = QStringLiteral("0");
    std::map<QString, hv::Decimal> rest;  // by product, in product order
    for (const QVariantList& r : rows) {
        const QString product = r.value(1).toString();
        const hv::Decimal delivered = hv::Decimal::fromSql(r.value(2));
        bool kept = false;
        for (int i = 1; i <= PD.upperBound() && !kept; ++i) {
            if (hasProduct(PD[i]) && PD[i][PsLine::PR_CODE] == product &&
                number(PD[i][PsLine::PS_NO]) == hv::Decimal::fromSql(r.value(0))) {
                PD[i][PsLine::PS_EQTY] = ArrayNumber::of(delivered);
                kept = true;
            }
        }
        if (!kept && delivered != 0)
            rest[product] += delivered;
    }
    for (const auto& [product, qty] : rest) {
        std::vector<int> at;
        std::vector<OrderLineQty> lines;
        for (int i = 1; i <= PD.upperBound(); ++i) {
            if (hasProduct(PD[i]) && PD[i][PsLine::PR_CODE] == product) {
                at.push_back(i);
                lines.push_back({number(PD[i][PsLine::PS_SQTY]), number(PD[i][PsLine::PS_EQTY])});
            }
        }
        if (lines.empty()) {
            tx.refuse(QStringLiteral("납품된 수량이 있는 품목은 주문서에서 뺄 수 없습니다: %1").arg(product));
            return false;
        }
        const std::vector<hv::Decimal> after = SpreadDelivered(lines, qty);
        for (size_t k = 0; k < at.size(); ++k)
            PD[at[k]][PsLine::PS_EQTY] = ArrayNumber::of(after[k]);
    }
    return true;
}

}  // namespace

void VornDBPro::mPE_INS(const PE_HEAD_ARR& FD, const mPM_TERM_ARR& MD, const PS_LINE_ARR& PD)
{
    Transaction tx(*this);
    refuseNonNumbers(tx, FD, PD);
    // A new document has delivered nothing: only the vouchers posted against it move PS_EQTY.
    PS_LINE_ARR lines = PD;
    for (int i = 1; i <= lines.upperBound(); ++i)
        if (hasProduct(lines[i]))
            lines[i][PsLine::PS_EQTY] = QStringLiteral("0");
    writeOrder(tx, FD, MD, lines, QVariant());
    finishPosting(tx, FailureText::Numbered);
}

void VornDBPro::mPE_UPT(const PE_HEAD_ARR& FD, const mPM_TERM_ARR& MD, const PS_LINE_ARR& PD)
{
    const QString id = FD[PeHead::PE_ID];
    Transaction tx(*this);
    refuseNonNumbers(tx, FD, PD);
    // Read inside the transaction, so that a delivery posted after the caller loaded the
    // document is neither undone nor written over.
    std::vector<QVariantList> rows;
    tx.query(Sql(QStringLiteral("SELECT PE_CK, PE_END, PE_GU FROM mPE WHERE PE_ID = ?"), {id}), &rows);
    QVariant peEnd;
    PS_LINE_ARR lines = PD;
    if (tx.ok() && !rows.empty()) {
        // Only an open document is saved: once carried into the next document or into a
        // voucher, its lines are what those were made from.
        if (number(rows.front().value(0).toString()) != 0)
            tx.refuse(openStateWord(rows.front().value(2).toString()) + QStringLiteral("상태에서만 저장(처리) 가능합니다"));
        // The closing mark is no column of the header array; the stored one is kept, so that
        // saving a closed order does not reopen it.
        if (!rows.front().value(1).isNull())
            peEnd = rows.front().value(1);
        carryDelivered(tx, id, lines);
    }
    tx.exec(Sql(QStringLiteral("DELETE FROM mPE WHERE PE_ID = ?"), {id}));
    if (tx.ok())
        writeOrder(tx, FD, MD, lines, peEnd);
    finishPosting(tx, FailureText::NumberedTrimmed);
}
