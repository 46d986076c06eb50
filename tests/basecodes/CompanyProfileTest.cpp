/*
 * Tests editing the own company's customer row (code 1000): saving the box values of a
 * CompanyProfile into CT columns, reading them back, and reloading them into the session values
 * with LOAD_OWN_COMPANY. It also covers checking and formatting the business number, saving empty
 * boxes, the case where no row is the own company, and a refused write. SetUpCompany loads the own
 * company, so the session holds code 1000 before each test. TearDown clears the session values so
 * no test sees another's. column() reads one column of row 1000, with NULL shown as "<null>".
 */
#include "basecodes/CompanyProfile.h"

#include "common/Loaders.h"
#include "support/CompanyTest.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

namespace {

using namespace basecodes;

class CompanyProfileTest : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        // LOAD_OWN_COMPANY gives no notice when it succeeds and a notice when it fails.
        ASSERT_FALSE(LOAD_OWN_COMPANY().has_value());
        ASSERT_EQ(session->gComCode, QStringLiteral("1000"));
    }
    void TearDown() override { session->gComCode = session->gComName = session->gComRegNo = session->gComPhone = session->gComFax = QString(); }

    QString column(const char* name)
    {
        return company.scalar(QStringLiteral("SELECT COALESCE(%1, '<null>') FROM CT WHERE CT_CODE = '1000'")
                                  .arg(QString::fromLatin1(name)));
    }
};

TEST_F(CompanyProfileTest, SavedProfileIsReloadedIntoTheCompanyValues)
{
    CompanyProfile profile;
    // Each box gets a distinct value, so any box written to the wrong column shows up below.
    for (int b = 0; b < CompanyBoxCount; ++b)
        profile[static_cast<size_t>(b)] = QStringLiteral("값%1").arg(b);
    profile[CoName] = QStringLiteral("한빛상사 (주)");
    profile[CoRegNo] = QStringLiteral("220-81-12341");
    profile[CoPhone] = QStringLiteral("02-555-1234");
    profile[CoFax] = QStringLiteral("02-555-1235");
    profile[CoMail] = QStringLiteral("o'neil@hanbit.kr");
    ASSERT_TRUE(saveCompanyProfile(profile, session->gComCode).ok);

    for (int b = 0; b < CompanyBoxCount; ++b)
        EXPECT_EQ(column(companyColumn(b)), profile[static_cast<size_t>(b)]) << companyColumn(b);
    const std::optional<CompanyProfile> read = readCompanyProfile(session->gComCode);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, profile);

    // The program takes the new values at once.
    EXPECT_FALSE(LOAD_OWN_COMPANY().has_value());
    EXPECT_EQ(session->gComCode, QStringLiteral("1000"));
    EXPECT_EQ(session->gComName, QStringLiteral("한빛상사 (주)"));
    EXPECT_EQ(session->gComRegNo, QStringLiteral("220-81-12341"));
    EXPECT_EQ(session->gComPhone, QStringLiteral("02-555-1234"));
    EXPECT_EQ(session->gComFax, QStringLiteral("02-555-1235"));
    // Columns the window does not show stay as they were.
    EXPECT_EQ(column("GP_CODE"), QStringLiteral("A001"));
    EXPECT_EQ(column("CT_FIX"), QStringLiteral("1"));
}

TEST_F(CompanyProfileTest, TheBusinessNumberIsCheckedAndStoredAsTheCustomerWindowStoresIt)
{
    const struct {
        const char* typed;
        const char* stored;  // nullptr: refused, nothing written
    } cases[] = {
        {"2208112341", "220-81-12341"}, {"220-81-12341", "220-81-12341"}, {"", ""},
        {"123-45-67890", nullptr},      {"22081123", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        run({"UPDATE CT SET CT_NO = 'before', CT_NAME = '우리회사' WHERE CT_CODE = '1000'"});
        CompanyProfile profile;
        profile[CoName] = QStringLiteral("새이름");
        profile[CoRegNo] = QString::fromUtf8(c.typed);
        // The check works on a copy and rewrites its business number into the stored form.
        CompanyProfile checked = profile;
        const std::optional<hv::Notice> refused = checkCompanyProfile(checked);
        // The save is given the unchecked profile and applies the same check itself. A refused
        // number therefore writes no column, and an accepted one is stored formatted.
        const WriteOutcome outcome = saveCompanyProfile(profile, session->gComCode);
        if (!c.stored) {
            ASSERT_TRUE(refused.has_value());
            EXPECT_EQ(refused->text, QStringLiteral("사업자등록번호가 올바르지 않습니다."));
            EXPECT_FALSE(outcome.ok);
            EXPECT_EQ(column("CT_NO"), QStringLiteral("before"));
            EXPECT_EQ(column("CT_NAME"), QStringLiteral("우리회사"));
            continue;
        }
        EXPECT_FALSE(refused.has_value());
        EXPECT_EQ(checked[CoRegNo], QString::fromUtf8(c.stored));
        EXPECT_TRUE(outcome.ok);
        EXPECT_EQ(column("CT_NO"), QString::fromUtf8(c.stored));
    }
}

TEST_F(CompanyProfileTest, EmptyBoxesAreWrittenAsEmptyTexts)
{
    ASSERT_TRUE(saveCompanyProfile(CompanyProfile{}, session->gComCode).ok);
    for (int b = 0; b < CompanyBoxCount; ++b)
        EXPECT_EQ(column(companyColumn(b)), QString()) << companyColumn(b);
    EXPECT_FALSE(LOAD_OWN_COMPANY().has_value());
    EXPECT_EQ(session->gComName, QString());
}

TEST_F(CompanyProfileTest, WithoutAnOwnCompanyNothingIsWrittenAndTheReloadSaysSo)
{
    // With no row marked, there is no profile to read. A save with an empty code writes nothing
    // yet reports success, and only the reload reports the missing company.
    run({"UPDATE CT SET CT_FIX = NULL"});
    EXPECT_FALSE(readCompanyProfile(QString()).has_value());
    CompanyProfile profile;
    profile[CoName] = QStringLiteral("새이름");
    EXPECT_TRUE(saveCompanyProfile(profile, QString()).ok);
    EXPECT_EQ(column("CT_NAME"), QStringLiteral("우리회사"));
    const auto missing = LOAD_OWN_COMPANY();
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->text, kOwnCompanyMissing);
    // The values stay as they were.
    EXPECT_EQ(session->gComCode, QStringLiteral("1000"));
}

TEST_F(CompanyProfileTest, FailedSaveKeepsTheRowAndReportsTheReason)
{
    // A trigger stands for a database that refuses the write.
    run({"CREATE TRIGGER refuse BEFORE UPDATE ON CT BEGIN SELECT RAISE(ABORT, 'locked'); END"});
    CompanyProfile profile;
    profile[CoName] = QStringLiteral("새이름");
    const WriteOutcome outcome = saveCompanyProfile(profile, session->gComCode);
    ASSERT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.description.contains(QStringLiteral("locked")));
    EXPECT_EQ(column("CT_NAME"), QStringLiteral("우리회사"));
    // The reason follows the fixed failure sentence after a carriage return and " MSG: ".
    EXPECT_EQ(companySaveFailure(QStringLiteral("1 : locked")), QStringLiteral("저장이 실패하였습니다.\r MSG: 1 : locked"));
}

}  // namespace
