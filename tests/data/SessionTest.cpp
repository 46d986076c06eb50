// The session a test installs is the one every rule reads, clock included, until it goes; then
// the one before it is current again, untouched.
#include "data/Clock.h"
#include "data/Session.h"
#include "support/TestSession.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

const QDateTime kOuterMoment(QDate(2026, 3, 5), QTime(10, 0));
const QDateTime kInnerMoment(QDate(2027, 1, 2), QTime(9, 30));

TEST(SessionTest, AnInstalledSessionIsReadUntilItGoesAndTheOneBeforeComesBackUntouched)
{
    session->gVATRate = QStringLiteral("10");
    session->gCTCodeLen = 4;
    session->clockFixedAt = kOuterMoment;
    hv::Session* const outer = &hv::session();
    {
        TestSession inner;
        EXPECT_EQ(&hv::session(), &*inner);
        // Fresh: the values the program has before any loader ran.
        EXPECT_EQ(hv::session().gVATRate, "");
        EXPECT_EQ(hv::session().gCTCodeLen, 0);
        EXPECT_EQ(hv::session().gGridRows, 100);
        EXPECT_EQ(hv::session().gQtyFormat, "###,##0");
        EXPECT_FALSE(hv::session().gDBPro);
        inner->clockFixedAt = kInnerMoment;
        EXPECT_EQ(hv::clock::now(), kInnerMoment);
        EXPECT_EQ(hv::clock::today(), kInnerMoment.date());
    }
    EXPECT_EQ(&hv::session(), outer);
    EXPECT_EQ(hv::session().gVATRate, "10");
    EXPECT_EQ(hv::session().gCTCodeLen, 4);
    EXPECT_EQ(hv::clock::now(), kOuterMoment);
}

}  // namespace
