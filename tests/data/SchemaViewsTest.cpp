/*
 * Checks the SQL views the schema defines, first on an empty database and then on a company
 * database filled with known rows. The first two tests open a fresh database in a temporary
 * directory, create every table and then every view in list order, and check the view list and the
 * decimal count read from a number format. The fixture's helpers write ledger, slip,
 * stock-movement and opening-stock rows through the company connection, while reads go through the
 * session's data layer, so each view is queried the way the program reads it. Each data test
 * inserts a few rows and compares the view rows with figures worked out by hand.
 */
#include "data/DataArray.h"
#include "data/Schema.h"
#include "data/SchemaViews.h"
#include "data/VornDBPro.h"
#include "support/CompanyTest.h"
#include "support/TestSession.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Rows of a query as text, one row a list of its columns.
std::vector<QStringList> rowsOf(VornDBPro& db, const QString& sql, const QVariantList& params = {})
{
    DataArray arr;
    int rows = 0, cols = 0;
    db.GET_DATA(Sql(sql, params), arr, rows, cols);
    std::vector<QStringList> out;
    // Rows are read from index 1 up to rows inclusive and columns from 0, so row 0 of the array is
    // never copied; each cell becomes one string of its row.
    for (int r = 1; r <= rows; ++r) {
        QStringList row;
        for (int c = 0; c < cols; ++c)
            row << arr.at(r, c);
        out.push_back(row);
    }
    return out;
}

// Runs a single statement through the batch path by wrapping it in a one-element list; success is
// taken from Status() being 1 after the call.
bool runOne(VornDBPro& db, const Sql& sql)
{
    StatementList list;
    list.add(sql);
    db.PUT_DATA(list);
    return db.Status() == 1;
}

TEST(SchemaViewsStatements, EveryViewIsCreatedOnTheTablesAndSelects)
{
    QTemporaryDir dir;
    VornDBPro db;
    ASSERT_TRUE(db.DBOpen(dir.filePath(QStringLiteral("views.db")), true)) << db.Description().toStdString();
    // Every table is created before any view, so the view bodies find the tables they read.
    for (const QString& s : Schema::tableStatements())
        ASSERT_TRUE(runOne(db, s)) << s.toStdString() << "\n" << db.Description().toStdString();

    const QStringList names = Schema::viewNames();
    const QStringList statements = Schema::viewStatements();
    // The 32 names are the 19 rebuilt plus the 13 shipped views counted below; statements pair
    // with names by index, so the two lists must keep the same length and order.
    ASSERT_EQ(names.size(), 32);
    ASSERT_EQ(statements.size(), names.size());
    EXPECT_EQ(SchemaViews::rebuiltViewNames().size(), 19);
    EXPECT_EQ(SchemaViews::shippedViewNames().size(), 13);
    QStringList unique = names;
    // removeDuplicates returns how many entries it dropped, so 0 means every view name is
    // distinct.
    EXPECT_EQ(unique.removeDuplicates(), 0);
    // Views are created one by one in list order; the failing name and the database's error text
    // go into the message.
    for (int i = 0; i < statements.size(); ++i)
        ASSERT_TRUE(runOne(db, statements[i])) << names[i].toStdString() << "\n" << db.Description().toStdString();
    // A SELECT on each view runs its body, so a view that was created but cannot be read still
    // fails here.
    for (const QString& name : names) {
        DataArray arr;
        int rows = 0, cols = 0;
        db.GET_DATA(Sql(QStringLiteral("SELECT * FROM ") + name), arr, rows, cols);
        EXPECT_EQ(db.Status(), 1) << name.toStdString() << ": " << db.Description().toStdString();
    }
    // Readers name the views in any case.
    EXPECT_EQ(SchemaViews::createStatement(QStringLiteral("PeAc_List13")),
              SchemaViews::createStatement(QStringLiteral("PEAC_LIST13")));
    // An unknown view name gives an empty statement rather than a failure.
    EXPECT_TRUE(SchemaViews::createStatement(QStringLiteral("NO_SUCH_VIEW")).isEmpty());
}

