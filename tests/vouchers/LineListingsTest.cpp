// The voucher line listings: the lines of confirmed vouchers of a period, their subtotal rows
// placed after the lines they close, and the grand total against sums made by hand.
#include "support/TestSession.h"
#include "vouchers/LineListings.h"

#include "support/StoredVouchers.h"

#include <gtest/gtest.h>

namespace {

using StoredLines = std::vector<StoredLine>;

// Fixture with eight stored vouchers: four fall inside Dec 1–2 for kind 13 (three C001 sales
// including one return, one C002 sale), and the editing, Nov 30, Dec 3 and purchase vouchers must
// never list.
class LineListingsTest : public StoredVoucherTest {
protected:
    void SetUp() override
    {
        StoredVoucherTest::SetUp();
        if (HasFatalFailure())
            return;
        session->gCTCodeLen = 4;
        session->gPRCodeLen = 4;
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO CT (CT_CODE, CT_NAME) VALUES ('C002', '다라상회')")));
        // The eighth field is the line memo, which the customer listing shows in its memo column.
        const StoredLine pen{"P001", "볼펜", "0.7", "1", "1000", "1000", "100", "파랑"};
        const StoredLine note{"P002", "공책", "A4", "2", "500", "1000", "100"};
        const StoredLine scissors{"P003", "가위", "", "1", "500", "500", "50"};
        const StoredLine pen3{"P001", "볼펜", "0.7", "3", "1000", "3000", "300"};
        // A return keeps its quantity positive and its amounts negative, as the voucher stores it.
        const StoredLine penBack{"P001", "볼펜", "0.7", "1", "-1000", "-1000", "-100"};
        store("20261201130001ADM", "2026-12-01", "1", "J", "C001", "가나상사", {note, pen});
        // State 2 still lists, unlike the state 0 voucher below; its time of day still places it
        // on Dec 1.
        store("20261201130002ADM", "2026-12-01 10:30:00", "2", "J", "C001", "가나상사", {pen3});
        store("20261202130003ADM", "2026-12-02", "1", "J", "C002", "다라상회", {scissors});
        // Kind 'R' marks the return; the listings turn its stored quantity of 1 into -1, so it
        // nets against the sales.
        store("20261202130004ADM", "2026-12-02 17:00:00", "1", "R", "C001", "가나상사", {penBack});
        store("20261202130005ADM", "2026-12-02", "0", "J", "C001", "가나상사", {pen});  // editing
        // The last second of Nov 30 still lies outside a period that starts on Dec 1.
        store("20261130130001ADM", "2026-11-30 23:59:59", "1", "J", "C001", "가나상사", {pen});  // before
        store("20261203130001ADM", "2026-12-03", "1", "J", "C001", "가나상사", {pen});  // after
        // Its kind comes out as 23 from the id, which keeps it out of the kind 13 listings.
        store("20261201230001ADM", "2026-12-01", "1", "J", "C001", "가나상사", {pen});  // purchase
    }

    void store(const QString& id, const QString& date, const QString& ck, const QString& jr, const QString& customer,
               const QString& name, const StoredLines& lines)
    {
        StoredVoucher v;
        v.id = id;
        // The kind is the two id characters from index 8, so "20261201130001ADM" gives "13" and
        // "20261201230001ADM" gives "23".
        v.gu = id.mid(8, 2);
        v.jr = jr;
        v.ck = ck;
        v.date = date;
        v.customer = customer;
        v.customerName = name;
        // The voucher memo takes the id's four-digit number, e.g. "메모0001" for the first voucher;
        // the product listing shows it.
        v.memo = QStringLiteral("메모") + id.mid(10, 4);
        v.lines = lines;
        QString error;
        ASSERT_TRUE(StoreVoucher(v, &error)) << error.toStdString();
    }

    // Default filter: Dec 1–2, kind 13, four-character codes, no voucher subtotals, every customer
    // and product, returns and sales alike.
    vouchers::LineListingFilter filter(bool voucherTotals = false, const QString& box = QString(), bool returnsOnly = false)
    {
        vouchers::LineListingFilter f;
        f.from = QDate(2026, 12, 1);
        f.to = QDate(2026, 12, 2);
        f.peGu = QStringLiteral("13");
        f.box = box;
        f.codeLength = 4;
        f.voucherTotals = voucherTotals;
        f.returnsOnly = returnsOnly;
        return f;
    }

