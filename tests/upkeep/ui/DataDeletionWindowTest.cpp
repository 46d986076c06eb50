/*
 * Checks the data deletion dialog: both keep options start checked, a No to the confirmation
 * deletes nothing, and a yes with keepBaseData unchecked empties BF, reports a count per table and
 * leaves the dialog open with the choice kept.
 */
#include "upkeep/ui/DataDeletionWindow.h"

#include "support/CompanyTest.h"
#include "upkeep/DataDeletion.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using hv::MessageService;
using hv::MsgAnswer;

class DataDeletionWindowTest : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        // One CT row and one BF row, so the report after deleting reads BF 1건.
        run({"INSERT INTO CT (CT_CODE, CT_NAME) VALUES ('C001', '가나상사')",
             "INSERT INTO BF (BF_KEY) VALUES ('2026C001')"});
    }
};

TEST_F(DataDeletionWindowTest, AsksThenDeletesAndSaysWhat)
{
    upkeep::DataDeletionWindow w;
    EXPECT_EQ(w.windowTitle(), "자료삭제");
    EXPECT_TRUE(w.keepBaseData()->isChecked());
    EXPECT_TRUE(w.keepDailyReports()->isChecked());
    w.show();

    MessageService::setResponder([](const hv::MessageRecord&) { return MsgAnswer::No; });
    w.command1()->click();
    ASSERT_EQ(MessageService::shown().size(), 1u);
    EXPECT_EQ(MessageService::shown()[0].text, upkeep::kDeletionQuestion);
    EXPECT_EQ(MessageService::shown()[0].title, "삭제확인");
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM BF"), "1");

    MessageService::clearShown();
    MessageService::setResponder(hv::answerDefault);
    // With keepBaseData unchecked and the question answered by default, the BF row goes while the
    // single CT row remains with CT_FIX reading 1.
    w.keepBaseData()->setChecked(false);
    w.command1()->click();
    ASSERT_EQ(MessageService::shown().size(), 2u);
    EXPECT_TRUE(MessageService::shown()[1].text.startsWith(upkeep::kDeletionDone)) << MessageService::shown()[1].text.toStdString();
    EXPECT_TRUE(MessageService::shown()[1].text.contains("BF 1건"));
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM BF"), "0");
    EXPECT_EQ(company.scalar("SELECT group_concat(CT_FIX) FROM CT"), "1");
    EXPECT_TRUE(w.isVisible()) << "the window stays open";
    EXPECT_FALSE(w.keepBaseData()->isChecked());

    const QString out = qEnvironmentVariable("HV_GRAB_DIR");
    if (!out.isEmpty())
        w.grab().save(QDir(out).filePath("data-deletion.png"));
}

}  // namespace
