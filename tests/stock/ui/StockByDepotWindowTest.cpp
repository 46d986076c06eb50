// The stock-by-warehouse window: the list with its remark heading and merged product cells, the
// header filter, a failed read said in a message, and the double-click's hand-over to the
// product ledger.
#include "stock/ui/StockByDepotWindow.h"

#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "stock/StockListBook.h"
#include "stock/ui/StockOpeners.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class StockByDepotWindowTest : public StockListBookTest {
protected:
    void SetUpCompany() override
    {
        EnsureTestApplication();
        StockListBookTest::SetUpCompany();
    }
    void TearDown() override { stock::stockOpeners() = {}; }
};

TEST_F(StockByDepotWindowTest, ListsAndHandsTheRowToTheProductLedger)
{
    stock::StockByDepotWindow w;
    w.show();
    EXPECT_EQ(w.Combo1(1)->currentText(), QStringLiteral("전체보기"));
    w.VornList()->setCurrentIndex(5);
    w.Command1(0)->click();
    hv::Grid& g = w.grid();
    ASSERT_EQ(g.rows(), 6);
    EXPECT_EQ(g.text(0, 8).trimmed(), QStringLiteral("입 고 가"));
    EXPECT_EQ(g.text(3, 3), QStringLiteral("W1 본창고"));
    EXPECT_EQ(g.text(2, 4), QStringLiteral("3.25"));
    EXPECT_EQ(g.displayText(3, 4), QStringLiteral("17.00"));
    EXPECT_EQ(w.LBL_MSG()->text(), QStringLiteral("5 개의 자료를 찾았습니다."));
    EXPECT_TRUE(g.colMerge(0));

    std::vector<stock::LedgerHandOver> handed;
    stock::stockOpeners().productLedger = [&](const stock::LedgerHandOver& h) { handed.push_back(h); };
    w.openLedger(4);  // P1 in W002
    w.openLedger(0);  // the caption row
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].rPRCODE, QStringLiteral("P1"));
    EXPECT_EQ(handed[0].rCTCODE, QStringLiteral("W002 외부창고"));
    EXPECT_TRUE(handed[0].rEDCODE.isEmpty());
    EXPECT_TRUE(handed[0].rEDCODE1.isEmpty());

    // The header filter lists once; the next 보기 lists everything again.
    w.openHeaderFilter(3, 1);
    ASSERT_TRUE(w.SerchWhere()->isVisible());
    w.SerchWhere()->setText(QStringLiteral("볼"));
    emit w.SerchWhere()->returnPressed();
    EXPECT_FALSE(w.SerchWhere()->isVisible());
    EXPECT_EQ(g.rows(), 3);
    w.Command1(0)->click();
    EXPECT_EQ(g.rows(), 6);
}

TEST_F(StockByDepotWindowTest, AFailedReadIsSaid)
{
    stock::StockByDepotWindow w;
    run({"ALTER TABLE PR RENAME TO PR_GONE"});
    w.Command1(0)->click();
    EXPECT_EQ(w.grid().rows(), 1);
    EXPECT_EQ(lastMessage().icon, hv::MsgIcon::Critical);
    EXPECT_TRUE(lastMessage().text.startsWith(QStringLiteral("자료를 읽지 못했습니다.")));
}

}  // namespace
