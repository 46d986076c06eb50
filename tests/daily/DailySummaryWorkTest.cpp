// Both daily summary prints fill WORK through one routine, each with its own column map and its
// own layout; every text is a bound value.
#include "daily/DailySummary.h"

#include "lookup/DailySummaryWork.h"
#include "platform/Grid.h"
#include "preview/BandedLayouts.h"
#include "support/CompanyTest.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

namespace {

class DailySummaryWorkTest : public CompanyTest {
protected:
    // The grid holds a caption row and two tab-separated data rows across nine columns. The first
    // is a detail line with quotes in its texts, a thousands separator in 1,234 and a negative -7;
    // the second is a day total with blank cells.
    void SetUpCompany() override
    {
        grid.setCols(9);
        grid.setRows(1);
        grid.setFixedRows(1);
        grid.addItem(QStringLiteral("2024-03-01\t김's 상회\t'볼펜'  외 1\t1,234\t100\t50.5\t-7\tC1\t"));
        grid.addItem(QStringLiteral("[일계]\t\t\t1234\t100\t50.5\t\t\t"));
    }

    // Reads WORK back as one line per row, keyed by COL11 from 1 up to the row count, with NULL
    // shown as an empty cell. A leftover row or a gap in the numbering therefore shows up as a
    // wrong line.
    QStringList work()
    {
        const QStringList cols = {QStringLiteral("COL0"), QStringLiteral("COL1"), QStringLiteral("COL2"),
                                  QStringLiteral("COL7"), QStringLiteral("COL8"), QStringLiteral("COL9"),
                                  QStringLiteral("COL10"), QStringLiteral("COL11")};
        QStringList out;
        for (int r = 1; r <= company.scalar(QStringLiteral("SELECT COUNT(*) FROM WORK")).toInt(); ++r) {
            QStringList cells;
            for (const QString& c : cols)
                cells << company.scalar(QStringLiteral("SELECT COALESCE(%1,'') FROM WORK WHERE COL11 = ?").arg(c), {r});
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    hv::Grid grid;
};

TEST_F(DailySummaryWorkTest, BothMapsWithAQuoteInTheTexts)
{
    // The daily map writes 1234, 100, 50.5 and -7 into COL7 to COL10, putting 0 in the day total's
    // blank. The popup map leaves COL8 empty, shifts 100 and 50.5 one column right and drops -7;
    // both number the rows in COL11.
    const struct {
        const std::vector<lookup::WorkNumberColumn>& map;
        QStringList rows;
    } cases[] = {
        {lookup::DailySummaryWorkColumns(),
         {QStringLiteral("2024-03-01|김's 상회|'볼펜'  외 1|1234|100|50.5|-7|1"), QStringLiteral("[일계]|||1234|100|50.5|0|2")}},
        {lookup::PopupSummaryWorkColumns(),
         {QStringLiteral("2024-03-01|김's 상회|'볼펜'  외 1|1234||100|50.5|1"), QStringLiteral("[일계]|||1234||100|50.5|2")}},
    };
    for (const auto& c : cases) {
        // A stale row numbered 9 goes in first; the two-line result shows that each fill empties
        // WORK before it writes.
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO WORK (COL0, COL11) VALUES ('old', 9)")));
        QString error;
        ASSERT_TRUE(lookup::FillDailySummaryWork(grid, c.map, &error)) << error.toStdString();
        EXPECT_EQ(work(), c.rows);
    }
}

TEST_F(DailySummaryWorkTest, ThePrintShowsTheRowsAndThePanel)
{
    // Start date, end date, customer text and an array of panel texts left empty; indexes 0 and 15
    // are set below.
    daily::DailySummaryPrintHead head{QStringLiteral("2024-03-01"), QStringLiteral("2024-03-31"),
                                      QStringLiteral("C1 김's 상회"), {}};
    head.panelTexts[0] = QStringLiteral("1");
    // panelTexts[15] lands in label lbl16 of Section5, as checked at the end.
    head.panelTexts[15] = QStringLiteral("4,790");
    const preview::ReportPrint p = daily::DailySummaryPrint(grid, head);
    // When the print stops, ready() is false and notice() carries the message and title.
    ASSERT_TRUE(p.ready()) << p.notice().text.toStdString();
    EXPECT_EQ(p.report.name(), QStringLiteral("DR_REP_DAY_02"));
    EXPECT_TRUE(p.report.landscape);
    ASSERT_EQ(p.report.records().size(), 2U);
    // The first record keeps the quoted customer name exactly as it stood in the grid.
    EXPECT_EQ(p.report.records()[0].value(QStringLiteral("COL1")).toString(), QStringLiteral("김's 상회"));
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section4"), QStringLiteral("lblDate")),
              QStringLiteral("일자 : 2024-03-01 ~ 2024-03-31"));
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section4"), QStringLiteral("lblCT")), QStringLiteral("거래처:C1 김's 상회"));
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section4"), QStringLiteral("lblPGID")), QStringLiteral("PGID:DR_REP_DAY_02"));
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section5"), QStringLiteral("lbl16")), QStringLiteral("4,790"));

    // Nothing under the caption row; then a table that refuses the rows says why.
    hv::Grid empty;
    empty.setCols(9);
    empty.setRows(1);
    empty.setFixedRows(1);
    // A grid with only its caption row yields the nothing-to-print notice.
    const preview::ReportPrint none = daily::DailySummaryPrint(empty, head);
    EXPECT_EQ(none.notice().text, preview::kNothingToPrint);
    EXPECT_EQ(none.notice().title, QStringLiteral("확인"));
    // A trigger that aborts every insert into WORK makes the fill fail. The notice then joins a
    // fixed failure text with the database message and carries the error title.
    run({"CREATE TRIGGER WORK_FULL BEFORE INSERT ON WORK BEGIN SELECT RAISE(ABORT, 'work full'); END"});
    const preview::ReportPrint refused = daily::DailySummaryPrint(grid, head);
    EXPECT_FALSE(refused.ready());
    EXPECT_TRUE(refused.notice().text.startsWith(QStringLiteral("임시파일생성에 실패해습니다.")));
    EXPECT_TRUE(refused.notice().text.contains(QStringLiteral("work full")));
    EXPECT_EQ(refused.notice().title, QStringLiteral("오류"));
}

TEST(DailySummaryLayouts, ThePopupTwinDiffersOnlyInItsHeadings)
{
    const auto own = preview::FindReportLayout(QStringLiteral("DR_REP_DAY_02"));
    const auto twin = preview::FindReportLayout(QStringLiteral("DR_DAY0"));
    ASSERT_TRUE(own && twin);
    preview::BandedReport a(*own), b(*twin);
    // setCaption answers whether the band holds a label of that name. Equal answers for every band
    // and name mean both layouts carry the same labels there, and the three checks after the loops
    // show these answers are true for the labels the print fills.
    for (const char* band : {"Section4", "Section3", "Section5"}) {
        for (const char* name : {"lblDate", "lblCT", "lblPGID", "lblRctname", "lbl1", "lbl16"}) {
            EXPECT_EQ(a.setCaption(QString::fromUtf8(band), QString::fromUtf8(name), QStringLiteral("x")),
                      b.setCaption(QString::fromUtf8(band), QString::fromUtf8(name), QStringLiteral("x")));
        }
    }
    EXPECT_TRUE(a.setCaption(QStringLiteral("Section4"), QStringLiteral("lblCT"), QString()));
    EXPECT_TRUE(a.setCaption(QStringLiteral("Section3"), QStringLiteral("lblRctname"), QString()));
    EXPECT_TRUE(a.setCaption(QStringLiteral("Section5"), QStringLiteral("lbl16"), QString()));
    // The heading Label6 in Section2 reads differently in the two layouts.
    EXPECT_EQ(a.captionOf(QStringLiteral("Section2"), QStringLiteral("Label6")), QStringLiteral("입금액"));
    EXPECT_EQ(b.captionOf(QStringLiteral("Section2"), QStringLiteral("Label6")), QStringLiteral("수금액"));
    EXPECT_TRUE(b.landscape);
}

}  // namespace
