/*
 * Builds the open-orders-against-stock rows with one query and turns them into the DR_REP_IV_01
 * print. openOrdersQuery joins each product's open order quantity with its stock summed from
 * StockRowsSource and keeps only the shortages. OpenOrdersAgainstStock parses the result into
 * rows, and OpenOrdersPrint formats those rows as report records under a customer heading.
 */
#include "stock/OpenOrdersAgainstStock.h"

#include "common/DbRead.h"
#include "data/Session.h"
#include "stock/ComboCodes.h"
#include "stock/StockOnHand.h"

namespace stock {

using hv::Decimal;

namespace {

// Each branch of the UNION ALL fills one of COL1 and COL2 and leaves the other 0, so the outer
// GROUP BY adds them up per product. For example, an order row of 10, 0 and a stock row of 0, 4
// give ordered 10, stock 4 and shortage 6. A product with stock but no open order sums COL1 to 0
// and is dropped by the HAVING.
Sql openOrdersQuery(const QString& kind, const QString& customer)
{
    // The kind binds first, then the customer, then the stock source's own parameters, in the
    // order their placeholders appear in the final text.
    QVariantList values{kind};
    QString orders = QStringLiteral(
        "SELECT mPS.PR_CODE AS COL0, SUM(MAX(COALESCE(mPS.PS_SQTY, 0) - COALESCE(mPS.PS_EQTY, 0), 0)) AS COL1, "
        "0 AS COL2 FROM mPS INNER JOIN mPE ON mPE.PE_ID = mPS.PE_ID "
        "WHERE mPE.PE_GU = ? AND mPE.PE_END IS NULL");
    if (!customer.isEmpty()) {
        orders += QStringLiteral(" AND mPE.PE_CTCODE = ?");
        values << customer;
    }
    orders += QStringLiteral(" GROUP BY mPS.PR_CODE");
    const Sql stock = StockRowsSource();
    return Sql(QStringLiteral("SELECT S.COL0, PR.PR_NAME, PR.PR_STD, PR.PR_UNT, SUM(S.COL1), SUM(S.COL2), "
                              "SUM(S.COL1 - S.COL2) FROM (") +
                   orders + QStringLiteral(" UNION ALL SELECT IVA_PRCODE AS COL0, 0 AS COL1, SUM(IVA_QTY) AS COL2 FROM ") +
                   stock.text +
                   QStringLiteral(" GROUP BY IVA_PRCODE) AS S INNER JOIN PR ON PR.PR_CODE = S.COL0 "
                                  "GROUP BY S.COL0, PR.PR_NAME, PR.PR_STD, PR.PR_UNT "
                                  "HAVING SUM(S.COL1) > 0 AND SUM(S.COL1 - S.COL2) > 0 ORDER BY PR.PR_NAME, S.COL0"),
               values + stock.params);
}

}  // namespace

bool OpenOrdersAgainstStock(const QString& kind, const QString& customer, std::vector<OpenOrderRow>* rows,
                            QString* error)
{
    // The rows are cleared even when the read fails, so a caller never keeps an older list.
    rows->clear();
    const hv::ReadRows r = hv::readRows(openOrdersQuery(kind, customer));
    if (!r.ok) {
        if (error)
            *error = r.error;
        return false;
    }
    rows->reserve(static_cast<size_t>(r.rows));
    // The read's rows are numbered from 1 and its columns from 0. Columns 4 to 6 hold the summed
    // ordered, stock and shortage quantities, parsed from text.
    for (int i = 1; i <= r.rows; ++i)
        rows->push_back({r.at(i, 0), r.at(i, 1), r.at(i, 2), r.at(i, 3), Decimal::fromText(r.at(i, 4)),
                         Decimal::fromText(r.at(i, 5)), Decimal::fromText(r.at(i, 6))});
    return true;
}

preview::ReportPrint OpenOrdersPrint(const QString& kind, const QString& customer, const QString& customerText,
                                     const QString& caption)
{
    preview::ReportPrint p = preview::StartReportPrint(QStringLiteral("DR_REP_IV_01"), caption, caption);
    if (!p.missingLayout.isEmpty())
        return p;
    std::vector<OpenOrderRow> rows;
    // A failed read leaves its reason in p.error and the print without records.
    if (!OpenOrdersAgainstStock(kind, customer, &rows, &p.error))
        return p;
    const QString& format = hv::session().gQtyFormat;
    std::vector<preview::ReportRecord> records;
    records.reserve(rows.size());
    for (const OpenOrderRow& row : rows) {
        preview::ReportRecord rec;
        rec.set(QStringLiteral("COL0"), row.code);
        rec.set(QStringLiteral("PR_NAME"), row.name);
        rec.set(QStringLiteral("PR_STD"), row.spec);
        rec.set(QStringLiteral("PR_UNT"), row.unit);
        rec.set(QStringLiteral("sCOL1"), row.ordered.format(format));
        rec.set(QStringLiteral("sCOL2"), row.stock.format(format));
        rec.set(QStringLiteral("sCOL3"), row.shortage.format(format));
        records.push_back(std::move(rec));
    }
    p.empty = records.empty();
    p.report.setRecords(std::move(records));
    // The trimmed customer text heads the print. When it is blank the heading reads 전체, whatever
    // code narrowed the rows.
    const QString heading = customerText.trimmed();
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblCtname"),
                        QStringLiteral("거래처 : ") + (heading.isEmpty() ? QStringLiteral("전체") : heading));
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblPGID"), QStringLiteral("PGID : REP_IV_01"));
    p.report.setCaption(QStringLiteral("Section3"), QStringLiteral("lblRctname"), hv::session().gComName);
    return p;
}

}  // namespace stock
