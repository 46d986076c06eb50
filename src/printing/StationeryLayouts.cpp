// The pre-printed stationery layouts: text only, every text at the box of the form it belongs
// to. Most forms carry an upper and a lower copy of each page on one A4 sheet; "1-005" carries
// one copy and keeps the printer's paper. Positions are the stationery's own; the user's offsets
// are added once, when a sheet is printed.
//
// A party field ends where the next field on its line starts (the amount boxes stand at the right
// of every line of the two parties), or at the form's edge; a text longer than that is fitted
// left of it as the item lines are (printFitted).
#include "printing/DrawnStatement.h"

#include <cmath>
#include <map>

namespace printing {
namespace {

using S = CellSource;
using T = ItemText;

// A cell of the upper copy and its twin in the lower copy; a lower number of 0: no twin.
struct Pair {
    int upper;
    int lower;
    double size;
    int x;
    int yUpper;
    int yLower;
    CellSource source;
    int index = 0;
    int edge = 0;  // the X the text stays left of; 0: none
    const char* text = "";
    int xLower = -1;  // the lower twin's X when it differs
};

const StmtLineY kUpperY{0, 3570, 3810, 4120, 4360, 4670, 4910, 5220, 5460, 5770, 6010, 6320, 6560};
const StmtLineY kLowerY{0, 12000, 12240, 12560, 12800, 13110, 13350, 13660, 13900, 14210, 14450, 14760, 15000};

struct Form {
    int upperCell = 48;
    std::vector<Pair> pairs;
    std::vector<int> bold;
    StmtColX colX{};
    StmtLineY upperY = kUpperY;
    StmtLineY lowerY = kLowerY;
    const ItemLineStyle* lines = nullptr;
    std::vector<ItemColumn> columns;
    FigureWidths widths;
    QString masked = QStringLiteral("*************");
    // What the heading of a stock move masks: the figures the move has none of.
    std::vector<CellSource> headingMasks{CellSource::Sales, CellSource::Cash};
};

StatementLayout layoutOf(const Form& f)
{
    StatementLayout l;
    l.upperCell = f.upperCell;
    l.textOnly = true;
    l.userOffsets = true;
    l.colX = f.colX;
    l.lineY = f.upperY;
    l.lowerLineY = f.lowerY;
    l.itemLines = *f.lines;
    l.stationeryColumns = f.columns;
    l.widths = f.widths;
    l.maskedFigure = f.masked;
    l.roles = CellRoles{f.bold, {}, 0};
    l.maskTextHides = f.headingMasks;
    for (const Pair& p : f.pairs) {
        l.cells.push_back({p.upper, p.size, p.x, p.yUpper, p.source, p.index, QString::fromUtf8(p.text), p.edge, 0});
        if (p.lower > 0)
            l.cells.push_back({p.lower, p.size, p.xLower >= 0 ? p.xLower : p.x, p.yLower, p.source, p.index,
                               QString::fromUtf8(p.text), p.edge, 0});
    }
    return l;
}

// What the twins of the two-copy designs differ in: sizes, the right-hand X of the amount boxes
// and of the totals row's left box, the item columns and the widths.
struct Twin {
    double size;
    double nameSize;
    int amountX;
    int leftBoxX;
    StmtColX colX;
    const ItemLineStyle* lines;
    FigureWidths widths;
    QString masked = QStringLiteral("*************");
};

// The head of the two-copy forms: parties, date, title, voucher number and memo line.
std::vector<Pair> headOf(const Twin& t, int dateChars)
{
    const double s = t.size;
    const int amounts = t.amountX;
    return {
        {1, 21, 12, 2180, 1450, 9850, S::StationerySupplier, 2, 6710},
        {2, 22, t.nameSize, 1100, 1950, 10370, S::StationerySupplier, 1, 3790},
        {3, 23, s, 3790, 1950, 10370, S::StationerySupplier, 3, 5665},
        {4, 24, s, 1100, 2450, 10870, S::StationerySupplier, 4, 5665},
        {5, 25, s, 1100, 2950, 11370, S::StationerySupplier, 5, 3110},
        {6, 26, s, 3110, 2950, 11370, S::StationerySupplier, 6, 5665},
        {7, 27, 12, 6710, 1450, 9850, S::Receiver, 2, amounts},
        {8, 28, t.nameSize, 5665, 1950, 10370, S::Receiver, 1, 8285},
        {9, 29, s, 8285, 1950, 10370, S::Receiver, 3, amounts},
        {10, 30, s, 5665, 2450, 10870, S::Receiver, 4, amounts},
        {11, 31, s, 5665, 2950, 11370, S::Receiver, 5, 7380},
        {12, 32, s, 7380, 2950, 11370, S::Receiver, 6, amounts},
        {13, 33, 10, 1300, 850, 9300, S::DateLeft, dateChars},
        {41, 42, 14, 900, 350, 8800, S::MaskText},
        {43, 44, 9, 9000, 700, 9150, S::NumberText},
        {45, 0, s, t.colX[0], 7300, 0, S::MemoLine},
        {46, 0, s, t.colX[0], 15800, 0, S::LowerMemoLine},
    };
}

const std::vector<int> kFormBold{1, 2, 3, 7, 8, 9, 14, 15, 16, 17, 21, 22, 23, 27, 28, 29, 34, 35, 36, 37, 41, 42, 45, 46};

Form twinForm(const Twin& t, int dateChars)
{
    Form f;
    f.pairs = headOf(t, dateChars);
    f.bold = kFormBold;
    f.colX = t.colX;
    f.lines = t.lines;
    f.widths = t.widths;
    f.masked = t.masked;
    return f;
}

void add(Form& f, std::initializer_list<Pair> pairs)
{
    f.pairs.insert(f.pairs.end(), pairs);
}

// 1-001 and its 10-point twin 1-997: four amount boxes, the discount or the paid mark at the left
// of the totals row, page sums of supply value, VAT and quantity. The account variants (1-004,
// 1-992) show previous balance, total, cash and balance instead.
StatementLayout fourBoxLayout(const Twin& t, bool account)
{
    Form f = twinForm(t, 10);
    // The account variants show no figure of the move; the others hide the total as well.
    f.headingMasks = account ? std::vector<CellSource>{} : std::vector<CellSource>{S::Sales, S::Cash, S::Total};
    const int x = t.amountX;
    add(f, {{14, 34, t.size, x, 1450, 9920, account ? S::Previous : S::Sales},
            {15, 35, t.size, x, 1950, 10420, account ? S::Total : S::Cash},
            {16, 36, t.size, x, 2450, 10920, account ? S::Cash : S::Balance},
            {17, 37, t.size, x, 2950, 11420, account ? S::Balance : S::Total},
            {18, 38, t.size, t.leftBoxX, 6950, 15400, account ? S::CashMark : S::Discount},
            {19, 39, t.size, t.colX[3], 6950, 15400, S::PageSupply},
            {20, 40, t.size, t.colX[4], 6950, 15400, S::PageVat},
            {47, 48, t.size, t.colX[1], 6950, 15400, S::PageQty}});
    const FigureWidths& w = t.widths;
    f.columns = {{T::NameSpec}, {T::Qty, w.qty}, {T::Price, w.price, true}, {T::Supply, w.supply, true},
                 {T::Vat, w.vat, true}, {T::LineMemo}};
    return layoutOf(f);
}

Twin fourBox8()
{
    return {8, 9, 10000, 1500, {400, 5200, 6200, 7500, 8810, 10300, 0, 0}, &StationeryLines8(),
            {11, 13, 15, 15, 11, 15, 15, 13}};
}

Twin fourBox10()
{
    return {10, 10, 9800, 1300, {400, 5200, 6100, 7370, 8870, 10370, 0, 0}, &StationeryLines10(),
            {9, 12, 14, 14, 9, 14, 14, 12}, QStringLiteral("************")};
}

// 1-002 and its 10-point twin 1-996: name and specification apart, one amount column (supply
// value plus VAT), three amount boxes, page sums of amount and quantity.
StatementLayout threeBoxLayout(const Twin& t)
{
    Form f = twinForm(t, 10);
    const int x = t.amountX;
    add(f, {{14, 34, t.size, x, 1600, 10070, S::Sales},
            {15, 35, t.size, x, 2250, 10720, S::Cash},
            {16, 36, t.size, x, 2850, 11320, S::Balance},
            {19, 39, t.size, t.colX[4], 6950, 15400, S::PageAmount},
            {47, 48, t.size, t.colX[2], 6950, 15400, S::PageQty}});
    const FigureWidths& w = t.widths;
    f.columns = {{T::Name}, {T::Spec}, {T::Qty, w.qty, true}, {T::Price, w.price, true}, {T::Amount, w.supply, true},
                 {T::LineMemo}};
    return layoutOf(f);
}

// 1-003 and its 10-point twin 1-995: previous balance, sales, cash, balance and an asterisk row;
// the 8-point form also names the receiver's person in charge and phone.
StatementLayout balanceBoxLayout(const Twin& t, bool contactLines)
{
    Form f = twinForm(t, 16);
    const int x = t.amountX;
    add(f, {{14, 34, t.size, x, 1450, 9920, S::Previous},
            {15, 35, t.size, x, 1850, 10320, S::Sales},
            {16, 36, t.size, x, 2250, 10720, S::Cash},
            {17, 37, t.size, x, 2650, 11120, S::Balance},
            {49, 50, t.size, x, 3000, 11450, S::Fixed, 0, 0, "********"},
            {18, 38, t.size, t.leftBoxX, 6950, 15400, S::Discount},
            {47, 48, t.size, t.colX[1], 6950, 15400, S::PageQty},
            {19, 39, t.size, t.colX[3], 6950, 15400, S::PageAmount}});
    f.upperCell = 50;
    if (contactLines) {
        add(f, {{51, 52, 8, 1300, 500, 8950, S::LabelledReceiver, 10, kStationeryRightEdge, "담당자:"},
                {53, 54, 8, 7500, 1000, 9450, S::LabelledReceiver, 7, kStationeryRightEdge, "☏ "}});
        f.upperCell = 54;
    }
    f.bold.insert(f.bold.end(), {49, 50});
    const FigureWidths& w = t.widths;
    f.columns = {{T::NameDashSpec}, {T::Qty, w.qty}, {T::Price, w.price, true}, {T::Amount, w.supply, true},
                 {T::LineMemo}};
    return layoutOf(f);
}

// 1-999: fifteen lines a copy, the item name alone, one amount column, no page sums; the sales
// are repeated under the items.
StatementLayout layout1999()
{
    Form f;
    f.upperCell = 52;
    f.bold = {14, 15, 16, 17, 18, 34, 35, 36, 37, 38, 41, 42, 45, 46};
    f.colX = {400, 4200, 5900, 7050, 8500, 9900, 0, 0};
    f.upperY = {0, 3490, 3720, 3950, 4180, 4430, 4680, 4910, 5140, 5390, 5620, 5850, 6080, 6330, 6560, 6790};
    f.lowerY = {0};
    for (size_t i = 1; i < f.upperY.size(); ++i)
        f.lowerY.push_back(f.upperY[i] + 8030);
    f.lines = &StationeryLines8();
    f.widths = {11, 13, 15, 15, 11, 15, 15, 13};
    // The receiver's registration number stands further left in the lower copy: the supplier's
    // keeps left of it in both.
    f.pairs = {
        {1, 21, 12, 2180, 1650, 9700, S::StationerySupplier, 2, 6710},
        {2, 22, 9, 1200, 1950, 10020, S::StationerySupplier, 1, 5665},
        {3, 23, 8, 1200, 2300, 10320, S::StationerySupplier, 3, 3290},
        {4, 24, 8, 1200, 2950, 10970, S::StationerySupplier, 4, 5665},
        {5, 25, 8, 1200, 2620, 10650, S::StationerySupplier, 5, 3290},
        {6, 26, 8, 3290, 2620, 10650, S::StationerySupplier, 6, 5665},
        {7, 27, 12, 6810, 1650, 9700, S::Receiver, 2, 9900, "", 6710},
        {8, 28, 9, 5665, 1950, 10020, S::Receiver, 1, 9900},
        {9, 29, 8, 5665, 2300, 10320, S::Receiver, 3, 7580},
        {10, 30, 8, 5665, 2950, 10970, S::Receiver, 4, 9900},
        {11, 31, 8, 5665, 2620, 10650, S::Receiver, 5, 7580},
        {12, 32, 8, 7580, 2620, 10650, S::Receiver, 6, 9900},
        {13, 33, 10, 10000, 1300, 9350, S::DateLeft, 10},
        {14, 34, 8, 9900, 1650, 9700, S::Previous},
        {15, 35, 8, 9900, 2300, 10320, S::Cash},
        {16, 36, 8, 9900, 2650, 10650, S::Balance},
        {18, 38, 8, 9900, 2000, 10020, S::Sales},
        {20, 40, 8, 9900, 7550, 15550, S::Sales},
        {41, 42, 14, 900, 350, 8800, S::MaskText},
        {43, 44, 9, 1300, 1300, 9350, S::NumberText},
        {45, 0, 8, 400, 7300, 0, S::MemoLine},
        {46, 0, 8, 400, 15800, 0, S::LowerMemoLine},
        {47, 51, 8, 3290, 2300, 10320, S::StationerySupplier, 7, 5665},
        {52, 50, 8, 7580, 2300, 10320, S::Receiver, 7, 9900},
    };
    f.columns = {{T::Name}, {T::Empty}, {T::Qty, 11, true}, {T::Price, 13, true}, {T::Supply, 15, true},
                 {T::LineMemo}};
    return layoutOf(f);
}

int mm(double millimetres)
{
    return static_cast<int>(std::lround(millimetres * 1440 / 25.4));
}

// 1-005: one copy a sheet on the printer's own paper, 28 numbered lines, the date in three
// boxes; the page sums, the voucher's total and the sheet mark close every sheet.
StatementLayout layout1005()
{
    StatementLayout l;
    l.upperCell = 13;
    l.textOnly = true;
    l.userOffsets = true;
    l.setsPaper = false;
    l.roles = CellRoles{};
    l.maskTextHides = {};  // nothing of the balance block on this form
    l.colX = {mm(25), mm(54), mm(99), mm(117), mm(136), mm(157), mm(178), 0};
    l.lineY = {0};
    for (int i = 1; i <= 28; ++i)
        l.lineY.push_back(3231 + (i - 1) * 360);
    l.itemLines = NumberedStationeryLines8();
    l.widths = {11, 13, 15, 15, 11, 15, 15, 13, 25};
    l.stationeryColumns = {{T::Name},
                           {T::Empty},
                           {T::QtyAlone, 11},
                           {T::Price, 13, true},
                           {T::SupplyOnly, 15, true},
                           {T::VatOnly, 15, true},
                           {T::Amount, 15, true}};
    const auto at = [](int cell, double size, double xMm, double yMm, CellSource source, int index = 0,
                       int edge = 0) {
        return CellSpec{cell, size, mm(xMm), mm(yMm), source, index, QString(), edge};
    };
    const int formEdge = kStationeryRightEdge;
    l.cells = {at(1, 12, 53, 18, S::StationerySupplier, 2, mm(149)),
               at(2, 9, 38, 25, S::StationerySupplier, 1, mm(80)),
               at(3, 8, 80, 25, S::StationerySupplier, 3, mm(134)),
               at(4, 8, 38, 31, S::StationerySupplier, 4, mm(134)),
               at(5, 8, 38, 37, S::StationerySupplier, 5, mm(80)),
               at(6, 8, 80, 37, S::StationerySupplier, 6, mm(134)),
               at(7, 12, 149, 18, S::Receiver, 2, formEdge),
               at(8, 8, 134, 25, S::Receiver, 1, mm(176)),
               at(9, 8, 176, 25, S::Receiver, 3, formEdge),
               at(10, 8, 134, 31, S::Receiver, 4, formEdge),
               at(11, 8, 134, 37, S::Receiver, 5, mm(176)),
               at(12, 8, 176, 37, S::Receiver, 6, formEdge),
               at(13, 8, 143, 12, S::DateBoxes)};
    const int sumsY = l.lineY.back() + 360;
    l.closingCells = {{1, 8, l.colX[4], sumsY, S::PageSupply, 0, QString(), 0},
                      {2, 8, l.colX[5], sumsY, S::PageVat, 0, QString(), 0},
                      {3, 8, l.colX[6], sumsY, S::PageAmount, 0, QString(), 0},
                      {4, 10, 3000, sumsY + 360, S::AmountTotal, 0, QString(), 0},
                      {5, 10, 700, mm(12), S::SheetMark, 0, QString(), 0}};
    return l;
}

// The short statement on the stationery of 1-001: no voucher number and no memo line, the
// supplier always printed, quantities without unit, amounts as they are, the totals row a little
// lower and the item rows of its own pitch.
StatementLayout shortLayout()
{
    Form f = twinForm(fourBox8(), 10);
    std::erase_if(f.pairs, [](const Pair& p) { return p.upper > 41; });
    for (Pair& p : f.pairs) {
        if (p.source == S::StationerySupplier)
            p.source = S::Supplier;
    }
    add(f, {{14, 34, 8, 10000, 1450, 9920, S::Sales},
            {15, 35, 8, 10000, 1950, 10420, S::Cash},
            {16, 36, 8, 10000, 2450, 10920, S::Balance},
            {17, 37, 8, 10000, 2950, 11420, S::Total},
            {18, 38, 8, 1500, 7000, 15350, S::Discount},
            {19, 39, 8, f.colX[3], 7000, 15350, S::PageSupply},
            {20, 40, 8, f.colX[4], 7000, 15350, S::PageVat}});
    f.upperCell = 42;
    f.bold = {14, 15, 16, 17, 34, 35, 36, 37, 41, 42};
    f.headingMasks = {S::Sales, S::Cash, S::Total};
    f.upperY = {0, 3600, 3840, 4160, 4400, 4710, 4950, 5280, 5520, 5860, 6100, 6350, 6590};
    f.lowerY = {0, 12000, 12240, 12560, 12800, 13110, 13420, 13730, 13940, 14250, 14490, 14800, 15040};
    f.columns = {{T::NameDashSpec}, {T::QtyAlone, 11}, {T::Price, 13}, {T::SupplyOnly, 15}, {T::VatOnly, 15},
                 {T::LineMemo}};
    StatementLayout l = layoutOf(f);
    l.sumsLines = false;
    // The short statement prints its item lines and end mark bold.
    l.itemLines.textBold = true;
    l.itemLines.endMarkBold = true;
    return l;
}

std::map<QString, StatementLayout> makeStationery()
{
    Twin threeBox8{8, 9, 10000, 1500, {400, 4200, 6200, 7200, 8400, 9900, 0, 0}, &StationeryLines8(),
                   {11, 13, 15, 15, 11, 15, 15, 13}};
    Twin threeBox10{10, 10, 9800, 1300, {400, 4200, 6100, 7100, 8100, 9800, 0, 0}, &StationeryLines10(),
                    {8, 10, 14, 14, 8, 13, 13, 12}};
    Twin balance8{8, 9, 10000, 1500, {400, 5200, 6200, 7500, 8900, 0, 0, 0}, &StationeryLines8(),
                  {11, 13, 15, 15, 11, 15, 15, 13}};
    Twin balance10{10, 10, 9800, 1300, {400, 5200, 6200, 7200, 8900, 0, 0, 0}, &StationeryLines10(),
                   {9, 11, 15, 15, 9, 15, 15, 13}};

    std::map<QString, StatementLayout> m;
    m.emplace(QStringLiteral("1-001"), fourBoxLayout(fourBox8(), false));
    m.emplace(QStringLiteral("1-004"), fourBoxLayout(fourBox8(), true));
    m.emplace(QStringLiteral("1-997"), fourBoxLayout(fourBox10(), false));
    m.emplace(QStringLiteral("1-992"), fourBoxLayout(fourBox10(), true));
    m.emplace(QStringLiteral("1-002"), threeBoxLayout(threeBox8));
    m.emplace(QStringLiteral("1-996"), threeBoxLayout(threeBox10));
    m.emplace(QStringLiteral("1-003"), balanceBoxLayout(balance8, true));
    m.emplace(QStringLiteral("1-995"), balanceBoxLayout(balance10, false));
    m.emplace(QStringLiteral("1-999"), layout1999());
    m.emplace(QStringLiteral("1-005"), layout1005());
    return m;
}

}  // namespace

const StatementLayout& StationeryShortLayout()
{
    static const StatementLayout l = shortLayout();
    return l;
}

const StatementLayout* StationeryLayout(const QString& layoutCode)
{
    static const std::map<QString, StatementLayout> layouts = makeStationery();
    const auto it = layouts.find(layoutCode);
    return it == layouts.end() ? nullptr : &it->second;
}

}  // namespace printing
