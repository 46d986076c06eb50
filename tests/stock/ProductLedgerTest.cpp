// The product ledger: its rows from the quantity brought forward and the movements, the quantity
// brought forward from the opening stock and the base year's movements, one depot or all, and
// the voucher a row opens.
#include "stock/ProductLedger.h"

#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

namespace {

using hv::Decimal;
using stock::LedgerCol::DATE;
using stock::LedgerCol::IN_QTY;
using stock::LedgerCol::KIND;
using stock::LedgerCol::OUT_QTY;
using stock::LedgerCol::STOCK;

// Columns 0, 1, 2, 5 and 8 of each row, joined by "|".
QStringList shown(const std::vector<stock::LedgerRow>& rows)
{
    QStringList out;
    for (const stock::LedgerRow& r : rows)
        out << QStringList{r.cells[DATE], r.cells[KIND], r.cells[IN_QTY], r.cells[OUT_QTY], r.cells[STOCK]}.join('|');
    return out;
}

// Only date, kind and the two quantities are set; tests that check the key set it themselves.
stock::LedgerMovement move(const char* date, const char* kind, int in, int out)
{
    stock::LedgerMovement m;
    m.date = QString::fromLatin1(date);
    m.kind = QString::fromLatin1(kind);
    m.inQty = in;
    m.outQty = out;
    return m;
}

TEST(ProductLedgerRowsTest, MonthAndCumulativeRowsFollowEachMonth)
{
    // Each case gives the quantity brought forward, the movements in date order and the rows
    // expected from LedgerRows.
    const struct Case {
        const char* name;
        std::optional<Decimal> b;
        std::vector<stock::LedgerMovement> moves;
        QStringList rows;
    } cases[] = {
        {"the ledger's example", Decimal(10),
         {move("2026-01-05", "23", 5, 0), move("2026-01-20", "13", 0, 3), move("2026-02-03", "13", 0, 4)},
         {"[이월]||||10", "2026-01-05|매    입|5|0|15", "2026-01-20|매    출|0|3|12", "[월계]||5|3|2",
          "[누계]||5|3|12", "2026-02-03|매    출|0|4|8", "[월계]||0|4|-4", "[누계]||5|7|8"}},
        {"no movement: three rows", Decimal(7), {}, {"[이월]||||7", "[월계]||0|0|0", "[누계]||0|0|7"}},
        {"nothing brought forward: 0 like every other figure", std::nullopt, {move("2026-04-02", "82", 2, 0)},
         {"[이월]||||0", "2026-04-02|재고조정|2|0|2", "[월계]||2|0|2", "[누계]||2|0|2"}},
        {"a month without movements gives no rows", Decimal(1),
         {move("2026-01-10", "81", 4, 0), move("2026-03-02", "86", 0, 2)},
         {"[이월]||||1", "2026-01-10|재고이동|4|0|5", "[월계]||4|0|4", "[누계]||4|0|5", "2026-03-02|샘플입출|0|2|3",
          "[월계]||0|2|-2", "[누계]||4|2|3"}},
        {"identical lines stay two rows", Decimal(0),
         {move("2026-05-01", "13", 0, 1), move("2026-05-01", "13", 0, 1), move("2026-05-01", "99", 0, 1)},
         {"[이월]||||0", "2026-05-01|매    출|0|1|-1", "2026-05-01|매    출|0|1|-2", "2026-05-01|그    외|0|1|-3",
          "[월계]||0|3|-3", "[누계]||0|3|-3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Tracing the first case: 10 brought forward, +5 gives 15, -3 gives 12; January's month
        // row shows 5 in, 3 out and net 2, and its cumulative row the totals since the start, 5
        // and 3, with the running stock 12; February's -4 leaves 8, month net -4, cumulative 5 in,
        // 7 out, stock 8.
        EXPECT_EQ(shown(stock::LedgerRows(c.b, c.moves)), c.rows);
    }
}

TEST(ProductLedgerRowsTest, RowsTellTheirTypeAndKeepFractions)
{
    stock::LedgerMovement m = move("2026-01-05", "23", 0, 0);
    // Decimal parsed from text keeps 0.1 exact, so 0.2 + 0.1 shows as 0.3, which binary doubles
    // would not give exactly.
    m.inQty = Decimal::value(QStringLiteral("0.1"));
    m.key = QStringLiteral("20260105230001ADMJ");
    const auto rows = stock::LedgerRows(Decimal::value(QStringLiteral("0.2")), {m});
    // One movement yields four rows: opening, the movement, its month and the cumulative total.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].type, stock::LedgerRowType::Opening);
    EXPECT_EQ(rows[1].type, stock::LedgerRowType::Movement);
    EXPECT_EQ(rows[2].type, stock::LedgerRowType::Month);
    EXPECT_EQ(rows[3].type, stock::LedgerRowType::Cumulative);
    EXPECT_EQ(rows[1].cells[STOCK], QStringLiteral("0.3"));
    // The voucher key is copied onto the movement row so that the row can later be opened.
    EXPECT_EQ(rows[1].cells[stock::LedgerCol::KEY], m.key);
    EXPECT_EQ(rows[3].cells[STOCK], QStringLiteral("0.3"));
}

class ProductLedgerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // For P1 the 2026 opening stock is 10 in D1 and 3 in D2, 13 in all; the 2025 row of 500
        // and P2's 99 check that year and product are filtered.
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        // Opening stock of 2025 (an older year) and of 2026 in two depots.
        ASSERT_TRUE(db.exec("INSERT INTO BIV (BIV_ID, BIV_TYEAR, BIV_HACT, PR_CODE, BIV_QTY) VALUES "
                            "('O1', '2025', 'D1', 'P1', 500), ('O2', '2026', 'D1', 'P1', 10), "
                            "('O3', '2026', 'D2', 'P1', 3), ('O4', '2026', 'D1', 'P2', 99)"));
    }

    void stockMove(const QString& date, const QString& depot, int in, int out, const QString& product = "P1",
                   const QString& kind = "13")
    {
        // The counter gives each line its own PS_NO, keeping two identical moves on one day apart;
        // the PE_ID is the date digits, the kind and 0001ADM, so 2026-03-02 of kind 13 gives
        // 20260302130001ADM, and the out amount is out times 100.
        ++moves_;
        ASSERT_TRUE(db.exec("INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE, IV_GU, IV_JR, IV_DATE, IV_PRCODE, IV_CTNAME, "
                            "IV_INQTY, IV_OTQTY, IV_OTUP, IV_OTAMT) VALUES (?, ?, ?, ?, 'J', ?, ?, '가나상사', ?, ?, 100, ?)",
                            {date.left(4) + date.mid(5, 2) + date.mid(8, 2) + kind + "0001ADM", moves_, depot, kind,
                             date, product, in, out, out * 100}))
            << db.lastError().toStdString();
    }

    static stock::LedgerFilter filter(const char* from, const char* to, const char* depot = "")
    {
        // The product is always P1; an empty depot means every depot.
        return {QDate::fromString(QString::fromLatin1(from), Qt::ISODate),
                QDate::fromString(QString::fromLatin1(to), Qt::ISODate), QStringLiteral("P1"), QString::fromLatin1(depot)};
    }

    TestCompany db;
    int moves_ = 0;
};

TEST_F(ProductLedgerTest, BroughtForwardCountsFromTheBaseYearsFirstDayAndTheDepotChosen)
{
    stockMove("2025-12-31", "D1", 0, 4);  // before the base year: never counted
    stockMove("2026-01-01", "D1", 0, 1);
    stockMove("2026-02-28", "D2", 5, 0);
    stockMove("2026-03-01", "D1", 0, 2);  // the start day itself is in the period
    stockMove("2026-02-10", "D1", 0, 1, "P2");
    // Traces: from 2026-01-01 nothing precedes the start, 10 + 3 = 13; from 01-02 the 1 January
    // sale leaves 12; from 03-01 all depots give 13 - 1 + 5 = 17, D1 10 - 1 = 9, D2 3 + 5 = 8;
    // from 03-02 D1 also loses the 03-01 sale, 7; the 2025 case takes the 2025 opening 500 with no
    // 2025 moves before June.
    const struct {
        const char* start;
        const char* depot;
        const char* b;
    } cases[] = {
        {"2026-01-01", "", "13"},   // the opening stock alone
        {"2026-01-01", "D1", "10"},
        {"2026-01-02", "", "12"},
        {"2026-03-01", "", "17"},   // 1 January to 28 February
        {"2026-03-01", "D1", "9"},
        {"2026-03-01", "D2", "8"},
        {"2026-03-02", "D1", "7"},
        {"2025-06-01", "D1", "500"},  // the base year of the start's own year
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.depot);
        const stock::BroughtForward b = stock::QuantityBroughtForward(filter(c.start, c.start, c.depot));
        ASSERT_TRUE(b.ok) << b.error.toStdString();
        // Every case here has an opening stock, so the optional is always set.
        ASSERT_TRUE(b.qty.has_value());
        EXPECT_EQ(b.qty->toText(), QString::fromLatin1(c.b));
    }
    // Neither an opening stock nor a movement: nothing brought forward, not 0.
    stock::LedgerFilter none = filter("2026-05-01", "2026-05-31", "D3");
    const stock::BroughtForward empty = stock::QuantityBroughtForward(none);
    EXPECT_TRUE(empty.ok);
    EXPECT_FALSE(empty.qty.has_value());
}

