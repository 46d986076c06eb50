#include "platform/NumberText.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace hv {

namespace {

// Cap on the exponent's magnitude. A larger positive exponent makes the whole text read as zero; a
// larger negative one is held at -(kMaxExponent + 1).
constexpr int kMaxExponent = 330;

bool isBlank(QChar c)
{
    // Only these four ASCII characters are blanks; any other whitespace stops the reading like any
    // other character.
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// The loop stops one short of the end, so the last digit always stays: "007" gives "7", "000"
// gives "0", and an empty string gives "0".
QString stripLeadingZeros(const QString& digits)
{
    int i = 0;
    while (i < digits.size() - 1 && digits.at(i) == QLatin1Char('0'))
        ++i;
    return digits.isEmpty() ? QStringLiteral("0") : digits.mid(i);
}

}  // namespace

// True when both parts hold only '0's, so an empty fraction counts as zero and "0.000" is zero.
bool DecimalText::isZero() const
{
    for (QChar c : intDigits)
        if (c != QLatin1Char('0'))
            return false;
    for (QChar c : fracDigits)
        if (c != QLatin1Char('0'))
            return false;
    return true;
}

QString DecimalText::toString() const
{
    QString s = intDigits;
    if (!fracDigits.isEmpty())
        s += QLatin1Char('.') + fracDigits;
    if (negative && !isZero())
        s.prepend(QLatin1Char('-'));
    return s;
}

DecimalText readDecimal(const QString& text)
{
    // Blanks are ignored wherever they stand.
    QString s;
    s.reserve(text.size());
    // Blanks are removed before any parsing, so "1 2" reads as 12 and "- 5" as -5.
    for (QChar c : text)
        if (!isBlank(c))
            s += c;

    DecimalText out;
    int i = 0;
    if (i < s.size() && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+'))) {
        out.negative = s.at(i) == QLatin1Char('-');
        ++i;
    }
    QString intPart, fracPart;
    // isDigit also accepts non-ASCII digits; the unicode() < 128 test keeps only '0'..'9'.
    while (i < s.size() && s.at(i).isDigit() && s.at(i).unicode() < 128)
        intPart += s.at(i++);
    if (i < s.size() && s.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < s.size() && s.at(i).isDigit() && s.at(i).unicode() < 128)
            fracPart += s.at(i++);
    }
    // No digit on either side of the point ("-", ".", "abc") gives the default zero, with any sign
    // read so far cleared.
    if (intPart.isEmpty() && fracPart.isEmpty()) {
        out.negative = false;
        return out;
    }

    int exponent = 0;
    if (i < s.size()) {
        const QChar e = s.at(i).toUpper();
        // After toUpper, 'e', 'E', 'd' and 'D' all start an exponent. An exponent letter with no
        // digits after it is ignored, so "12e" reads as 12.
        if (e == QLatin1Char('E') || e == QLatin1Char('D')) {
            int j = i + 1;
            bool expNeg = false;
            if (j < s.size() && (s.at(j) == QLatin1Char('-') || s.at(j) == QLatin1Char('+'))) {
                expNeg = s.at(j) == QLatin1Char('-');
                ++j;
            }
            QString expDigits;
            while (j < s.size() && s.at(j).isDigit() && s.at(j).unicode() < 128)
                expDigits += s.at(j++);
            if (!expDigits.isEmpty()) {
                // More than four digits counts as over the cap without being converted, which
                // keeps toInt within the int range.
                exponent = expDigits.size() > 4 ? kMaxExponent + 1 : expDigits.toInt();
                if (exponent > kMaxExponent)
                    exponent = kMaxExponent + 1;
                if (expNeg)
                    exponent = -exponent;
            }
        }
    }
    // Only a positive exponent can exceed the cap here, because a negative one was already negated
    // below it.
    if (exponent > kMaxExponent) {
        // Beyond any value a number can hold: read as nothing.
        out.negative = false;
        return out;
    }

    // Move the decimal point by the exponent.
    QString all = intPart + fracPart;
    // Example: "12.345e2" gives all "12345" and point 2 + 2 = 4, so the result is "1234" and "5".
    // For "1.5e-3" the point is 1 - 3 = -2, so two zeros are prepended, giving "0015" with point
    // 0: the whole part "" becomes "0" and the fraction is "0015".
    int point = static_cast<int>(intPart.size()) + exponent;
    if (point < 0) {
        all = QString(-point, QLatin1Char('0')) + all;
        point = 0;
    }
    // Pads when the point lands past the digits: "5e3" gives "5000" with an empty fraction.
    if (point > all.size())
        all += QString(point - static_cast<int>(all.size()), QLatin1Char('0'));
    out.intDigits = stripLeadingZeros(all.left(point));
    out.fracDigits = all.mid(point);
    // The sign is cleared for a zero result such as "-0.0e5".
    if (out.isZero())
        out.negative = false;
    return out;
}

