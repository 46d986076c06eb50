// The ledger and status windows on the small book: the grid a build leaves (total rows coloured,
// a discount kept as its number), the print header, a failed read shown with no total row, and
// the status's double-click into a ledger that is already open and built.
#include "receivables/ui/CombinedLedgerWindow.h"
#include "receivables/ui/CustomerLedgerWindow.h"
#include "receivables/ui/ReceivableOpeners.h"
#include "receivables/ui/ReceivableStatusWindow.h"

#include "platform/Grid.h"
#include "platform/ui/MessageService.h"
#include "preview/ui/ReportHandOver.h"
#include "receivables/LedgerBook.h"
#include "receivables/LedgerSheet.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using namespace receivables;

class LedgerWindowTest : public LedgerBookTest {
protected:
    void SetUp() override
    {
        LedgerBookTest::SetUp();
        if (HasFatalFailure())
            return;
        session->clockFixedAt = QDateTime(QDate(2027, 1, 31), QTime(9, 0));
        session->gTotalRowColor = QStringLiteral("12648447");
        hv::MessageService::setResponder(hv::answerDefault);
        hv::MessageService::clearShown();
    }
    void TearDown() override
    {
        receivableOpeners() = {};
        preview::setPreviewShower({});
        hv::MessageService::clearResponder();
    }
};

TEST_F(LedgerWindowTest, ABuildFillsTheGridAndTheClosingBalance)
{
    CustomerLedgerWindow w;
    w.rPEGU = "13";
    w.rDATEMM = "2026-12-01";
    w.rCTCODE = "C001 가나상사";
    w.show();
    EXPECT_EQ(w.windowTitle(), "매출처 원장");
    EXPECT_EQ(w.LaCTNAME()->text(), "가나상사");
    EXPECT_EQ(w.grid().rows(), 1);  // nothing is built before "보기"
    w.build();
    const hv::Grid& g = w.grid();
    ASSERT_EQ(g.rows(), 16);
    EXPECT_EQ(g.text(4, LedgerCol::NAME), "[할인:20261203130001ADM]");
    EXPECT_EQ(g.text(4, LedgerCol::RAISE), "-500.5");  // the number; the column's format shows it
    EXPECT_TRUE(g.cellBackColor(1, 0).isValid());        // "[이월]"
    EXPECT_FALSE(g.cellBackColor(2, 0).isValid());
    EXPECT_TRUE(g.cellBackColor(15, 0).isValid());       // "[누계]"
    EXPECT_EQ(g.text(15, LedgerCol::BALANCE), "128599.5");
    EXPECT_EQ(w.LaCTMISU()->text(), hv::Decimal::value("128599.5").format(session->gAmtFormat));
    const QStringList head = w.previewHead();
    ASSERT_EQ(head.size(), 10);
    EXPECT_EQ(head[0], "매출처 원장");
    EXPECT_EQ(head[1], "REP_PE_51");
    EXPECT_EQ(head[2], "( 기간 : 2026-12-01 ~ 2027-01-31 ) ");
    EXPECT_EQ(head[3], "거래처 : 가나상사");
    EXPECT_EQ(head[8], "채권잔액 : " + w.LaCTMISU()->text());
}

// A part of the name typed in the box is searched before the ledger is read: the one customer it
// finds is the ledger's, not a "code" cut out of the typed text.
TEST_F(LedgerWindowTest, ATypedNameBuildsTheLedgerOfTheCustomerItFinds)
{
    CustomerLedgerWindow ledger;
    ledger.rDATEMM = "2026-12-01";
    ledger.show();
    ledger.txBox()->setText("가나");
    ledger.build();
    EXPECT_EQ(ledger.txBox()->text(), "C001 가나상사");
    EXPECT_EQ(ledger.LaCTNAME()->text(), "가나상사");
    ASSERT_EQ(ledger.grid().rows(), 16);
    EXPECT_EQ(ledger.grid().text(15, LedgerCol::BALANCE), "128599.5");
}

// A fill tells the view once, not once per row or column: each telling rebuilds the whole view.
TEST_F(LedgerWindowTest, AFillTellsTheViewOnceWhateverItsRows)
{
    CustomerLedgerWindow ledger;
    ledger.rDATEMM = "2026-12-01";
    ledger.rCTCODE = "C001 가나상사";
    ledger.show();
    int told = 0;
    QObject::connect(&ledger.grid(), &hv::Grid::changed, [&told] { ++told; });
    ledger.build();
    ASSERT_GE(ledger.grid().rows(), 10);
    EXPECT_LE(told, 2);

    ReceivableStatusWindow status;
    status.rPEGU = "13";
    status.show();
    status.RDATE()->setDate(QDate(2026, 12, 1));
    told = 0;
    QObject::connect(&status.grid(), &hv::Grid::changed, [&told] { ++told; });
    status.showStatus();
    ASSERT_EQ(status.grid().rows(), 6);
    EXPECT_LE(told, 2);
}

