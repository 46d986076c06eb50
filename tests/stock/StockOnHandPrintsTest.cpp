// The two stock-on-hand prints: the detail records per product and depot, and the summary's
// lines laid out in the work table REP.
#include "stock/StockOnHandPrints.h"

#include "stock/ComboCodes.h"
#include "stock/StockBook.h"
#include "upkeep/WorkDatabase.h"

#include <gtest/gtest.h>

using namespace stock;

namespace {


// Uses StockBook, not StockListBook. That book has depots H01 and H02, and bolt P1 at price 100 is
// the only product with mg 02.
class StockOnHandPrintsTest : public StockBookTest {};

QString field(const preview::ReportRecord& r, const char* name)
{
    return r.value(QString::fromLatin1(name)).toString();
}

TEST_F(StockOnHandPrintsTest, DetailHasABlockPerProductWithItsDepotsBelow)
{
    session->gComName = QStringLiteral("우리상사");
    // The mg filter "02 특수" keeps only P1. Its total is 247.2 + 2.5 = 249.7, and its value in
    // COL20 is 249.7 x 100 = 24970.
    const preview::ReportPrint p =
        StockDetailPrint({kAllItems, kAllItems, QStringLiteral("02 특수")}, QStringLiteral("재고 관리"));
    ASSERT_TRUE(p.ready()) << p.notice().text.toStdString();
    EXPECT_EQ(p.report.title, QStringLiteral("재고 관리 (상세재고현황)"));
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section2"), QStringLiteral("lblPR")),
              QStringLiteral("품목분류 : 전체보기   하치장 : 전체보기 관리구분:02 특수"));
    ASSERT_EQ(p.report.records().size(), 1u);
    const preview::ReportRecord& bolt = p.report.records()[0];
    EXPECT_EQ(field(bolt, "COL0"), QStringLiteral("P1"));
    EXPECT_EQ(field(bolt, "COL3"), QStringLiteral("249.7"));
    EXPECT_EQ(field(bolt, "COL20"), QStringLiteral("24970"));
    ASSERT_EQ(bolt.children.size(), 2u);
    const struct {
        const char* qty;
        const char* shortage;
        const char* depot;
        const char* value;
    } depots[] = {{"247.20", "0", "H01 본사창고", "24720"}, {"2.50", "7.5", "H02 부산창고", "250"}};
    for (size_t i = 0; i < 2; ++i) {
        const preview::ReportRecord& c = bolt.children[i];
        EXPECT_EQ(field(c, "COL10"), QStringLiteral("P1"));
        EXPECT_EQ(field(c, "COL4"), QString::fromUtf8(depots[i].qty));
        EXPECT_EQ(field(c, "COL6"), QStringLiteral("10"));
        EXPECT_EQ(field(c, "COL7"), QString::fromUtf8(depots[i].shortage));
        EXPECT_EQ(field(c, "COL8"), QString::fromUtf8(depots[i].depot));
        EXPECT_EQ(field(c, "COL9"), QString::fromUtf8(depots[i].value));
    }
    // No stock in a depot named H9 gives kNothingToPrint.
    const preview::ReportPrint none = StockDetailPrint({kAllItems, QStringLiteral("H9 없음"), QString()}, QString());
    EXPECT_EQ(none.notice().text, preview::kNothingToPrint);
}

TEST(SummaryStatementsTest, TwoColumnsOfThirtyFiveLinesAPage)
{
    const auto items = [](int n) {
        std::vector<SummaryItem> out;
        for (int i = 1; i <= n; ++i)
            out.push_back({QStringLiteral("품목%1").arg(i), hv::Decimal::value(QStringLiteral("%1.5").arg(i)),
                           QStringLiteral("창고"), i * 10});
        return out;
    };
    const QVariantList emptySide{QString(), 0, QString(), 0};
    const struct {
        int items;
        int rows;         // inserts
        int row;          // one of them, 0 the first
        int page, line;
        // Each page holds 35 lines. Items 1 to 35 fill the left column and items 36 to 70 the
        // right, so 71 items need 36 lines. Item 71 starts page 2 on the left.
        int left, right;  // item numbers, 0 an empty side
    } cases[] = {
        {35, 35, 34, 1, 35, 35, 0}, {36, 35, 0, 1, 1, 1, 36}, {36, 35, 1, 1, 2, 2, 0},
        {80, 45, 35, 2, 1, 71, 0},  {80, 45, 44, 2, 10, 80, 0}, {71, 36, 34, 1, 35, 35, 70},
    };
    for (const auto& c : cases) {
        const std::vector<SummaryItem> list = items(c.items);
        const StatementList s = SummaryStatements(list);
        // The list's first statement clears REP. Inserts start at index 2, so rows + 1 is the last
        // index.
        ASSERT_EQ(s.upperBound(), c.rows + 1) << c.items;
        EXPECT_TRUE(s[1].text.contains(QStringLiteral("delete from rep")));
        const Sql& insert = s[c.row + 2];
        // The parameters are page, line, then name, quantity, depot and value for the left side
        // and again for the right. An empty side is an empty string, 0, an empty string and 0.
        ASSERT_EQ(insert.params.size(), 10) << c.items;
        EXPECT_EQ(insert.params[0].toInt(), c.page);
        EXPECT_EQ(insert.params[1].toInt(), c.line);
        const auto side = [&](int item) {
            if (!item)
                return emptySide;
            const SummaryItem& i = list[static_cast<size_t>(item - 1)];
            return QVariantList{i.name, i.qty.toDouble(), i.depot, i.value.toDouble()};
        };
        EXPECT_EQ(insert.params.mid(2, 4), side(c.left)) << c.items << " row " << c.row;
        EXPECT_EQ(insert.params.mid(6, 4), side(c.right)) << c.items << " row " << c.row;
    }
    // An empty list still clears REP and inserts nothing.
    EXPECT_EQ(SummaryStatements({}).upperBound(), 1);
    // A name beyond the 64 characters of REP is cut there, not refused by the work database.
    const StatementList longName = SummaryStatements({{QString(70, QChar(u'가')), 1, QStringLiteral("창고"), 1}});
    EXPECT_EQ(longName[2].params[2].toString(), QString(64, QChar(u'가')));
}

