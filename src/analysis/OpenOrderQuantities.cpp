#include "analysis/OpenOrderQuantities.h"

#include "analysis/ReportFigures.h"
#include "common/DbRead.h"
#include "data/Session.h"

#include <QHash>
#include <algorithm>

namespace analysis {

using hv::Decimal;

namespace {

// The columns of the read, by position.
enum Col { Id, Date, CtName, Code, Name, Spec, Unit, Ordered, Delivered, Amt, Tax };

// A row of the grid: its texts are those of its first line in the read, kept there.
struct Row {
    int line;
    Decimal ordered, delivered, remainder, amt, tax;
};

struct Rows {
    hv::ReadRows read;
    std::vector<Row> rows;

    const QString& text(const Row& row, Col c) const { return read.arr(row.line, c); }
};

struct GroupKey {
    QString order, code, name, spec, unit;
    bool operator==(const GroupKey& o) const
    {
        return order == o.order && code == o.code && name == o.name && spec == o.spec && unit == o.unit;
    }
};

size_t qHash(const GroupKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.order, k.code, k.name, k.spec, k.unit);
}

// The lines come in the order of the rows they make (the order's date, customer and id with
// byOrder, then the product's name, code, specification and unit; a missing text as ''), each
// row's lines together and in entry order, so that rows form by comparing neighbours.
Sql openLines(const OpenOrderFilter& f)
{
    QString sql = QStringLiteral(
        "SELECT mPS.PE_ID, SUBSTR(mPE.PE_PDATE,1,10), mPE.PE_CTNAME, mPS.PR_CODE, mPS.PR_NAME, mPS.PR_STD, mPS.PR_UNT, "
        "mPS.PS_SQTY, mPS.PS_EQTY, mPS.PS_AMT, mPS.PS_TAX "
        "FROM mPE INNER JOIN mPS ON mPE.PE_ID = mPS.PE_ID INNER JOIN mPM ON mPE.PE_ID = mPM.PE_ID "
        "WHERE IFNULL(mPE.PE_END,'N') <> 'Y' AND mPE.PE_GU = ? ");
    QVariantList params = {f.kind};
    if (!f.customerCode.isEmpty()) {
        sql += QStringLiteral("AND mPE.PE_CTCODE = ? ");
        params << f.customerCode;
    }
    if (f.periodOnly) {
        // A range on the stored text, so that the due dates' index serves it; a due date may
        // carry a time of day, which until() lets through on the last day.
        sql += QStringLiteral("AND mPM.mPM_CSDAY >= ? AND mPM.mPM_CSDAY < ? ");
        params << f.from << until(f.to);
    }
    sql += QStringLiteral("ORDER BY ");
    if (f.byOrder)
        sql += QStringLiteral("COALESCE(SUBSTR(mPE.PE_PDATE,1,10),''), COALESCE(mPE.PE_CTNAME,''), mPS.PE_ID, ");
    return Sql(sql + QStringLiteral("COALESCE(mPS.PR_NAME,''), COALESCE(mPS.PR_CODE,''), COALESCE(mPS.PR_STD,''), "
                                    "COALESCE(mPS.PR_UNT,''), mPS.PE_ID, mPS.PS_NO"),
               params);
}

QStringList cells(const Rows& rs, const Row& r, bool byOrder)
{
    return {byOrder ? rs.text(r, Id) : QString(), byOrder ? rs.text(r, Date) : QString(),
            byOrder ? rs.text(r, CtName) : QString(), rs.text(r, Code), rs.text(r, Name), rs.text(r, Spec),
            r.ordered.toText(), r.delivered.toText(), r.remainder.toText(), rs.text(r, Unit), r.amt.toText(),
            r.tax.toText(), (r.amt + r.tax).toText()};
}

// The row order of the grid: by order (date, customer, id) with byOrder, then by product.
bool lineBefore(const hv::ReadRows& r, int a, int b, bool byOrder)
{
    for (const Col c : {Date, CtName, Id, Name, Code, Spec, Unit}) {
        if (!byOrder && (c == Date || c == CtName || c == Id))
            continue;
        if (const int d = r.arr(a, c).compare(r.arr(b, c)); d != 0)
            return d < 0;
    }
    return false;
}

void addLine(Row* row, const hv::ReadRows& r, int i)
{
    const Decimal ordered = Decimal::fromText(r.arr(i, Ordered)), delivered = Decimal::fromText(r.arr(i, Delivered));
    row->ordered += ordered;
    row->delivered += delivered;
    row->remainder += ordered - delivered;
    row->amt += Decimal::fromText(r.arr(i, Amt));
    row->tax += Decimal::fromText(r.arr(i, Tax));
}

// A row per order (with byOrder) and product, the rows in grid order. The read brings each row's
// lines together in that order, so a row ends where the key changes; should the database's text
// order and ours ever disagree (a row's key not strictly after the one before), the rows are
// gathered by key and sorted instead. A row is its first line and its sums: the many rows of a
// long read copy no texts.
bool readRows(const OpenOrderFilter& f, Rows* out, QString* error)
{
    out->read = hv::readRows(openLines(f));
    const hv::ReadRows& r = out->read;
    if (!r.ok) {
        *error = r.error;
        return false;
    }
    std::vector<Row>& rows = out->rows;
    auto sameRow = [&](const Row& row, int i) {
        for (const Col c : {Id, Code, Name, Spec, Unit})
            if ((f.byOrder || c != Id) && r.arr(row.line, c) != r.arr(i, c))
                return false;
        return true;
    };
    rows.reserve(static_cast<size_t>(r.rows));
    bool ordered = true;
    for (int i = 1; i <= r.rows && ordered; ++i) {
        if (rows.empty() || !sameRow(rows.back(), i)) {
            rows.push_back({i, {}, {}, {}, {}, {}});
            ordered = rows.size() < 2 || lineBefore(r, rows[rows.size() - 2].line, i, f.byOrder);
        }
        addLine(&rows.back(), r, i);
    }
    if (!ordered) {
        rows.clear();
        QHash<GroupKey, size_t> index;
        for (int i = 1; i <= r.rows; ++i) {
            const GroupKey key{f.byOrder ? r.arr(i, Id) : QString(), r.arr(i, Code), r.arr(i, Name), r.arr(i, Spec),
                               r.arr(i, Unit)};
            auto it = index.constFind(key);
            if (it == index.constEnd()) {
                it = index.insert(key, rows.size());
                rows.push_back({i, {}, {}, {}, {}, {}});
            }
            addLine(&rows[*it], r, i);
        }
        std::stable_sort(rows.begin(), rows.end(),
                         [&](const Row& a, const Row& b) { return lineBefore(r, a.line, b.line, f.byOrder); });
    }
    if (f.openOnly)
        rows.erase(std::remove_if(rows.begin(), rows.end(), [](const Row& r) { return r.remainder <= Decimal(); }),
                   rows.end());
    return true;
}

}  // namespace

