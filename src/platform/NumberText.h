#pragma once
// Reading numbers out of texts. readDecimal and the values built on it read what
// the settings rows and the stored columns hold: leading blanks and blanks inside
// are skipped, an optional sign, digits, one decimal point and an optional
// exponent; reading stops at the first other character, so "1,234" reads as 1
// and "abc" as 0. A number a user typed into a box is read with readTypedNumber,
// which takes the digit-group commas the program shows and refuses the rest.
#include "platform/Notice.h"

#include <QString>
#include <optional>

namespace hv {

// A number read from a text, kept as decimal digits so that cutting and
// rounding work on the exact digits that were written.
struct DecimalText {
    bool negative = false;
    QString intDigits = QStringLiteral("0");  // no leading zeros, "0" for zero
    QString fracDigits;                         // as written, trailing zeros kept

    bool isZero() const;
    // "123.45" / "-0.5"; the fraction only when it has digits.
    QString toString() const;
};

DecimalText readDecimal(const QString& text);

// A number typed into a box, read as the program shows numbers: blanks around it, a sign, digits
// with commas between them in the whole part ("10,000,000"), one decimal point. An empty (or
// blank) box is 0. Any other text ("12개", "1,", "1.2.3", "1e5", "-") is no number: nullopt, so
// that nothing is stored up to the first odd character.
std::optional<DecimalText> readTypedNumber(const QString& text);

// The refusal of a number box that holds no number, naming the field: "[신용한도] 숫자입력오류
// 확인바랍니다.", title "입력오류".
Notice notANumberNotice(const QString& field);

// The number value of a text (0 when it starts with no number).
double numberValue(const QString& text);

// The number value rounded to a whole number, halves to even; out-of-range values are clamped.
int wholeValue(const QString& text);

// Whole number rounding of a value, halves to even, clamped to the int range.
int roundHalfEven(double v);

// A real number as plain decimal text, never in exponent form: whole numbers without a point,
// others with the digits they need ("1234", "0.3", "-12.5"). The text arrays of the database
// reads hold their numbers in this form.
QString plainNumber(double v);
// The whole number plainNumber writes a real as, when it is one (below 10^15 in magnitude).
std::optional<qlonglong> plainWhole(double v);

// The plain decimal text of an exact figure held as a whole count of 10^-scale units: a minus
// for a negative figure, no digit grouping, no trailing zeros after the point ("1500", "-12.5").
QString unitsText(__int128 units, int scale);

}  // namespace hv
