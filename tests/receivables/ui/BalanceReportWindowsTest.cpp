// The three balance report windows on the small balance book: what "보기" lists with its total
// row, a failed read said and leaving no total row, the double-click into the ledgers, the
// preview's header lines, the month print without a work database, and the staff box.
#include "receivables/CreditLimits.h"
#include "receivables/ui/CreditLimitsWindow.h"
#include "receivables/ui/CustomerBalancesWindow.h"
#include "receivables/ui/ReceivableAgingWindow.h"
#include "receivables/ui/ReceivableOpeners.h"
#include "lookup/ui/StaffFilterBox.h"
#include "preview/ui/ReportHandOver.h"
#include "widgets/ReportRows.h"

#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "receivables/BalanceReportBook.h"
#include "support/KeyInput.h"
#include "support/TestSession.h"
#include "widgets/ColorNumber.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

using namespace receivables;

namespace {

struct HandedOver {
    QString ledger;
    QString rDATEMM, rPEGU, rCTCODE;
    bool operator==(const HandedOver&) const = default;
};

class BalanceReportWindowsTest : public BalanceReportBook {
protected:
    void SetUpCompany() override
    {
        BalanceReportBook::SetUpCompany();
        session->gTotalRowColor = QStringLiteral("12632256");
        receivableOpeners().customerLedger = [this](const LedgerHandOver& h) {
            opened.push_back({QStringLiteral("customer"), h.rDATEMM, h.rPEGU, h.rCTCODE});
        };
        receivableOpeners().combinedLedger = [this](const LedgerHandOver& h) {
            opened.push_back({QStringLiteral("combined"), h.rDATEMM, h.rPEGU, h.rCTCODE});
        };
        preview::setPreviewShower([this](const QStringList& head, const hv::Grid& grid) {
            previewHead = head;
            previewRows = grid.rows();
        });
    }
    void TearDown() override
    {
        receivableOpeners() = {};
        preview::setPreviewShower({});
    }

