// The menu items of the customer bill and the payment due dates: each is enabled and opens its
// window, the due dates as one child window, the bill as a modal dialog.
#include "app/MainWindow.h"

#include "platform/ui/MessageService.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

// The fixture records each modal dialog that MessageService shows as "objectName|windowTitle" in
// modal_, and returns 0 so the dialog does not block.
class BillAndDueMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(company_.ok()) << company_.error().toStdString();
        session->gWorkLevel = QStringLiteral("0");
        session->gMenuRights = session->gToolRights = QStringLiteral("1111111111");
        // The lambda captures this, so the handler must be cleared in TearDown while the fixture
        // still exists.
        hv::MessageService::setDialogHandler([this](QWidget* dialog) {
            modal_ << dialog->objectName() + QLatin1Char('|') + dialog->windowTitle();
            return 0;
        });
    }
    void TearDown() override
    {
        hv::MessageService::clearDialogHandler();
        // The level and rights are cleared so later tests do not inherit them.
        session->gWorkLevel.clear();
        session->gMenuRights.clear();
        session->gToolRights.clear();
    }

    TestCompany company_;
    QStringList modal_;
};

TEST_F(BillAndDueMenuTest, DueDatesOpenOneChildWindowAndTheBillAModalDialog)
{
    MainWindow main;
    main.show();
    QAction* due = main.commandAction(QStringLiteral("mnuINFO_DUE"));
    ASSERT_NE(due, nullptr);
    ASSERT_TRUE(due->isEnabled());
    due->trigger();
    // The second trigger opens no second window: the count below stays 1.
    due->trigger();
    ASSERT_NE(main.mdiArea()->activeSubWindow(), nullptr);
    EXPECT_EQ(main.mdiArea()->activeSubWindow()->widget()->objectName(), "REP_PE_21");
    EXPECT_EQ(main.mdiArea()->activeSubWindow()->widget()->windowTitle(), "결제예정일 현황");
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), 1);

    QAction* bill = main.commandAction(QStringLiteral("mnuPE_BILL"));
    ASSERT_NE(bill, nullptr);
    ASSERT_TRUE(bill->isEnabled());
    // The bill shows modally through the handler and is recorded once; it adds no MDI child, so
    // the count stays 1.
    bill->trigger();
    EXPECT_EQ(modal_, QStringList{QStringLiteral("REP_PE_22|거래처별 청구서")});
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), 1);
}

}  // namespace
