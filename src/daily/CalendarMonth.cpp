#include "daily/CalendarMonth.h"

#include "common/DbRead.h"
#include "platform/Decimal.h"

#include <array>
#include <map>

namespace daily {

namespace {

constexpr int kLines = 10;
using DayLines = std::array<QString, kLines>;

// A memo that reads as a number shows as a whole number with separators (0 shows nothing);
// any other text as typed.
QString memoText(const QString& memo)
{
    const std::optional<hv::Decimal> n = memo.trimmed().isEmpty() ? std::nullopt : hv::Decimal::parse(memo);
    return n ? n->format(QStringLiteral("###,###")) : memo;
}

QString isoDay(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

}  // namespace

QString CalendarAmountLine(const QString& sumText, const QString& amountFormat)
{
    const QString text = QLatin1Char('\\') + hv::Decimal::fromText(sumText).format(amountFormat) + QStringLiteral("원");
    return text.rightJustified(18, QLatin1Char(' '));
}

QString CalendarDayText(int year, int month, int day)
{
    return QStringLiteral("%1-%2-%3")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}

CalendarMonth ReadCalendarMonth(const QDate& anyDay, CalendarView view, const QString& userCode,
                                const QString& amountFormat)
{
    CalendarMonth m;
    m.first = QDate(anyDay.year(), anyDay.month(), 1);
    const QDate next = m.first.addMonths(1);
    const QVariantList bounds = {isoDay(m.first), isoDay(next)};

    // The bounds are the first day of the month and of the next, so a stored time of day or
    // any day number of the month falls inside.
    const Sql sql = view == CalendarView::Schedule
        ? Sql(QStringLiteral("SELECT SUBSTR(DAY_DATE,1,10),DAY_UCODE,DAY_MEMO1,DAY_MEMO2,DAY_MEMO3,DAY_MEMO4,DAY_MEMO5 "
                             "FROM DAY WHERE DAY_DATE >= ? AND DAY_DATE < ? AND DAY_UCODE = ? "
                             "ORDER BY DAY_DATE, rowid"),
              {bounds[0], bounds[1], userCode})
        : Sql(QStringLiteral("SELECT SUBSTR(PE_ACCK,1,10),SUM(PE_MISU) FROM PE "
                             "WHERE PE_ACCK >= ? AND PE_ACCK < ? AND PE_GU = '13' AND PE_PAYGU = '1' AND PE_CK > '0' "
                             "GROUP BY SUBSTR(PE_ACCK,1,10) ORDER BY 1"),
              bounds);
    const hv::ReadRows r = hv::readRows(sql);
    m.ok = r.ok;
    m.error = r.error;

    std::map<int, DayLines> days;
    for (int i = 1; i <= r.rows; ++i) {
        const QDate d = QDate::fromString(r.at(i, 0), QStringLiteral("yyyy-MM-dd"));
        if (!d.isValid() || d < m.first || d >= next)
            continue;
        // A second row of the same day (not made by the program) replaces the first, as the day
        // editor shows the last row of a day.
        DayLines& lines = days[d.day()];
        lines = DayLines{};
        if (view == CalendarView::DueAmounts) {
            lines[1] = CalendarAmountLine(r.at(i, 1), amountFormat);
        } else if (r.at(i, 1) == QLatin1String("PUB")) {
            for (int k = 0; k < 5; ++k)
                lines[static_cast<size_t>(5 + k)] = r.at(i, 2 + k);
        } else {
            for (int k = 0; k < 5; ++k)
                lines[static_cast<size_t>(k)] = memoText(r.at(i, 2 + k));
        }
    }

    const int count = m.first.daysTo(next);
    int col = m.first.dayOfWeek() % 7;  // Sunday 0
    int row = 1;
    for (int day = 1; day <= count; ++day) {
        CalendarCell c;
        c.day = day;
        c.row = row;
        c.col = col;
        c.text = QString::number(day);
        const auto it = days.find(day);
        if (it != days.end()) {
            const DayLines& l = it->second;
            c.text += QLatin1Char(' ') + l[0];
            for (int k = 1; k < kLines; ++k)
                c.text += QStringLiteral("\r   ") + l[static_cast<size_t>(k)];
            c.red = !l[0].trimmed().isEmpty();
            c.note = !l[7].isEmpty();
        }
        c.red = c.red || col == 0;
        m.cells.push_back(c);
        if (++col > 6) {
            col = 0;
            ++row;
        }
    }
    return m;
}

}  // namespace daily
