#pragma once
// What the entry windows of trade vouchers, order documents and stock moves show alike: the
// amount panels under the lines and the clearing of a header box with its code.
#include "data/DocumentArrays.h"
#include "vouchers/VoucherMath.h"
#include "widgets/WidgetForwards.h"

#include <QString>

namespace vouchers {

// An amount as its panel shows it: the number in `format`, then a space.
QString PanelText(const QString& number, const QString& format);
// The sums of the grid's lines (vouchers::SumLines) in the supply, VAT and total panels; returns them.
hv::VoucherTotals ShowLineTotals(const hv::Grid& grid, QLabel* supply, QLabel* vat, QLabel* total);
// The stored amounts of a header (PE_AMT, PE_TAX, PE_TOT) in the same three panels.
void ShowHeadAmounts(const PE_HEAD_ARR& head, QLabel* supply, QLabel* vat, QLabel* total);
// Empties a header box and the code it keeps.
void ClearBox(QLineEdit* box);

}  // namespace vouchers
