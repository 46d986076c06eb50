#pragma once
// Stock by warehouse "하치장별 재고현황": every product in every depot that holds stock of it (the
// stock view IVA), beside the product's proper stock and the shortage against it, ordered by
// product name and depot name. Narrowed to a product class and a depot; the list (not the
// print) also to products whose code, name or specification contains a text. A stock row of a
// depot that has no customer row shows its bare code, in the list as in the print, so that the
// list adds up to the stock that every other figure shows. The print shows the figures of the list.
#include "platform/Decimal.h"
#include "preview/ReportPrint.h"
#include "stock/RemarkItems.h"

#include <QString>
#include <optional>
#include <vector>

namespace stock {

// The remark items: 관리번호, 파트넘버, 등록일자, 소비자가, 출 고 가, 입 고 가 (columns of PR).
const RemarkItems& DepotRemarkItems();

struct DepotStockFilter {
    QString klass;  // class code; "" all classes
    QString depot;  // depot code; "" all depots
    int remark = -1;  // place in DepotRemarkItems(); -1 none
    HeaderColumn headerColumn = HeaderColumn::None;
    QString headerText;  // searched as typed, wildcards and quotes included
};

struct DepotStockRow {
    QString code, name, spec;
    QString depotCode, depotText;  // depotText: code, a blank, the depot's name
    hv::Decimal qty;
    QString unit;
    std::optional<hv::Decimal> proper;  // PR_MIN; none when the product has none
    QString remark;

    // The proper stock less the stock; none without a proper stock. `floored`: 0 when negative.
    std::optional<hv::Decimal> shortage(bool floored) const;
    // The row as the list shows it and the print prints it, the figures as plain number text:
    // code, name, specification, depot text, stock, unit, proper stock, shortage (0 when the
    // depot holds more than the proper stock; "" without one) and remark.
    std::vector<QString> cells() const;
};

// The rows of the list; false with the reason when the read fails (no row then).
bool DepotStockRows(const DepotStockFilter& filter, std::vector<DepotStockRow>* rows, QString* error);

// The print "DR_FRM_IV_03": one block per product with a line per depot. The header filter is
// never applied. classText and depotText are the combos as they read.
preview::ReportPrint DepotStockPrint(DepotStockFilter filter, const QString& caption, const QString& classText,
                                     const QString& depotText);

}  // namespace stock