TEST_F(StockOnHandPrintsTest, SummaryGoesThroughTheWorkTableWithFractionsKept)
{
    ASSERT_TRUE(upkeep::CreateWorkDatabase(company.folder()).empty());
    // Rows of an earlier print are gone.
    StatementList old;
    // A page-9 row from an earlier print must not show up in the new summary.
    old.add(QStringLiteral("INSERT INTO rep (col0, col1, col2, col3, col4, col5, col6, col7, col8, col9) "
                           "VALUES (9, 1, 'old', 1, '', 0, '', 0, '', 0)"),
            {});
    ASSERT_EQ(upkeep::OPEN_WORK_REPORT(old, QStringLiteral("재고1"), company.folder()).outcome,
              upkeep::WorkReport::Outcome::Opened);

    SummaryPrint p = StockSummaryPrint({kAllItems, kAllItems, QString()}, company.folder());
    EXPECT_TRUE(p.notices.empty()) << (p.notices.empty() ? std::string() : p.notices[0].text.toStdString());
    ASSERT_TRUE(p.print.ready()) << p.print.notice().text.toStdString();
    EXPECT_EQ(p.print.report.title, QStringLiteral("재고현황(요약)"));
    const auto& recs = p.print.report.records();
    ASSERT_EQ(recs.size(), 4u);
    const struct {
        const char* name;
        double qty;
        const char* depot;
        double value;
    } expected[] = {{"너트", 6.18, "본사창고", 312.09}, {"너트", 4, "부산창고", 202}, {"볼트", 247.2, "본사창고", 24720},
                    {"볼트", 2.5, "부산창고", 250}};
    for (size_t i = 0; i < recs.size(); ++i) {
        EXPECT_EQ(recs[i].value(QStringLiteral("COL0")).toInt(), 1);
        EXPECT_EQ(recs[i].value(QStringLiteral("COL1")).toInt(), static_cast<int>(i) + 1);
        EXPECT_EQ(recs[i].value(QStringLiteral("COL2")).toString(), QString::fromUtf8(expected[i].name));
        EXPECT_DOUBLE_EQ(recs[i].value(QStringLiteral("COL3")).toDouble(), expected[i].qty);
        EXPECT_EQ(recs[i].value(QStringLiteral("COL4")).toString(), QString::fromUtf8(expected[i].depot));
        EXPECT_DOUBLE_EQ(recs[i].value(QStringLiteral("COL5")).toDouble(), expected[i].value);
        EXPECT_EQ(recs[i].value(QStringLiteral("COL6")).toString(), QString());
    }

    // Nothing in stock there: nothing is shown, and nothing is said.
    SummaryPrint none = StockSummaryPrint({kAllItems, QStringLiteral("H9 없음"), QString()}, company.folder());
    // Unlike the detail print, an empty summary leaves the notice blank.
    EXPECT_FALSE(none.print.ready());
    EXPECT_TRUE(none.print.notice().text.isEmpty());
}

}  // namespace

namespace {

TEST_F(StockOnHandPrintsTest, AFailedReadIsSaidAndNothingIsPrinted)
{
    ASSERT_TRUE(upkeep::CreateWorkDatabase(company.folder()).empty());
    // With view IVK dropped, both prints must fail with an error and a critical icon.
    ASSERT_TRUE(company.exec(QStringLiteral("DROP VIEW IVK")));
    const preview::ReportPrint detail = StockDetailPrint({kAllItems, kAllItems, QString()}, QString());
    const SummaryPrint summary = StockSummaryPrint({kAllItems, kAllItems, QString()}, company.folder());
    for (const preview::ReportPrint* p : {&detail, &summary.print}) {
        EXPECT_FALSE(p->ready());
        EXPECT_FALSE(p->error.isEmpty());
        EXPECT_EQ(p->notice().icon, hv::MsgIcon::Critical);
    }
}

}  // namespace
