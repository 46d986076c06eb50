#pragma once
// The checks of a product before it is saved, shared by the product window and the quick
// product dialog: the code check (blank, length, code in use) and the record check (name,
// group, lowest code, number boxes). Each returns the message to show and where the focus goes; nothing is
// shown here.
#include "platform/Notice.h"

#include <QString>
#include <QStringList>

namespace masters {

enum class ProductFocus { None, Code, Name, Number };

struct ProductCheck {
    bool refused = false;
    hv::Notice notice;
    ProductFocus focus = ProductFocus::None;
    bool clearCode = false;  // the code is in use: the code box is emptied
    int column = -1;         // ProductFocus::Number: the column (PrColumn) of the refused box
};

// CHECK_PR_CODE: refused for a blank code, a code of another length than gPRCodeLen and a code
// that a product already has. A failed read counts as no product.
ProductCheck CHECK_PR_CODE(const QString& code);

// CHECK_RECORD: refused for an empty name, an empty group, a code (not starting with "*")
// whose leading number is below the lowest code, and a number box among the values (the minimum
// stock, the prices, the box quantity, the margin) that holds no number.
ProductCheck CHECK_RECORD(const QStringList& values);

// The first gCTCodeLen characters of a "code name" supplier text.
QString SupplierCode(const QString& boxText);
// The stored character(s) of a code-book list item "name<25 blanks>\tcode": the last `n`
// characters of the item, trimmed ("" for no item).
QString ItemCodeTail(const QString& itemText, int n);
// The unit of a unit-list item: its first five characters, trimmed.
QString ItemUnit(const QString& itemText);
// True when the unit marks a box product (its first three characters are "BOX" in capitals).
bool IsBoxUnit(const QString& unit);

}  // namespace masters
