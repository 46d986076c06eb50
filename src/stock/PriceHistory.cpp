/*
 * Reads a product's list prices and latest purchase price, reads the list of its sales movements,
 * and prints that list in layout DR_REP_UP_01. Each reader returns a struct whose ok separates a
 * successful read from a failed one, with error holding the reason. PriceHistoryPrint reads the
 * history again itself but takes the price labels as the dialog hands them, so the print's heading
 * repeats what the dialog showed.
 */
#include "stock/PriceHistory.h"

#include "common/DbRead.h"
#include "data/Session.h"
#include "data/VornDBPro.h"
#include "lookup/Prices.h"

namespace stock {

using hv::Decimal;

ProductPriceLabels ReadProductPrices(const QString& prCode)
{
    ProductPriceLabels out;
    // LIMIT 1 keeps one row for the code. PR_CODE is selected back so it can be handed to the
    // purchase-price lookup.
    const hv::ReadRows r = hv::readRows(
        Sql(QStringLiteral("SELECT PR_NAME, PR_STD, PR_OP1, PR_OP2, PR_OP0, PR_CODE FROM PR WHERE PR_CODE = ? LIMIT 1"),
            {prCode}));
    if (!r.ok) {
        out.error = r.error;
        return out;
    }
    // ok is set before the lookup. An unknown product is a successful read with found false and
    // the prices left at their defaults.
    out.ok = true;
    if (r.rows == 0)
        return out;
    out.found = true;
    out.name = r.at(1, 0);
    out.spec = r.at(1, 1);
    out.consumer = Decimal::fromText(r.at(1, 2));
    out.sales = Decimal::fromText(r.at(1, 3));
    out.purchase = Decimal::fromText(r.at(1, 4));
    // The newest normal purchase voucher by its date, editing vouchers included.
    bool lastOk = false;
    out.lastPurchase = lookup::GET_LAST_PRICE_ANY(r.at(1, 5), QStringLiteral("23"), &lastOk);
    // A failed lookup turns the whole result into a failure even though the product was found. The
    // reason is the database's last description, or "" when the session has no database object.
    if (!lastOk) {
        out.ok = false;
        out.error = hv::session().gDBPro ? hv::session().gDBPro->Description() : QString();
    }
    return out;
}

namespace {

// Every IV row of kind 13 for the product is listed, with no condition on IV_IO.
Sql historyQuery(const QString& prCode, const QString& ctCode)
{
    QVariantList params{prCode};
    QString text = QStringLiteral(
        "SELECT SUBSTR(IV_DATE, 1, 10), IV_CTNAME, IV_PRNAME, IV_PRSTD, IV_OTUP FROM IV "
        "WHERE IV_GU = '13' AND IV_PRCODE = ?");
    // The customer code narrows by IV_CTCODE, while the name shown is IV_CTNAME as stored on each
    // movement.
    if (!ctCode.isEmpty()) {
        text += QStringLiteral(" AND IV_CTCODE = ?");
        params << ctCode;
    }
    // Newest first; the lines of one day in the order they were entered.
    text += QStringLiteral(" ORDER BY IV_DATE DESC, PE_ID, PS_NO, IV_HCTCODE");
    return Sql(text, params);
}

}  // namespace

PriceHistoryListing ReadPriceHistory(const QString& prCode, const QString& ctCode)
{
    PriceHistoryListing out;
    const hv::ReadRows r = hv::readRows(historyQuery(prCode, ctCode));
    if (!r.ok) {
        out.error = r.error;
        return out;
    }
    // ok is true even when no row matches, and the rows keep the query's newest-first order.
    out.ok = true;
    out.rows.reserve(static_cast<size_t>(r.rows));
    // The date column holds only the first ten characters of IV_DATE, so anything after the day is
    // dropped.
    for (int i = 1; i <= r.rows; ++i)
        out.rows.push_back({r.at(i, 0), r.at(i, 1), r.at(i, 2), r.at(i, 3), Decimal::fromText(r.at(i, 4))});
    return out;
}

preview::ReportPrint PriceHistoryPrint(const QString& prCode, const QString& ctCode, const QString& caption,
                                       const PriceHistoryPrintLabels& labels)
{
    preview::ReportPrint p = preview::StartReportPrint(QStringLiteral("DR_REP_UP_01"), caption, caption);
    if (!p.missingLayout.isEmpty())
        return p;
    // The history is read here rather than passed in, so a failed read ends the print with its
    // reason in p.error.
    const PriceHistoryListing history = ReadPriceHistory(prCode, ctCode);
    if (!history.ok) {
        p.error = history.error;
        return p;
    }
    std::vector<preview::ReportRecord> records;
    records.reserve(history.rows.size());
    for (const PriceHistoryRow& row : history.rows) {
        preview::ReportRecord rec;
        rec.set(QStringLiteral("COL0"), row.date);
        rec.set(QStringLiteral("COL1"), row.customer);
        rec.set(QStringLiteral("COL2"), row.product);
        rec.set(QStringLiteral("COL3"), row.spec);
        rec.set(QStringLiteral("COL4"), row.price.toText());
        records.push_back(std::move(rec));
    }
    p.empty = records.empty();
    p.report.setRecords(std::move(records));
    const QString header = QStringLiteral("Section4");
    // The heading captions go to Section4 and the company name to Section3. A blank customer box
    // prints 전체.
    p.report.setCaption(header, QStringLiteral("lblCT"),
                        labels.customerBox.isEmpty() ? QStringLiteral("전체") : labels.customerBox);
    p.report.setCaption(header, QStringLiteral("lblPR"), labels.productBox);
    p.report.setCaption(header, QStringLiteral("lblSTD"), labels.spec);
    p.report.setCaption(header, QStringLiteral("lblAMT1"), labels.consumer);
    p.report.setCaption(header, QStringLiteral("lblAMT2"), labels.sales);
    p.report.setCaption(header, QStringLiteral("lblAMT3"), labels.purchase);
    p.report.setCaption(header, QStringLiteral("lblAMT4"), labels.lastPurchase);
    p.report.setCaption(QStringLiteral("Section3"), QStringLiteral("lblRctname"), hv::session().gComName);
    return p;
}

}  // namespace stock
