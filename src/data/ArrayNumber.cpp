#include "data/ArrayNumber.h"

#include "platform/NumberText.h"

#include <QRegularExpression>

namespace ArrayNumber {

std::optional<hv::Decimal> read(const QString& element)
{
    static const QRegularExpression shape(QStringLiteral(
        "^[+-]?([0-9]{1,3}(?:,[0-9]{3})+|[0-9]*)(?:\\.([0-9]*))?(?:[eEdD]([+-]?[0-9]+))?$"));
    const QString t = element.trimmed();
    if (t.isEmpty())
        return hv::Decimal();
    const QRegularExpressionMatch m = shape.match(t);
    if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(2).isEmpty()))
        return std::nullopt;
    // The exponent spelled out into plain digits, which the decimal reads or refuses as beyond
    // its range. An exponent beyond any number reads as nothing: a figure that is not 0 and
    // comes out 0 so is no number either ("1e400").
    const hv::DecimalText digits = hv::readDecimal(QString(t).remove(QLatin1Char(',')));
    static const QRegularExpression nonZero(QStringLiteral("[1-9]"));
    const bool shrinks = m.captured(3).startsWith(QLatin1Char('-'));
    if (digits.isZero() && !shrinks && (m.captured(1) + m.captured(2)).contains(nonZero))
        return std::nullopt;
    return hv::Decimal::parse(digits.toString());
}

}  // namespace ArrayNumber
