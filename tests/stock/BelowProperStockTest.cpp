// Products below proper stock: the rows short per depot, a product without stock, the filters,
// and the print.
#include "stock/BelowProperStock.h"

#include "stock/ComboCodes.h"
#include "stock/StockBook.h"

#include <gtest/gtest.h>

using namespace stock;

namespace {

// Flattens each row to one line of code, name, quantity, proper stock, shortage, supplier text and
// remark, so a whole list is checked in one EXPECT_EQ; a list with no rows gives an empty
// QStringList.
QStringList render(const ShortageList& l)
{
    QStringList out;
    for (const ShortageRow& r : l.rows)
        out << QStringLiteral("%1 %2 %3 %4 %5 | %6 | %7")
                   .arg(r.code, r.name, r.qty.toText(), r.proper.toText(), r.shortage.toText(), r.supplierText(),
                        r.remark);
    return out;
}


class BelowProperStockTest : public StockBookTest {};

TEST_F(BelowProperStockTest, EachShortDepotAndEveryProductWithoutStock)
{
    // A product equal to its proper stock is not short; one without a proper stock never is.
    run({"INSERT INTO PR (PR_CODE, PR_NAME, PR_MIN, PR_OP0) VALUES ('P6', '핀', 3, 1)",
         "INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE, IV_PRCODE, IV_DATE, IV_INQTY, IV_OTQTY) VALUES "
         "('V3', 1, 'H01', 'P6', '2026-03-04', 3, 0)"});
    // Remark -1 leaves the remark column empty, 6 fills it with the depot code and 0 with another
    // per-product text, as the expected rows show; the shortage is proper less quantity, e.g. P1
    // 10 − 2.5 = 7.5, and P3 with no stock is 5 short, while P6 holding exactly its 3 never
    // appears.
    const struct {
        QString depot;
        int remark;
        QStringList rows;
    } cases[] = {
        {kAllItems, -1, {"P1 볼트 2.5 10 7.5 | S01 대한상사 | ", "P3 와셔 0 5 5 | S99  | "}},
        {QStringLiteral("H02 부산창고"), -1, {"P1 볼트 2.5 10 7.5 | S01 대한상사 | "}},
        {QStringLiteral("H01 본사창고"), -1, {}},
        {kAllItems, 6, {"P1 볼트 2.5 10 7.5 | S01 대한상사 | H02", "P3 와셔 0 5 5 | S99  | "}},
        {kAllItems, 0, {"P1 볼트 2.5 10 7.5 | S01 대한상사 | M-1", "P3 와셔 0 5 5 | S99  | M-3"}},
    };
    for (const auto& c : cases) {
        const ShortageList l = ReadBelowProperStock(kAllItems, c.depot, c.remark);
        ASSERT_TRUE(l.ok) << l.error.toStdString();
        EXPECT_EQ(render(l), c.rows) << c.depot.toStdString() << " " << c.remark;
    }
    // With remark 6 the heading is 하 치 장 padded by 19 spaces to a fixed width.
    EXPECT_EQ(ReadBelowProperStock(kAllItems, kAllItems, 6).remarkHeading,
              QStringLiteral("하 치 장") + QString(19, QLatin1Char(' ')));
    // The header filter on Name containing 볼 keeps P1 and drops P3.
    const ShortageList bolts =
        ReadBelowProperStock(kAllItems, kAllItems, -1, {HeaderColumn::Name, QStringLiteral("볼")});
    EXPECT_EQ(bolts.rows.size(), 1u);
}

TEST_F(BelowProperStockTest, PrintHoldsTheRowsAndTheRemarkHeading)
{
    // Only P1 is short in H02, so there is one record; COL3 is the quantity, COL6 the shortage,
    // COL7 the supplier and COL8 the remark chosen by 6.
    preview::ReportPrint p = BelowProperStockPrint(kAllItems, QStringLiteral("H02 부산창고"), 6);
    ASSERT_TRUE(p.ready()) << p.notice().text.toStdString();
    ASSERT_EQ(p.report.records().size(), 1u);
    const preview::ReportRecord& r = p.report.records()[0];
    EXPECT_EQ(r.value(QStringLiteral("COL0")).toString(), QStringLiteral("P1"));
    EXPECT_EQ(r.value(QStringLiteral("COL3")).toString(), QStringLiteral("2.5"));
    EXPECT_EQ(r.value(QStringLiteral("COL6")).toString(), QStringLiteral("7.5"));
    EXPECT_EQ(r.value(QStringLiteral("COL7")).toString(), QStringLiteral("S01 대한상사"));
    EXPECT_EQ(r.value(QStringLiteral("COL8")).toString(), QStringLiteral("H02"));
    EXPECT_TRUE(p.report.landscape);
    EXPECT_EQ(p.report.title, QStringLiteral("적정재고 부족재고현황"));
    EXPECT_EQ(PrintFilterLine(kAllItems, QStringLiteral("H02 부산창고")),
              QStringLiteral("품목분류 : 전체보기   하치장 : H02 부산창고"));
    // Only the name before the tab is shown, without its trailing spaces.
    EXPECT_EQ(PrintFilterLine(QStringLiteral("볼트류      \tB0K1"), kAllItems),
              QStringLiteral("품목분류 : 볼트류   하치장 : 전체보기"));

    // Nothing short in that depot: the print says so.
    const preview::ReportPrint none = BelowProperStockPrint(kAllItems, QStringLiteral("H01 본사창고"), -1);
    // With no rows the print is not ready and its notice is the shared nothing-to-print text.
    EXPECT_FALSE(none.ready());
    EXPECT_EQ(none.notice().text, preview::kNothingToPrint);
}

}  // namespace
