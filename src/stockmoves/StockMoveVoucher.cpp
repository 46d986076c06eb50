/*
 * Holds the rules behind the stock-move entry window. It sets up and clears the product grid,
 * initialises a header, and turns the window's fields and grid rows into a PE header and PS lines
 * for SaveMove. MAKE_MV_HEAD is the gate before saving: it checks the direction, draws a new
 * number, and checks the counterpart against its stored name. It then fills the lines and, for a
 * transfer, checks the target depot, returning a notice and a focus on the first failure. The rest
 * searches products by lot and counterparts, reads and formats cell numbers, and sums amounts
 * using the session's formats.
 */
#include "stockmoves/StockMoveVoucher.h"

#include "common/DbRead.h"
#include "common/Formats.h"
#include "common/NextNumbers.h"
#include "common/VoucherGridLayout.h"
#include "data/ArrayNumber.h"
#include "data/Session.h"
#include "data/PostingRows.h"
#include "data/VornDBPro.h"
#include "lookup/CodeNames.h"
#include "lookup/LookupQueries.h"
#include "platform/Grid.h"
#include "stockmoves/StockMoveKinds.h"
#include "vouchers/VoucherChecks.h"
#include "vouchers/VoucherMath.h"

#include <algorithm>

namespace stockmoves {

using hv::Decimal;

namespace {


QString todayText()
{
    // Uses the same vouchers::Now() clock that newId stamps, so the number series and the id agree
    // on the day.
    return vouchers::Now().date().toString(QStringLiteral("yyyy-MM-dd"));
}

QString newId(const QString& kind, int no)
{
    return DocumentId(vouchers::Now(), kind, no, hv::session().gUserCode);
}

MoveFillOutcome refuse(const hv::Notice& notice, MoveFillOutcome::Focus focus = MoveFillOutcome::Focus::None)
{
    MoveFillOutcome out;
    out.notice = notice;
    out.focus = focus;
    return out;
}

QString caption(int col)
{
    return MoveGrid::kColumns[static_cast<size_t>(col)].captionText();
}

// The number a cell holds; false when it holds no number.
bool numberCell(const hv::Grid& grid, int row, int col, Decimal& out)
{
    const std::optional<Decimal> v = vouchers::CellNumber(grid, row, col);
    if (!v)
        return false;
    out = *v;
    return true;
}

Decimal amountOf(Decimal qty, Decimal price)
{
    // The product is formatted by the session's amount kind and read back, so a line's amount is
    // rounded exactly as it is shown; fillLines and LineAmountText both rely on this.
    return Decimal::value(FORMAT_BY_KIND((qty * price).toText(), hv::session().gKindAmt));
}

}  // namespace

// --- the grid ---

void SetUpMoveGrid(hv::Grid& grid)
{
    // Columns and captions come from MoveGrid::kColumns. Existing data rows are kept; the method
    // only makes sure the caption row exists.
    grid.setCols(MoveGrid::Count);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    if (grid.rows() < 1)
        grid.setRows(1);
    for (int c = 0; c < MoveGrid::Count; ++c) {
        const GridColumn& col = MoveGrid::kColumns[static_cast<size_t>(c)];
        grid.setText(0, c, col.captionText());
        grid.setColWidth(c, col.widthTwips);
        grid.setColAlignment(c, col.align);
    }
    // In LOTNO mode the memo column is headed "LOT No.", since a memo with the lot prefix is
    // stored as the line's lot number.
    if (hv::session().gLotMode.toUpper() == QLatin1String("LOTNO"))
        grid.setText(0, MoveGrid::Memo, QStringLiteral("LOT No."));
}

void CLS_FLEX(hv::Grid& grid)
{
    // Cutting back to the caption row and growing again gives gGridRows rows, numbered from 1.
    grid.setRows(1);
    grid.setRows(hv::session().gGridRows + 1);
    const QColor shade(224, 224, 224);
    for (int r = 1; r <= hv::session().gGridRows; ++r) {
        grid.setText(r, MoveGrid::Seq, QString::number(r));
        // These shaded columns are the ones IsGreyCol lists, except Seq and Key.
        for (int c : {MoveGrid::Code, MoveGrid::Std, MoveGrid::Unit, MoveGrid::Amt})
            grid.setCellBackColor(r, c, shade);
    }
    grid.setCurrent(1, MoveGrid::Code);
}

bool IsEditableCol(int col)
{
    using namespace MoveGrid;
    // The columns a user may type in; every other column is left to the code.
    return col == PartNo || col == Name || col == Qty || col == DoneQty || col == Price || col == Depot || col == Memo;
}

bool IsGreyCol(int col)
{
    using namespace MoveGrid;
    return col == Seq || col == Code || col == Std || col == Unit || col == Amt || col == Key;
}

// --- the header ---

void InitMoveHead(PE_HEAD_ARR& head, const QString& kind, bool isNew, bool* ok)
{
    vouchers::InitHead(head, kind, QString(), isNew, ok);
    // InitHead may leave PE_NO empty; only a filled number gets a fresh id here.
    if (isNew && !head[PeHead::PE_NO].isEmpty()) {
        // The id of a stock move is dated like a trade voucher's: today, kind, number, user.
        head[PeHead::PE_ID] = newId(kind, head[PeHead::PE_NO].toInt());
    }
    head[PeHead::PE_PAYGU] = QStringLiteral("0");
    // Kind "82" (stock adjustment) starts with the own company as its counterpart.
    if (kind == QLatin1String("82")) {
        head[PeHead::PE_CTCODE] = hv::session().gComCode;
        head[PeHead::PE_CTNAME] = hv::session().gComName;
    }
}

hv::Notice DirectionMissingNotice()
{
    return {QStringLiteral("처리유형 선택은 필수입력 사항입니다.") + QString(14, QLatin1Char(' ')), QStringLiteral("처리유형"),
            hv::MsgIcon::Critical};
}

hv::Notice CounterpartNotice()
{
    return {QStringLiteral("거래처입력오류 확인바랍니다.") + QString(13, QLatin1Char(' ')), QStringLiteral("거래처"),
            hv::MsgIcon::Critical};
}

hv::Notice NoLinesNotice()
{
    return {QStringLiteral("전표순번자료가 없습니다.") + QString(20, QLatin1Char(' ')), QStringLiteral("전표순번"),
            hv::MsgIcon::Critical};
}

hv::Notice SameDepotNotice()
{
    return {posting::sameDepotText(), QStringLiteral("하치장이동"), hv::MsgIcon::Critical};
}

bool IsLotMemo(const QString& memo)
{
    return vouchers::StartsWithLotPrefix(memo);
}

namespace {

MoveFillOutcome passed()
{
    MoveFillOutcome out;
    out.ok = true;
    return out;
}

// The header's fields from the window's, the counterpart `code` (the own company when none).
void fillHead(const MoveHeadInput& in, const QString& code, PE_HEAD_ARR& head)
{
    head[PeHead::PE_GU] = in.kind;
    // Direction None never reaches this point, because MAKE_MV_HEAD refuses it first; so anything
    // but In is stored as "O".
    head[PeHead::PE_JR] = in.direction == MoveHeadInput::Direction::In ? QStringLiteral("I") : QStringLiteral("O");
    head[PeHead::PE_CK] = in.state;
    vouchers::StampHead(head, in.date, vouchers::Now());
    // An empty code books the voucher on the own company. MAKE_MV_HEAD has already refused an
    // empty code that came with a typed name.
    head[PeHead::PE_CTCODE] = code.isEmpty() ? hv::session().gComCode : code;
    head[PeHead::PE_CTNAME] = code.isEmpty() ? hv::session().gComName : in.counterpartName;
    // These header figures are zero on every stock move.
    for (int i : {PeHead::PE_TAX, PeHead::PE_MISU, PeHead::PE_EC, PeHead::PE_DC, PeHead::PE_PAYGU})
        head[i] = QStringLiteral("0");
    head[PeHead::PE_SLST] = QStringLiteral("0");
    head[PeHead::PE_TMID] = QString();
    head[PeHead::PE_CTMAN] = in.person;
    head[PeHead::PE_MEMO] = in.memo;
    head[PeHead::PE_UCODE] = hv::session().gUserCode;
    head[PeHead::PE_UNAME] = hv::session().gUserName;
    head[PeHead::PE_LINK] = QString();
}

// Line n of the voucher from grid row r, of the figures read from it.
void fillLine(PS_LINE& L, const hv::Grid& grid, int r, int n, const PE_HEAD_ARR& head, const Decimal figures[3],
              const Decimal& amt)
{
    const QString depotCell = grid.text(r, MoveGrid::Depot);
    // A blank depot cell means the own company's depot; otherwise DepotOfCell reads code and name
    // from the cell's text.
    const vouchers::Depot depot = depotCell.trimmed().isEmpty()
                                      ? vouchers::Depot{hv::session().gComCode, hv::session().gComName}
                                      : vouchers::DepotOfCell(depotCell);
    L[PsLine::PE_ID] = head[PeHead::PE_ID];
    L[PsLine::PS_NO] = QString::number(n);
    L[PsLine::IV_ID] = L[PsLine::PE_ID] + L[PsLine::PS_NO];
    L[PsLine::PS_DATE] = head[PeHead::PE_PDATE];
    L[PsLine::PS_PRPTNO] = grid.text(r, MoveGrid::PartNo);
    L[PsLine::PS_taxgu] = QStringLiteral("-");
    L[PsLine::PR_CODE] = grid.text(r, MoveGrid::Code).trimmed();
    L[PsLine::PR_NAME] = grid.text(r, MoveGrid::Name);
    L[PsLine::PR_STD] = grid.text(r, MoveGrid::Std);
    L[PsLine::PR_UNT] = grid.text(r, MoveGrid::Unit);
    L[PsLine::PS_SQTY] = ArrayNumber::of(figures[0]);
    L[PsLine::PS_EQTY] = ArrayNumber::of(figures[1]);
    L[PsLine::PS_UP] = ArrayNumber::of(figures[2]);
    L[PsLine::PS_AMT] = ArrayNumber::of(amt);
    L[PsLine::PS_TAX] = QStringLiteral("0");
    L[PsLine::PS_HCTCODE] = depot.code;
    L[PsLine::PS_HCTNAME] = depot.name;
    L[PsLine::PS_MEMO] = grid.text(r, MoveGrid::Memo);
    L[PsLine::PS_TMID] = QString();
    // Only a memo with the lot prefix becomes the lot number; any other memo leaves PS_LOTNO
    // empty.
    L[PsLine::PS_LOTNO] = IsLotMemo(L[PsLine::PS_MEMO]) ? L[PsLine::PS_MEMO] : QString();
}

// The lines from the grid's rows with a product, and the header's stock value their sum; a
// figure that is no number refuses. `count` is the number of lines.
MoveFillOutcome fillLines(const hv::Grid& grid, PE_HEAD_ARR& head, PS_LINE_ARR& lines, int* count)
{
    // Lines are numbered from 1. The array is cleared to the grid's capacity first, so no line
    // from an earlier fill remains.
    vouchers::CLEAR_LINE_ARR(lines, vouchers::LineCapacity(grid));
    int n = 0;
    Decimal total;
    const int cols[3] = {MoveGrid::Qty, MoveGrid::DoneQty, MoveGrid::Price};
    for (int r = 1; r < grid.rows(); ++r) {
        if (grid.text(r, MoveGrid::Code).trimmed().isEmpty())
            continue;
        Decimal figures[3];  // quantity, quantity done, unit price
        for (int i = 0; i < 3; ++i) {
            // The first cell that is not a number stops the whole fill, and the notice names its
            // row and caption. PE_AMT is then left unset, and the lines filled so far remain in
            // the array.
            if (!numberCell(grid, r, cols[i], figures[i]))
                return refuse(vouchers::NotANumberNotice(QString::number(r) + QLatin1Char(' ') + caption(cols[i])),
                              MoveFillOutcome::Focus::Grid);
        }
        // The amount is quantity times unit price, and the done quantity plays no part in it; for
        // example, 3 at 1,500 gives 4,500, which is added to the total.
        const Decimal amt = amountOf(figures[0], figures[2]);
        ++n;
        fillLine(lines[n], grid, r, n, head, figures, amt);
        total += amt;
    }
    // The stock value and the total are both the plain sum of the lines; no tax is added.
    head[PeHead::PE_AMT] = ArrayNumber::of(total);
    head[PeHead::PE_TOT] = ArrayNumber::of(total);
    *count = n;
    return passed();
}

// A transfer moves stock from each line's depot to the counterpart depot: the counterpart
// must be a depot, and another one than the line's, or the two stock rows would cancel out
// at one depot.
MoveFillOutcome checkTransfer(const QString& target, const PS_LINE_ARR& lines, int n)
{
    bool ok = true;
    // DepotExists reports a failed read through ok, apart from the answer that no such depot
    // exists.
    const bool isDepot = vouchers::DepotExists(target, &ok);
    if (!ok)
        return refuse(vouchers::ReadFailedNotice());
    if (!isDepot)
        return refuse(CounterpartNotice(), MoveFillOutcome::Focus::Counterpart);
    // Each line's depot code is compared with the counterpart code; one match anywhere refuses the
    // voucher.
    for (int i = 1; i <= n; ++i)
        if (lines[i][PsLine::PS_HCTCODE] == target)
            return refuse(SameDepotNotice(), MoveFillOutcome::Focus::Counterpart);
    return passed();
}

}  // namespace

MoveFillOutcome MAKE_MV_HEAD(const MoveHeadInput& in, const hv::Grid& grid, PE_HEAD_ARR& head, PS_LINE_ARR& lines)
{
    using Focus = MoveFillOutcome::Focus;
    // The checks run in this order and stop at the first refusal, so a missing direction is
    // reported before any number is drawn.
    if (in.direction == MoveHeadInput::Direction::None)
        return refuse(DirectionMissingNotice());
    // Only a new voucher gets a number and an id here; an edited voucher keeps the ones already in
    // head.
    if (in.isNew) {
        bool ok = true;
        const int no = NEXT_PE_NO(todayText(), in.kind, hv::session().gUserCode, &ok);
        if (!ok)
            return refuse(vouchers::ReadFailedNotice());
        head[PeHead::PE_NO] = QString::number(no);
        head[PeHead::PE_ID] = newId(in.kind, no);
    }
    const QString code = in.counterpartCode.trimmed();
    // A name typed without a pick would be stored as the own company: refused instead.
    if (code.isEmpty() && !in.counterpartName.trimmed().isEmpty())
        return refuse(CounterpartNotice(), Focus::Counterpart);
    fillHead(in, code, head);

    bool ok = true;
    // The stored name of the header's code must equal the trimmed header name. For an empty code
    // this compares the own company's stored name with gComName.
    const QString storedName = lookup::FIND_CT_NAME(head[PeHead::PE_CTCODE], &ok);
    if (!ok)
        return refuse(vouchers::ReadFailedNotice());
    if (storedName != head[PeHead::PE_CTNAME].trimmed())
        return refuse(CounterpartNotice(), Focus::Counterpart);

    int n = 0;
    // A failed fill is returned as it is, with its own notice and focus.
    const MoveFillOutcome filled = fillLines(grid, head, lines, &n);
    if (!filled.ok)
        return filled;
    // The transfer check runs after the lines are filled, because it compares their depots.
    if (IsTransfer(in.kind)) {
        const MoveFillOutcome transfer = checkTransfer(head[PeHead::PE_CTCODE], lines, n);
        if (!transfer.ok)
            return transfer;
    }
    // With no product rows the transfer check finds no clash, so missing lines are reported last.
    if (n == 0)
        return refuse(NoLinesNotice(), Focus::Grid);
    return passed();
}

// --- searches ---

vouchers::ProductSearch SearchMoveProducts(const QString& text)
{
    // Text without the lot prefix is an ordinary product search. Text with the prefix is taken as
    // a lot number and matched against IV rows with IV_GU '33'.
    if (!vouchers::StartsWithLotPrefix(text))
        return vouchers::SearchLineProducts(text);
    // In LOTNO mode a hit carries that lot's incoming quantity for the product; otherwise an empty
    // string.
    const bool batchQty = hv::session().gLotMode.toUpper() == QLatin1String("LOTNO");
    const QString qty = batchQty ? QStringLiteral("(SELECT IV_INQTY FROM IV WHERE IV_LOTNO = ?1 AND IV_GU = '33' "
                                                  "AND IV_PRCODE = PR.PR_CODE LIMIT 1)")
                                 : QStringLiteral("''");
    const hv::ReadRows r = hv::readRows(
        Sql(QStringLiteral("SELECT PR_CODE, PR_NAME, PR_STD, PR_UNT, PR_TAX, PR_PTNO, ?1, ") + qty +
                QStringLiteral(", 'Y' FROM PR WHERE PR_CODE IN "
                               "(SELECT DISTINCT IV_PRCODE FROM IV WHERE IV_LOTNO = ?1 AND IV_GU = '33')"),
            {text}));
    vouchers::ProductSearch out;
    out.ok = r.ok;
    for (int i = 1; i <= r.rows; ++i) {
        vouchers::ProductHit h;
        h.code = r.at(i, 0);
        h.name = r.at(i, 1);
        h.std = r.at(i, 2);
        h.unit = r.at(i, 3);
        h.tax = r.at(i, 4);
        h.ptno = r.at(i, 5);
        h.lotText = r.at(i, 6);
        h.lotQty = r.at(i, 7);
        h.flag = r.at(i, 8);
        out.hits.push_back(h);
    }
    return out;
}

vouchers::CustomerSearch SearchMoveCounterparts(const QString& text, const QString& kind)
{
    QString where;
    QVariantList params;
    // A leading '/' searches phone numbers for the rest of the text; any other text searches
    // names. Both match anywhere within the field.
    if (text.startsWith(QLatin1Char('/'))) {
        where = QStringLiteral("CT_PHONE LIKE ? ESCAPE '\\'");
        params << lookup::LookupQueries::likeContains(text.mid(1));
    } else {
        where = QStringLiteral("CT_NAME LIKE ? ESCAPE '\\'");
        params << lookup::LookupQueries::likeContains(text);
    }
    // A transfer's counterpart must be a depot, so only CT rows of group 'A001' are offered.
    if (IsTransfer(kind))
        where += QStringLiteral(" AND GP_CODE = 'A001'");
    const hv::ReadRows r = hv::readRows(
        Sql(QStringLiteral("SELECT CT_CODE, CT_NAME, CT_PHONE, CT_ADDR1, CT_ADDR2 FROM CT WHERE ") + where, params));
    vouchers::CustomerSearch out;
    out.ok = r.ok;
    for (int i = 1; i <= r.rows; ++i)
        out.hits.push_back({r.at(i, 0), r.at(i, 1), r.at(i, 2), r.at(i, 3), r.at(i, 4)});
    return out;
}

QString MovePriceKind(const QString& kind, bool outgoing)
{
    // Only the outgoing side of a transfer uses price kind "13"; every other case uses "23".
    return IsTransfer(kind) && outgoing ? QStringLiteral("13") : QStringLiteral("23");
}

// --- amounts ---

bool SaveMove(const PE_HEAD_ARR& head, const PS_LINE_ARR& lines, bool isNew, QString* failure)
{
    // A new voucher is inserted and any other is updated; the outcome of either call is read
    // afterwards through StoreResult.
    if (isNew)
        hv::session().gDBPro->PE_INS80(head, lines);
    else
        hv::session().gDBPro->PE_UPT80(head, lines);
    return vouchers::StoreResult(failure);
}

bool UnconfirmMove(const PE_HEAD_ARR& head, const QString& peId, QString* failure)
{
    hv::session().gDBPro->PE_CNL80(head, peId);
    return vouchers::StoreResult(failure);
}

vouchers::NumberCell ReadMoveNumberCell(const QString& typed, int col)
{
    const bool qty = col == MoveGrid::Qty;
    vouchers::NumberCellRule rule = vouchers::LenientCellRule(qty ? vouchers::QuantityCellRule(false) : vouchers::PriceCellRule(false));
    // Shown by the kind's own rounding below, not rounded twice.
    rule.decimals = Decimal::kScale;
    rule.mode = hv::RoundCut;
    rule.format.clear();
    vouchers::NumberCell cell = vouchers::ReadNumberCell(typed, rule);
    // The value is read at full scale with cutting, then formatted by the session's quantity or
    // price kind and parsed back, so the cell's text and value agree.
    cell.text = FORMAT_BY_KIND(cell.value.toText(), qty ? hv::session().gKindQty : hv::session().gKindPrice);
    cell.value = Decimal::value(cell.text);
    return cell;
}

QString PlainNumber(Decimal v)
{
    // Rounds half up to four decimals; for example, 2.00005 gives 2.0001.
    return hv::RoundTo(v, 4, hv::RoundHalfUp).toText();
}

QString PlainNumber(double v)
{
    return PlainNumber(Decimal::fromReal(v));
}

QString LineAmountText(const QString& qtyCell, const QString& priceCell)
{
    // A cell that does not parse counts as 0, which leads to an empty amount text.
    return LineAmountText(Decimal::parse(qtyCell).value_or(Decimal()), Decimal::parse(priceCell).value_or(Decimal()));
}

QString LineAmountText(Decimal qty, Decimal price)
{
    const Decimal amt = amountOf(qty, price);
    // A zero amount is shown as an empty cell rather than as 0.
    return amt.isZero() ? QString() : amt.format(hv::session().gAmtFormat);
}

QString TransferRestMemo(const QString& memo, const QString& qtyCell, bool incoming)
{
    const std::optional<Decimal> stock = Decimal::parse(memo);
    // A blank memo, or one that is not a number, comes back unchanged. For example, memo 10 with
    // quantity 3 gives "잔량:13" incoming and "잔량:7" outgoing.
    if (!stock || memo.trimmed().isEmpty())
        return memo;
    const Decimal qty = Decimal::parse(qtyCell).value_or(Decimal());
    return QStringLiteral("잔량:") + (incoming ? *stock + qty : *stock - qty).toText();
}

QString SumMoveAmounts(const hv::Grid& grid)
{
    Decimal sum;
    // The caption row 0 is skipped, and an amount cell that is empty or not a number counts as
    // zero.
    for (int r = 1; r < grid.rows(); ++r)
        sum += Decimal::parse(grid.text(r, MoveGrid::Amt)).value_or(Decimal());
    return sum.format(hv::session().gAmtFormat);
}

}  // namespace stockmoves

