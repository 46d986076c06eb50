/*
 * Sums voucher lines of one kind and period for the summary tabs, either under a group (class or
 * customer) or flat (by staff and by day). statement builds one grouped SQL query per tab and
 * readLines maps its columns into SummaryLine, whose fields mean different things for grouped and
 * flat tabs. summaryGrid turns those lines into grid rows with group and grand totals.
 * summaryPrint reads them again and turns them into records for the tab's report layout with its
 * captions. Both paths rely on the query returning each group's rows next to each other, which
 * forEachGroup turns into runs.
 */
#include "analysis/SalesSummary.h"

#include "data/Session.h"
#include "lookup/LookupQueries.h"

namespace analysis {

namespace {

// One summed row: its group (code and name; none on the flat tabs), its name, the specification
// (customer and product tab), the vouchers counted (days), the signed quantity and the figures.
struct SummaryLine {
    QString groupCode, groupName, name, spec;
    qint64 count = 0;
    Decimal quantity, amount, tax, total;
};

struct SummaryLines {
    bool ok = false;
    QString error;
    std::vector<SummaryLine> lines;
};

// Quantities of vouchers whose PE_JR is 'R' are subtracted: 5 on one voucher and 2 on an 'R'
// voucher sum to 3.
const QString kQuantity = QStringLiteral("SUM(CASE WHEN PE.PE_JR = 'R' THEN -COALESCE(PS.PS_SQTY,0) "
                                         "ELSE COALESCE(PS.PS_SQTY,0) END)");
// Both joins are left joins, so a line whose product is not in PR or whose class is not in BAS
// still counts, with empty class code and name.
const QString kLines = QStringLiteral(
    "FROM ((PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID) LEFT JOIN PR ON PS.PR_CODE = PR.PR_CODE) "
    "LEFT JOIN BAS ON PR.KIND_CODE = BAS.BAS_CODE ");
const QString kClassCode = QStringLiteral("COALESCE(PR.KIND_CODE,'')");
const QString kClassName = QStringLiteral("COALESCE(BAS.BS_NAME1,'')");
const QString kCustomerCode = QStringLiteral("COALESCE(PE.PE_CTCODE,'')");
const QString kCustomerName = QStringLiteral("COALESCE(PE.PE_CTNAME,'')");

bool customerTab(SummaryTab tab)
{
    return tab == SummaryTab::ByClassCustomer || tab == SummaryTab::ByCustomerClass ||
           tab == SummaryTab::ByCustomerProduct;
}

bool groupedTab(SummaryTab tab)
{
    return tab != SummaryTab::ByStaff && tab != SummaryTab::ByDay;
}

// The conditions every statement of the tab carries, after "WHERE".
QString conditions(SummaryTab tab, const SummaryFilter& f, QVariantList* params)
{
    // Parameters are appended in the order their placeholders appear, so each added condition must
    // push its value right after its text.
    QString w = QStringLiteral("PE.PE_PDATE >= ? AND PE.PE_PDATE < ? AND PE.PE_GU = ? AND PE.PE_CK > '0' ");
    *params << f.from << until(f.to) << f.kind;
    // The day tab reads PE alone without the PR join, so it never takes the class filter.
    if (tab != SummaryTab::ByDay && !f.classCode.isEmpty()) {
        w += QStringLiteral("AND PR.KIND_CODE = ? ");
        *params << f.classCode;
    }
    // Only customer tabs filter by customer name text; backslash is the escape character, and the
    // pattern comes from likeContains.
    if (customerTab(tab) && !f.customerText.isEmpty()) {
        w += QStringLiteral("AND PE.PE_CTNAME LIKE ? ESCAPE '\\' ");
        *params << lookup::LookupQueries::likeContains(f.customerText);
    }
    return w;
}

Sql statement(SummaryTab tab, const SummaryFilter& f)
{
    QVariantList params;
    // The grouped tabs show a single amount, with tax added when the filter asks for it; the staff
    // tab always reports amount, tax and total apart, whatever withTax says.
    const QString amount = f.withTax ? QStringLiteral("SUM(COALESCE(PS.PS_AMT,0) + COALESCE(PS.PS_TAX,0))")
                                     : QStringLiteral("SUM(COALESCE(PS.PS_AMT,0))");
    // Group code, group name, name, specification of the grouped tabs.
    QStringList keys;
    // The four grouped tabs only pick their key expressions and fall through to the shared query
    // after the switch; the two flat tabs return their own queries.
    switch (tab) {
    case SummaryTab::ByClass:
        keys = {kClassCode, kClassName, QStringLiteral("COALESCE(PS.PR_NAME,'')"), QStringLiteral("''")};
        break;
    case SummaryTab::ByClassCustomer:
        keys = {kClassCode, kClassName, kCustomerName, QStringLiteral("''")};
        break;
    case SummaryTab::ByCustomerClass:
        keys = {kCustomerCode, kCustomerName, kClassName, QStringLiteral("''")};
        break;
    case SummaryTab::ByCustomerProduct:
        keys = {kCustomerCode, kCustomerName, QStringLiteral("COALESCE(PR.PR_NAME,'')"),
                QStringLiteral("COALESCE(PR.PR_STD,'')")};
        break;
    case SummaryTab::ByStaff: {
        const QString where = conditions(tab, f, &params);
        // The staff name is shown as the name followed by the code in brackets, and rows are
        // grouped by code and name, so two staff sharing a name stay apart.
        return Sql(QStringLiteral("SELECT COALESCE(ST.ST_NAME,'') || ' (' || COALESCE(ST.ST_CODE,'') || ')', ") +
                       kQuantity +
                       QStringLiteral(", SUM(COALESCE(PS.PS_AMT,0)), SUM(COALESCE(PS.PS_TAX,0)), "
                                      "SUM(COALESCE(PS.PS_AMT,0) + COALESCE(PS.PS_TAX,0)) "
                                      "FROM (((PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID) "
                                      "LEFT JOIN PR ON PS.PR_CODE = PR.PR_CODE) "
                                      "LEFT JOIN CT ON PE.PE_CTCODE = CT.CT_CODE) "
                                      "LEFT JOIN ST ON CT.CT_FMAN = ST.ST_CODE WHERE ") +
                       where +
                       QStringLiteral("GROUP BY COALESCE(ST.ST_CODE,''), COALESCE(ST.ST_NAME,'') "
                                      "ORDER BY COALESCE(ST.ST_NAME,''), COALESCE(ST.ST_CODE,'')"),
                   params);
    }
    case SummaryTab::ByDay: {
        const QString where = conditions(tab, f, &params);
        // The day tab sums the voucher headers rather than their lines, and COUNT(*) counts
        // vouchers per day.
        return Sql(QStringLiteral("SELECT SUBSTR(PE.PE_PDATE,1,10), COUNT(*), SUM(COALESCE(PE.PE_AMT,0)), "
                                  "SUM(COALESCE(PE.PE_TAX,0)), SUM(COALESCE(PE.PE_AMT,0) + COALESCE(PE.PE_TAX,0)) "
                                  "FROM PE WHERE ") +
                       where + QStringLiteral("GROUP BY 1 ORDER BY 1"),
                   params);
    }
    }
    const QString where = conditions(tab, f, &params);
    // Ordering by group name, then code, keeps every (code, name) pair contiguous, which
    // forEachGroup needs to find its runs.
    return Sql(QStringLiteral("SELECT ") + keys.join(QStringLiteral(", ")) + QStringLiteral(", ") + kQuantity +
                   QStringLiteral(", ") + amount + QLatin1Char(' ') + kLines + QStringLiteral("WHERE ") + where +
                   QStringLiteral("GROUP BY 1, 2, 3, 4 ORDER BY 2, 1, 3, 4"),
               params);
}

SummaryLines readLines(SummaryTab tab, const SummaryFilter& f)
{
    SummaryLines out;
    const ReadFigures r = readFigures(statement(tab, f));
    out.ok = r.ok;
    out.error = r.error;
    // Rows here are counted from 0; the loop does nothing on a failed read, so the result then
    // holds only the error.
    for (int i = 0; r.ok && i < r.rows; ++i) {
        SummaryLine l;
        if (groupedTab(tab)) {
            l.groupCode = r.at(i, 0);
            l.groupName = r.at(i, 1);
            l.name = r.at(i, 2);
            l.spec = r.at(i, 3);
            // Grouped tabs read quantity and amount from columns 4 and 5 and leave tax and total
            // at zero.
            l.quantity = r.number(i, 4);
            l.amount = r.number(i, 5);
        } else {
            l.name = r.at(i, 0);
            // The day tab's column 1 is the voucher count and its quantity stays zero; the staff
            // tab's column 1 is the quantity and its count stays zero.
            l.count = tab == SummaryTab::ByDay ? r.at(i, 1).toLongLong() : 0;
            l.quantity = tab == SummaryTab::ByDay ? Decimal() : r.number(i, 1);
            l.amount = r.number(i, 2);
            l.tax = r.number(i, 3);
            l.total = r.number(i, 4);
        }
        out.lines.push_back(std::move(l));
    }
    return out;
}

// The runs of lines under one group, in their order.
template <typename Fn>
void forEachGroup(const std::vector<SummaryLine>& lines, Fn fn)
{
    // Calls fn with the half-open range of each run of equal group code and name; a run always
    // holds at least its first line, so the loop always advances.
    for (size_t i = 0; i < lines.size();) {
        size_t j = i;
        while (j < lines.size() && lines[j].groupCode == lines[i].groupCode &&
               lines[j].groupName == lines[i].groupName)
            ++j;
        fn(i, j);
        i = j;
    }
}

QStringList dataCells(SummaryTab tab, const SummaryLine& l)
{
    // The number of cells returned per tab matches summaryColumns: 7, 7, 8, 6 and 5.
    const QString q = l.quantity.toText(), a = l.amount.toText();
    switch (tab) {
    case SummaryTab::ByClass:
        // Only the class tab shows an average, derived from its amount and quantity by
        // averageText.
        return {QString(), l.groupName, l.name, q, a, averageText(l.amount, l.quantity), QString()};
    case SummaryTab::ByClassCustomer:
    case SummaryTab::ByCustomerClass:
        return {QString(), l.groupName, l.name, q, a, QString(), QString()};
    case SummaryTab::ByCustomerProduct:
        return {QString(), l.groupName, l.name, l.spec, q, a, QString(), QString()};
    case SummaryTab::ByStaff:
        return {l.name, q, a, l.tax.toText(), l.total.toText(), QString()};
    case SummaryTab::ByDay:
        return {l.name, QString::number(l.count), a, l.tax.toText(), l.total.toText()};
    }
    return {};
}

}  // namespace

int summaryColumns(SummaryTab tab)
{
    switch (tab) {
    case SummaryTab::ByStaff: return 6;
    case SummaryTab::ByDay: return 5;
    case SummaryTab::ByCustomerProduct: return 8;
    default: return 7;
    }
}

ReportGrid summaryGrid(SummaryTab tab, const SummaryFilter& f)
{
    ReportGrid g;
    const SummaryLines s = readLines(tab, f);
    g.ok = s.ok;
    g.error = s.error;
    if (!s.ok || s.lines.empty())
        return g;
    // Flat tabs add their rows in query order and one total row; by day its second cell sums the
    // counts, otherwise the quantities.
    if (tab == SummaryTab::ByStaff || tab == SummaryTab::ByDay) {
        qint64 count = 0;
        Decimal q, a, t, tot;
        for (const SummaryLine& l : s.lines) {
            g.addData(dataCells(tab, l));
            count += l.count;
            q += l.quantity;
            a += l.amount;
            t += l.tax;
            tot += l.total;
        }
        QStringList total{QStringLiteral("[합계]"), tab == SummaryTab::ByDay ? QString::number(count) : q.toText(),
                          a.toText(), t.toText(), tot.toText()};
        if (tab == SummaryTab::ByStaff)
            total << QString();
        g.addTotal(std::move(total));
        return g;
    }
    // The customer-and-product tab has eight columns and gets no total rows at all.
    const bool totals = tab != SummaryTab::ByCustomerProduct;
    Decimal q, a;
    forEachGroup(s.lines, [&](size_t from, size_t to) {
        Decimal gq, ga;
        // The row count is taken before the group's lines are added, so the group total is
        // inserted above them; earlier inserted totals are already counted in that position.
        const size_t at = g.rows.size();
        for (size_t i = from; i < to; ++i) {
            g.addData(dataCells(tab, s.lines[i]));
            gq += s.lines[i].quantity;
            ga += s.lines[i].amount;
        }
        if (totals)
            g.insertTotal(at, {QString(), QStringLiteral("[분류] ") + s.lines[from].groupName, QString(), gq.toText(),
                               ga.toText(), QString(), QString()});
        q += gq;
        a += ga;
    });
    if (totals)
        g.insertTotal(0, {QString(), QStringLiteral("[합계]"), QString(), q.toText(), a.toText(), QString(), QString()});
    return g;
}

namespace {

// The layout of a tab's print and its title.
struct SummaryLayout {
    QString layout;
    QString title;
};
SummaryLayout summaryLayout(SummaryTab tab, bool sales, const QString& caption)
{
    // The side text is chosen from the kind: "13" selects the first of the two, any other kind the
    // second.
    const QString side = sales ? QStringLiteral(" 판매") : QStringLiteral(" 구매");
    // Four tabs share this layout and differ only in their titles.
    const QString plain = QStringLiteral("DR_REP_PE_03_01");
    switch (tab) {
    case SummaryTab::ByClass: return {plain, caption + QStringLiteral("(품목분류별)")};
    case SummaryTab::ByStaff: return {QStringLiteral("DR_REP_PE_03_02"), caption + QStringLiteral("(담당자별)")};
    // The three tabs that cross class and customer take their title from the side text, not from
    // the caption.
    case SummaryTab::ByClassCustomer: return {plain, QStringLiteral("품목분류별(거래처)") + side};
    case SummaryTab::ByCustomerClass: return {plain, QStringLiteral("거래처별(품목분류)") + side};
    case SummaryTab::ByCustomerProduct: return {plain, QStringLiteral("거래처별(품목집계)") + side};
    case SummaryTab::ByDay: return {QStringLiteral("DR_REP_PE_03_03"), caption + QStringLiteral("(일자별집계)")};
    }
    return {plain, QString()};
}

// A grouped tab: one parent record per group with its sums, its lines as children.
std::vector<preview::ReportRecord> groupedRecords(const SummaryLines& s)
{
    const QStringList parentNames = {QStringLiteral("pCOL0"), QStringLiteral("pCOL1"), QStringLiteral("pCOL2"),
                                     QStringLiteral("pCOL3")};
    // Names pair by position with the values below: group code, name, spec, quantity, amount and
    // average, so the spec goes to COL5.
    const QStringList childNames = {QStringLiteral("COL0"), QStringLiteral("COL1"), QStringLiteral("COL5"),
                                    QStringLiteral("COL2"), QStringLiteral("COL3"), QStringLiteral("COL4")};
    std::vector<preview::ReportRecord> recs;
    forEachGroup(s.lines, [&](size_t from, size_t to) {
        Decimal gq, ga;
        std::vector<preview::ReportRecord> children;
        for (size_t i = from; i < to; ++i) {
            const SummaryLine& l = s.lines[i];
            children.push_back(recordOf(childNames, {l.groupCode, l.name, l.spec, l.quantity.toText(),
                                                     l.amount.toText(), averageText(l.amount, l.quantity)}));
            gq += l.quantity;
            ga += l.amount;
        }
        preview::ReportRecord parent =
            recordOf(parentNames, {s.lines[from].groupCode, s.lines[from].groupName, gq.toText(), ga.toText()});
        parent.children = std::move(children);
        recs.push_back(std::move(parent));
    });
    return recs;
}

std::vector<preview::ReportRecord> plainRecords(SummaryTab tab, const SummaryLines& s)
{
    const QStringList names = {QStringLiteral("COL0"), QStringLiteral("COL1"), QStringLiteral("COL2"),
                               QStringLiteral("COL3"), QStringLiteral("COL4")};
    std::vector<preview::ReportRecord> recs;
    for (const SummaryLine& l : s.lines) {
        // COL1 carries the voucher count on the day tab and the quantity on the staff tab.
        const QVariant second = tab == SummaryTab::ByDay ? QVariant(l.count) : QVariant(l.quantity.toText());
        recs.push_back(recordOf(names, {l.name, second, l.amount.toText(), l.tax.toText(), l.total.toText()}));
    }
    return recs;
}

// The page header's run-time captions: the program, the period, the class and the tab's headings.
void setSummaryCaptions(preview::ReportPrint& p, SummaryTab tab, const SummaryFilter& f)
{
    const QString s2 = QStringLiteral("Section2");
    p.report.setCaption(s2, QStringLiteral("lblPGID"), QStringLiteral("PGID:REP_PE_03"));
    p.report.setCaption(s2, QStringLiteral("lblDate"),
                        QStringLiteral("( 기간 : ") + f.from + QStringLiteral(" ~ ") + f.to + QStringLiteral(" )"));
    // The day tab ignores the class filter, so it shows no class caption either.
    if (tab != SummaryTab::ByDay)
        p.report.setCaption(s2, QStringLiteral("lblKind"),
                            f.classCode.isEmpty() ? QStringLiteral("분류 : 전체 ") : QStringLiteral("분류 : ") + f.className);
    // The customer tabs rename the heading labels for their two levels; the other tabs keep the
    // layout's own labels.
    switch (tab) {
    case SummaryTab::ByClassCustomer: p.report.setCaption(s2, QStringLiteral("Label1"), QStringLiteral("거래처")); break;
    case SummaryTab::ByCustomerClass:
        p.report.setCaption(s2, QStringLiteral("Label2"), QStringLiteral("거래처"));
        p.report.setCaption(s2, QStringLiteral("Label1"), QStringLiteral("품목분류"));
        break;
    case SummaryTab::ByCustomerProduct:
        p.report.setCaption(s2, QStringLiteral("Label2"), QStringLiteral("거래처"));
        p.report.setCaption(s2, QStringLiteral("Label1"), QStringLiteral("품목명"));
        break;
    default: break;
    }
    p.report.setCaption(QStringLiteral("Section3"), QStringLiteral("lblRctname"), hv::session().gComName);
}

}  // namespace

preview::ReportPrint summaryPrint(SummaryTab tab, const SummaryFilter& f, const QString& caption)
{
    // The print reads its lines itself, apart from summaryGrid, so it follows the filter as given
    // now.
    const SummaryLayout l = summaryLayout(tab, f.kind == QLatin1String("13"), caption);
    preview::ReportPrint p = preview::StartReportPrint(l.layout, l.title, caption);
    if (!p.missingLayout.isEmpty())
        return p;
    const SummaryLines s = readLines(tab, f);
    if (!s.ok) {
        p.error = s.error;
        return p;
    }
    // Grouped tabs print one parent per group with its lines as children; flat tabs print one
    // record per line.
    std::vector<preview::ReportRecord> recs = groupedTab(tab) ? groupedRecords(s) : plainRecords(tab, s);
    p.empty = recs.empty();
    p.report.setRecords(std::move(recs));
    setSummaryCaptions(p, tab, f);
    return p;
}

}  // namespace analysis
