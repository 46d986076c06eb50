#pragma once
// Today's date and the time of day as the rules read them: the posting's ids and time stamps, the
// dates of the seed rows. They come from the session's clock (data/Session.h): the system clock,
// or the moment a test fixed it at, so that a test running across midnight sees one day from start
// to end.
#include <QDate>
#include <QDateTime>

namespace hv::clock {

// The system clock, or the moment the session's clock is fixed at.
QDateTime now();
QDate today();

// Fixes the session's clock at a moment; an invalid moment gives the system clock back.
void fix(const QDateTime& moment);

// Fixes the clock for the life of the object and gives the system clock back after it.
class Fixed {
public:
    explicit Fixed(const QDateTime& moment) { fix(moment); }
    ~Fixed() { fix(QDateTime()); }
    Fixed(const Fixed&) = delete;
    Fixed& operator=(const Fixed&) = delete;
};

}  // namespace hv::clock
