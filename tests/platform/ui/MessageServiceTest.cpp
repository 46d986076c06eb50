/*
 * Tests hv::MessageService, whose static show passes each message as a MessageRecord to a settable
 * responder for its answer and appends the record to a shared list read by shown() and emptied by
 * clearShown(). answerDefault gives the named default button, or else the first button of the set.
 * With the responder cleared, show puts up a real modal box instead. execDialog hands a modal
 * dialog to a settable handler. The responder, handler and record are shared by all tests, so the
 * fixture resets all three around each one.
 */
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Every test starts with an empty record and leaves the default responder of the test program.
class MessageServiceTest : public ::testing::Test {
protected:
    // The record is static and would still hold earlier tests' messages, so size checks such as
    // the two-entry one below rely on this clearing.
    void SetUp() override { hv::MessageService::clearShown(); }
    void TearDown() override
    {
        // Restoring answerDefault rather than clearing the responder lets later tests' messages be
        // answered without a box being shown.
        hv::MessageService::setResponder(hv::answerDefault);
        hv::MessageService::clearDialogHandler();
        hv::MessageService::clearShown();
    }
};

TEST_F(MessageServiceTest, TheResponderAnswersAndEveryMessageIsRecorded)
{
    std::vector<QString> asked;
    hv::MessageService::setResponder([&](const hv::MessageRecord& rec) {
        asked.push_back(rec.text);
        // Answers No only to YesNo and Ok to anything else, so each of the two calls below gets a
        // different answer from this lambda.
        return rec.buttons == hv::MsgButtons::YesNo ? hv::MsgAnswer::No : hv::MsgAnswer::Ok;
    });

    EXPECT_EQ(hv::MessageService::show(QStringLiteral("삭제하시겠습니까?"), QStringLiteral("확인"),
                                       hv::MsgIcon::Question, hv::MsgButtons::YesNo),
              hv::MsgAnswer::No);
    // Only the text given: the record below shows the other arguments default to no icon and the
    // Ok button.
    EXPECT_EQ(hv::MessageService::show(QStringLiteral("저장되었습니다.  ")), hv::MsgAnswer::Ok);

    EXPECT_EQ(asked, (std::vector<QString>{QStringLiteral("삭제하시겠습니까?"), QStringLiteral("저장되었습니다.  ")}));
    const auto& shown = hv::MessageService::shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, QStringLiteral("확인"));
    EXPECT_EQ(shown[0].icon, hv::MsgIcon::Question);
    EXPECT_EQ(shown[0].buttons, hv::MsgButtons::YesNo);
    EXPECT_EQ(shown[1].text, QStringLiteral("저장되었습니다.  "));  // trailing blanks kept
    EXPECT_EQ(shown[1].icon, hv::MsgIcon::None);
    EXPECT_EQ(shown[1].buttons, hv::MsgButtons::Ok);

    hv::MessageService::clearShown();
    EXPECT_TRUE(hv::MessageService::shown().empty());
}

TEST_F(MessageServiceTest, DefaultAnswerIsTheFirstButton)
{
    // Each button set paired with its first button, which answerDefault returns when no default
    // button is named.
    const struct {
        hv::MsgButtons buttons;
        hv::MsgAnswer answer;
    } cases[] = {
        {hv::MsgButtons::Ok, hv::MsgAnswer::Ok},
        {hv::MsgButtons::OkCancel, hv::MsgAnswer::Ok},
        {hv::MsgButtons::YesNo, hv::MsgAnswer::Yes},
        {hv::MsgButtons::YesNoCancel, hv::MsgAnswer::Yes},
        {hv::MsgButtons::RetryCancel, hv::MsgAnswer::Retry},
    };
    hv::MessageService::setResponder(hv::answerDefault);
    for (const auto& c : cases)
        EXPECT_EQ(hv::MessageService::show(QStringLiteral("?"), QString(), hv::MsgIcon::None, c.buttons), c.answer)
            << static_cast<int>(c.buttons);
    // One record per call, five in all, whatever the buttons.
    EXPECT_EQ(hv::MessageService::shown().size(), std::size(cases));
}

// A question may name the button Enter presses: the record carries it, the default responder
// gives it, and the box shown presses it on Enter.
TEST_F(MessageServiceTest, ANamedDefaultButtonIsWhatEnterAnswers)
{
    hv::MessageService::setResponder(hv::answerDefault);
    EXPECT_EQ(hv::MessageService::show(QStringLiteral("?"), QString(), hv::MsgIcon::Question, hv::MsgButtons::YesNo,
                                       hv::MsgAnswer::No),
              hv::MsgAnswer::No);
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    EXPECT_EQ(hv::MessageService::shown()[0].defaultButton, hv::MsgAnswer::No);

    // With no responder, show opens a real modal box and waits. The zero-delay timer fires once
    // that box's event loop runs and sends Return to the active modal widget, so each answer comes
    // from the box's own default button, first No and then Yes.
    hv::MessageService::clearResponder();
    for (const hv::MsgAnswer named : {hv::MsgAnswer::No, hv::MsgAnswer::Yes}) {
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(box, &enter);
            }
        });
        EXPECT_EQ(hv::MessageService::show(QStringLiteral("?"), QString(), hv::MsgIcon::Question, hv::MsgButtons::YesNo, named),
                  named);
    }
}

TEST_F(MessageServiceTest, TheDialogHandlerStandsInForModalDialogs)
{
    QDialog dialog;
    QWidget* seen = nullptr;
    // The handler gets the dialog in place of running it, and execDialog passes back the handler's
    // value.
    hv::MessageService::setDialogHandler([&](QWidget* d) {
        seen = d;
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(hv::MessageService::execDialog(&dialog), int(QDialog::Accepted));
    EXPECT_EQ(seen, &dialog);
    // The dialog was never shown, so it did not run itself.
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
