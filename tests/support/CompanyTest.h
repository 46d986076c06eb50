#pragma once
// The fixture of the tests that work on a company database: a new company as gDBPro
// (TestCompany), checked to have opened, with no message recorded yet and the last shown
// message at hand. A fixture adds its own rows and windows in SetUpCompany, which runs once the
// company is open; the messages shown meanwhile are forgotten before the test starts.
#include "platform/ui/MessageService.h"
#include "support/TestCompany.h"

#include <gtest/gtest.h>

#include <initializer_list>

class CompanyTest : public ::testing::Test {
protected:
    void SetUp() final;
    virtual void SetUpCompany() {}

    // Runs statements on the company, failing the test with the statement and the reason of
    // the first one that fails.
    void run(std::initializer_list<const char*> statements);

    // The last message shown through MessageService; an empty record when none was.
    static hv::MessageRecord lastMessage();

    TestCompany company;
};
