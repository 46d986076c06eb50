/*
 * Prints a statement voucher either on a drawn form (frame, rules and texts) or on pre-printed
 * stationery (texts only). For each copy, prepare turns the input rows into aligned item-line
 * texts and formatted figures: item and page sums, the balance block and its masks. Each page then
 * draws the form, prints the cell table, prints its block of item lines into the upper and, where
 * the layout has one, the lower copy, and prints any closing cells. The printer is checked after
 * each page, and copies either share one document or each end their own.
 */
#include "printing/DrawnStatement.h"

#include "data/Clock.h"
#include "data/Session.h"
#include "platform/Decimal.h"
#include "platform/Grid.h"
#include "platform/PrinterDevice.h"

#include <algorithm>
#include <utility>

namespace printing {

QString StatementInput::element(const QStringList& party, int i)
{
    // An index past the party's list gives an empty string rather than failing.
    return party.value(i);
}

StatementSettings StatementSettings::current()
{
    StatementSettings s;
    s.title = hv::session().gStmtTitle;
    s.extraCopies = hv::session().gStmtExtraCopies;
    s.sumLines = hv::session().gStmtSumLines;
    // Flags compared with 1 are off for any other stored value; the memo flags below are on for
    // any non-zero value.
    s.hideBalance = hv::session().gHideBalance == 1;
    s.zeroAsBlank = hv::session().gZeroAsBlank == 1;
    s.qtyFormat = hv::session().gQtyFormat;
    s.priceFormat = hv::session().gPriceFormat;
    s.amtFormat = hv::session().gAmtFormat;
    s.vatFormat = hv::session().gVATFormat;
    s.offsetX = hv::session().gStmtOffsetX;
    s.offsetY = hv::session().gStmtOffsetY;
    s.listTotal = hv::session().gStmtListTotal == 1;
    s.supplierPrinted = hv::session().gStmtSupplierPrinted == 1;
    s.memoLine = hv::session().gStmtMemoLine != 0;
    s.customerMemo = hv::session().gStmtCustMemo != 0;
    s.accountMemo = hv::session().gStmtAcctMemo;
    return s;
}

QString StatementCopyTitle(int copyIndex, int extraCopies)
{
    static const char* const kTitles[] = {"(공급자용)", "(공급받는자용)", "(인수증)", "(출고증)"};
    if (copyIndex == 0 && extraCopies <= 0)
        return QString();  // a single copy carries no copy title
    // The copy index is clamped, so a fifth or later copy reuses the last title; copy 0 gets a
    // title only when extra copies are printed.
    return QString::fromUtf8(kTitles[std::clamp(copyIndex, 0, 3)]);
}

namespace {

// A figure as the page shows it, formatted once; blank when nothing is stored.
QString shown(const StatementFigure& figure, const QString& format)
{
    return figure ? hv::formatNumber(figure->toText(), format) : QString();
}

// Whether a shown figure reads as zero: no digit but zeros (blank included).
bool showsZero(const QString& shownFigure)
{
    // "", "0", "-0.00" and "0,000" all read as zero; any digit from 1 to 9 makes the figure
    // non-zero.
    return std::none_of(shownFigure.begin(), shownFigure.end(),
                        [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); });
}

// The voucher's fields as line 1 carries them; empty when there is no line.
const StatementRow& firstRow(const StatementInput& in)
{
    // A static empty row lets the function return a reference even when there are no lines.
    static const StatementRow kNone;
    return in.lines.empty() ? kNone : in.lines.front();
}

struct Figures {
    QString discount, total, cash, sales, balance, previous;
    QString qtyTotal, supplyTotal, vatTotal;
    QString cashMark;
    QString amountTotal;
    // The item sums of each page (element 0 is page 1), formatted and aligned.
    QStringList pageQty, pageSupply, pageVat, pageAmount;
};

hv::Decimal amountOf(const StatementRow& row)
{
    // A missing supply value or VAT counts as zero.
    return row.supply.value_or(hv::Decimal()) + row.vat.value_or(hv::Decimal());
}

// An item line of a pre-printed form, text by text as its columns say.
StmtLine stationeryLine(const std::vector<ItemColumn>& columns, const StatementRow& row, const StatementSettings& st)
{
    const QString name = row.itemName.trimmed();
    const QString spec = row.spec.trimmed();
    const QString dashed = name + QStringLiteral(" - ") + spec;
    StmtLine t;
    // k is the next slot of the line; columns beyond the line's slot count are ignored.
    size_t k = 0;
    for (const ItemColumn& c : columns) {
        if (k >= t.size())
            break;
        QString text;
        std::optional<QString> figure;  // the figure a zero test reads, without the unit
        switch (c.text) {
        case ItemText::Empty: break;
        case ItemText::Name: text = name; break;
        case ItemText::Spec: text = spec; break;
        // The dash is added only when the untrimmed spec is non-empty; NameDashSpec always adds
        // it.
        case ItemText::NameSpec: text = row.spec.isEmpty() ? name : dashed; break;
        case ItemText::NameDashSpec: text = dashed; break;
        // The quantity keeps its unit in the text, but the zero test below reads the figure
        // without it, so a zero quantity with a unit can still be blanked.
        case ItemText::Qty: figure = shown(row.qty, st.qtyFormat); text = *figure + row.unit; break;
        case ItemText::QtyAlone: figure = shown(row.qty, st.qtyFormat); break;
        case ItemText::Price: figure = shown(row.unitPrice, st.priceFormat); break;
        case ItemText::Supply:
            // With the list total on, the Supply column shows supply plus VAT and the Vat column
            // stays blank.
            figure = st.listTotal ? shown(amountOf(row), st.amtFormat) : shown(row.supply, st.amtFormat);
            break;
        case ItemText::Vat: figure = st.listTotal ? QString() : shown(row.vat, st.vatFormat); break;
        case ItemText::SupplyOnly: figure = shown(row.supply, st.amtFormat); break;
        case ItemText::VatOnly: figure = shown(row.vat, st.vatFormat); break;
        case ItemText::Amount: figure = shown(amountOf(row), st.amtFormat); break;
        case ItemText::LineMemo: text = row.lineMemo.trimmed(); break;
        }
        // Figure columns other than Qty leave text empty, so they print the figure itself.
        if (figure && text.isEmpty())
            text = *figure;
        if (figure && c.blankWhenZero && st.zeroAsBlank && showsZero(*figure))
            text.clear();
        // A width above 0 pads the text on the left to right-align it in the column.
        t[k++] = c.width > 0 ? text.rightJustified(c.width) : text;
    }
    return t;
}

// One copy's prepared texts: item lines and figures.
struct Prepared {
    StmtLines lines;
    Figures fig;
};

// An item line as the layout's columns show it, figures aligned in their widths.
StmtLine itemLine(const StatementLayout& layout, const StatementRow& row, const StatementSettings& st)
{
    if (!layout.stationeryColumns.empty())
        return stationeryLine(layout.stationeryColumns, row, st);
    const bool options = layout.statementOptions;
    const FigureWidths& w = layout.widths;
    // Zero blanking applies only to layouts with statement options and the zero-as-blank setting.
    const auto zeroBlank = [&](QString& t) {
        if (options && st.zeroAsBlank && showsZero(t))
            t.clear();
    };
    StmtLine t{};
    t[0] = row.itemName.trimmed();
    t[1] = row.spec.trimmed();
    // The unit follows the quantity only on layouts with statement options.
    t[2] = shown(row.qty, st.qtyFormat) + (options ? row.unit : QString());
    t[3] = shown(row.unitPrice, st.priceFormat);
    t[4] = shown(row.supply, st.amtFormat);
    t[5] = shown(row.vat, st.vatFormat);
    if (layout.remarksLimitX > 0)
        t[7] = row.lineMemo.trimmed();
    t[kBarcodeText] = row.barcode;
    // Quantity is not blanked here; price, supply and VAT are blanked before padding, so a blanked
    // figure still fills its width with blanks.
    zeroBlank(t[3]);
    zeroBlank(t[4]);
    zeroBlank(t[5]);
    t[2] = t[2].rightJustified(w.qty);
    t[3] = t[3].rightJustified(w.price);
    t[4] = t[4].rightJustified(w.supply);
    t[5] = t[5].rightJustified(w.vat);
    return t;
}

// Exact sums of the items, of the voucher and of each page (element 0 is page 1); they are
// rounded only by the format that shows them. Total and cash add up only where lines are summed.
struct ItemSums {
    hv::Decimal qty, supply, vat, total, cash;
    std::vector<hv::Decimal> pageQty, pageSupply, pageVat, pageAmount;
};

ItemSums itemSums(const StatementLayout& layout, const StatementInput& in, bool sumLines)
{
    const int n = static_cast<int>(in.lines.size());
    const int perPage = std::max(1, layout.linesPerPage());
    const size_t pages = static_cast<size_t>(std::max(1, (n + perPage - 1) / perPage));
    ItemSums s;
    s.pageQty.resize(pages);
    s.pageSupply.resize(pages);
    s.pageVat.resize(pages);
    s.pageAmount.resize(pages);
    for (int i = 1; i <= n; ++i) {
        const StatementRow& row = in.lines[static_cast<size_t>(i - 1)];
        s.qty += row.qty.value_or(hv::Decimal());
        s.supply += row.supply.value_or(hv::Decimal());
        s.vat += row.vat.value_or(hv::Decimal());
        const size_t page = static_cast<size_t>((i - 1) / perPage);
        s.pageQty[page] += row.qty.value_or(hv::Decimal());
        s.pageSupply[page] += row.supply.value_or(hv::Decimal());
        s.pageVat[page] += row.vat.value_or(hv::Decimal());
        s.pageAmount[page] += amountOf(row);
        if (sumLines) {
            s.total += row.total.value_or(hv::Decimal());
            s.cash += row.cash.value_or(hv::Decimal());
        }
    }
    return s;
}

// The balance block: sales are the total less the discount, the previous balance is the
// current one less what this voucher left open; both are worked out from the typed figures
// and left blank when a figure they need is not there.
void setBalanceFigures(Figures& f, const StatementInput& in, const StatementSettings& st, const ItemSums& s,
                       bool sumLines)
{
    const StatementRow& first = firstRow(in);
    const StatementFigure totalFigure = sumLines ? StatementFigure(s.total) : first.total;
    const StatementFigure cashFigure = sumLines ? StatementFigure(s.cash) : first.cash;
    f.discount = shown(first.discount, st.amtFormat);
    f.total = shown(totalFigure, st.amtFormat);
    f.cash = shown(cashFigure, st.amtFormat);
    if (totalFigure && first.discount) {
        // With total 1000, discount 100, cash 300 and balance 5000, sales are 900 and the previous
        // balance 5000 - (900 - 300) = 4400.
        const hv::Decimal sales = *totalFigure - *first.discount;
        f.sales = shown(sales, st.amtFormat);
        if (in.balance && cashFigure)
            f.previous = shown(*in.balance - (sales - *cashFigure), st.amtFormat);
    }
    f.balance = shown(in.balance, st.amtFormat);
    // One mark when cash is there and non-zero, the other when it is zero or missing.
    f.cashMark = cashFigure && !cashFigure->isZero() ? QStringLiteral("영수") : QStringLiteral("청구");
}

void setItemTotals(Figures& f, const StatementSettings& st, const FigureWidths& w, const ItemSums& s)
{
    f.qtyTotal = shown(s.qty, st.qtyFormat).rightJustified(w.qtyTotal);
    f.supplyTotal = shown(s.supply, st.amtFormat).rightJustified(w.supplyTotal);
    f.vatTotal = shown(s.vat, st.vatFormat).rightJustified(w.vatTotal);
    for (size_t page = 0; page < s.pageQty.size(); ++page) {
        f.pageQty << shown(s.pageQty[page], st.qtyFormat).rightJustified(w.qtyTotal);
        f.pageSupply << shown(s.pageSupply[page], st.amtFormat).rightJustified(w.supplyTotal);
        f.pageVat << shown(s.pageVat[page], st.vatFormat).rightJustified(w.vatTotal);
        // Page amounts, supply plus VAT, share the supply total's width.
        f.pageAmount << shown(s.pageAmount[page], st.amtFormat).rightJustified(w.supplyTotal);
    }
    f.amountTotal = shown(s.supply + s.vat, st.amtFormat).rightJustified(w.amountTotal);
}

// The balance block aligned, with what the memo text, the caller or the settings hide masked.
void maskBalanceFigures(Figures& f, const StatementLayout& layout, const StatementInput& in, const StatementSettings& st)
{
    const bool options = layout.statementOptions;
    const QString masked = layout.maskedFigure;
    const std::pair<CellSource, QString*> balanceBlock[] = {
        {CellSource::Discount, &f.discount}, {CellSource::Balance, &f.balance}, {CellSource::Previous, &f.previous},
        {CellSource::Sales, &f.sales},       {CellSource::Cash, &f.cash},       {CellSource::Total, &f.total}};
    const bool maskText = options && !in.maskText.trimmed().isEmpty();
    const auto maskedByText = [&](CellSource source) {
        return maskText && std::ranges::find(layout.maskTextHides, source) != layout.maskTextHides.end();
    };
    // A balance the caller masks hides the previous balance worked out from it as well.
    const auto maskedByCaller = [&](CellSource source) {
        return options && in.balanceMasked && (source == CellSource::Balance || source == CellSource::Previous);
    };
    // Each balance figure is replaced by the layout's masked figure when the memo text or the
    // caller hides it, then right-aligned to the balance width, the masked figure included.
    for (const auto& [source, v] : balanceBlock)
        *v = (maskedByText(source) || maskedByCaller(source) ? masked : *v).rightJustified(layout.widths.balance);
    // The hidden balance is set after the alignment, so it stands without leading blanks.
    if (options && st.hideBalance) {
        f.balance = masked;
        f.previous = masked;
    }
}

Prepared prepare(const StatementLayout& layout, const StatementInput& in, const StatementSettings& st)
{
    // Line totals are summed only when the layout allows statement options and summing and the
    // setting is "1".
    const bool sumLines = layout.statementOptions && layout.sumsLines && st.sumLines == QLatin1String("1");
    Prepared p;
    // Index 0 is left empty so item line i sits at index i, matching the 1-based line numbers used
    // when printing.
    p.lines.assign(in.lines.size() + 1, StmtLine{});
    for (size_t i = 0; i < in.lines.size(); ++i)
        p.lines[i + 1] = itemLine(layout, in.lines[i], st);
    const ItemSums sums = itemSums(layout, in, sumLines);
    setBalanceFigures(p.fig, in, st, sums, sumLines);
    setItemTotals(p.fig, st, layout.widths, sums);
    // Masking runs last because it realigns the balance figures set just before.
    maskBalanceFigures(p.fig, layout, in, st);
    return p;
}

QString memoLine(const StatementInput& in, const StatementSettings& st)
{
    return QStringLiteral("**[") + st.accountMemo + QStringLiteral("]**     비고/참조 : ") + firstRow(in).memo;
}

QString cellText(const CellSpec& spec, const StatementInput& in, const StatementSettings& st, const Figures& f,
                 int copyIndex, int page)
{
    // Pages are 1-based; a page beyond the list gives an empty string.
    const auto ofPage = [page](const QStringList& sums) { return sums.value(page - 1); };
    switch (spec.source) {
    case CellSource::Fixed: return spec.text;
    case CellSource::Supplier: return StatementInput::element(in.supplier, spec.index);
    case CellSource::Receiver: return StatementInput::element(in.receiver, spec.index);
    case CellSource::Date: return firstRow(in).date;
    case CellSource::Person: return firstRow(in).person;
    case CellSource::Memo: return firstRow(in).memo;
    case CellSource::PrintMark:
        // Print status "1" prints "1"; any other status prints the reissue mark.
        return firstRow(in).printStatus == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("재발행");
    case CellSource::Title: return st.title;
    case CellSource::CopyTitle: return StatementCopyTitle(copyIndex, st.extraCopies);
    case CellSource::NumberText: return in.numberText;
    case CellSource::QtyTotal: return f.qtyTotal;
    case CellSource::SupplyTotal: return f.supplyTotal;
    case CellSource::VatTotal: return f.vatTotal;
    case CellSource::Previous: return f.previous;
    case CellSource::Sales: return f.sales;
    case CellSource::Cash: return f.cash;
    case CellSource::Balance: return f.balance;
    case CellSource::Total: return f.total;
    case CellSource::Discount: return f.discount;
    case CellSource::MaskText: return in.maskText;
    case CellSource::StationerySupplier:
        return st.supplierPrinted ? QString() : StatementInput::element(in.supplier, spec.index);
    case CellSource::DateLeft: return firstRow(in).date.left(spec.index);
    case CellSource::DateBoxes: {
        // The first ten characters are read as a date; year, month and day are spaced 14 blanks
        // apart, and an unreadable date prints nothing.
        const QDate d = QDate::fromString(firstRow(in).date.left(10), QStringLiteral("yyyy-MM-dd"));
        const QString gap(14, QLatin1Char(' '));
        return d.isValid() ? d.toString(QStringLiteral("yyyy")) + gap + d.toString(QStringLiteral("MM")) + gap +
                                 d.toString(QStringLiteral("dd"))
                           : QString();
    }
    case CellSource::PageAmount: return ofPage(f.pageAmount);
    case CellSource::AmountTotal: return f.amountTotal;
    // Page 2 of 3 reads " - 2/3-"; the page count is the number of page sums.
    case CellSource::SheetMark: return QStringLiteral(" - %1/%2-").arg(page).arg(f.pageQty.size());
    case CellSource::LabelledReceiver:
        // The label prints only when the receiver has that element.
        return spec.index < in.receiver.size() ? spec.text + StatementInput::element(in.receiver, spec.index)
                                               : QString();
    case CellSource::PageQty: return ofPage(f.pageQty);
    case CellSource::PageSupply: return ofPage(f.pageSupply);
    case CellSource::PageVat: return ofPage(f.pageVat);
    case CellSource::CashMark: return f.cashMark;
    case CellSource::MemoLine: return st.memoLine ? memoLine(in, st) : QString();
    case CellSource::LowerMemoLine:
        if (!st.memoLine)
            return QString();
        // With the customer memo on, the lower line shows the receiver's element 8 instead of the
        // memo line.
        return st.customerMemo ? StatementInput::element(in.receiver, 8) : memoLine(in, st);
    }
    return QString();
}

StmtCells fillCells(const StatementLayout& layout, const std::vector<CellSpec>& specs, int upperCell,
                    const StatementInput& in, const StatementSettings& st, const Figures& f, int copyIndex, int page)
{
    // Cells are numbered from 1 to upperCell, index 0 unused; each starts in the layout's font at
    // size 8.
    StmtCells cells(static_cast<size_t>(std::max(0, upperCell)) + 1);
    for (size_t c = 1; c < cells.size(); ++c) {
        cells[c].font = layout.font;
        cells[c].size = 8;
    }
    for (const CellSpec& spec : specs) {
        // Specs outside 1..upperCell are skipped, and a later spec for the same cell overwrites an
        // earlier one, except for its font.
        if (spec.cell < 1 || spec.cell > upperCell)
            continue;
        StmtCell& cell = cells[static_cast<size_t>(spec.cell)];
        cell.size = spec.size;
        cell.x = spec.x;
        cell.y = spec.y;
        cell.text = cellText(spec, in, st, f, copyIndex, page);
        cell.limitX = spec.limitX;
        cell.limitY = spec.limitY;
    }
    return cells;
}

// Whether an item column of a pre-printed form shows a text rather than a figure.
bool showsText(ItemText text)
{
    switch (text) {
    case ItemText::Name:
    case ItemText::Spec:
    case ItemText::NameSpec:
    case ItemText::NameDashSpec:
    case ItemText::LineMemo: return true;
    default: return false;
    }
}

// The right edge of each text column of the item lines: the drawn forms' rules; on stationery the
// next column, or the form's edge after the last one.
StmtColX itemLimits(const StatementLayout& layout)
{
    StmtColX limits{};
    if (layout.stationeryColumns.empty()) {
        // Drawn forms take the name, spec and remarks limits from the layout; other columns keep
        // 0.
        limits[0] = layout.nameLimitX;
        limits[1] = layout.specLimitX;
        limits[7] = layout.remarksLimitX;
        return limits;
    }
    for (size_t k = 0; k < layout.stationeryColumns.size() && k < limits.size(); ++k) {
        if (!showsText(layout.stationeryColumns[k].text))
            continue;
        const int next = k + 1 < layout.colX.size() ? layout.colX[k + 1] : 0;
        // With colX {300, 2500, 4000}, a text column at 300 ends at 2500; the last column, with no
        // greater x after it, ends at the stationery's right edge, and figure columns keep 0.
        limits[k] = next > layout.colX[k] ? next : kStationeryRightEdge;
    }
    return limits;
}

// The rules of a page: a copy's continuation pages may rule the form otherwise.
const std::vector<Rule>& rulesOfPage(const StatementLayout& layout, int page)
{
    // Page 1 always uses the main rules.
    return page > 1 && !layout.continuationRules.empty() ? layout.continuationRules : layout.rules;
}

void drawForm(hv::PrinterDevice& printer, const StatementLayout& layout, int page)
{
    // The frame is boxed with its own width before the pen is set to the rule width.
    printer.setDrawWidth(layout.frameWidth);
    printer.box(layout.frame.x1, layout.frame.y1, layout.frame.x2, layout.frame.y2);
    printer.setDrawWidth(layout.ruleWidth);
    for (const Rule& r : rulesOfPage(layout, page))
        printer.line(r.x1, r.y1, r.x2, r.y2);
}

}  // namespace

