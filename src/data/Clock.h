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

}  // namespace hv::clock
