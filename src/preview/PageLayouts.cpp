#include "preview/PageLayouts.h"

#include "preview/PageFrame.h"
#include "platform/CodePage.h"
#include "platform/Grid.h"
#include "platform/PrinterDevice.h"

#include <QHash>
#include <map>
#include <vector>

namespace preview {
namespace {

// ---- cells

enum class Shape {
    AsRead,         // the text unchanged
    Blank,          // not read: one blank
    Empty,          // not read: an empty cell
    Text,           // cut to `width` bytes, padded with blanks to `width` bytes
    Repeat,         // Text, blank when it repeats the value shown above (an empty text never shows)
    RepeatAny,      // Text, blank when it repeats the value shown above (an empty text is a value)
    Number,         // formatted, blanks in front up to `width` characters
    Quantity,       // quantity format, without grouping when 10 characters or longer, right in `width`
    NumberNoGroup,  // amount format, without grouping when longer than `width`, right in `width`
    Turnover,       // the turnover month of the aging: a one-character text in six columns
    NameCut31,      // the product ledger's customer: cut to 31 bytes, padded up to 29
    SpecMemo,       // the ledger's specification joined with the memo of the last column, then Text
    IndentText,     // `indent` blanks, then Text
    IndentPad,      // `indent` blanks, then the text padded (not cut) to `width` bytes
};
enum class Fmt { Qty, Price, Amt };

struct Col {
    Shape shape = Shape::AsRead;
    int width = 0;
    Fmt fmt = Fmt::Amt;
    int indent = 0;
};

Col text(int w) { return {Shape::Text, w}; }
Col repeat(int w) { return {Shape::Repeat, w}; }
Col amt(int w) { return {Shape::Number, w, Fmt::Amt}; }
Col price(int w) { return {Shape::Number, w, Fmt::Price}; }
Col qty(int w) { return {Shape::Number, w, Fmt::Qty}; }

// ---- rules printed before a row, decided while one of its cells is shaped

enum class When {
    PrevRowIs,     // the cell of the row above is `marker` (and, with needsCount, the page holds lines)
    OwnStarts,     // the row's cell begins with `marker`
    OwnIs,         // the row's cell is `marker`, wherever it falls
    DateGroup,     // a new date or mark of a ledger: light rule, heavy above a month total and below a cumulative one
    SettlementA,   // the same for the settlement ledgers; `withTotal` adds a heavy rule above a cumulative row
    AccountBlock,  // an account that does not begin with a blank starts a block
    ExpenseDate,   // a new date: light rule, heavy above the total row
};

struct Rule {
    int col = 0;
    When when = When::OwnIs;
    QString marker;
    QString light;  // the rule line
    QString heavy;  // the heavy variant where the rule has one
    bool needsCount = false;
    bool withTotal = false;
};

enum class Breaking {
    CountFirst,  // count the row first; a row that does not fit opens the next page, uncounted
    PrintFirst,  // print the row, then count; a page closes after the row that fills it
    Balance,     // the balance reports (own page rules)
};

struct Layout {
    QStringList keys;
    Furniture furniture;
    std::vector<Col> cols;  // by grid column
    Col other;              // columns beyond the table
    QString prefix = QStringLiteral("   ");
    QString separator = QStringLiteral(" ");
    bool lastColHidden = false;  // the grid's last column is not printed: the line ends with a separator
    bool extraEmpty = false;     // one more empty cell after the last column
    int firstRow = 1;
    Breaking breaking = Breaking::CountFirst;
    int capacity = 44;
    std::vector<Rule> rules;
    // Count-first: the line printed at a break when the carried row's cell `carryCol` is `carryMarker`.
    int carryCol = -1;
    QString carryMarker;
    QString carryLine;
    // Print-first: the closing line at a break, and the separator after every fifth row.
    QString breakLine;
    QString everyFifth;
    // The closing line after the last row, and its face.
    QString endLine;
    QString endFace = kFace;
};

QString heavyRule(int n, int indent = 3) { return blanks(indent) + run(kHeavy, n); }
QString lightRule(int n, int indent = 3) { return blanks(indent) + run(kLight, n); }
QString dashRule(int n, int indent) { return blanks(indent) + run(glyph::Dash, n); }

const QString kCreditSeparator =
    QStringLiteral("  ┣━━━━━━━━━━━━━━━━━╋━━━━━━━━╋━━━━━━━━╋━━━━━━━━╋━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━┫");
const QString kCreditBottom =
    QStringLiteral("  ┗━━━━━━━━━━━━━━━━━┻━━━━━━━━┻━━━━━━━━┻━━━━━━━━┻━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━┛");

QString balanceRule(bool is50, bool bottom)
{
    using namespace glyph;
    const QChar joint = bottom ? BottomTee : Cross;
    QString line = QString(bottom ? BottomLeft : LeftTee) + run(Dash, is50 ? 30 : 21) + joint + run(Dash, is50 ? 15 : 13);
    for (int i = 0; i < (is50 ? 7 : 10); ++i)
        line += joint + run(Dash, is50 ? 13 : 11);
    line += joint + run(Dash, is50 ? 26 : 12);
    return blanks(3) + line + (bottom ? QString(BottomRight) : QString(RightTee) + QLatin1Char(' '));
}

const Furniture kReportFurniture{PageShape::Landscape, PageHeadKind::Report, HeadingKind::ColHeads, PageFootKind::Standard};
const Col kQty10{Shape::Quantity, 10, Fmt::Qty};

// Print first: a page closes after the row that fills it, under the closing line, as the last row does.
void closePrintFirst(Layout& l, int capacity, const QString& closing)
{
    l.breaking = Breaking::PrintFirst;
    l.capacity = capacity;
    l.breakLine = closing;
    l.endLine = closing;
}

// A ledger's dates grouped by rules.
Rule dateGroupRule() { return {0, When::DateGroup, {}, dashRule(172, 3), heavyRule(86), false, false}; }

// Voucher-line listings: count first, 44 lines, a thin rule after every day total.
Layout listingLayout(QStringList keys, std::vector<Col> cols, int ruleIndent, int ruleLength, QString endFace)
{
    Layout l;
    l.keys = std::move(keys);
    l.furniture = {PageShape::Landscape, PageHeadKind::Keyed, HeadingKind::ColHeads, PageFootKind::Standard};
    l.cols = std::move(cols);
    const QString thin = dashRule(ruleLength, ruleIndent);
    l.rules = {{2, When::PrevRowIs, QStringLiteral("[일계]"), thin, {}, true, false}};
    l.carryCol = 2;
    l.carryMarker = QStringLiteral("[일계]");
    l.carryLine = thin;
    l.endLine = thin;
    l.endFace = std::move(endFace);
    return l;
}

void addListings(std::vector<Layout>& all)
{
    const Col blank{Shape::Blank};
    all.push_back(listingLayout({QStringLiteral("FRM_PE_01")},
                                {repeat(16), repeat(10), text(28), text(26), kQty10, text(8), price(13), amt(13), amt(13),
                                 amt(13), blank, text(16)},
                                20, 154, kFace));
    all.push_back(listingLayout({QStringLiteral("FRM_PE_02")},
                                {repeat(25), repeat(10), text(26), kQty10, text(8), price(13), amt(13), amt(13), amt(13),
                                 text(18), blank, text(10)},
                                29, 144, kVerticalFace));
    all.push_back(listingLayout({QStringLiteral("FRM_PE_03"), QStringLiteral("FRM_PE_04")},
                                {repeat(10), repeat(16), text(28), text(26), kQty10, text(8), price(13), amt(13), amt(13),
                                 amt(13), blank, text(16)},
                                20, 154, kFace));
}

// Sales profit: count first, 44 lines, rules under the totals and above every class.
Layout profitLayout(const QString& key, std::vector<Col> cols)
{
    Layout l;
    l.keys = {key};
    l.furniture = kReportFurniture;
    l.cols = std::move(cols);
    l.rules = {{1, When::PrevRowIs, QStringLiteral("[합계]"), lightRule(86), {}, false, false},
               {1, When::OwnStarts, QStringLiteral("[분류]"), blanks(3) + QString(172, QLatin1Char('-')), {}, false, false}};
    if (key == QLatin1String("REP_PE_32"))
        l.rules.push_back({2, When::OwnStarts, QStringLiteral("[소계]"), lightRule(77, 20), {}, false, false});
    l.endLine = lightRule(86);
    return l;
}

void addProfits(std::vector<Layout>& all)
{
    const Col classCol{Shape::RepeatAny, 15};
    all.push_back(profitLayout(QStringLiteral("REP_PE_31"), {{}, classCol, repeat(9), text(28), text(10), text(24), text(19),
                                                             amt(6), amt(15), amt(15), amt(15), {}}));
    all.push_back(profitLayout(QStringLiteral("REP_PE_32"), {{}, classCol, repeat(24), text(10), text(9), text(28), text(19),
                                                             amt(6), amt(15), amt(15), amt(15), {}}));
}

// Customer ledgers: count first, 44 lines, dates grouped by rules; the memo joins the specification.
Layout customerLedgerLayout()
{
    Layout l;
    l.keys = {QStringLiteral("REP_PE_51"), QStringLiteral("REP_PE_53")};
    l.furniture = {PageShape::Landscape, PageHeadKind::Company, HeadingKind::ColHeads, PageFootKind::Standard};
    l.cols = {text(10), text(8), text(25), {Shape::SpecMemo, 20}, kQty10, price(15), amt(15), amt(15),
              amt(15), amt(15), amt(15)};
    l.lastColHidden = true;
    l.rules = {dateGroupRule()};
    l.carryCol = 0;
    l.carryMarker = QStringLiteral("[누계]");
    l.carryLine = heavyRule(86);
    l.endLine = heavyRule(86);
    return l;
}

// Credit limits, aging and product ledger: print first, a page closes past 45 lines.
Layout creditLayout()
{
    Layout l;
    l.keys = {QStringLiteral("REP_PE_55")};
    l.furniture = {PageShape::Landscape, PageHeadKind::Report, HeadingKind::CreditHeads, PageFootKind::Credit};
    l.cols = {text(34), amt(16), amt(16), amt(16), text(80)};
    l.prefix = QStringLiteral("  ┃");
    l.separator = QStringLiteral("┃");
    l.lastColHidden = true;
    closePrintFirst(l, 45, kCreditBottom);
    l.everyFifth = kCreditSeparator;
    return l;
}

Layout agingLayout()
{
    Layout l;
    l.keys = {QStringLiteral("REP_PE_54")};
    l.furniture = kReportFurniture;
    l.cols = {text(16), amt(14), {Shape::Turnover}};
    for (int c = 3; c <= 11; ++c)
        l.cols.push_back(amt(14));
    l.lastColHidden = true;
    l.rules = {{0, When::OwnIs, QStringLiteral("[연령별합계]"), heavyRule(87), {}, false, false}};
    closePrintFirst(l, 45, heavyRule(87));
    l.everyFifth = lightRule(87);
    return l;
}

Layout productLedgerLayout()
{
    Layout l;
    l.keys = {QStringLiteral("REP_PR_01")};
    l.furniture = kReportFurniture;
    l.cols = {text(10), text(8), qty(12), price(15), amt(15), qty(12), price(15), amt(15), qty(12),
              {Shape::NameCut31}, text(18)};
    l.extraEmpty = true;
    l.rules = {dateGroupRule()};
    closePrintFirst(l, 45, heavyRule(86));
    return l;
}

// Balance reports: their own page rules.
void addBalances(std::vector<Layout>& all)
{
    Layout l;
    l.keys = {QStringLiteral("REP_PE_50")};
    l.furniture = {PageShape::Landscape, PageHeadKind::Wide, HeadingKind::BalanceHeads, PageFootKind::Standard};
    l.cols = {text(30), text(15)};
    for (int c = 2; c <= 8; ++c)
        l.cols.push_back(amt(13));
    l.cols.push_back(text(26));
    l.prefix = blanks(3) + glyph::Bar;
    l.separator = QString(glyph::Bar);
    l.lastColHidden = true;
    l.firstRow = 2;
    l.breaking = Breaking::Balance;
    l.capacity = 44;
    l.everyFifth = balanceRule(true, false);
    l.endLine = balanceRule(true, true);
    all.push_back(l);
    l.keys = {QStringLiteral("REP_PE_52")};
    l.cols = {text(21), text(13)};
    for (int c = 2; c <= 11; ++c)
        l.cols.push_back({Shape::NumberNoGroup, 11});
    l.cols.push_back({Shape::NumberNoGroup, 12});
    l.everyFifth = balanceRule(false, false);
    l.endLine = balanceRule(false, true);
    all.push_back(l);
}

// Settlement reports: portrait, print first, a page closes past 70 lines.
Layout accountLayout(QStringList keys, std::vector<Col> cols, Rule rule)
{
    Layout l;
    l.keys = std::move(keys);
    l.furniture = {PageShape::Portrait, PageHeadKind::Report, HeadingKind::AccountHeads, PageFootKind::Portrait};
    l.cols = std::move(cols);
    l.rules = {std::move(rule)};
    closePrintFirst(l, 70, heavyRule(61));
    return l;
}

void addSettlements(std::vector<Layout>& all)
{
    const Rule settlementA{0, When::SettlementA, {}, lightRule(61), heavyRule(61), false, false};
    all.push_back(accountLayout({QStringLiteral("REP_AC_03"), QStringLiteral("REP_AC_04"), QStringLiteral("REP_AC_07"),
                                 QStringLiteral("REP_AC_12")},
                                {text(12), text(32), amt(17), amt(17), amt(17), {Shape::Empty}, text(20)}, settlementA));
    Rule withTotal = settlementA;
    withTotal.withTotal = true;
    all.push_back(accountLayout({QStringLiteral("REP_AC_06")},
                                {{Shape::IndentText, 19, Fmt::Amt, 9}, amt(25), amt(25), amt(25)}, withTotal));
    withTotal.col = 1;
    Layout view = accountLayout({QStringLiteral("REP_AC_06_VIEW")}, {amt(25), {Shape::IndentText, 30, Fmt::Amt, 9}}, withTotal);
    view.other = amt(25);
    all.push_back(view);
    Layout blocks = accountLayout({QStringLiteral("REP_AC_05")},
                                  {amt(15), amt(15), {Shape::IndentPad, 46, Fmt::Amt, 7}, amt(15), amt(15)},
                                  {2, When::AccountBlock, {}, dashRule(121, 3), {}, false, false});
    blocks.firstRow = 2;
    blocks.breakLine.clear();  // the bottom rule stands only under the last row
    all.push_back(blocks);
    all.push_back(accountLayout({QStringLiteral("REP_AC_08")},
                                {text(10), text(10), text(18), text(28), text(18), text(18), amt(12)},
                                {0, When::ExpenseDate, QStringLiteral("[합계]"), lightRule(61), heavyRule(61), false, false}));
}

std::vector<Layout> buildLayouts()
{
    std::vector<Layout> all;
    addListings(all);
    addProfits(all);
    all.push_back(customerLedgerLayout());
    all.push_back(creditLayout());
    all.push_back(agingLayout());
    all.push_back(productLedgerLayout());
    addBalances(all);
    addSettlements(all);
    return all;
}

const Layout* layoutFor(const QString& key)
{
    static const std::vector<Layout> layouts = buildLayouts();
    for (const Layout& l : layouts) {
        if (l.keys.contains(key))
            return &l;
    }
    return nullptr;
}

// ---- one run

class RowPrinter {
public:
    RowPrinter(PageFrame& frame, const Layout& layout, const GridCopy& grid)
        : f_(frame), l_(layout), grid_(grid)
    {
    }