// An empty or all-blank text returns zero rather than nullopt. Blanks inside the text are not
// skipped here, unlike readDecimal.
std::optional<DecimalText> readTypedNumber(const QString& text)
{
    const QString t = text.trimmed();
    DecimalText out;
    if (t.isEmpty())
        return out;
    qsizetype i = 0;
    if (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+')) {
        out.negative = t.at(i) == QLatin1Char('-');
        ++i;
    }
    const auto isDigit = [](QChar c) { return c.isDigit() && c.unicode() < 128; };
    QString intPart, fracPart;
    bool afterPoint = false;
    bool lastWasComma = false;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (isDigit(c)) {
            (afterPoint ? fracPart : intPart) += c;
            lastWasComma = false;
        } else if (c == QLatin1Char(',') && !afterPoint && !intPart.isEmpty() && !lastWasComma) {
            lastWasComma = true;
        } else if (c == QLatin1Char('.') && !afterPoint && !lastWasComma) {
            afterPoint = true;
        } else {
            return std::nullopt;
        }
    }
    // Refuses a trailing comma ("1,") and a text with no digits (".", "-"). ".5" and "5." are both
    // accepted.
    if ((intPart.isEmpty() && fracPart.isEmpty()) || lastWasComma)
        return std::nullopt;
    out.intDigits = stripLeadingZeros(intPart);
    out.fracDigits = fracPart;
    if (out.isZero())
        out.negative = false;
    return out;
}

Notice notANumberNotice(const QString& field)
{
    // The field name is wrapped in brackets inside the message, and the notice carries the
    // Critical icon.
    return {QStringLiteral("[") + field + QStringLiteral("] 숫자입력오류 확인바랍니다."), QStringLiteral("입력오류"),
            MsgIcon::Critical};
}

double numberValue(const QString& text)
{
    const DecimalText d = readDecimal(text);
    bool ok = false;
    const double v = d.toString().toDouble(&ok);
    return ok ? v : 0.0;
}

int roundHalfEven(double v)
{
    // NaN and infinities give 0 before any rounding or clamping.
    if (!std::isfinite(v))
        return 0;
    // Example: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2.
    const double r = std::nearbyint(v);  // the default rounding mode rounds halves to even
    // Values at or beyond the int limits clamp to them, so the cast below never overflows.
    if (r >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

int wholeValue(const QString& text)
{
    return roundHalfEven(numberValue(text));
}

std::optional<qlonglong> plainWhole(double v)
{
    // The 1e15 bound keeps the value exactly representable and below the size where
    // QString::number would switch to exponent form. 1e15 itself returns nullopt.
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15)
        return static_cast<qlonglong>(v);
    return std::nullopt;
}

QString plainNumber(double v)
{
    if (const std::optional<qlonglong> whole = plainWhole(v))
        return QString::number(*whole);
    // Shortest round-trip text first. If that text is in exponent form (1e-7, 1e20), the value is
    // rewritten with 15 fixed decimals and its trailing zeros and point are trimmed: 1e-7 becomes
    // "0.0000001".
    QString s = QString::number(v, 'g', QLocale::FloatingPointShortest);
    if (!s.contains(QLatin1Char('e')))
        return s;
    s = QString::number(v, 'f', 15);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

QString unitsText(__int128 units, int scale)
{
    // Written from the right into one buffer (the whole digits, the point and the fraction
    // without its trailing zeros, the sign), in 64-bit steps once the value fits: amounts are
    // written by the thousand in every report.
    Q_ASSERT(scale >= 0 && scale <= 64);
    constexpr qsizetype kSize = 128;  // a fraction of up to 64 digits, 39 whole digits, the point and the sign
    char16_t buf[kSize];
    qsizetype pos = kSize;
    const auto write = [&](auto m) {
        bool fraction = false;
        // The low scale digits are the fraction, taken last digit first. Zeros are skipped until
        // the first nonzero digit, which drops trailing zeros. Example: -1250 at scale 2 skips the
        // 0, writes 5, then the point, then "12", giving "12.5" (the sign is added later). 1500 at
        // scale 2 writes no point and gives "15".
        for (int i = 0; i < scale; ++i, m /= 10)
            if (const int d = static_cast<int>(m % 10); d != 0 || fraction) {
                buf[--pos] = static_cast<char16_t>(u'0' + d);
                fraction = true;
            }
        if (fraction)
            buf[--pos] = u'.';
        // do-while writes at least one whole digit, so 5 at scale 1 gives "0.5" and 0 gives "0".
        do {
            buf[--pos] = static_cast<char16_t>(u'0' + static_cast<int>(m % 10));
            m /= 10;
        } while (m > 0);
    };
    // The magnitude, the smallest value's included.
    const auto u = static_cast<unsigned __int128>(units);
    // Negation is done on the unsigned value, so the smallest __int128 gets its magnitude without
    // signed overflow.
    const unsigned __int128 m = units < 0 ? ~u + 1 : u;
    // write is a generic lambda. The 64-bit instance serves every magnitude that fits in quint64,
    // and the 128-bit instance serves the rest.
    if (m <= std::numeric_limits<quint64>::max())
        write(static_cast<quint64>(m));
    else
        write(m);
    if (units < 0)
        buf[--pos] = u'-';
    // The buffer is filled from the right, so the text runs from pos to the end.
    return QString(reinterpret_cast<const QChar*>(buf + pos), kSize - pos);
}

}  // namespace hv