TEST_F(ProductLedgerTest, ListingTakesEveryMovementOfTheDepotOrOfAllDepots)
{
    stockMove("2026-01-15", "D1", 0, 2);
    stockMove("2026-03-02", "D1", 0, 2);  // the same line twice: two rows
    stockMove("2026-03-02", "D1", 0, 2);
    stockMove("2026-03-05", "D2", 4, 0, "P1", "81");
    stockMove("2026-04-01", "D1", 0, 9);  // after the period
    // D1 brings 10 - 2 = 8 into March and its two sales take it to 4; all depots bring 13 - 2 =
    // 11, and the D2 transfer of 4 restores 11, a month net of 0.
    const struct {
        const char* depot;
        QStringList rows;
    } cases[] = {
        {"D1",
         {"[이월]||||8", "2026-03-02|매    출|0|2|6", "2026-03-02|매    출|0|2|4", "[월계]||0|4|-4", "[누계]||0|4|4"}},
        {"",
         {"[이월]||||11", "2026-03-02|매    출|0|2|9", "2026-03-02|매    출|0|2|7", "2026-03-05|재고이동|4|0|11",
          "[월계]||4|4|0", "[누계]||4|4|11"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depot);
        const stock::LedgerListing l = stock::ListProductLedger(filter("2026-03-01", "2026-03-31", c.depot));
        ASSERT_TRUE(l.ok) << l.error.toStdString();
        EXPECT_EQ(shown(l.rows), c.rows);
    }
    const stock::LedgerListing l = stock::ListProductLedger(filter("2026-03-01", "2026-03-31"));
    // Row 1 is the first March sale: its out amount is 2 times 100, and its key is the PE_ID with
    // the variant J appended.
    EXPECT_EQ(l.rows[1].cells[stock::LedgerCol::OUT_AMT], QStringLiteral("200"));
    EXPECT_EQ(l.rows[1].cells[stock::LedgerCol::CUSTOMER], QStringLiteral("가나상사"));
    EXPECT_EQ(l.rows[1].cells[stock::LedgerCol::KEY], QStringLiteral("20260302130001ADMJ"));
}

TEST_F(ProductLedgerTest, AFailedReadSaysWhyAndListsNothing)
{
    // Renaming IV makes the movement read fail while the opening stock table remains.
    ASSERT_TRUE(db.exec("ALTER TABLE IV RENAME TO IV_GONE"));
    const stock::LedgerListing l = stock::ListProductLedger(filter("2026-03-01", "2026-03-31"));
    EXPECT_FALSE(l.ok);
    EXPECT_FALSE(l.error.isEmpty());
    // Even the opening row is absent when the read fails.
    EXPECT_TRUE(l.rows.empty());
}

TEST(ProductLedgerDrillTest, KindAndVariantChooseTheWindowAndCaption)
{
    using W = stock::VoucherWindowKind;
    const struct {
        const char* key;
        W window;
        const char* caption;
        const char* gu;
        const char* jr;
    } cases[] = {
        {"20260302130001ADMJ", W::Trade, "매출명세서 ( 일반 )", "13", "J"},
        {"20260302130001ADMR", W::Trade, "매출명세서 ( 반품 ) ", "13", "R"},
        {"20260302230001ADMJ", W::Trade, "매입명세서 ( 일반 )", "23", "J"},
        {"20260302230001ADMR", W::Trade, "매입명세서 ( 반품 )", "23", "R"},
        {"20260302130001ADMX", W::None, "", "", ""},
        {"20260302810001ADMI", W::StockMove, "하치장이동 관리", "81", ""},
        {"20260302820001ADMO", W::StockMove, "재고자산 증감", "82", ""},
        {"20260302830001ADMJ", W::StockMove, "A/S입출 관리", "83", ""},
        {"20260302840001ADMI", W::StockMove, "차용반제 관리", "84", ""},
        {"20260302850001ADMO", W::StockMove, "대여회수 관리", "85", ""},
        {"20260302860001ADMI", W::StockMove, "샘플입출고 관리", "86", ""},
        {"20260302330001ADMJ", W::None, "", "", ""},  // production: no window here
        {"20260302990001ADMJ", W::None, "", "", ""},
        {"", W::None, "", "", ""},  // a total row
        {"J", W::None, "", "", ""},
    };
    // Each key is eight date digits, a two-digit kind, the rest of the id and a final variant
    // letter: kinds 13 and 23 open the trade window only with J or R; kinds 81 to 86 open the
    // stock-move window whatever the letter, with an empty peJr; other kinds, an empty key and a
    // one-letter key open nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const stock::DrillTarget t = stock::DrillTargetOf(QString::fromLatin1(c.key));
        EXPECT_EQ(t.window, c.window);
        // Captions compare exactly, including the trailing space of the sales-return caption.
        EXPECT_EQ(t.caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(t.peGu, QString::fromLatin1(c.gu));
        EXPECT_EQ(t.peJr, QString::fromLatin1(c.jr));
        // peId is the key less its final variant letter, and stays empty when no window opens.
        EXPECT_EQ(t.peId, c.window == W::None ? QString() : QString::fromLatin1(c.key).chopped(1));
    }
}

TEST(ProductLedgerDrillTest, PrintHeadCarriesPeriodDepotAndProduct)
{
    // The head is five strings in order: title, report id, period with ISO dates and a trailing
    // space, the depot and product line, and the program id.
    EXPECT_EQ(stock::LedgerPreviewHead(QStringLiteral("품목별 원장"), QDate(2026, 3, 1), QDate(2026, 3, 31),
                                       QStringLiteral("D1 본사창고"), QStringLiteral("P1 사과")),
              (QStringList{"품목별 원장", "REP_PR_01", "(기간 : 2026-03-01 ~ 2026-03-31) ",
                           "하치장 : D1 본사창고   품명 : P1 사과", "PGID : PREVIEW_11"}));
}

}  // namespace
