#pragma once
// Which rows hold a code of the code book BAS, by its group prefix: customers (group, status,
// price type, price grade, region), products (class, tax kind, unit, kind, valuation, handling,
// unit module, management class), staff members (department), contract prices (grade),
// settlement lines (bill kind) and accounts (linked-management kind). How each holds it is the
// rule of the window that writes it: the code itself, the code's serial after the prefix, its
// short name (units) or the number of its memo B (price types and grades). A code of another
// group, and a group's header row, is held by nothing known here.
#include "data/Sql.h"

#include <QString>
#include <vector>

namespace lookup {

// One kind of holder of a code and the count of its rows.
struct CodeUseQuery {
    QString holder;   // "거래처", "품목", ...
    QString counter;  // the counting word after the number: "곳", "개", "명", "건"
    Sql count;        // one row, one number: how many hold the code
};

// The count queries of the holders of a code; none for a code no row is known to hold.
std::vector<CodeUseQuery> CodeUseQueries(const QString& code);

// "거래처 3곳, 계약단가 2건" for the holders that hold the code (count above 0), in table order.
struct CodeUseCount {
    QString holder;
    QString counter;
    long long count = 0;
};
QString CodeUseText(const std::vector<CodeUseCount>& uses);

}  // namespace lookup
