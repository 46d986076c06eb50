// Display formats of numbers ("###,##0", "#,###", "###,###.#0", "######.####", "0000", ...).
// A format is digit places with an optional point: "0" is a place that is always shown,
// "#" a place shown only when it carries a significant digit, a comma anywhere before the
// point asks for digit grouping by thousands. The value is rounded half away from zero to
// the number of places after the point; after the point the places up to the last "0" are
// always shown, the "#" places beyond it only as far as they are not trailing zeros.
// A zero shows as nothing only under a whole-number format of "#" places ("#,###");
// a format with decimal places gives at least "0", so that read-back number texts stay numbers.
// A leading "\" is the won sign of the old platform's formats.
#include "platform/FigureMix.h"
#include "platform/Grid.h"

#include <algorithm>
#include <cmath>

namespace hv {
namespace {

struct Pattern {
    bool valid = false;
    bool group = false;
    int minInt = 0;  // "0" places before the point
    int minDec = 0;  // places after the point that are always shown
    int maxDec = 0;  // all places after the point
};

Pattern parsePattern(const QString& format)
{
    Pattern p;
    const qsizetype point = format.indexOf(QLatin1Char('.'));
    const QString intPart = point < 0 ? format : format.left(point);
    const QString decPart = point < 0 ? QString() : format.mid(point + 1);
    int places = 0;
    for (QChar ch : intPart) {
        if (ch == QLatin1Char('0'))
            ++p.minInt, ++places;
        else if (ch == QLatin1Char('#'))
            ++places;
        else if (ch == QLatin1Char(','))
            p.group = true;
        else
            return p;
    }
    for (qsizetype i = 0; i < decPart.size(); ++i) {
        if (decPart[i] == QLatin1Char('0'))
            p.minDec = static_cast<int>(i) + 1;
        else if (decPart[i] != QLatin1Char('#'))
            return p;
    }
    p.maxDec = static_cast<int>(decPart.size());
    p.valid = places + p.maxDec > 0;
    return p;
}

// A number as its decimal digits and a power of ten: value = digits * 10^exponent.
struct Decimal {
    bool negative = false;
    QString digits;
    int exponent = 0;
};

// Reads a number text: blanks around it, a sign, digit-group commas before the point,
// a point, an exponent. Returns false for anything else.
bool parseDecimal(const QString& text, Decimal& out)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
        out.negative = t[i] == QLatin1Char('-');
        ++i;
    }
    bool anyDigit = false;
    bool afterPoint = false;
    int fracDigits = 0;
    for (; i < n; ++i) {
        const QChar ch = t[i];
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            out.digits += ch;
            anyDigit = true;
            if (afterPoint)
                ++fracDigits;
        } else if (ch == QLatin1Char(',') && !afterPoint && anyDigit) {
            continue;
        } else if (ch == QLatin1Char('.') && !afterPoint) {
            afterPoint = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return false;
    int exp = 0;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        bool expNeg = false;
        if (i < n && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
            expNeg = t[i] == QLatin1Char('-');
            ++i;
        }
        const qsizetype start = i;
        while (i < n && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9') && i - start < 4)
            exp = exp * 10 + t[i++].digitValue();
        if (i == start)
            return false;
        if (expNeg)
            exp = -exp;
    }
    if (i != n || std::abs(exp) > 400)
        return false;
    out.exponent = exp - fracDigits;
    return true;
}

// Adds one to a string of decimal digits.
QString incremented(QString digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != QLatin1Char('9')) {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = QLatin1Char('0');
    }
    return QLatin1Char('1') + digits;
}

QString grouped(const QString& intDigits)
{
    QString out;
    const qsizetype n = intDigits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char(',');
        out += intDigits[i];
    }
    return out;
}

QString formatDecimal(const Decimal& num, const Pattern& p)
{
    // The value scaled by 10^maxDec and rounded half away from zero to a whole number.
    QString scaled;
    const int shift = num.exponent + p.maxDec;
    if (shift >= 0) {
        scaled = num.digits + QString(shift, QLatin1Char('0'));
    } else {
        const qsizetype keep = num.digits.size() + shift;
        scaled = keep > 0 ? num.digits.left(keep) : QStringLiteral("0");
        const bool roundUp = keep >= 0 && num.digits[keep] >= QLatin1Char('5');
        if (roundUp)
            scaled = incremented(scaled);
    }
    if (scaled.size() <= p.maxDec)
        scaled = QString(p.maxDec + 1 - scaled.size(), QLatin1Char('0')) + scaled;

    QString intDigits = scaled.left(scaled.size() - p.maxDec);
    QString decDigits = scaled.right(p.maxDec);
    const bool isZero = std::all_of(scaled.begin(), scaled.end(), [](QChar ch) { return ch == QLatin1Char('0'); });

    while (intDigits.startsWith(QLatin1Char('0')))
        intDigits.remove(0, 1);
    if (intDigits.size() < p.minInt)
        intDigits = QString(p.minInt - intDigits.size(), QLatin1Char('0')) + intDigits;
    while (decDigits.size() > p.minDec && decDigits.endsWith(QLatin1Char('0')))
        decDigits.chop(1);

    if (intDigits.isEmpty() && decDigits.isEmpty() && p.maxDec == 0)
        return QString();
    if (intDigits.isEmpty())
        intDigits = QStringLiteral("0");
    QString out = p.group ? grouped(intDigits) : intDigits;
    if (!decDigits.isEmpty())
        out += QLatin1Char('.') + decDigits;
    if (num.negative && !isZero)
        out.prepend(QLatin1Char('-'));
    return out;
}

}  // namespace

