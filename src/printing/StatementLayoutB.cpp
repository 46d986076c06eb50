// Layout B: layout A's form with narrower figure columns and a remarks column "비고" on the
// right, in three forms: 8-point items, a barcode row above every item, 9-point items.
#include "printing/DrawnStatement.h"

namespace printing {
namespace {

constexpr int kRightEdge = 11056;

CellSpec& cell(StatementLayout& l, int number)
{
    const auto it = std::ranges::find(l.cells, number, &CellSpec::cell);
    if (it != l.cells.end())
        return *it;
    l.cells.push_back(CellSpec{number, 8, 0, 0, CellSource::Fixed, 0, QString(), 0, 0});
    return l.cells.back();
}

void place(StatementLayout& l, int number, int x, int y)
{
    CellSpec& c = cell(l, number);
    c.x = x;
    c.y = y;
}

// The item area is divided quantity | unit price | supply value | VAT | remarks; the vertical
// rules of the item columns and of both footer rows move with it.
std::vector<Rule> rulesOfLayoutB(std::vector<Rule> rules)
{
    constexpr size_t kQtyRule = 35;  // the rules after the specification's, in drawing order
    rules[kQtyRule] = {6900, 3360, 6900, 14549};
    rules[kQtyRule + 1] = {7700, 3360, 7700, 15629};
    rules[kQtyRule + 2] = {8900, 3360, 8900, 15629};
    rules.insert(rules.begin() + kQtyRule + 3, Rule{9900, 3360, 9900, 15629});
    rules.back() = {6900, 15089, 6900, 15629};
    return rules;
}

StatementLayout makeLayoutB()
{
    StatementLayout l = StatementLayoutA();
    l.upperCell = 80;
    l.colX = {800, 4100, 5950, 6600, 7600, 8600, 450, 9950};
    l.rules = rulesOfLayoutB(l.rules);
    // Continuation pages leave the footer rows undivided at the unit price's rule.
    l.continuationRules = l.rules;
    l.continuationRules[36].y2 = 14549;
    l.remarksLimitX = kRightEdge;
    l.itemLines.columns = 8;
    // The running number moves left at 10 and again from 11 on.
    l.itemLines.numberSteps = {10, 11};
    // The mask text hides what the voucher moved; the balances and the discount stay.
    l.maskTextHides = {CellSource::Sales, CellSource::Cash, CellSource::Total};

    place(l, 18, l.colX[2], 15260);
    place(l, 19, l.colX[4], 15260);
    place(l, 20, l.colX[5], 15260);
    place(l, 65, 6300, 3410);
    place(l, 66, 7200, 3410);
    place(l, 67, 7900, 3410);
    place(l, 68, 9200, 3410);
    place(l, 76, 8000, 14750);
    place(l, 78, l.colX[5], 14750);
    cell(l, 77).limitX = 8000;
    CellSpec& remarks = cell(l, 80);
    remarks = {80, 8, 10300, 3410, CellSource::Fixed, 0, QStringLiteral("비고"), 0, 0};
    return l;
}

}  // namespace

const StatementLayout& StatementLayoutB()
{
    static const StatementLayout l = makeLayoutB();
    return l;
}

const StatementLayout& StatementLayoutBBarcode()
{
    static const StatementLayout l = [] {
        StatementLayout b = makeLayoutB();
        // 30 slots of 360 twips: the barcode at the slot's top, the item texts 140 below.
        b.lineY.assign(31, 0);
        for (int k = 1; k <= 30; ++k)
            b.lineY[static_cast<size_t>(k)] = 3700 + 360 * (k - 1);
        b.itemLines.textDrop = 140;
        b.itemLines.blankBeforeName = true;
        b.itemLines.barcodeHeight = 120;
        return b;
    }();
    return l;
}

const StatementLayout& StatementLayoutB9()
{
    static const StatementLayout l = [] {
        StatementLayout b = makeLayoutB();
        b.colX = {800, 4100, 5950, 6500, 7300, 8400, 450, 9950};
        const std::array<int, 2> numberSteps = b.itemLines.numberSteps;
        b.itemLines = ItemLines9();
        b.itemLines.numberSteps = numberSteps;
        b.widths = {9, 11, 15, 14, 9, 15, 14, 14};
        // Every page carries the first page's rules.
        b.continuationRules.clear();
        // The data texts in 9 points, their labels in 8.
        for (int n : {2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23, 73, 75, 77, 78, 79})
            cell(b, n).size = 9;
        for (int n : {21, 22, 75, 23, 73})
            cell(b, n).x = 9700;
        cell(b, 19).x = b.colX[4];
        cell(b, 20).x = b.colX[5];
        cell(b, 78).x = b.colX[5];
        return b;
    }();
    return l;
}

}  // namespace printing
