// Order documents: estimates, sales orders, purchase requests and purchase orders.
#include "data/PostingRows.h"
#include "data/Transaction.h"
#include "data/VornDBPro.h"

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
            tx.exec(mpsInsert(PD[i]));
}

}  // namespace

void VornDBPro::mPE_INS(const PE_HEAD_ARR& FD, const mPM_TERM_ARR& MD, const PS_LINE_ARR& PD)
{
    Transaction tx(*this);
    writeOrder(tx, FD, MD, PD, QVariant());
    finishPosting(tx, FailureText::Numbered);
}

void VornDBPro::mPE_UPT(const PE_HEAD_ARR& FD, const mPM_TERM_ARR& MD, const PS_LINE_ARR& PD)
{
    Transaction tx(*this);
    // The closing mark is no column of the header array; the stored one is kept, so that
    // saving a closed order does not reopen it.
    std::vector<QVariantList> rows;
    tx.query(Sql(QStringLiteral("SELECT PE_END FROM mPE WHERE PE_ID = ?"), {FD[PeHead::PE_ID]}), &rows);
    QVariant peEnd;
    if (!rows.empty() && !rows.front().value(0).isNull())
        peEnd = rows.front().value(0);
    tx.exec(Sql(QStringLiteral("DELETE FROM mPE WHERE PE_ID = ?"), {FD[PeHead::PE_ID]}));
    writeOrder(tx, FD, MD, PD, peEnd);
    finishPosting(tx, FailureText::NumberedTrimmed);
}
