// The valuation dialog as the sales-profit report opens it: its caption by the cost basis, one run
// per opening, the progress shown and the closing message of what went through.
#include "stock/ui/ValuationWindow.h"

#include "platform/ui/MessageService.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Every test gets a fresh company database. SetUp adds product A in group B001 and two stock rows
// in depot 1000: a receipt R1 of 5 at 100 on 2025-01-02 and a sale S1 of 2 on 2025-01-03. It then
// clears the shown messages.
class ValuationWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureTestApplication();
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        ASSERT_TRUE(db.exec("INSERT INTO PR (PR_CODE, PR_NAME, KIND_CODE, PR_CK) VALUES ('A', '가품목', 'B001', 'Y')"));
        ASSERT_TRUE(db.exec("INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE, IV_DATE, IV_GU, IV_IO, IV_PRCODE, IV_INQTY, IV_INUP, "
                            "IV_OTQTY) VALUES ('R1', 1, '1000', '2025-01-02', '23', '1', 'A', 5, 100, 0), "
                            "('S1', 1, '1000', '2025-01-03', '13', '2', 'A', 0, 0, 2)"));
        hv::MessageService::clearShown();
    }

    TestCompany db;
};

TEST_F(ValuationWindowTest, OneRunPerOpeningEndsWithItsMessage)
{
    stock::ValuationWindow w;
    // Cost basis "3" adds "(선입선출)" to the caption, and this is the basis under which a click runs
    // the valuation.
    w.GUBUN = QStringLiteral("3");
    w.SDATE = QStringLiteral("2025-01-01");
    w.EDATE = QStringLiteral("2025-12-31");
    w.show();
    EXPECT_EQ(w.windowTitle(), "재고평가하기   (선입선출)");
    w.Combo1()->setEditText(QString());  // every group
    w.Command1()->click();
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    // The closing message is the caption followed by " 성공" and padding spaces, under the title
    // "완료".
    EXPECT_EQ(hv::MessageService::shown()[0].text, "재고평가하기   (선입선출) 성공       ");
    EXPECT_EQ(hv::MessageService::shown()[0].title, "완료");
    // After the run, Label1(0) shows the last product handled as "code - name", and the progress
    // bar stands at its maximum.
    EXPECT_EQ(w.Label1(0)->text(), "A - 가품목");
    EXPECT_EQ(w.ProgressBar2()->value(), w.ProgressBar2()->maximum());
    // The sale is valued from the earlier receipt: 2 out × 100 gives 200.
    EXPECT_EQ(db.scalar("SELECT IV_SLAMT FROM IV WHERE PE_ID = 'S1'"), "200");
    // Once a run is done, Command1 is disabled and only Command2 stays usable, so a window runs at
    // most once per opening.
    EXPECT_FALSE(w.Command1()->isEnabled());
    EXPECT_TRUE(w.Command2()->isEnabled());
}

TEST_F(ValuationWindowTest, AnotherCostBasisNeitherNamesItNorRuns)
{
    stock::ValuationWindow w;
    // Under basis "1" the caption gets no suffix, the click shows no message, and the sale keeps
    // no amount (COALESCE turns the null into 0).
    w.GUBUN = QStringLiteral("1");
    w.show();
    EXPECT_EQ(w.windowTitle(), "재고평가하기");
    w.Combo1()->setEditText(QString());
    w.Command1()->click();
    EXPECT_TRUE(hv::MessageService::shown().empty());
    EXPECT_EQ(db.scalar("SELECT COALESCE(IV_SLAMT, 0) FROM IV WHERE PE_ID = 'S1'"), "0");
}

}  // namespace
