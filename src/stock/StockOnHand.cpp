/*
 * Reads the stock on hand per product and depot, optionally adds a length figure and a last-price
 * value, and lays the rows out with product and grand totals for a report grid. ReadStockRows
 * builds the query from Conditions, whose terms and bound values grow together. ReadStockOnHand
 * then applies the length mode and calls WithTotals, and StockOnHandGrid turns the result into
 * grid lines. The SELECT's column order is shared by ReadProduct and the Field enum.
 */
#include "stock/StockOnHand.h"

#include "data/SchemaViews.h"
#include "data/Session.h"
#include "lookup/LookupQueries.h"
#include "lookup/Prices.h"
#include "stock/ComboCodes.h"

#include <QHash>

#include <algorithm>

namespace stock {

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// The remark column of an item in a statement: a product column, or the empty text.
QString remarkColumn(const std::vector<RemarkItem>& items, int item)
{
    // An out-of-range item or the length item puts a literal '' in the select, so the remark
    // column keeps its place. The length figure is worked out later.
    if (item < 0 || item >= static_cast<int>(items.size()) ||
        QLatin1String(items[item].key) == QLatin1String(kLengthKey))
        return s("''");
    return QString::fromLatin1(items[item].key);
}

std::optional<hv::Decimal> optionalNumber(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return hv::Decimal::fromText(text);
}

// The fields after the leading ones of ReadProduct.
enum Field { FMin = 5, FDepot, FDepotName, FPrice, FRemark };

}  // namespace

bool ReadStockQuery(const Sql& sql, hv::ReadRows* rows, QString* error)
{
    *rows = hv::readRows(sql);
    if (!rows->ok)
        *error = rows->error;
    return rows->ok;
}

void ReadProduct(const hv::ReadRows& rows, int row, StockProduct* product)
{
    product->code = rows.at(row, 0);
    product->name = rows.at(row, 1);
    product->standard = rows.at(row, 2);
    product->qty = hv::Decimal::fromText(rows.at(row, 3));
    product->unit = rows.at(row, 4);
}

const std::vector<RemarkItem>& StockRemarkItems()
{
    // The keys carry their PR. prefix because remarkColumn splices them into the select exactly as
    // they stand.
    static const std::vector<RemarkItem> kItems = {
        {"관리번호", 18, "PR.PR_BCODE"}, {"파트넘버", 18, "PR.PR_PTNO"}, {"등록일자", 18, "PR.PR_DATE"},
        {"소비자가", 18, "PR.PR_OP1"},   {"출 고 가", 19, "PR.PR_OP2"},  {"입 고 가", 19, "PR.PR_OP0"},
        {"* 길이공식적용 *", 6, kLengthKey}};
    return kItems;
}

Sql StockRowsSource()
{
    SchemaViews::IvaFilter kept;
    kept.kept = true;
    const Sql iva = SchemaViews::ivaSelect(false, hv::session().gQtyFormat, kept);
    // The view's parameters travel with its text. Because the view stands before WHERE, its
    // parameters must come before the condition values.
    return Sql(s("(") + iva.text + s(") AS IVA"), iva.params);
}

void Conditions::add(const QString& term, const QVariant& value)
{
    terms << term;
    // An invalid value adds a term with no parameter, as for a literal condition.
    if (value.isValid())
        values << value;
}

QString Conditions::where() const
{
    // With no term the result is empty. Otherwise it ends in a blank, so ORDER BY can follow
    // directly.
    return terms.isEmpty() ? QString() : s("WHERE ") + terms.join(s(" AND ")) + QLatin1Char(' ');
}

void AddHeaderCondition(Conditions& c, const HeaderFilter& header)
{
    static const QHash<HeaderColumn, QString> kColumns = {
        {HeaderColumn::Code, s("PR.PR_CODE")},
        {HeaderColumn::Name, s("PR.PR_NAME")},
        {HeaderColumn::Standard, s("PR.PR_STD")}};
    if (header.column == HeaderColumn::None)
        return;
    c.add(kColumns.value(header.column) + s(" LIKE ? ESCAPE '\\'"), lookup::LookupQueries::likeContains(header.text));
}

