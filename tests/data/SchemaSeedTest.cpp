/*
 * Checks that running Schema::tableStatements and then Schema::seedRows on an empty SQLite
 * database yields the settings rows (BAS), the chart of accounts (FN) and the own-company row (CT)
 * with the codes and values the rest of the program reads. Each test gets its own named in-memory
 * connection from SetUp and ends with TearDown closing and removing it. run executes one Sql with
 * positional binds, and column and scalar read results back as text, so counts are compared as
 * strings such as "1".
 */
#include "data/Clock.h"
#include "data/Schema.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <gtest/gtest.h>

#include <atomic>

namespace {

// A fresh in-memory database with every table and the seed rows.
class SchemaSeedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The static counter gives each test its own connection name, "seed-test-0", "seed-test-1"
        // and so on, so no test picks up another's connection or rows.
        static std::atomic<int> counter{0};
        name = QStringLiteral("seed-test-%1").arg(counter++);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            // ":memory:" gives each connection its own private database, gone once it is closed.
            db.setDatabaseName(QStringLiteral(":memory:"));
            // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a
            // half-built database.
            ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        }
        // Tables are created before any seed row is inserted, because the rows go into these
        // tables.
        for (const QString& s : Schema::tableStatements())
            ASSERT_TRUE(run(Sql(s))) << s.toStdString();
        // The message adds the first bound value when there is one, which tells apart rows that
        // share the same statement text.
        for (const Sql& s : Schema::seedRows())
            ASSERT_TRUE(run(s)) << s.text.toStdString() << " "
                                << (s.params.isEmpty() ? std::string() : s.params.first().toString().toStdString());
    }

    void TearDown() override
    {
        QSqlDatabase::database(name).close();
        QSqlDatabase::removeDatabase(name);
    }

    // A prepare failure only records the error and returns false, while an exec failure also adds
    // a non-fatal gtest failure; either way the caller's ASSERT stops SetUp.
    bool run(const Sql& s)
    {
        QSqlQuery q(QSqlDatabase::database(name));
        if (!q.prepare(s.text)) {
            error = q.lastError().text();
            return false;
        }
        // Values are bound by position, in the order of s.params.
        for (const QVariant& v : s.params)
            q.addBindValue(v);
        if (!q.exec()) {
            error = q.lastError().text();
            ADD_FAILURE() << error.toStdString();
            return false;
        }
        return true;
    }

    // First column of every row.
    QStringList column(const QString& sql, const QVariantList& params = {})
    {
        QSqlQuery q(QSqlDatabase::database(name));
        // EXPECT rather than ASSERT, because the function returns a value; after a failure the
        // loop finds no rows and the result is an empty list.
        EXPECT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
        for (const QVariant& v : params)
            q.addBindValue(v);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        return out;
    }

    QString scalar(const QString& sql, const QVariantList& params = {})
    {
        const QStringList c = column(sql, params);
        return c.isEmpty() ? QStringLiteral("<none>") : c.first();
    }

    // Connection name shared by SetUp, run, column and TearDown.
    QString name;
    // Text of the last failed prepare or exec in run, used in failure messages.
    QString error;
};

