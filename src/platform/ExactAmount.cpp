/*
 * Converts between number text and the 128-bit count of 10^-9 units an ExactAmount holds. fromText
 * reads the text straight when it is a plain run of digits, optionally after a minus; any other
 * text goes through hv::readDecimal. toString splits the units back into whole digits and nine
 * decimals.
 */
#include "platform/ExactAmount.h"

#include "platform/NumberText.h"

namespace {

constexpr int kDecimals = 9;

__int128 pow10(int n)
{
    __int128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

}  // namespace

ExactAmount ExactAmount::fromText(const QString& text)
{
    // A whole amount as the database gives it ("-125000") is read straight: totals of long lists
    // read thousands of them.
    const qsizetype sign = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    // At most 18 digits keeps the product with 10^9 well inside 128 bits. Empty text or a lone "-"
    // go to the general reader.
    if (text.size() > sign && text.size() - sign <= 18) {
        __int128 whole = 0;
        qsizetype i = sign;
        for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i)
            whole = whole * 10 + (text[i].unicode() - '0');
        // A point or any other non-digit stops the loop early and falls through.
        if (i == text.size()) {
            ExactAmount a;
            a.units_ = (sign ? -whole : whole) * pow10(kDecimals);
            return a;
        }
    }
    const hv::DecimalText d = hv::readDecimal(text);
    __int128 whole = 0;
    for (QChar c : d.intDigits)
        whole = whole * 10 + (c.unicode() - '0');
    // The decimals are cut to nine and padded on the right: "12.5" gives 12*10^9 + 500000000
    // units.
    const QString frac = d.fracDigits.left(kDecimals).leftJustified(kDecimals, QLatin1Char('0'));
    __int128 part = 0;
    for (QChar c : frac)
        part = part * 10 + (c.unicode() - '0');
    ExactAmount a;
    a.units_ = whole * pow10(kDecimals) + part;
    if (d.negative)
        a.units_ = -a.units_;
    return a;
}

QString ExactAmount::toString() const
{
    const bool negative = units_ < 0;
    unsigned __int128 v = negative ? static_cast<unsigned __int128>(-units_) : static_cast<unsigned __int128>(units_);
    const auto scale = static_cast<unsigned __int128>(pow10(kDecimals));
    unsigned __int128 whole = v / scale;
    unsigned __int128 frac = v % scale;

    QString intText;
    do {
        intText.prepend(QChar(static_cast<char16_t>('0' + static_cast<int>(whole % 10))));
        whole /= 10;
    } while (whole != 0);
    QString fracText;
    // Exactly nine digits are made, keeping leading zeros: frac 5000000 gives "005000000", then
    // "005".
    for (int i = 0; i < kDecimals; ++i) {
        fracText.prepend(QChar(static_cast<char16_t>('0' + static_cast<int>(frac % 10))));
        frac /= 10;
    }
    while (fracText.endsWith(QLatin1Char('0')))
        fracText.chop(1);
    QString out = negative ? QStringLiteral("-") + intText : intText;
    if (!fracText.isEmpty())
        out += QLatin1Char('.') + fracText;
    return out;
}