// The expected count is the number of format characters after the point, '#' and '0' alike:
// "###,###.#0" gives 2 and "###,###.###0" gives 4; a format with no point, or an empty one, gives
// 0.
TEST(SchemaViewsStatements, FormatDecimals)
{
    const struct {
        const char* format;
        int decimals;
    } cases[] = {{"###,##0", 0}, {"###,###.0", 1}, {"###,###.#0", 2}, {"###,###.###0", 4}, {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(SchemaViews::formatDecimals(QString::fromUtf8(c.format)), c.decimals) << c.format;
}

// The views on a company database with rows.
class SchemaViewsData : public CompanyTest {
protected:
    // Seeds the six account codes the ledger tests post to, each keyed by its code plus "00" with
    // second code '00', and three products P1 to P3; INSERT OR IGNORE leaves an account row
    // already keyed the same in place instead of failing.
    void SetUpCompany() override
    {
        for (const char* fn : {"111010", "111050", "211060", "211010", "113010", "811000"})
            ASSERT_TRUE(company.exec(QStringLiteral("INSERT OR IGNORE INTO FN (FN_KEY, FN_CD1, FN_CD2, FN_NAME) "
                                                    "VALUES (?, ?, '00', ?)"),
                                     {QString::fromUtf8(fn) + QStringLiteral("00"), QString::fromUtf8(fn),
                                      QStringLiteral("계정") + QString::fromUtf8(fn)}))
                << company.lastError().toStdString();
        for (const char* pr : {"P1", "P2", "P3"})
            ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO PR (PR_CODE, PR_NAME, KIND_CODE) VALUES (?, ?, 'B001')"),
                                     {QString::fromUtf8(pr), QString::fromUtf8(pr)}));
    }

    // Posts one ledger row with number 1 and second account code '00'; the date defaults to
    // 2024-03-02 and the customer to C1, which the daily views below are filtered on.
    void ac(const QString& id, const QString& gu, const QString& dc, const QString& fncd1, double amt,
            const QString& date = QStringLiteral("2024-03-02"), const QString& ct = QStringLiteral("C1"))
    {
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO AC (AC_ID, AC_NO, AC_GU, AC_DC, AC_PDATE, AC_CTCODE, "
                                                "AC_FNCD1, AC_FNCD2, AC_AMT) VALUES (?, 1, ?, ?, ?, ?, ?, '00', ?)"),
                                 {id, gu, dc, date, ct, fncd1, amt}))
            << company.lastError().toStdString();
    }

    // Inserts one slip header with journal 'J'; the tests below pass gu 13 for sales and 23 for
    // purchases, and ck 0 for a slip still being edited.
    void pe(const QString& id, const QString& gu, const QString& ck, const QString& date, double tot, double dc,
            const QString& ct = QStringLiteral("C1"))
    {
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PDATE, PE_CTCODE, "
                                                "PE_TOT, PE_DC) VALUES (?, ?, 'J', ?, ?, ?, ?, ?)"),
                                 {id, gu, ck, date, ct, tot, dc}))
            << company.lastError().toStdString();
    }

    // Inserts one stock movement at depot H1; the direction flag is "1" when any quantity comes in
    // and "2" otherwise, and the stored in-amount is in times up, so 2.6 at 10 stores 26.
    void iv(const QString& peId, int no, const QString& pr, const QString& gu, const QString& date, double in,
            double out, double up = 0)
    {
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE, IV_PRCODE, IV_GU, IV_IO, "
                                                "IV_DATE, IV_INQTY, IV_OTQTY, IV_INUP, IV_INAMT) "
                                                "VALUES (?, ?, 'H1', ?, ?, ?, ?, ?, ?, ?, ?)"),
                                 {peId, no, pr, gu, in > 0 ? QStringLiteral("1") : QStringLiteral("2"), date, in, out,
                                  up, in * up}))
            << company.lastError().toStdString();
    }

    // Inserts one opening-stock row for a year at depot H1; the stock tests show that only rows of
    // the latest year across the whole table count.
    void biv(const QString& id, const QString& year, const QString& pr, double qty, double up = 0)
    {
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO BIV (BIV_ID, BIV_TYEAR, BIV_HACT, PR_CODE, BIV_QTY, BIV_UP) "
                                                "VALUES (?, ?, 'H1', ?, ?, ?)"),
                                 {id, year, pr, qty, up}));
    }

    // Reads go through the session's data layer while writes go through company.exec; the expected
    // figures rely on both reaching the same database.
    std::vector<QStringList> rows(const QString& sql, const QVariantList& params = {})
    {
        return rowsOf(*session->gDBPro, sql, params);
    }

    QString one(const QString& sql, const QVariantList& params = {})
    {
        const auto r = rows(sql, params);
        return r.empty() ? QStringLiteral("<none>") : r.front().value(0);
    }

    // The view is dropped and created again because its text depends on listZero and the format;
    // new options take effect only through the new statement.
    void recreateIva(bool listZero, const QString& format)
    {
        ASSERT_TRUE(company.exec(SchemaViews::dropStatement(QStringLiteral("IVA"))));
        ASSERT_TRUE(company.exec(SchemaViews::ivaStatement(listZero, format))) << company.lastError().toStdString();
    }
};