    // Shapes the cells of row r; rules the row calls for are printed (and counted) on the way.
    void shape(int r)
    {
        const int cols = grid_.cols();
        const int printed = l_.lastColHidden ? std::max(0, cols - 1) : cols;
        cells_.assign(static_cast<size_t>(printed), QString());
        for (int c = 0; c < printed; ++c) {
            applyRules(r, c);
            cells_[static_cast<size_t>(c)] = shapeCell(r, c);
        }
        if (l_.lastColHidden || l_.extraEmpty)
            cells_.emplace_back();
    }

    QString line() const
    {
        QString out = l_.prefix;
        for (size_t i = 0; i < cells_.size(); ++i) {
            if (i > 0)
                out += l_.separator;
            out += cells_[i];
        }
        return out;
    }

    const QString& cell(int c) const
    {
        static const QString none;
        return c >= 0 && c < static_cast<int>(cells_.size()) ? cells_[static_cast<size_t>(c)] : none;
    }

    void rule(const QString& line)
    {
        f_.print(line);
        f_.setFontName(kFace);
        ++count;
    }

    int count = 0;

private:
    const Col& colOf(int c) const { return c < static_cast<int>(l_.cols.size()) ? l_.cols[static_cast<size_t>(c)] : l_.other; }

    QString format(const QString& t, Fmt fmt) const
    {
        const PreviewContext& ctx = f_.ctx();
        return hv::formatNumber(t, fmt == Fmt::Qty ? ctx.qtyFormat : fmt == Fmt::Price ? ctx.priceFormat : ctx.amtFormat);
    }

