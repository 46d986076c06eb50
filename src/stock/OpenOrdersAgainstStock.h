#pragma once
// Open orders against stock: per product the quantity still to deliver on the open order
// documents of one kind (each line's ordered less delivered quantity, never below 0; an order
// counts while its closing mark PE_END is empty), optionally of one customer, beside the stock of
// every depot together (as the stock lists count it, in the quantity decimals of the settings as
// they are now), listed where the orders exceed the stock, by product name.
// The list and its print read the same rows; a failed read hands its error back.
#include "platform/Decimal.h"
#include "preview/ReportPrint.h"

#include <QString>
#include <vector>

namespace stock {

struct OpenOrderRow {
    QString code, name, spec, unit;
    hv::Decimal ordered;   // still to deliver
    hv::Decimal stock;     // on hand, every depot
    hv::Decimal shortage;  // ordered less stock, above 0
};

// Rows of the order documents of kind `kind` ("12" sales orders); a non-empty `customer` (a
// customer code) narrows the orders, never the stock. False with the reason in *error when the
// read fails.
bool OpenOrdersAgainstStock(const QString& kind, const QString& customer, std::vector<OpenOrderRow>* rows,
                            QString* error = nullptr);

// The print of the same rows in the layout DR_REP_IV_01, the quantities as text in the quantity
// format; `customer` is the code the rows are narrowed to, `customerText` the customer box as it
// reads, printed in the heading ("" prints "전체").
preview::ReportPrint OpenOrdersPrint(const QString& kind, const QString& customer, const QString& customerText,
                                     const QString& caption);

}  // namespace stock
