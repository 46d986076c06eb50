// The hidden stock item "수주대       부족재고" opens a new open-orders-against-stock window for
// the sales orders at every use.
#include "app/MainWindow.h"
#include "platform/ui/MessageService.h"
#include "stock/ui/OpenOrdersWindow.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

TEST(OpenOrdersMenuTest, OpenOrdersItemOpensANewWindowForSalesOrders)
{
    TestCompany company;
    ASSERT_TRUE(company.ok()) << company.error().toStdString();
    session->gWorkLevel = QStringLiteral("0");
    session->gMenuRights = session->gToolRights = QStringLiteral("1111111111");
    hv::MessageService::setDialogHandler([](QWidget*) { return 0; });
    MainWindow main;
    main.show();
    QAction* item = main.commandAction(QStringLiteral("mnuIV_5"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isVisible());
    // A hidden action cannot be triggered: its opener is run as the item would run it.
    const MainWindow::Opener open = MainWindow::opener(QStringLiteral("mnuIV_5"));
    ASSERT_TRUE(open);
    for (int press = 1; press <= 2; ++press) {
        open(main);
        auto* w = qobject_cast<stock::OpenOrdersWindow*>(main.mdiArea()->activeSubWindow()->widget());
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), "REP_IV_01");
        EXPECT_EQ(w->windowTitle(), "수주대 부족재고 현황");
        EXPECT_EQ(w->rPEGU, "12");
        EXPECT_EQ(main.mdiArea()->subWindowList().size(), press);
    }
    hv::MessageService::clearDialogHandler();
}

}  // namespace
