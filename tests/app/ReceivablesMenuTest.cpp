// The receivable status and customer ledger items of the main window: each is enabled and opens
// a new window of its kind, the hidden ones stay hidden; a report's drill-down reaches the
// ledgers' shared instances and hands them the customer, side and period.
#include "app/MainOpeners.h"
#include "app/MainWindow.h"

#include "platform/ui/MessageService.h"
#include "receivables/ui/CombinedLedgerWindow.h"
#include "receivables/ui/CustomerLedgerWindow.h"
#include "receivables/ui/ReceivableOpeners.h"
#include "receivables/ui/ReceivableStatusWindow.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

// Each test gets a test company, both rights strings set to the same ten ones with work level "0",
// a clock fixed at 2027-01-20 09:00, and modal dialogs that return 0 at once instead of waiting.
class ReceivablesMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(company.ok()) << company.error().toStdString();
        session->gMenuRights = session->gToolRights = QStringLiteral("1111111111");
        session->gWorkLevel = QStringLiteral("0");
        // The drill-down below gives no end date, so the ledger's end date is this fixed day,
        // 2027-01-20.
        session->clockFixedAt = QDateTime(QDate(2027, 1, 20), QTime(9, 0));
        hv::MessageService::setDialogHandler([](QWidget*) { return 0; });
    }
    void TearDown() override
    {
        // The drill-down openers are process-wide, so they are reset to empty here; otherwise one
        // test's shared ledgers would still be reachable in the next.
        receivables::receivableOpeners() = {};
        hv::MessageService::clearDialogHandler();
    }

    // Gives the widget of the MDI area's active subwindow, or null when none is active. That is
    // the window just opened or just brought forward.
    QWidget* active(MainWindow& main) const
    {
        QMdiSubWindow* sub = main.mdiArea()->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }

    TestCompany company;
};

TEST_F(ReceivablesMenuTest, EachItemOpensANewWindowOfItsKind)
{
    MainWindow main;
    main.show();
    // Each case gives the command name, the expected object name, the side that must land in
    // rPEGU, the caption, and whether the action is visible.
    const struct {
        const char* item;
        const char* window;
        const char* side;
        const char* caption;
        bool visible;
    } cases[] = {
        {"mnuINFO_AR13", "REP_PE_50", "13", "매출채권현황", true},
        {"mnuINFO_AP23", "REP_PE_50", "23", "매입채무현황", true},
        {"mnuINFO_LEDGER13", "REP_PE_51", "13", "매출처 원장", false},
        {"mnuINFO_LEDGER23", "REP_PE_51", "23", "매입처 원장", false},
        {"mnuINFO_LEDGER", "REP_PE_53", "", "거래처 원장", false},
        {"tbCT_1", "REP_PE_53", "", "거래처 원장", true},
        {"tbIV_2", "REP_PE_53", "", "거래처 원장", true},
    };
    int windows = 0;
    for (const auto& c : cases) {
        QAction* a = main.commandAction(QString::fromLatin1(c.item));
        ASSERT_NE(a, nullptr) << c.item;
        EXPECT_EQ(a->isVisible(), c.visible) << c.item;
        // A hidden action cannot be triggered: its opener is run as the item would run it.
        const MainWindow::Opener open = MainWindow::opener(QString::fromLatin1(c.item));
        ASSERT_TRUE(open) << c.item;
        if (c.visible) {
            EXPECT_TRUE(a->isEnabled()) << c.item;
        }
        // Each item is used twice; the second use must make a second window rather than activate
        // the first.
        for (int twice = 0; twice < 2; ++twice) {
            if (c.visible)
                a->trigger();
            else
                open(main);
            ++windows;
            QWidget* w = active(main);
            ASSERT_NE(w, nullptr) << c.item;
            EXPECT_EQ(w->objectName(), c.window) << c.item;
            EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption)) << c.item;
            // The active widget must be either a status window or a ledger, and either kind must
            // carry the case's side; any other widget fails the case.
            if (auto* status = qobject_cast<receivables::ReceivableStatusWindow*>(w))
                EXPECT_EQ(status->rPEGU, c.side);
            else if (auto* ledger = qobject_cast<receivables::LedgerWindow*>(w))
                EXPECT_EQ(ledger->rPEGU, c.side);
            else
                ADD_FAILURE() << c.item;
        }
    }
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), windows);  // every use a window of its own
}

TEST_F(ReceivablesMenuTest, ADrillDownGoesToTheSharedLedgerAndTakesTheNewValues)
{
    MainWindow main;
    main.show();
    // With a main window up and a menu ledger open, both shared drill-down openers must be set, as
    // the next two assertions require.
    MainWindow::opener(QStringLiteral("mnuINFO_LEDGER13"))(main);  // a ledger of the menu stays apart
    ASSERT_TRUE(receivables::receivableOpeners().customerLedger);
    ASSERT_TRUE(receivables::receivableOpeners().combinedLedger);

    // The arguments are start date, side and customer text. Side "23" gives the 매입처 caption, and
    // the end date comes from the fixed clock.
    receivables::receivableOpeners().customerLedger({"2026-12-01", "23", "C001 가나상사"});
    auto* ledger = qobject_cast<receivables::CustomerLedgerWindow*>(active(main));
    ASSERT_NE(ledger, nullptr);
    EXPECT_EQ(ledger->windowTitle(), "매입처 원장");
    EXPECT_EQ(ledger->RDATE(0)->date(), QDate(2026, 12, 1));
    EXPECT_EQ(ledger->RDATE(1)->date(), QDate(2027, 1, 20));
    EXPECT_EQ(ledger->txBox()->text(), "C001 가나상사");
    EXPECT_EQ(ledger->reportKey(), "REP_PE_51");

    // A second drill-down with side "13" reuses the instance and replaces its caption, side, start
    // date and customer.
    receivables::receivableOpeners().customerLedger({"2026-11-01", "13", "C002 다라상회"});
    EXPECT_EQ(active(main), ledger);  // the same instance, brought forward
    EXPECT_EQ(ledger->windowTitle(), "매출처 원장");
    EXPECT_EQ(ledger->rPEGU, "13");
    EXPECT_EQ(ledger->RDATE(0)->date(), QDate(2026, 11, 1));
    EXPECT_EQ(ledger->txBox()->text(), "C002 다라상회");

    receivables::receivableOpeners().combinedLedger({"2026-10-01", "", "C001 가나상사"});
    auto* combined = qobject_cast<receivables::CombinedLedgerWindow*>(active(main));
    ASSERT_NE(combined, nullptr);
    EXPECT_EQ(combined->txBox()->text(), "C001 가나상사");
    // Three subwindows: the menu ledger, the shared customer ledger and the shared combined
    // ledger.
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), 3);
}

}  // namespace
