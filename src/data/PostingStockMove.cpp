// Stock-move vouchers (transfer, adjustment, after-sales, borrowing, lending, samples).
#include "data/PostingRows.h"
#include "data/Transaction.h"
#include "data/VornDBPro.h"

using namespace posting;

namespace {

void writeStockMove(Transaction& tx, const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD)
{
    tx.exec(headerInsert("PE", FD));
    for (int i = 1; i <= PD.upperBound() && tx.ok(); ++i)
        if (hasProduct(PD[i]))
            tx.exec(psInsert(PD[i]));
    if (number(FD[PeHead::PE_CK]) == 0)
        return;

    const bool incoming = FD[PeHead::PE_JR] == QLatin1String("I");
    const bool transfer = FD[PeHead::PE_GU] == QLatin1String("81");
    for (int i = 1; i <= PD.upperBound() && tx.ok(); ++i) {
        const PS_LINE& L = PD[i];
        if (!hasProduct(L))
            continue;
        StockRow r = lineStock(FD, L, incoming);
        tx.exec(ivInsert(r));
        if (transfer) {
            // The counter depot moves the other way.
            r.in = !incoming;
            r.depotCode = FD[PeHead::PE_CTCODE];
            r.depotName = FD[PeHead::PE_CTNAME];
            tx.exec(ivInsert(r));
        }
    }
}

}  // namespace

void VornDBPro::PE_INS80(const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD)
{
    Transaction tx(*this);
    refuseNonNumbers(tx, FD, PD);
    writeStockMove(tx, FD, PD);
    finishPosting(tx, FailureText::Numbered);
}

void VornDBPro::PE_UPT80(const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD)
{
    Transaction tx(*this);
    refuseNonNumbers(tx, FD, PD);
    if (deleteEditingVoucher(tx, FD[PeHead::PE_ID])) {
        writeStockMove(tx, FD, PD);
    }
    finishPosting(tx, FailureText::NumberedTrimmed);
}

void VornDBPro::PE_CNL80(const PE_HEAD_ARR& FD, const QString& /*peId*/)
{
    Transaction tx(*this);
    unconfirmStock(tx, FD[PeHead::PE_ID]);
    finishPosting(tx, FailureText::Listed);
}
