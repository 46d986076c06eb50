// The order registers, the open order quantities and the two sales profit reports open from
// their menu items (the hidden ones through their openers), a new window for every command, with the kind and caption of the item.
#include "analysis/ui/OpenOrderQuantitiesWindow.h"
#include "analysis/ui/OrderRegisterWindow.h"
#include "analysis/ui/SalesProfitWindow.h"
#include "app/MainWindow.h"

#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(AnalysisProfitMenuTest, EachItemOpensANewWindow)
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
        const char* caption;
        const char* kind;
    } cases[] = {
        {"mnuPE_REP_11_0", "REP_PE_11", "매출견적대장 ", "11"},   {"mnuPE_REP_11_1", "REP_PE_11", "매출수주대장", "12"},
        {"mnuPE_REP_21_0", "REP_PE_11", "매입의뢰대장 ", "21"},   {"mnuPE_REP_21_1", "REP_PE_11", "매입발주대장", "22"},
        {"mnuPE_REP_B", "REP_PE_12", "미출고 현황", "12"},         {"mnuPE_REP_A", "REP_PE_12", "미입고 현황", "22"},
        {"mnuINFO_REP1_5_1_0", "REP_PE_31", "품목 입고가 기준(품목별)", "1"},
        {"mnuINFO_REP1_5_1_1", "REP_PE_32", "품목 입고가 기준(거래처별)", "1"},
    };
    for (const auto& c : cases) {
        QAction* a = main.commandAction(QString::fromLatin1(c.item));
        ASSERT_NE(a, nullptr) << c.item;
        if (a->isVisible()) {
            ASSERT_TRUE(a->isEnabled()) << c.item;
            a->trigger();
        } else {
            // A hidden item cannot be triggered: its opener runs as the item would run it.
            const MainWindow::Opener open = MainWindow::opener(QString::fromLatin1(c.item));
            ASSERT_TRUE(open) << c.item;
            open(main);
        }
        ASSERT_NE(main.mdiArea()->activeSubWindow(), nullptr) << c.item;
        QWidget* w = main.mdiArea()->activeSubWindow()->widget();
        EXPECT_EQ(w->objectName(), QString::fromLatin1(c.window)) << c.item;
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption)) << c.item;
        QString kind;
        if (auto* r = qobject_cast<analysis::OrderRegisterWindow*>(w))
            kind = r->rPEGU;
        else if (auto* o = qobject_cast<analysis::OpenOrderQuantitiesWindow*>(w))
            kind = o->rPEGU;
        else if (auto* p = qobject_cast<analysis::SalesProfitWindow*>(w)) {
            kind = p->pGubun;
            if (p->Command1(3)) {
                EXPECT_TRUE(p->Command1(3)->isHidden()) << c.item;
            }
        }
        EXPECT_EQ(kind, QString::fromLatin1(c.kind)) << c.item;
    }
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), 8);
}

}  // namespace
