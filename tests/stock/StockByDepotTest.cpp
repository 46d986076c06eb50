// Stock by warehouse: the rows under each filter, the header filter's text as a bound, escaped
// value, the print grouped by product with the figures of the list, and a failed read.
#include "stock/StockByDepot.h"

#include "platform/RecordingPrinter.h"
#include "stock/StockListBook.h"

using namespace stock;

namespace {

// Builds a filter from UTF-8 literals. The defaults mean no class, no depot, no remark (-1) and no
// header column.
DepotStockFilter filter(const char* klass = "", const char* depot = "", int remark = -1,
                        HeaderColumn column = HeaderColumn::None, const char* text = "")
{
    return {QString::fromUtf8(klass), QString::fromUtf8(depot), remark, column, QString::fromUtf8(text)};
}

class StockByDepotTest : public StockListBookTest {
protected:
    // One line per row: code, depot text, quantity, proper stock or "-", shortage or "-", and the
    // remark.
    static QString text(const std::vector<DepotStockRow>& rows)
    {
        QStringList out;
        for (const DepotStockRow& r : rows) {
            // Shortage stays at 0 when stock covers the proper quantity. P1 in W002 has 5 against
            // 10, so it shows 5. P1 in W1 has 17, so it shows 0.
            const auto s = r.shortage(true);
            out << QStringList{r.code, r.depotText, r.qty.toText(), r.proper ? r.proper->toText() : QStringLiteral("-"),
                               s ? s->toText() : QStringLiteral("-"), r.remark}
                       .join(QLatin1Char('|'));
        }
        return out.join(QLatin1Char('\n'));
    }
};

TEST_F(StockByDepotTest, RowsUnderEachFilter)
{
    // Z9 has no customer row, so its depot text is the code and a trailing space. P2 has no proper
    // stock, so both its figures read "-".
    const QString all = QStringLiteral("P2|Z9 |1|-|-|\nP2|W1 본창고|3.25|-|-|\nP1|W1 본창고|17|10|0|\n"
                                       "P1|W002 외부창고|5|10|5|\nP4|W1 본창고|2|1|0|");
    struct Case {
        const char* name;
        DepotStockFilter filter;
        QString rows;
    } const cases[] = {
        {"all", filter(), all},
        {"class", filter("B092"), QStringLiteral("P2|Z9 |1|-|-|\nP2|W1 본창고|3.25|-|-|")},
        {"long depot code", filter("", "W002"), QStringLiteral("P1|W002 외부창고|5|10|5|")},
        {"remark 입 고 가", filter("", "W1", 5),
         QStringLiteral("P2|W1 본창고|3.25|-|-|20000\nP1|W1 본창고|17|10|0|100\nP4|W1 본창고|2|1|0|")},
        {"name contains", filter("", "", -1, HeaderColumn::Name, "볼"),
         QStringLiteral("P1|W1 본창고|17|10|0|\nP1|W002 외부창고|5|10|5|")},
        {"spec wildcard as a character", filter("", "", -1, HeaderColumn::Standard, "%"), QString()},
        {"code with a quote", filter("", "", -1, HeaderColumn::Code, "P'"), QString()},
    };
    for (const Case& c : cases) {
        std::vector<DepotStockRow> rows;
        QString error;
        ASSERT_TRUE(DepotStockRows(c.filter, &rows, &error)) << c.name << " " << error.toStdString();
        EXPECT_EQ(text(rows), c.rows) << c.name;
    }
}

TEST_F(StockByDepotTest, PrintGroupsByProductAndShowsTheFiguresOfTheList)
{
    session->gComName = QStringLiteral("우리회사");
    DepotStockFilter f;
    // The print lists three products even though this name matches nothing.
    f.headerColumn = HeaderColumn::Name;  // never applied to the print
    f.headerText = QStringLiteral("없는이름");
    // Remark 1 labels the column 파트넘버, and each line's COL8 carries PR_PTNO.
    f.remark = 1;
    preview::ReportPrint p = DepotStockPrint(f, QStringLiteral("하치장별 재고현황"),
                                             QStringLiteral("전체보기"), QStringLiteral("전체보기"));
    ASSERT_TRUE(p.ready()) << p.error.toStdString();
    const auto& products = p.report.records();
    ASSERT_EQ(products.size(), 3u);
    EXPECT_EQ(products[1].value(QStringLiteral("COL0")).toString(), QStringLiteral("P1"));
    EXPECT_EQ(products[1].value(QStringLiteral("COL2")).toString(), QStringLiteral("0.5mm"));
    ASSERT_EQ(products[1].children.size(), 2u);
    const preview::ReportRecord& w1 = products[1].children[0];
    EXPECT_EQ(w1.value(QStringLiteral("COL9")).toString(), QStringLiteral("P1"));
    EXPECT_EQ(w1.value(QStringLiteral("COL3")).toString(), QStringLiteral("W1 본창고"));
    EXPECT_EQ(w1.value(QStringLiteral("COL4")).toString(), QStringLiteral("17"));
    EXPECT_EQ(w1.value(QStringLiteral("COL7")).toString(), QStringLiteral("0"));
    EXPECT_EQ(w1.value(QStringLiteral("COL8")).toString(), QStringLiteral("PT-1"));
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section2"), QStringLiteral("lblPR")),
              QStringLiteral("품목분류 : 전체보기   하치장 : 전체보기"));
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section2"), QStringLiteral("lblRemark")), QStringLiteral("파트넘버"));
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section2"), QStringLiteral("lblPGID")),
              QStringLiteral("PGID : DR_FRM_IV_03"));
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section3"), QStringLiteral("lblRctname")), QStringLiteral("우리회사"));
    EXPECT_TRUE(p.report.landscape);
    hv::RecordingPrinter printer;
    ASSERT_TRUE(p.report.print(printer));
    for (const char* shown : {"'볼펜'", "'W002 외부창고'", "'PT-1'"})
        EXPECT_TRUE(printer.text().contains(QString::fromUtf8(shown))) << shown;
    // W1 holds 17 against a proper stock of 10. An unfloored shortage would print -7, but the list
    // and print show 0.
    EXPECT_FALSE(printer.text().contains(QStringLiteral("'-7'")));

    // Line by line, the print carries what the list shows.
    f.headerColumn = HeaderColumn::None;
    std::vector<DepotStockRow> rows;
    QString error;
    ASSERT_TRUE(DepotStockRows(f, &rows, &error)) << error.toStdString();
    QStringList listed, printed;
    for (const DepotStockRow& r : rows) {
        const std::vector<QString> c = r.cells();
        // Cells from index 3 on line up with COL3 to COL8 of each depot line. The comparison
        // covers five lines in product order.
        listed << QStringList(c.begin() + 3, c.end()).join(QLatin1Char('|'));
    }
    for (const preview::ReportRecord& product : products) {
        for (const preview::ReportRecord& line : product.children) {
            QStringList cells;
            for (const char* col : {"COL3", "COL4", "COL5", "COL6", "COL7", "COL8"})
                cells << line.value(QString::fromLatin1(col)).toString();
            printed << cells.join(QLatin1Char('|'));
        }
    }
    EXPECT_EQ(printed, listed);
    EXPECT_EQ(listed.size(), 5);

    f.klass = QStringLiteral("B092");
    p = DepotStockPrint(f, QStringLiteral("하치장별 재고현황"), QStringLiteral("용지") + QString(25, QLatin1Char(' ')) +
                                                                   QStringLiteral("\tB092"),
                        QStringLiteral("W1 본창고"));
    // Only the caption before the tab reaches lblPR. The trailing spaces and the code are dropped.
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section2"), QStringLiteral("lblPR")),
              QStringLiteral("품목분류 : 용지   하치장 : W1 본창고"));
    f.depot = QStringLiteral("W002");
    // B092 has nothing in W002, so the print says kNothingToPrint.
    p = DepotStockPrint(f, QStringLiteral("하치장별 재고현황"), QString(), QString());
    EXPECT_FALSE(p.ready());
    EXPECT_EQ(p.notice().text, preview::kNothingToPrint);
}

TEST_F(StockByDepotTest, AFailedReadSaysWhy)
{
    // With PR renamed, both the list and the print must report an error instead of showing empty
    // results.
    run({"ALTER TABLE PR RENAME TO PR_GONE"});
    std::vector<DepotStockRow> rows;
    QString error;
    EXPECT_FALSE(DepotStockRows({}, &rows, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(rows.empty());
    const preview::ReportPrint p = DepotStockPrint({}, QStringLiteral("x"), QString(), QString());
    EXPECT_FALSE(p.error.isEmpty());
}

}  // namespace
