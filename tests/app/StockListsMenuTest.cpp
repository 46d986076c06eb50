// The stock lists by warehouse, of the day and at a date open from the menu "재고관리" and from the
// drop-down items of the tool button "재고", one window each however often they are asked for.
#include "app/MainWindow.h"

#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace {

TEST(StockListsMenuTest, EachItemOpensItsOneWindow)
{
    TestCompany company;
    ASSERT_TRUE(company.ok()) << company.error().toStdString();
    session->gWorkLevel = QStringLiteral("0");
    session->gMenuRights = session->gToolRights = QStringLiteral("1111111111");
    MainWindow main;
    main.show();
    const struct {
        const char* item;
        const char* window;
    } cases[] = {{"mnuIV_1", "FRM_IV_03"}, {"mnuIV_2", "FRM_IV_04"}, {"mnuIV_3", "FRM_IV_05"},
                 {"tbIV_3", "FRM_IV_03"},  {"tbIV_4", "FRM_IV_04"},  {"tbIV_5", "FRM_IV_05"}};
    for (const auto& c : cases) {
        QAction* a = main.commandAction(QString::fromLatin1(c.item));
        ASSERT_NE(a, nullptr) << c.item;
        ASSERT_TRUE(a->isEnabled()) << c.item;
        a->trigger();
        ASSERT_NE(main.mdiArea()->activeSubWindow(), nullptr) << c.item;
        EXPECT_EQ(main.mdiArea()->activeSubWindow()->widget()->objectName(), QString::fromLatin1(c.window)) << c.item;
    }
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), 3);
}

}  // namespace
