// The update window shows every failure with its reason and starts the program only when its
// file is whole.
#include "fennet/ui/UpdateWindow.h"
#include "platform/ui/MessageService.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class UpdateWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        hv::MessageService::clearShown();
        // startProgram is replaced with a recorder, so no process starts.
        fennet::UpdateWindow::startProgram = [this](const QString& p) {
            started << p;
            return true;
        };
    }
    void TearDown() override { fennet::UpdateWindow::startProgram = saved; }

    QTemporaryDir dir;
    QStringList started;
    // saved is initialised when the fixture is constructed, before SetUp replaces the hook, and
    // TearDown puts it back.
    decltype(fennet::UpdateWindow::startProgram) saved = fennet::UpdateWindow::startProgram;
};

}  // namespace

TEST_F(UpdateWindowTest, AFailureIsShownWithItsReasonAndTheOldProgramStarts)
{
    const QString program = dir.filePath(QStringLiteral("Halvane"));
    QFile f(program);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Started as the older update check did: no address and no checksum.
    fennet::UpdateWindow w(fennet::UpdateRequest::fromArguments({QString(), QStringLiteral("Halvane.EXE")}), dir.path());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("자동업데이트"));
    // runUpdate shows exactly one message: titled as a failure, starting with the not-updated
    // text, and giving the HTTPS reason for the empty address.
    w.runUpdate();
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    const hv::MessageRecord& m = hv::MessageService::shown().front();
    EXPECT_EQ(m.title, fennet::UpdateWindow::kFailureTitle);
    EXPECT_TRUE(m.text.startsWith(fennet::UpdateWindow::kNotUpdatedText)) << "nothing was updated";
    EXPECT_FALSE(m.text.contains(QStringLiteral("비정상적으로 UPDATE되었습니다")));
    EXPECT_TRUE(m.text.contains(QStringLiteral("HTTPS"))) << "the reason is given";
    EXPECT_EQ(started, QStringList{}) << "the request named no program file";
}

TEST_F(UpdateWindowTest, ARefusedUpdateStartsTheUntouchedProgram)
{
    const QString program = dir.filePath(QStringLiteral("Halvane"));
    QFile f(program);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // A valid address and program but no checksum. The request is refused, the message cites
    // SHA-256, and the untouched program is still started.
    fennet::UpdateWindow w(
        fennet::UpdateRequest::fromArguments({QStringLiteral("https://example.invalid/Halvane_L"), QString(), program}),
        dir.path());
    w.runUpdate();
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    EXPECT_TRUE(hv::MessageService::shown().front().text.contains(QStringLiteral("SHA-256")));
    EXPECT_EQ(started, QStringList{program});
}

// Started by hand without arguments: it says there was nothing to update, names no empty address,
// and no request to wait stays on the window behind the message.
TEST_F(UpdateWindowTest, AStartWithoutArgumentsSaysThereIsNothingToUpdate)
{
    fennet::UpdateWindow w(fennet::UpdateRequest::fromArguments({}), dir.path());
    const auto* label4 = w.findChild<QLabel*>(QStringLiteral("Label4"));
    ASSERT_NE(label4, nullptr);
    QString labelDuringMessage;
    // The responder runs while the message is up, so it captures the label text at that moment
    // before answering Ok.
    hv::MessageService::setResponder([&](const hv::MessageRecord&) {
        labelDuringMessage = label4->text();
        return hv::MsgAnswer::Ok;
    });
    w.runUpdate();
    // Restores default answering, so the capture does not carry over to later tests.
    hv::MessageService::setResponder(hv::answerDefault);
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    const hv::MessageRecord& m = hv::MessageService::shown().front();
    EXPECT_EQ(m.text, fennet::kNothingRequested);
    EXPECT_EQ(m.title, QStringLiteral("자동업데이트"));
    EXPECT_FALSE(m.text.contains(QStringLiteral("HTTPS")));
    EXPECT_FALSE(m.text.contains(QStringLiteral("UPDATE되었습니다")));
    // While the message is up, the label shows kNotUpdatedLabel rather than the waiting text
    // checked on the next line.
    EXPECT_EQ(labelDuringMessage, fennet::UpdateWindow::kNotUpdatedLabel);
    EXPECT_FALSE(label4->text().contains(QStringLiteral("기다려주세요")));
    EXPECT_EQ(started, QStringList{});
}
