/*
 * Turns stored colour numbers into QColor; the text form parses to a whole number and reuses the
 * numeric form.
 */
#include "widgets/ColorNumber.h"

QColor colorFromNumber(qint64 n)
{
    if (n < 0 || n > 0xFFFFFF)
        return {};
    return QColor(static_cast<int>(n & 0xFF), static_cast<int>((n >> 8) & 0xFF), static_cast<int>((n >> 16) & 0xFF));
}

QColor colorFromNumber(const QString& number)
{
    bool ok = false;
    const qint64 n = number.trimmed().toLongLong(&ok);
    return ok ? colorFromNumber(n) : QColor();
}