    std::vector<HandedOver> opened;
    QStringList previewHead;
    int previewRows = 0;
};

TEST_F(BalanceReportWindowsTest, BalancesListOpenTheCombinedLedgerAndPreview)
{
    CustomerBalancesWindow w;
    w.setWindowTitle(QStringLiteral("거래처별잔액"));
    w.RDATE()->setDate(QDate(2026, 3, 20));
    w.Command1(0)->click();
    hv::Grid& g = w.grid();
    ASSERT_EQ(g.rows(), 2 + 6 + 1);
    EXPECT_EQ(g.text(2, BalName), QStringLiteral("가나상사"));
    EXPECT_EQ(g.text(8, BalName), QStringLiteral("[합계]"));
    EXPECT_EQ(g.text(8, BalBalance), QStringLiteral("970"));
    EXPECT_EQ(g.cellBackColor(8, BalCode), colorFromNumber(QStringLiteral("12632256")));
    // Every amount column groups its thousands, the purchases and payments too.
    for (int c = BalCarriedPrevious; c <= BalBalance; ++c)
        EXPECT_EQ(g.colFormat(c), QStringLiteral("#,###")) << c;

    // The header rows and the total row open nothing; a customer row its combined ledger.
    for (int row : {0, 1, 8, 6})
        emit w.FLEX()->cellDoubleClicked(row, 0);
    EXPECT_EQ(opened, std::vector<HandedOver>({{"combined", "2026-03-20", "", "C003 오'닐 상회"}}));

    w.Command1(2)->click();
    EXPECT_EQ(previewHead, QStringList({"거래처별잔액", "REP_PE_52", "( 기준년월: 2026-03 ) ", "PGID : PREVIEW_05"}));
    EXPECT_EQ(previewRows, 9);

    // The company has no work database yet: the month print shows the work database's message.
    hv::MessageService::clearShown();
    w.Command1(3)->click();
    ASSERT_FALSE(hv::MessageService::shown().empty());
    EXPECT_EQ(hv::MessageService::shown().front().title, QStringLiteral("확인"));
    EXPECT_TRUE(hv::MessageService::shown().front().text.startsWith(QStringLiteral("작업DB에 연결할 수 없습니다.")));
}

// "전월" and "당월" span their five columns; name, phone and code span both caption rows, and
// "잔액" stands in each row.
TEST_F(BalanceReportWindowsTest, BalancesCaptionsSpanTheirCells)
{
    CustomerBalancesWindow w;
    using Runs = std::vector<hv::GridMergedRun>;
    EXPECT_EQ(w.grid().mergedRuns(), (Runs{{0, 0, 2}, {0, 1, 2}, {0, 13, 2}, {0, 2, 1, 5}, {0, 7, 1, 5}}));
}

TEST_F(BalanceReportWindowsTest, AFailedReadIsSaidAndLeavesNoTotalRow)
{
    CustomerBalancesWindow balances;
    balances.RDATE()->setDate(QDate(2026, 3, 20));
    balances.Command1(0)->click();
    ASSERT_EQ(balances.grid().rows(), 9);
    ReceivableAgingWindow aging;
    CreditLimitsWindow credit;
    ASSERT_TRUE(company.exec(QStringLiteral("DROP TABLE CT")));
    const std::function<void()> views[] = {[&] { balances.Command1(0)->click(); }, [&] { aging.Command1(0)->click(); },
                                           [&] { credit.Command1(0)->click(); }};
    const hv::Grid* grids[] = {&balances.grid(), &aging.grid(), &credit.grid()};
    for (int i = 0; i < 3; ++i) {
        hv::MessageService::clearShown();
        views[i]();
        EXPECT_EQ(lastMessage().title, QStringLiteral("조회오류")) << i;
        EXPECT_TRUE(lastMessage().text.contains(QStringLiteral("CT"))) << i;
        // The one read-failure text every report window gives.
        EXPECT_TRUE(lastMessage().text.startsWith(hv::readFailedText(QString()))) << i;
        EXPECT_EQ(grids[i]->rows(), grids[i]->fixedRows()) << i;
    }
    // Nothing of the failed list goes to the month print either: REP1 would only be emptied.
    EXPECT_EQ(balances.grid().rows(), 2);
}

TEST_F(BalanceReportWindowsTest, AgingMarksTheOpenBucketsAndOpensTheSalesLedger)
{
    ReceivableAgingWindow w;
    w.RDATE()->setDate(QDate(2026, 3, 10));
    w.Command1(0)->click();
    hv::Grid& g = w.grid();
    ASSERT_EQ(g.rows(), 1 + 4 + 1);
    // 가나상사: turnover month 3, the buckets M to M-3 marked.
    for (int c = AgingFirstBucket; c < AgingCode; ++c)
        EXPECT_EQ(g.cellBackColor(1, c) == QColor(0, 255, 0), c <= AgingFirstBucket + 3) << c;
    EXPECT_EQ(g.text(5, AgingName), QStringLiteral("[연령별합계]"));

    for (int row : {0, 5, 1})
        emit w.FLEX()->cellDoubleClicked(row, 0);
    EXPECT_EQ(opened, std::vector<HandedOver>({{"customer", "2026-03-10", "13", "C001 가나상사"}}));

    // A member of staff: the box's code up to its blank narrows the list and the preview says who.
    w.staff()->txBox()->setText(QStringLiteral("S0000002 홍길동"));
    w.Command1(0)->click();
    ASSERT_EQ(g.rows(), 3);
    EXPECT_EQ(g.text(1, AgingCode), QStringLiteral("C003"));
    w.Command1(2)->click();
    EXPECT_EQ(previewHead.value(3), QStringLiteral("담당자 : S0000002 홍길동"));
    EXPECT_EQ(previewHead.value(1), QStringLiteral("REP_PE_54"));
    // Delete empties the box: all staff again.
    pressKey(w.staff()->txBox(), Qt::Key_Delete);
    EXPECT_TRUE(w.staff()->text().isEmpty());
    w.Command1(2)->click();
    EXPECT_EQ(previewHead.value(3), QStringLiteral("담당자 : 전체"));
}

// The balance shows with digit groups, as the limit and what is left of it do.
TEST_F(BalanceReportWindowsTest, CreditLimitsShowEveryFigureWithDigitGroups)
{
    run({"INSERT INTO CT (CT_CODE, CT_NAME, CT_CL) VALUES ('C009', '큰상사', 5000000)",
         "INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PDATE, PE_CTCODE, PE_TOT, PE_DC) VALUES "
         "('20260310130009ADM', '13', 'J', '1', '2026-03-10', 'C009', 1250000, 0)"});
    CreditLimitsWindow w;
    w.RDATE()->setDate(QDate(2026, 3, 31));
    w.Command1(0)->click();
    const hv::Grid& g = w.grid();
    int row = -1;
    for (int r = g.fixedRows(); r < g.rows(); ++r)
        if (g.text(r, CreditName) == QStringLiteral("큰상사"))
            row = r;
    ASSERT_GE(row, 0);
    EXPECT_EQ(g.displayText(row, CreditBalance), QStringLiteral("1,250,000"));
    EXPECT_EQ(g.displayText(row, CreditLimit), QStringLiteral("5,000,000"));
    EXPECT_EQ(g.displayText(row, CreditRemaining), QStringLiteral("3,750,000"));
}

TEST_F(BalanceReportWindowsTest, CreditLimitsListTheMonth)
{
    CreditLimitsWindow w;
    w.RDATE()->setDate(QDate(2026, 3, 31));
    w.Command1(0)->click();
    hv::Grid& g = w.grid();
    ASSERT_EQ(g.rows(), 3);
    EXPECT_EQ(g.text(2, CreditRemaining), QStringLiteral("-530"));
    w.Command1(2)->click();
    EXPECT_EQ(previewHead, QStringList({"채권대비 여신한도", "REP_PE_55", "( 기준년월 : 2026-03 )", "담당자 : 전체",
                                        "PGID : PREVIEW_07"}));
}

}  // namespace
