// Layout A: the trade statement drawn on blank A4 portrait, in its three forms.
#include "printing/DrawnStatement.h"

namespace printing {
namespace {

using S = CellSource;

// A label in 8 points with its own text and no right edge.
CellSpec fixed(int cell, int x, int y, const char* text)
{
    return {cell, 8, x, y, S::Fixed, 0, QString::fromUtf8(text), 0};
}

// A cell with no text of its own: its text comes from `source` and `index`; a limit of 0 leaves
// that edge open.
CellSpec from(int cell, double size, int x, int y, CellSource source, int index = 0, int limitX = 0, int limitY = 0)
{
    return {cell, size, x, y, source, index, QString(), limitX, limitY};
}

// Cell 58 has no entry, so that number has no cell. Each limit is a rule of rulesOfLayoutA: cell 1
// stops at the supplier block's rule at x 4768 and the row rule at y 1987, and the title (24) at
// the rule at x 8097 with no bottom edge.
std::vector<CellSpec> cellsOfLayoutA()
{
    // Party fields stay inside their box: left of the next label or rule of their row, above
    // the rule under it.
    return {
        from(1, 12, 2450, 1650, S::Supplier, 2, 4768, 1987),
        from(2, 9, 1650, 2150, S::Supplier, 1, 3500, 2445),
        from(3, 8, 3940, 2150, S::Supplier, 3, 4640, 2445),
        from(4, 8, 1650, 2600, S::Supplier, 4, 4768, 2902),
        from(5, 8, 1650, 3050, S::Supplier, 5, 2947, 3360),
        from(6, 8, 3410, 3050, S::Supplier, 6, 4768, 3360),
        from(7, 12, 6750, 1650, S::Receiver, 2, 9178, 1987),
        from(8, 9, 6035, 2150, S::Receiver, 1, 7840, 2445),
        from(9, 8, 8305, 2150, S::Receiver, 3, 9040, 2445),
        from(10, 8, 6035, 2600, S::Receiver, 4, 9178, 2902),
        from(11, 8, 6035, 3050, S::Receiver, 5, 7350, 3360),
        from(12, 8, 7850, 3050, S::Receiver, 6, 9178, 3360),
        from(13, 8, 9111, 680, S::Date, 0, 11056, 909),
        from(14, 8, 9111, 1000, S::Person, 0, 11056, 1230),
        from(15, 8, 9111, 1303, S::Supplier, 7, 11056, 1530),
        from(16, 8, 1360, 15260, S::PrintMark),
        fixed(17, 450, 14750, "메    모"),
        from(18, 8, 6062, 15260, S::QtyTotal),
        from(19, 8, 8259, 15260, S::SupplyTotal),
        from(20, 8, 9659, 15260, S::VatTotal),
        from(21, 8, 9800, 1650, S::Previous),
        from(22, 8, 9800, 1990, S::Sales),
        from(23, 8, 9800, 2720, S::Balance),
        from(24, 16, 2414, 833, S::Title, 0, 8097),
        from(25, 12, 5000, 863, S::CopyTitle),
        fixed(26, 8200, 680, "매출일자"),
        fixed(27, 8200, 1000, "담 당 자"),
        fixed(28, 8200, 1303, "연 락 처"),
        fixed(29, 530, 1850, "공"),
        fixed(30, 530, 2350, "급"),
        fixed(31, 530, 2880, "자"),
        fixed(32, 950, 1580, "등  록"),
        fixed(33, 950, 1780, "번  호"),
        fixed(34, 950, 2050, "상  호"),
        fixed(35, 890, 2250, "(법인명)"),
        fixed(36, 950, 2540, "사업장"),
        fixed(37, 950, 2730, "주  소"),
        fixed(38, 950, 3050, "업  태"),
        fixed(39, 3540, 2150, "성명"),
        fixed(40, 4600, 2150, "인"),
        fixed(41, 3000, 3050, "종목"),
        fixed(42, 4870, 1800, "공"),
        fixed(43, 4870, 2070, "급"),
        fixed(44, 4870, 2340, "받"),
        fixed(45, 4870, 2610, "는"),
        fixed(46, 4870, 2880, "자"),
        fixed(47, 5320, 1580, "등  록"),
        fixed(48, 5320, 1780, "번  호"),
        fixed(49, 5320, 2050, "상  호"),
        fixed(50, 5250, 2250, "(법인명)"),
        fixed(51, 5320, 2540, "사업장"),
        fixed(52, 5320, 2730, "주  소"),
        fixed(53, 5290, 3050, "업  태"),
        fixed(54, 7880, 2150, "성명"),
        fixed(55, 9000, 2150, "인"),
        fixed(56, 7400, 3050, "종목"),
        fixed(57, 9290, 1650, "전잔액"),
        fixed(59, 9290, 1990, "판매액"),
        fixed(60, 9290, 2720, "현잔액"),
        fixed(61, 9290, 3090, "합  계"),
        fixed(62, 480, 3410, "NO"),
        fixed(63, 2100, 3410, "품    명 "),
        fixed(64, 4800, 3410, "규격"),
        fixed(65, 6400, 3410, "수량"),
        fixed(66, 7450, 3410, "단가"),
        fixed(67, 8500, 3410, "공 급 가 액"),
        fixed(68, 10200, 3410, "세액"),
        fixed(69, 450, 15260, "발행횟수"),
        fixed(70, 2000, 15260, "인수자"),
        fixed(71, 3800, 15260, "인"),
        fixed(72, 5000, 15260, "계"),
        from(73, 8, 9800, 3090, S::Total),
        fixed(74, 9290, 2360, "수금액"),
        from(75, 8, 9800, 2360, S::Cash),
        fixed(76, 8600, 14750, "할인금액"),
        from(77, 8, 1260, 14750, S::Memo, 0, 8259, 15089),
        from(78, 8, 9659, 14750, S::Discount),
        from(79, 8, 8800, 330, S::NumberText),
    };
}

// The rules of the form after its outer frame, in drawing order.
std::vector<Rule> rulesOfLayoutA()
{
    // Layout B edits this list by position: entry 35 (x 6062), the two after it and the last one.
    // Adding or reordering entries here changes which rules B moves.
    return {
        {8097, 566, 8097, 1530},    {8097, 909, 11056, 909},    {8097, 1230, 11056, 1230},
        {8911, 566, 8911, 1530},    {400, 1530, 11056, 1530},   {800, 1530, 800, 3360},
        {400, 3360, 11056, 3360},   {800, 1987, 4768, 1987},    {800, 2445, 4768, 2445},
        {800, 2902, 4768, 2902},    {1600, 1530, 1600, 3360},   {3500, 1987, 3500, 2445},
        {3910, 1987, 3910, 2445},   {2947, 2902, 2947, 3360},   {3357, 2902, 3357, 3360},
        {4768, 1530, 4768, 3360},   {5168, 1987, 9178, 1987},   {5168, 2445, 9178, 2445},
        {5168, 2902, 9178, 2902},   {9178, 1896, 11056, 1896},  {9178, 2262, 11056, 2262},
        {9178, 2628, 11056, 2628},  {9178, 2994, 11056, 2994},  {9178, 3360, 11056, 3360},
        {5985, 1530, 5985, 3360},   {7840, 1987, 7840, 2445},   {8250, 1987, 8250, 2445},
        {7350, 2902, 7350, 3360},   {7780, 2902, 7780, 3360},   {9178, 1530, 9178, 3360},
        {5168, 1530, 5168, 3360},   {9841, 1530, 9841, 3360},   {700, 3360, 700, 14549},
        {4000, 3360, 4000, 14549},  {6062, 3360, 6062, 14549},  {7050, 3360, 7050, 14549},
        {8259, 3360, 8259, 15629},  {9659, 3360, 9659, 15629},  {400, 3630, 11056, 3630},
        {400, 15089, 11056, 15089}, {400, 14549, 11056, 14549}, {1160, 14549, 1160, 15089},
        {1160, 15089, 1160, 15629}, {1960, 15089, 1960, 15629}, {2500, 15089, 2500, 15629},
        {4000, 15089, 4000, 15629}, {6062, 15089, 6062, 15629}, {7050, 15089, 7050, 15629},
    };
}

// 45 slots 240 twips apart, but 260 between the 29th and the 30th.
StmtLineY slotsOfLayoutA()
{
    // 46 entries so slots 1..45 index directly. Slot 29 is at 3700 + 240 × 28 = 10420, slot 30 at
    // 10420 + 260 = 10680, and slot 45 at 14280, above the rule at 14549.
    StmtLineY y(46, 0);
    for (int n = 1; n <= 45; ++n)
        y[static_cast<size_t>(n)] = 3700 + 240 * (n - 1) + (n >= 30 ? 20 : 0);
    return y;
}

StatementLayout makeLayoutA()
{
    StatementLayout l;
    // The highest cell number of the table; cells are printed from 1 up to it.
    l.upperCell = 79;
    l.cells = cellsOfLayoutA();
    l.frame = {400, 566, 11056, 15629};
    l.rules = rulesOfLayoutA();
    // Element 6 (450) is the running number's X, left of the rule at 700. Element 7 is 0, and
    // ItemLines8 prints only texts 0 to 5.
    l.colX = {800, 4100, 6062, 7050, 8259, 9659, 450, 0};
    l.lineY = slotsOfLayoutA();
    l.itemLines = ItemLines8();
    // The X of the rules that close the name and specification columns.
    l.nameLimitX = 4000;
    l.specLimitX = 6062;
    return l;
}

// Every cell whose number is listed takes the size; a listed number with no cell changes nothing.
void setSize(StatementLayout& l, std::initializer_list<int> cells, double size)
{
    for (CellSpec& c : l.cells) {
        for (int n : cells) {
            if (c.cell == n)
                c.size = size;
        }
    }
}

}  // namespace

const StatementLayout& StatementLayoutA()
{
    // Built on the first call and kept for the program's life. Layout B copies this instance, so
    // its cells, rules and slots start from A's.
    static const StatementLayout l = makeLayoutA();
    return l;
}

const StatementLayout& StatementLayoutA9()
{
    // Same cells, rules and slots as A; only the listed sizes, the 9-point item style and the
    // widths differ.
    static const StatementLayout l = [] {
        StatementLayout a = makeLayoutA();
        // The data texts in 9 points, their labels in 8.
        setSize(a, {2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23, 73, 75, 77, 78, 79}, 9);
        a.itemLines = ItemLines9();
        a.widths = {10, 12, 15, 14, 10, 15, 14, 14};
        return a;
    }();
    return l;
}

const StatementLayout& StatementLayoutAShort()
{
    static const StatementLayout l = [] {
        StatementLayout a = makeLayoutA();
        a.upperCell = 78;
        // Drops cell 79, the number text, so that the table ends at the new upper cell 78.
        std::erase_if(a.cells, [](const CellSpec& c) { return c.cell > 78; });
        a.statementOptions = false;
        return a;
    }();
    return l;
}

}  // namespace printing