StatementPrintResult printDrawnStatement(hv::PrinterDevice& printer, const StatementLayout& layout,
                                         const StatementInput& input, const StatementSettings& settings,
                                         CopyJobs jobs)
{
    StatementPrintResult result;
    // Records the printer's error, kills the document and returns the result as it stands.
    const auto failed = [&] {
        result.ok = false;
        result.error = printer.errorText();
        printer.killDoc();
        return result;
    };

    if (layout.setsPaper) {
        printer.setPaperSize(hv::PaperSize::A4);
        printer.setOrientation(hv::PageOrientation::Portrait);
    }
    // The user's offsets shift every text of a sheet once: cells, item lines and end marks of
    // both copies alike.
    const int dx = layout.userOffsets ? settings.offsetX : 0;
    const int dy = layout.userOffsets ? settings.offsetY : 0;

    // Stationery carries its own copies (upper and lower on the sheet): one print of it.
    const int copies = layout.textOnly ? 1 : std::max(0, settings.extraCopies) + 1;
    const int perPage = std::max(1, layout.linesPerPage());
    const int lineCount = static_cast<int>(input.lines.size());
    // At least one page, so the cells of an empty statement are still printed.
    const int pageCount = std::max(1, (lineCount + perPage - 1) / perPage);
    const StmtColX limits = itemLimits(layout);
    for (int copy = 0; copy < copies; ++copy) {
        // In one document a copy starts on a new page; separate jobs start after the previous
        // copy's endDoc.
        if (copy > 0 && jobs == CopyJobs::OneDocument)
            printer.newPage();
        const Prepared p = prepare(layout, input, settings);
        // The page number drives the loop, so every page moves on to the next block of lines
        // whatever the item-line printer managed to print.
        for (int page = 1; page <= pageCount; ++page) {
            if (page > 1)
                printer.newPage();
            if (!layout.textOnly)
                drawForm(printer, layout, page);
            // The cells are refilled for every page, so copy titles, page sums and page marks
            // follow the copy and page.
            Print_Cells(printer, fillCells(layout, layout.cells, layout.upperCell, input, settings, p.fig, copy, page),
                        layout.roles, dx, dy, page, pageCount);
            if (lineCount > 0) {
                // A clock set in the settings replaces the current time.
                const QDateTime now = settings.clock ? settings.clock() : hv::clock::now();
                for (const StmtLineY* lineY : {&layout.lineY, &layout.lowerLineY}) {
                    if (lineY->size() < 2)
                        continue;  // no lower copy on this sheet
                    int nextLine = (page - 1) * perPage + 1;
                    printItemLines(printer, layout.itemLines, layout.colX, limits, *lineY, p.lines, nextLine, page,
                                   pageCount, dx, dy, now);
                }
            }
            if (!layout.closingCells.empty()) {
                // Closing cells are numbered 1 to their count.
                const int upper = static_cast<int>(layout.closingCells.size());
                Print_Cells(printer, fillCells(layout, layout.closingCells, upper, input, settings, p.fig, copy, page),
                            layout.roles, dx, dy, page, pageCount);
            }
            // Checked once a page, after all its drawing.
            if (!printer.ok())
                return failed();
        }
        if (jobs == CopyJobs::Separate || copy == copies - 1) {
            if (!printer.endDoc()) {
                result.ok = false;
                result.error = printer.errorText();
                return result;
            }
            // Separate jobs count the copies ended so far; one document counts all copies at its
            // end.
            result.copies = jobs == CopyJobs::Separate ? copy + 1 : copies;
        }
    }
    return result;
}

}  // namespace printing
