// The menu items of the balance reports: each is enabled and opens its window, the balances a
// new window at every use, the aging (a hidden item, run as its command) and the credit limits
// their one window.
#include "app/MainWindow.h"

#include "platform/ui/MessageService.h"
#include "receivables/ui/CustomerBalancesWindow.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

class BalanceReportMenusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(company_.ok()) << company_.error().toStdString();
        session->gWorkLevel = QStringLiteral("0");
        session->gMenuRights = session->gToolRights = QStringLiteral("1111111111");
        hv::MessageService::setDialogHandler([](QWidget*) { return 0; });
    }
    void TearDown() override { hv::MessageService::clearDialogHandler(); }

    TestCompany company_;
};

TEST_F(BalanceReportMenusTest, EachItemOpensItsWindow)
{
    MainWindow main;
    main.show();
    const struct {
        const char* item;
        const char* window;
        const char* caption;
        bool visible;
        int windows;  // open after the command
    } cases[] = {
        {"mnuINFO_CTBAL", "REP_PE_52", "거래처별잔액", true, 1},
        {"mnuINFO_CTBAL", "REP_PE_52", "거래처별잔액", true, 2},
        {"mnuINFO_AGING", "REP_PE_54", "거래처별 채권연령분석", false, 3},
        {"mnuINFO_AGING", "REP_PE_54", "거래처별 채권연령분석", false, 3},
        {"mnuINFO_CREDIT", "REP_PE_55", "채권대비 여신한도", true, 4},
        {"mnuINFO_CREDIT", "REP_PE_55", "채권대비 여신한도", true, 4},
    };
    for (const auto& c : cases) {
        QAction* a = main.commandAction(QString::fromLatin1(c.item));
        ASSERT_NE(a, nullptr) << c.item;
        EXPECT_EQ(a->isVisible(), c.visible) << c.item;
        // A hidden item is never enabled by Qt; what it opens runs as its command does.
        ASSERT_TRUE(MainWindow::opener(QString::fromLatin1(c.item))) << c.item;
        if (c.visible) {
            ASSERT_TRUE(a->isEnabled()) << c.item;
            a->trigger();
        } else {
            main.runCommand(QString::fromLatin1(c.item));
        }
        ASSERT_NE(main.mdiArea()->activeSubWindow(), nullptr) << c.item;
        QWidget* w = main.mdiArea()->activeSubWindow()->widget();
        EXPECT_EQ(w->objectName(), QString::fromLatin1(c.window)) << c.item;
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption)) << c.item;
        EXPECT_EQ(main.mdiArea()->subWindowList().size(), c.windows) << c.item;
    }
    auto* balances = qobject_cast<receivables::CustomerBalancesWindow*>(main.openChild(QStringLiteral("REP_PE_52")));
    ASSERT_NE(balances, nullptr);
    EXPECT_TRUE(balances->rPEGU.isEmpty());
}

}  // namespace