// Settlement rows signed on each side: the both-sides ledger, the sales-side ledger, the daily
// receipts and payments, and the class-split receipts with their own debit rule.
TEST_F(SchemaViewsData, SettlementRowsAreSignedBySideAndAccount)
{
    const struct {
        const char* gu;
        const char* dc;
        const char* account;
        const char* peacCol8;  // PEAC_LIST payment column
        const char* peacCol9;  // PEAC_LIST receipt column
        const char* toAc15;    // "" when the row is not on the receivable side
        const char* toAc25;    // "" when the row is not on the payable side
        const char* sumCol5;   // PeAC_List13_SUM COL5, "" when not on the receivable side
    } cases[] = {
        {"15", "D", "111010", "0", "100", "100", "", "100"},      // receipt into cash
        {"15", "C", "111050", "0", "100", "100", "", "100"},      // receipt booked on the receivable
        {"99", "D", "111050", "0", "-100", "-100", "", "100"},    // debit on the receivable
        {"25", "C", "111010", "100", "0", "", "100", ""},         // payment from cash
        {"25", "D", "211010", "100", "0", "", "100", ""},         // payment booked on the payable
        {"15", "D", "211010", "0", "0", "100", "100", "100"},    // both sides at once
        {"99", "D", "811000", "<none>", "<none>", "", "", ""},    // neither side
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.gu) + c.dc + c.account);
        // Ids A1, A2 and so on keep each case's row distinct for the lookups by id.
        const QString id = QStringLiteral("A%1").arg(++n);
        ac(id, QString::fromUtf8(c.gu), QString::fromUtf8(c.dc), QString::fromUtf8(c.account), 100);
        EXPECT_EQ(one(QStringLiteral("SELECT COL8 FROM PEAC_LIST WHERE COL12 = ?"), {id}), QString::fromUtf8(c.peacCol8));
        EXPECT_EQ(one(QStringLiteral("SELECT COL9 FROM PEAC_LIST WHERE COL12 = ?"), {id}), QString::fromUtf8(c.peacCol9));
        // Maps a missing daily row to an empty string to match the table's "" entries.
        const auto dayAmount = [&](const char* view) {
            const QString v = one(QStringLiteral("SELECT IW_AMT FROM %1 WHERE IW_CTCODE = 'C1'").arg(QString::fromUtf8(view)));
            return v == QLatin1String("<none>") ? QString() : v;
        };
        EXPECT_EQ(dayAmount("toAC15"), QString::fromUtf8(c.toAc15));
        EXPECT_EQ(dayAmount("toAC25"), QString::fromUtf8(c.toAc25));
        const QString col5 = one(QStringLiteral("SELECT COL5 FROM PeAC_List13_SUM WHERE COL8 = ?"), {id});
        EXPECT_EQ(col5 == QLatin1String("<none>") ? QString() : col5, QString::fromUtf8(c.sumCol5));
        // Only rows on the receivable side appear in PeAc_List13, where the receipt column carries
        // the same signed amount as toAC15.
        if (QString::fromUtf8(c.toAc15).size()) {
            EXPECT_EQ(one(QStringLiteral("SELECT COL9 FROM PeAc_List13 WHERE COL12 = ?"), {id}), QString::fromUtf8(c.toAc15));
        }
        // Clearing the ledger keeps this row out of the next case's daily sums, which are filtered
        // by customer and not by id.
        ASSERT_TRUE(company.exec(QStringLiteral("DELETE FROM AC")));
    }
}