TEST_F(SchemaSeedTest, EverySettingsRowTheLoadersAndOptionsWindowReadExists)
{
    QStringList codes = {"Z101", "Z102", "Z103", "Z110", "Z121", "Z122", "Z123", "Z201", "Z202", "Z203",
                         "Z401", "Z402", "Z403", "Z404", "ZA01", "ZA02", "ZA03", "ZA04", "ZA05", "ZA06",
                         "ZA07", "ZA08", "ZA09", "ZA10", "ZA11", "ZA12", "ZA13", "ZA14", "ZA30", "ZA50",
                         "ZA60", "ZY01", "ZY02", "ZZ01", "ZZ02", "ZZ03", "ZZ04", "ZZ05", "ZZ06", "ZZ50",
                         "ZZ51", "ZZ52", "TMS", "M501", "M503", "BO01", "U503", "AAPR", "PR01"};
    // arg(i, 2, 10, '0') pads to two digits: i = 3 gives "ZF03", so the loop adds ZF01 to ZF14.
    for (int i = 1; i <= 14; ++i)
        codes << QStringLiteral("ZF%1").arg(i, 2, 10, QLatin1Char('0'));
    // Adds PP01 to PP08 the same way.
    for (int i = 1; i <= 8; ++i)
        codes << QStringLiteral("PP%1").arg(i, 2, 10, QLatin1Char('0'));
    // g * 100 + n gives 101 to 104, 201 to 204 and so on up to 404; g = 2, n = 3 gives "P203".
    for (int g = 1; g <= 4; ++g)
        for (int n = 1; n <= 4; ++n)
            codes << QStringLiteral("P%1").arg(g * 100 + n);
    // A count of exactly "1" shows the row exists and is not duplicated.
    for (const QString& code : codes)
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM BAS WHERE BAS_CODE = ?", {code}), "1") << code.toStdString();
}

TEST_F(SchemaSeedTest, KeyDefaultsGiveAWorkingProgram)
{
    // The year comes from hv::clock::today, so the Z101 and Z110 expectations follow the current
    // year, for example year + "-01-01" through year + "-12-31".
    const QString year = QString::number(hv::clock::today().year());
    struct Case {
        const char* code;
        const char* column;
        QString value;
    };
    const Case cases[] = {
        {"Z101", "BS_M3", year + "-01-01"},
        {"Z101", "BS_M4", year + "-12-31"},
        {"Z102", "BS_M3", "1"},
        {"Z102", "BS_M4", "1"},
        {"Z103", "BS_M2", "10"},
        {"Z103", "BS_M4", "1"},  // rounds, in step with Z404's half up
        {"Z110", "BS_M1", year},
        {"Z123", "BS_M1", "표기-처리"},
        {"Z201", "BS_M1", ""},
        {"Z401", "BS_M3", "0"},
        {"Z401", "BS_M4", "3"},
        {"Z402", "BS_M3", "0"},
        {"Z403", "BS_M4", "3"},
        {"Z404", "BS_M3", "0"},
        {"Z404", "BS_M4", "3"},
        {"ZA02", "BS_M1", "2"},
        {"ZA05", "BS_M1", "100"},
        {"ZY01", "BS_M1", "자동"},
        {"ZY01", "BS_M2", "4"},
        {"ZY02", "BS_M1", "자동"},
        {"ZY02", "BS_M2", "8"},
        {"ZF03", "BS_M1", "Y"},
        {"ZF13", "BS_M1", "N"},
        {"BO01", "BS_M1", "거 래 명 세 표"},
        {"M501", "BS_M1", "QM"},
        {"M501", "BS_M2", "사용"},
        {"M501", "BS_M3", "YYMMDD"},
        {"PP01", "BS_M2", "18"},
        {"PP02", "BS_M2", "14"},
        {"PP08", "BS_M1", "굴림체"},
        {"U503", "BS_M4", "재고:기본단위적용"},
        {"AAPR", "BS_NAME1", "품목추가창"},
        {"PR01", "BS_NAME1", "품목추가창"},
        {"PR01", "BS_M1", ""},
        {"A001", "BS_NAME1", "하치장"},
        {"AAZN", "BS_NAME1", "지역구분"},
    };
    // The column name goes into the text with arg, since SQL can bind values but not column names;
    // the code is still bound as a parameter.
    for (const Case& c : cases)
        EXPECT_EQ(scalar(QStringLiteral("SELECT %1 FROM BAS WHERE BAS_CODE = ?").arg(c.column), {c.code}),
                  c.value)
            << c.code << " " << c.column;
}