void AddClassAndDepot(Conditions& c, const QString& classItem, const QString& depotItem)
{
    // An item whose code comes out empty adds no condition.
    const QString klass = ClassOfItem(classItem);
    if (!klass.isEmpty())
        c.add(s("PR.KIND_CODE = ?"), klass);
    const QString depot = DepotOfItem(depotItem);
    if (!depot.isEmpty())
        c.add(s("IVA.IVA_HCTCODE = ?"), depot);
}

StockList ReadStockRows(const StockFilter& filter, int remarkItem, const HeaderFilter& header)
{
    StockList out;
    const auto& items = StockRemarkItems();
    // The length item switches on length mode instead of giving a heading. Any other valid item
    // sets the remark heading, and an out-of-range item sets neither.
    if (remarkItem >= 0 && remarkItem < static_cast<int>(items.size())) {
        if (QLatin1String(items[remarkItem].key) == QLatin1String(kLengthKey))
            out.lengthMode = true;
        else
            out.remarkHeading = items[remarkItem].heading();
    }
    Conditions c;
    // A product without a PR_VM mark is listed: only "X" leaves it out.
    c.add(s("COALESCE(PR.PR_VM, '') <> 'X'"));
    AddHeaderCondition(c, header);
    AddClassAndDepot(c, filter.classItem, filter.depotItem);
    // "01" is the general class, which every product has: it narrows nothing.
    const QString mg = CodeOfText(filter.mgText);
    if (!mg.isEmpty() && mg != s("01"))
        c.add(s("PR.PR_MG = ?"), mg);
    const Sql source = StockRowsSource();
    const Sql sql(s("SELECT PR.PR_CODE, PR.PR_NAME, PR.PR_STD, IVA.IVA_QTY, PR.PR_UNT, PR.PR_MIN, IVA.IVA_HCTCODE, "
                    "COALESCE(CT.CT_NAME, ''), PR.PR_OP0, ") +
                      remarkColumn(items, remarkItem) + s(" FROM PR INNER JOIN ") + source.text +
                      s(" ON PR.PR_CODE = IVA.IVA_PRCODE "
                        "LEFT JOIN CT ON IVA.IVA_HCTCODE = CT.CT_CODE ") +
                      c.where() + s("ORDER BY PR.PR_NAME, CT.CT_NAME, IVA.IVA_HCTCODE, PR.PR_CODE"),
                  source.params + c.values);
    hv::ReadRows r;
    out.ok = ReadStockQuery(sql, &r, &out.error);
    for (int i = 1; i <= r.rows; ++i) {
        StockRow row;
        ReadProduct(r, i, &row);
        row.proper = optionalNumber(r.at(i, FMin));
        if (row.proper)
            row.shortage = std::max(*row.proper - row.qty, hv::Decimal(0));
        row.depotCode = r.at(i, FDepot);
        row.depotName = r.at(i, FDepotName);
        // The value is stock times PR_OP0, the field the 입 고 가 item shows.
        row.value = row.qty * hv::Decimal::fromText(r.at(i, FPrice));
        row.remark = r.at(i, FRemark);
        out.rows.push_back(std::move(row));
    }
    // Counted before WithTotals adds the total rows.
    out.dataRows = static_cast<int>(out.rows.size());
    return out;
}

