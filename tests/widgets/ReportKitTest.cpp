/*
 * Tests the report helpers. setUpReportGrid builds a GridView's caption row, fillReportRows and
 * fillRows load rows and colour the total rows, and gridRows reads them back. onDrillDown reports
 * double clicks on data rows, and addPeriodStrip and firstOfMonth set report dates. The fixture
 * sets the session's total-row colour to a known value and restores it afterwards, and clears
 * shown messages so each test counts only its own.
 */
#include "widgets/ReportPeriod.h"
#include "widgets/ReportRows.h"
#include "widgets/ButtonRow.h"

#include "data/Clock.h"
#include "data/Session.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "support/TestCompany.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class ReportKitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureTestApplication();
        hv::MessageService::setResponder(hv::answerDefault);
        hv::MessageService::clearShown();
        savedColour_ = hv::session().gTotalRowColor;
        hv::session().gTotalRowColor = QStringLiteral("12632256");  // light grey, as a colour number
        view_ = new hv::GridView(&window_);
        hv::setUpReportGrid(view_, {{"거래처", 1500}, {"금액", 1200, hv::GridAlign::Right}});
    }
    void TearDown() override { hv::session().gTotalRowColor = savedColour_; }

    hv::Grid& grid() { return *view_->grid(); }

    QWidget window_;
    hv::GridView* view_ = nullptr;
    QString savedColour_;
};

TEST_F(ReportKitTest, RowsComeInWithTheTotalRowsColouredAndOldRowsGone)
{
    hv::ReportGrid rows;
    // `ok` marks a successful read; the failure test leaves it unset and sets `error` instead.
    rows.ok = true;
    rows.addData({QStringLiteral("가나상사"), QStringLiteral("1250000")});
    rows.addData({QStringLiteral("다라상회"), QStringLiteral("-3500")});
    rows.addTotal({QStringLiteral("[합계]"), QStringLiteral("1246500")});
    ASSERT_TRUE(hv::fillReportRows(grid(), rows, &window_));
    ASSERT_TRUE(hv::fillReportRows(grid(), rows, &window_));  // a second view replaces the first
    // Caption row, two data rows and one total row: 4 rather than 7, because the second fill
    // replaced the first.
    ASSERT_EQ(grid().rows(), 4);
    EXPECT_EQ(grid().text(0, 1), QStringLiteral("금액"));
    // displayText gives the cell as shown, 1250000 appearing grouped as 1,250,000.
    EXPECT_EQ(grid().displayText(1, 1), QStringLiteral("1,250,000"));
    // Only the total row, row 3, has a background colour, and it has one in every cell.
    EXPECT_FALSE(grid().cellBackColor(2, 0).isValid());
    EXPECT_TRUE(grid().cellBackColor(3, 0).isValid());
    EXPECT_TRUE(grid().cellBackColor(3, 1).isValid());
    EXPECT_TRUE(hv::MessageService::shown().empty());
}

TEST_F(ReportKitTest, AFailedReadIsShownAndLeavesOnlyTheCaptionRow)
{
    hv::ReportGrid good;
    good.ok = true;
    good.addData({QStringLiteral("가나상사"), QStringLiteral("1")});
    good.addTotal({QStringLiteral("[합계]"), QStringLiteral("1")});
    ASSERT_TRUE(hv::fillReportRows(grid(), good, &window_));
    hv::ReportGrid failed;
    // With only an error text, the fill returns false, drops the earlier rows and shows one
    // message that starts with a fixed line and carries the error.
    failed.error = QStringLiteral("no such table: IV");
    EXPECT_FALSE(hv::fillReportRows(grid(), failed, &window_));
    EXPECT_EQ(grid().rows(), 1);
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    EXPECT_TRUE(hv::MessageService::shown()[0].text.startsWith(QStringLiteral("자료를 읽지 못했습니다.")));
    EXPECT_TRUE(hv::MessageService::shown()[0].text.contains(QStringLiteral("no such table: IV")));
}

TEST_F(ReportKitTest, RowsMarkedByTheirOwnCellsAndReadBack)
{
    const std::vector<QStringList> rows = {{QStringLiteral("가"), QStringLiteral("1")},
                                           {QStringLiteral("소계"), QStringLiteral("1")}};
    // The predicate marks a row as a total by its own first cell; gridRows then returns exactly
    // the rows passed in, without the caption row.
    hv::fillRows(grid(), rows, [](const QStringList& r) { return r.value(0) == QStringLiteral("소계"); });
    EXPECT_FALSE(grid().cellBackColor(1, 0).isValid());
    EXPECT_TRUE(grid().cellBackColor(2, 0).isValid());
    EXPECT_EQ(hv::gridRows(grid()), rows);
}

TEST_F(ReportKitTest, ADoubleClickOnACaptionRowOpensNothing)
{
    hv::addReportRow(grid(), {QStringLiteral("가나상사"), QStringLiteral("1")});
    std::vector<int> opened;
    // Double clicks on caption row 0 and on row 5, past the last row, are ignored, so only row 1
    // reaches the callback.
    hv::onDrillDown(view_, [&](int row, int) { opened.push_back(row); });
    emit view_->cellDoubleClicked(0, 0);
    emit view_->cellDoubleClicked(1, 1);
    emit view_->cellDoubleClicked(5, 0);
    EXPECT_EQ(opened, std::vector<int>{1});
}

TEST(ReportPeriodTest, TheDateLabelOfARangeSetsThisMonthUpToToday)
{
    EnsureTestApplication();
    const QDate today = hv::clock::today();
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    // A Range strip has from and to dates and a date button; clicking the button replaces earlier
    // picks with the first of this month through today.
    const hv::PeriodStrip range = hv::addPeriodStrip(row, &window, hv::PeriodKind::Range);
    ASSERT_TRUE(range.dateButton && range.to);
    range.from->setDate(QDate(2020, 5, 17));
    range.to->setDate(QDate(2020, 6, 2));
    range.dateButton->click();
    EXPECT_EQ(range.from->date(), QDate(today.year(), today.month(), 1));
    EXPECT_EQ(range.to->date(), today);

    // A Month strip has no end date and no button, shows only year and month, and starts at today.
    const hv::PeriodStrip month = hv::addPeriodStrip(row, &window, hv::PeriodKind::Month, false);
    EXPECT_EQ(month.to, nullptr);
    EXPECT_EQ(month.dateButton, nullptr);
    EXPECT_EQ(month.from->displayFormat(), QStringLiteral("  yyyy - MM"));
    EXPECT_EQ(month.from->date(), today);
}

TEST(ReportPeriodTest, TheFirstOfAMonth)
{
    // The day becomes 1, also in a leap-year February and when the date is already the first.
    EXPECT_EQ(hv::firstOfMonth(QDate(2026, 12, 15)), QDate(2026, 12, 1));
    EXPECT_EQ(hv::firstOfMonth(QDate(2024, 2, 29)), QDate(2024, 2, 1));
    EXPECT_EQ(hv::firstOfMonth(QDate(2026, 1, 1)), QDate(2026, 1, 1));
}

}  // namespace
