// The product ledger and the unit-price history as the main window and the voucher windows reach
// them: the tool items, the stock windows' drill-down into the one ledger, and F1 in a sales
// line's unit price picking a price from the history.
#include "app/MainOpeners.h"
#include "app/MainWindow.h"

#include "common/VoucherGridLayout.h"
#include "lookup/ui/WindowOpeners.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "stock/ui/PriceHistoryWindow.h"
#include "stock/ui/ProductLedgerWindow.h"
#include "stock/ui/StockOpeners.h"
#include "support/KeyInput.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"
#include "vouchers/VoucherList.h"
#include "vouchers/ui/TradeVoucherWindow.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

using TG = TradeGrid::Col;

// Each test gets a fresh TestCompany with customer C001, the code D001 and products P001 and P002.
// It also holds two IV rows selling P001 to C001: 2 boxes at 12,500 on 2026-02-10 and 1 box at
// 13,000 on 2026-03-05.
class StockLedgerMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureTestApplication();
        ASSERT_TRUE(company.ok()) << company.error().toStdString();
        session->gUserCode = QStringLiteral("ADM");
        session->gUserName = QStringLiteral("관리자");
        session->gComCode = QStringLiteral("1000");
        session->gWorkLevel = QStringLiteral("0");
        // Rights strings of all ones enable every menu and tool item, which the first test relies
        // on when it checks isEnabled.
        session->gMenuRights = session->gToolRights = QStringLiteral("1111111111");
        session->gCTCodeLen = 4;
        session->gGridRows = 20;
        session->gVATRate = QStringLiteral("10");
        session->gPayTypeSales = QStringLiteral("0");
        session->gCreditLimitMode = QStringLiteral("미표기");
        // The clock is pinned to 2026-03-20, so any default built from today's date is the same on
        // every run.
        session->clockFixedAt = QDateTime(QDate(2026, 3, 20), QTime(10, 0));
        hv::MessageService::setResponder(hv::answerDefault);
        // Modal windows are not run by default: the handler returns 0 at once, and tests that need
        // a dialog install their own handler.
        hv::MessageService::setDialogHandler([](QWidget*) { return 0; });
        ASSERT_TRUE(company.exec(QStringLiteral(
            "INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_CK, CT_DANCK, CT_DANLE, CT_CL) VALUES "
            "('C001', '가나상사', 'A002', '1', '1', '0', 0), ('D001', '제2창고', 'A001', '1', '1', '0', 0)")));
        ASSERT_TRUE(company.exec(QStringLiteral(
            "INSERT INTO PR (PR_CODE, PR_NAME, PR_STD, PR_UNT, PR_TAX, PR_CK, PR_OP1) VALUES "
            "('P001', '사과', '10kg', 'BOX', '0', '1', 1500), ('P002', '배', '5kg', 'BOX', '0', '1', 1100)")));
        // These two sales are what the drill-down ledger lists and what the price history offers
        // for P001 and C001.
        ASSERT_TRUE(company.exec(QStringLiteral(
            "INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE, IV_GU, IV_JR, IV_DATE, IV_PRCODE, IV_PRNAME, IV_CTCODE, "
            "IV_CTNAME, IV_OTQTY, IV_OTUP) VALUES "
            "('20260210130001ADM', 1, 'D001', '13', 'J', '2026-02-10', 'P001', '사과', 'C001', '가나상사', 2, 12500), "
            "('20260305130001ADM', 1, 'D001', '13', 'J', '2026-03-05', 'P001', '사과', 'C001', '가나상사', 1, 13000)")));
    }

    void TearDown() override
    {
        // The openers, responder and dialog handler are process-wide, so they are reset here or
        // they would reach later tests.
        lookup::windowOpeners() = {};
        stock::stockOpeners() = {};
        hv::MessageService::clearDialogHandler();
        hv::MessageService::clearResponder();
    }

    TestCompany company;
};

TEST_F(StockLedgerMenuTest, ToolItemsOpenTheOneLedgerAndThePriceHistoryModally)
{
    MainWindow main;
    main.show();
    for (const char* item : {"tbIV_0", "tbIV_1"})
        EXPECT_TRUE(main.commandAction(QString::fromLatin1(item))->isEnabled()) << item;

    main.commandAction(QStringLiteral("tbIV_0"))->trigger();
    // The second trigger must not add a window: the ledger is a single window, so the sub-window
    // count stays at 1.
    main.commandAction(QStringLiteral("tbIV_0"))->trigger();
    ASSERT_EQ(main.mdiArea()->subWindowList().size(), 1);
    auto* ledger = qobject_cast<stock::ProductLedgerWindow*>(main.mdiArea()->activeSubWindow()->widget());
    ASSERT_NE(ledger, nullptr);
    EXPECT_EQ(ledger->windowTitle(), QStringLiteral("품목별 원장"));
    QApplication::processEvents();
    // rows() counts the heading row, so 1 means no data rows.
    EXPECT_EQ(ledger->grid().rows(), 1);  // nothing listed until a product is chosen

    QString shown;
    // The handler records the history window's title, product code and modality instead of running
    // it, and returns 0.
    hv::MessageService::setDialogHandler([&](QWidget* dialog) {
        if (auto* h = qobject_cast<stock::PriceHistoryWindow*>(dialog))
            shown = h->windowTitle() + '|' + h->iPRCODE + '|' + (h->isModal() ? "modal" : "modeless");
        return 0;
    });
    main.commandAction(QStringLiteral("tbIV_1"))->trigger();
    // The product field between the bars is empty because the tool item opens the history without
    // a product.
    EXPECT_EQ(shown, QStringLiteral("품목별 단가 이력조회||modal"));
}

