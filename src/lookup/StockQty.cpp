#include "lookup/StockQty.h"

#include "data/Session.h"
#include "data/SchemaViews.h"
#include "common/DbRead.h"
#include "platform/NumberText.h"

#include <QStringList>
#include <optional>

namespace lookup {

namespace {

using hv::Decimal;

// The column a caller names: true for "IVA_HCTCODE" (depots), false for "IVA_PRCODE"
// (products); nullopt for any other name.
std::optional<bool> byDepotColumn(const QString& column)
{
    const QString name = column.trimmed().toUpper();
    if (name == QLatin1String("IVA_PRCODE"))
        return false;
    if (name == QLatin1String("IVA_HCTCODE"))
        return true;
    return std::nullopt;
}

// The rows of the stock view IVA (IVA_PRCODE, IVA_HCTCODE, IVA_QTY) whose column holds one of
// the codes, in the depot when one is given, ordered by depot and product; with `firstOnly`
// only the first row is read. The view's own select narrowed to the codes, with the movements'
// sums read from the kept stock (one row per product and depot, however long the history) and
// the opening stock through its index.
hv::ReadRows stockRows(bool byDepot, const QStringList& codes, const QString& depot, bool firstOnly)
{
    const SchemaViews::IvaFilter filter{byDepot, codes, depot.trimmed().isEmpty() ? QString() : depot, true};
    Sql sql = SchemaViews::ivaSelect(false, hv::session().gQtyFormat, filter);
    sql.text += QStringLiteral(" ORDER BY IVA_HCTCODE, IVA_PRCODE");
    if (firstOnly)
        sql.text += QStringLiteral(" LIMIT 1");
    return hv::readRows(sql);
}

// IVA_QTY of a row as the exact decimal it reads.
Decimal qtyOf(const hv::ReadRows& r, int row)
{
    return Decimal::fromText(r.at(row, 2));
}

// The sum of IVA_QTY over the rows, kept to the decimals of the quantity format (each row is
// rounded to them already, so this holds a row read with more digits to them as well).
Decimal totalOf(const hv::ReadRows& r)
{
    Decimal total = 0;
    for (int i = 1; i <= r.rows; ++i)
        total += qtyOf(r, i);
    return hv::RoundTo(total, SchemaViews::formatDecimals(hv::session().gQtyFormat), hv::RoundHalfUp);
}

// The whole number nearest to v, halves to even: the single items left beside the whole boxes
// are counted so.
long long wholeHalfEven(Decimal v)
{
    const Decimal cut = hv::RoundTo(v, 0, hv::RoundCut);
    const Decimal rest = (v - cut).abs();
    const Decimal half = Decimal::fromUnits(Decimal::kUnitsPerOne / 2);
    const long long whole = static_cast<long long>(cut.units() / Decimal::kUnitsPerOne);
    if (rest > half || (rest == half && whole % 2 != 0))
        return whole + (v.isNegative() ? -1 : 1);
    return whole;
}

// The first product of the depot, in code order, after `after` (from `after` itself when
// `inclusive`) among its movements (the kept stock has a row for each product with movements in
// the depot) and the latest year's opening stock: one row of "1" (none left) or "0" and the code.
// Each read is one step down an index, however many movements the depot has.
hv::ReadRows nextProductOfDepot(const QString& depot, const QString& after, bool inclusive)
{
    const QString op = inclusive ? QStringLiteral(">=") : QStringLiteral(">");
    return hv::readRows(Sql(QStringLiteral("SELECT MIN(C) IS NULL, MIN(C) FROM ("
                                           "SELECT MIN(IVK_PRCODE) AS C FROM IVK WHERE IVK_HCTCODE = ? AND IVK_PRCODE %1 ? "
                                           "UNION ALL "
                                           "SELECT MIN(PR_CODE) AS C FROM BIV WHERE BIV_HACT = ? AND PR_CODE %1 ? "
                                           "AND BIV_TYEAR = (SELECT MAX(BIV_TYEAR) FROM BIV))")
                                .arg(op),
                            {depot, after, depot, after}));
}

// IVA_QTY of the depot's first row (in product code order): the products of the depot are
// visited in code order and the first one whose stock is not 0 gives it. The stock of the whole
// depot is never summed, so the cost follows the products passed over, not the history.
Decimal firstStockOfDepot(const QString& depotArgument, const QString& depot, bool* ok)
{
    // A depot given beside the column narrows the rows further, compared as given.
    if (!depotArgument.trimmed().isEmpty() && depotArgument != depot) {
        hv::setFlag(ok, true);
        return 0;
    }
    QString product;
    for (bool first = true;; first = false) {
        const hv::ReadRows next = nextProductOfDepot(depot, product, first);
        if (!next.ok || next.rows == 0 || next.at(1, 0) != QLatin1String("0")) {
            hv::setFlag(ok, next.ok);
            return 0;
        }
        product = next.at(1, 1);
        const hv::ReadRows r = stockRows(false, {product}, depot, true);
        if (!r.ok || r.rows > 0) {
            hv::setFlag(ok, r.ok);
            return r.rows > 0 ? qtyOf(r, 1) : Decimal();
        }
    }
}

struct BoxLink {
    QString box;
    QString single;
    Decimal ratio = 1;
    int wholeRatio = 1;
};

}  // namespace

Decimal GET_STOCK_QTY(const QString& depot, const QString& value, const QString& column, bool* ok)
{
    const std::optional<bool> byDepot = byDepotColumn(column);
    if (!byDepot) {
        hv::setFlag(ok, false);
        return 0;
    }
    if (*byDepot)
        return firstStockOfDepot(depot, value, ok);
    const hv::ReadRows r = stockRows(false, {value}, depot, false);
    hv::setFlag(ok, r.ok);
    return totalOf(r);
}

Decimal GET_BOX_STOCK_QTY(const QString& depot, const QString& prCode, const QString& column, bool* ok,
                          hv::Notice* notice)
{
    const std::optional<bool> byDepot = byDepotColumn(column);
    if (!byDepot) {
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
        BoxLink l{links.at(i, 0), links.at(i, 1), Decimal::fromText(links.at(i, 2)), 0};
        l.wholeRatio = hv::wholeValue(links.at(i, 2));
        if (l.wholeRatio < 1)
            continue;  // a box of no single items is no box
        ++linkCount;
        link = l;
    }
    if (linkCount > 1) {
        if (notice)
            *notice = {QStringLiteral("해당단품이 2개의 박스상품에 연계되어있습니다."), QStringLiteral("연계오류"),
                       hv::MsgIcon::Critical};
        hv::setFlag(ok, true);
        return 0;
    }

    const QStringList codes = link ? QStringList{link->box, link->single} : QStringList{prCode};
    const hv::ReadRows r = stockRows(*byDepot, codes, depot, false);
    hv::setFlag(ok, r.ok);
    if (r.rows == 0)
        return 0;
    if (!link)
        return totalOf(r);

    // Pool the rows in single items.
    Decimal pooled = 0;
    for (int i = 1; i <= r.rows; ++i) {
        const QString code = r.at(i, 0);
        const Decimal qty = qtyOf(r, i);
        if (code == link->box)
            pooled += qty * link->ratio;
        else if (code == link->single)
            pooled += qty;
    }
    if (prCode == link->box)
        return pooled.dividedBy(link->ratio, 0, hv::RoundCut).value_or(Decimal());  // a box is never 0 items
    // What is left beside the whole boxes, with the sign of the pooled stock.
    return wholeHalfEven(pooled) % link->wholeRatio;
}

}  // namespace lookup