    // Rows as "c0|c1|c2|qty|amt|tax|tot|c10".
    static QStringList customerRows(const vouchers::ListingResult& r)
    {
        using namespace vouchers::CustomerListingCol;
        QStringList out;
        for (const auto& row : r.rows)
            out << QStringList{row[CUSTOMER], row[DATE], row[PRODUCT], row[QTY], row[AMT], row[TAX], row[TOT], row[PE_ID]}
                       .join(QLatin1Char('|'));
        return out;
    }
};

TEST_F(LineListingsTest, ByCustomerClosesEveryDayOfEveryCustomer)
{
    const vouchers::ListingResult r = vouchers::CustomerLineListing(filter());
    ASSERT_TRUE(r.ok);
    // Totals traced: Dec 1 for 가나상사 is 2 + 1 + 3 = 6 qty and 1000 + 1000 + 3000 = 5000; the grand
    // total adds -1 / -1000 and 1 / 500, giving 6, 4500, 450 and 4950.
    const QStringList expected{
        "가나상사|2026-12-01| 공책|2|1000|100|1100|20261201130001ADM",
        "가나상사|2026-12-01| 볼펜|1|1000|100|1100|20261201130001ADM",
        "가나상사|2026-12-01| 볼펜|3|3000|300|3300|20261201130002ADM",
        "가나상사|2026-12-01|[일계]|6|5000|500|5500|",
        "가나상사|2026-12-02| 볼펜|-1|-1000|-100|-1100|20261202130004ADM",
        "가나상사|2026-12-02|[일계]|-1|-1000|-100|-1100|",
        "다라상회|2026-12-02| 가위|1|500|50|550|20261202130003ADM",
        "다라상회|2026-12-02|[일계]|1|500|50|550|",
        "||총합계|6|4500|450|4950|",
    };
    EXPECT_EQ(customerRows(r), expected);
    // The subtotal rows carry 0 as their unit price; the detail rows the line's values.
    EXPECT_EQ(r.rows[3][vouchers::CustomerListingCol::UP], "0");
    EXPECT_EQ(r.rows[0][vouchers::CustomerListingCol::STD], "A4");
    EXPECT_EQ(r.rows[0][vouchers::CustomerListingCol::UNIT], "EA");
    EXPECT_EQ(r.rows[1][vouchers::CustomerListingCol::MEMO], "파랑");  // the line memo
    // The grand total row leaves the unit price empty instead of 0.
    EXPECT_EQ(r.rows.back()[vouchers::CustomerListingCol::UP], "");
}

TEST_F(LineListingsTest, VoucherTotalsPutTheCustomerRowFirstAndCloseEveryVoucher)
{
    const vouchers::ListingResult r = vouchers::CustomerLineListing(filter(true));
    ASSERT_TRUE(r.ok);
    // Day subtotal rows carry eighteen '8's and customer subtotal rows eighteen '9's in the
    // voucher-number column, as the expected rows show.
    const QString day(18, QLatin1Char('8'));
    const QString customer(18, QLatin1Char('9'));
    // The customer row sums that customer's period: 6 - 1 = 5 qty and 5000 - 1000 = 4000; each
    // voucher row carries its own id both in its label and in the voucher-number column.
    const QStringList expected{
        "가나상사| 【소계】||5|4000|400|4400|" + customer,
        "가나상사|2026-12-01| 공책|2|1000|100|1100|20261201130001ADM",
        "가나상사|2026-12-01| 볼펜|1|1000|100|1100|20261201130001ADM",
        "가나상사|2026-12-01|[전표계:20261201130001ADM]|3|2000|200|2200|20261201130001ADM",
        "가나상사|2026-12-01| 볼펜|3|3000|300|3300|20261201130002ADM",
        "가나상사|2026-12-01|[전표계:20261201130002ADM]|3|3000|300|3300|20261201130002ADM",
        "가나상사|2026-12-01|[일계]|6|5000|500|5500|" + day,
        "가나상사|2026-12-02| 볼펜|-1|-1000|-100|-1100|20261202130004ADM",
        "가나상사|2026-12-02|[전표계:20261202130004ADM]|-1|-1000|-100|-1100|20261202130004ADM",
        "가나상사|2026-12-02|[일계]|-1|-1000|-100|-1100|" + day,
        "다라상회| 【소계】||1|500|50|550|" + customer,
        "다라상회|2026-12-02| 가위|1|500|50|550|20261202130003ADM",
        "다라상회|2026-12-02|[전표계:20261202130003ADM]|1|500|50|550|20261202130003ADM",
        "다라상회|2026-12-02|[일계]|1|500|50|550|" + day,
        "||총합계|6|4500|450|4950|",
    };
    EXPECT_EQ(customerRows(r), expected);
}

TEST_F(LineListingsTest, CustomerAndReturnsNarrowTheListing)
{
    // Returns only: the 'R' voucher, its day row and a grand total equal to it.
    const QStringList returns = customerRows(vouchers::CustomerLineListing(filter(false, QString(), true)));
    EXPECT_EQ(returns, (QStringList{"가나상사|2026-12-02| 볼펜|-1|-1000|-100|-1100|20261202130004ADM",
                                    "가나상사|2026-12-02|[일계]|-1|-1000|-100|-1100|",
                                    "||총합계|-1|-1000|-100|-1100|"}));
    // The code is the box's first characters; a name alone matches no code.
    const QStringList one = customerRows(vouchers::CustomerLineListing(filter(false, "C002 다라상회")));
    // The line, its day subtotal and the grand total.
    EXPECT_EQ(one.size(), 3);
    EXPECT_TRUE(one.first().startsWith("다라상회|"));
    // A box holding only a name yields no rows at all, not even a grand total.
    EXPECT_TRUE(vouchers::CustomerLineListing(filter(false, "다라상회")).rows.empty());
}

TEST_F(LineListingsTest, AnEmptyOrBackwardPeriodListsNothing)
{
    vouchers::LineListingFilter f = filter();
    f.from = QDate(2026, 12, 4);
    f.to = QDate(2026, 12, 31);
    // Nothing is stored after Dec 3, so the result is ok with no rows, not even a grand total row.
    vouchers::ListingResult r = vouchers::CustomerLineListing(f);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.rows.empty());
    f.from = QDate(2026, 12, 2);
    f.to = QDate(2026, 12, 1);
    // A backward period gives no rows in either listing; the dates are not swapped.
    EXPECT_TRUE(vouchers::CustomerLineListing(f).rows.empty());
    EXPECT_TRUE(vouchers::ProductLineListing(f).rows.empty());
}

