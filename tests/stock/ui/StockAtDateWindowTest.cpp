// The stock-at-a-date window: the list with the stock value below it, the labels that reset the
// date, a failed read that leaves no value, and a double-click that hands the picked date as the
// ledger's end.
#include "stock/ui/StockAtDateWindow.h"

#include "platform/Grid.h"
#include "stock/StockListBook.h"
#include "stock/ui/StockOpeners.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

namespace {

class StockAtDateWindowTest : public StockListBookTest {
protected:
    // The test application is ensured before the base class sets up the company.
    void SetUpCompany() override
    {
        EnsureTestApplication();
        StockListBookTest::SetUpCompany();
    }
    // Clearing the openers drops a test's productLedger capture so it cannot outlive the test.
    void TearDown() override { stock::stockOpeners() = {}; }
};

TEST_F(StockAtDateWindowTest, ListsWithTheStockValueAndHandsTheDateToTheLedger)
{
    stock::StockAtDateWindow w;
    w.RDATE()->setDate(QDate(2026, 3, 5));
    // Picks the value item by its prefix: column 7 takes its name as the caption, and Label7 shows
    // the stock value under the list.
    w.VornList()->setCurrentIndex(w.VornList()->findText(QStringLiteral("총평균금액"), Qt::MatchStartsWith));
    w.Command1(0)->click();
    hv::Grid& g = w.grid();
    ASSERT_EQ(g.rows(), 4);
    EXPECT_EQ(g.text(0, 7), QStringLiteral("총평균금액"));
    EXPECT_EQ(g.text(1, 7), QStringLiteral("85,000"));
    EXPECT_EQ(w.Label7()->text(), QStringLiteral("86,785"));
    EXPECT_EQ(w.LBL_MSG()->text(), QStringLiteral("3 개의 자료를 찾았습니다."));

    std::vector<stock::LedgerHandOver> handed;
    stock::stockOpeners().productLedger = [&](const stock::LedgerHandOver& h) { handed.push_back(h); };
    w.Combo1(1)->setCurrentIndex(w.Combo1(1)->findText(QStringLiteral("W002 외부창고")));
    // Row 2 hands P1, the depot chosen in Combo1(1), and the date picked as the ledger's end,
    // leaving the start empty.
    w.openLedger(2);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].rPRCODE, QStringLiteral("P1"));
    EXPECT_EQ(handed[0].rCTCODE, QStringLiteral("W002 외부창고"));
    EXPECT_EQ(handed[0].rEDCODE, QStringLiteral("2026-03-05"));
    EXPECT_TRUE(handed[0].rEDCODE1.isEmpty());

    // setToday reads the session clock, so moving the clock moves the date it sets.
    session->clockFixedAt = QDateTime(QDate(2026, 4, 1), QTime(9, 0));
    w.setToday();
    EXPECT_EQ(w.RDATE()->date(), QDate(2026, 4, 1));

    // With IV renamed the listing fails: only the caption row stays, Label7 is cleared and a
    // critical message is shown.
    run({"ALTER TABLE IV RENAME TO IV_GONE"});
    w.Command1(0)->click();
    EXPECT_EQ(g.rows(), 1);
    EXPECT_TRUE(w.Label7()->text().isEmpty());
    EXPECT_EQ(lastMessage().icon, hv::MsgIcon::Critical);
}

}  // namespace
