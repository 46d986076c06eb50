#include "data/ArrayNumber.h"

#include "platform/NumberText.h"

#include <QRegularExpression>

namespace ArrayNumber {

bool read(const QString& element, double* value)
{
    static const QRegularExpression shape(QStringLiteral(
        "^[+-]?([0-9]{1,3}(?:,[0-9]{3})+|[0-9]*)(?:\\.([0-9]*))?(?:[eEdD][+-]?[0-9]+)?$"));
    const QString t = element.trimmed();
    if (t.isEmpty()) {
        *value = 0;
        return true;
    }
    const QRegularExpressionMatch m = shape.match(t);
    if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(2).isEmpty()))
        return false;
    QString plain = QString(t).remove(QLatin1Char(','));
    // Beyond what a number holds ("1e400") is no number either.
    bool finite = false;
    QString(plain).replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e')).toDouble(&finite);
    if (!finite)
        return false;
    *value = hv::numberValue(plain);
    return true;
}

}  // namespace ArrayNumber
