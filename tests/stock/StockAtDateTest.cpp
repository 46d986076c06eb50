// Stock at a date: the opening stock of the date's own year and that year's movements, the
// filters, the remark items with the total average and the stock value, a product whose average
// quantity is 0, the print's records, and a failed read.
#include "stock/StockAtDate.h"

#include "platform/RecordingPrinter.h"
#include "stock/StockListBook.h"

using namespace stock;

namespace {

class StockAtDateTest : public StockListBookTest {
protected:
    // Renders a result as one "code|qty|remark" line per row, then "= " and the total, or "= -"
    // when no total is set. So a row list of P2 at 4.25 with no remark and no total reads
    // "P2|4.25|\n= -".
    static QString text(const DateStock& stock)
    {
        QStringList out;
        for (const DateStockRow& r : stock.rows)
            out << r.code + QLatin1Char('|') + r.qty.toText() + QLatin1Char('|') + r.remark;
        out << QStringLiteral("= ") + (stock.total ? stock.total->toText() : QStringLiteral("-"));
        return out.join(QLatin1Char('\n'));
    }

    // Returns the position of the remark item whose caption matches, or -1 when none does. -1 is
    // also the filter's no-remark value, so a caption that matches nothing runs the case as if no
    // remark were asked.
    static int item(const char* caption)
    {
        const RemarkItems& items = DateRemarkItems();
        for (size_t i = 0; i < items.size(); ++i)
            if (RemarkCaption(items[i]) == QString::fromUtf8(caption))
                return static_cast<int>(i);
        return -1;
    }
};

// Figures at 2026-03-05 for P1 are 8 + 2 opening, +10 bought, -4 sold, +1 returned, and the W1 ->
// W002 move nets 0, giving 17. P2 is 3.5 + 1 - 0.25 = 4.25. The 03-10 purchase and the 2025
// purchase are left out.
TEST_F(StockAtDateTest, StockAverageAndValueAtTheDate)
{
    addPurchaseOf2025();
    struct Case {
        const char* name;
        DateStockFilter filter;
        const char* rows;
    } const cases[] = {
        // The purchase of 03-10 is after the date; the purchase of 2025 is before the 2026 opening.
        {"all", {"2026-03-05", "", "", -1}, "P2|4.25|\nP1|17|\nP4|2|\n= -"},
        {"class and depot", {"2026-03-05", "B091", "W1", -1}, "P1|12|\nP4|2|\n= -"},
        {"a date of the earlier year", {"2025-12-31", "", "", -1}, "P2|3|\nP1|15|\n= -"},
        // (8 x 90 + 2 x 90 + 1200) / 20 = 105; (3.5 x 20000) / 3.5 = 20000; P4's quantity is 0.
        {"average", {"2026-03-05", "", "", item("총 평 균")}, "P2|4.25|20,000\nP1|17|105\nP4|2|\n= 86785"},
        {"value at the average", {"2026-03-05", "", "", item("총평균금액")},
         "P2|4.25|85,000\nP1|17|1,785\nP4|2|\n= 86785"},
        // The average stays that of every depot.
        {"average in one depot", {"2026-03-05", "", "W1", item("총 평 균")}, "P2|3.25|20,000\nP1|12|105\nP4|2|\n= 66260"},
        // (5 x 80 + 1000) / 15 = 93.33 -> 93: no purchase of 2026 mixed in.
        {"average of the earlier year", {"2025-12-31", "", "", item("총 평 균")}, "P2|3|18,000\nP1|15|93\n= 55395"},
        {"purchase price", {"2026-03-05", "", "", item("입 고 가")}, "P2|4.25|20000\nP1|17|100\nP4|2|\n= 86700"},
        {"registration date", {"2026-03-05", "B092", "", item("등록일자")}, "P2|4.25|2025-02-01\n= -"},
    };
    // The totals follow the remark: 4.25 x 20000 + 17 x 105 = 86,785 at the average, and 4.25 x
    // 20000 + 17 x 100 = 86,700 at the purchase price. P4 adds nothing in either case. In W1
    // alone, 3.25 x 20000 + 12 x 105 = 66,260. Cases stop at the first failed read.
    for (const Case& c : cases) {
        DateStock stock;
        QString error;
        ASSERT_TRUE(DateStockRows(c.filter, &stock, &error)) << c.name << " " << error.toStdString();
        EXPECT_EQ(text(stock), QString::fromUtf8(c.rows)) << c.name;
    }
}

// For the same date, the 총 평 균 case above totals 55,395 (54,000 + 15 x 93). Here, the value item
// must give 54,000 + 1,400 = 55,400 for each price setting.
TEST_F(StockAtDateTest, TheValueAtTheAverageTakesTheExactQuotientRoundedOnce)
{
    addPurchaseOf2025();
    // 15 x (1400 / 15) is 1,400 whatever the unit-price decimals: not 15 x 93 = 1,395.
    const struct {
        int priceDecimals;
        int priceMode;
    } cases[] = {{0, hv::RoundHalfUp}, {2, hv::RoundCut}};
    for (const auto& c : cases) {
        // These session settings stay set once the loop moves to the next case. Both cases must
        // still give the same text.
        session->gPriceDecimals = c.priceDecimals;
        session->gPriceRoundMode = c.priceMode;
        DateStock stock;
        QString error;
        ASSERT_TRUE(DateStockRows({"2025-12-31", "", "", item("총평균금액")}, &stock, &error)) << error.toStdString();
        EXPECT_EQ(text(stock), QStringLiteral("P2|3|54,000\nP1|15|1,400\n= 55400")) << c.priceDecimals;
    }
}

TEST_F(StockAtDateTest, PrintRecordsAndLabels)
{
    session->gComName = QStringLiteral("우리회사");
    // The class label is a caption, 25 spaces, a tab and the code. It must reach lblHCTNAME
    // exactly as given.
    const QString klass = QStringLiteral("문구") + QString(25, QLatin1Char(' ')) + QStringLiteral("\tB091");
    preview::ReportPrint p = DateStockPrint({"2026-03-05", "B091", "", item("총 평 균")},
                                            QStringLiteral("기준일자 재고현황"), klass, QStringLiteral("전체보기"));
    ASSERT_TRUE(p.ready()) << p.error.toStdString();
    // Class B091 at the date holds P1 and P4 only. P3 is marked "X" and is not listed.
    ASSERT_EQ(p.report.records().size(), 2u);
    QStringList values;
    // COL0 to COL7 are code, PR_BCODE, PR_PTNO, name, spec, unit, quantity and the remark figure.
    for (int c = 0; c < 8; ++c)
        values << p.report.records()[0].value(QStringLiteral("COL%1").arg(c)).toString();
    EXPECT_EQ(values.join(QLatin1Char('|')), QStringLiteral("P1|M-1|PT-1|볼펜|0.5mm|EA|17|105"));
    hv::RecordingPrinter printer;
    ASSERT_TRUE(p.report.print(printer));
    // The recording printer quotes each printed value, so a match needs the quotes too.
    for (const char* shown : {"'볼펜'", "'PT-1'", "'105'"})
        EXPECT_TRUE(printer.text().contains(QString::fromUtf8(shown))) << shown;
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section2"), QStringLiteral("lblDate")),
              QStringLiteral("( 기준일 : 2026-03-05 )"));
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section2"), QStringLiteral("lblHCTNAME")),
              QStringLiteral("품목분류 : ") + klass + QStringLiteral("     하치장 : 전체보기"));
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section2"), QStringLiteral("lblPGID")),
              QStringLiteral("PGID :DR_IV_05"));
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section2"), QStringLiteral("lblRemark")), QStringLiteral("총 평 균"));
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section3"), QStringLiteral("lblRctname")), QStringLiteral("우리회사"));

    // An empty print says nothing.
    p = DateStockPrint({"2026-03-05", "B009", "", -1}, QStringLiteral("기준일자 재고현황"), QString(), QString());
    // Class B009 has no products. The date print then stays unready with an empty notice, unlike
    // the by-depot print, which says kNothingToPrint.
    EXPECT_FALSE(p.ready());
    EXPECT_TRUE(p.notice().text.isEmpty());
}

TEST_F(StockAtDateTest, AFailedReadSaysWhyAndListsNothing)
{
    // Renaming IV makes the read fail. Both the rows and the total must stay empty.
    run({"ALTER TABLE IV RENAME TO IV_GONE"});
    DateStock stock;
    QString error;
    EXPECT_FALSE(DateStockRows({"2026-03-05", "", "", item("입 고 가")}, &stock, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(stock.rows.empty());
    EXPECT_FALSE(stock.total.has_value());
}

}  // namespace
