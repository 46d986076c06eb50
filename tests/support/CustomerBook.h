#pragma once
// A new company for the customer-master tests: automatic four-digit customer codes, the own
// company "1000", a level-"0" user, and no message recorded yet.
#include "platform/ui/MessageService.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

class CustomerBook : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(company.ok()) << company.error().toStdString();
        session->gCTCodeLen = 4;
        session->gCTCodeMode = QStringLiteral("자동");
        session->gComCode = QStringLiteral("1000");
        session->gWorkLevel = QStringLiteral("0");
        hv::MessageService::clearShown();
    }

    TestCompany company;
};