TEST_F(LineListingsTest, ByProductClosesEveryDayOfEveryProduct)
{
    using namespace vouchers::ProductListingCol;
    // Rows are grouped by product name, then by day, with a subtotal after each product day.
    const vouchers::ListingResult r = vouchers::ProductLineListing(filter());
    ASSERT_TRUE(r.ok);
    QStringList rows;
    for (const auto& row : r.rows)
        rows << QStringList{row[PRODUCT], row[DATE], row[STD], row[QTY], row[AMT], row[TOT], row[CUSTOMER], row[PE_ID]}
                    .join(QLatin1Char('|'));
    // Pen on Dec 1 sums 1 + 3 = 4 and 1000 + 3000 = 4000 across two vouchers; the scissors' empty
    // standard still shows as one space.
    const QStringList expected{
        "가위|2026-12-02| |1|500|550|다라상회|20261202130003ADM",
        "가위|2026-12-02|[일계]|1|500|550||",
        "공책|2026-12-01| A4|2|1000|1100|가나상사|20261201130001ADM",
        "공책|2026-12-01|[일계]|2|1000|1100||",
        "볼펜|2026-12-01| 0.7|1|1000|1100|가나상사|20261201130001ADM",
        "볼펜|2026-12-01| 0.7|3|3000|3300|가나상사|20261201130002ADM",
        "볼펜|2026-12-01|[일계]|4|4000|4400||",
        "볼펜|2026-12-02| 0.7|-1|-1000|-1100|가나상사|20261202130004ADM",
        "볼펜|2026-12-02|[일계]|-1|-1000|-1100||",
        "||총합계|6|4500|4950||",
    };
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(r.rows[2][MEMO], "메모0001");  // the voucher memo
    EXPECT_EQ(r.rows[3][UP], "0");

    // A product box filters on the code part only.
    const vouchers::ListingResult pens = vouchers::ProductLineListing(filter(false, "P001 볼펜"));
    // Two Dec 1 lines, their day row, the return, its day row and the grand total; the grand total
    // then is 4 - 1 = 3 and 4400 - 1100 = 3300.
    EXPECT_EQ(pens.rows.size(), 6u);
    EXPECT_EQ(pens.rows.back()[QTY], "3");
    EXPECT_EQ(pens.rows.back()[TOT], "3300");
}

