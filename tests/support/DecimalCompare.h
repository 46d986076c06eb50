#pragma once
// Decimals in test assertions: a readable value in failure messages, and the comparison with a
// figure written as a double in a table of cases. The double is read as the decimal its shortest
// text shows (Decimal::fromReal), so 0.1 compares equal to the decimal 0.1 and nothing is
// rounded on the decimal's side.
#include "platform/Decimal.h"

#include <ostream>

namespace hv {

inline void PrintTo(const Decimal& d, std::ostream* os)
{
    *os << d.toText().toStdString();
}

inline bool operator==(const Decimal& d, double figure)
{
    return d == Decimal::fromReal(figure);
}

}  // namespace hv