    QString shapeCell(int r, int c)
    {
        const Col& col = colOf(c);
        QString t = grid_.text(r, c);
        switch (col.shape) {
        case Shape::AsRead: return t;
        case Shape::Blank: return QStringLiteral(" ");
        case Shape::Empty: return QString();
        case Shape::Text: return hv::CodePage::fitBytes(t, col.width);
        case Shape::Repeat:
        case Shape::RepeatAny: {
            QString& shown = remembered_[c];
            const bool keep = count == 0 || (col.shape == Shape::RepeatAny ? t != shown : !t.isEmpty() && t != shown);
            if (keep)
                shown = t;
            else
                t.clear();
            return hv::CodePage::fitBytes(t, col.width);
        }
        case Shape::Number: return hv::CodePage::padLeftBytes(format(t, col.fmt), col.width);
        case Shape::Quantity: {
            QString s = format(t, Fmt::Qty);
            if (s.size() >= 10)
                s = hv::formatNumber(t, f_.ctx().numReadFormat);
            return hv::CodePage::padLeftBytes(s, col.width);
        }
        case Shape::NumberNoGroup: {
            QString s = format(t, Fmt::Amt);
            if (s.size() > col.width)
                s = hv::formatNumber(t, QStringLiteral("###"));
            return hv::CodePage::padLeftBytes(s, col.width);
        }
        case Shape::Turnover:
            if (t.isEmpty())
                return blanks(6);
            return t.size() == 1 ? blanks(3) + t + blanks(2) : blanks(2) + t + blanks(3);
        case Shape::NameCut31: return hv::HMid(t, 1, 31) + blanks(29 - hv::HLenb(hv::HMid(t, 1, 29)));
        case Shape::SpecMemo: {
            const QString memo = grid_.text(r, grid_.cols() - 1);
            return hv::CodePage::fitBytes(memo.isEmpty() ? t : t + QStringLiteral(" / ") + memo, col.width);
        }
        case Shape::IndentText: return blanks(col.indent) + hv::CodePage::fitBytes(t, col.width);
        case Shape::IndentPad: return blanks(col.indent) + hv::CodePage::padRightBytes(t, col.width);
        }
        return t;
    }

