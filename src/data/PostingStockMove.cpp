// Stock-move vouchers (transfer, adjustment, after-sales, borrowing, lending, samples).
#include "data/PostingRows.h"
#include "data/Transaction.h"
#include "data/VornDBPro.h"

using namespace posting;

namespace {

bool isTransfer(const PE_HEAD_ARR& FD)
{
    return FD[PeHead::PE_GU] == QLatin1String("81");
}

// A transfer moves each line out of its depot into the counterpart depot: into its own depot the
// two stock rows would cancel out and collide on the stock key, so it is refused before anything
// is written, naming the line.
bool refuseTransferToOwnDepot(Transaction& tx, const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD)
{
    if (!isTransfer(FD))
        return false;
    for (int i = 1; i <= PD.upperBound(); ++i) {
        if (hasProduct(PD[i]) && PD[i][PsLine::PS_HCTCODE].trimmed() == FD[PeHead::PE_CTCODE].trimmed()) {
            tx.refuse(sameDepotText() + QStringLiteral(" (%1행 %2)").arg(i).arg(FD[PeHead::PE_CTCODE].trimmed()));
            return true;
        }
    }
    return false;
}

void writeStockMove(Transaction& tx, const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD,
                    const std::vector<LineFigures>& figures)
{
    if (refuseTransferToOwnDepot(tx, FD, PD))
        return;
    tx.exec(headerInsert("PE", FD));
    for (int i = 1; i <= PD.upperBound() && tx.ok(); ++i)
        if (hasProduct(PD[i]))
            tx.exec(psInsert(PD[i], figures[static_cast<size_t>(i)]));
    if (number(FD[PeHead::PE_CK]) == 0)
        return;

    const bool incoming = FD[PeHead::PE_JR] == QLatin1String("I");
    const bool transfer = isTransfer(FD);
    for (int i = 1; i <= PD.upperBound() && tx.ok(); ++i) {
        const PS_LINE& L = PD[i];
        if (!hasProduct(L))
            continue;
        StockRow r = lineStock(FD, L, figures[static_cast<size_t>(i)], incoming);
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
    const std::vector<LineFigures> figures = refuseNonNumbers(tx, FD, PD);
    writeStockMove(tx, FD, PD, figures);
    finishPosting(tx, FailureText::Numbered);
}

void VornDBPro::PE_UPT80(const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD)
{
    Transaction tx(*this);
    const std::vector<LineFigures> figures = refuseNonNumbers(tx, FD, PD);
    if (deleteEditingVoucher(tx, FD[PeHead::PE_ID])) {
        writeStockMove(tx, FD, PD, figures);
    }
    finishPosting(tx, FailureText::NumberedTrimmed);
}

void VornDBPro::PE_CNL80(const PE_HEAD_ARR& FD, const QString& /*peId*/)
{
    Transaction tx(*this);
    unconfirmStock(tx, FD[PeHead::PE_ID]);
    finishPosting(tx, FailureText::Listed);
}
