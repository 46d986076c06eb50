/*
 * Opens the fixture's company, runs its statements in order and reads back the last message shown.
 */
#include "support/CompanyTest.h"

void CompanyTest::SetUp()
{
    ASSERT_TRUE(company.ok()) << company.error().toStdString();
    SetUpCompany();
    hv::MessageService::clearShown();
}

void CompanyTest::run(std::initializer_list<const char*> statements)
{
    // ASSERT leaves only run, so the later statements are skipped while the calling test carries
    // on.
    for (const char* sql : statements)
        ASSERT_TRUE(company.exec(QString::fromUtf8(sql))) << sql << "\n" << company.lastError().toStdString();
}

hv::MessageRecord CompanyTest::lastMessage()
{
    const auto& shown = hv::MessageService::shown();
    return shown.empty() ? hv::MessageRecord{} : shown.back();
}
