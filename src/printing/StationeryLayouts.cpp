// The pre-printed stationery layouts: text only, every text at the box of the form it belongs
// to, an upper and a lower copy of each page on one A4 sheet. Positions are the stationery's
// own; the user's offsets are added once, when a sheet is printed.
#include "printing/DrawnStatement.h"

#include <map>

namespace printing {
namespace {

using S = CellSource;

// What the twins of one stationery design differ in.
struct Design {
    double size = 8;       // every cell not named otherwise
    double nameSize = 9;   // the party names
    int amountX = 10000;   // the four amount boxes
    int leftBoxX = 1500;   // the left box of the totals row
    StmtColX colX{};
    const ItemLineStyle* lines = nullptr;
    FigureWidths widths;
    QString masked;
};

const StmtLineY kUpperY{0, 3570, 3810, 4120, 4360, 4670, 4910, 5220, 5460, 5770, 6010, 6320, 6560};
const StmtLineY kLowerY{0, 12000, 12240, 12560, 12800, 13110, 13350, 13660, 13900, 14210, 14450, 14760, 15000};

// The amount boxes from the top and the left box of the totals row.
struct AmountBlock {
    CellSource first, second, third, fourth, leftBox;
};
const AmountBlock kNormalBlock{S::Sales, S::Cash, S::Balance, S::Total, S::Discount};
// The account variant: previous balance, total, cash, balance; the left box says whether the
// voucher was paid ("영수") or is charged ("청구").
const AmountBlock kAccountBlock{S::Previous, S::Total, S::Cash, S::Balance, S::CashMark};

CellSpec cell(int number, double size, int x, int y, CellSource source, int index = 0)
{
    return {number, size, x, y, source, index, QString(), 0};
}

// One copy of the form: cells `base`+1.. of the upper copy are numbered as the lower copy's
// plus 20 (1-20 / 21-40), the title, number, memo and page quantity pairs side by side.
StatementLayout twoCopyForm(const Design& d, const AmountBlock& block)
{
    StatementLayout l;
    l.upperCell = 48;
    l.textOnly = true;
    l.userOffsets = true;
    l.stationeryLines = true;
    l.colX = d.colX;
    l.lineY = kUpperY;
    l.lowerLineY = kLowerY;
    l.itemLines = *d.lines;
    l.widths = d.widths;
    l.maskedFigure = d.masked;
    l.roles = CellRoles{{1, 2, 3, 7, 8, 9, 14, 15, 16, 17, 21, 22, 23, 27, 28, 29, 34, 35, 36, 37, 41, 42, 45, 46}, {}, 0};

    struct Copy {
        int first;   // 1 upper, 21 lower
        int y[6];    // registration, name, address, business rows; the date; the totals row
        int boxY[4];
    };
    const Copy copies[] = {{1, {1450, 1950, 2450, 2950, 850, 6950}, {1450, 1950, 2450, 2950}},
                           {21, {9850, 10370, 10870, 11370, 9300, 15400}, {9920, 10420, 10920, 11420}}};
    for (const Copy& c : copies) {
        const int n = c.first - 1;
        const int* y = c.y;
        l.cells.insert(l.cells.end(), {
            cell(n + 1, 12, 2180, y[0], S::StationerySupplier, 2),
            cell(n + 2, d.nameSize, 1100, y[1], S::StationerySupplier, 1),
            cell(n + 3, d.size, 3790, y[1], S::StationerySupplier, 3),
            cell(n + 4, d.size, 1100, y[2], S::StationerySupplier, 4),
            cell(n + 5, d.size, 1100, y[3], S::StationerySupplier, 5),
            cell(n + 6, d.size, 3110, y[3], S::StationerySupplier, 6),
            cell(n + 7, 12, 6710, y[0], S::Receiver, 2),
            cell(n + 8, d.nameSize, 5665, y[1], S::Receiver, 1),
            cell(n + 9, d.size, 8285, y[1], S::Receiver, 3),
            cell(n + 10, d.size, 5665, y[2], S::Receiver, 4),
            cell(n + 11, d.size, 5665, y[3], S::Receiver, 5),
            cell(n + 12, d.size, 7380, y[3], S::Receiver, 6),
            cell(n + 13, 10, 1300, y[4], S::Date10),
            cell(n + 14, d.size, d.amountX, c.boxY[0], block.first),
            cell(n + 15, d.size, d.amountX, c.boxY[1], block.second),
            cell(n + 16, d.size, d.amountX, c.boxY[2], block.third),
            cell(n + 17, d.size, d.amountX, c.boxY[3], block.fourth),
            cell(n + 18, d.size, d.leftBoxX, y[5], block.leftBox),
            cell(n + 19, d.size, d.colX[3], y[5], S::PageSupply),
            cell(n + 20, d.size, d.colX[4], y[5], S::PageVat),
        });
    }
    l.cells.insert(l.cells.end(), {
        cell(41, 14, 900, 350, S::MaskText),
        cell(42, 14, 900, 8800, S::MaskText),
        cell(43, 9, 9000, 700, S::NumberText),
        cell(44, 9, 9000, 9150, S::NumberText),
        cell(45, d.size, d.colX[0], 7300, S::MemoLine),
        cell(46, d.size, d.colX[0], 15800, S::LowerMemoLine),
        cell(47, d.size, d.colX[1], 6950, S::PageQty),
        cell(48, d.size, d.colX[1], 15400, S::PageQty),
    });
    return l;
}

// The 8-point design of 1-001 and its 10-point twin of 1-997.
Design design8()
{
    return {8, 9, 10000, 1500, {400, 5200, 6200, 7500, 8810, 10300, 0, 0}, &StationeryLines8(),
            {11, 13, 15, 15, 11, 15, 15, 13}, QString::fromLatin1("*************")};
}

Design design10()
{
    return {10, 10, 9800, 1300, {400, 5200, 6100, 7370, 8870, 10370, 0, 0}, &StationeryLines10(),
            {9, 12, 14, 14, 9, 14, 14, 12}, QString::fromLatin1("************")};
}

std::map<QString, StatementLayout> makeStationery()
{
    std::map<QString, StatementLayout> m;
    m.emplace(QStringLiteral("1-001"), twoCopyForm(design8(), kNormalBlock));
    m.emplace(QStringLiteral("1-004"), twoCopyForm(design8(), kAccountBlock));
    m.emplace(QStringLiteral("1-997"), twoCopyForm(design10(), kNormalBlock));
    m.emplace(QStringLiteral("1-992"), twoCopyForm(design10(), kAccountBlock));
    return m;
}

}  // namespace

const StatementLayout* StationeryLayout(const QString& layoutCode)
{
    static const std::map<QString, StatementLayout> layouts = makeStationery();
    const auto it = layouts.find(layoutCode);
    return it == layouts.end() ? nullptr : &it->second;
}

}  // namespace printing
