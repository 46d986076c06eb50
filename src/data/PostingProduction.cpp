// Production vouchers: the items made go into stock, the components used up come out.
#include "data/Session.h"
#include "data/PostingRows.h"
#include "data/Transaction.h"
#include "data/VornDBPro.h"

using namespace posting;

namespace {

// The lot number of a line: its memo when lots are kept by number, else the voucher's link.
QString lotOf(const PE_HEAD_ARR& FD, const PS_LINE& L)
{
    // The mode is upper-cased before the comparison, so "LotNo" also selects the line memo; any
    // other mode gives every line the voucher's PE_LINK.
    return hv::session().gLotMode.toUpper() == QLatin1String("LOTNO") ? L[PsLine::PS_MEMO] : FD[PeHead::PE_LINK];
}

void writeReceipt(Transaction& tx, const PE_HEAD_ARR& FD, const PS_LINE& L)
{
    // The made item enters stock, so its quantity, price and amount go to the IN columns; the mark
    // is forced to "J" rather than the header's PE_JR.
    StockRow r = lineStock(FD, L, figuresOf(L), true);
    r.jr = QStringLiteral("J");
    r.lotNo = lotOf(FD, L);
    r.typeA = L[PsLine::PS_TYPEA];
    tx.exec(ivInsert(r));
}

void writeIssue(Transaction& tx, const PE_HEAD_ARR& FD, const PS_LINE& L, const QString& depotCode,
                const QString& depotName)
{
    // The component leaves stock under the mark "S" from the depot passed in, not necessarily the
    // line's own depot.
    StockRow r = lineStock(FD, L, figuresOf(L), false);
    r.jr = QStringLiteral("S");
    r.depotCode = depotCode;
    r.depotName = depotName;
    // An invalid QVariant, so the stock row's IV_LOTNO is null.
    r.lotNo = QVariant();
    tx.exec(ivInsert(r));
}

// Runs for editing and confirmed vouchers alike; each line with a product is stored with its lot
// and PS_TYPEA, and the loop stops once tx fails.
void writeLines(Transaction& tx, const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD)
{
    tx.exec(headerInsert("PE", FD));
    for (int i = 1; i <= PD.upperBound() && tx.ok(); ++i)
        if (hasProduct(PD[i]))
            tx.exec(psInsert(PD[i], figuresOf(PD[i]), lotOf(FD, PD[i]), true));
}

// The components handed in as an array of their own are checked as well.
void refuseNonNumbers(Transaction& tx, const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD, const PS_LINE_ARR& BD)
{
    posting::refuseNonNumbers(tx, FD, PD);
    const QString text = nonNumberText(BD, QStringLiteral("부품 "));
    if (!text.isEmpty())
        tx.refuse(text);
}

// Components as a separate array: stock issues only.
void writeProduction(Transaction& tx, const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD, const PS_LINE_ARR& BD)
{
    writeLines(tx, FD, PD);
    // A PE_CK of 0 marks a voucher still being edited: its header and lines are saved, but it
    // writes no stock rows.
    if (number(FD[PeHead::PE_CK]) == 0)
        return;
    for (int i = 1; i <= PD.upperBound() && tx.ok(); ++i)
        if (hasProduct(PD[i]))
            writeReceipt(tx, FD, PD[i]);
    // Each component is issued from the depot named on its own line.
    for (int i = 1; i <= BD.upperBound() && tx.ok(); ++i)
        if (hasProduct(BD[i]))
            writeIssue(tx, FD, BD[i], BD[i][PsLine::PS_HCTCODE], BD[i][PsLine::PS_HCTNAME]);
}

// Components as lines numbered above 1000; element 22 of such a line may name the depot it
// leaves (a name, then the code as its last characters).
void writeProductionB(Transaction& tx, const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD)
{
    writeLines(tx, FD, PD);
    if (number(FD[PeHead::PE_CK]) == 0)
        return;
    for (int i = 1; i <= PD.upperBound() && tx.ok(); ++i) {
        const PS_LINE& L = PD[i];
        if (!hasProduct(L))
            continue;
        // PD holds both kinds: lines numbered up to 1000 are the items made, and lines above 1000
        // are components.
        if (number(L[PsLine::PS_NO]) <= 1000) {
            writeReceipt(tx, FD, L);
            continue;
        }
        const QString depot = L[PsLine::PS_TYPEA];
        if (depot.trimmed().isEmpty()) {
            writeIssue(tx, FD, L, L[PsLine::PS_HCTCODE], L[PsLine::PS_HCTNAME]);
            continue;
        }
        // With gCTCodeLen 4 and PS_TYPEA "Main store 0012", right(5) gives " 0012", so the code is
        // "0012" and the name is "Main store"; the extra character absorbs the separating space.
        const QString codeRaw = depot.right(hv::session().gCTCodeLen + 1);
        const QString name = depot.left(depot.size() - codeRaw.size()).trimmed();
        writeIssue(tx, FD, L, codeRaw.trimmed(), name);
    }
}

}  // namespace

void VornDBPro::PE_INS33(const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD, const PS_LINE_ARR& BD)
{
    Transaction tx(*this);
    // A refusal here leaves tx not ok, so finishPosting does not commit anything written
    // afterwards.
    refuseNonNumbers(tx, FD, PD, BD);
    writeProduction(tx, FD, PD, BD);
    finishPosting(tx, FailureText::Numbered);
}

void VornDBPro::PE_INS33_TypeB(const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD)
{
    Transaction tx(*this);
    // The components are lines of PD in this layout, so the three-argument posting check covers
    // them.
    refuseNonNumbers(tx, FD, PD);
    writeProductionB(tx, FD, PD);
    finishPosting(tx, FailureText::Numbered);
}

void VornDBPro::PE_UPT33(const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD, const PS_LINE_ARR& BD)
{
    Transaction tx(*this);
    refuseNonNumbers(tx, FD, PD, BD);
    // A confirmed or invoiced voucher is refused before any change; otherwise the old rows are
    // deleted and the voucher is written again as new, all within this one transaction.
    if (deleteEditingVoucher(tx, FD[PeHead::PE_ID])) {
        writeProduction(tx, FD, PD, BD);
    }
    finishPosting(tx, FailureText::NumberedTrimmed);
}

void VornDBPro::PE_UPT33_TypeB(const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD)
{
    Transaction tx(*this);
    refuseNonNumbers(tx, FD, PD);
    if (deleteEditingVoucher(tx, FD[PeHead::PE_ID])) {
        writeProductionB(tx, FD, PD);
    }
    finishPosting(tx, FailureText::NumberedTrimmed);
}

// PE_CK is set back to '0' only if it was '1', and then every IV row of the voucher is removed;
// the PE and PS rows stay.
void VornDBPro::PE_CNL33(const PE_HEAD_ARR& FD, const QString& /*ACID*/)
{
    Transaction tx(*this);
    unconfirmStock(tx, FD[PeHead::PE_ID]);
    finishPosting(tx, FailureText::Listed);
}

// Stock rows are removed by PE_ID alone, so both line layouts are cancelled the same way.
void VornDBPro::PE_CNL33_TypeB(const PE_HEAD_ARR& FD, const QString& ACID)
{
    PE_CNL33(FD, ACID);
}
