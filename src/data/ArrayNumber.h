#pragma once
// The number elements of the document arrays (PeHead::isNumber, PsLine::isNumber) travel as
// plain decimal text: a minus for a negative figure, the digits, and a point with the decimals
// without trailing zeros, no digit grouping ("1500", "-12.5", "0"). The rules that fill an
// array write every figure with ArrayNumber::of, and the posting reads every element back
// with ArrayNumber::read: the form is known here only.
#include "platform/Decimal.h"
#include "platform/NumberText.h"

#include <QString>
#include <optional>

namespace ArrayNumber {

// The element of a figure of an exact number type (one with units() and kScale).
template <class Exact>
QString of(const Exact& v)
{
    return hv::unitsText(v.units(), Exact::kScale);
}

// The figure an element holds. Blanks around it, digit grouping and an exponent are read too
// (arrays filled from stored rows or typed boxes carry them); an empty text is 0. Nothing when
// the text is not a number, or beyond what a decimal holds. Digits beyond the decimal's scale
// are cut.
std::optional<hv::Decimal> read(const QString& element);

}  // namespace ArrayNumber