    void applyRules(int r, int c)
    {
        for (const Rule& rule : l_.rules) {
            if (rule.col == c && applyRule(rule, r))
                return;  // at most one rule before a cell
        }
    }

    bool applyRule(const Rule& rule, int r)
    {
        const QString t = grid_.text(r, rule.col);
        QString& prev = previous_[rule.col];
        const QString total = QStringLiteral("[누계]");
        const QString month = QStringLiteral("[월계]");
        switch (rule.when) {
        case When::PrevRowIs:
            if (grid_.text(r - 1, rule.col) != rule.marker || (rule.needsCount && count == 0))
                return false;
            this->rule(rule.light);
            return true;
        case When::OwnStarts:
            if (!t.startsWith(rule.marker))
                return false;
            this->rule(rule.light);
            return true;
        case When::OwnIs:
            if (t != rule.marker)
                return false;
            this->rule(rule.light);
            return true;
        case When::DateGroup: {
            const bool draw = count > 0 && !t.isEmpty() && t != prev && t != total;
            const bool heavy = t == month || prev == total;
            prev = t;
            if (draw)
                this->rule(heavy ? rule.heavy : rule.light);
            return draw;
        }
        case When::SettlementA: {
            if (!((!t.isEmpty() && t != prev) || count == 0))
                return false;
            bool drawn = false;
            if (t != total && count > 0) {
                this->rule(t == month || prev == total ? rule.heavy : rule.light);
                drawn = true;
            } else if (rule.withTotal && t == total && count >= 1 && prev != month) {
                this->rule(rule.heavy);
                drawn = true;
            }
            prev = t;
            return drawn;
        }
        case When::AccountBlock:
            if (t.startsWith(QLatin1Char(' ')) || count == 0)
                return false;
            this->rule(rule.light);
            return true;
        case When::ExpenseDate: {
            if (t.isEmpty() || t == prev)
                return false;
            prev = t;
            if (count == 0)
                return false;
            this->rule(t == rule.marker ? rule.heavy : rule.light);
            return true;
        }
        }
        return false;
    }

