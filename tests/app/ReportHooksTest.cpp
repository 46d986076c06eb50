/*
 * Checks that ShowFilledReport, installed as lookup's showReport hook, turns popup-menu print
 * commands into filled report viewer windows. One window is kept per layout name, and a later fill
 * of the same layout goes into the open window. The customer list, customer card and product list
 * are read back by printing the open window to a recording printer. An unknown layout name must
 * give one critical message and no window. Each test seeds two customers and one product, and
 * TearDown closes every layout window and removes the hook.
 */
#include "app/ReportHooks.h"

#include "lookup/ui/PopupMenus.h"
#include "lookup/ui/WindowOpeners.h"
#include "platform/RecordingPrinter.h"
#include "platform/ui/MessageService.h"
#include "preview/ui/ReportViewer.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

namespace {

// What the open window of a layout prints.
QString printed(const QString& layout)
{
    // openWindow finds the viewer by layout name; when none is open, an empty text is returned so
    // the contains checks fail instead of crashing.
    preview::ReportViewer* w = preview::ReportViewer::openWindow(layout);
    if (!w)
        return QString();
    hv::RecordingPrinter p;
    w->report().print(p);
    return p.text();
}

void closeWindow(const QString& layout)
{
    if (preview::ReportViewer* w = preview::ReportViewer::openWindow(layout)) {
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class ReportHooksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(company.ok()) << company.error().toStdString();
        savedComName = session->gComName;
        session->gComName = QStringLiteral("우리회사");
        // Customer 2001 is in group A002 with every field filled, and 3001 is in A003 with blanks.
        // A filter on A002 therefore keeps only 나라상사.
        ASSERT_TRUE(company.exec(QStringLiteral(
            "INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_NO, CT_CEO, CT_PHONE, CT_ADDR1, CT_WEB) VALUES "
            "('2001','나라상사','A002','123-45-67890','김대표','02-123-4567','서울 중구','www.nara.kr'), "
            "('3001','다우물산','A003','','','','','')")));
        // Product P1 of kind B001 has PR_OP0 1200, which the product list prints as "1,200".
        ASSERT_TRUE(company.exec(QStringLiteral(
            "INSERT INTO PR (PR_CODE, PR_NAME, KIND_CODE, PR_STD, PR_OP0, PR_OP1, PR_OP2, PR_TAX, PR_GU) VALUES "
            "('P1','볼펜','B001','0.5mm',1200,900,800,'0','S')")));
        // The hook table is emptied and only showReport is set, so popup-menu prints reach
        // ShowFilledReport.
        lookup::windowOpeners() = {};
        lookup::windowOpeners().showReport = ShowFilledReport;
    }
    void TearDown() override
    {
        // Windows are found by layout name and outlive a test, so every layout the tests open is
        // closed here.
        for (const char* name : {"DR_CT0", "DR_CT1", "DR_CT2", "DR_PR0"})
            closeWindow(QString::fromUtf8(name));
        lookup::windowOpeners() = {};
        session->gComName = savedComName;
    }

    TestCompany company;
    QString savedComName;
};

}  // namespace