TEST_F(SchemaSeedTest, ShownGridColumnsHaveAWidth)
{
    // Exactly 14 ZF rows, the same ZF01 to ZF14 that the first test requires.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BAS WHERE SUBSTR(BAS_CODE, 1, 2) = 'ZF'"), "14");
    // CAST of empty or non-numeric text gives 0 in SQLite, so a shown column (BS_M1 = 'Y') whose
    // width is missing or not a number is counted as well.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BAS WHERE SUBSTR(BAS_CODE, 1, 2) = 'ZF' AND BS_M1 = 'Y' "
                     "AND CAST(BS_M2 AS INTEGER) <= 0"),
              "0");
}

TEST_F(SchemaSeedTest, EveryBusinessGroupHasItsHeaderAndCodes)
{
    // For each two-letter group, the header "AA" + g must exist once and at least one code must
    // start with g; a header starts with "AA", so it never counts toward its own group.
    const QStringList groups = {"A0", "A5", "B0", "C1", "C3", "C4", "C5", "C6", "C7",
                                "D0", "D1", "F5", "MG", "U5", "WR", "ZN", "PR"};
    for (const QString& g : groups) {
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM BAS WHERE BAS_CODE = ?", {"AA" + g}), "1") << g.toStdString();
        EXPECT_NE(scalar("SELECT COUNT(*) FROM BAS WHERE SUBSTR(BAS_CODE, 1, 2) = ?", {g}), "0") << g.toStdString();
    }
    // Codes the product window and the unit-price rules name.
    for (const char* code : {"C10", "C11", "C12", "C7Y", "C7N", "U501", "MG01", "A501", "A502", "A503", "B001", "B002"})
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM BAS WHERE BAS_CODE = ?", {code}), "1") << code;
}

TEST_F(SchemaSeedTest, PriceTypesAndGradesAreNumberedByPosition)
{
    // Customers store the position of the entry in the list ordered by BS_M2.
    for (const char* group : {"D0", "D1"}) {
        // Sorting by the integer value keeps "10" after "9", which a text sort would not.
        const QStringList numbers = column("SELECT BS_M2 FROM BAS WHERE SUBSTR(BAS_CODE, 1, 2) = ? "
                                           "ORDER BY CAST(BS_M2 AS INTEGER)",
                                           {group});
        // An ASSERT inside the loop ends the whole test, so an empty group also skips the D0 count
        // below.
        ASSERT_FALSE(numbers.isEmpty()) << group;
        // Each value must equal its position, so gaps and duplicates both fail: stored values 0,
        // 1, 3 fail at index 2.
        for (int i = 0; i < numbers.size(); ++i)
            EXPECT_EQ(numbers[i], QString::number(i)) << group;
    }
    // The unit-price rules know the price types 0 to 4.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BAS WHERE SUBSTR(BAS_CODE, 1, 2) = 'D0'"), "5");
}

TEST_F(SchemaSeedTest, TheThirtyThreeHeadingAccountsAreMarked)
{
    const QStringList headings = {"10000000", "11000000", "11100000", "11200000", "11300000", "12000000", "12100000",
                                  "12200000", "13000000", "13100000", "13200000", "14100000", "20000000", "21100000",
                                  "22100000", "30000000", "31100000", "32000000", "32100000", "32200000", "33100000",
                                  "34100000", "35100000", "36100000", "40100000", "40200000", "40300000", "40400000",
                                  "40500000", "40600000", "40700000", "40800000", "40900000"};
    // Guards the list literal itself, so a dropped or extra key in it cannot go unnoticed.
    ASSERT_EQ(headings.size(), 33);
    // Ordered and compared as a whole list, so a heading that is not marked and a marked row that
    // is not a heading both fail.
    EXPECT_EQ(column("SELECT FN_KEY FROM FN WHERE FN_UP = 1 ORDER BY FN_KEY"), headings);
    // FN_UP must be exactly 0 or 1; NULL is checked on its own, because NOT IN never matches NULL.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FN WHERE FN_UP IS NULL OR FN_UP NOT IN (0, 1)"), "0");
}

