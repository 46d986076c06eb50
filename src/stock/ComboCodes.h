#pragma once
// The codes behind the filter combos of the stock windows. A combo's first item "전체보기" sets
// no filter and gives "". A depot item is the depot code, a blank and the name; a product
// class item is the name, blanks, a Tab and the class code. Codes are read up to the first
// blank (or from after the last Tab), never at a fixed width, so a code of any length reads
// whole.
#include <QString>

namespace stock {

inline const QString kAllItems = QStringLiteral("전체보기");

// The depot code of a depot combo's text; "" for "전체보기" or an empty text.
QString DepotOfItem(const QString& itemText);

// The class code of a class combo's text (the text after the Tab); "" for "전체보기".
QString ClassOfItem(const QString& itemText);

// The code at the front of a "code name" text (a product or customer box, a grid cell holding
// code, blank, name): up to the first blank, surrounding blanks dropped.
QString CodeOfText(const QString& text);

}  // namespace stock
