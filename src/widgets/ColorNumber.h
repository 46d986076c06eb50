#pragma once
// Colours as the settings store them: a number whose low byte is red, the next
// green and the next blue (blue × 65536 + green × 256 + red).
#include <QColor>
#include <QString>

// An invalid colour when the text is not a whole number from 0 to 16777215.
QColor colorFromNumber(const QString& number);
QColor colorFromNumber(qint64 number);