TEST_F(SchemaSeedTest, AccountsTheSettlementAndBalancesUseExist)
{
    struct Case {
        const char* key;
        const char* name;
    };
    const Case cases[] = {
        {"11101000", "현금"},     {"11103001", "보통예금"}, {"11105000", "외상매출금"}, {"11105001", "내수"},
        {"11105500", "카드매출금"}, {"11106000", "받을어음"}, {"11301000", "선급금"},    {"21101000", "외상매입금"},
        {"21101001", "원재료및상품"}, {"21102001", "지급어음"}, {"21105001", "미지급금(카드)"}, {"21106000", "선수금"},
        {"40499000", "잡이익"},   {"40599000", "잡손실"},
    };
    // The lookup joins FN_CD1 and FN_CD2 rather than reading FN_KEY, so it also checks how each
    // key is split into its two parts.
    for (const Case& c : cases)
        EXPECT_EQ(scalar("SELECT FN_NAME FROM FN WHERE FN_CD1 || FN_CD2 = ?", {c.key}), c.name) << c.key;
    // Every account key is its two parts, and every head has its "00" row (the opening
    // balance list names a row by its head).
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FN WHERE FN_KEY <> FN_CD1 || FN_CD2 OR LENGTH(FN_KEY) <> 8"), "0");
    // For each row f, a row with the same FN_CD1 and FN_CD2 = '00' must exist; a head row
    // satisfies this by itself.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FN f WHERE NOT EXISTS "
                     "(SELECT 1 FROM FN h WHERE h.FN_CD1 = f.FN_CD1 AND h.FN_CD2 = '00')"),
              "0");
    // Deposits and card payables take a bank account; their linked kind names "계좌관리".
    EXPECT_EQ(scalar("SELECT BS_NAME1 FROM FN JOIN BAS ON BAS_CODE = 'WR' || FN_MA WHERE FN_KEY = '11103001'"),
              "계좌관리");
    // The kind is found by joining on 'WR' || FN_MA, the same composed code that the following
    // check requires for every non-empty FN_MA.
    EXPECT_EQ(scalar("SELECT BS_NAME1 FROM FN JOIN BAS ON BAS_CODE = 'WR' || FN_MA WHERE FN_KEY = '21105001'"),
              "계좌관리");
    // Every linked kind names an existing WR code.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FN WHERE FN_MA <> '' AND NOT EXISTS "
                     "(SELECT 1 FROM BAS WHERE BAS_CODE = 'WR' || FN_MA)"),
              "0");
    // Receivables and payables by customer take a customer.
    EXPECT_EQ(scalar("SELECT FN_CUST FROM FN WHERE FN_KEY = '11105001'"), "1");
    // FN_CUST is compared as text "1", as scalar returns every value.
    EXPECT_EQ(scalar("SELECT FN_CUST FROM FN WHERE FN_KEY = '21101001'"), "1");
}

TEST_F(SchemaSeedTest, TheOwnCompanyIsTheFirstAutomaticCodeAndADepot)
{
    // Exactly one CT row is marked with CT_FIX = '1', and its code is "1000".
    EXPECT_EQ(column("SELECT CT_CODE FROM CT WHERE CT_FIX = '1'"), QStringList{"1000"});
    // The own company is placed in group A001, a seeded code that the defaults test expects to
    // exist.
    EXPECT_EQ(scalar("SELECT GP_CODE FROM CT WHERE CT_CODE = '1000'"), "A001");
    // The length of the own code must equal ZY01's BS_M2: "1000" has length 4, the default the
    // defaults test expects.
    EXPECT_EQ(scalar("SELECT LENGTH(CT_CODE) FROM CT WHERE CT_FIX = '1'"),
              scalar("SELECT BS_M2 FROM BAS WHERE BAS_CODE = 'ZY01'"));
}

}  // namespace