TEST_F(StockLedgerMenuTest, DrillDownHandsOverToANewLedgerAndOnlyRaisesAnOpenOne)
{
    MainWindow main;
    main.show();
    // The productLedger opener is set once MainWindow exists; the calls below go through it rather
    // than through a menu.
    ASSERT_TRUE(stock::stockOpeners().productLedger);
    // The arguments are the product, the code and name of D001 as one string, a date and an empty
    // fourth value. The ledger starts at the first of that date's month, so 2026-02-28 gives
    // 2026-02-01.
    stock::stockOpeners().productLedger({QStringLiteral("P001"), QStringLiteral("D001 제2창고"),
                                         QStringLiteral("2026-02-28"), QString()});
    QApplication::processEvents();
    auto* ledger = qobject_cast<stock::ProductLedgerWindow*>(main.openChild(QStringLiteral("REP_PR_01")));
    ASSERT_NE(ledger, nullptr);
    EXPECT_EQ(ledger->txBox()->text(), QStringLiteral("P001"));
    EXPECT_EQ(ledger->RDATE(0)->date(), QDate(2026, 2, 1));
    // Only the 2026-02-10 sale falls in February, so row 2 holds it, and its 2 boxes leave stock
    // as -2 in column 8.
    EXPECT_EQ(ledger->grid().rows(), 5);  // opening, one sale, month, cumulative
    EXPECT_EQ(ledger->grid().text(2, 8), QStringLiteral("-2"));

    // With the ledger already open, a call for P002 only raises it. The product and rows stay
    // those of P001.
    stock::stockOpeners().productLedger({QStringLiteral("P002"), QString(), QString(), QString()});
    QApplication::processEvents();
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(main.openChild(QStringLiteral("REP_PR_01")), ledger);
    EXPECT_EQ(ledger->txBox()->text(), QStringLiteral("P001"));
    EXPECT_EQ(ledger->grid().rows(), 5);
}

TEST_F(StockLedgerMenuTest, F1InASalesUnitPriceTakesThePricePickedInTheHistory)
{
    // Installing the openers is what lets F1 in the voucher reach the price-history window.
    InstallWindowOpeners();
    vouchers::TradeVoucherWindow w;
    w.rPEGU = QStringLiteral("13");
    w.rPEJR = QStringLiteral("J");
    w.setWindowTitle(vouchers::VoucherWindowCaption(w.rPEGU, w.rPEJR));
    w.show();
    QApplication::processEvents();
    // firstActivation runs here only if showing the window did not already fill the status label.
    if (w.LBL_STATUS()->text().isEmpty())
        w.firstActivation();
    // Typing part of the name and pressing Return picks C001 as the voucher's customer.
    typeText(w.txBox(1), QStringLiteral("가나"));
    pressKey(w.txBox(1), Qt::Key_Return);
    ASSERT_TRUE(w.PR_LINE_FIND(1, QStringLiteral("사과")));

    QStringList seen;
    // This handler runs the history window itself. It records both header boxes and the number of
    // data rows (rows minus the heading), picks a row and returns the window's result as the
    // dialog's.
    hv::MessageService::setDialogHandler([&](QWidget* dialog) {
        auto* h = qobject_cast<stock::PriceHistoryWindow*>(dialog);
        if (!h)
            return 0;
        h->show();
        QApplication::processEvents();
        h->firstActivation();
        seen << h->txBox1()->text() << h->txBox2()->text() << QString::number(h->grid().rows() - 1);
        // Row 1 is the 2026-03-05 sale at 13,000. Row 2 is the 2026-02-10 sale at 12,500, so
        // picking it sets 12,500.
        h->pick(2);  // the older sale
        return h->result();
    });
    w.grid().setCurrent(1, TG::Price);
    w.FLEX()->setFocus();
    pressKey(w.FLEX(), Qt::Key_F1);
    EXPECT_EQ(seen, (QStringList{"P001 사과", "C001 가나상사", "2"}));
    // The picked price lands in the line's price cell with a thousands separator.
    EXPECT_EQ(w.grid().text(1, TG::Price), QStringLiteral("12,500"));

    // Closed without a pick: the price stays.
    hv::MessageService::setDialogHandler([](QWidget*) { return 0; });
    w.grid().setCurrent(1, TG::Price);
    pressKey(w.FLEX(), Qt::Key_F1);
    EXPECT_EQ(w.grid().text(1, TG::Price), QStringLiteral("12,500"));
}

}  // namespace
