/*
 * Builds the sales profit figures of a period, both as a grid and as a banded print. readLines
 * picks how lines are read from the filter's view and basis: voucher lines costed by the product's
 * cost price or by the latest purchase receipt, or stock issues with their valued cost.
 * readSalesProfit turns the lines, in the order the query returns them, into a grid with total
 * rows. salesProfitPrint regroups the same lines by code into group, second-level and line
 * records. Both depend on the text fields of Line, so the two paths stay in step only while every
 * reader fills them the same way.
 */
#include "analysis/SalesProfit.h"

#include "analysis/ReportFigures.h"
#include "common/DbRead.h"
#include "data/Session.h"

#include <QHash>
#include <algorithm>
#include <optional>

namespace analysis {

using hv::Decimal;

namespace {

// One sales line with its cost, as every basis reads it.
struct Line {
    QString groupCode, groupName;  // class (by product) or customer group (by customer)
    QString date, ctCode, ctName, prCode, prName, spec, memo;
    Decimal qty;
    std::optional<Decimal> unitCost, unitPrice, profit;
};

// Rounds an amount by the session's amount decimals and rounding mode; a profit is always the
// difference of two amounts rounded here, never a rounded difference.
Decimal amountOf(Decimal v)
{
    return hv::RoundTo(v, hv::session().gAmtDecimals, hv::session().gAmtRoundMode);
}

// A unit figure is an amount divided by its quantity at the session's price decimals and mode; the
// result is optional, and the header gives a zero quantity no unit figure.
std::optional<Decimal> unitOf(Decimal amount, Decimal qty)
{
    return amount.dividedBy(qty, hv::session().gPriceDecimals, hv::session().gPriceRoundMode);
}

// The sales lines of confirmed normal sales vouchers in the period; the cost column is the cost
// price, which basis "2" replaces.
Sql voucherLines(const ProfitFilter& f)
{
    // By product the first level is the product's class, by customer it is the customer group, and
    // the same expression feeds both the selected code and the BAS join.
    const bool byProduct = f.by == ProfitBy::Product;
    const QString group = byProduct ? QStringLiteral("PR.KIND_CODE") : QStringLiteral("CT.GP_CODE");
    QString sql = QStringLiteral("SELECT COALESCE(") + group + QStringLiteral(",''), COALESCE(BAS.BS_NAME1,''), "
        "SUBSTR(PE.PE_PDATE,1,10), PE.PE_CTCODE, PE.PE_CTNAME, PS.PR_CODE, PS.PR_NAME, PS.PR_STD, PS.PS_MEMO, "
        "PS.PS_SQTY, PS.PS_UP, PR.PR_CODE IS NOT NULL, PR.PR_OP0, SUBSTR(PS.PS_DATE,1,10) "
        "FROM PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID LEFT JOIN PR ON PS.PR_CODE = PR.PR_CODE ");
    // Only the customer view needs CT, for the group code; its inner join leaves out vouchers
    // whose customer code is not in CT.
    if (!byProduct)
        sql += QStringLiteral("INNER JOIN CT ON PE.PE_CTCODE = CT.CT_CODE ");
    sql += QStringLiteral("LEFT JOIN BAS ON ") + group + QStringLiteral(" = BAS.BAS_CODE "
        "WHERE PE.PE_PDATE >= ? AND PE.PE_PDATE < ? AND PE.PE_GU = '13' AND PE.PE_JR = 'J' AND PE.PE_CK > '0' ORDER BY ");
    // The order must match the grouping in readSalesProfit: group name first, then product name
    // and code (or customer name), so that each run of equal keys is contiguous.
    sql += byProduct ? QStringLiteral("COALESCE(BAS.BS_NAME1,''), PS.PR_NAME, PS.PR_CODE, SUBSTR(PE.PE_PDATE,1,10), PE.PE_CTNAME")
                     : QStringLiteral("COALESCE(BAS.BS_NAME1,''), PE.PE_CTNAME, SUBSTR(PE.PE_PDATE,1,10), PS.PR_NAME, PS.PR_CODE");
    // The voucher id and line number close the order so that lines tied on every shown key keep a
    // fixed order between reads.
    return Sql(sql + QStringLiteral(", PE.PE_ID, PS.PS_NO"), {f.from, until(f.to)});
}

// The unit prices of the normal purchase receipts of the products sold in the period, latest
// first per product (by date, then by entry). A line takes the latest receipt on or before its
// day, so each product needs the receipts from the earliest line day on and, before that day,
// only its single latest one: both through the receipts' index by product and date, so that the
// read does not grow with the years before the period. The sold products lead (CROSS JOIN):
// left to itself the planner walks every receipt of the kind.
using Receipts = QHash<QString, std::vector<std::pair<QString, Decimal>>>;

// The five parameters follow the placeholders in order: the period twice for the sold products,
// then since and the period end for the in-range receipts, then since again for the single older
// receipt.
Sql receiptsRead(const ProfitFilter& f, const QString& since)
{
    // The receipt kind is written once and spliced into both halves of the union, so the two
    // halves can never select different kinds.
    static const QString kReceipt = QStringLiteral("IV_GU = '23' AND IV_JR = 'J' AND IV_IO = '1'");
    return Sql(QStringLiteral(
        "WITH sold(code) AS (SELECT DISTINCT PS.PR_CODE FROM PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID "
        "WHERE PE.PE_PDATE >= ? AND PE.PE_PDATE < ? AND PE.PE_GU = '13' AND PE.PE_JR = 'J' AND PE.PE_CK > '0') "
        "SELECT IV_PRCODE, SUBSTR(IV_DATE,1,10), IV_INUP, IV_DATE AS receipt_date, IV.rowid AS receipt_entry "
        "FROM sold CROSS JOIN IV WHERE ") + kReceipt + QStringLiteral(
        " AND IV_PRCODE = sold.code AND IV_DATE >= ? AND IV_DATE < ? "
        "UNION ALL "
        "SELECT IV_PRCODE, SUBSTR(IV_DATE,1,10), IV_INUP, IV_DATE, IV.rowid FROM sold INNER JOIN IV ON IV.rowid = "
        "(SELECT rowid FROM IV WHERE ") + kReceipt + QStringLiteral(" AND IV_PRCODE = sold.code AND IV_DATE < ? "
        "ORDER BY IV_DATE DESC, rowid DESC LIMIT 1) "
        "ORDER BY IV_PRCODE, receipt_date DESC, receipt_entry DESC"),
        {f.from, until(f.to), since, until(f.to), since});
}

// Rows are read from 1 to rows inclusive; appending in read order keeps each product's list newest
// first, as latestReceipt requires.
bool readReceipts(const ProfitFilter& f, const QString& since, Receipts* out, QString* error)
{
    const hv::ReadRows r = hv::readRows(receiptsRead(f, since));
    if (!r.ok) {
        *error = r.error;
        return false;
    }
    for (int i = 1; i <= r.rows; ++i)
        (*out)[r.at(i, 0)].emplace_back(r.at(i, 1), Decimal::fromText(r.at(i, 2)));
    return true;
}

// The latest receipt on or before the day; the list runs newest first.
std::optional<Decimal> latestReceipt(const Receipts& receipts, const QString& product, const QString& day)
{
    const auto it = receipts.constFind(product);
    if (it == receipts.constEnd())
        return std::nullopt;
    // Dates are ten-character text, so text comparison orders them by day; the first entry on or
    // before the day is therefore the latest, and for two receipts on one day the later entry wins
    // because it was read first.
    const auto hit = std::find_if(it->begin(), it->end(), [&](const auto& r) { return r.first <= day; });
    return hit == it->end() ? std::nullopt : std::optional<Decimal>(hit->second);
}

bool readVoucherLines(const ProfitFilter& f, std::vector<Line>* lines, QString* error)
{
    // Only basis "2" reads receipts; any other basis reaching here costs by the product's cost
    // price.
    const bool latest = f.basis == QLatin1String("2");
    const hv::ReadRows r = hv::readRows(voucherLines(f));
    if (!r.ok) {
        *error = r.error;
        return false;
    }
    Receipts receipts;
    if (latest) {
        // A line dated before the period (its own date, not the voucher's) reaches further back.
        QString since = f.from;
        for (int i = 1; i <= r.rows; ++i)
            since = std::min(since, r.at(i, 13));
        if (!readReceipts(f, since, &receipts, error))
            return false;
    }
    lines->reserve(static_cast<size_t>(r.rows));
    for (int i = 1; i <= r.rows; ++i) {
        // Column 13 is the line's own date, read separately from the voucher date in column 2, and
        // it is the day used to find the receipt.
        Line l{r.at(i, 0), r.at(i, 1), r.at(i, 2), r.at(i, 3), r.at(i, 4), r.at(i, 5), r.at(i, 6), r.at(i, 7),
               r.at(i, 8), Decimal::fromText(r.at(i, 9)), std::nullopt, Decimal::fromText(r.at(i, 10)), std::nullopt};
        if (latest)
            l.unitCost = latestReceipt(receipts, l.prCode, r.at(i, 13));
        else if (r.at(i, 11) == QLatin1String("1"))
            l.unitCost = Decimal::fromText(r.at(i, 12));
        if (l.unitCost)
            l.profit = amountOf(l.qty * *l.unitPrice) - amountOf(l.qty * *l.unitCost);
        if (latest)
            l.memo.clear();
        lines->push_back(std::move(l));
    }
    return true;
}

// The stock issues of confirmed sales with the cost the valuation wrote. The period, not the
// kind, picks the movements ("+IV_GU"): the kind's index would walk every year's issues.
bool readIssues(const ProfitFilter& f, std::vector<Line>* lines, QString* error)
{
    // IV_OTQTY and IV_OTAMT are the issued quantity and sales amount, IV_SLQTY and IV_SLAMT the
    // valued quantity and cost, in columns 8 to 11.
    const hv::ReadRows r = hv::readRows(Sql(QStringLiteral(
        "SELECT COALESCE(PR.KIND_CODE,''), COALESCE(BAS.BS_NAME1,''), SUBSTR(IV.IV_DATE,1,10), IV.IV_CTCODE, "
        "IV.IV_CTNAME, IV.IV_PRCODE, IV.IV_PRNAME, IV.IV_PRSTD, IV.IV_OTQTY, IV.IV_OTAMT, IV.IV_SLQTY, IV.IV_SLAMT "
        "FROM IV INNER JOIN PE ON PE.PE_ID = IV.PE_ID INNER JOIN PR ON IV.IV_PRCODE = PR.PR_CODE "
        "LEFT JOIN BAS ON PR.KIND_CODE = BAS.BAS_CODE "
        "WHERE IV.IV_DATE >= ? AND IV.IV_DATE < ? AND +IV.IV_GU = '13' AND IV.IV_IO = '2' AND PE.PE_CK > '0' "
        "ORDER BY COALESCE(BAS.BS_NAME1,''), IV.IV_PRNAME, IV.IV_PRCODE, SUBSTR(IV.IV_DATE,1,10), IV.IV_CTNAME, "
        "IV.PE_ID, IV.PS_NO, IV.IV_HCTCODE"),
        {f.from, until(f.to)}));
    if (!r.ok) {
        *error = r.error;
        return false;
    }
    lines->reserve(static_cast<size_t>(r.rows));
    for (int i = 1; i <= r.rows; ++i) {
        Line l{r.at(i, 0), r.at(i, 1), r.at(i, 2), r.at(i, 3), r.at(i, 4), r.at(i, 5), r.at(i, 6), r.at(i, 7),
               QString(), Decimal::fromText(r.at(i, 8)), std::nullopt, std::nullopt, std::nullopt};
        const Decimal amount = Decimal::fromText(r.at(i, 9));
        l.unitPrice = unitOf(amount, l.qty);
        // An issue with a zero valued quantity is not yet valued, so it keeps no cost and no
        // profit.
        if (!Decimal::fromText(r.at(i, 10)).isZero()) {
            const Decimal cost = Decimal::fromText(r.at(i, 11));
            l.unitCost = unitOf(cost, l.qty);
            // Profit is the sales amount less the cost as stored, with no further rounding, so a
            // negative return is signed once.
            l.profit = amount - cost;
        }
        lines->push_back(std::move(l));
    }
    return true;
}

bool readLines(const ProfitFilter& f, std::vector<Line>* lines, QString* error)
{
    // Basis "3" is read from the stock issues only in the product view.
    if (f.by == ProfitBy::Product && f.basis == QLatin1String("3"))
        return readIssues(f, lines, error);
    ProfitFilter g = f;
    // The customer view costs every basis other than "2" by the cost price, so such a basis is
    // replaced by "1" on a copy of the filter.
    if (f.by == ProfitBy::Customer && f.basis != QLatin1String("2"))
        g.basis = QStringLiteral("1");
    return readVoucherLines(g, lines, error);
}

// The second level of a line: product or customer, by its code and by its name.
QString secondCode(const ProfitFilter& f, const Line& l)
{
    return f.by == ProfitBy::Product ? l.prCode : l.ctCode;
}
QString secondName(const ProfitFilter& f, const Line& l)
{
    return f.by == ProfitBy::Product ? l.prName : l.ctName;
}

QStringList lineCells(const ProfitFilter& f, const Line& l)
{
    // Cell 0, the outline column, stays empty; cells 2 to 5 change order with the view, following
    // the column list in the header.
    QStringList c(PcCount);
    c[PcGroup] = l.groupName;
    if (f.by == ProfitBy::Product) {
        c[2] = l.prCode;
        c[3] = l.prName;
        c[4] = l.date;
        c[5] = l.ctName;
    } else {
        c[2] = l.ctName;
        c[3] = l.date;
        c[4] = l.prCode;
        c[5] = l.prName;
    }
    c[6] = l.spec;
    c[PcQty] = l.qty.toText();
    c[PcUnitCost] = hv::optionalText(l.unitCost);
    c[PcUnitPrice] = hv::optionalText(l.unitPrice);
    c[PcProfit] = hv::optionalText(l.profit);
    c[PcMemo] = l.memo;
    return c;
}

struct Sums {
    Decimal qty, profit;
    void add(const Line& l)
    {
        qty += l.qty;
        // A line without a profit still adds its quantity but adds zero to the profit sum.
        profit += l.profit.value_or(Decimal());
    }
};

ProfitRow totalRow(ProfitRow::Kind kind, int col, const QString& caption, const Sums& s)
{
    ProfitRow r{kind, QStringList(PcCount)};
    r.cells[col] = caption;
    r.cells[PcQty] = s.qty.toText();
    r.cells[PcProfit] = s.profit.toText();
    return r;
}

}  // namespace

ProfitList readSalesProfit(const ProfitFilter& f)
{
    ProfitList out;
    std::vector<Line> lines;
    // On a failed read the list keeps ok false and the error; an empty read is ok with no rows at
    // all.
    if (!readLines(f, &lines, &out.error))
        return out;
    out.ok = true;
    out.lines = static_cast<qint64>(lines.size());
    if (lines.empty())
        return out;
    // The grid groups by the class or group name, then by the product (code and name) or the
    // customer name, as it shows them.
    const int subCol = f.by == ProfitBy::Product ? PcThird : PcSecond;
    // Compared field by field: no key text is built per line.
    auto sameSub = [&](const Line& a, const Line& b) {
        return f.by == ProfitBy::Product ? a.prCode == b.prCode && a.prName == b.prName : a.ctName == b.ctName;
    };
    Sums all;
    std::vector<ProfitRow> body;
    // The index moves only inside the inner loops; a run always takes at least its first line,
    // because that line matches itself, so the loop always advances.
    for (size_t i = 0; i < lines.size();) {
        const QString group = lines[i].groupName;
        const size_t groupRow = body.size();
        // An empty row holds the group's place until its sums are known at the end of the run, so
        // the total row comes before its lines.
        body.push_back({});
        Sums g;
        while (i < lines.size() && lines[i].groupName == group) {
            const Line& first = lines[i];
            const QString name = secondName(f, first);
            const size_t subRow = body.size();
            // The subtotal row is reserved the same way, just after the group row or after the
            // previous product's lines.
            body.push_back({});
            Sums s;
            for (; i < lines.size() && lines[i].groupName == group && sameSub(lines[i], first); ++i) {
                s.add(lines[i]);
                body.push_back({ProfitRow::Line, lineCells(f, lines[i])});
            }
            // The subtotal caption goes in the product name column by product and in the customer
            // column by customer.
            body[subRow] = totalRow(ProfitRow::Sub, subCol, QStringLiteral("[소계] ") + name, s);
            g.qty += s.qty;
            g.profit += s.profit;
        }
        body[groupRow] = totalRow(ProfitRow::Group, PcGroup, QStringLiteral("[분류] ") + group, g);
        all.qty += g.qty;
        all.profit += g.profit;
    }
    // The grand total goes first, and the whole body is moved behind it in one insert.
    out.rows.push_back(totalRow(ProfitRow::GrandTotal, PcGroup, QStringLiteral("[합계]"), all));
    out.rows.insert(out.rows.end(), std::make_move_iterator(body.begin()), std::make_move_iterator(body.end()));
    return out;
}

bool printsThroughPreview(const ProfitFilter& f)
{
    // Only basis "2" prints through the preview, whatever the view.
    return f.basis == QLatin1String("2");
}

bool printsAtAll(const ProfitFilter& f)
{
    // The product view on basis "3" has no print.
    return !(f.by == ProfitBy::Product && f.basis == QLatin1String("3"));
}

QStringList profitPreviewHead(const ProfitFilter& f, const QString& caption)
{
    const bool byProduct = f.by == ProfitBy::Product;
    // Five entries: the caption, the report key of the view, the period text, the program id text
    // and an empty string.
    return {caption, byProduct ? QStringLiteral("REP_PE_31") : QStringLiteral("REP_PE_32"),
            QStringLiteral("( 기준일자: ") + f.from + QStringLiteral("-") + f.to + QStringLiteral(" ) "),
            byProduct ? QStringLiteral("PGID : PREVIEW_13") : QStringLiteral("PGID : REP_PE_32"), QString()};
}

namespace {

// Groups relate on their codes alone: one record per class or group code, one per product or
// customer code under it, each line under exactly one of them.
struct SecondGroup {
    // The second level's code and name are the product's by product and the customer's by
    // customer.
    QString code, name;
    Sums sums;
    std::vector<const Line*> lines;
};
struct FirstGroup {
    QString code, name;
    Sums sums;
    std::vector<SecondGroup> seconds;
    // Maps a second-level code to its place in seconds while lines are added; after the sort below
    // those places no longer match, and it is not read again.
    QHash<QString, size_t> index;
};

// The lines in their groups, each level by name, then code; a group's lines by date.
std::vector<FirstGroup> groupLines(const ProfitFilter& f, const std::vector<Line>& lines)
{
    // Groups are first kept in the order their codes are first seen, then sorted, so a map from
    // code to position is needed only while building.
    std::vector<FirstGroup> groups;
    QHash<QString, size_t> groupIndex;
    for (const Line& l : lines) {
        auto gi = groupIndex.constFind(l.groupCode);
        if (gi == groupIndex.constEnd()) {
            gi = groupIndex.insert(l.groupCode, groups.size());
            groups.push_back({l.groupCode, l.groupName, {}, {}, {}});
        }
        FirstGroup& g = groups[*gi];
        const QString code = secondCode(f, l);
        auto si = g.index.constFind(code);
        if (si == g.index.constEnd()) {
            si = g.index.insert(code, g.seconds.size());
            g.seconds.push_back({code, secondName(f, l), {}, {}});
        }
        g.seconds[*si].sums.add(l);
        // Lines are held by pointer into the caller's vector, which must outlive the groups and
        // stay unchanged while they are used.
        g.seconds[*si].lines.push_back(&l);
        g.sums.add(l);
    }
    auto byNameThenCode = [](const auto& a, const auto& b) {
        return a.name != b.name ? a.name < b.name : a.code < b.code;
    };
    // Stable sorts by name, then code, keep same-named groups apart by code; lines of one day keep
    // their read order.
    std::stable_sort(groups.begin(), groups.end(), byNameThenCode);
    for (FirstGroup& g : groups) {
        std::stable_sort(g.seconds.begin(), g.seconds.end(), byNameThenCode);
        for (SecondGroup& s : g.seconds)
            std::stable_sort(s.lines.begin(), s.lines.end(), [](const Line* a, const Line* b) { return a->date < b->date; });
    }
    return groups;
}

preview::ReportRecord lineRecord(const Line& l, bool byProduct)
{
    preview::ReportRecord lr;
    // The date is always cCOL0; the remaining values follow from cCOL1 on, six by product and
    // seven by customer, which adds the product code and name.
    lr.set(QStringLiteral("cCOL0"), l.date);
    const QStringList cols = byProduct
        ? QStringList{l.ctName, l.spec, hv::optionalText(l.unitCost), l.qty.toText(), hv::optionalText(l.unitPrice),
                      hv::optionalText(l.profit)}
        : QStringList{l.prCode, l.prName, l.spec, hv::optionalText(l.unitCost), l.qty.toText(),
                      hv::optionalText(l.unitPrice), hv::optionalText(l.profit)};
    for (int c = 0; c < cols.size(); ++c)
        lr.set(QStringLiteral("cCOL") + QString::number(c + 1), cols[c]);
    return lr;
}

preview::ReportRecord secondRecord(const SecondGroup& s, const QString& groupCode, bool byProduct)
{
    preview::ReportRecord sr;
    // p2 and p2COL carry the second-level code and its group's code, which link the record into
    // its group.
    sr.set(QStringLiteral("p2"), s.code);
    sr.set(QStringLiteral("p2COL"), groupCode);
    if (byProduct) {
        // By product the code and name fill two columns; by customer only the name is shown, so
        // the sums move one column left.
        sr.set(QStringLiteral("p2COL0"), s.code);
        sr.set(QStringLiteral("p2COL1"), s.name);
        sr.set(QStringLiteral("p2COL2"), s.sums.qty.toText());
        sr.set(QStringLiteral("p2COL3"), s.sums.profit.toText());
    } else {
        sr.set(QStringLiteral("p2COL0"), s.name);
        sr.set(QStringLiteral("p2COL1"), s.sums.qty.toText());
        sr.set(QStringLiteral("p2COL2"), s.sums.profit.toText());
    }
    for (const Line* l : s.lines)
        sr.children.push_back(lineRecord(*l, byProduct));
    return sr;
}

preview::ReportRecord groupRecord(const FirstGroup& g, bool byProduct)
{
    preview::ReportRecord gr;
    // The group record holds the code, name and summed quantity and profit of all its lines, with
    // one child per second-level group.
    gr.set(QStringLiteral("p1COL"), g.code);
    gr.set(QStringLiteral("p1COL0"), g.name);
    gr.set(QStringLiteral("p1COL1"), g.sums.qty.toText());
    gr.set(QStringLiteral("p1COL2"), g.sums.profit.toText());
    for (const SecondGroup& s : g.seconds)
        gr.children.push_back(secondRecord(s, g.code, byProduct));
    return gr;
}

}  // namespace

preview::ReportPrint salesProfitPrint(const ProfitFilter& f, const QString& caption)
{
    const bool byProduct = f.by == ProfitBy::Product;
    const QString name = byProduct ? QStringLiteral("REP_PE_31") : QStringLiteral("REP_PE_32");
    // The layout name is "DR_" plus the report key, which is also the id written into the page
    // header.
    preview::ReportPrint p = preview::StartReportPrint(QStringLiteral("DR_") + name, QStringLiteral("매출이익 현황"), caption);
    std::vector<Line> lines;
    // A missing layout returns before any read; a failed read leaves its error in the print.
    if (!p.missingLayout.isEmpty() || !readLines(f, &lines, &p.error))
        return p;
    std::vector<preview::ReportRecord> recs;
    // The lines vector stays alive through the whole loop, which the line pointers in the groups
    // require.
    for (const FirstGroup& g : groupLines(f, lines))
        recs.push_back(groupRecord(g, byProduct));
    // The print is marked empty only when no line was read.
    p.empty = recs.empty();
    p.report.setRecords(std::move(recs));
    p.report.landscape = true;
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblDate"),
                        QStringLiteral("(기간:") + f.from + QStringLiteral(" ~ ") + f.to + QStringLiteral(")"));
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblsTitle"), QStringLiteral("[") + caption + QStringLiteral("]"));
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblPGID"), QStringLiteral("PGID : ") + name);
    p.report.setCaption(QStringLiteral("Section3"), QStringLiteral("lblRctname"), hv::session().gComName);
    return p;
}

}  // namespace analysis
