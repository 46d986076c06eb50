// The daily report's menu items: "일일보고서" opens a fresh sheet modally, "일일보고서현황" the
// stored list as one child window.
#include "app/MainWindow.h"
#include "daily/ui/DailyReportWindow.h"
#include "daily/ui/StoredReportsWindow.h"

#include "platform/ui/MessageService.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace {

// SetUp installs no dialog handler; each test installs its own, and TearDown removes it.
class DailyReportMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(company_.ok()) << company_.error().toStdString();
        session->gWorkLevel = QStringLiteral("0");
        session->gMenuRights = session->gToolRights = QStringLiteral("1111111111");
    }
    void TearDown() override { hv::MessageService::clearDialogHandler(); }

    TestCompany company_;
};

}  // namespace

TEST_F(DailyReportMenuTest, SheetOpensModalAndFresh)
{
    MainWindow main;
    QAction* a = main.commandAction(QStringLiteral("mnuINFO_DAY"));
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->isEnabled());
    QString shown;
    // storedRow starts true, so the check below passes only if the handler actually saw a
    // DailyReportWindow whose storedRowId() was 0.
    bool storedRow = true;
    hv::MessageService::setDialogHandler([&](QWidget* w) {
        shown = w->objectName();
        if (auto* d = qobject_cast<daily::DailyReportWindow*>(w))
            storedRow = d->storedRowId() != 0;
        return 0;
    });
    // The handler runs during this trigger and fills shown and storedRow before the checks.
    a->trigger();
    EXPECT_EQ(shown, QStringLiteral("REP_DAY_01"));
    EXPECT_FALSE(storedRow);
}

TEST_F(DailyReportMenuTest, StoredListOpensOnce)
{
    MainWindow main;
    QAction* a = main.commandAction(QStringLiteral("mnuViewDReport"));
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->isEnabled());
    a->trigger();
    // A second trigger must leave the one window rather than add another.
    a->trigger();
    const QList<QMdiSubWindow*> windows = main.mdiArea()->subWindowList();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_NE(qobject_cast<daily::StoredReportsWindow*>(windows.first()->widget()), nullptr);
}
