// The stock items of the main window: "상세재고현황" and "적정재고대 부족재고" each open their one
// window, the tool button "재고" a new stock-on-hand window at every press; and the product
// window's requirement print shows its report.
#include "app/MainWindow.h"
#include "app/ReportHooks.h"

#include "lookup/ui/WindowOpeners.h"
#include "masters/ui/ProductWindow.h"
#include "platform/Grid.h"
#include "platform/RecordingPrinter.h"
#include "platform/ui/MessageService.h"
#include "preview/ui/ReportViewer.h"
#include "support/CompanyTest.h"
#include "support/TestSession.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace {

// The fixture builds on CompanyTest, which calls SetUpCompany for each test's company.
class StockMenuTest : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        EnsureTestApplication();
        session->gMenuRights = session->gToolRights = QStringLiteral("1111111111");
        session->gWorkLevel = QStringLiteral("0");
        // Modal windows opened on the way are answered with 0 and not run.
        hv::MessageService::setDialogHandler([](QWidget*) { return 0; });
    }
    void TearDown() override
    {
        hv::MessageService::clearDialogHandler();
        lookup::windowOpeners() = {};
    }

    // Lists every open sub-window's object name in list order, so a test can count how many copies
    // of one window exist.
    static QStringList openNames(const MainWindow& main)
    {
        QStringList out;
        for (QMdiSubWindow* s : main.mdiArea()->subWindowList())
            out << s->widget()->objectName();
        return out;
    }
};

TEST_F(StockMenuTest, MenuItemsOpenTheirOneWindowAndTheToolButtonANewOne)
{
    MainWindow main;
    main.show();
    // Each case is triggered in order, and `open` is the sub-window count expected after it. A
    // repeated mnuIV_0 or mnuIV_4 adds nothing. Each tbIV press adds a new FRM_IV_01. mnuIV_0
    // after them re-activates its own FRM_IV_01_DEFAULT and leaves the count at 3.
    const struct {
        const char* item;
        const char* window;
        const char* caption;
        int open;  // windows open afterwards
    } cases[] = {
        {"mnuIV_0", "FRM_IV_01_DEFAULT", "재고 관리", 1},  {"mnuIV_0", "FRM_IV_01_DEFAULT", "재고 관리", 1},
        {"tbIV", "FRM_IV_01", "재고 관리", 2},             {"tbIV", "FRM_IV_01", "재고 관리", 3},
        {"mnuIV_0", "FRM_IV_01_DEFAULT", "재고 관리", 3},  {"mnuIV_4", "FRM_IV_02", "부족 재고 관리", 4},
        {"mnuIV_4", "FRM_IV_02", "부족 재고 관리", 4},
    };
    for (const auto& c : cases) {
        QAction* a = main.commandAction(QString::fromLatin1(c.item));
        ASSERT_NE(a, nullptr) << c.item;
        ASSERT_TRUE(a->isEnabled()) << c.item;
        a->trigger();
        ASSERT_NE(main.mdiArea()->activeSubWindow(), nullptr) << c.item;
        QWidget* w = main.mdiArea()->activeSubWindow()->widget();
        EXPECT_EQ(w->objectName(), QString::fromLatin1(c.window)) << c.item;
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption)) << c.item;
        EXPECT_EQ(main.mdiArea()->subWindowList().size(), c.open) << c.item;
    }
    // Two presses of the tool button leave two FRM_IV_01 windows beside the single menu window.
    EXPECT_EQ(openNames(main).count(QStringLiteral("FRM_IV_01")), 2);
}

TEST_F(StockMenuTest, RequirementPrintShowsItsReport)
{
    session->gComName = QStringLiteral("우리상사");
    // Product 10000 is built from 4 of part 10002, whose PR_OP0 is 500. The printed '2,000'
    // matches 4 × 500.
    run({"INSERT INTO PR (PR_CODE, PR_NAME, KIND_CODE, PR_STD, PR_OP0) VALUES ('10000', '의자', 'B001', 'S', 0), "
         "('10002', '다리', 'B001', '40cm', 500)",
         "INSERT INTO PT (PR_CODE, PT_PRCODE, PT_PRPTNO, PT_PRNAME, PT_PRSTD, PT_QTY) VALUES "
         "('10000', '10002', 'LEG-1', '다리', '40cm', 4)"});
    // With this opener set, printing the requirement opens a report viewer that can be found by
    // report name.
    lookup::windowOpeners().showReport = ShowFilledReport;
    masters::ProductWindow window;
    window.show();
    window.LIST_GROUP_PRODUCTS();
    // The loop stops at the first listed row with code 10000 once openListedProduct has set
    // CurPRCode.
    for (int row = 1; row < window.grid(1).rows() && window.CurPRCode.isEmpty(); ++row)
        if (window.grid(1).text(row, 0) == QStringLiteral("10000"))
            window.openListedProduct(row);
    ASSERT_EQ(window.CurPRCode, QStringLiteral("10000"));
    // Clearing the message log first means any message shown during printing fails the check after
    // it, and its text is printed with the failure.
    hv::MessageService::clearShown();
    window.printRequirement();
    EXPECT_TRUE(hv::MessageService::shown().empty()) << lastMessage().text.toStdString();
    preview::ReportViewer* viewer = preview::ReportViewer::openWindow(QStringLiteral("DR_PT_REQ"));
    ASSERT_NE(viewer, nullptr);
    // The recording printer collects the printed text, in which each text item appears in single
    // quotes.
    hv::RecordingPrinter printer;
    ASSERT_TRUE(viewer->report().print(printer));
    const QString printed = printer.text();
    for (const char* text : {"'소요량 산출'", "'LEG-1'", "'다리'", "'40cm'", "'4'", "'-4'", "'2,000'"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << text << "\n" << printed.toStdString();
    viewer->close();
    // Flushing deferred deletes destroys the closed viewer before the test ends.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
