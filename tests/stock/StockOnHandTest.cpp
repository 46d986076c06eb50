// The stock-on-hand list on a small book: its rows and totals, the filters, the remark column
// and the length figure.
#include "stock/StockOnHand.h"

#include "common/Formats.h"
#include "stock/ComboCodes.h"
#include "stock/StockBook.h"

#include <gtest/gtest.h>

using namespace stock;

namespace {

// Flattens one row into a single line so whole lists compare as strings. A total row gives
// "[label] qty value". A data row gives code, name, quantity, proper stock, shortage and unit,
// then depot text, value and remark, separated by " | ".
QString render(const StockRow& r)
{
    // An absent proper stock or shortage prints as "-", so the expected lines can tell a missing
    // figure from a zero.
    const auto opt = [](const std::optional<hv::Decimal>& v) { return v ? v->toText() : QStringLiteral("-"); };
    if (r.isTotal())
        return QStringLiteral("[%1] %2 %3").arg(r.label, r.qty.toText(), r.value.toText());
    return QStringLiteral("%1 %2 %3 %4 %5 %6 | %7 | %8 | %9")
        .arg(r.code, r.name, r.qty.toText(), opt(r.proper), opt(r.shortage), r.unit, r.depotText(), r.value.toText(),
             r.remark);
}

// Renders every row in list order, totals included, so the expectations also pin where each total
// sits.
QStringList render(const StockList& l)
{
    QStringList out;
    for (const StockRow& r : l.rows)
        out << render(r);
    return out;
}

// "code depot" of the data rows.
QStringList keys(const StockList& l)
{
    QStringList out;
    // Total rows are skipped, so the result has one entry per data row and its size can be checked
    // against dataRows.
    for (const StockRow& r : l.rows)
        if (!r.isTotal())
            out << r.code + QLatin1Char(' ') + r.depotCode;
    return out;
}


// Every TEST_F below runs on the book that StockBookTest sets up; only LengthFigureTest stands
// alone.
class StockOnHandTest : public StockBookTest {};

TEST_F(StockOnHandTest, ListsEveryStockRowWithItsProductTotalsAndTheGrandTotalFirst)
{
    // The first argument holds the class, depot and management-class items. The -1 picks no remark
    // item, so each remark stays empty and lengthMode stays off.
    const StockList l = ReadStockOnHand({kAllItems, kAllItems, QString()}, -1);
    ASSERT_TRUE(l.ok) << l.error.toStdString();
    // The four data rows are P2 and P1, each in H01 and H02. The totals add up from them: nuts
    // 6.18 + 4 = 10.18 and 312.09 + 202 = 514.09; bolts 247.2 + 2.5 = 249.7 and 24720 + 250 =
    // 24970; grand total 259.88 and 25484.09. The bolt shortage is 10 - 2.5 = 7.5 in H02, while 10
    // - 247.2 floors to 0 in H01.
    EXPECT_EQ(l.dataRows, 4);
    EXPECT_FALSE(l.lengthMode);
    // Fractions summed exactly; value at the list purchase price; shortage floored at 0 and
    // empty without a proper stock; a product marked "X" and one without stock are not listed.
    EXPECT_EQ(render(l), QStringList({
                             "[합계] 259.88 25484.09",
                             "[품목계 너트 ] 10.18 514.09",
                             "P2 너트 6.18 - - KG | H01 본사창고 | 312.09 | ",
                             "P2 너트 4 - - KG | H02 부산창고 | 202 | ",
                             "[품목계 볼트 ] 249.7 24970",
                             "P1 볼트 247.2 10 0 EA | H01 본사창고 | 24720 | ",
                             "P1 볼트 2.5 10 7.5 EA | H02 부산창고 | 250 | ",
                         }));
    // The found message counts only data rows, the same 4 that dataRows holds.
    EXPECT_EQ(FoundText(l.dataRows), QStringLiteral("4 개의 자료를 찾았습니다."));
}

TEST_F(StockOnHandTest, FiltersNarrowByClassDepotAndManagementClass)
{
    // A class item in the combo's own text form: the name, 25 spaces of padding, a tab and B0K1.
    const QString bolts = QStringLiteral("볼트류") + QString(25, QLatin1Char(' ')) + QStringLiteral("\tB0K1");
    // Each case gives the three filter items and the expected "code depot" keys in list order. P2
    // comes before P1 because the list follows product name order.
    const struct {
        QString classItem, depotItem, mg;
        QStringList rows;
    } cases[] = {
        {bolts, kAllItems, QString(), {"P1 H01", "P1 H02"}},
        {kAllItems, QStringLiteral("H02 부산창고"), QString(), {"P2 H02", "P1 H02"}},
        {bolts, QStringLiteral("H02 부산창고"), QString(), {"P1 H02"}},
        {kAllItems, kAllItems, QStringLiteral("02 특수관리"), {"P1 H01", "P1 H02"}},
        {kAllItems, kAllItems, QStringLiteral("01 일반"), {"P2 H01", "P2 H02", "P1 H01", "P1 H02"}},
        {kAllItems, kAllItems, QStringLiteral(" "), {"P2 H01", "P2 H02", "P1 H01", "P1 H02"}},
        {kAllItems, QStringLiteral("H0 없는창고"), QString(), {}},
    };
    // In the expected keys, "01 일반" and a blank management item both keep all four rows, "02 특수관리"
    // keeps only P1, and an unknown depot keeps nothing.
    for (const auto& c : cases) {
        const StockList l = ReadStockOnHand({c.classItem, c.depotItem, c.mg}, -1);
        ASSERT_TRUE(l.ok);
        EXPECT_EQ(keys(l), c.rows) << c.classItem.toStdString() << " / " << c.depotItem.toStdString() << " / "
                                   << c.mg.toStdString();
        // The count agrees with the non-total keys, so narrowing never leaves a total counted as
        // data.
        EXPECT_EQ(l.dataRows, c.rows.size());
    }
}

TEST_F(StockOnHandTest, HeaderFilterSearchesTheTypedTextAsItStands)
{
    // Adds P5, whose name holds a '%' and whose standard is M'8 (the doubled quote is SQL
    // escaping), with one receipt in H01 so it has stock to list.
    run({"INSERT INTO PR (PR_CODE, PR_NAME, PR_STD, PR_MIN, PR_OP0) VALUES ('P5', '50%볼트', 'M''8', 1, 1)",
         "INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE, IV_PRCODE, IV_DATE, IV_INQTY, IV_OTQTY) VALUES "
         "('V3', 1, 'H01', 'P5', '2026-03-04', 1, 0)"});
    const struct {
        HeaderColumn column;
        const char* text;
        QStringList rows;
    } cases[] = {
        {HeaderColumn::Name, "볼트", {"P5 H01", "P1 H01", "P1 H02"}},
        {HeaderColumn::Name, "%", {"P5 H01"}},
        {HeaderColumn::Code, "_", {}},
        {HeaderColumn::Code, "P2", {"P2 H01", "P2 H02"}},
        {HeaderColumn::Standard, "M'8", {"P5 H01"}},
        {HeaderColumn::Standard, "*", {"P1 H01", "P1 H02"}},
    };
    // Each case checks that the text is matched literally. '%' finds only the name "50%볼트", '_'
    // finds no code, "M'8" finds its quote, and '*' keeps only the P1 rows rather than matching
    // everything.
    for (const auto& c : cases) {
        // The third argument is the header filter: the column searched and the text typed.
        const StockList l =
            ReadStockOnHand({kAllItems, kAllItems, QString()}, -1, {c.column, QString::fromUtf8(c.text)});
        ASSERT_TRUE(l.ok) << c.text;
        EXPECT_EQ(keys(l), c.rows) << c.text;
    }
    // HeaderColumnOf maps a grid caption to a searchable column; any other caption, such as the
    // depot one, gives None.
    EXPECT_EQ(HeaderColumnOf(QStringLiteral("품목코드")), HeaderColumn::Code);
    EXPECT_EQ(HeaderColumnOf(QStringLiteral("품목명칭")), HeaderColumn::Name);
    EXPECT_EQ(HeaderColumnOf(QStringLiteral("규격")), HeaderColumn::Standard);
    EXPECT_EQ(HeaderColumnOf(QStringLiteral("하치장")), HeaderColumn::None);
}

TEST_F(StockOnHandTest, RemarkItemShowsItsColumnAndTheLengthItemRevaluesAtTheLastPurchasePrice)
{
    const auto& items = StockRemarkItems();
    ASSERT_EQ(items.size(), 7u);
    // An item's text holds its label padded to a fixed width, then a slash and the table column it
    // shows.
    EXPECT_EQ(items[5].text(), QStringLiteral("입 고 가") + QString(19, QLatin1Char(' ')) + QStringLiteral("/PR.PR_OP0"));

    const StockList price = ReadStockOnHand({kAllItems, kAllItems, QString()}, 0);
    ASSERT_TRUE(price.ok);
    // Item 0 sets the heading to its padded label alone, 관리번호 followed by 18 spaces.
    EXPECT_EQ(price.remarkHeading, QStringLiteral("관리번호") + QString(18, QLatin1Char(' ')));
    // rows[2] is the first data row, P2 in H01, which comes after the grand and nut totals.
    EXPECT_EQ(price.rows[2].remark, QStringLiteral("M-2"));

    // Never bought on a purchase voucher: every value is 0, and so are the totals.
    const StockList length = ReadStockOnHand({kAllItems, kAllItems, QString()}, 6);
    // Item 6 turns on length mode: no heading, the length figure goes in the remark column, and
    // values are repriced. From LengthFigureTest, 6.18 of standard "10" gives 10,000.00, and 247.2
    // of "10*2000" gives 2,000.00.
    ASSERT_TRUE(length.ok);
    EXPECT_TRUE(length.lengthMode);
    EXPECT_TRUE(length.remarkHeading.isEmpty());
    EXPECT_EQ(render(length), QStringList({
                                  "[합계] 259.88 0",
                                  "[품목계 너트 ] 10.18 0",
                                  "P2 너트 6.18 - - KG | H01 본사창고 | 0 | 10,000.00",
                                  "P2 너트 4 - - KG | H02 부산창고 | 0 | 6,472.49",
                                  "[품목계 볼트 ] 249.7 0",
                                  "P1 볼트 247.2 10 0 EA | H01 본사창고 | 0 | 2,000.00",
                                  "P1 볼트 2.5 10 7.5 EA | H02 부산창고 | 0 | 20.23",
                              }));
}

// The figure is the quantity over a divisor read from an "a*b" standard; the divisor is also why
// 0.0618 gives 0.50. A missing or unreadable b is taken as a. A unit after the digits, an empty
// standard or a zero a gives an empty string. The sign is kept, and results print with separators
// and two decimals.
TEST(LengthFigureTest, QuantityOverTheSectionOfTheSpecification)
{
    const struct {
        const char* standard;
        const char* qty;
        const char* figure;
    } cases[] = {
        {"10*2000", "247.2", "2,000.00"},   // 247.2 / 0.1236
        {"10", "6.18", "10,000.00"},        // b = a
        {"10*abc", "6.18", "10,000.00"},    // b reads 0: b = a
        {"10*2000", "0.0618", "0.50"},
        {"10mm*2000", "247.2", ""},         // a unit after the digits
        {"10*20mm", "247.2", ""},
        {"", "1", ""},
        {"0*5", "1", ""},                    // no divisor
        {"10*2000", "-247.2", "-2,000.00"},
    };
    // The quantity is parsed from Latin-1 text with hv::Decimal::value, so exact decimals such as
    // 0.0618 reach LengthFigure unrounded.
    for (const auto& c : cases)
        EXPECT_EQ(LengthFigure(QString::fromUtf8(c.standard), hv::Decimal::value(QString::fromLatin1(c.qty))),
                  QString::fromUtf8(c.figure))
            << c.standard << " " << c.qty;
}

TEST_F(StockOnHandTest, AFailedReadComesBackWithItsReasonAndNoRows)
{
    // With view IVK gone the read fails, and the list must carry ok false, a reason and no rows.
    ASSERT_TRUE(company.exec(QStringLiteral("DROP VIEW IVK")));
    const StockList l = ReadStockOnHand({kAllItems, kAllItems, QString()}, -1);
    EXPECT_FALSE(l.ok);
    EXPECT_FALSE(l.error.isEmpty());
    EXPECT_TRUE(l.rows.empty());
}

}  // namespace
