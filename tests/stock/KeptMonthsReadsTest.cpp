// The stock figures at a date read the months before the date's month from the kept months and
// that month's days from the movements: for every date and depot they are what the opening stock
// and every movement since the opening year's first day add up to, summed here row by row, on
// a book with movements over three years, two depots, returns, transfers, a fraction sum
// (0.1 + 0.2), a date with a time of day, and movements that are posted, changed and deleted
// after the months were kept.
#include "data/KeptStockMonths.h"
#include "data/Schema.h"
#include "data/SchemaUpgrade.h"
#include "maintenance/ViewRebuild.h"
#include "stock/DailyMovements.h"
#include "stock/ProductLedger.h"
#include "stock/StockAtDate.h"
#include "stock/YearMovements.h"
#include "support/BookInvariants.h"
#include "support/CompanyTest.h"
#include "support/QueryPlan.h"
#include "support/TestSession.h"

#include <map>

using namespace stock;
using hv::Decimal;

namespace {

struct Movement {
    QString product, depot, kind, io, date;
    Decimal in, out, inAmt;
};

class KeptMonthsReadsTest : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        run({"INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE) VALUES ('H01', '본사창고', 'A001'), ('H02', '부산창고', 'A001')",
             "INSERT INTO PR (PR_CODE, PR_NAME, PR_UNT) VALUES ('P1', '볼트', 'EA'), ('P2', '너트', 'KG'), ('P3', '와셔', 'EA')",
             "INSERT INTO BIV (BIV_ID, BIV_TYEAR, BIV_HACT, PR_CODE, BIV_QTY, BIV_UP) VALUES "
             "('B1', '2024', 'H01', 'P1', 10, 100), ('B2', '2024', 'H02', 'P2', 4, 50)",
             "INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE, IV_PRCODE, IV_GU, IV_IO, IV_DATE, IV_INQTY, IV_OTQTY, IV_INAMT) VALUES "
             // purchases, a purchase return, sales and a sales return over 2024 and 2025
             "('A1', 1, 'H01', 'P1', '23', '1', '2024-01-15', 20, 0, 2200), "
             "('A1', 2, 'H02', 'P2', '23', '1', '2024-01-15', 0.1, 0, 5.55), "
             "('A2', 1, 'H01', 'P1', '13', '2', '2024-02-03', 0, 7, 0), "
             "('A3', 1, 'H02', 'P2', '23', '1', '2024-06-30 10:00:00', 0.2, 0, 11.1), "
             "('A4', 1, 'H01', 'P1', '23', '2', '2024-12-31', 0, 3, 0), "
             "('A5', 1, 'H01', 'P1', '13', '1', '2025-01-02', 2, 0, 0), "
             "('A6', 1, 'H02', 'P1', '23', '1', '2025-03-01', 5, 0, 612.5), "
             "('A7', 1, 'H02', 'P1', '13', '2', '2025-03-15', 0, 1.5, 0), "
             // a transfer's two rows and an adjustment
             "('A8', 1, 'H01', 'P2', '81', '2', '2025-03-20', 0, 1, 0), "
             "('A8', 1, 'H02', 'P2', '81', '1', '2025-03-20', 1, 0, 0), "
             "('A9', 1, 'H01', 'P3', '82', '1', '2025-07-07', 9, 0, 0), "
             "('B1', 1, 'H02', 'P3', '23', '1', '2026-01-05', 4, 0, 44)"});
    }

    // Movements made after the months were kept: a new one in an old month, one changed in
    // quantity, date and depot, one deleted.
    void changeHistory()
    {
        run({"INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE, IV_PRCODE, IV_GU, IV_IO, IV_DATE, IV_INQTY, IV_OTQTY, IV_INAMT) "
             "VALUES ('C1', 1, 'H01', 'P1', '23', '1', '2024-06-01', 3, 0, 330)",
             "UPDATE IV SET IV_INQTY = 6, IV_INAMT = 720, IV_DATE = '2024-11-30', IV_HCTCODE = 'H01' WHERE PE_ID = 'A6'",
             "DELETE FROM IV WHERE PE_ID = 'A2'"});
    }

    // Every movement, as the oracle sums them.
    std::vector<Movement> movements()
    {
        DataArray a;
        int n = 0, cols = 0;
        session->gDBPro->GET_DATA(Sql(QStringLiteral("SELECT IV_PRCODE, IV_HCTCODE, IV_GU, IV_IO, IV_DATE, IV_INQTY, "
                                                     "IV_OTQTY, IV_INAMT FROM IV")),
                                  a, n, cols);
        std::vector<Movement> out;
        for (int i = 1; i <= n; ++i)
            out.push_back({a.at(i, 0), a.at(i, 1), a.at(i, 2), a.at(i, 3), a.at(i, 4), Decimal::fromText(a.at(i, 5)),
                           Decimal::fromText(a.at(i, 6)), Decimal::fromText(a.at(i, 7))});
        return out;
    }

    struct Expected {
        std::map<QString, Decimal> stock, receivedQty, receivedAmt;
        std::map<QString, int> rows;  // movements and opening rows counted, per product
    };

    // What the opening stock of the base year of `date` (the latest opening-stock year not after
    // it) and every movement from that year's first day up to `before` (not included) add up to,
    // per product, in `depot` ("" all).
    Expected summed(const QString& date, const QString& before, const QString& depot)
    {
        DataArray a;
        int n = 0, cols = 0;
        session->gDBPro->GET_DATA(Sql(QStringLiteral("SELECT PR_CODE, BIV_HACT, BIV_QTY, BIV_UP, BIV_TYEAR FROM BIV "
                                                     "WHERE BIV_TYEAR = (SELECT MAX(BIV_TYEAR) FROM BIV WHERE BIV_TYEAR <= ?)"),
                                      {date.left(4)}),
                                  a, n, cols);
        Expected e;
        QString base;
        for (int i = 1; i <= n; ++i) {
            base = a.at(i, 4);
            if (!depot.isEmpty() && depot != a.at(i, 1))
                continue;
            const QString p = a.at(i, 0);
            const Decimal qty = Decimal::fromText(a.at(i, 2));
            e.stock[p] += qty;
            e.receivedQty[p] += qty;
            e.receivedAmt[p] += qty * Decimal::fromText(a.at(i, 3));
            ++e.rows[p];
        }
        for (const Movement& m : movements()) {
            if ((!depot.isEmpty() && m.depot != depot) || m.date >= before || m.date < base + QStringLiteral("-01-01"))
                continue;
            e.stock[m.product] += m.in - m.out;
            if (m.kind == QLatin1String("23") && m.io == QLatin1String("1")) {
                e.receivedQty[m.product] += m.in;
                e.receivedAmt[m.product] += m.inAmt;
            }
            ++e.rows[m.product];
        }
        return e;
    }

    void expectReadsAgree(const char* when)
    {
        const char* const dates[] = {"2024-01-01", "2024-01-15", "2024-06-30", "2024-12-31", "2025-01-01",
                                     "2025-03-14", "2025-03-31", "2025-12-31", "2026-01-05"};
        for (const char* date : dates) {
            for (const char* depot : {"", "H01", "H02"}) {
                const QString d = QString::fromLatin1(date), dep = QString::fromLatin1(depot);
                const QString dayAfter = QDate::fromString(d, Qt::ISODate).addDays(1).toString(Qt::ISODate);
                const std::string where = std::string(when) + " " + date + " depot '" + depot + "'";
                const Expected through = summed(d, dayAfter, dep);

                // Stock at the date, with the average purchase price over every depot beside it.
                DateStockFilter f{d, QString(), dep, 4};
                DateStock atDate;
                QString error;
                ASSERT_TRUE(DateStockRows(f, &atDate, &error)) << where << error.toStdString();
                Expected averages = summed(d, dayAfter, QString());
                std::map<QString, std::pair<Decimal, QString>> got, want;
                for (const DateStockRow& r : atDate.rows)
                    got[r.code] = {r.qty, r.remark};
                for (const auto& [product, qty] : through.stock) {
                    QString remark;
                    const std::optional<Decimal> average = averages.receivedAmt[product].dividedBy(
                        averages.receivedQty[product], session->gPriceDecimals, session->gPriceRoundMode);
                    if (average)
                        remark = average->format(QStringLiteral("#,###"));
                    want[product] = {qty, remark};
                }
                EXPECT_EQ(got, want) << where;

                // Receipts and issues of the day: the stock column.
                std::vector<DailyRow> daily;
                ASSERT_TRUE(DailyRows({d, true, dep}, &daily, &error)) << where << error.toStdString();
                for (const DailyRow& r : daily)
                    EXPECT_EQ(r.stock, through.stock.count(r.code) ? through.stock.at(r.code) : Decimal()) << where << " " << r.code.toStdString();

                // The product ledger's quantity brought forward into the date.
                const Expected before = summed(d, d, dep);
                for (const char* product : {"P1", "P2", "P3"}) {
                    const QString p = QString::fromLatin1(product);
                    const BroughtForward b = QuantityBroughtForward({QDate::fromString(d, Qt::ISODate), {}, p, dep});
                    ASSERT_TRUE(b.ok) << where << b.error.toStdString();
                    if (before.rows.count(p))
                        EXPECT_EQ(b.qty, std::optional<Decimal>(before.stock.at(p))) << where << " " << product;
                    else
                        EXPECT_EQ(b.qty, std::nullopt) << where << " " << product;
                }
            }
        }
    }
};

