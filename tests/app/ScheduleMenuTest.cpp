// The schedule calendar's menu item: enabled, it opens the calendar as a modal dialog.
#include "app/MainWindow.h"

#include "platform/ui/MessageService.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <QAction>
#include <QMdiArea>
#include <gtest/gtest.h>

namespace {

class ScheduleMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(company_.ok()) << company_.error().toStdString();
        session->gWorkLevel = QStringLiteral("0");
        session->gMenuRights = session->gToolRights = QStringLiteral("1111111111");
        // Each modal dialog is recorded as "objectName|title" and returns 0 at once, so the test
        // can compare the list of what was shown.
        hv::MessageService::setDialogHandler([this](QWidget* dialog) {
            modal_ << dialog->objectName() + QLatin1Char('|') + dialog->windowTitle();
            return 0;
        });
    }
    void TearDown() override
    {
        // The session's rights and level are cleared so later tests do not inherit them.
        hv::MessageService::clearDialogHandler();
        session->gWorkLevel.clear();
        session->gMenuRights.clear();
        session->gToolRights.clear();
    }

    TestCompany company_;
    QStringList modal_;
};

TEST_F(ScheduleMenuTest, TheCalendarOpensAsAModalDialog)
{
    MainWindow main;
    main.show();
    QAction* calendar = main.commandAction(QStringLiteral("mnuBase3_3"));
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(calendar->isEnabled());
    calendar->trigger();
    EXPECT_EQ(modal_, QStringList{QStringLiteral("FRM_DAY|일정관리")});
    // No MDI subwindow may appear, since the calendar runs only as a modal dialog.
    EXPECT_TRUE(main.mdiArea()->subWindowList().isEmpty());
}

}  // namespace
