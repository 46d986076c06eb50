#pragma once
// Amounts added up and taken apart exactly: a number text is held as whole units of 10^-9
// in 128 bits, so sums of stored amounts never pick up binary rounding and amounts far
// beyond 32 bits add up correctly. Digits beyond the ninth decimal are cut.
#include <QString>

class ExactAmount {
public:
    ExactAmount() = default;

    // The number a plain text begins with ("1234.5", "-10"); "" and text without a number are 0.
    static ExactAmount fromText(const QString& text);

    ExactAmount& operator+=(const ExactAmount& o)
    {
        units_ += o.units_;
        return *this;
    }
    ExactAmount& operator-=(const ExactAmount& o)
    {
        units_ -= o.units_;
        return *this;
    }
    friend ExactAmount operator+(ExactAmount a, const ExactAmount& b) { return a += b; }
    friend ExactAmount operator-(ExactAmount a, const ExactAmount& b) { return a -= b; }
    bool operator==(const ExactAmount&) const = default;

    bool isZero() const { return units_ == 0; }
    // Plain decimal text: no thousands separators, no trailing zeros after the point.
    QString toString() const;

private:
    __int128 units_ = 0;
};