StockList ReadStockOnHand(const StockFilter& filter, int remarkItem, const HeaderFilter& header)
{
    StockList out = ReadStockRows(filter, remarkItem, header);
    if (!out.ok)
        return out;
    // In length mode the remark becomes the length figure. The value is recomputed from the last
    // price of kind 23, replacing the PR_OP0 value.
    if (out.lengthMode) {
        QHash<QString, hv::Decimal> lastPrice;  // one read per product
        for (StockRow& row : out.rows) {
            row.remark = LengthFigure(row.standard, row.qty);
            if (!lastPrice.contains(row.code))
                lastPrice.insert(row.code, lookup::GET_LAST_PRICE_ANY(row.code, s("23")));
            row.value = row.qty * lastPrice.value(row.code);
        }
    }
    out.rows = WithTotals(out.rows);
    return out;
}

std::vector<StockRow> WithTotals(const std::vector<StockRow>& dataRows)
{
    std::vector<StockRow> out;
    StockRow grand;
    grand.kind = StockRow::Kind::GrandTotal;
    grand.label = s("합계");
    out.push_back(grand);
    // Row 0 is the grand total, and each run of consecutive rows with equal code and name forms
    // one product. Example: A/3, A/2, B/1 gives 합계 6, 품목계 A 5, A, A, 품목계 B 1, B.
    for (size_t i = 0; i < dataRows.size();) {
        StockRow sub;
        sub.kind = StockRow::Kind::ProductTotal;
        sub.label = s("품목계 ") + dataRows[i].name + QLatin1Char(' ');
        // The product total is reached by its index because later push_back calls can move the
        // vector's storage.
        const size_t at = out.size();
        out.push_back(sub);
        const QString code = dataRows[i].code, name = dataRows[i].name;
        for (; i < dataRows.size() && dataRows[i].code == code && dataRows[i].name == name; ++i) {
            out[at].qty += dataRows[i].qty;
            out[at].value += dataRows[i].value;
            out.push_back(dataRows[i]);
        }
        out[0].qty += out[at].qty;
        out[0].value += out[at].value;
    }
    return out;
}

QString LengthFigure(const QString& standard, hv::Decimal qty)
{
    // Appending '*' guarantees at least two parts, so a standard "30" splits into "30" and the
    // empty text.
    const QStringList parts = (standard + QLatin1Char('*')).split(QLatin1Char('*'));
    const QString aText = parts.value(0);
    QString bText = parts.value(1);
    // A second side that reads as zero is replaced by the first side.
    if (hv::Decimal::fromText(bText).isZero())
        bText = aText;
    const std::optional<hv::Decimal> a = hv::Decimal::parse(aText);
    const std::optional<hv::Decimal> b = hv::Decimal::parse(bText);
    if (!a || !b || aText.trimmed().isEmpty() || bText.trimmed().isEmpty())
        return QString();
    // qty / (a × b × 6.18 × 10^-6) = qty × 10^8 / (a × b × 618): the factor stays whole.
    const std::optional<hv::Decimal> figure =
        (qty * hv::Decimal(100'000'000)).dividedBy(*a * *b * hv::Decimal(618), 2, hv::RoundHalfUp);
    // Example: a stock of 100 with standard 30*40 gives 10^10 / 741600 = 13484.358…, shown as
    // 13,484.36. A division that gives no result yields the empty text.
    return figure ? figure->format(s("#,###.00")) : QString();
}

hv::ReportGrid StockOnHandGrid(const StockList& list)
{
    hv::ReportGrid g;
    g.ok = list.ok;
    g.error = list.error;
    for (const StockRow& r : list.rows) {
        // Total rows put their label in the name column and fill only the stock and the value.
        // Data rows fill all eleven cells, and the first cell is always empty.
        if (r.isTotal())
            g.addTotal({QString(), QString(), r.label, QString(), r.qty.toText(), QString(), QString(), QString(),
                        QString(), r.value.toText(), QString()});
        else
            g.addData({QString(), r.code, r.name, r.standard, r.qty.toText(), r.unit, hv::optionalText(r.proper),
                       hv::optionalText(r.shortage), r.depotText(), r.value.toText(), r.remark});
    }
    return g;
}

}  // namespace stock
