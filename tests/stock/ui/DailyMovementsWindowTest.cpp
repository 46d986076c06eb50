// The daily receipts and issues window: the caption follows the mode, the two caption rows stay,
// and a double-click hands the picked day as both ends of the ledger's period.
#include "stock/ui/DailyMovementsWindow.h"

#include "platform/Grid.h"
#include "stock/StockListBook.h"
#include "stock/ui/StockOpeners.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

namespace {

class DailyMovementsWindowTest : public StockListBookTest {
protected:
    void SetUpCompany() override
    {
        EnsureTestApplication();
        StockListBookTest::SetUpCompany();
    }
    void TearDown() override { stock::stockOpeners() = {}; }
};

TEST_F(DailyMovementsWindowTest, MonthToDateAndTheLedgerHandOver)
{
    stock::DailyMovementsWindow w;
    EXPECT_EQ(w.RDATE()->date(), QDate(2026, 3, 5));
    w.Check1()->setChecked(true);
    w.Combo1()->setCurrentIndex(w.Combo1()->findText(QStringLiteral("W1 본창고")));
    w.Command1(0)->click();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("당월 입출 재고현황"));
    hv::Grid& g = w.grid();
    ASSERT_EQ(g.rows(), 5);
    EXPECT_EQ(g.text(0, 4), QStringLiteral("당일입고"));
    EXPECT_EQ(g.text(1, 4), QStringLiteral("매입"));
    EXPECT_EQ(g.text(3, 0), QStringLiteral("P1"));
    EXPECT_EQ(g.text(3, 4), QStringLiteral("10"));
    EXPECT_EQ(g.text(3, 8), QStringLiteral("12"));

    std::vector<stock::LedgerHandOver> handed;
    stock::stockOpeners().productLedger = [&](const stock::LedgerHandOver& h) { handed.push_back(h); };
    w.openLedger(3);
    w.Combo1()->setCurrentIndex(0);
    w.openLedger(2);
    w.openLedger(1);  // a caption row
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[0].rPRCODE, QStringLiteral("P1"));
    EXPECT_EQ(handed[0].rCTCODE, QStringLiteral("W1 본창고"));
    EXPECT_EQ(handed[0].rEDCODE, QStringLiteral("2026-03-05"));
    EXPECT_EQ(handed[0].rEDCODE1, QStringLiteral("2026-03-05"));
    EXPECT_EQ(handed[1].rPRCODE, QStringLiteral("P2"));
    EXPECT_TRUE(handed[1].rCTCODE.isEmpty());  // all depots

    w.Check1()->setChecked(false);
    w.Command1(0)->click();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("일일 입출 재고현황"));
}

// Only the captions merge: the plain captions span both rows, each movement caption its two
// columns, and equal data cells of a mergeable column stay apart.
TEST_F(DailyMovementsWindowTest, OnlyTheCaptionsMerge)
{
    stock::DailyMovementsWindow w;
    w.Command1(0)->click();
    hv::Grid& g = w.grid();
    ASSERT_GE(g.rows(), 4);
    for (int r : {2, 3})
        g.setText(r, 3, QStringLiteral("EA"));
    using Runs = std::vector<hv::GridMergedRun>;
    EXPECT_EQ(g.mergedRuns(), (Runs{{0, 0, 2}, {0, 1, 2}, {0, 2, 2}, {0, 3, 2}, {0, 8, 2}, {0, 9, 2},
                                    {0, 4, 1, 2}, {0, 6, 1, 2}}));
}

}  // namespace
