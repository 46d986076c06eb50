/*
 * Turns the trade voucher grid into the stored header and line arrays (PE_HEAD_ARR, PS_LINE_ARR),
 * and supplies the helpers around that step: typed cell numbers, depot cells, line amounts,
 * customer and product searches, balances and the notices the window shows. FILL_HEAD_ARR is the
 * main path. A new voucher first draws its next number and id, the header is then stamped and the
 * discount parsed, and fillLines copies every grid row that has a product into the next line slot
 * while it sums the signed totals. Those totals and the payment split are written into the header
 * before the customer and the line count are checked. Settings and formats are taken from
 * hv::session() throughout.
 */
#include "vouchers/TradeVoucher.h"

#include "common/Balances.h"
#include "common/DbRead.h"
#include "common/NextNumbers.h"
#include "common/VoucherGridLayout.h"
#include "data/ArrayNumber.h"
#include "data/Clock.h"
#include "data/Session.h"
#include "data/VornDBPro.h"
#include "lookup/CodeNames.h"
#include "lookup/LookupQueries.h"
#include "lookup/StockQty.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"

namespace vouchers {
namespace {

using hv::Decimal;
using TG = TradeGrid::Col;

QString today()
{
    // The current clock's date; NEXT_PE_NO takes it as the day of the number it draws.
    return Now().date().toString(QStringLiteral("yyyy-MM-dd"));
}

QString dateTimeText(const QDateTime& t)
{
    // The stored date-time form, which StoredDateTime parses back.
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString caption(int col)
{
    // col must index TradeGrid::kColumns; the caption names the cell in not-a-number notices.
    return TradeGrid::kColumns[static_cast<size_t>(col)].captionText();
}

// The number a cell holds, for the arrays; false when it holds no number.
bool cellText(const hv::Grid& grid, int row, int col, Decimal& out)
{
    // out is changed only when the cell yields a number.
    const std::optional<Decimal> v = CellNumber(grid, row, col);
    if (!v)
        return false;
    out = *v;
    return true;
}

QString shownOrEmpty(Decimal v, const QString& format)
{
    // A zero figure shows as an empty cell rather than "0".
    return v.isZero() ? QString() : v.format(format);
}


}  // namespace

// Splits an id into groups of 8, 2 and 4 characters plus the rest, which voucherId undoes.
// Example: "ABCDEFGH123456USR" gives "ABCDEFGH-12-3456-USR"; a shorter id such as "12345" still
// gets all three dashes, giving "12345---".
QString MaskedVoucherId(const QString& id)
{
    if (id.isEmpty())
        return QString();
    return id.left(8) + QLatin1Char('-') + id.mid(8, 2) + QLatin1Char('-') + id.mid(10, 4) + QLatin1Char('-') +
           id.mid(14);
}

// A text holding only a date falls back to that date at midnight; when neither form parses, the
// result is an invalid QDateTime.
QDateTime StoredDateTime(const QString& text)
{
    QDateTime t = QDateTime::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!t.isValid())
        t = QDateTime(QDate::fromString(text.trimmed().left(10), QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    return t;
}

QDateTime Now()
{
    return hv::clock::now();
}

std::optional<Decimal> CellNumber(const hv::Grid& grid, int row, int col)
{
    // A value stored through SetCellNumber takes precedence, so the typed figure is not re-parsed
    // from its formatted text.
    const QVariant held = grid.value(row, col);
    if (held.canConvert<Decimal>())
        return held.value<Decimal>();
    return Decimal::parse(grid.text(row, col));
}

void SetCellNumber(hv::Grid& grid, int row, int col, Decimal value, const QString& text)
{
    grid.setValue(row, col, QVariant::fromValue(value), text);
}

bool LineHasProduct(const hv::Grid& grid, int row)
{
    // Character 0 of the code cell is the tax mark and the product code starts at character 1, so
    // a cell that holds only a mark counts as no product.
    return !grid.text(row, TG::Code).mid(1).trimmed().isEmpty();
}

QChar TaxMarkOf(const hv::Grid& grid, int row)
{
    const QString code = grid.text(row, TG::Code);
    // An empty code cell gives a blank mark instead of reading past the end.
    return code.isEmpty() ? QLatin1Char(' ') : code.at(0);
}

QString TaxMarkFor(const QString& prTax)
{
    return lookup::LookupQueries::taxMark(prTax, QStringLiteral("-"));
}

hv::Notice NotANumberNotice(const QString& captionText)
{
    return hv::notANumberNotice(captionText);
}

hv::Notice QuantityRangeNotice()
{
    return {QStringLiteral("수량범위를 초과합니다.        "), QStringLiteral("범위초과"), hv::MsgIcon::Critical};
}

hv::Notice PriceRangeNotice()
{
    return {QStringLiteral("단가범위를 초과합니다.        "), QStringLiteral("범위초과"), hv::MsgIcon::Critical};
}

Depot DepotOfCell(const QString& typed)
{
    // Blanks around the cell would otherwise cut the code short.
    const QString cell = typed.trimmed();
    Depot d;
    // A cell ending with the company code (as DefaultDepotCell writes it) keeps everything before
    // the code and one separator as the name. Example: "Main\tC001" with gComCode "C001" gives
    // code "C001" and name "Main".
    if (!hv::session().gComCode.isEmpty() && cell.endsWith(hv::session().gComCode)) {
        d.code = hv::session().gComCode;
        d.name = cell.left(cell.size() - hv::session().gComCode.size() - 1);
    } else {
        // Otherwise the last gCTCodeLen characters are the code. Example: length 5 and "Store
        // 12345" give code "12345" and name "Store"; a length of 0 or less gives an empty code and
        // keeps the whole cell as the name.
        const int n = hv::session().gCTCodeLen > 0 ? hv::session().gCTCodeLen : 0;
        d.code = cell.right(n);
        d.name = cell.left(cell.size() - d.code.size());
    }
    d.code = d.code.trimmed();
    d.name = d.name.trimmed();
    return d;
}

QString DefaultDepotCell()
{
    return hv::session().gComName + QLatin1Char('\t') + hv::session().gComCode;
}

bool DepotExists(const QString& code, bool* ok)
{
    // A depot is a CT row of group A001 or one marked CT_FIX '1'.
    const hv::ReadRows r = hv::readRows(
        Sql(QStringLiteral("SELECT CT_CODE FROM CT WHERE CT_CODE = ? AND (GP_CODE = 'A001' OR CT_FIX = '1')"), {code}));
    hv::setFlag(ok, r.ok);
    // A failed read also returns false, so callers must check ok to tell a missing depot from a
    // read that failed.
    return r.ok && r.rows > 0;
}

hv::Notice UnknownDepotNotice(const QString& cell)
{
    // simplified() turns the tab of the cell into a blank inside the notice.
    return {QStringLiteral("[") + cell.simplified() + QStringLiteral("] 하치장입력오류 확인바랍니다."),
            QStringLiteral("하치장"), hv::MsgIcon::Critical};
}

void ComputeLine(hv::Grid& grid, int row, const hv::VatSettings& s)
{
    // A quantity or price that is missing or not a number counts as zero here, unlike fillLines,
    // which refuses such a cell.
    const Decimal qty = CellNumber(grid, row, TG::Qty).value_or(Decimal());
    const Decimal price = CellNumber(grid, row, TG::Price).value_or(Decimal());
    const hv::LineAmounts a = hv::LineAmountsFor(qty, price, TaxMarkOf(grid, row), s);
    // Each cell receives the typed figure and its display text; a zero figure shows blank.
    SetCellNumber(grid, row, TG::Amt, a.supply, shownOrEmpty(a.supply, hv::session().gAmtFormat));
    SetCellNumber(grid, row, TG::Vat, a.vat, shownOrEmpty(a.vat, hv::session().gVATFormat));
    SetCellNumber(grid, row, TG::Total, a.total, shownOrEmpty(a.total, hv::session().gAmtFormat));
}

// Keeps a VAT typed by hand and recomputes only the line total from supply value and VAT.
void TotalFromTypedVat(hv::Grid& grid, int row)
{
    const Decimal supply = CellNumber(grid, row, TG::Amt).value_or(Decimal());
    const Decimal vat = CellNumber(grid, row, TG::Vat).value_or(Decimal());
    const Decimal total = hv::LineTotal(supply, vat);
    SetCellNumber(grid, row, TG::Total, total, shownOrEmpty(total, hv::session().gAmtFormat));
}

hv::VoucherTotals SumLines(const hv::Grid& grid)
{
    hv::VoucherTotals t;
    // Row 0 is the header row. These sums are taken as the cells show them, with no return signs
    // applied, unlike the totals of fillLines.
    for (int r = 1; r < grid.rows(); ++r) {
        if (!LineHasProduct(grid, r))
            continue;
        t.supply += CellNumber(grid, r, TG::Amt).value_or(Decimal());
        t.vat += CellNumber(grid, r, TG::Vat).value_or(Decimal());
        t.qty += CellNumber(grid, r, TG::Qty).value_or(Decimal());
    }
    return t;
}

void CLEAR_LINE_ARR(PS_LINE_ARR& lines, int upper)
{
    // Every slot from 1 to upper gets its number, zero figures from PS_SQTY through PS_TAX, and
    // the current user, so slots that fillLines leaves unwritten are still complete zero lines.
    lines.redim(upper);
    for (int i = 1; i <= upper; ++i) {
        PS_LINE& L = lines[i];
        L[PsLine::PS_NO] = QString::number(i);
        for (int c = PsLine::PS_SQTY; c <= PsLine::PS_TAX; ++c)
            L[c] = QStringLiteral("0");
        L[PsLine::PS_UCODE] = hv::session().gUserCode;
        L[PsLine::PS_UNAME] = hv::session().gUserName;
    }
}

int LineCapacity(const hv::Grid& grid)
{
    // At least gGridRows, and never fewer than the grid's data rows, so fillLines, which writes at
    // most one line per data row, stays inside the array.
    return std::max(hv::session().gGridRows, grid.rows() - 1);
}

void InitHead(PE_HEAD_ARR& head, const QString& kind, const QString& variant, bool isNew, bool* ok)
{
    head.clear();
    hv::setFlag(ok, true);
    const QDateTime now = Now();
    // ok turns false when the number could not be drawn, but the header is still filled with
    // whatever number was returned.
    if (isNew) {
        bool read = true;
        const int no = NEXT_PE_NO(today(), kind, hv::session().gUserCode, &read);
        hv::setFlag(ok, read);
        head[PeHead::PE_NO] = QString::number(no);
        head[PeHead::PE_ID] = DocumentId(now, kind, no, hv::session().gUserCode);
    }
    head[PeHead::PE_GU] = kind;
    head[PeHead::PE_JR] = variant;
    // "0" is the editing state, which the statement print and the tax-invoice hand-off refuse.
    head[PeHead::PE_CK] = QStringLiteral("0");
    head[PeHead::PE_PDATE] = dateTimeText(now);
    head[PeHead::PE_SDATE] = dateTimeText(now);
    // Relies on PE_AMT through PE_DC being consecutive indices; all of them start at "0".
    for (int i = PeHead::PE_AMT; i <= PeHead::PE_DC; ++i)
        head[i] = QStringLiteral("0");
    // Only kinds "13" and "23" get a default payment type, from the sales or the purchase setting;
    // for any other kind PE_PAYGU stays as cleared.
    if (kind == QLatin1String("13") || kind == QLatin1String("23"))
        head[PeHead::PE_PAYGU] = QString::number(hv::wholeValue(kind == QLatin1String("13") ? hv::session().gPayTypeSales
                                                                                        : hv::session().gPayTypePurchase));
}

void LineFromGridRow(const hv::Grid& grid, int row, const PE_HEAD_ARR& head, int n, PS_LINE& L)
{
    L[PsLine::PE_ID] = head[PeHead::PE_ID];
    L[PsLine::PS_NO] = QString::number(n);
    // IV_ID is PE_ID followed by the line number, the key that PE_TM_LINE_KEYS rebuilds from PE_ID
    // and PS_NO.
    L[PsLine::IV_ID] = L[PsLine::PE_ID] + L[PsLine::PS_NO];
    L[PsLine::PS_DATE] = head[PeHead::PE_PDATE];
    L[PsLine::PS_PRPTNO] = QString();
    const QString code = grid.text(row, TG::Code);
    // The tax mark and the product code are both taken from the one code cell, the mark from its
    // first character.
    L[PsLine::PS_taxgu] = code.left(1);
    L[PsLine::PR_CODE] = code.mid(1).trimmed();
    L[PsLine::PR_NAME] = grid.text(row, TG::Name);
    L[PsLine::PR_STD] = grid.text(row, TG::Std);
    L[PsLine::PR_UNT] = grid.text(row, TG::Unit);
    const Depot depot = DepotOfCell(grid.text(row, TG::Depot));
    L[PsLine::PS_HCTCODE] = depot.code;
    L[PsLine::PS_HCTNAME] = depot.name;
    L[PsLine::PS_MEMO] = grid.text(row, TG::Memo);
    L[PsLine::PS_UCODE] = hv::session().gUserCode;
    L[PsLine::PS_UNAME] = hv::session().gUserName;
    // The figures are left to the caller; only the texts and the keys are set here.
    L[PsLine::PS_TMID] = QString();
}

namespace {

// FILL_LINE_ARR, adding up the figures written (with their signs) on the way.
int fillLines(const hv::Grid& grid, const PE_HEAD_ARR& head, PS_LINE_ARR& lines, hv::Notice* refusal,
              hv::VoucherTotals& totals)
{
    // The array is cleared to the full capacity first, so slots after the last written line hold
    // zero lines, not lines from an earlier fill.
    CLEAR_LINE_ARR(lines, LineCapacity(grid));
    // Variant "R" marks a return voucher.
    const bool isReturn = head[PeHead::PE_JR].trimmed() == QLatin1String("R");
    int n = 0;
    for (int r = 1; r < grid.rows(); ++r) {
        if (!LineHasProduct(grid, r))
            continue;
        Decimal qty, price, amt, vat;
        for (auto [col, out] : {std::pair{TG::Qty, &qty}, std::pair{TG::Price, &price}, std::pair{TG::Amt, &amt},
                                std::pair{TG::Vat, &vat}}) {
            // The first cell without a number stops the whole fill with -1; the notice names the
            // grid row and the column's caption.
            if (!cellText(grid, r, col, *out)) {
                if (refusal)
                    *refusal = NotANumberNotice(QString::number(r) + QStringLiteral(" ") + caption(col));
                return -1;
            }
        }
        // A return stores a positive quantity and a negative price, supply value and VAT, whatever
        // signs were typed. Example: quantity -2 and price 1000 become 2 and -1000.
        if (isReturn) {
            qty = qty.abs();
            price = -price.abs();
            amt = -amt.abs();
            vat = -vat.abs();
        }
        const QString depotCell = grid.text(r, TG::Depot);
        const Depot depot = DepotOfCell(depotCell);
        // An empty depot cell skips the check and stores an empty depot code and name.
        if (!depotCell.trimmed().isEmpty()) {
            bool ok = true;
            const bool exists = DepotExists(depot.code, &ok);
            // ok false means the read failed and gives the read-failure notice; a read that worked
            // but found nothing gives the unknown-depot notice naming the cell.
            if (!ok || !exists) {
                if (refusal)
                    *refusal = ok ? UnknownDepotNotice(depotCell)
                                  : ReadFailedNotice();
                return -1;
            }
        }
        ++n;
        PS_LINE& L = lines[n];
        LineFromGridRow(grid, r, head, n, L);
        L[PsLine::PS_SQTY] = ArrayNumber::of(qty);
        L[PsLine::PS_EQTY] = QStringLiteral("0");
        L[PsLine::PS_UP] = ArrayNumber::of(price);
        L[PsLine::PS_AMT] = ArrayNumber::of(amt);
        L[PsLine::PS_TAX] = ArrayNumber::of(vat);
        L[PsLine::PS_LOTNO] = grid.text(r, TG::Lot);
        // The totals are summed after the return signs are applied, which is why the header totals
        // carry the signs.
        totals.supply += amt;
        totals.vat += vat;
        totals.qty += qty;
    }
    return n;
}

}  // namespace

int FILL_LINE_ARR(const hv::Grid& grid, const PE_HEAD_ARR& head, PS_LINE_ARR& lines, hv::Notice* refusal)
{
    hv::VoucherTotals totals;
    // The same fill as FILL_HEAD_ARR's, with the totals discarded.
    return fillLines(grid, head, lines, refusal, totals);
}

FillOutcome FILL_HEAD_ARR(const HeadInput& in, const hv::Grid& grid, PE_HEAD_ARR& head, PS_LINE_ARR& lines)
{
    using Focus = FillOutcome::Focus;
    FillOutcome out;
    const QDateTime now = Now();
    // A failed number read ends the fill before the header is touched at all, with ok false and no
    // focus.
    if (in.isNew) {
        bool ok = true;
        const int no = NEXT_PE_NO(today(), in.kind, hv::session().gUserCode, &ok);
        if (!ok) {
            out.notice = ReadFailedNotice();
            return out;
        }
        head[PeHead::PE_NO] = QString::number(no);
        head[PeHead::PE_ID] = DocumentId(now, in.kind, no, hv::session().gUserCode);
    }
    head[PeHead::PE_GU] = in.kind;
    head[PeHead::PE_JR] = in.variant;
    // PE_PDATE becomes the voucher date and PE_SDATE the date of the current clock.
    StampHead(head, in.voucherDate, Now());
    head[PeHead::PE_CTCODE] = in.customerCode;
    head[PeHead::PE_CTNAME] = in.customerName;

    const std::optional<Decimal> discount = Decimal::parse(in.discountText);
    // The discount is parsed before the lines are read, so a bad discount is reported before any
    // line or customer problem.
    if (!discount) {
        out.notice = NotANumberNotice(QStringLiteral("할인금액"));
        out.focus = Focus::Discount;
        return out;
    }

    hv::Notice lineRefusal;
    // The header totals are those of the lines written, with their signs.
    hv::VoucherTotals totals;
    const int n = fillLines(grid, head, lines, &lineRefusal, totals);
    // Lines refused part-way write zero totals to the header instead of the partial sums.
    if (n < 0)
        totals = {};
    head[PeHead::PE_AMT] = ArrayNumber::of(totals.supply);
    head[PeHead::PE_TAX] = ArrayNumber::of(totals.vat);
    head[PeHead::PE_TOT] = ArrayNumber::of(totals.total());
    head[PeHead::PE_DC] = ArrayNumber::of(*discount);
    head[PeHead::PE_PAYGU] = in.payType.left(1);
    // The split is taken from the signed total less the discount, according to the first character
    // of the payment type.
    const hv::PaymentSplit split = hv::SplitPayment(totals.total(), *discount, head[PeHead::PE_PAYGU]);
    head[PeHead::PE_MISU] = ArrayNumber::of(split.credit);
    head[PeHead::PE_EC] = ArrayNumber::of(split.cash);
    // A due date is stored only for payment type "1", and only when its date differs from the
    // voucher date.
    if (head[PeHead::PE_PAYGU] == QLatin1String("1") && in.dueDate.date() != in.voucherDate.date())
        head[PeHead::PE_ACCK] = in.dueDate.toString(QStringLiteral("yyyy-MM-dd"));
    head[PeHead::PE_SLST] = QStringLiteral("0");
    head[PeHead::PE_TMID] = QString();
    head[PeHead::PE_CTMAN] = in.person;
    head[PeHead::PE_MEMO] = in.memo;
    head[PeHead::PE_UCODE] = hv::session().gUserCode;
    head[PeHead::PE_UNAME] = hv::session().gUserName;

    bool readFailed = false;
    // The customer is checked before the line result, so a customer error is shown before a line
    // error; after a read failure the focus is left unchanged.
    if (!CheckCustomer(head[PeHead::PE_CTCODE], head[PeHead::PE_CTNAME], &out.notice, &readFailed)) {
        if (!readFailed)
            out.focus = Focus::Customer;
        return out;
    }
    // Zero lines give the no-lines notice; -1 gives the line refusal of fillLines.
    if (n <= 0) {
        out.notice = n < 0 ? lineRefusal : NoLinesNotice();
        out.focus = Focus::Grid;
        return out;
    }
    out.ok = true;
    return out;
}

void TakeOverOrderHead(PE_HEAD_ARR& head, const QString& orderId, bool keepDiscount)
{
    // The taken-over header returns to the editing state, dated now and linked to the order.
    head[PeHead::PE_CK] = QStringLiteral("0");
    head[PeHead::PE_PDATE] = dateTimeText(Now());
    if (!keepDiscount)
        head[PeHead::PE_DC] = QStringLiteral("0");
    head[PeHead::PE_LINK] = orderId;
    // An order document stores its whole total as the cash part whatever its payment type.
    const hv::PaymentSplit split = hv::SplitPayment(Decimal::value(head[PeHead::PE_TOT]),
                                                    Decimal::value(head[PeHead::PE_DC]), head[PeHead::PE_PAYGU]);
    head[PeHead::PE_MISU] = split.credit.toText();
    head[PeHead::PE_EC] = split.cash.toText();
}

// An empty side means both sides; the reduced window always keeps the kind, even when
// gBalanceAllKinds is 1.
QString BalanceSide(const QString& kind, bool reduced)
{
    return hv::session().gBalanceAllKinds == 1 && !reduced ? QString() : kind;
}

VoucherBalances BalancesOfVoucher(const QDate& voucherDate, const QString& customerCode, const QString& side,
                                  const PE_HEAD_ARR* stored)
{
    VoucherBalances out;
    // An empty customer code returns the default result without reading anything.
    if (customerCode.trimmed().isEmpty())
        return out;
    const QString balance =
        CT_BALANCE_AT(voucherDate.toString(QStringLiteral("yyyy-MM-dd")), customerCode, side, &out.ok);
    if (!out.ok)
        return out;
    const Decimal current = Decimal::value(balance);
    out.previous = current;
    if (!stored)
        return out;
    // current is set only for a stored voucher. Example: a balance of 5000 read at the voucher
    // date and an own effect of 1200 give current 5000 and previous 3800.
    out.current = current;
    // The voucher counts in the balance of its own customer only.
    if ((*stored)[PeHead::PE_CTCODE].trimmed() == customerCode.trimmed())
        out.previous = current - VoucherOwnEffect(*stored, side);
    return out;
}

hv::Decimal VoucherOwnEffect(const PE_HEAD_ARR& head, const QString& side)
{
    const QString state = head[PeHead::PE_CK].trimmed();
    // Only states "1" and "2" count; a voucher in the editing state has no effect on the balance.
    if (state != QLatin1String("1") && state != QLatin1String("2"))
        return Decimal();
    const QString kind = head[PeHead::PE_GU].trimmed();
    if (kind != QLatin1String("13") && kind != QLatin1String("23"))
        return Decimal();
    // A side other than the voucher's kind sees no effect from it.
    if (!side.isEmpty() && side != kind)
        return Decimal();
    // The part still owed. Example: total 11000, discount 1000 and cash 0 give 10000; on both
    // sides a purchase ("23") counts as -10000.
    const Decimal effect = Decimal::value(head[PeHead::PE_TOT]) - Decimal::value(head[PeHead::PE_DC]) -
                           Decimal::value(head[PeHead::PE_EC]);
    return side.isEmpty() && kind == QLatin1String("23") ? -effect : effect;
}

QString SavedText()
{
    return QStringLiteral("저장이 완료되었습니다.");
}

QString FailedText(const QString& description)
{
    return QStringLiteral("저장이 실패하였습니다.") + QLatin1Char('\r') + QStringLiteral(" MSG: ") + description;
}

void StampHead(PE_HEAD_ARR& head, const QDateTime& documentDate, const QDateTime& savedAt)
{
    head[PeHead::PE_PDATE] = dateTimeText(documentDate);
    // PE_SDATE holds only the date, while PE_PDATE keeps date and time.
    head[PeHead::PE_SDATE] = savedAt.date().toString(QStringLiteral("yyyy-MM-dd"));
    head[PeHead::PRJ_ID] = QString();
    // The receiving party is always the company of the session.
    head[PeHead::PE_RCTCODE] = hv::session().gComCode;
    head[PeHead::PE_RCTNAME] = hv::session().gComName;
}

hv::Notice SavedNotice()
{
    return {SavedText() + QString(12, QLatin1Char(' ')), QStringLiteral("처리완료"), hv::MsgIcon::Information};
}

hv::Notice SaveFailedNotice(const QString& description)
{
    return {QStringLiteral("저장이 실패하였습니다.\r\r MSG: ") + description, QStringLiteral("오류"), hv::MsgIcon::Question};
}

hv::Notice SaveStateNotice()
{
    return {QStringLiteral("편집상태에서만 저장(처리) 가능합니다"), QStringLiteral("상태오류"), hv::MsgIcon::Critical};
}

hv::Notice UnconfirmStateNotice()
{
    return {QStringLiteral("확정상태에서만 확정취소 가능합니다"), QStringLiteral("상태오류"), hv::MsgIcon::Critical};
}

hv::Notice StoredVoucherSearchNotice()
{
    return {QStringLiteral(" 자료조회시 HELP불가!!") + QString(18, QLatin1Char(' ')) +
                QStringLiteral("\r\r[새 전표]를 클릭후 작업바랍니다."),
            QStringLiteral("처리오류"), hv::MsgIcon::Critical};
}

hv::Notice CalledCustomerNotice()
{
    return {QStringLiteral(" 선택된 거래처 오류입니다.       "), QStringLiteral("확인"), hv::MsgIcon::Critical};
}

hv::Notice ReadFailedNotice()
{
    return {FailedText(hv::session().gDBPro ? hv::session().gDBPro->Description() : QString()), QStringLiteral("오류"), hv::MsgIcon::Critical};
}

hv::Notice MissingProductNotice()
{
    return {QStringLiteral("입력품목이 존재하지 않습니다.       "), QStringLiteral("품목입력오류"), hv::MsgIcon::Critical};
}

hv::Notice DiscontinuedNotice(const QString& productName)
{
    return {QStringLiteral("[") + productName + QStringLiteral("]은/는 단종처리 되었습니다.       "),
            QStringLiteral("단종상품"), hv::MsgIcon::Information};
}

std::optional<hv::Notice> UnconfirmRightRefusal()
{
    // Work levels of 2 and below may unconfirm (no refusal); any higher level gets the notice
    // showing the current level.
    if (hv::wholeValue(hv::session().gWorkLevel) <= 2)
        return std::nullopt;
    return hv::Notice{QStringLiteral("확정취소 권한이 없습니다.") + QString(28, QLatin1Char(' ')) +
                          QStringLiteral("\r\r   현재레벨 : [") + hv::session().gWorkLevel + QStringLiteral("] ") +
                          QStringLiteral("\r\r   업무레벨 : [2] 레벨 이상 가능 "),
                      QStringLiteral("권한없음"), hv::MsgIcon::Critical};
}

CustomerSearch SearchCustomers(const QString& text, bool everyCustomer)
{
    // Customers with CT_CK '3' are left out unless everyCustomer is set.
    const QString select = QStringLiteral("SELECT CT_CODE, CT_NAME, CT_PHONE, CT_ADDR1, CT_ADDR2 FROM CT WHERE ") +
                           (everyCustomer ? QString() : QStringLiteral("CT_CK <> '3' AND "));
    Sql sql;
    // "/" searches phone numbers containing the rest of the text; "#" matches an exact code, but
    // only when everyCustomer is off, otherwise "#" is part of the name text; any other text
    // searches names containing it.
    if (text.startsWith(QLatin1Char('/')))
        sql = Sql(select + QStringLiteral("CT_PHONE LIKE ? ESCAPE '\\'"),
                  {lookup::LookupQueries::likeContains(text.mid(1))});
    else if (text.startsWith(QLatin1Char('#')) && !everyCustomer)
        sql = Sql(select + QStringLiteral("CT_CODE = ?"), {text.mid(1)});
    else
        sql = Sql(select + QStringLiteral("CT_NAME LIKE ? ESCAPE '\\'"), {lookup::LookupQueries::likeContains(text)});
    const hv::ReadRows r = hv::readRows(sql);
    CustomerSearch out;
    out.ok = r.ok;
    // Hits keep the query's row order: code, name, phone and both address lines.
    for (int i = 1; i <= r.rows; ++i)
        out.hits.push_back({r.at(i, 0), r.at(i, 1), r.at(i, 2), r.at(i, 3), r.at(i, 4)});
    return out;
}

bool StartsWithLotPrefix(const QString& text)
{
    const QString prefix = hv::session().gLotPrefix;
    // The start of the text is upper-cased before the comparison, so a prefix stored in lower case
    // never matches.
    return !prefix.isEmpty() && text.left(prefix.size()).toUpper() == prefix;
}

ProductSearch SearchLineProducts(const QString& text, bool reduced)
{
    // An empty prefix (no lot numbers kept) makes no text a lot number.
    const bool lotText = StartsWithLotPrefix(text);
    Sql sql;
    // In the reduced window, lot text finds the products of any IV row with that lot number and
    // returns the lot text in column 6.
    if (reduced && lotText) {
        sql = Sql(QStringLiteral("SELECT PR_CODE, PR_NAME, PR_STD, PR_UNT, PR_TAX, PR_PTNO, ?, '', PR_BCODE, PR_CHANG, "
                                 "PR_MG, PR_CK FROM PR WHERE PR_CODE IN (SELECT DISTINCT IV_PRCODE FROM IV "
                                 "WHERE IV_LOTNO = ?)"),
                  {text, text});
    } else if (reduced) {
        const QString select = QStringLiteral(
            "SELECT PR_CODE, PR_NAME, PR_STD, PR_UNT, PR_TAX, PR_PTNO, '', '', PR_BCODE, PR_CHANG, PR_MG, PR_CK "
            "FROM PR WHERE ");
        // In the reduced window, "/" searches specifications; any other text matches names
        // starting with it, or an exact barcode or part number.
        if (text.startsWith(QLatin1Char('/')))
            sql = Sql(select + QStringLiteral("PR_STD LIKE ? ESCAPE '\\'"), {lookup::LookupQueries::likeContains(text.mid(1))});
        else
            sql = Sql(select + QStringLiteral("(PR_NAME LIKE ? ESCAPE '\\' OR PR_BCODE = ? OR PR_PTNO = ?)"),
                      {lookup::LookupQueries::likeStartsWith(text), text, text});
    } else if (lotText) {
        // As serials, the lot is upper-cased and every hit gets quantity '1'; in LOTNO mode the
        // quantity is IV_INQTY of a kind-33 IV row of that lot and product; otherwise the quantity
        // is empty.
        const bool serial = hv::session().gLotAsSerial.trimmed() == QLatin1String("1");
        const QString lot = serial ? text.toUpper() : text;
        const bool batchQty = hv::session().gLotMode.toUpper() == QLatin1String("LOTNO");
        const QString qty = serial ? QStringLiteral("'1'")
                            : batchQty
                                ? QStringLiteral("(SELECT IV_INQTY FROM IV WHERE IV_LOTNO = ? AND IV_GU = '33' "
                                                 "AND IV_PRCODE = PR.PR_CODE LIMIT 1)")
                                : QStringLiteral("''");
        const QString where = serial ? QStringLiteral("IV_LOTNO = ?") : QStringLiteral("IV_LOTNO = ? AND IV_GU = '33'");
        // The parameters follow the order of the placeholders: the lot in the select list, then
        // the lot in the quantity subquery (LOTNO mode only), then the lot in the where clause.
        QVariantList params{lot};
        if (!serial && batchQty)
            params << lot;
        params << lot;
        // Lot hits carry 'Y' in the last column in place of PR_CK.
        sql = Sql(QStringLiteral("SELECT PR_CODE, PR_NAME, PR_STD, PR_UNT, PR_TAX, PR_PTNO, ?, ") + qty +
                      QStringLiteral(", PR_BCODE, PR_CHANG, PR_MG, 'Y' FROM PR WHERE PR_CODE IN "
                                     "(SELECT DISTINCT IV_PRCODE FROM IV WHERE ") +
                      where + QStringLiteral(")"),
                  params);
    } else {
        const QString select = QStringLiteral(
            "SELECT PR_CODE, PR_NAME, PR_STD, PR_UNT, PR_TAX, PR_PTNO, '', '', PR_BCODE, PR_CHANG, PR_MG, PR_CK "
            "FROM PR WHERE ");
        // In the full window, "/" searches specifications, "." matches part numbers starting with
        // the rest, and any other text matches names containing it, or an exact barcode or part
        // number.
        if (text.startsWith(QLatin1Char('/')))
            sql = Sql(select + QStringLiteral("PR_STD LIKE ? ESCAPE '\\'"), {lookup::LookupQueries::likeContains(text.mid(1))});
        else if (text.startsWith(QLatin1Char('.')))
            sql = Sql(select + QStringLiteral("PR_PTNO LIKE ? ESCAPE '\\'"),
                      {lookup::LookupQueries::likeStartsWith(text.mid(1))});
        else
            sql = Sql(select + QStringLiteral("(PR_NAME LIKE ? ESCAPE '\\' OR PR_BCODE = ? OR PR_PTNO = ?)"),
                      {lookup::LookupQueries::likeContains(text), text, text});
    }
    const hv::ReadRows r = hv::readRows(sql);
    ProductSearch out;
    out.ok = r.ok;
    // Each hit keeps the twelve columns of the select in order.
    for (int i = 1; i <= r.rows; ++i)
        out.hits.push_back({r.at(i, 0), r.at(i, 1), r.at(i, 2), r.at(i, 3), r.at(i, 4), r.at(i, 5), r.at(i, 6),
                            r.at(i, 7), r.at(i, 8), r.at(i, 9), r.at(i, 10), r.at(i, 11)});
    return out;
}

bool CheckCustomer(const QString& code, const QString& name, hv::Notice* refusal, bool* readFailed)
{
    const QString customerTitle = QStringLiteral("거래처");
    // refusal is dereferenced without a check, so callers must pass one. An empty code or name is
    // refused before any read.
    if (code.trimmed().isEmpty() || name.trimmed().isEmpty()) {
        *refusal = {QStringLiteral("거래처입력은 필수입력입니다.") + QString(16, QLatin1Char(' ')), customerTitle,
                    hv::MsgIcon::Critical};
        return false;
    }
    bool ok = true;
    const QString storedName = lookup::FIND_CT_NAME(code, &ok);
    // Only this read failure sets readFailed; the other refusals leave it untouched.
    if (!ok) {
        *refusal = ReadFailedNotice();
        if (readFailed)
            *readFailed = true;
        return false;
    }
    // The name typed must equal the stored name of the code, with blanks around either one
    // ignored.
    if (storedName.trimmed() != name.trimmed()) {
        *refusal = {QStringLiteral("거래처입력오류 확인바랍니다.") + QString(13, QLatin1Char(' ')), customerTitle,
                    hv::MsgIcon::Critical};
        return false;
    }
    return true;
}

hv::Notice NoLinesNotice()
{
    return {QStringLiteral("전표순번자료가 없습니다.") + QString(20, QLatin1Char(' ')), QStringLiteral("전표순번"),
            hv::MsgIcon::Critical};
}

}  // namespace vouchers
