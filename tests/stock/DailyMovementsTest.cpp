// Daily receipts and issues: the day against the month to date, a depot, a day without
// movements, the stock column counted from the day's own year, and the print's records.
#include "stock/DailyMovements.h"

#include "platform/RecordingPrinter.h"
#include "stock/StockListBook.h"

using namespace stock;

namespace {

// text() joins a row's six columns with | and rows with newlines, in the order DailyRows returns
// them, so an empty result compares equal to an empty string.
class DailyMovementsTest : public StockListBookTest {
protected:
    static QString text(const std::vector<DailyRow>& rows)
    {
        QStringList out;
        for (const DailyRow& r : rows)
            out << QStringList{r.code,         r.purchases.toText(),   r.otherReceipts.toText(),
                               r.sales.toText(), r.otherIssues.toText(), r.stock.toText()}
                       .join(QLatin1Char('|'));
        return out.join(QLatin1Char('\n'));
    }
};

TEST_F(DailyMovementsTest, DayAgainstMonthToDate)
{
    // code | 매입 | 기타입고 | 매출 | 기타출고 | 현재고
    struct Case {
        const char* name;
        // The filter is the date, whether to sum the month up to it, and a depot code, empty for
        // every depot.
        DailyFilter filter;
        const char* rows;
    } const cases[] = {
        // The sales return counts as another receipt, the transfer both ways; the purchase of
        // 03-10 never counts.
        {"day", {"2026-03-05", false, ""}, "P2|0|0|0.25|0|4.25\nP1|0|4|4|3|17"},
        {"month to date", {"2026-03-05", true, ""}, "P2|0|1|0.25|0|4.25\nP1|10|4|4|3|17\nP4|0|2|0|0|2"},
        {"a day with a purchase only", {"2026-03-02", false, ""}, "P1|10|0|0|0|20"},
        {"one depot", {"2026-03-05", false, "W002"}, "P1|0|3|0|0|5"},
        {"no movement that day", {"2026-03-06", false, ""}, ""},
        {"month of another depot", {"2026-03-31", true, "W1"}, "P2|0|0|0.25|0|3.25\nP1|15|1|4|3|17\nP4|0|2|0|0|2"},
    };
    for (const Case& c : cases) {
        std::vector<DailyRow> rows;
        QString error;
        // ASSERT stops at the first failed read and prints the case name with the error.
        ASSERT_TRUE(DailyRows(c.filter, &rows, &error)) << c.name << " " << error.toStdString();
        EXPECT_EQ(text(rows), QString::fromUtf8(c.rows)) << c.name;
    }
}

TEST_F(DailyMovementsTest, StockOfADayOfAnEarlierYearStartsFromThatYearsOpening)
{
    addPurchaseOf2025();
    std::vector<DailyRow> rows;
    QString error;
    // The stock of 15 counts the purchase of 10 and starts from 2025's opening, not from a later
    // year's.
    ASSERT_TRUE(DailyRows({"2025-06-01", false, ""}, &rows, &error)) << error.toStdString();
    EXPECT_EQ(text(rows), QStringLiteral("P1|10|0|0|0|15"));
}

TEST_F(DailyMovementsTest, PrintRecordsAndLabels)
{
    session->gComName = QStringLiteral("우리회사");
    // Month to date gives the 당월 title and one record per product; record 1 is P1 because rows
    // keep the order P2, P1, P4, and sCOL1 to sCOL5 hold the same five figures as P1's
    // month-to-date row.
    preview::ReportPrint p = DailyPrint({"2026-03-05", true, ""}, QStringLiteral("전체보기"));
    ASSERT_TRUE(p.ready()) << p.error.toStdString();
    EXPECT_EQ(p.report.title, QStringLiteral("당월 입출 재고현황"));
    ASSERT_EQ(p.report.records().size(), 3u);
    const preview::ReportRecord& p1 = p.report.records()[1];
    const QStringList fields = {"COL0", "COL1", "COL2", "PR_UNT", "sCOL1", "sCOL2", "sCOL3", "sCOL4", "sCOL5"};
    QStringList values;
    for (const QString& f : fields)
        values << p1.value(f).toString();
    EXPECT_EQ(values.join(QLatin1Char('|')), QStringLiteral("P1|볼펜|0.5mm|EA|10|4|4|3|17"));
    // RecordingPrinter keeps the printed text, where the shown strings appear quoted.
    hv::RecordingPrinter printer;
    ASSERT_TRUE(p.report.print(printer));
    for (const char* shown : {"'볼펜'", "'EA'", "'당월 입출 재고현황'"})
        EXPECT_TRUE(printer.text().contains(QString::fromUtf8(shown))) << shown;
    // Section2 labels carry the base date, the depot text passed to DailyPrint and the program id;
    // Section3 carries gComName.
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section2"), QStringLiteral("lblDate")),
              QStringLiteral("(기준일 : 2026-03-05 )"));
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section2"), QStringLiteral("lblHCTNAME")),
              QStringLiteral("하치장 : 전체보기"));
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section2"), QStringLiteral("lblPGID")),
              QStringLiteral("PGID : DR_IV_04"));
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section3"), QStringLiteral("lblRctname")), QStringLiteral("우리회사"));

    // A single day with no movements keeps the 일일 title but yields the nothing-to-print notice.
    p = DailyPrint({"2026-03-06", false, ""}, QStringLiteral("전체보기"));
    EXPECT_EQ(p.report.title, QStringLiteral("일일 입출 재고현황"));
    EXPECT_EQ(p.notice().text, preview::kNothingToPrint);
}

TEST_F(DailyMovementsTest, AFailedReadSaysWhy)
{
    // Renaming PR makes the query fail, so DailyRows returns false and fills error.
    run({"ALTER TABLE PR RENAME TO PR_GONE"});
    std::vector<DailyRow> rows;
    QString error;
    EXPECT_FALSE(DailyRows({"2026-03-05", false, ""}, &rows, &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