TEST_F(SchemaViewsData, DailyAndMonthlyCustomerFigures)
{
    // S1 counts as 1100 less its 100 discount, 1000; S2, still being edited, stays out of every
    // figure.
    pe(QStringLiteral("S1"), QStringLiteral("13"), QStringLiteral("1"), QStringLiteral("2024-03-02"), 1100, 100);
    pe(QStringLiteral("S2"), QStringLiteral("13"), QStringLiteral("0"), QStringLiteral("2024-03-02"), 5000, 0);  // editing
    pe(QStringLiteral("B1"), QStringLiteral("23"), QStringLiteral("1"), QStringLiteral("2024-03-02"), 700, 0);
    // On 2024-03-02 the sales side is 1000 less R1's 400, giving 600, and R2's lone 50 on
    // 2024-03-05 shows as -50.
    ac(QStringLiteral("R1"), QStringLiteral("15"), QStringLiteral("D"), QStringLiteral("111010"), 400);
    ac(QStringLiteral("R2"), QStringLiteral("15"), QStringLiteral("D"), QStringLiteral("111010"), 50, QStringLiteral("2024-03-05"));
    ac(QStringLiteral("Y1"), QStringLiteral("25"), QStringLiteral("C"), QStringLiteral("111010"), 300);

    // Sale and receipt on one day: one row holding the difference; a receipt alone is negative.
    EXPECT_EQ(rows(QStringLiteral("SELECT IW_DATE, IW_TOT FROM toPEAC13 ORDER BY IW_DATE")),
              (std::vector<QStringList>{{QStringLiteral("2024-03-02"), QStringLiteral("600")},
                                        {QStringLiteral("2024-03-05"), QStringLiteral("-50")}}));
    // Purchase side for the day: B1's 700 less Y1's 300 payment.
    EXPECT_EQ(one(QStringLiteral("SELECT IW_TOT FROM toPEAC23 WHERE IW_DATE = '2024-03-02'")), QStringLiteral("400"));
    // Both sides together: the sales side's 600 less the purchase side's 400.
    EXPECT_EQ(one(QStringLiteral("SELECT IW_TOT FROM toPEAC WHERE IW_DATE = '2024-03-02'")), QStringLiteral("200"));
    // 1100 - 100 for S1 only; S2 would add 5000 if slips being edited counted.
    EXPECT_EQ(one(QStringLiteral("SELECT PE_TOTAMT FROM sumPE13 WHERE PE_YYYYMM = '2024-03'")), QStringLiteral("1000"));
    // Both March receipts, 400 + 50, whatever their day.
    EXPECT_EQ(one(QStringLiteral("SELECT AC_TOTAMT FROM sumAC15 WHERE AC_YYYYMM = '2024-03'")), QStringLiteral("450"));
    // Yearly purchases per customer by month, PE_TOT as stored.
    EXPECT_EQ(rows(QStringLiteral("SELECT COL0, COL3, COL4, COL13 FROM YYCT23 WHERE CTCODE = 'C1'")),
              (std::vector<QStringList>{{QStringLiteral("2024"), QStringLiteral("700"), QStringLiteral("0"),
                                         QStringLiteral("700")}}));
}

