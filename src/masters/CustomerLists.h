#pragma once
// The lists of the customer window as statements with bound values: the customer groups, the
// customers of a group, the column search over all customers, the overview, and a customer's
// contract prices, accounts and caller numbers. Typed search texts are bound and matched
// literally ("%", "_" and "'" included).
#include "data/Sql.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace masters {

// The groups of the code-book group A0: code, name.
Sql GroupListSql();
// The customers of a group, by name: code, name, phone, representative, business number, address.
Sql CustomerListSql(const QString& group);
// The customers of every group whose column under the caption contains the text ("코드",
// "거래처", "전화"); any other caption lists nothing.
Sql CustomerSearchSql(const QString& caption, const QString& text);

// The search fields of the overview: item labels and their columns.
struct OverviewField {
    QString label;
    QString column;
};
const std::vector<OverviewField>& OverviewFields();
// The overview's 16 columns (the customer "1000" always left out), by name; with a column, only
// the rows whose column contains the text.
Sql OverviewSql(const QString& column = QString(), const QString& text = QString());

// The contract prices of a customer whose product still exists, by product code; the filter
// caption ("품목코드", "품목명", "메모(바코드검색)") narrows them to the products whose column
// contains the text, any other caption to none. An open-ended contract shows an empty end.
Sql ContractListSql(const QString& ctCode, const QString& filterCaption = QString(),
                    const QString& text = QString());
// The accounts of a customer by code; the caller numbers by caller name.
Sql AccountListSql(const QString& ctCode);
Sql CallerListSql(const QString& ctCode);

}  // namespace masters

namespace masters {
// The products a contract's product box finds: "/" and text: the specification contains it;
// "." and text: the part number begins with it; otherwise the name contains it or the barcode
// or the part number equals it. Columns: code, name.
Sql ProductSearchSql(const QString& typed);
}  // namespace masters
