/*
 * Checks RecreateWorkDatabase on a temporary folder: answering No leaves an existing work file as
 * it was, answering yes makes a new one that OPEN_WORK_REPORT can open and reports its path, and a
 * folder that cannot hold it shows a failure box that Retry repeats and Cancel ends.
 */
#include "upkeep/ui/WorkDatabaseButton.h"

#include "data/Schema.h"
#include "platform/ui/MessageService.h"
#include "upkeep/WorkDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using hv::MessageService;
using hv::MsgAnswer;

TEST(WorkDatabaseButton, NoKeepsTheFileYesMakesItAnewAndSaysSo)
{
    QTemporaryDir dir;
    QFile old(WorkDbFile(dir.path()));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Eight bytes of text, so a size of 8 afterwards shows the No answer left the file alone.
    old.write("old rows");
    old.close();

    MessageService::clearShown();
    MessageService::setResponder([](const hv::MessageRecord&) { return MsgAnswer::No; });
    upkeep::RecreateWorkDatabase(dir.path(), nullptr);
    ASSERT_EQ(MessageService::shown().size(), 1u);
    EXPECT_EQ(MessageService::shown()[0].text, upkeep::kWorkDbQuestion);
    EXPECT_EQ(MessageService::shown()[0].title, "작업파일 재생성");
    EXPECT_EQ(QFile(WorkDbFile(dir.path())).size(), 8);

    MessageService::clearShown();
    MessageService::setResponder(hv::answerDefault);
    upkeep::RecreateWorkDatabase(dir.path(), nullptr);
    ASSERT_EQ(MessageService::shown().size(), 2u) << "the question, then what was made";
    EXPECT_EQ(MessageService::shown()[1].text,
              upkeep::kWorkDbCreated + "\r\n" + QDir::toNativeSeparators(WorkDbFile(dir.path())));
    EXPECT_EQ(MessageService::shown()[1].title, "작업파일 재생성");
    const upkeep::WorkReport r = upkeep::OPEN_WORK_REPORT(StatementList(), "거래처잔액", dir.path());
    EXPECT_EQ(r.outcome, upkeep::WorkReport::Outcome::Opened);

    // A folder that cannot hold it: the failure box, Retry tries again, Cancel ends.
    int failures = 0;
    // Boxes other than the failure are answered Yes; the first failure gets Retry and the second
    // Cancel, so failures ends at 2.
    MessageService::setResponder([&failures](const hv::MessageRecord& m) {
        if (m.title != "Code Gen Error")
            return MsgAnswer::Yes;
        return ++failures < 2 ? MsgAnswer::Retry : MsgAnswer::Cancel;
    });
    MessageService::clearShown();
    upkeep::RecreateWorkDatabase(dir.path() + "/no/such", nullptr);
    EXPECT_EQ(failures, 2);
    // Three boxes: the question and the two failure boxes, the last ending with the not-created
    // text and the path.
    ASSERT_EQ(MessageService::shown().size(), 3u);
    EXPECT_TRUE(MessageService::shown()[2].text.endsWith(upkeep::kWorkDbNotCreated + "\r\n" +
                                                         QDir::toNativeSeparators(WorkDbFile(dir.path() + "/no/such"))));
    MessageService::setResponder(hv::answerDefault);
}

}  // namespace
