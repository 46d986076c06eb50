/*
 * Builds the two stock-on-hand prints from the data rows of ReadStockRows, with no remark column
 * and no header filter. The detail print groups the rows into one parent record per product code,
 * with one child record per row, and each parent carries the summed quantity and value. The
 * summary print turns the rows into REP statements (SummaryStatements), runs them through the work
 * database and reads the records back for the layout. Each print begins with StartReportPrint and
 * returns it early, unfinished, when the layout is missing or the read fails.
 */
#include "stock/StockOnHandPrints.h"

#include "data/Session.h"
#include "stock/BelowProperStock.h"
#include "upkeep/WorkDatabase.h"

#include <QHash>

namespace stock {

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// The texts of REP hold 64 characters; a longer name is cut there rather than failing the print.
constexpr int kRepText = 64;

// A text for REP, whose text columns take no NULL: never a null text, cut at the column's size.
QString repText(const QString& text)
{
    // A name of 70 characters reaches REP as its first 64; a null text becomes an empty one.
    return text.isNull() ? QStringLiteral("") : text.left(kRepText);
}

QString managementPart(const StockFilter& filter) { return s(" 관리구분:") + filter.mgText; }

}  // namespace

preview::ReportPrint StockDetailPrint(const StockFilter& filter, const QString& caption)
{
    const QString layout = s("DR_FRM_IV_01");
    preview::ReportPrint p = preview::StartReportPrint(layout, caption + s(" (상세재고현황)"));
    if (!p.missingLayout.isEmpty())
        return p;
    // The -1 asks for no remark column, and the default header filter leaves the window's header
    // search out of the print.
    const StockList list = ReadStockRows(filter, -1);
    if (!list.ok) {
        p.error = list.error;
        return p;
    }
    // One block per product code, in the order of the names; its depots below it.
    std::vector<preview::ReportRecord> parents;
    // Maps a product code to the index of its block, which is the same in parents, qtys and values
    // because the three vectors grow together. Two products can share a name, and then their rows
    // interleave by depot; the rows of each code still join the block first made for that code.
    QHash<QString, size_t> blockOf;
    std::vector<hv::Decimal> qtys, values;
    const QString qtyFormat = hv::session().gQtyFormat;
    for (const StockRow& row : list.rows) {
        if (!blockOf.contains(row.code)) {
            blockOf.insert(row.code, parents.size());
            preview::ReportRecord parent;
            parent.set(s("COL0"), row.code);
            parent.set(s("COL1"), row.name);
            parent.set(s("COL2"), row.standard);
            parents.push_back(std::move(parent));
            qtys.push_back(0);
            values.push_back(0);
        }
        const size_t at = blockOf.value(row.code);
        preview::ReportRecord child;
        child.set(s("COL10"), row.code);
        child.set(s("COL4"), row.qty.format(qtyFormat));
        child.set(s("COL5"), row.unit);
        child.set(s("COL6"), hv::optionalText(row.proper));
        child.set(s("COL7"), hv::optionalText(row.shortage));
        child.set(s("COL8"), row.depotText());
        child.set(s("COL9"), row.value.toText());
        parents[at].children.push_back(std::move(child));
        qtys[at] += row.qty;
        values[at] += row.value;
    }
    // The block totals are written only after the loop, once every row of the code has been added.
    for (size_t i = 0; i < parents.size(); ++i) {
        parents[i].set(s("COL3"), qtys[i].toText());
        parents[i].set(s("COL20"), values[i].toText());
    }
    // Read before the move, which leaves parents unspecified.
    p.empty = parents.empty();
    p.report.setRecords(std::move(parents));
    p.report.landscape = true;
    p.report.setCaption(s("Section2"), s("lblPR"),
                        PrintFilterLine(filter.classItem, filter.depotItem) + managementPart(filter));
    p.report.setCaption(s("Section2"), s("lblPGID"), s("PGID : ") + layout);
    p.report.setCaption(s("Section3"), s("lblRctname"), hv::session().gComName);
    return p;
}

StatementList SummaryStatements(const std::vector<SummaryItem>& items)
{
    StatementList list;
    list.add(s(" delete from rep "), {});
    const int n = static_cast<int>(items.size());
    const int perPage = 2 * kSummaryLines;
    const auto side = [&](int i, QVariantList& values) {
        if (i < n) {
            const SummaryItem& item = items[static_cast<size_t>(i)];
            values << repText(item.name) << item.qty.toDouble() << repText(item.depot) << item.value.toDouble();
        } else {
            values << repText(QString()) << 0 << repText(QString()) << 0;
        }
    };
    for (int first = 0, page = 1; first < n; first += perPage, ++page) {
        for (int line = 1; line <= kSummaryLines && first + line - 1 < n; ++line) {
            QVariantList values{page, line};
            side(first + line - 1, values);
            side(first + kSummaryLines + line - 1, values);
            list.add(s("INSERT INTO rep (col0, col1, col2, col3, col4, col5, col6, col7, col8, col9) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     values);
        }
    }
    return list;
}

SummaryPrint StockSummaryPrint(const StockFilter& filter, const QString& folder)
{
    SummaryPrint out;
    out.print = preview::StartReportPrint(s("DR_FRM_IV_07"), s("재고현황(요약)"));
    preview::ReportPrint& p = out.print;
    // Cleared, so an empty result ends without a message.
    p.whenEmpty = {};
    if (!p.missingLayout.isEmpty())
        return out;
    const StockList list = ReadStockRows(filter, -1);
    if (!list.ok) {
        p.error = list.error;
        return out;
    }
    // Returns before REP is emptied or written.
    if (list.rows.empty())
        return out;
    std::vector<SummaryItem> items;
    for (const StockRow& row : list.rows)
        items.push_back({row.name, row.qty, row.depotName, row.value});
    const StatementList statements = SummaryStatements(items);
    const QString job = s("재고1");
    // An empty folder takes the overload without a folder.
    upkeep::WorkReport work = folder.isEmpty() ? upkeep::OPEN_WORK_REPORT(statements, job)
                                               : upkeep::OPEN_WORK_REPORT(statements, job, folder);
    out.notices = work.notices;
    // Any outcome other than Opened returns with only the work database's notices.
    if (work.outcome != upkeep::WorkReport::Outcome::Opened)
        return out;
    std::vector<preview::ReportRecord> recs = preview::RecordsOf(work.rs);
    // The records are copied out before the recordset is closed.
    work.rs.Close();
    p.empty = recs.empty();
    p.report.setRecords(std::move(recs));
    p.report.setCaption(s("Section2"), s("lblPR"),
                        s("품목분류: ") + filter.classItem + s(" 하치장: ") + filter.depotItem + managementPart(filter));
    p.report.setCaption(s("Section3"), s("lblRctname"), hv::session().gComName);
    return out;
}

}  // namespace stock
