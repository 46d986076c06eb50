#pragma once
// The reads of the product window as statements with bound values: the group list, the products
// of a group, the searches over both, one product's record and the barcode look-up. Typed search
// texts are bound and matched literally ("%", "_" and "'" included).
#include "data/Sql.h"

#include <QString>

namespace masters {

// The groups of a code-book prefix ("B0"), by code: code, short name.
Sql ProductGroupListSql(const QString& prefix);
// The products of a group, by name: code, name, specification, barcode.
Sql GroupProductListSql(const QString& kindCode);
// The products of the group whose list column (0 code, 1 name, 2 specification, 3 barcode; any
// other number is taken as the nearest) contains the text, in the list's columns.
Sql ProductListSearchSql(int listColumn, const QString& text, const QString& kindCode);
// The product groups ("B0") whose short name contains the text, in the group list's columns.
Sql ProductGroupSearchSql(const QString& text);
// One product's row: the columns of PrColumnNames in their order.
Sql ProductRowSql(const QString& code);
// How many products carry the barcode; 0 also when the read fails.
int BarcodeUses(const QString& barcode);

}  // namespace masters
