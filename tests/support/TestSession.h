#pragma once
// The session a test runs in. The test main gives every test a fresh default session for the
// length of the test, so that nothing one test sets reaches the next (a test program runs the
// tests of many files). A test overrides values by name through `session`, "today" included:
//     session->gVATRate = QStringLiteral("10");
//     session->clockFixedAt = QDateTime(QDate(2026, 3, 5), QTime(10, 0));
#include "data/Session.h"

// Installs a fresh default session for its life and gives the previous one back after it.
class TestSession {
public:
    TestSession() : previous_(hv::installSession(&own_)) {}
    ~TestSession() { hv::installSession(previous_); }
    TestSession(const TestSession&) = delete;
    TestSession& operator=(const TestSession&) = delete;

    hv::Session* operator->() { return &own_; }
    hv::Session& operator*() { return own_; }

private:
    hv::Session own_;
    hv::Session* previous_;
};

// The session of the running test: the one the test main, or a TestSession made since, installed.
struct RunningSession {
    hv::Session* operator->() const { return &hv::session(); }
    hv::Session& operator*() const { return hv::session(); }
};
inline constexpr RunningSession session{};