TEST_F(ReportHooksTest, CustomerListShowsInItsWindowAndForgetsTheGroupWhenClosed)
{
    lookup::PopupMenus& m = lookup::MNU_POP();
    m.cWhereStr = QStringLiteral("A002");
    m.cWhereStrTitle = QStringLiteral("매출처 [A002]");
    m.mnuCT_TypeA_Click(1);
    preview::ReportViewer* w = preview::ReportViewer::openWindow(QStringLiteral("DR_CT0"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("TRVK - DR_CT0 (DataReport)"));
    const QString group = printed(QStringLiteral("DR_CT0"));
    EXPECT_TRUE(group.contains(QStringLiteral("'그룹명:매출처 [A002]'")));
    EXPECT_TRUE(group.contains(QStringLiteral("'나라상사'")));
    EXPECT_FALSE(group.contains(QStringLiteral("'다우물산'")));
    EXPECT_TRUE(group.contains(QStringLiteral("'우리회사'")));
    EXPECT_TRUE(group.contains(QStringLiteral("' - 1 / 1 -'")));

    // After the close no window remains, so the following fill opens a fresh one, and it keeps
    // nothing of the earlier group.
    closeWindow(QStringLiteral("DR_CT0"));
    EXPECT_FALSE(preview::ReportViewer::openWindow(QStringLiteral("DR_CT0")));
    m.mnuCT_TypeA_Click(0);
    const QString all = printed(QStringLiteral("DR_CT0"));
    EXPECT_FALSE(all.contains(QStringLiteral("그룹명")));
    EXPECT_TRUE(all.contains(QStringLiteral("'다우물산'")));
}

TEST_F(ReportHooksTest, RefillingAnOpenWindowKeepsOneWindow)
{
    lookup::PopupMenus& m = lookup::MNU_POP();
    m.mnuCT_TypeA_Click(0);
    preview::ReportViewer* first = preview::ReportViewer::openWindow(QStringLiteral("DR_CT0"));
    m.cWhereStr = QStringLiteral("A003");
    m.cWhereStrTitle = QStringLiteral("기타 [A003]");
    // Refilling with group A003 keeps the same viewer but replaces its contents, so the A002
    // customer is no longer printed.
    m.mnuCT_TypeA_Click(1);
    EXPECT_EQ(preview::ReportViewer::openWindow(QStringLiteral("DR_CT0")), first);
    EXPECT_FALSE(printed(QStringLiteral("DR_CT0")).contains(QStringLiteral("'나라상사'")));
}

TEST_F(ReportHooksTest, CardAndProductList)
{
    lookup::PopupMenus& m = lookup::MNU_POP();
    m.strCTCode = QStringLiteral("2001");
    // Choice 3 prints the card of the customer in strCTCode.
    m.mnuCT_TypeA_Click(3);
    const QString card = printed(QStringLiteral("DR_CT2"));
    EXPECT_TRUE(card.contains(QStringLiteral("'나라상사'")));      // the title
    EXPECT_TRUE(card.contains(QStringLiteral("'123-45-67890'")));  // lblCTNO
    EXPECT_TRUE(card.contains(QStringLiteral("'www.nara.kr'")));   // lblCTWEB
    EXPECT_TRUE(card.contains(QStringLiteral("'MEMO'")));

    m.PRKIND = QStringLiteral("B001");
    m.cWhereStrTitle = QStringLiteral("문구 [B001]");
    // The product list is limited to kind PRKIND and headed by cWhereStrTitle.
    m.mnuPrint_TypeB_Click(0);
    const QString products = printed(QStringLiteral("DR_PR0"));
    EXPECT_TRUE(products.contains(QStringLiteral("'PGM_ID : DR_PR0'")));
    EXPECT_TRUE(products.contains(QStringLiteral("'분류명:문구 [B001]'")));
    EXPECT_TRUE(products.contains(QStringLiteral("'1,200'")));
}

// A layout name that no table holds is said to the user, never passed over.
TEST_F(ReportHooksTest, AnUnknownLayoutIsShownAsAnError)
{
    // Message boxes are answered by default without waiting, and the shown list is emptied so the
    // single message counted is this test's.
    hv::MessageService::setResponder(hv::answerDefault);
    hv::MessageService::clearShown();
    // A report with only a layout name, which no table holds.
    lookup::MnuPopReport r;
    r.layout = QStringLiteral("DR_NONE");
    ShowFilledReport(std::move(r));
    EXPECT_FALSE(preview::ReportViewer::openWindow(QStringLiteral("DR_NONE")));
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    EXPECT_EQ(hv::MessageService::shown().front().text, QStringLiteral("인쇄 양식 [DR_NONE] 을(를) 찾을 수 없습니다."));
    EXPECT_EQ(hv::MessageService::shown().front().icon, hv::MsgIcon::Critical);
    hv::MessageService::clearResponder();
}