TEST_F(KeptMonthsReadsTest, FiguresAtADateAreTheMovementsSummed)
{
    expectReadsAgree("as posted");
    changeHistory();
    expectReadsAgree("after changes");
}

// With a later opening-stock year the kept stock counts from that year: the dates of the years
// before it add up their own months.
TEST_F(KeptMonthsReadsTest, DatesBeforeALaterOpeningYearAddUpTheirMonths)
{
    run({"INSERT INTO BIV (BIV_ID, BIV_TYEAR, BIV_HACT, PR_CODE, BIV_QTY, BIV_UP) VALUES ('B3', '2026', 'H01', 'P1', 30, 110)"});
    expectReadsAgree("opening 2026");
}

TEST_F(KeptMonthsReadsTest, KeptMonthsHoldTheMonthsMovements)
{
    // P2 in H02: 0.1 in January and 0.2 (dated with a time) in June 2024, 1 in from a transfer
    // in March 2025; purchases' receipts kept with their amounts, and each month with the sums
    // of the months through it; each figure as whole units and millionths or ten-thousandths.
    DataArray a;
    int n = 0, cols = 0;
    session->gDBPro->GET_DATA(Sql(QStringLiteral("SELECT IMK_YYYYMM, IMK_ROWS, IMK_NET || '/' || IMK_NETDEC, "
                                                 "IMK_RQ || '/' || IMK_RQDEC, IMK_RA || '/' || IMK_RADEC, IMK_CROWS, "
                                                 "IMK_CNET || '/' || IMK_CNETDEC, IMK_CRQ || '/' || IMK_CRQDEC, "
                                                 "IMK_CRA || '/' || IMK_CRADEC FROM IMK WHERE IMK_PRCODE = 'P2' "
                                                 "AND IMK_HCTCODE = 'H02' ORDER BY IMK_YYYYMM")),
                              a, n, cols);
    QStringList got;
    for (int i = 1; i <= n; ++i) {
        QStringList cells;
        for (int c = 0; c < cols; ++c)
            cells << a.at(i, c);
        got << cells.join(QLatin1Char(' '));
    }
    EXPECT_EQ(got, QStringList({"2024-01 1 0/100000 0/100000 5/5500 1 0/100000 0/100000 5/5500",
                                "2024-06 1 0/200000 0/200000 11/1000 2 0/300000 0/300000 16/6500",
                                "2025-03 1 1/0 0/0 0/0 3 1/300000 0/300000 16/6500"}));
}