OpenOrderRows readOpenOrders(const OpenOrderFilter& f)
{
    OpenOrderRows out;
    Rows rows;
    if (!readRows(f, &rows, &out.error))
        return out;
    out.ok = true;
    out.rows.reserve(rows.rows.size());
    for (const Row& r : rows.rows) {
        out.rows.push_back(cells(rows, r, f.byOrder));
        out.ordered += r.ordered;
        out.delivered += r.delivered;
        out.remainder += r.remainder;
    }
    return out;
}

QStringList openOrderTotalRow(const OpenOrderRows& r)
{
    QStringList row(13);
    row[0] = QStringLiteral("[합계]");
    row[6] = r.ordered.toText();
    row[7] = r.delivered.toText();
    row[8] = r.remainder.toText();
    return row;
}

preview::ReportPrint openOrderPrint(const OpenOrderFilter& f, const QString& caption, const QString& customerText)
{
    const QString layout = f.byOrder ? QStringLiteral("DR_REP_PE_12_02") : QStringLiteral("DR_REP_PE_12_01");
    preview::ReportPrint p = preview::StartReportPrint(
        layout, f.byOrder ? caption + QStringLiteral("(전표건별)") : caption, caption);
    Rows rows;
    if (!p.missingLayout.isEmpty() || !readRows(f, &rows, &p.error))
        return p;
    std::vector<preview::ReportRecord> recs;
    for (const Row& r : rows.rows) {
        preview::ReportRecord rec;
        const QStringList c = cells(rows, r, f.byOrder);
        for (int i = 3; i <= 12; ++i)
            rec.set(QStringLiteral("COL") + QString::number(i - 3), c[i]);
        if (!f.byOrder) {
            recs.push_back(std::move(rec));
            continue;
        }
        if (recs.empty() || recs.back().value(QStringLiteral("COL10")).toString() != rows.text(r, Id)) {
            preview::ReportRecord order;
            order.set(QStringLiteral("COL10"), rows.text(r, Id));
            order.set(QStringLiteral("COL11"), rows.text(r, Date));
            order.set(QStringLiteral("COL12"), rows.text(r, CtName));
            recs.push_back(std::move(order));
        }
        recs.back().children.push_back(std::move(rec));
    }
    // An order's totals are those of the product rows printed under it.
    for (preview::ReportRecord& order : recs) {
        if (!f.byOrder)
            break;
        Decimal sums[3];
        for (const preview::ReportRecord& c : order.children)
            for (int i = 0; i < 3; ++i)
                sums[i] += Decimal::value(c.value(QStringLiteral("COL") + QString::number(3 + i)).toString());
        for (int i = 0; i < 3; ++i)
            order.set(QStringLiteral("COL") + QString::number(13 + i), sums[i].toText());
    }
    p.empty = recs.empty();
    p.report.setRecords(std::move(recs));
    p.report.landscape = true;
    const QString ct = customerText.trimmed();
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblCtname"),
                        QStringLiteral("거래처 : ") + (ct.isEmpty() ? QStringLiteral("전체") : ct));
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblPGID"), QStringLiteral("PGID : ") + layout);
    p.report.setCaption(QStringLiteral("Section3"), QStringLiteral("lblRctname"), hv::session().gComName);
    return p;
}

}  // namespace analysis