std::optional<FigureMix> figureMixOf(QStringView shown)
{
    FigureMix mix;
    qsizetype i = 0;
    const qsizetype n = shown.size();
    if (i < n && shown[i] == QLatin1Char('-')) {
        mix.minus = true;
        ++i;
    }
    if (i < n && shown[i] == kWonSign) {
        mix.won = true;
        ++i;
    }
    int whole = 0;
    for (; i < n; ++i) {
        const QChar ch = shown[i];
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            ++mix.digits;
            whole += mix.point ? 0 : 1;
        } else if (ch == QLatin1Char(',') && !mix.point && whole > 0) {
            ++mix.commas;
        } else if (ch == QLatin1Char('.') && !mix.point && whole > 0) {
            mix.point = true;
        } else {
            return std::nullopt;
        }
    }
    if (whole == 0 || (mix.point && mix.digits == whole))
        return std::nullopt;
    return mix;
}

FigureMixReader::FigureMixReader(const QString& format)
    : won_(format.startsWith(QLatin1Char('\\')))
{
    const Pattern p = parsePattern(won_ ? format.mid(1) : format);
    formats_ = p.valid;
    group_ = p.group;
    minInt_ = p.minInt;
    minDec_ = p.minDec;
    maxDec_ = p.maxDec;
}

FigureMixReader::Read FigureMixReader::read(QStringView text, FigureMix& mix) const
{
    const auto shownAsItStands = [&] {
        const std::optional<FigureMix> m = figureMixOf(text);
        if (!m)
            return Read::NotAFigure;
        mix = *m;
        return Read::Mix;
    };
    if (!formats_)
        return shownAsItStands();

    // The number as parseDecimal reads it, but for the blanks, plus signs and exponents it also
    // takes, which are left to formatNumber.
    const qsizetype n = text.size();
    qsizetype i = 0;
    Parts number;
    number.negative = i < n && text[i] == QLatin1Char('-');
    if (number.negative)
        ++i;
    int whole = 0;
    bool afterPoint = false;
    for (; i < n; ++i) {
        const QChar ch = text[i];
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            if (afterPoint) {
                ++number.decimals;
                number.lastDecimalZero = ch == QLatin1Char('0');
            } else {
                ++whole;
                number.significant += (number.significant > 0 || ch != QLatin1Char('0')) ? 1 : 0;
            }
        } else if (ch == QLatin1Char(',') && !afterPoint && whole > 0) {
            continue;
        } else if (ch == QLatin1Char('.') && !afterPoint) {
            afterPoint = true;
        } else {
            for (QChar other : text)
                if (other.isSpace() || other == QLatin1Char('+') || other.toLower() == QLatin1Char('e'))
                    return Read::Unsettled;
            return shownAsItStands();  // no number: formatNumber leaves it as it stands
        }
    }
    if (whole + number.decimals == 0)
        return shownAsItStands();
    return settle(number, mix);
}

FigureMixReader::Read FigureMixReader::read(qint64 digits, int scale, FigureMix& mix) const
{
    quint64 whole = digits < 0 ? 0 - static_cast<quint64>(digits) : static_cast<quint64>(digits);
    Parts number;
    number.negative = digits < 0;
    number.decimals = scale;
    number.lastDecimalZero = scale > 0 && whole % 10 == 0;
    for (int i = 0; i < scale; ++i)
        whole /= 10;
    for (; whole > 0; whole /= 10)
        ++number.significant;
    if (formats_)
        return settle(number, mix);
    // Shown as its text: a whole part of "0" below 1.
    const int wholeDigits = std::max(1, number.significant);
    mix = FigureMix{number.negative, false, wholeDigits + scale, 0, scale > 0};
    return Read::Mix;
}

// Rounding may carry a digit, dropped decimal zeros shorten a figure, and one below 1 may show
// as 0 or nothing: those only the shown text tells.
FigureMixReader::Read FigureMixReader::settle(const Parts& number, FigureMix& mix) const
{
    if (number.significant == 0 || number.decimals > maxDec_ || (number.decimals > minDec_ && number.lastDecimalZero))
        return Read::Unsettled;
    const int shownWhole = std::max(number.significant, minInt_);
    const int shownDecimals = std::max(number.decimals, minDec_);
    mix = FigureMix{number.negative, won_, shownWhole + shownDecimals, group_ ? (shownWhole - 1) / 3 : 0,
                    shownDecimals > 0};
    return Read::Mix;
}

QString formatNumber(const QString& numberText, const QString& format)
{
    const bool won = format.startsWith(QLatin1Char('\\'));
    const Pattern p = parsePattern(won ? format.mid(1) : format);
    Decimal num;
    if (!p.valid || !parseDecimal(numberText, num))
        return numberText;
    QString out = formatDecimal(num, p);
    if (won && !out.isEmpty())
        out.insert(out.startsWith(QLatin1Char('-')) ? 1 : 0, kWonSign);
    return out;
}

QString formatNumber(double value, const QString& format)
{
    if (!std::isfinite(value))
        return QString();
    // Fifteen significant digits, as a double holds them: 1.005 is formatted as written.
    return formatNumber(QString::number(value, 'g', 15), format);
}

}  // namespace hv
