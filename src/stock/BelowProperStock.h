#pragma once
// The products below proper stock "부족 재고 관리": each stock row (product and depot) whose
// quantity lies below the product's proper stock PR_MIN, with the shortage and the product's
// main supplier. A product without any stock row counts as stock 0 and is listed once when its
// proper stock is above 0; a product without a proper stock is never listed. Its print is the
// banded layout "DR_FRM_IV_02".
#include "preview/ReportPrint.h"
#include "stock/StockOnHand.h"

#include <QString>
#include <vector>

namespace stock {

struct ShortageRow : StockProduct {
    hv::Decimal proper;
    hv::Decimal shortage;  // always above 0
    QString supplierCode, supplierName;
    QString remark;

    QString supplierText() const { return supplierCode + QLatin1Char(' ') + supplierName; }
};

struct ShortageList {
    bool ok = false;
    QString error;
    std::vector<ShortageRow> rows;
    QString remarkHeading;  // the heading for the last column; "" keeps the one it has
};

// The seven items of the window: the six product columns of the stock list and the depot.
const std::vector<RemarkItem>& ShortageRemarkItems();

// The rows by product name (then product and depot code), under the class and depot of the
// combos' texts and the header filter. remarkItem: an index into ShortageRemarkItems(), -1 none.
ShortageList ReadBelowProperStock(const QString& classItem, const QString& depotItem, int remarkItem,
                                  const HeaderFilter& header = {});

// The rows of a list as the window's grid shows them: code, name, specification, quantity,
// unit, proper stock, shortage, main supplier and remark. A failed read carries its reason.
hv::ReportGrid BelowProperStockGrid(const ShortageList& list);

// The print of the same rows (never under a header filter), titled "적정재고 부족재고현황".
preview::ReportPrint BelowProperStockPrint(const QString& classItem, const QString& depotItem, int remarkItem);

// The filter line of the stock prints: "품목분류 : " the class name or "전체보기", three blanks,
// "하치장 : " and the depot combo's text.
QString PrintFilterLine(const QString& classItem, const QString& depotItem);

}  // namespace stock