// Each product and depot's movements over any months are two running sums apart, each found by a
// seek down the product's months: no read walks the kept months of every product and year.
TEST_F(KeptMonthsReadsTest, EachProductsMonthsAreTwoSeeks)
{
    for (const char* product : {"", "P1"}) {
        const QStringList plan = QueryPlanOf(KeptMonthsRows(QStringLiteral("2024"), QStringLiteral("2025-06"), QString(),
                                                            QLatin1String(product)));
        EXPECT_EQ(plan.count(QStringLiteral("SEARCH IMK USING PRIMARY KEY (IMK_PRCODE=? AND IMK_YYYYMM<?)")), 2)
            << product << " " << plan.join(QLatin1Char('\n')).toStdString();
        for (const QString& line : plan)
            EXPECT_FALSE(line.startsWith(QLatin1String("SCAN IMK")) || line.startsWith(QLatin1String("SCAN A")) ||
                         line.startsWith(QLatin1String("SCAN B")))
                << product << " " << line.toStdString();
    }
}

// The largest amount the amount boxes take (999,999,999,999,999) either way, received in
// February and followed by 0.0001 in April, and ten receipts of the largest quantity
// (999,999,999,999) over February and March followed by a millionth in April: the kept months
// hold integers equal to the movements, and the stock at a date with its average purchase price
// and value, the month's stock and the quantity brought forward read the exact figures, as
// posted, rebuilt, upgraded from a book that kept the months in millionths and ten-thousandths
// alone (which overflowed), and kept by the triggers from then on.
TEST_F(KeptMonthsReadsTest, TheLargestAmountsAndQuantitiesStayExact)
{
    run({"INSERT INTO PR (PR_CODE, PR_NAME, PR_UNT) VALUES ('L1', 'L1', 'EA'), ('L2', 'L2', 'EA'), ('L3', 'L3', 'EA')",
         "INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE, IV_PRCODE, IV_GU, IV_IO, IV_DATE, IV_INQTY, IV_OTQTY, IV_INAMT) VALUES "
         "('L1A', 1, 'H01', 'L1', '23', '1', '2026-02-10', 1, 0, 999999999999999), "
         "('L1B', 1, 'H01', 'L1', '23', '1', '2026-04-03', 1, 0, 0.0001), "
         "('L2A', 1, 'H01', 'L2', '23', '1', '2026-02-10', 1, 0, -999999999999999), "
         "('L2B', 1, 'H01', 'L2', '23', '1', '2026-04-03', 1, 0, 0.0001), "
         "('L3C', 1, 'H01', 'L3', '23', '1', '2026-04-03', 0.000001, 0, 0)"});
    for (int i = 1; i <= 10; ++i)
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE, IV_PRCODE, IV_GU, IV_IO, IV_DATE, "
                                                "IV_INQTY, IV_OTQTY, IV_INAMT) VALUES (?, ?, 'H01', 'L3', '23', '1', ?, "
                                                "999999999999, 0, 0)"),
                                 {i <= 5 ? QStringLiteral("L3A") : QStringLiteral("L3B"), i,
                                  i <= 5 ? QStringLiteral("2026-02-20") : QStringLiteral("2026-03-20")}));
    // Per product "quantity|shown figure" with the average, then with the value at the average
    // (L3's receipts carry no amount: nothing shown).
    const struct {
        const char* date;
        const char* average;
        const char* value;
    } dates[] = {
        {"2026-02-28", "L1|1|999,999,999,999,999 L2|1|-999,999,999,999,999 L3|4999999999995|",
         "L1|1|999,999,999,999,999 L2|1|-999,999,999,999,999 L3|4999999999995|"},
        // February and March kept, April read by day; then every month kept. -999,999,999,999,998.9999
        // halved rounds to -499,999,999,999,999, which it would not without its 0.0001.
        {"2026-04-15", "L1|2|500,000,000,000,000 L2|2|-499,999,999,999,999 L3|9999999999990.000001|",
         "L1|2|999,999,999,999,999 L2|2|-999,999,999,999,999 L3|9999999999990.000001|"},
        {"2026-05-15", "L1|2|500,000,000,000,000 L2|2|-499,999,999,999,999 L3|9999999999990.000001|",
         "L1|2|999,999,999,999,999 L2|2|-999,999,999,999,999 L3|9999999999990.000001|"},
    };
    QStringList columns;
    for (const char* figure : {"ROWS", "NET", "NETDEC", "RQ", "RQDEC", "RA", "RADEC"})
        for (const char* running : {"", "C"})
            columns << QStringLiteral("typeof(IMK_%1%2) <> 'integer'").arg(QLatin1String(running), QLatin1String(figure));
    const auto expectExact = [&](const char* step) {
        EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM IMK WHERE ") + columns.join(QStringLiteral(" OR "))),
                  QStringLiteral("0"))
            << step;
        const QStringList broken = invariants::keptStockMonthsMatchHistory(*session->gDBPro);
        EXPECT_TRUE(broken.isEmpty()) << step << " " << broken.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(company.scalar(QStringLiteral("SELECT GROUP_CONCAT(IMK_PRCODE || ':' || IMK_CNET || '/' || IMK_CNETDEC || "
                                                "'/' || IMK_CRA || '/' || IMK_CRADEC, ' ') FROM IMK WHERE IMK_PRCODE "
                                                "LIKE 'L%' AND IMK_YYYYMM = '2026-04'")),
                  QStringLiteral("L1:2/0/999999999999999/1 L2:2/0/-999999999999999/1 "
                                 "L3:9999999999990/1/0/0"))
            << step;
        for (const auto& d : dates) {
            const QString date = QLatin1String(d.date);
            for (const auto& [caption, expected] : {std::pair{4, d.average}, std::pair{5, d.value}}) {
                DateStock stock;
                QString error;
                ASSERT_TRUE(DateStockRows({date, QString(), QString(), caption}, &stock, &error)) << error.toStdString();
                QStringList got;
                for (const DateStockRow& r : stock.rows)
                    if (r.code.startsWith(QLatin1Char('L')))
                        got << r.code + QLatin1Char('|') + r.qty.toText() + QLatin1Char('|') + r.remark;
                EXPECT_EQ(got.join(QLatin1Char(' ')), QLatin1String(expected)) << step << " " << d.date;
            }
        }
        // The month to date: April's receipts, and the stock.
        std::vector<DailyRow> daily;
        QString error;
        ASSERT_TRUE(DailyRows({QStringLiteral("2026-04-15"), true, QString()}, &daily, &error)) << error.toStdString();
        QStringList got;
        for (const DailyRow& r : daily)
            if (r.code.startsWith(QLatin1Char('L')))
                got << r.code + QLatin1Char('|') + r.purchases.toText() + QLatin1Char('|') + r.stock.toText();
        EXPECT_EQ(got.join(QLatin1Char(' ')), QStringLiteral("L1|1|2 L2|1|2 L3|0.000001|9999999999990.000001")) << step;
        const BroughtForward b =
            QuantityBroughtForward({QDate(2026, 5, 15), QDate(2026, 5, 31), QStringLiteral("L3"), QString()});
        EXPECT_EQ(b.qty, std::optional<Decimal>(Decimal::fromText(QStringLiteral("9999999999990.000001")))) << step;
    };
    expectExact("posted");

    const maintenance::ViewRebuildResult rebuilt = maintenance::REBUILD_VIEWS(false);
    EXPECT_EQ(rebuilt.status, 1) << rebuilt.description.toStdString();
    expectExact("rebuilt");

    // A book that kept the months in millionths and ten-thousandths alone (overflowed here).
    for (const QString& text : KeptStockMonths::dropTriggerStatements())
        ASSERT_TRUE(company.exec(text));
    run({"DROP VIEW IVK", "DROP TABLE IMK",
         "CREATE TABLE IMK (IMK_PRCODE TEXT NOT NULL, IMK_YYYYMM TEXT NOT NULL, IMK_HCTCODE TEXT NOT NULL, "
         "IMK_ROWS INTEGER NOT NULL, IMK_NET INTEGER NOT NULL, IMK_RQ INTEGER NOT NULL, IMK_RA INTEGER NOT NULL, "
         "IMK_CROWS INTEGER NOT NULL, IMK_CNET INTEGER NOT NULL, IMK_CRQ INTEGER NOT NULL, IMK_CRA INTEGER NOT NULL, "
         "PRIMARY KEY (IMK_PRCODE, IMK_YYYYMM, IMK_HCTCODE)) WITHOUT ROWID",
         "INSERT INTO IMK VALUES ('L1', '2026-02', 'H01', 1, 1000000, 1000000, 9223372036854775807, 1, 1000000, 1000000, "
         "9223372036854775807)",
         "PRAGMA user_version = 25"});
    SchemaUpgrade upgrade(*session->gDBPro);
    EXPECT_EQ(upgrade.run(), 0);
    EXPECT_TRUE(upgrade.notices().empty());
    EXPECT_EQ(upgrade.version(), Schema::kVersion);
    expectExact("upgraded");

    // The triggers keep them exact from now on: 0.0001 more in March moves April's sums too.
    run({"INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE, IV_PRCODE, IV_GU, IV_IO, IV_DATE, IV_INQTY, IV_OTQTY, IV_INAMT) "
         "VALUES ('L1C', 1, 'H01', 'L1', '23', '1', '2026-03-05', 0, 0, 0.0001)"});
    EXPECT_TRUE(invariants::keptStockMonthsMatchHistory(*session->gDBPro).isEmpty());
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT IMK_CRA || '/' || IMK_CRADEC FROM IMK WHERE IMK_PRCODE = 'L1' "
                                            "AND IMK_YYYYMM = '2026-04'")),
              QStringLiteral("999999999999999/2"));
}

}  // namespace
