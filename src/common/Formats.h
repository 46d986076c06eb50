#pragma once
// Number display: the display formats built from the decimals settings, numbers
// cut to the decimals of their value kind, amounts written in Korean numerals, and the count of
// rows a list found.
#include "platform/Decimal.h"

#include <QString>

// Builds gQtyFormat, gPriceFormat, gAmtFormat and gVATFormat from gQtyDecimals, gPriceDecimals,
// gAmtDecimals and gVATDecimals: "###,##0" for no decimals; for d decimals "###,###." followed by
// d - 1 characters "#" and one "0".
void SET_DATA_FORMATS();

// The display format for a number of decimals as SET_DATA_FORMATS builds it.
QString DisplayFormatFor(int decimals);

// A number text cut to the decimals of its value kind (gKindQty, gKindPrice, gKindAmt: the
// decimals and rounding mode of Z401, Z402, Z403) and formatted with that kind's display format;
// any other kind: no decimals, rounding mode 3, no format. Only the first dropped digit decides:
// mode 1 rounds up when it is not 0, mode 3 when it is 5 or more, any other mode cuts. The rounding
// works on the magnitude and a "-" is put in front of a negative result (never in front of 0).
// The text is read as a number up to its first character that cannot belong to one, so "1,234"
// reads as 1.
QString FORMAT_BY_KIND(const QString& numberText, const QString& kind);

// An amount in Korean numerals ("일만이천삼백사십오"), cut toward zero. A negative amount gives
// the prefix followed by the words of its magnitude, zero gives "". A text holding an exponent
// ("E") and amounts of 10^15 or more give "". Thousands separators in the text are ignored.
QString AMOUNT_IN_KOREAN(const QString& amount, const QString& prefix = QString());
QString AMOUNT_IN_KOREAN(hv::Decimal amount, const QString& prefix = QString());

// The status line's count after listing: "<rows> 개의 자료를 찾았습니다.".
QString FoundText(int rows);
