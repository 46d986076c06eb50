// The stock-on-hand window and the window of products below proper stock: the list with its
// total rows, the header filter, a failed read, and the double-click that opens the product
// ledger with the row's product and depot.
#include "stock/ui/BelowProperStockWindow.h"
#include "stock/ui/StockOnHandWindow.h"

#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "stock/ComboCodes.h"
#include "stock/StockBook.h"
#include "stock/ui/StockOpeners.h"
#include "widgets/ReportRows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace stock;

namespace {

// Each test runs with its own fixture on a company stock book. SetUpCompany records every
// product-ledger open in `opened` instead of opening a window. TearDown resets the openers, so no
// later code can call a lambda that captured this destroyed fixture.
class StockListWindowsTest : public StockBookTest {
protected:
    void SetUpCompany() override
    {
        EnsureTestApplication();
        StockBookTest::SetUpCompany();
        // With this total-row colour setting, the tests expect total rows painted QColor(255, 0,
        // 0) and data rows left without a cell colour.
        session->gTotalRowColor = QStringLiteral("255");
        // Each hand-over is stored as four strings in the order rPRCODE, rCTCODE, rEDCODE,
        // rEDCODE1, which is the order the expected lists below use.
        stockOpeners().productLedger = [this](const LedgerHandOver& h) {
            opened.push_back({h.rPRCODE, h.rCTCODE, h.rEDCODE, h.rEDCODE1});
        };
    }
    void TearDown() override { stockOpeners() = {}; }

    std::vector<QStringList> opened;
};

// Row 0 is the heading, so only rows 1 to rows() - 1 are collected; a grid holding only the
// heading gives an empty list.
QStringList column(const hv::Grid& g, int col)
{
    QStringList out;
    for (int r = 1; r < g.rows(); ++r)
        out << g.text(r, col);
    return out;
}

TEST_F(StockListWindowsTest, StockOnHandListsWithTotalsAndOpensTheLedgerOfADataRow)
{
    StockOnHandWindow w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("재고 관리"));
    EXPECT_EQ(w.Combo1(1)->currentText(), kAllItems);
    w.Command1(0)->click();
    hv::Grid& g = w.grid();
    // Eight rows are the heading plus seven listed rows. Rows with an empty product code are
    // totals: the grand total ("합계") at row 1, then a total row before the P2 rows and another
    // before the P1 rows. That leaves the four data rows the message counts.
    ASSERT_EQ(g.rows(), 8);
    EXPECT_EQ(column(g, 1), QStringList({"", "", "P2", "P2", "", "P1", "P1"}));
    EXPECT_EQ(column(g, 2).first(), QStringLiteral("합계"));
    EXPECT_EQ(g.text(1, 4), QStringLiteral("259.88"));
    // text() holds the plain value while displayText() shows it formatted with thousands
    // separators.
    EXPECT_EQ(g.displayText(1, 9), QStringLiteral("25,484"));
    EXPECT_EQ(g.cellBackColor(1, 3), QColor(255, 0, 0));
    EXPECT_EQ(g.cellBackColor(2, 3), QColor(255, 0, 0));
    EXPECT_FALSE(g.cellBackColor(3, 3).isValid());
    EXPECT_EQ(w.LBL_MSG()->text(), QStringLiteral("4 개의 자료를 찾았습니다."));

