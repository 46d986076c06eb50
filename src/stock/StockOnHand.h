#pragma once
// The stock-on-hand list "재고 관리": every product in every depot that holds a stock row in the
// view IVA, with its quantity, proper stock, floored shortage and value at the list purchase
// price PR_OP0, under a class, depot and management-class filter and an optional header filter.
// The rows come back ready for the grid: the grand total "합계" first, and above each run of
// consecutive rows of one product its subtotal "품목계 <name> ". Quantities and values are
// exact numbers, summed as numbers; a failed read comes back with its reason and no rows.
#include "common/DbRead.h"
#include "common/ReportGrid.h"
#include "data/Sql.h"
#include "platform/Decimal.h"
#include "stock/RemarkItems.h"

#include <QString>
#include <QVariantList>
#include <optional>
#include <vector>

namespace stock {

// The filter controls as the window holds them; the codes are read here.
struct StockFilter {
    QString classItem;  // the class combo's text ("전체보기" or "name<blanks>\tcode")
    QString depotItem;  // the depot combo's text ("전체보기" or "code name")
    QString mgText;     // the management-class box ("serial name", typed or picked)
};

// The key of the length figure, which is no column.
inline constexpr const char* kLengthKey = "CHK1";

// The seven items of the stock-on-hand window (the six product columns and the length figure).
const std::vector<RemarkItem>& StockRemarkItems();

struct HeaderFilter {
    HeaderColumn column = HeaderColumn::None;
    QString text;  // contained in the column, searched as typed ("%" and "_" are characters)
};

// Where clauses that the stock lists share. Each appends its condition and its bound values.
struct Conditions {
    QStringList terms;
    QVariantList values;
    void add(const QString& term, const QVariant& value = QVariant());
    QString where() const;  // "WHERE a AND b " or ""
};
void AddHeaderCondition(Conditions& c, const HeaderFilter& header);
void AddClassAndDepot(Conditions& c, const QString& classItem, const QString& depotItem);

// The fields every stock query begins with, in this order: code, name, specification,
// quantity and unit.
struct StockProduct {
    QString code, name, standard;
    hv::Decimal qty;
    QString unit;
};

// The stock rows of every product and depot, "(...) AS IVA" with its bound values, to stand
// where a statement reads the stock view: worked out from the kept stock with the quantity
// decimals of the settings as they are now, so that the lists answer as GET_STOCK_QTY does
// whatever decimals the stored view was made with.
Sql StockRowsSource();

// Runs a stock query; false, with the reason in `error`, when the read fails.
bool ReadStockQuery(const Sql& sql, hv::ReadRows* rows, QString* error);
// The leading fields of a row of such a query.
void ReadProduct(const hv::ReadRows& rows, int row, StockProduct* product);

// One line of the list: a product in a depot, or a total row.
struct StockRow : StockProduct {
    enum class Kind { Data, ProductTotal, GrandTotal };
    Kind kind = Kind::Data;
    std::optional<hv::Decimal> proper;    // none when PR_MIN is empty
    std::optional<hv::Decimal> shortage;  // PR_MIN - quantity, 0 when below 0; none with no PR_MIN
    QString depotCode, depotName;
    hv::Decimal value;
    QString remark;
    QString label;  // a total row's label ("합계", "품목계 <name> ")

    bool isTotal() const { return kind != Kind::Data; }
    QString depotText() const { return depotCode + QLatin1Char(' ') + depotName; }
};

struct StockList {
    bool ok = false;
    QString error;
    std::vector<StockRow> rows;  // with the total rows in their places
    int dataRows = 0;
    bool lengthMode = false;
    QString remarkHeading;       // the heading for the last column; "" keeps the one it has
};

// The data rows of the list, ordered by product name, depot name (then depot and product
// code), without total rows. remarkItem: an index into StockRemarkItems(), -1 none.
StockList ReadStockRows(const StockFilter& filter, int remarkItem, const HeaderFilter& header = {});

// The list as the window shows it: the data rows, in length-figure mode each with its length
// figure in the remark and its value at the latest normal purchase price, then the total rows.
StockList ReadStockOnHand(const StockFilter& filter, int remarkItem, const HeaderFilter& header = {});

// The rows of a list as the window's grid shows them: an empty first column, code, name,
// specification, quantity, unit, proper stock, shortage, depot, value and remark; a total row
// its label under the name. A failed read carries its reason.
hv::ReportGrid StockOnHandGrid(const StockList& list);

// Puts the grand total first and a subtotal above each run of rows of one product (code and
// name), each summing the quantity and the value of its rows.
std::vector<StockRow> WithTotals(const std::vector<StockRow>& dataRows);

// The length figure of a quantity for a specification "a*b" (or "a" alone: b = a): quantity /
// (a × b × 6.18 × 0.000001), formatted "#,###.00"; "" when a or b is no number or the divisor 0.
QString LengthFigure(const QString& standard, hv::Decimal qty);

}  // namespace stock
