/*
 * Formats numbers by the session's per-kind decimals and rounding modes, and spells amounts in
 * Korean numeral words. Numbers are handled as digit strings from readDecimal, never as floating
 * point. FORMAT_BY_KIND cuts the magnitude, applies the kind's display pattern and then adds the
 * sign. The patterns come from SET_DATA_FORMATS, which must run after the session's decimal
 * settings are set.
 */
#include "common/Formats.h"

#include "data/Session.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"

namespace {

constexpr int kMaxAmountDigits = 15;  // amounts below 10^15

// Adds one unit in the last place of a digit string; "999" becomes "1000".
QString incremented(QString digits)
{
    // The carry runs from the rightmost digit; each 9 becomes 0 until a digit below 9 is raised.
    for (int i = static_cast<int>(digits.size()) - 1; i >= 0; --i) {
        if (digits.at(i) == QLatin1Char('9')) {
            digits[i] = QLatin1Char('0');
        } else {
            digits[i] = QChar(digits.at(i).unicode() + 1);
            return digits;
        }
    }
    // Every digit was 9, so the carry adds a new leading 1.
    return QLatin1Char('1') + digits;
}

// The magnitude of the number cut to the decimals by the rounding mode, as plain text.
QString cutMagnitude(const hv::DecimalText& n, int decimals, int roundMode)
{
    if (decimals < 0)
        decimals = 0;
    QString frac = n.fracDigits;
    // Only the first dropped digit decides. Mode 1 rounds up on any non-zero digit there, mode 3
    // on 5 or more, and any other mode cuts. With "12.345", two decimals and mode 3, the '5'
    // rounds up and gives "12.35".
    const QChar firstDropped = frac.size() > decimals ? frac.at(decimals) : QLatin1Char('0');
    if (frac.size() < decimals)
        frac += QString(decimals - static_cast<int>(frac.size()), QLatin1Char('0'));
    frac = frac.left(decimals);

    bool up = false;
    if (roundMode == 1)
        up = firstDropped != QLatin1Char('0');
    else if (roundMode == 3)
        up = firstDropped >= QLatin1Char('5');

    // Integer and fraction are joined so a carry can run into the integer part: "9.999" to two
    // decimals with mode 3 becomes "999", then "1000", then "10.00".
    QString all = n.intDigits + frac;
    if (up)
        all = incremented(all);
    const int intLen = static_cast<int>(all.size()) - decimals;
    QString text = all.left(intLen);
    if (decimals > 0)
        text += QLatin1Char('.') + all.mid(intLen);
    return text;
}

// Characters that are not digits are ignored, so a formatted magnitude such as "0.00" counts as
// zero.
bool allZero(const QString& digits)
{
    for (QChar c : digits)
        if (c.isDigit() && c != QLatin1Char('0'))
            return false;
    return true;
}

// Walks the digits from the left; pos counts places from the right, the place inside a group of
// four picks 십/백/천, and a group's last digit adds the group name when that group had any digit.
// "120034" gives 일십, 이만, nothing for the zeros, then 삼십 and 사: "일십이만삼십사". In "100000", the zero at
// the group's end still adds 만 after 일십.
QString koreanWords(const QString& digits)
{
    static const QString numerals[] = {QString(), QStringLiteral("일"), QStringLiteral("이"), QStringLiteral("삼"),
                                       QStringLiteral("사"), QStringLiteral("오"), QStringLiteral("육"),
                                       QStringLiteral("칠"), QStringLiteral("팔"), QStringLiteral("구")};
    static const QString places[] = {QString(), QStringLiteral("십"), QStringLiteral("백"), QStringLiteral("천")};
    static const QString groups[] = {QString(), QStringLiteral("만"), QStringLiteral("억"), QStringLiteral("조"),
                                     QStringLiteral("경")};

    QString out;
    const int n = static_cast<int>(digits.size());
    bool groupHasDigit = false;
    for (int i = 0; i < n; ++i) {
        const int pos = n - 1 - i;
        const int place = pos % 4;
        const int group = pos / 4;
        const int d = digits.at(i).digitValue();
        if (place != 0) {
            if (d > 0) {
                out += numerals[d] + places[place];
                groupHasDigit = true;
            }
        } else {
            if (d > 0)
                out += numerals[d] + groups[group];
            else if (groupHasDigit)
                out += groups[group];
            groupHasDigit = false;
        }
    }
    return out;
}

}  // namespace

QString DisplayFormatFor(int decimals)
{
    if (decimals <= 0)
        return QStringLiteral("###,##0");
    // Two decimals give "###,###.#0" and three give "###,###.##0".
    return QStringLiteral("###,###.") + QString(decimals - 1, QLatin1Char('#')) + QLatin1Char('0');
}

void SET_DATA_FORMATS()
{
    hv::session().gQtyFormat = DisplayFormatFor(hv::session().gQtyDecimals);
    hv::session().gPriceFormat = DisplayFormatFor(hv::session().gPriceDecimals);
    hv::session().gAmtFormat = DisplayFormatFor(hv::session().gAmtDecimals);
    hv::session().gVATFormat = DisplayFormatFor(hv::session().gVATDecimals);
}

QString FORMAT_BY_KIND(const QString& numberText, const QString& kind)
{
    int decimals = 0;
    // An unknown kind keeps zero decimals and mode 3 and has no pattern, so its text is the bare
    // magnitude without separators.
    int mode = 3;
    const QString* format = nullptr;
    if (kind == hv::session().gKindQty) {
        decimals = hv::session().gQtyDecimals;
        mode = hv::session().gQtyRoundMode;
        format = &hv::session().gQtyFormat;
    } else if (kind == hv::session().gKindPrice) {
        decimals = hv::session().gPriceDecimals;
        mode = hv::session().gPriceRoundMode;
        format = &hv::session().gPriceFormat;
    } else if (kind == hv::session().gKindAmt) {
        decimals = hv::session().gAmtDecimals;
        mode = hv::session().gAmtRoundMode;
        format = &hv::session().gAmtFormat;
    }

    const hv::DecimalText n = hv::readDecimal(numberText);
    const QString magnitude = cutMagnitude(n, decimals, mode);
    QString text = format ? hv::formatNumber(magnitude, *format) : magnitude;
    // The minus is added only to a non-zero result, so "-0.001" at two decimals shows "0.00", not
    // "-0.00".
    if (n.negative && !allZero(magnitude))
        text.prepend(QLatin1Char('-'));
    return text;
}

QString AMOUNT_IN_KOREAN(const QString& amount, const QString& prefix)
{
    // Exponent notation is refused with "" rather than read.
    if (amount.contains(QLatin1Char('E'), Qt::CaseInsensitive))
        return QString();
    QString plain = amount;
    plain.remove(QLatin1Char(','));
    const hv::DecimalText n = hv::readDecimal(plain);
    const QString digits = n.intDigits;  // cut toward zero: the fraction is dropped
    // Zero, and amounts of 10^15 or more, give "".
    if (allZero(digits) || digits.size() > kMaxAmountDigits)
        return QString();
    const QString words = koreanWords(digits);
    // The sign is spelled by the caller's prefix, put before the words of the magnitude.
    return n.negative ? prefix + words : words;
}

QString AMOUNT_IN_KOREAN(hv::Decimal amount, const QString& prefix)
{
    return AMOUNT_IN_KOREAN(amount.toText(), prefix);
}

QString FoundText(int rows)
{
    return QString::number(rows) + QStringLiteral(" 개의 자료를 찾았습니다.");
}