    // A total row opens nothing; a data row its product in its depot.
    emit w.FLEX()->cellDoubleClicked(1, 2);
    emit w.FLEX()->cellDoubleClicked(2, 2);
    EXPECT_TRUE(opened.empty());
    emit w.FLEX()->cellDoubleClicked(7, 3);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QStringList({"P1", "H02 부산창고", "", ""}));

    // The header filter lists once with its condition; the next 보기 without it.
    g.setCurrent(3, 2);
    ASSERT_TRUE(w.openHeaderFilter(2));
    EXPECT_FALSE(w.openHeaderFilter(8));
    w.SerchWhere()->setText(QStringLiteral("볼"));
    // With "볼" the filter keeps a total row, one product total row and the two P1 rows. The next
    // click of Command1(0) lists all eight rows again, so the condition is not carried into the
    // next run.
    w.runHeaderFilter();
    EXPECT_EQ(column(g, 1), QStringList({"", "", "P1", "P1"}));
    w.Command1(0)->click();
    EXPECT_EQ(g.rows(), 8);

    // An ordinary remark item names the last column; the length item keeps that heading.
    w.VornList()->setCurrentIndex(5);
    w.Command1(0)->click();
    EXPECT_EQ(g.text(0, 10), QStringLiteral("입 고 가") + QString(19, QLatin1Char(' ')));
    EXPECT_EQ(g.text(3, 10), QStringLiteral("50.5"));
    w.VornList()->setCurrentIndex(6);
    w.Command1(0)->click();
    EXPECT_EQ(g.text(0, 10), QStringLiteral("입 고 가") + QString(19, QLatin1Char(' ')));
    EXPECT_EQ(g.text(6, 10), QStringLiteral("2,000.00"));
}

TEST_F(StockListWindowsTest, AFailedListSaysWhyAndKeepsOnlyTheHeadings)
{
    StockOnHandWindow stockWindow;
    BelowProperStockWindow shortWindow;
    stockWindow.Command1(0)->click();
    ASSERT_GT(stockWindow.grid().rows(), 1);
    // Dropping the IVK view makes the next read of both windows fail. A first listing runs
    // beforehand to prove the stock window had rows to lose.
    ASSERT_TRUE(company.exec(QStringLiteral("DROP VIEW IVK")));
    for (StockListWindow* w : std::initializer_list<StockListWindow*>{&stockWindow, &shortWindow}) {
        // The shown messages are cleared for each window, so the count checks that every failed
        // read raises exactly one message.
        hv::MessageService::clearShown();
        w->Command1(0)->click();
        EXPECT_EQ(w->grid().rows(), 1) << w->objectName().toStdString();
        EXPECT_EQ(w->LBL_MSG()->text(), QStringLiteral("0 개의 자료를 찾았습니다."));
        ASSERT_EQ(hv::MessageService::shown().size(), 1u);
        EXPECT_EQ(lastMessage().title, QStringLiteral("조회오류"));
        EXPECT_EQ(lastMessage().icon, hv::MsgIcon::Critical);
        // The message starts with the common read-failure text and has more after it, which is the
        // database's reason.
        EXPECT_TRUE(lastMessage().text.startsWith(hv::readFailedText(QString())));
        EXPECT_GT(lastMessage().text.size(), hv::readFailedText(QString()).size());  // the reason under it
    }
}

TEST_F(StockListWindowsTest, BelowProperStockOpensTheLedgerForTheDepotOfTheCombo)
{
    BelowProperStockWindow w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("부족 재고 관리"));
    w.Command1(0)->click();
    // This window lists the heading plus one row per product below proper stock, P1 and P3, with
    // no total rows. The product code is in column 0.
    ASSERT_EQ(w.grid().rows(), 3);
    EXPECT_EQ(column(w.grid(), 0), QStringList({"P1", "P3"}));
    // With the depot combo still on all items, this double-click opens P3 with kAllItems as its
    // depot. The depot always comes from the combo, not from the row.
    emit w.FLEX()->cellDoubleClicked(2, 1);
    const int h02 = w.Combo1(1)->findText(QStringLiteral("H02 부산창고"));
    ASSERT_GE(h02, 0);
    w.Combo1(1)->setCurrentIndex(h02);
    w.Command1(0)->click();
    ASSERT_EQ(w.grid().rows(), 2);
    // After listing only depot H02, row 1 opens P1 with that depot. Row 0 is the heading and opens
    // nothing, so exactly two opens are recorded.
    emit w.FLEX()->cellDoubleClicked(1, 0);
    emit w.FLEX()->cellDoubleClicked(0, 0);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], QStringList({"P3", kAllItems, "", ""}));
    EXPECT_EQ(opened[1], QStringList({"P1", "H02 부산창고", "", ""}));
}

}  // namespace
