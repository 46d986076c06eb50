/*
 * Builds the banded report that prints one stored purchase invoice row twice onto the pre-printed
 * form. PurchaseInvoiceLayout lays out five bands, and copyBand fills two of them, the page header
 * (copy 0) and the report footer (copy 1), with one label set drawn from the static position
 * tables. Copy 1 is the same set shifted by kCopy1Dx/kCopy1Dy. PurchaseInvoiceReport then writes
 * captions into both sections by name. Layout and captions both build each name with copyName, so
 * a stem changed in one table must change wherever it is set.
 */
#include "taxinvoices/PurchaseInvoicePrint.h"

#include "data/Session.h"
#include "platform/Grid.h"
#include "vouchers/VoucherMath.h"

namespace taxinvoices {

namespace {

using preview::Align;

using printing::kSupplyBoxes;
using printing::kVatBoxes;
// Copy 1 lies in its own section a little to the right and higher.
constexpr int kCopy1Dx = 35;
// Twips, like every position here; a negative value moves up. For example, lblTMA_No of copy 1
// lands at left 3035, top 1315.
constexpr int kCopy1Dy = -35;

// One fixed label of the form; copyName turns the stem into the label's name for one copy.
struct Cell {
    const char* stem;  // the label's name without "_" and the copy
    int left, top, width, height;
    Align align;
    double size;
    bool bold;
};

// Copy 0 as it lies in Section2, in twips from the section's top left.
const Cell kCells[] = {
    {"lblTMA_No", 3000, 1350, 3075, 285, Align::Centre, 11, true},
    {"lblTMB_No", 7650, 1350, 3075, 285, Align::Centre, 11, true},
    {"lblTMA_Name", 2935, 1845, 1870, 225, Align::Centre, 9, false},
    {"lblTMA_Ceo", 5060, 1835, 990, 225, Align::Centre, 9, false},
    {"lblTMB_Name", 7305, 1875, 1885, 240, Align::Centre, 9, false},
    {"lblTMB_Ceo", 9510, 1875, 975, 225, Align::Centre, 9, false},
    {"lblTMA_Addr", 2990, 2345, 3250, 215, Align::Centre, 8, false},
    {"lblTMB_Addr", 7400, 2345, 3250, 215, Align::Centre, 8, false},
    {"lblTMA_ST", 2975, 2825, 1275, 155, Align::Centre, 7.5, false},
    {"lblTMA_KD", 4515, 2820, 1870, 190, Align::Centre, 7.5, false},
    {"lblTMB_ST", 7350, 2825, 1275, 155, Align::Centre, 7.5, false},
    {"lblTMB_KD", 8925, 2820, 1870, 190, Align::Centre, 7.5, false},
    {"lblTM_PDateY", 1775, 3805, 555, 185, Align::Centre, 9, false},
    {"lblTM_PDateM", 2270, 3805, 315, 185, Align::Centre, 9, false},
    {"lblTM_PDateD", 2520, 3810, 315, 180, Align::Centre, 9, false},
    {"lblTM_Blank", 2725, 3805, 315, 185, Align::Centre, 9, false},
    {"lblTM_Mark", 8250, 3690, 2610, 285, Align::Left, 9, false},
    {"lblTM_Total", 1885, 6635, 1570, 190, Align::Right, 9, false},
    {"lblTM_Cash", 3530, 6635, 1395, 190, Align::Right, 9, false},
    {"lblTM_Check", 4965, 6635, 1360, 190, Align::Right, 9, false},
    {"lblTM_Bill", 6400, 6635, 1360, 190, Align::Right, 9, false},
    {"lblTM_Misu", 7835, 6635, 1360, 190, Align::Right, 9, false},
    {"lblTM_DMCK", 10150, 6530, 520, 225, Align::Centre, 9, false},
};

// Lefts of the digit boxes from the highest place down to the units.
const int kSupplyLefts[kSupplyBoxes] = {3000, 3280, 3525, 3735, 3980, 4225, 4470, 4715, 4960, 5170, 5415};
const int kVatLefts[kVatBoxes] = {5765, 5975, 6220, 6500, 6710, 6955, 7200, 7445, 7655, 7905};
// Every supply and VAT digit box shares this top, width 270 and height 260, as set in copyBand.
constexpr int kDigitTop = 3770;

// The item rows: tops, and per cell its left, width and alignment.
const int kRowTops[4] = {4500, 4995, 5485, 5975};
struct ItemCell {
    const char* stem;
    int left, width;
    Align align;
};
// The order must match kItemColumns and the row fields, because PurchaseInvoiceReport pairs them
// by index f and treats f >= 2 (quantity, unit price, amount, VAT) as numbers.
const ItemCell kItemCells[] = {
    {"lblTM_CM", 2550, 1890, Align::Centre}, {"lblTM_STD", 4750, 670, Align::Centre},
    {"lblTM_QTY", 5420, 660, Align::Right},  {"lblTM_DAN", 6120, 940, Align::Right},
    {"lblTM_AMT", 7100, 1605, Align::Right}, {"lblTM_TAX", 8745, 1500, Align::Right},
};
// The row-1 column of each item field; row r is read at that column + r, so each field's four rows
// must be consecutive columns, which ColumnNames' order gives.
const int kItemColumns[] = {TM_CM1, TM_STD1, TM_QTY1, TM_DAN1, TM_AMT1, TM_TAX1};

// For example, stem "lblTM_Total" with copy 1 gives "lblTM_Total_1".
QString copyName(const QString& stem, int copy)
{
    return stem + QLatin1Char('_') + QString::number(copy);
}

preview::ReportControl label(const QString& name, int left, int top, int width, int height, Align align, double size,
                        bool bold, int copy)
{
    // The label starts with an empty caption; only copy 1 is offset.
    return preview::LabelControl(name, QString(), left + (copy == 1 ? kCopy1Dx : 0), top + (copy == 1 ? kCopy1Dy : 0),
                            width, height, align, size, bold);
}

// Builds the same set of labels for either copy: the fixed cells, then the supply and VAT digit
// boxes, then four rows of six item cells named like "lblTM_QTY3_0".
preview::ReportBand copyBand(preview::BandKind kind, const QString& name, int height, int copy)
{
    preview::ReportBand band;
    band.kind = kind;
    band.name = name;
    band.height = height;
    auto& cs = band.controls;
    for (const Cell& cell : kCells)
        cs.push_back(label(copyName(QString::fromLatin1(cell.stem), copy), cell.left, cell.top, cell.width,
                           cell.height, cell.align, cell.size, cell.bold, copy));
    // Box n counts from the units: n = 1 takes kSupplyLefts[kSupplyBoxes - 1], the rightmost left,
    // because the table runs from the highest place down.
    for (int n = 1; n <= kSupplyBoxes; ++n)
        cs.push_back(label(copyName(QStringLiteral("lblTM_AMT_") + QString::number(n), copy),
                           kSupplyLefts[kSupplyBoxes - n], kDigitTop, 270, 260, Align::Centre, 10, false, copy));
    for (int n = 1; n <= kVatBoxes; ++n)
        cs.push_back(label(copyName(QStringLiteral("lblTM_TAX_") + QString::number(n), copy),
                           kVatLefts[kVatBoxes - n], kDigitTop, 270, 260, Align::Centre, 10, false, copy));
    // Rows 1 to 4 in the names match the r + 1 that PurchaseInvoiceReport uses when it sets them.
    for (int row = 0; row < 4; ++row)
        for (const ItemCell& ic : kItemCells)
            cs.push_back(label(copyName(QString::fromLatin1(ic.stem) + QString::number(row + 1), copy), ic.left,
                               kRowTops[row], ic.width, 225, ic.align, 8.5, false, copy));
    return band;
}

// Blank when the value is the number 0, else the text as stored or in the integer format.
QString itemText(const QString& stored, bool number)
{
    // A zero is blanked only when the trimmed text parses as a number. A text that does not parse
    // is kept as stored in the name and specification cells and goes through the integer format in
    // the number cells.
    const hv::Decimal v = hv::Decimal::value(stored.trimmed());
    if (hv::Decimal::parse(stored.trimmed()) && v.isZero())
        return QString();
    return number ? v.format(hv::session().gIntFormat) : stored;
}

}  // namespace

// The report header (Section4) and the detail and page footer bands carry no controls; only
// Section2 and Section5 hold labels. The width and the 360 margins are in twips.
preview::ReportLayout PurchaseInvoiceLayout()
{
    preview::ReportLayout l;
    l.name = QStringLiteral("DR_TM0");
    l.width = 11000;
    l.marginLeft = l.marginRight = l.marginTop = l.marginBottom = 360;
    l.fontName = QStringLiteral("굴림");
    preview::ReportBand header;
    header.kind = preview::BandKind::ReportHeader;
    header.name = QStringLiteral("Section4");
    header.height = 675;
    l.bands.push_back(header);
    l.bands.push_back(copyBand(preview::BandKind::PageHeader, QStringLiteral("Section2"), 7260, 0));
    preview::ReportBand detail;
    detail.kind = preview::BandKind::Detail;
    detail.name = QStringLiteral("Section1");
    l.bands.push_back(detail);
    preview::ReportBand footer;
    footer.kind = preview::BandKind::PageFooter;
    footer.name = QStringLiteral("Section3");
    l.bands.push_back(footer);
    // The lower copy's band is 7630 twips high against 7260 for the upper, and all of its labels
    // end "_1".
    l.bands.push_back(copyBand(preview::BandKind::ReportFooter, QStringLiteral("Section5"), 7630, 1));
    return l;
}

// One record carrying only TM_ID, so the detail band runs once. Every printed value is a caption
// that is set per section, not a field that is read from the record.
preview::BandedReport PurchaseInvoiceReport(const Record& row)
{
    preview::BandedReport report(PurchaseInvoiceLayout());
    preview::ReportRecord record;
    record.set(QStringLiteral("TM_ID"), row[TM_ID]);
    report.setRecords({record});
    report.title = QStringLiteral("DR_TM0");

    // Trimmed so that surrounding spaces do not use up digit boxes or change the blank count.
    const QString supply = row[TM_AMT].trimmed();
    const QString vat = row[TM_TAX].trimmed();
    const QStringList supplyBoxes = DigitBoxes(supply, kSupplyBoxes);
    const QStringList vatBoxes = DigitBoxes(vat, kVatBoxes);
    // The first ten characters are taken as yyyy-MM-dd: the year at 0..3, the month at 5..6 and
    // the day at 8..9.
    const QString date = row[TM_PDATE].left(10);

    // Both copies get identical texts; only the section and the "_0"/"_1" suffix differ.
    for (int copy = 0; copy <= 1; ++copy) {
        const QString section = copy == 0 ? QStringLiteral("Section2") : QStringLiteral("Section5");
        const auto set = [&](const QString& stem, const QString& text) {
            report.setCaption(section, copyName(stem, copy), text);
        };
        set(QStringLiteral("lblTM_DMCK"), row[TM_DMCK] == kReceipt ? QStringLiteral("영수") : QStringLiteral("청구"));
        // The counterparty sold: it is the supplier of the form.
        static const char* const kParty[] = {"No", "Name", "Ceo", "Addr", "ST", "KD"};
        // Counterparty columns (TMB_*) fill the supplier labels (lblTMA_*) and the reverse. This
        // relies on both party blocks listing number, name, CEO, address, ST and KD in kParty's
        // order.
        for (int i = 0; i < 6; ++i) {
            set(QStringLiteral("lblTMA_") + QString::fromLatin1(kParty[i]), row[static_cast<size_t>(TMB_NO + i)]);
            set(QStringLiteral("lblTMB_") + QString::fromLatin1(kParty[i]), row[static_cast<size_t>(TMA_NO + i)]);
        }
        set(QStringLiteral("lblTM_PDateY"), date.mid(0, 4));
        set(QStringLiteral("lblTM_PDateM"), date.mid(5, 2));
        set(QStringLiteral("lblTM_PDateD"), date.mid(8, 2));
        // Entry n - 1 goes to box n, which was placed from the units up. DigitBoxes must therefore
        // return at least kSupplyBoxes entries, the first for the units place.
        for (int n = 1; n <= kSupplyBoxes; ++n)
            set(QStringLiteral("lblTM_AMT_") + QString::number(n), supplyBoxes[n - 1]);
        set(QStringLiteral("lblTM_Blank"), BlankCount(supply));
        // The VAT boxes get no blank count; only the supply value has one.
        for (int n = 1; n <= kVatBoxes; ++n)
            set(QStringLiteral("lblTM_TAX_") + QString::number(n), vatBoxes[n - 1]);
        // Row r, field f reads column kItemColumns[f] + r; for example, f = 3, r = 2 reads TM_DAN3
        // into "lblTM_DAN3".
        for (int r = 0; r < 4; ++r)
            for (int f = 0; f < 6; ++f)
                set(QString::fromLatin1(kItemCells[f].stem) + QString::number(r + 1),
                    itemText(row[static_cast<size_t>(kItemColumns[f] + r)], f >= 2));
        set(QStringLiteral("lblTM_Total"), hv::Decimal::value(row[TM_TOT].trimmed()).format(hv::session().gIntFormat));
        set(QStringLiteral("lblTM_Mark"), row[TMA_M1]);
    }
    return report;
}

// A fixed critical notice; the 15 trailing spaces are part of the message text.
hv::Notice SaveBeforePrintNotice()
{
    return {QStringLiteral("저장후 인쇄하세요.") + QString(15, QLatin1Char(' ')), QStringLiteral("오류"),
            hv::MsgIcon::Critical};
}

}  // namespace taxinvoices
