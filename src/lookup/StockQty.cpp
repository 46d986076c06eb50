#include "lookup/StockQty.h"

#include "data/Globals.h"
#include "data/SchemaViews.h"
#include "shell/common/DbRead.h"
#include "platform/MessageService.h"
#include "platform/NumberText.h"

#include <QStringList>
#include <cmath>
#include <optional>

namespace {

// A filter column of the stock view and the columns that hold it in the movements IV and in
// the opening stock BIV.
struct StockColumn {
    QString movements;
    QString opening;
    bool byProduct = false;
};

// The column a caller names ("IVA_PRCODE" or "IVA_HCTCODE"); nullopt for any other name.
std::optional<StockColumn> stockColumn(const QString& column)
{
    const QString name = column.trimmed().toUpper();
    if (name == QLatin1String("IVA_PRCODE"))
        return StockColumn{QStringLiteral("IV_PRCODE"), QStringLiteral("PR_CODE"), true};
    if (name == QLatin1String("IVA_HCTCODE"))
        return StockColumn{QStringLiteral("IV_HCTCODE"), QStringLiteral("BIV_HACT"), false};
    return std::nullopt;
}

// The rows of the stock view IVA (IVA_PRCODE, IVA_HCTCODE, IVA_QTY) whose column holds one of
// the values, in the depot when one is given, ordered by depot and product. The view itself
// sums every product before it can be filtered, so its rows are worked out here from the
// movements and the opening stock of the few products asked for, through their indexes, the
// same way the view works them out: the movements of a product and depot summed and rounded to
// the decimals of the quantity format, plus the opening stock of the latest year; a total of 0
// has no row. With `firstOnly` only the first row is read.
hv::ReadRows stockRows(const StockColumn& col, const QStringList& values, const QString& depot, bool firstOnly)
{
    const QString marks = QStringList(QList<QString>(values.size(), QStringLiteral("?"))).join(QStringLiteral(", "));
    const bool byDepot = !depot.trimmed().isEmpty();
    QVariantList params;
    for (const QString& v : values)
        params << v;
    if (byDepot)
        params << depot;
    for (const QString& v : values)
        params << v;
    if (byDepot)
        params << depot;
    const QString decimals = QString::number(SchemaViews::formatDecimals(gQtyFormat));
    // By product the opening rows are found through the product's index, not through the
    // year's, which would list every product of the year: the year is compared as an
    // expression.
    const QString year = col.byProduct ? QStringLiteral("BIV_TYEAR || ''") : QStringLiteral("BIV_TYEAR");
    const QString text =
        QStringLiteral("SELECT IVA_PRCODE, IVA_HCTCODE, SUM(QTY) AS IVA_QTY FROM ("
                       "SELECT IV_PRCODE AS IVA_PRCODE, IV_HCTCODE AS IVA_HCTCODE, "
                       "ROUND(CAST(SUM(IV_INQTY - IV_OTQTY) AS NUMERIC), %1) AS QTY "
                       "FROM IV WHERE %2 IN (%4)%5 GROUP BY IV_PRCODE, IV_HCTCODE "
                       "UNION ALL "
                       "SELECT PR_CODE AS IVA_PRCODE, BIV_HACT AS IVA_HCTCODE, SUM(BIV_QTY) AS QTY "
                       "FROM BIV WHERE %3 IN (%4)%6 AND %7 = (SELECT MAX(BIV_TYEAR) FROM BIV) "
                       "GROUP BY PR_CODE, BIV_HACT) AS S "
                       "GROUP BY IVA_PRCODE, IVA_HCTCODE HAVING SUM(QTY) <> 0 "
                       "ORDER BY IVA_HCTCODE, IVA_PRCODE%8")
            .arg(decimals, col.movements, col.opening, marks,
                 byDepot ? QStringLiteral(" AND IV_HCTCODE = ?") : QString(),
                 byDepot ? QStringLiteral(" AND BIV_HACT = ?") : QString(), year,
                 firstOnly ? QStringLiteral(" LIMIT 1") : QString());
    return hv::readRows(Sql(text, params));
}

// Strict reading of a stored quantity: an empty or unreadable text is 0.
double strictNumber(const QString& text)
{
    bool isNumber = false;
    const double v = text.trimmed().toDouble(&isNumber);
    return isNumber ? v : 0.0;
}

struct BoxLink {
    QString box;
    QString single;
    double ratio = 1;
    int wholeRatio = 1;
};

}  // namespace

double GET_STOCK_QTY(const QString& depot, const QString& value, const QString& column, bool* ok)
{
    const auto col = stockColumn(column);
    if (!col) {
        hv::setFlag(ok, false);
        return 0;
    }
    const hv::ReadRows r = stockRows(*col, {value}, depot, true);
    hv::setFlag(ok, r.ok);
    return r.rows > 0 ? strictNumber(r.at(1, 2)) : 0.0;
}

double GET_BOX_STOCK_QTY(const QString& depot, const QString& prCode, const QString& column, bool* ok)
{
    const auto col = stockColumn(column);
    if (!col) {
        hv::setFlag(ok, false);
        return 0;
    }
    const hv::ReadRows links = hv::readRows(
        Sql(QStringLiteral("SELECT PR_CODE, PR_UPRCODE, PR_UPRQTY FROM PR "
                           "WHERE PR_UPRCODE <> '' AND PR_UPRQTY <> 0 AND PR_CODE = ? "
                           "UNION ALL "
                           "SELECT PR_CODE, PR_UPRCODE, PR_UPRQTY FROM PR "
                           "WHERE PR_UPRCODE <> '' AND PR_UPRQTY <> 0 AND PR_UPRCODE = ? AND PR_CODE <> ?"),
            {prCode, prCode, prCode}));
    if (!links.ok) {
        hv::setFlag(ok, false);
        return 0;
    }
    std::optional<BoxLink> link;
    int linkCount = 0;
    for (int i = 1; i <= links.rows; ++i) {
        BoxLink l{links.at(i, 0), links.at(i, 1), hv::numberValue(links.at(i, 2)), 0};
        l.wholeRatio = hv::roundHalfEven(l.ratio);
        if (l.wholeRatio < 1)
            continue;  // a box of no single items is no box
        ++linkCount;
        link = l;
    }
    if (linkCount > 1) {
        hv::MessageService::show(QStringLiteral("해당단품이 2개의 박스상품에 연계되어있습니다."),
                                 QStringLiteral("연계오류"), hv::MsgIcon::Critical);
        hv::setFlag(ok, true);
        return 0;
    }

    const QStringList codes = link ? QStringList{link->box, link->single} : QStringList{prCode};
    const hv::ReadRows r = stockRows(*col, codes, depot, false);
    hv::setFlag(ok, r.ok);
    if (r.rows == 0)
        return 0;
    if (!link)
        return hv::numberValue(r.at(1, 2));

    // Pool the rows in single items.
    double pooled = 0;
    for (int i = 1; i <= r.rows; ++i) {
        const QString code = r.at(i, 0);
        const double qty = hv::numberValue(r.at(i, 2));
        if (code == link->box)
            pooled += qty * link->ratio;
        else if (code == link->single)
            pooled += qty;
    }
    if (prCode == link->box)
        return std::trunc(pooled / link->ratio) + 0.0;  // no "-0"
    // What is left beside the whole boxes, with the sign of the pooled stock.
    return static_cast<double>(hv::roundHalfEven(pooled) % link->wholeRatio);
}