TEST_F(SchemaViewsData, StockViewsRoundMovementsAndTakeTheLatestOpeningYear)
{
    // P1 comes in 2.6 at 10, P3 comes in 5 and goes out 5 so it nets to 0; P1 also has a 2024
    // opening of 0.5, and P2's only opening is from 2023.
    iv(QStringLiteral("V1"), 1, QStringLiteral("P1"), QStringLiteral("23"), QStringLiteral("2024-02-01"), 2.6, 0, 10);
    iv(QStringLiteral("V2"), 1, QStringLiteral("P3"), QStringLiteral("23"), QStringLiteral("2024-02-02"), 5, 0, 20);
    iv(QStringLiteral("V3"), 1, QStringLiteral("P3"), QStringLiteral("13"), QStringLiteral("2024-02-03"), 0, 5);
    biv(QStringLiteral("O1"), QStringLiteral("2024"), QStringLiteral("P1"), 0.5, 8);
    biv(QStringLiteral("O2"), QStringLiteral("2023"), QStringLiteral("P2"), 7, 9);  // not the latest year

    // With no decimals P1's movement 2.6 rounds to 3 and the opening 0.5 is added unrounded,
    // giving 3.5; with two decimals 2.6 stays and the sum is 3.1. P3's zero total is listed only
    // with listZero, and P2 never, since 2023 is not the latest opening year.
    const struct {
        bool listZero;
        const char* format;
        std::vector<QStringList> expected;
    } cases[] = {
        {false, "###,##0", {{"P1", "3.5"}}},
        {true, "###,##0", {{"P1", "3.5"}, {"P3", "0"}}},
        {false, "###,###.#0", {{"P1", "3.1"}}},
    };
    for (const auto& c : cases) {
        recreateIva(c.listZero, QString::fromUtf8(c.format));
        EXPECT_EQ(rows(QStringLiteral("SELECT IVA_PRCODE, IVA_QTY FROM IVA ORDER BY IVA_PRCODE")), c.expected)
            << c.format << " " << c.listZero;
    }
    // P3 nets to zero and is not listed here.
    EXPECT_EQ(rows(QStringLiteral("SELECT IVA_PRCODE FROM LOT_IVA ORDER BY IVA_PRCODE")),
              (std::vector<QStringList>{{QStringLiteral("P1")}}));
    // The two views with an extra key keep their column order: lot after the depot, standard before it.
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM LOT_IVA")).front().size(), 4);
    // No inserted movement carries a lot number, so the lot comes back as an empty string.
    EXPECT_EQ(rows(QStringLiteral("SELECT IVA_PRCODE, IVA_LOTNO, IVA_QTY FROM LOT_IVA")),
              (std::vector<QStringList>{{"P1", "", "3.1"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT IVA_PRCODE, IVA_QTY FROM IVASTD ORDER BY IVA_PRCODE")),
              (std::vector<QStringList>{{"P1", "3.1"}}));
    // Opening rows come first, dated "0000-00-00"; the earlier opening year is in none.
    EXPECT_EQ(rows(QStringLiteral("SELECT COL0, COL1, COL3, COL4 FROM IVIN")),
              (std::vector<QStringList>{{"0000-00-00", "P1", "0.5", "8"},
                                        {"2024-02-01", "P1", "2.6", "10"},
                                        {"2024-02-02", "P3", "5", "20"}}));
    // The opening row's amount is its quantity times its price, 0.5 × 8 = 4.
    EXPECT_EQ(one(QStringLiteral("SELECT COL4 FROM IVIN23 WHERE COL0 = '0000-00-00'")), QStringLiteral("4"));
    // Stock at a day from IVD: dated rows up to the day plus the opening rows.
    EXPECT_EQ(one(QStringLiteral("SELECT SUM(IVD_INQTY - IVD_OTQTY) FROM IVD WHERE IVD_PRCODE = 'P3' "
                                 "AND (IVD_DATE BETWEEN '1900-01-01' AND '2024-02-02' OR IVD_GU = '00')")),
              QStringLiteral("5"));
    // Opening rows are told apart by IVD_GU '00' and hold only the 0.5 from the 2024 opening.
    EXPECT_EQ(one(QStringLiteral("SELECT SUM(IVD_INQTY - IVD_OTQTY) FROM IVD WHERE IVD_PRCODE = 'P1' AND IVD_GU = '00'")),
              QStringLiteral("0.5"));
}

// A movement dated before the latest opening-stock year is in that year's opening stock: no
// stock figure counts it, and a new or removed opening year moves the kept stock in step.
TEST_F(SchemaViewsData, MovementsBeforeTheOpeningYearCountInNoStockFigure)
{
    // The two-decimal format keeps 2.6 unrounded, so the sums below compare exactly.
    recreateIva(false, QStringLiteral("###,###.#0"));
    // V0 is dated the last day of 2023 and V1 the first day of 2024.
    iv(QStringLiteral("V0"), 1, QStringLiteral("P1"), QStringLiteral("23"), QStringLiteral("2023-12-31"), 4, 0, 7);
    iv(QStringLiteral("V1"), 1, QStringLiteral("P1"), QStringLiteral("23"), QStringLiteral("2024-01-01"), 2.6, 0, 10);
    const QString kept = QStringLiteral("SELECT IFNULL(SUM(IVK_QTY), 0) FROM IVK WHERE IVK_PRCODE = 'P1'");
    const QString view = QStringLiteral("SELECT IFNULL(SUM(IVA_QTY), 0) FROM IVA WHERE IVA_PRCODE = 'P1'");
    EXPECT_EQ(one(kept), QStringLiteral("6.6"));  // no opening stock yet: every movement counts
    EXPECT_EQ(one(view), QStringLiteral("6.6"));

    // With a 2024 opening, V0 falls before the year and drops out: IVK keeps 2.6, the other stock
    // figures 0.5 + 2.6 = 3.1, and IVIN23's amounts 0.5 × 8 + 2.6 × 10 = 30.
    biv(QStringLiteral("O1"), QStringLiteral("2024"), QStringLiteral("P1"), 0.5, 8);
    const struct {
        const char* sql;
        const char* expected;
    } figures[] = {
        {"SELECT IFNULL(SUM(IVK_QTY), 0) FROM IVK WHERE IVK_PRCODE = 'P1'", "2.6"},
        {"SELECT IFNULL(SUM(IVA_QTY), 0) FROM IVA WHERE IVA_PRCODE = 'P1'", "3.1"},
        {"SELECT SUM(IVA_QTY) FROM LOT_IVA WHERE IVA_PRCODE = 'P1'", "3.1"},
        {"SELECT SUM(IVA_QTY) FROM IVASTD WHERE IVA_PRCODE = 'P1'", "3.1"},
        {"SELECT SUM(IVD_INQTY - IVD_OTQTY) FROM IVD WHERE IVD_PRCODE = 'P1'", "3.1"},
        {"SELECT SUM(COL3) FROM IVIN WHERE COL1 = 'P1'", "3.1"},
        {"SELECT SUM(COL4) FROM IVIN23 WHERE COL1 = 'P1'", "30"},
    };
    for (const auto& f : figures)
        EXPECT_EQ(one(QString::fromUtf8(f.sql)), QString::fromUtf8(f.expected)) << f.sql;

    // A later opening year leaves every 2024 movement out; removing it brings them back.
    biv(QStringLiteral("O2"), QStringLiteral("2025"), QStringLiteral("P1"), 1);
    // With 2025 the latest year, both movements fall before it: IVK holds 0 and IVA only the 2025
    // opening quantity of 1.
    EXPECT_EQ(one(kept), QStringLiteral("0"));
    EXPECT_EQ(one(view), QStringLiteral("1"));
    ASSERT_TRUE(company.exec(QStringLiteral("DELETE FROM BIV WHERE BIV_ID = 'O2'")));
    // With the 2025 row gone, 2024 is the latest year again and V1 counts once more.
    EXPECT_EQ(one(kept), QStringLiteral("2.6"));
    // A movement redated into the earlier year leaves the kept stock.
    ASSERT_TRUE(company.exec(QStringLiteral("UPDATE IV SET IV_DATE = '2023-11-30' WHERE PE_ID = 'V1'")));
    // V1 now falls before 2024 too, leaving IVA with only the opening 0.5.
    EXPECT_EQ(one(kept), QStringLiteral("0"));
    EXPECT_EQ(one(view), QStringLiteral("0.5"));
}

TEST_F(SchemaViewsData, UninvoicedTotalsLeaveInvoicedLinesOut)
{
    // Two sales slips for different customers with zero totals, so the figures checked below come
    // from the lines.
    pe(QStringLiteral("S1"), QStringLiteral("13"), QStringLiteral("1"), QStringLiteral("2024-03-02"), 0, 0);
    pe(QStringLiteral("S2"), QStringLiteral("13"), QStringLiteral("1"), QStringLiteral("2024-03-02"), 0, 0,
       QStringLiteral("C2"));
    const struct {
        const char* pe;
        int no;
        // A null PS_TMID marks a line with no invoice id; QVariant() binds as NULL.
        const QVariant tmid;
    } lines[] = {{"S1", 1, QVariant()}, {"S1", 2, QStringLiteral("TM1")}, {"S2", 1, QStringLiteral("TM2")}};
    for (const auto& l : lines)
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO PS (PE_ID, PS_NO, PS_DATE, PR_CODE, PR_NAME, PS_SQTY, "
                                                "PS_AMT, PS_TAX, PS_TMID) VALUES (?, ?, '2024-03-02', 'P1', 'P1', 1, "
                                                "100, 10, ?)"),
                                 {QString::fromUtf8(l.pe), l.no, l.tmid}))
            << company.lastError().toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT TMS_CTCODE, TOT FROM TMS13")),
              (std::vector<QStringList>{{QStringLiteral("C1"), QStringLiteral("110")}}));
    // TMS23 has no rows to read from these sales slips and their lines.
    EXPECT_TRUE(rows(QStringLiteral("SELECT * FROM TMS23")).empty());
}

}  // namespace
