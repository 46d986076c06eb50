/*
 * Builds and saves order documents of kinds "11", "12", "21" and "22": it names kinds and states,
 * seeds the arrays of a new document, turns grid rows into the line array, checks the input and
 * hands the head, terms and lines to gDBPro's mPE_INS or mPE_UPT. FillOrderArrays is the path a
 * save takes: the head first (a new document draws its number again), then the terms from that
 * head's id, then the lines, then totals from those lines, and only then the customer, staff and
 * line checks. Past the number draw, all three arrays are filled before any check runs, so a
 * caller must test OrderFill::ok before SaveOrder. User code, user name and gDBPro come from
 * hv::session().
 */
#include "orders/OrderDocument.h"

#include "common/DbRead.h"
#include "common/NextNumbers.h"
#include "common/VoucherGridLayout.h"
#include "data/ArrayNumber.h"
#include "data/Session.h"
#include "data/VornDBPro.h"
#include "lookup/CodeNames.h"
#include "platform/Grid.h"
#include "vouchers/TradeVoucher.h"
#include "vouchers/VoucherMath.h"

namespace orders {

using hv::Decimal;
using TG = TradeGrid::Col;

namespace {

QString dateTimeText(const QDateTime& t)
{
    // Seconds and a 24-hour clock, so 14:05 and 02:05 stay distinct; used for PE_PDATE and
    // PE_SDATE of a new document.
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString dateText(const QDateTime& t)
{
    // Date-only text: the key passed to NEXT_MPE_NO with the kind and user code, and the stored
    // form of the validity and delivery dates in the terms.
    return t.toString(QStringLiteral("yyyy-MM-dd"));
}

QString caption(int col)
{
    // col indexes kColumns directly, so it must be a valid column of TradeGrid.
    return TradeGrid::kColumns[static_cast<size_t>(col)].captionText();
}

}  // namespace

bool IsOrderDocumentKind(const QString& kind)
{
    // A kind counts exactly when KindName gives it a name, so the two checks cannot drift apart;
    // surrounding blanks are ignored.
    return !KindName(kind).isEmpty();
}

bool IsOrderKind(const QString& kind)
{
    const QString k = kind.trimmed();
    // Trimmed like KindName, so " 12" counts; "11" and "21" have names but are not orders.
    return k == QLatin1String("12") || k == QLatin1String("22");
}

QString KindName(const QString& kind)
{
    const QString k = kind.trimmed();
    // Compared after trimming, so a padded stored PE_GU such as "12 " still matches; any other
    // text, empty included, yields an empty name.
    if (k == QLatin1String("11"))
        return QStringLiteral("견적");
    if (k == QLatin1String("12"))
        return QStringLiteral("수주");
    if (k == QLatin1String("21"))
        return QStringLiteral("의뢰");
    if (k == QLatin1String("22"))
        return QStringLiteral("발주");
    return QString();
}

QString DateCaption(const QString& kind)
{
    const QString name = KindName(kind);
    // An unknown kind gets an empty caption, not a bare suffix.
    return name.isEmpty() ? QString() : name + QStringLiteral("일자");
}

QString StateWord(const QString& kind, const QString& peCk)
{
    const QString name = KindName(kind);
    // Open only for a known kind whose PE_CK trims to exactly "0"; "1", an empty PE_CK or an
    // unknown kind all give the completed word.
    if (!name.isEmpty() && peCk.trimmed() == QLatin1String("0"))
        return name;
    return QStringLiteral("완료");
}

hv::Notice StateNotice(const QString& kind)
{
    // For an unknown kind KindName is empty, so the text starts with the state suffix.
    return {KindName(kind) + QStringLiteral("상태") + QStringLiteral("에서만 저장(처리) 가능합니다"),
            QStringLiteral("상태오류"), hv::MsgIcon::Critical};
}

QString MaskedId(const QString& id)
{
    return vouchers::MaskedVoucherId(id);
}

void InitNewDocument(PE_HEAD_ARR& head, mPM_TERM_ARR& terms, const QString& kind, const QString& variant,
                     const QDateTime& now, bool* ok)
{
    // Every element is cleared first so nothing of a previously shown document survives into the
    // new one.
    for (int i = 0; i < PeHead::Count; ++i)
        head[i].clear();
    for (int i = 0; i < MpmTerm::Count; ++i)
        terms[i].clear();
    bool read = true;
    // read starts true so a call that never sets it reports success; fillHead draws the number
    // again at save time.
    const int no = NEXT_MPE_NO(dateText(now), kind, hv::session().gUserCode, &read);
    if (ok)
        *ok = read;
    head[PeHead::PE_NO] = QString::number(no);
    // Id and number come from the same moment and draw, so PE_NO and PE_ID agree; the terms copy
    // this id at the end.
    head[PeHead::PE_ID] = DocumentId(now, kind, no, hv::session().gUserCode);
    head[PeHead::PE_GU] = kind;
    head[PeHead::PE_JR] = variant;
    head[PeHead::PE_CK] = QStringLiteral("0");
    head[PeHead::PE_PDATE] = dateTimeText(now);
    head[PeHead::PE_SDATE] = dateTimeText(now);
    // Numeric fields hold "0" rather than "" so the totals read as zero before any line exists.
    for (int i : {PeHead::PE_AMT, PeHead::PE_TAX, PeHead::PE_TOT, PeHead::PE_MISU, PeHead::PE_EC, PeHead::PE_DC})
        head[i] = QStringLiteral("0");
    head[PeHead::PE_PAYGU] = QStringLiteral("1");
    terms[MpmTerm::PE_ID] = head[PeHead::PE_ID];
}

int FillOrderLines(const hv::Grid& grid, const PE_HEAD_ARR& head, PS_LINE_ARR& lines, hv::Notice* refusal)
{
    // The array is cleared to the grid's line capacity before filling, so slots past the returned
    // count keep what the clear left.
    vouchers::CLEAR_LINE_ARR(lines, vouchers::LineCapacity(grid));
    // The VAT settings are read once and used for every row.
    const hv::VatSettings vat = hv::CurrentVatSettings();
    int n = 0;
    // Row 0 is never read; rows without a product use no line number, so lines run 1..n without
    // gaps even with blank rows between.
    for (int r = 1; r < grid.rows(); ++r) {
        if (!vouchers::LineHasProduct(grid, r))
            continue;
        Decimal cells[4];
        const int cols[4] = {TG::Qty, TG::Price, TG::Amt, TG::Vat};
        // The first cell that is not a number stops the whole fill with -1, lines already written
        // staying in the array; the refusal names row and caption, e.g. "3 " then the quantity
        // caption.
        for (int k = 0; k < 4; ++k) {
            const std::optional<Decimal> v = vouchers::CellNumber(grid, r, cols[k]);
            if (!v) {
                if (refusal)
                    *refusal = vouchers::NotANumberNotice(QString::number(r) + QLatin1Char(' ') + caption(cols[k]));
                return -1;
            }
            cells[k] = *v;
        }
        const Decimal qty = cells[0], price = cells[1], shownSupply = cells[2], shownVat = cells[3];
        // Supply is worked out again from quantity and price under the row's tax mark; the shown
        // supply only decides whose VAT counts, e.g. qty 2 at 1,000 works out 2,000, so a shown
        // 2,000 keeps the typed VAT while a shown 3,000 takes the worked one.
        const hv::LineAmounts worked = hv::LineAmountsFor(qty, price, vouchers::TaxMarkOf(grid, r), vat);
        // A VAT typed for the supply value on screen stands; one left from other figures does not.
        const Decimal lineVat = worked.supply == shownSupply ? shownVat : worked.vat;
        // A blank or non-numeric delivered cell does not refuse the save; the default Decimal is
        // stored instead.
        const Decimal delivered = vouchers::CellNumber(grid, r, TradeGrid::kDeliveredQty).value_or(Decimal());

        // n is raised before use, so the first product row fills lines[1] and lines[0] is never
        // written.
        ++n;
        PS_LINE& L = lines[n];
        vouchers::LineFromGridRow(grid, r, head, n, L);
        // These overwrite the same fields LineFromGridRow set, so the checked numbers are saved;
        // PS_AMT holds the worked supply, not the shown one.
        L[PsLine::PS_SQTY] = ArrayNumber::of(qty);
        L[PsLine::PS_EQTY] = ArrayNumber::of(delivered);
        L[PsLine::PS_UP] = ArrayNumber::of(price);
        L[PsLine::PS_AMT] = ArrayNumber::of(worked.supply);
        L[PsLine::PS_TAX] = ArrayNumber::of(lineVat);
    }
    return n;
}

namespace {

// The head as the save stores it; a new document draws its number again, from the moment of the
// save. False when that number cannot be read.
bool fillHead(const OrderInput& in, PE_HEAD_ARR& head)
{
    // A stored document keeps the PE_NO and PE_ID already in head.
    if (in.isNew) {
        bool ok = true;
        // Drawn for in.now, the save moment, so a window opened before midnight and saved after
        // gets the later day's number and id.
        const int no = NEXT_MPE_NO(dateText(in.now), in.kind, hv::session().gUserCode, &ok);
        if (!ok)
            return false;
        head[PeHead::PE_NO] = QString::number(no);
        head[PeHead::PE_ID] = DocumentId(in.now, in.kind, no, hv::session().gUserCode);
    }
    head[PeHead::PE_GU] = in.kind;
    head[PeHead::PE_JR] = in.variant;
    head[PeHead::PE_CK] = QStringLiteral("0");
    vouchers::StampHead(head, in.documentDate, in.now);
    head[PeHead::PE_CTCODE] = in.customerCode;
    head[PeHead::PE_CTNAME] = in.customerName;
    head[PeHead::PE_MISU] = QStringLiteral("0");
    head[PeHead::PE_DC] = QStringLiteral("0");
    head[PeHead::PE_PAYGU] = QStringLiteral("1");
    head[PeHead::PE_SLST] = QStringLiteral("0");
    // Cleared on every save, so any stored value of these two fields is replaced by empty text.
    head[PeHead::PE_TMID] = QString();
    head[PeHead::PE_CTMAN] = QString();
    head[PeHead::PE_MEMO] = in.reference;
    head[PeHead::PE_UCODE] = hv::session().gUserCode;
    head[PeHead::PE_UNAME] = hv::session().gUserName;
    return true;
}

void fillTerms(const OrderInput& in, const PE_HEAD_ARR& head, mPM_TERM_ARR& terms)
{
    terms[MpmTerm::PE_ID] = head[PeHead::PE_ID];
    // The first eight characters, trimmed, are the code: "S001" padded to eight and followed by a
    // name gives "S001"; an empty box gives "", which checkStaff refuses.
    terms[MpmTerm::ST_CODE] = in.staffBox.left(8).trimmed();
    terms[MpmTerm::mPM_COND] = in.payTerms;
    terms[MpmTerm::mPM_GRDAY] = dateText(in.validDate);
    terms[MpmTerm::mPM_CSDAY] = dateText(in.deliveryDate);
    terms[MpmTerm::mPM_CSCT] = in.place;
    terms[MpmTerm::mPM_TYPE] = in.form;
    terms[MpmTerm::mPM_MEMO1] = in.reference;
}

// The head's totals from the n lines filled.
void addTotals(PE_HEAD_ARR& head, const PS_LINE_ARR& lines, int n)
{
    // Sums read back from the line texts just written, so the totals agree with what is saved;
    // PE_TOT and PE_EC both get supply plus VAT, e.g. 2,000 and 200 give 2,200.
    Decimal supply, vat;
    for (int i = 1; i <= n; ++i) {
        supply += Decimal::value(lines[i][PsLine::PS_AMT]);
        vat += Decimal::value(lines[i][PsLine::PS_TAX]);
    }
    head[PeHead::PE_AMT] = ArrayNumber::of(supply);
    head[PeHead::PE_TAX] = ArrayNumber::of(vat);
    head[PeHead::PE_TOT] = ArrayNumber::of(supply + vat);
    head[PeHead::PE_EC] = ArrayNumber::of(supply + vat);
}

// The staff member in charge: given, and one of the staff.
bool checkStaff(const QString& code, OrderFill& out)
{
    const QString staffTitle = QStringLiteral("담당자");
    // An empty code is refused before any lookup; the trailing blanks are part of the notice text.
    if (code.isEmpty()) {
        out.notice = {QStringLiteral("담당자가 입력되지 않았습니다.") + QString(13, QLatin1Char(' ')), staffTitle,
                      hv::MsgIcon::Critical};
        out.focus = OrderFill::Focus::Staff;
        return false;
    }
    bool ok = true;
    // A failed read is told apart from an unknown code: only the unknown code sends focus back to
    // the staff box.
    const QString staffName = lookup::FIND_ST_NAME(code, &ok);
    if (!ok) {
        out.notice = vouchers::ReadFailedNotice();
        return false;
    }
    if (staffName.isEmpty()) {
        out.notice = {QStringLiteral("담당자 입력오류입니다.") + QString(17, QLatin1Char(' ')), staffTitle,
                      hv::MsgIcon::Critical};
        out.focus = OrderFill::Focus::Staff;
        return false;
    }
    return true;
}

}  // namespace

OrderFill FillOrderArrays(const OrderInput& in, const hv::Grid& grid, PE_HEAD_ARR& head, mPM_TERM_ARR& terms,
                          PS_LINE_ARR& lines)
{
    using Focus = OrderFill::Focus;
    OrderFill out;
    // A failed draw returns before terms and lines are touched, with focus None.
    if (!fillHead(in, head)) {
        out.notice = vouchers::ReadFailedNotice();
        return out;
    }
    fillTerms(in, head, terms);

    hv::Notice lineRefusal;
    // The refusal is held back so the customer and staff checks are reported before any cell
    // refusal.
    const int n = FillOrderLines(grid, head, lines, &lineRefusal);
    // A new document has delivered nothing, whatever its grid was loaded from.
    if (in.isNew)
        for (int i = 1; i <= n; ++i)
            lines[i][PsLine::PS_EQTY] = QStringLiteral("0");
    // Runs even when n is 0 or -1; the loop then adds nothing and the totals are zero.
    addTotals(head, lines, n);

    bool readFailed = false;
    // A failed read leaves focus None since no field is wrong; a bad customer points to the
    // customer box.
    if (!vouchers::CheckCustomer(in.customerCode, in.customerName, &out.notice, &readFailed)) {
        if (!readFailed)
            out.focus = Focus::Customer;
        return out;
    }
    // Checks the trimmed code fillTerms stored, not the raw box text.
    if (!checkStaff(terms[MpmTerm::ST_CODE], out))
        return out;
    // -1 reports the held cell refusal, 0 the no-lines notice; both send focus to the grid.
    if (n <= 0) {
        out.notice = n < 0 ? lineRefusal : vouchers::NoLinesNotice();
        out.focus = Focus::Grid;
        return out;
    }
    out.ok = true;
    return out;
}

bool SaveOrder(const PE_HEAD_ARR& head, const mPM_TERM_ARR& terms, const PS_LINE_ARR& lines, bool isNew,
               QString* description)
{
    if (isNew)
        hv::session().gDBPro->mPE_INS(head, terms, lines);
    else
        hv::session().gDBPro->mPE_UPT(head, terms, lines);
    // Only a Status() of 1 counts as success; the description is read only on failure and set
    // empty on success.
    const bool ok = hv::session().gDBPro->Status() == 1;
    if (description)
        *description = ok ? QString() : hv::session().gDBPro->Description();
    return ok;
}

QString CustomerStaffText(const QString& ctCode)
{
    // The LEFT JOIN keeps the customer row when CT_FMAN names no staff member; COALESCE turns
    // nulls into empty text.
    const hv::ReadRows read = hv::readRows(
        Sql(QStringLiteral("SELECT COALESCE(CT.CT_FMAN, ''), COALESCE(ST.ST_NAME, '') FROM CT "
                           "LEFT JOIN ST ON CT.CT_FMAN = ST.ST_CODE WHERE CT.CT_CODE = ?"),
            {ctCode}));
    // A failed read or no customer row gives a single blank, the same shape as code, blank, name
    // with both empty.
    if (!read.ok || read.rows < 1)
        return QStringLiteral(" ");
    return read.at(1, 0) + QLatin1Char(' ') + read.at(1, 1);
}

QString SavedText()
{
    return vouchers::SavedText();
}

QString FailedText(const QString& description)
{
    return vouchers::FailedText(description);
}

}  // namespace orders

