/*
 * Returns the session's fixed moment when valid, else the system clock; today() takes its date.
 */
#include "data/Clock.h"

#include "data/Session.h"

namespace hv::clock {

QDateTime now()
{
    const QDateTime& fixedAt = session().clockFixedAt;
    return fixedAt.isValid() ? fixedAt : QDateTime::currentDateTime();
}

QDate today()
{
    return now().date();
}

}  // namespace hv::clock
