/*
 * Converts through ICU's Korean (dangi) calendar. The lunar fields are set on a strict calendar,
 * its instant is taken and that instant is read back as a Gregorian date. Both calendars use GMT,
 * so the instant falls on the same day on each side.
 */
#include "common/Lunar.h"

#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <memory>

namespace {

// The Korean calendar counts its years from 2333 BC.
constexpr int kDangiYearOffset = 2333;

}  // namespace

bool LUNAR_CONVERT(int& year, int& month, int& day, QString& weekday)
{
    // Day 30 passes here. For a 29-day month, the non-lenient calendar then makes getTime fail.
    if (year < kLunarFirstYear || year > kLunarLastYear || month < 1 || month > 12 || day < 1 || day > 30)
        return false;

    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> lunar(icu::Calendar::createInstance(
        icu::TimeZone::getGMT()->clone(), icu::Locale("ko_KR@calendar=dangi"), status));
    if (U_FAILURE(status) || !lunar)
        return false;
    lunar->clear();
    lunar->setLenient(false);
    // Example: lunar year 2000 becomes extended year 4333.
    lunar->set(UCAL_EXTENDED_YEAR, year + kDangiYearOffset);
    // ICU counts months from 0.
    lunar->set(UCAL_MONTH, month - 1);
    lunar->set(UCAL_IS_LEAP_MONTH, 0);
    lunar->set(UCAL_DATE, day);
    const UDate when = lunar->getTime(status);
    if (U_FAILURE(status))
        return false;

    icu::GregorianCalendar solar(icu::TimeZone::getGMT()->clone(), status);
    if (U_FAILURE(status))
        return false;
    solar.setTime(when, status);
    const int y = solar.get(UCAL_YEAR, status);
    const int m = solar.get(UCAL_MONTH, status) + 1;
    const int d = solar.get(UCAL_DATE, status);
    const int dow = solar.get(UCAL_DAY_OF_WEEK, status);  // 1 = Sunday
    if (U_FAILURE(status) || dow < 1 || dow > 7)
        return false;

    static const char* const names[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
    // The arguments are written only after every step has succeeded, so a failure leaves them as
    // given.
    year = y;
    month = m;
    day = d;
    weekday = QString::fromLatin1(names[dow - 1]);
    return true;
}