// The two caption rows merge across ("전월", "당월" over their three columns); name, phone, staff
// and code merge down, the balance does not.
TEST_F(LedgerWindowTest, StatusCaptionsSpanTheirCells)
{
    ReceivableStatusWindow status;
    status.rPEGU = "13";
    status.show();
    using Runs = std::vector<hv::GridMergedRun>;
    EXPECT_EQ(status.grid().mergedRuns(0, 1),
              (Runs{{0, 0, 2}, {0, 1, 2}, {0, 9, 2}, {0, 10, 2}, {0, 2, 1, 3}, {0, 5, 1, 3}}));
}

TEST_F(LedgerWindowTest, AFailedReadIsShownAndLeavesNoTotalRow)
{
    CombinedLedgerWindow w;
    w.rCTCODE = "C001 가나상사";
    w.show();
    w.build();
    const QString before = w.LaCTMISU()->text();
    ASSERT_FALSE(before.isEmpty());
    ASSERT_TRUE(company.exec("DROP TABLE FN"));
    w.build();
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    EXPECT_EQ(w.grid().rows(), 2);  // the caption row and "[이월]"
    EXPECT_EQ(w.grid().text(1, 0), "[이월]");
    EXPECT_EQ(w.LaCTMISU()->text(), before);
}

TEST_F(LedgerWindowTest, TheStatusDrillsIntoTheOpenLedgerAndBuildsItAgain)
{
    CustomerLedgerWindow ledger;
    ledger.rPEGU = "23";
    ledger.rCTCODE = "C002 다라상회";
    ledger.show();
    ledger.build();
    receivableOpeners().customerLedger = [&ledger](const LedgerHandOver& h) {
        ledger.handOver(h.rDATEMM, h.rPEGU, h.rCTCODE);
    };

    ReceivableStatusWindow status;
    status.rPEGU = "13";
    status.show();
    status.RDATE()->setDate(QDate(2026, 12, 1));
    status.showStatus();
    ASSERT_EQ(status.grid().rows(), 6);  // two heading rows, three customers, "[합계]"
    for (int row : {0, 1, 5})
        status.openLedger(row);  // headings and the total row open nothing
    EXPECT_EQ(ledger.txBox()->text(), "C002 다라상회");

    status.openLedger(2);
    EXPECT_EQ(ledger.windowTitle(), "매출처 원장");
    EXPECT_EQ(ledger.txBox()->text(), "C001 가나상사");
    EXPECT_EQ(ledger.LaCTNAME()->text(), "가나상사");
    EXPECT_EQ(ledger.RDATE(0)->date(), QDate(2026, 12, 1));
    EXPECT_EQ(ledger.grid().text(1, LedgerCol::BALANCE), "111000");  // built again: C001's receivable
    EXPECT_EQ(ledger.grid().text(ledger.grid().rows() - 1, LedgerCol::BALANCE), "128599.5");
    EXPECT_EQ(status.previewHead().at(2), "( 기준년월: 2026-12 ) ");
}

TEST_F(LedgerWindowTest, AFailedStatusReadIsShownWithNoRows)
{
    ReceivableStatusWindow status;
    status.show();
    status.RDATE()->setDate(QDate(2026, 12, 1));
    ASSERT_TRUE(company.exec("DROP VIEW sumAC15"));
    hv::MessageService::clearShown();
    status.showStatus();
    EXPECT_EQ(hv::MessageService::shown().size(), 1u);
    EXPECT_EQ(status.grid().rows(), 2);
}

// "인쇄" hands the header and the grid over to the print preview the one way every report does.
TEST_F(LedgerWindowTest, PrintHandsTheHeadAndTheGridToThePreview)
{
    std::vector<std::pair<QStringList, int>> handed;
    preview::setPreviewShower([&handed](const QStringList& head, const hv::Grid& grid) {
        handed.emplace_back(head, grid.rows());
    });
    CustomerLedgerWindow ledger;
    ledger.rDATEMM = "2026-12-01";
    ledger.rCTCODE = "C001 가나상사";
    ledger.show();
    ledger.build();
    ledger.print();
    ReceivableStatusWindow status;
    status.rPEGU = "13";
    status.show();
    status.RDATE()->setDate(QDate(2026, 12, 1));
    status.showStatus();
    status.print();
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[0].first, ledger.previewHead());
    EXPECT_EQ(handed[0].second, ledger.grid().rows());
    EXPECT_EQ(handed[1].first, status.previewHead());
    EXPECT_EQ(handed[1].second, 6);
}

}  // namespace