    PageFrame& f_;
    const Layout& l_;
    const GridCopy& grid_;
    std::vector<QString> cells_;
    std::map<int, QString> remembered_;
    std::map<int, QString> previous_;
};

void runCountFirst(PageFrame& f, const Layout& l, const GridCopy& grid)
{
    RowPrinter rows(f, l, grid);
    bool any = false;
    for (int r = l.firstRow; r < grid.rows() && !f.stopped(); ++r) {
        any = true;
        rows.shape(r);
        if (++rows.count <= l.capacity) {
            f.print(rows.line());
            continue;
        }
        // The row does not fit: it opens the next page and is not counted there.
        if (l.carryCol >= 0 && rows.cell(l.carryCol) == hv::CodePage::fitBytes(l.carryMarker, l.cols[size_t(l.carryCol)].width))
            f.print(l.carryLine);
        f.closePage();
        f.turnPage();
        rows.count = 0;
        f.print(rows.line());
    }
    if (any) {
        f.setFontName(l.endFace);
        f.print(l.endLine);
        f.closePage();
    }
}

void runPrintFirst(PageFrame& f, const Layout& l, const GridCopy& grid)
{
    RowPrinter rows(f, l, grid);
    const int last = grid.rows() - 1;
    for (int r = l.firstRow; r <= last && !f.stopped(); ++r) {
        rows.shape(r);
        f.print(rows.line());
        if (++rows.count > l.capacity) {
            if (!l.breakLine.isEmpty())
                f.print(l.breakLine);
            f.closePage();
            if (r == last)
                return;
            f.turnPage();
            rows.count = 0;
        } else if (!l.everyFifth.isEmpty() && r % 5 == 0 && r != last) {
            rows.rule(l.everyFifth);
        }
    }
    if (rows.count > 0) {
        f.print(l.endLine);
        f.closePage();
    }
}

void runBalance(PageFrame& f, const Layout& l, const GridCopy& grid)
{
    const bool perPage = l.keys.contains(QStringLiteral("REP_PE_52"));  // the rhythm of five starts on each page
    RowPrinter rows(f, l, grid);
    f.setCurrentY(2610);
    const int last = grid.rows() - 1;
    int n = 0;
    const auto rule = [&](const QString& line) {
        f.setFontName(kVerticalFace);
        f.print(line);
        f.setFontName(kFace);
    };
    for (int r = l.firstRow; r <= last && !f.stopped(); ++r) {
        ++n;
        rows.shape(r);
        if (r == last && (n - 1) % 5 != 0) {
            rule(l.everyFifth);
            ++rows.count;
        }
        f.print(rows.line());
        ++rows.count;
        if (rows.count < l.capacity && n % 5 == 0 && r != last) {
            rule(l.everyFifth);
            ++rows.count;
        }
        if (rows.count >= l.capacity) {
            rule(l.endLine);
            f.closePage();
            rows.count = 0;
            if (r == last)
                return;
            f.turnPage();
            if (perPage)
                n = 0;
        }
    }
    if (rows.count > 0) {
        rule(l.endLine);
        f.closePage();
    }
}

}  // namespace

bool hasPageLayout(const QString& key) { return layoutFor(key) != nullptr; }

PageShape pageShapeOf(const QString& key)
{
    const Layout* layout = layoutFor(key);
    return layout != nullptr ? layout->furniture.shape : PageShape::Landscape;
}

RunResult runPageLayout(hv::PrinterDevice& out, PreviewMode mode, const PreviewHead& head, const GridCopy& grid,
                        const PreviewContext& ctx, int pageTotal)
{
    const Layout* layout = layoutFor(head.key());
    if (layout == nullptr)
        return {};
    PageFrame frame(out, mode, layout->furniture, head, ctx, pageTotal);
    frame.begin();
    switch (layout->breaking) {
    case Breaking::CountFirst: runCountFirst(frame, *layout, grid); break;
    case Breaking::PrintFirst: runPrintFirst(frame, *layout, grid); break;
    case Breaking::Balance: runBalance(frame, *layout, grid); break;
    }
    return frame.finish();
}

}  // namespace preview
