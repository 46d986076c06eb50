/*
 * Helpers shared by the balance reports: exact sums, month arithmetic and a staff-filtered preview
 * header.
 */
#include "receivables/BalanceFigures.h"

#include <QDate>

namespace receivables {

hv::Decimal SumFigure(const QString& text)
{
    // Rounds half up at four decimals, so "12.34565" gives 12.3457.
    return hv::RoundTo(hv::Decimal::fromText(text), 4, hv::RoundHalfUp);
}

QString MonthsBefore(const QString& date, int k)
{
    // Day 1 replaces the day, so a date with any day, with a time after it, or given only as
    // "YYYY-MM" parses alike.
    const QDate first = QDate::fromString(date.left(7) + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
    return first.addMonths(-k).toString(QStringLiteral("yyyy-MM"));
}

QStringList StaffPreviewHead(const QString& caption, const QString& key, const QString& date, const QString& staffBox,
                             const QString& programId)
{
    return {caption, key, QStringLiteral("( 기준년월 : ") + date.left(7) + QStringLiteral(" )"),
            QStringLiteral("담당자 : ") + (staffBox.isEmpty() ? QStringLiteral("전체") : staffBox),
            QStringLiteral("PGID : ") + programId};
}

}  // namespace receivables
