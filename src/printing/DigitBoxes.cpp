/*
 * Splits amount texts into right-aligned one-character boxes and counts the supply value's empty
 * boxes.
 */
#include "printing/DigitBoxes.h"

namespace printing {

QStringList DigitBoxes(const QString& amountText, int count)
{
    QStringList boxes;
    const int length = static_cast<int>(amountText.size());
    for (int n = 1; n <= count; ++n)
        boxes << (n <= length ? QString(amountText[length - n]) : QString());
    return boxes;
}

QString BlankCount(const QString& supplyText)
{
    const int count = kSupplyBoxes - static_cast<int>(supplyText.size());
    return count <= 10 ? QStringLiteral("0") + QString::number(count) : QString::number(count);
}

}  // namespace printing
