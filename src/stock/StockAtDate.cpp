/*
 * Lists each product's stock at a date and fills the remark column with a product field, a
 * price-based value, or the total average and the stock valued at it. DateStockRows reads the
 * summed movements through the date and joins the product table. Only for the two average items
 * does it make a second read, of purchases over all depots; the chosen remark item decides which
 * path runs. DateStockPrint reuses DateStockRows and copies its rows into the print's records.
 */
#include "stock/StockAtDate.h"

#include "common/DbRead.h"
#include "data/Session.h"
#include "stock/YearMovements.h"

#include <QHash>

namespace stock {

namespace {

constexpr const char* kAverage = "AVG";
constexpr const char* kAverageValue = "AVGAMT";

enum class Shown { Field, Price, Average, AverageValue };

// A null item (nothing chosen) counts as a plain field. Keys starting with PR_OP are the price
// columns, whose figure also values the stock.
Shown shownBy(const RemarkItem* item)
{
    if (!item)
        return Shown::Field;
    const QString key = QString::fromLatin1(item->key);
    if (key == QLatin1String(kAverage))
        return Shown::Average;
    if (key == QLatin1String(kAverageValue))
        return Shown::AverageValue;
    return key.startsWith(QLatin1String("PR_OP")) ? Shown::Price : Shown::Field;
}

// Per product, the amount and the quantity of its purchases at the date over every depot, of
// which the average is the quotient; products whose quantity sums to 0 have none.
struct Purchases {
    hv::Decimal amount, qty;
};

// Sums the amount and quantity per product over rows of kind 00, and of kind 23 with M_IO 1. These
// come from the movements of every depot (the empty depot) through the date. A product whose
// quantity sums to 0 is left out, so the later division never gets a zero divisor.
bool readPurchases(const QString& date, QHash<QString, Purchases>* out, QString* error)
{
    YearMovements year;
    if (!MovementsThrough(date, QString(), &year, error))
        return false;
    const QString text = QStringLiteral("SELECT M_PR, %1, %2 FROM (%3) AS M "
                                        "WHERE M_GU = '00' OR (M_GU = '23' AND M_IO = '1') GROUP BY M_PR")
                             .arg(ExactSum(QStringLiteral("M_INAMT"), kAmtScale),
                                  ExactSum(QStringLiteral("M_IN"), kQtyScale), year.rows.text);
    const hv::ReadRows r = hv::readRows(Sql(text, year.rows.params));
    if (!r.ok) {
        if (error)
            *error = r.error;
        return false;
    }
    for (int i = 1; i <= r.rows; ++i) {
        const Purchases p{ExactSumValue(r.at(i, 1), kAmtScale), ExactSumValue(r.at(i, 2), kQtyScale)};
        if (!p.qty.isZero())
            out->insert(r.at(i, 0), p);
    }
    return true;
}

QString shownFigure(const hv::Decimal& v)
{
    return v.format(QStringLiteral("#,###"));
}

}  // namespace

const RemarkItems& DateRemarkItems()
{
    static const RemarkItems kItems = {{"등록일자", 18, "PR_DATE"}, {"소비자가", 18, "PR_OP1"},
                                       {"출 고 가", 19, "PR_OP2"},  {"입 고 가", 19, "PR_OP0"},
                                       {"총 평 균", 19, kAverage},  {"총평균금액", 16, kAverageValue}};
    return kItems;
}

bool DateStockRows(const DateStockFilter& f, DateStock* out, QString* error)
{
    *out = DateStock();
    const RemarkItem* item = RemarkItemAt(DateRemarkItems(), f.remark);
    const Shown shown = shownBy(item);
    YearMovements year;
    if (!MovementsThrough(f.date, f.depot, &year, error))
        return false;
    // The average items have no product column, so the select gets the literal '' there instead.
    // Column 7 therefore exists whatever the item.
    const bool field = item && (shown == Shown::Field || shown == Shown::Price);
    const QString remark = field ? QStringLiteral("PR.") + QString::fromLatin1(item->key) : QStringLiteral("''");
    QString text = QStringLiteral("SELECT PR.PR_CODE, PR.PR_BCODE, PR.PR_PTNO, PR.PR_NAME, PR.PR_STD, PR.PR_UNT, %1, %2 "
                                  "FROM (%3) AS M INNER JOIN PR ON PR.PR_CODE = M.M_PR WHERE %4")
                       .arg(ExactSum(QStringLiteral("M_IN - M_OUT"), kQtyScale), remark, year.rows.text,
                            ListedProduct(QStringLiteral("PR")));
    // The year's movement parameters come first because that subquery stands before the class
    // placeholder in the text.
    QVariantList values = year.rows.params;
    if (!f.klass.isEmpty()) {
        text += QStringLiteral(" AND PR.KIND_CODE = ?");
        values << f.klass;
    }
    // Grouping by product sums all of one product's movement rows into a single stock figure.
    text += QStringLiteral(" GROUP BY PR.PR_CODE ORDER BY PR.PR_NAME, PR.PR_CODE");
    const hv::ReadRows r = hv::readRows(Sql(text, values));
    if (!r.ok) {
        if (error)
            *error = r.error;
        return false;
    }
    QHash<QString, Purchases> purchases;
    if ((shown == Shown::Average || shown == Shown::AverageValue) && !readPurchases(f.date, &purchases, error))
        return false;
    const hv::Session& s = hv::session();
    for (int i = 1; i <= r.rows; ++i) {
        DateStockRow row{r.at(i, 0), r.at(i, 1), r.at(i, 2), r.at(i, 3), r.at(i, 4), r.at(i, 5),
                         ExactSumValue(r.at(i, 6), kQtyScale), r.at(i, 7), std::nullopt};
        // For a price item the remark text is the PR_OP field. The value is stock times that
        // price, rounded to the session's amount decimals and mode.
        if (shown == Shown::Price && item) {
            row.value = hv::RoundTo(row.qty * hv::Decimal::fromText(row.remark), s.gAmtDecimals, s.gAmtRoundMode);
        } else if (shown == Shown::Average || shown == Shown::AverageValue) {
            const auto found = purchases.constFind(row.code);
            // A product with no purchases entry keeps its empty remark and gets no value, so it
            // adds nothing to the total.
            if (found != purchases.constEnd()) {
                // Each figure from the exact quotient, rounded once. The average's column shows a
                // unit price, which the stock value counts as shown, as for the other prices.
                const hv::Decimal average = hv::RoundRatio(hv::Decimal(1), found->amount, found->qty, 0, hv::RoundHalfUp);
                // Example: amount 1000, quantity 3 and stock 10 give an average of 333 (333.33
                // rounded). The average item values the stock at 10 × 333 = 3330, while the value
                // item rounds 10 × 1000 / 3 = 3333.33 once, to 3333.
                row.value = shown == Shown::Average
                                ? hv::RoundTo(row.qty * average, s.gAmtDecimals, s.gAmtRoundMode)
                                : hv::RoundRatio(row.qty, found->amount, found->qty, 0, hv::RoundHalfUp);
                row.remark = shownFigure(shown == Shown::Average ? average : *row.value);
            }
        }
        // The total only starts at the first row that has a value, so a list in which no row has
        // one leaves it empty.
        if (row.value)
            out->total = out->total.value_or(hv::Decimal()) + *row.value;
        out->rows.push_back(std::move(row));
    }
    return true;
}

preview::ReportPrint DateStockPrint(const DateStockFilter& f, const QString& caption, const QString& classText,
                                    const QString& depotText)
{
    preview::ReportPrint p = preview::StartReportPrint(QStringLiteral("DR_IV_05"), caption, caption);
    p.whenEmpty = {};
    DateStock stock;
    // A missing layout returns before any read. A failed read returns with p.error filled by
    // DateStockRows.
    if (!p.missingLayout.isEmpty() || !DateStockRows(f, &stock, &p.error))
        return p;
    std::vector<preview::ReportRecord> recs;
    for (const DateStockRow& row : stock.rows) {
        preview::ReportRecord rec;
        // Eight cells fill COL0 to COL7, with the stock passed as plain number text.
        const QString cells[] = {row.code, row.bcode, row.ptno, row.name, row.spec, row.unit, row.qty.toText(), row.remark};
        for (int c = 0; c < 8; ++c)
            rec.set(QStringLiteral("COL%1").arg(c), cells[c]);
        recs.push_back(std::move(rec));
    }
    p.empty = recs.empty();
    p.report.setRecords(std::move(recs));
    p.report.landscape = true;
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblDate"),
                        QStringLiteral("( 기준일 : ") + f.date + QStringLiteral(" )"));
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblHCTNAME"),
                        QStringLiteral("품목분류 : ") + classText + QStringLiteral("     하치장 : ") + depotText);
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblPGID"), QStringLiteral("PGID :DR_IV_05"));
    // The remark caption is only set when an item is chosen.
    if (const RemarkItem* item = RemarkItemAt(DateRemarkItems(), f.remark))
        p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblRemark"), RemarkCaption(*item));
    p.report.setCaption(QStringLiteral("Section3"), QStringLiteral("lblRctname"), hv::session().gComName);
    return p;
}

}  // namespace stock
