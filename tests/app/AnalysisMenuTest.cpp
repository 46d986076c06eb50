// The menu items of the sales and purchase analysis: each is enabled and opens its window, of
// the kind the item names; the monthly and six-way windows anew on every command, the yearly
// ones once.
#include "app/MainWindow.h"
#include "analysis/ui/MonthTotalsWindow.h"
#include "analysis/ui/SalesSummaryWindow.h"
#include "analysis/ui/YearTotalsWindow.h"

#include "platform/ui/MessageService.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace {

// The fixture behind each test in this file. SetUp stops the test when the test company could not
// be prepared, sets work level "0", and gives every menu and tool right as a string of ten '1's.
class AnalysisMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(company_.ok()) << company_.error().toStdString();
        session->gWorkLevel = QStringLiteral("0");
        session->gMenuRights = session->gToolRights = QStringLiteral("1111111111");
        // A modal dialog that a command opens goes to this handler, which returns 0 at once, so no
        // command here waits on a dialog.
        hv::MessageService::setDialogHandler([](QWidget*) { return 0; });
    }
    // Removing the handler keeps it from reaching tests that run later.
    void TearDown() override { hv::MessageService::clearDialogHandler(); }

    TestCompany company_;
};

}  // namespace

TEST_F(AnalysisMenuTest, EveryItemOpensItsWindow)
{
    MainWindow main;
    main.show();
    const struct {
        const char* item;
        const char* window;
        // The kind stays empty for any window that is neither of the two classes cast to below, so
        // the yearly cases expect "".
        const char* kind;  // "" for the yearly windows
        const char* caption;
    } cases[] = {
        {"mnuREP_GP11_0", "REP_PE_01", "13", "월별매출현황(거래처별)"},
        {"mnuREP_GP11_1", "REP_PE_02", "13", "월별매출현황(품목별)"},
        {"mnuREP_GP01_0", "REP_PE_01", "23", "월별매입현황(거래처별)"},
        {"mnuREP_GP01_1", "REP_PE_02", "23", "월별매입현황(품목별)"},
        {"mnuINFO_REP1_5_1", "REP_PE_03", "13", "영업 집계현황"},
        {"mnuINFO_REP1_5_2", "REP_PE_03", "23", "구매 집계현황"},
        {"mnuINFO_REP1_4_0", "REP_PE_YEAR_01", "", "연간입출 집계(거래처별)"},
        {"mnuINFO_REP1_4_1", "REP_PE_YEAR_02", "", "연간매출 집계(품목별)"},
    };
    // No window is closed between cases, so the windows pile up; the count after the loop proves
    // each case opened its own window.
    for (const auto& c : cases) {
        QAction* a = main.commandAction(QString::fromLatin1(c.item));
        ASSERT_NE(a, nullptr) << c.item;
        ASSERT_TRUE(a->isEnabled()) << c.item;
        a->trigger();
        // This is an ASSERT because the next line dereferences the active subwindow.
        ASSERT_NE(main.mdiArea()->activeSubWindow(), nullptr) << c.item;
        QWidget* w = main.mdiArea()->activeSubWindow()->widget();
        EXPECT_EQ(w->objectName(), QString::fromLatin1(c.window)) << c.item;
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption)) << c.item;
        QString kind;
        // qobject_cast gives null for any other class, so only these two windows report rPEGU.
        if (auto* m = qobject_cast<analysis::MonthTotalsWindow*>(w))
            kind = m->rPEGU;
        else if (auto* s = qobject_cast<analysis::SalesSummaryWindow*>(w))
            kind = s->rPEGU;
        EXPECT_EQ(kind, QString::fromLatin1(c.kind)) << c.item;
    }
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), 8);
    // The yearly windows come to the front again; the others open anew.
    main.commandAction(QStringLiteral("mnuINFO_REP1_4_0"))->trigger();
    // The yearly retrigger above only brings its window forward, and this monthly item adds one,
    // so 8 + 0 + 1 = 9.
    main.commandAction(QStringLiteral("mnuREP_GP11_0"))->trigger();
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), 9);
}
