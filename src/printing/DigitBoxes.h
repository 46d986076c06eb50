#pragma once
// The amounts of a tax invoice form, one character a box: the supply value fills 11 boxes and
// the VAT 10, right-aligned, with the count of the supply value's empty boxes beside them. A
// minus sign or a decimal point takes a box like a digit.
#include <QString>
#include <QStringList>

namespace printing {

inline constexpr int kSupplyBoxes = 11;
inline constexpr int kVatBoxes = 10;

// The characters of an amount's text in boxes 1..count from the units up ("" above its length).
QStringList DigitBoxes(const QString& amountText, int count);
// The 공란수 cell: 11 less the length of the supply value's text, "0" in front when 10 or less.
QString BlankCount(const QString& supplyText);

}  // namespace printing
