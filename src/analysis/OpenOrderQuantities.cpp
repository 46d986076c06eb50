#include "analysis/OpenOrderQuantities.h"

#include "analysis/ReportFigures.h"
#include "common/DbRead.h"
#include "data/Session.h"

#include <QHash>
#include <algorithm>

namespace analysis {

using hv::Decimal;

namespace {

struct Row {
    QString id, date, ctName, code, name, spec, unit;
    Decimal ordered, delivered, remainder, amt, tax;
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
    return Sql(sql + QStringLiteral("ORDER BY mPS.PE_ID, mPS.PS_NO"), params);
}

QStringList cells(const Row& r, bool byOrder)
{
    return {byOrder ? r.id : QString(), byOrder ? r.date : QString(), byOrder ? r.ctName : QString(), r.code, r.name,
            r.spec, r.ordered.toText(), r.delivered.toText(), r.remainder.toText(), r.unit, r.amt.toText(),
            r.tax.toText(), (r.amt + r.tax).toText()};
}

bool readRows(const OpenOrderFilter& f, std::vector<Row>* out, QString* error)
{
    const hv::ReadRows r = hv::readRows(openLines(f));
    if (!r.ok) {
        *error = r.error;
        return false;
    }
    // A row per order (with byOrder) and product: the key holds the read's own texts, shared,
    // so that no key text is built per line.
    QHash<GroupKey, size_t> index;
    for (int i = 1; i <= r.rows; ++i) {
        const GroupKey key{f.byOrder ? r.arr(i, 0) : QString(), r.arr(i, 3), r.arr(i, 4), r.arr(i, 5), r.arr(i, 6)};
        auto it = index.constFind(key);
        if (it == index.constEnd()) {
            it = index.insert(key, out->size());
            out->push_back({r.at(i, 0), r.at(i, 1), r.at(i, 2), r.at(i, 3), r.at(i, 4), r.at(i, 5), r.at(i, 6), {}, {}, {}, {}, {}});
        }
        Row& row = (*out)[*it];
        const Decimal ordered = Decimal::fromText(r.at(i, 7)), delivered = Decimal::fromText(r.at(i, 8));
        row.ordered += ordered;
        row.delivered += delivered;
        row.remainder += std::max(ordered - delivered, Decimal());
        row.amt += Decimal::fromText(r.at(i, 9));
        row.tax += Decimal::fromText(r.at(i, 10));
    }
    if (f.openOnly)
        out->erase(std::remove_if(out->begin(), out->end(), [](const Row& r) { return r.remainder <= Decimal(); }),
                   out->end());
    auto productOrder = [](const Row& a, const Row& b) {
        return std::tie(a.name, a.code, a.spec, a.unit) < std::tie(b.name, b.code, b.spec, b.unit);
    };
    if (f.byOrder)
        std::stable_sort(out->begin(), out->end(), [&](const Row& a, const Row& b) {
            if (std::tie(a.date, a.ctName, a.id) != std::tie(b.date, b.ctName, b.id))
                return std::tie(a.date, a.ctName, a.id) < std::tie(b.date, b.ctName, b.id);
            return productOrder(a, b);
        });
    else
        std::stable_sort(out->begin(), out->end(), productOrder);
    return true;
}

}  // namespace

OpenOrderRows readOpenOrders(const OpenOrderFilter& f)
{
    OpenOrderRows out;
    std::vector<Row> rows;
    if (!readRows(f, &rows, &out.error))
        return out;
    out.ok = true;
    for (const Row& r : rows) {
        out.rows.push_back(cells(r, f.byOrder));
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
    std::vector<Row> rows;
    if (!p.missingLayout.isEmpty() || !readRows(f, &rows, &p.error))
        return p;
    std::vector<preview::ReportRecord> recs;
    for (const Row& r : rows) {
        preview::ReportRecord rec;
        const QStringList c = cells(r, f.byOrder);
        for (int i = 3; i <= 12; ++i)
            rec.set(QStringLiteral("COL") + QString::number(i - 3), c[i]);
        if (!f.byOrder) {
            recs.push_back(std::move(rec));
            continue;
        }
        if (recs.empty() || recs.back().value(QStringLiteral("COL10")).toString() != r.id) {
            preview::ReportRecord order;
            order.set(QStringLiteral("COL10"), r.id);
            order.set(QStringLiteral("COL11"), r.date);
            order.set(QStringLiteral("COL12"), r.ctName);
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
