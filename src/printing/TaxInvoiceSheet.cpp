/*
 * Fills the cell table of one tax invoice and prints a run of invoices, one A4 sheet each.
 * TaxInvoiceCells writes each text into a numbered cell, setting an upper-copy cell and its lower
 * twin together, and then splits over-long names and the buyer's address into second-line cells.
 * Print_FormCells draws that table, and printItems then prints the four item lines straight onto
 * the same page in both copies. The settings supply the offsets and number formats:
 * Print_FormCells adds the offsets for the cells, and printItems adds them itself.
 */
#include "printing/TaxInvoiceSheet.h"

#include "data/Session.h"
#include "platform/CodePage.h"
#include "platform/PrinterDevice.h"
#include "printing/DigitBoxes.h"

namespace printing {
namespace {

const QString kFont = QStringLiteral("굴림체");
// Cells are numbered 1..96, so the table is one slot larger and each number is its own index.
constexpr int kCells = 96;
constexpr int kLowerShift = 7200;

// A text that wraps onto a second line when it is wider than `limit` bytes: the first `limit`
// bytes 55 twips up, a blank and up to `rest` further bytes 110 twips down, in the size lowered
// by `lower`.
struct Wrap {
    int cell;
    int secondCell;
    int limit;
    int rest;
    double lower;
};
constexpr Wrap kWraps[] = {{2, 89, 16, 40, 2}, {8, 90, 16, 40, 2}, {10, 91, 36, 72, 0},
                           {44, 92, 16, 40, 2}, {50, 93, 16, 40, 2}, {52, 94, 36, 72, 0}};

// The party blocks: X, size and the two cell numbers of each field.
struct PartyField {
    int upper;
    int x;
    int y;  // upper copy
    double size;
};
constexpr PartyField kSupplierFields[6] = {
    {1, 4000, 2150, 16}, {2, 3330, 2650, 11}, {3, 5500, 2650, 8}, {4, 3330, 3150, 8}, {5, 3330, 3650, 8},
    {6, 5000, 3650, 8}};
constexpr PartyField kBuyerFields[6] = {
    {7, 8300, 2150, 16}, {8, 7750, 2650, 11}, {9, 9900, 2650, 8}, {10, 7750, 3150, 8}, {11, 7750, 3650, 8},
    {12, 9450, 3650, 8}};
// The registration numbers lie 7250 twips lower in the lower copy, the word "청구"/"영수" 7150.
constexpr int kRegNoShift = 7250;
constexpr int kWordShift = 7150;

struct ItemColumn {
    int x;
    int width;  // right-aligned to this many characters; 0 as it stands
};
constexpr int kItemUpperY[4] = {5350, 5800, 6250, 6700};
constexpr int kItemLowerY[4] = {12550, 13000, 13450, 13900};

void setCell(StmtCells& cells, int c, int x, int y, double size, const QString& text)
{
    // c must lie within the table, 0..96; font and bold keep what they already had.
    StmtCell& cell = cells[static_cast<size_t>(c)];
    cell.x = x;
    cell.y = y;
    cell.size = size;
    cell.text = text;
}

// Both copies of one cell; the lower lies `shift` twips below. The lower copy's cells are the
// upper's 42 further on up to the date, 43 further on after the count cell 58.
void setBoth(StmtCells& cells, int upper, int x, int y, double size, const QString& text, int shift = kLowerShift)
{
    setCell(cells, upper, x, y, size, text);
    // For example, the year cell 13 pairs with 55, the total 37 with 80 and the claim word 42 with
    // 85. The numbers in between hold the count cell 58 and the lower digit boxes, which are set
    // directly.
    setCell(cells, upper + (upper <= 15 ? 42 : 43), x, y + shift, size, text);
}

void applyWraps(StmtCells& cells)
{
    for (const Wrap& w : kWraps) {
        StmtCell& cell = cells[static_cast<size_t>(w.cell)];
        // The limits are counted in HLenb's unit, so the test uses HLenb and not the character
        // count.
        if (hv::HLenb(cell.text) <= w.limit)
            continue;
        const QString text = cell.text;
        const QString first = hv::HMid(text, 1, w.limit);
        // The second part starts right after what the first part actually holds, not at limit + 1.
        const int firstBytes = hv::HLenb(first);
        cell.size -= w.lower;
        cell.text = first;
        // Example: an 11-point name of 20 bytes at y 2650 becomes bytes 1..16 at 2595 in 9 points,
        // plus cell 89 at 2760 in 9 points holding a blank and bytes 17..20, at the same X.
        const int y = cell.y;
        cell.y = y - 55;
        setCell(cells, w.secondCell, cell.x, y + 110, cell.size,
                QStringLiteral(" ") + hv::HMid(text, firstBytes + 1, w.rest));
    }
}

void printItems(hv::PrinterDevice& printer, const TaxInvoiceSheet& sheet, const TaxInvoiceSettings& st)
{
    printer.setFontName(kFont);
    printer.setFontSize(8);
    printer.setFontBold(false);
    // Each text goes to the same X on the line's upper and lower Y. The offsets are added here
    // because these texts do not pass through Print_FormCells.
    const auto at = [&](int x, int line, const QString& text) {
        printer.setCurrentX(x + st.offsetX);
        printer.setCurrentY(kItemUpperY[line] + st.offsetY);
        printer.print(text);
        printer.setCurrentX(x + st.offsetX);
        printer.setCurrentY(kItemLowerY[line] + st.offsetY);
        printer.print(text);
    };
    // Column by column, lines 1 to 4 within each, as the form is filled by hand.
    for (int k = 0; k < 4; ++k) {
        // The date prints as characters 6..10 of YYYY-MM-DD, that is MM-DD, and only on lines
        // whose name is not the single blank of an empty line.
        if (!st.noDate && sheet.items[k].name != QLatin1String(" "))
            at(2180, k, sheet.date.mid(5, 5));
    }
    // Names print on every line, even the blank of an empty line.
    for (int k = 0; k < 4; ++k)
        at(2680, k, sheet.items[k].name);
    for (int k = 0; k < 4; ++k) {
        if (!sheet.items[k].spec.trimmed().isEmpty())
            at(5100, k, sheet.items[k].spec);
    }
    // Prints one numeric column in the given format, right-justified to width characters, and
    // skips zero values.
    const auto figures = [&](int x, int width, const QString& format, hv::Decimal TaxInvoiceItem::*field) {
        for (int k = 0; k < 4; ++k) {
            const hv::Decimal v = sheet.items[k].*field;
            if (!v.isZero())
                at(x, k, v.format(format).rightJustified(width));
        }
    };
    figures(5800, 8, st.qtyFormat, &TaxInvoiceItem::qty);
    figures(6550, 11, st.priceFormat, &TaxInvoiceItem::price);
    figures(7700, 15, st.amtFormat, &TaxInvoiceItem::amount);
    for (int k = 0; k < 4; ++k) {
        const TaxInvoiceItem& item = sheet.items[k];
        // VAT prints only beside a nonzero amount and only when the line carries one.
        if (!item.amount.isZero() && item.vat)
            at(9350, k, item.vat->format(st.vatFormat).rightJustified(15));
    }
}

}  // namespace

TaxInvoiceSettings TaxInvoiceSettings::current()
{
    const hv::Session& s = hv::session();
    TaxInvoiceSettings t;
    t.offsetX = s.gTaxOffsetX;
    t.offsetY = s.gTaxOffsetY;
    // Only the stored value 1 means the stationery carries the supplier, while noDate takes any
    // nonzero value.
    t.supplierPrinted = s.gTaxSupplierPrinted == 1;
    t.noDate = s.gTaxNoDate != 0;
    t.qtyFormat = s.gQtyFormat;
    t.priceFormat = s.gPriceFormat;
    t.amtFormat = s.gAmtFormat;
    t.vatFormat = s.gVATFormat;
    return t;
}

StmtCells TaxInvoiceCells(const TaxInvoiceSheet& sheet, const TaxInvoiceSettings& st)
{
    StmtCells cells(kCells + 1);
    for (StmtCell& cell : cells) {
        cell.font = kFont;
        cell.size = 8;
    }
    const auto party = [&](const PartyField (&fields)[6], const std::array<QString, 6>& values) {
        for (int i = 0; i < 6; ++i) {
            const PartyField& f = fields[i];
            // The registration number, the first field, uses the 7250 lower shift; the other
            // fields use 7200.
            setBoth(cells, f.upper, f.x, f.y, f.size, values[static_cast<size_t>(i)],
                    i == 0 ? kRegNoShift : kLowerShift);
        }
    };
    // When the stationery carries the supplier block, its cells keep the font and size set above.
    if (!st.supplierPrinted)
        party(kSupplierFields, sheet.supplier);
    party(kBuyerFields, sheet.buyer);
    if (!st.noDate) {
        // YYYY-MM-DD is split into year, month and day, each in its own box, in both copies.
        setBoth(cells, 13, 2200, 4580, 10, sheet.date.left(4));
        setBoth(cells, 14, 2650, 4580, 10, sheet.date.mid(5, 2));
        setBoth(cells, 15, 2900, 4580, 10, sheet.date.mid(8, 2));
    }
    // The count of the empty supply boxes is cell 86 in the upper copy, 58 in the lower.
    const QString blanks = BlankCount(sheet.supply);
    // The count cells are set one by one because 86 and 58 do not follow setBoth's +42/+43 rule.
    setCell(cells, 86, 3150, 4580, 10, blanks);
    setCell(cells, 58, 3150, 4580 + kLowerShift, 10, blanks);
    const QStringList supply = DigitBoxes(sheet.supply, kSupplyBoxes);
    for (int k = 1; k <= kSupplyBoxes; ++k) {
        // Box k stands 250 twips right of box k−1 and takes entry kSupplyBoxes−k, so the leftmost
        // box reads the list's last entry.
        const QString& digit = supply[kSupplyBoxes - k];
        setCell(cells, 15 + k, 3380 + 250 * (k - 1), 4550, 16, digit);
        setCell(cells, 58 + k, 3380 + 250 * (k - 1), 4550 + kLowerShift, 16, digit);
    }
    const QStringList vat = DigitBoxes(sheet.vat, kVatBoxes);
    for (int k = 1; k <= kVatBoxes; ++k) {
        const QString& digit = vat[kVatBoxes - k];
        // The VAT boxes work like the supply boxes: upper cells from 27, lower cells from 70,
        // starting at X 6130.
        setCell(cells, 26 + k, 6130 + 250 * (k - 1), 4550, 16, digit);
        setCell(cells, 69 + k, 6130 + 250 * (k - 1), 4550 + kLowerShift, 16, digit);
    }
    setCell(cells, 87, 8700, 4580, 8, sheet.remarks);
    setCell(cells, 88, 8700, 4580 + kLowerShift, 8, sheet.remarks);
    // The total is recomputed from the two number texts, not from the item lines.
    const hv::Decimal total = hv::Decimal::value(sheet.supply) + hv::Decimal::value(sheet.vat);
    setBoth(cells, 37, 2300, 7450, 10, total.format(st.amtFormat).rightJustified(15));
    setBoth(cells, 42, 10500, 7350, 10, sheet.claim ? QStringLiteral("청구") : QStringLiteral("영수"), kWordShift);
    // This must run after the party texts are set, because it reads them; it wraps each copy's
    // cell on its own.
    applyWraps(cells);
    // The count cells are set after the wraps, and their two copies lie 7150 twips apart rather
    // than 7200.
    for (int copy = 0; copy < 2; ++copy) {
        StmtCell& count = cells[static_cast<size_t>(95 + copy)];
        count.font = QStringLiteral("Arial");
        count.bold = true;
        count.size = 10;
        count.x = 10479;
        count.y = copy == 0 ? 1480 : 8630;
        count.text = sheet.count;
    }
    return cells;
}

PrintOutcome Print_TM_Form(hv::PrinterDevice& printer, const std::vector<TaxInvoiceSheet>& sheets,
                           const TaxInvoiceSettings& settings)
{
    PrintOutcome out;
    // An empty list sends nothing and never calls endDoc.
    if (sheets.empty())
        return out;
    printer.setPaperSize(hv::PaperSize::A4);
    printer.setOrientation(hv::PageOrientation::Portrait);
    for (size_t i = 0; i < sheets.size(); ++i) {
        // Each sheet after the first opens a new page, so the document has one page per invoice.
        if (i > 0)
            printer.newPage();
        // The cells come first, then the item lines on the same page.
        Print_FormCells(printer, TaxInvoiceCells(sheets[i], settings), settings.offsetX, settings.offsetY);
        printItems(printer, sheets[i], settings);
        // Checked after each sheet: a failure discards the whole document and stops.
        if (!printer.ok()) {
            out.ok = false;
            out.error = printer.errorText();
            printer.killDoc();
            return out;
        }
    }
    // Reached only when every sheet printed; a failing endDoc still reports its error.
    if (!printer.endDoc()) {
        out.ok = false;
        out.error = printer.errorText();
    }
    return out;
}

}  // namespace printing