// The lines come in the listing's order whatever order they were stored in: names by their text
// ("10" before "9"), a day's vouchers by number, a voucher's lines by line number.
TEST_F(LineListingsTest, LinesStandInTheListingsOrderWhateverOrderTheyWereStoredIn)
{
    using namespace vouchers::ProductListingCol;
    // Products named "9" and "10" make text order of names visible.
    ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO PR (PR_CODE, PR_NAME) VALUES ('P009', '9'), ('P010', '10')")));
    const StoredLine nine{"P009", "9", "", "1", "10", "10", "1"};
    const StoredLine ten{"P010", "10", "", "1", "20", "20", "2"};
    const StoredLine tenAgain{"P010", "10", "", "2", "20", "40", "4"};
    // Voucher 0009 is stored before 0008, yet 0008 lists first on the same day.
    store("20261203130009ADM", "2026-12-03", "1", "J", "C002", "다라상회", {nine, ten});
    store("20261203130008ADM", "2026-12-03 11:00:00", "1", "J", "C001", "가나상사", {tenAgain, ten});
    vouchers::LineListingFilter f = filter();
    f.from = QDate(2026, 12, 3);
    f.to = QDate(2026, 12, 3);
    const vouchers::ListingResult r = vouchers::ProductLineListing(f);
    ASSERT_TRUE(r.ok);
    QStringList rows;
    for (const auto& row : r.rows)
        rows << QStringList{row[PRODUCT], row[QTY], row[PE_ID]}.join(QLatin1Char('|'));
    EXPECT_EQ(rows, (QStringList{"10|2|20261203130008ADM", "10|1|20261203130008ADM", "10|1|20261203130009ADM",
                                 "10|4|", "9|1|20261203130009ADM", "9|1|", "볼펜|1|20261203130001ADM", "볼펜|1|",
                                 "|6|"}));
}

TEST_F(LineListingsTest, GrandTotalEqualsTheSumOfTheLinesWithVoucherTotalsToo)
{
    // The subtotal rows do not count twice: the grand total is the lines' sum in either mode.
    for (bool voucherTotals : {false, true}) {
        const vouchers::ListingResult r = vouchers::CustomerLineListing(filter(voucherTotals));
        ASSERT_FALSE(r.rows.empty());
        // Both modes give 4950: the lines alone sum to 1100 + 1100 + 3300 - 1100 + 550.
        EXPECT_EQ(r.rows.back()[vouchers::CustomerListingCol::TOT], "4950") << voucherTotals;
        EXPECT_EQ(r.rows.back()[vouchers::CustomerListingCol::QTY], "6") << voucherTotals;
    }
}

TEST_F(LineListingsTest, PreviewHeadNamesThePeriodAndTheBox)
{
    // true selects the customer form and preview ids ending 01, and an empty box reads as every
    // customer; false below selects the product ones and shows the box as given.
    EXPECT_EQ(vouchers::LineListingPreviewHead(true, "거래처별 매출", QDate(2026, 12, 1), QDate(2026, 12, 2), ""),
              (QStringList{"거래처별 매출", "FRM_PE_01", "(발행일자 : 2026-12-01 ~ 2026-12-02)", "거래처 : 전체",
                           "PGID : PREVIEW_01"}));
    EXPECT_EQ(vouchers::LineListingPreviewHead(false, "품목별 매입", QDate(2026, 1, 1), QDate(2026, 12, 31), "P001 볼펜"),
              (QStringList{"품목별 매입", "FRM_PE_02", "(발행일자 : 2026-01-01 ~ 2026-12-31)", "품목별 : P001 볼펜",
                           "PGID : PREVIEW_02"}));
}

TEST(LineListingsText, NumRightAlignsAndKeepsTheLastCharacters)
{
    // Separators are added and the text is padded on the left: "1,234" is 5 characters, so three
    // spaces make 8.
    EXPECT_EQ(vouchers::Print_NumRight("1234", 8), "   1,234");
    // Text too wide keeps its last characters: "1,234,567" has 9, and width 5 keeps "4,567".
    EXPECT_EQ(vouchers::Print_NumRight("1234567", 5), "4,567");
    EXPECT_EQ(vouchers::Print_NumRight("0", 3), "  0");
}

TEST(LineListingsText, StockMoveKindsComeFromTheItems)
{
    const QStringList items = vouchers::StockMoveItems();
    ASSERT_EQ(items.size(), 6);
    // The kind follows the item's position: the first gives 81, the sixth 86.
    EXPECT_EQ(vouchers::StockMoveKind(items[0]), "81");
    EXPECT_EQ(vouchers::StockMoveKind(items[5]), "86");
}

}  // namespace
