// Code-to-name getters: found, not found, empty code, and a failed read told apart.
#include "common/DbRead.h"
#include "data/VornDBPro.h"
#include "lookup/CodeNames.h"
#include "support/DecimalCompare.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test gets a new fixture, so the rows added here start every test. The rows cover names with
// a quote, credit limits that are non-numeric, missing or carry long decimals, one staff member
// and one bank account.
class PubGetFindTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        // The doubled quote in 'O''Neil 무역' is SQL escaping, so the stored name holds one
        // apostrophe. The four limits are a plain number, text with trailing letters, NULL and
        // five decimals, and CreditLimitReadsTheLeadingNumber depends on each of them.
        ASSERT_TRUE(db.exec("INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_CL) VALUES "
                            "('2001', '한빛상사', 'A002', 1500000), ('2002', 'O''Neil 무역', 'A002', '12abc'), "
                            "('2003', '빈한도', 'A002', NULL), ('2004', '소수한도', 'A002', 1234.56789)"))
            << db.lastError().toStdString();
        ASSERT_TRUE(db.exec("INSERT INTO ST (ST_CODE, ST_NAME, ST_CP) VALUES ('00000002', '김영업', '010-1234-5678')"));
        // Only B001 is stored, so BankAccountExists can expect B002 to be absent.
        ASSERT_TRUE(db.exec("INSERT INTO CTB (CT_CODE, CTB_CODE, CTB_NAME, CTB_BANK) "
                            "VALUES ('1000', 'B001', '123-45-6789', '한빛은행')"));
    }

    TestCompany db;
};

// Holding the getter as a std::function lets getters of different names share one loop, and label
// names the failing case in the output.
struct NameCase {
    const char* label;
    std::function<QString(const QString&, bool*)> getter;
    QString code;
    QString expected;
};

TEST_F(PubGetFindTest, GettersReturnTheValueOfTheCodesRow)
{
    // SetUp adds no rows for the code-book codes or the account code, so those rows must already
    // be in the TestCompany. "A0" checks that a partial code matches nothing. "20'01" checks that
    // a quote inside the code finds no row while ok stays true.
    const NameCase cases[] = {
        {"code-book name", lookup::FIND_BAS_NAME, "A001", "하치장"},
        {"code-book name, other entry", lookup::GET_BAS_NAME, "D102", "출고가"},
        {"code-book name, group alone is not a code", lookup::FIND_BAS_NAME, "A0", ""},
        {"customer name", lookup::FIND_CT_NAME, "2001", "한빛상사"},
        {"customer code with an apostrophe in the name", lookup::FIND_CT_NAME, "2002", "O'Neil 무역"},
        {"unknown customer", lookup::FIND_CT_NAME, "9999", ""},
        {"customer code holding an apostrophe", lookup::FIND_CT_NAME, "20'01", ""},
        {"staff name", lookup::FIND_ST_NAME, "00000002", "김영업"},
        {"staff name and phone", lookup::GET_ST_NAME, "00000002", "김영업 010-1234-5678"},
        {"unknown staff, name and phone", lookup::GET_ST_NAME, "00000099", ""},
        {"account name", lookup::FIND_FN_NAME, "11100000", "당좌자산"},
        {"unknown account", lookup::FIND_FN_NAME, "99999999", ""},
    };
    for (const NameCase& c : cases) {
        bool ok = false;
        EXPECT_EQ(c.getter(c.code, &ok), c.expected) << c.label;
        // Found and not-found cases alike must report ok, because an empty result is a successful
        // read.
        EXPECT_TRUE(ok) << c.label;
    }
}

TEST_F(PubGetFindTest, AnEmptyCodeRunsNoQuery)
{
    const std::function<QString(const QString&, bool*)> getters[] = {lookup::FIND_BAS_NAME, lookup::FIND_CT_NAME, lookup::FIND_ST_NAME,
                                                                     lookup::GET_ST_NAME, lookup::FIND_FN_NAME};
    for (const auto& getter : getters) {
        // A marker in the shared statement shows whether the empty-code path overwrote gSQL.
        session->gSQL = Sql(QStringLiteral("untouched"));
        hv::ReadLog log;
        bool ok = false;
        EXPECT_EQ(getter(QString(), &ok), QString());
        EXPECT_TRUE(ok);
        // The log records statements run while it is alive, so an empty log shows the empty code
        // was answered without a query.
        EXPECT_TRUE(log.statements().empty());
        EXPECT_EQ(session->gSQL.text, QStringLiteral("untouched"));
    }
    // An empty code gives a limit of 0, unlike a failed read, which gives no value at all.
    EXPECT_EQ(lookup::FIND_CT_CL(QString()), 0.0);
}

// A window builds its statement in gSQL; a getter called meanwhile runs its own query and
// leaves the window's statement where it was.
TEST_F(PubGetFindTest, AGetterLeavesTheWindowsStatementAlone)
{
    session->gSQL = Sql(QStringLiteral("SELECT 1"));
    hv::ReadLog log;
    EXPECT_EQ(lookup::FIND_CT_NAME("2001"), QStringLiteral("한빛상사"));
    EXPECT_EQ(session->gSQL.text, QStringLiteral("SELECT 1"));
    // Exactly one statement, and it reads CT, so the getter ran its own query instead of reusing
    // the marker in gSQL.
    ASSERT_EQ(log.statements().size(), 1U);
    EXPECT_TRUE(log.last().text.contains(QStringLiteral("FROM CT"))) << log.last().text.toStdString();
    // Clearing gSQL keeps "SELECT 1" from reaching later tests through the shared session.
    session->gSQL = Sql();
}

TEST_F(PubGetFindTest, CreditLimitReadsTheLeadingNumber)
{
    EXPECT_EQ(lookup::FIND_CT_CL("2001"), 1500000.0);
    EXPECT_EQ(lookup::FIND_CT_CL("2002"), 12.0);          // "12abc": the leading digits
    EXPECT_EQ(lookup::FIND_CT_CL("2003"), 0.0);           // empty limit
    EXPECT_EQ(lookup::FIND_CT_CL("2004"), 1234.5679);     // a money value, four decimals
    EXPECT_EQ(lookup::FIND_CT_CL("9999"), 0.0);           // no such customer
}

// A limit kept as text (the column takes what it is given) is read to its last decimal, beyond
// the seventeen digits a double holds, and rounded half up at the fourth.
TEST_F(PubGetFindTest, CreditLimitIsExact)
{
    ASSERT_TRUE(db.exec("INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_CL) VALUES "
                        "('2005', '큰한도', 'A002', '12345678901234567.89원'), ('2006', '반올림', 'A002', '0.00005')"));
    EXPECT_EQ(lookup::FIND_CT_CL("2005"), hv::Decimal::value("12345678901234567.89"));
    // '0.00005' is exactly half at the fifth decimal, so rounding half up at the fourth gives
    // 0.0001.
    EXPECT_EQ(lookup::FIND_CT_CL("2006"), hv::Decimal::value("0.0001"));
}

TEST_F(PubGetFindTest, BankAccountExists)
{
    bool ok = false;
    EXPECT_TRUE(lookup::CTB_EXISTS("B001", &ok));
    EXPECT_TRUE(ok);
    EXPECT_FALSE(lookup::CTB_EXISTS("B002", &ok));
    EXPECT_TRUE(ok);
    EXPECT_FALSE(lookup::CTB_EXISTS(QString(), &ok));
    EXPECT_TRUE(ok);
}

TEST_F(PubGetFindTest, AFailedReadIsNotNotFound)
{
    // Renaming the tables makes every later read of CT, CTB and ST fail with an error rather than
    // return no row.
    ASSERT_TRUE(db.exec("ALTER TABLE CT RENAME TO CT_GONE"));
    ASSERT_TRUE(db.exec("ALTER TABLE CTB RENAME TO CTB_GONE"));
    ASSERT_TRUE(db.exec("ALTER TABLE ST RENAME TO ST_GONE"));

    // A failed credit-limit read must never read as "no limit".
    EXPECT_FALSE(lookup::FIND_CT_CL("2001").has_value());
    EXPECT_NE(session->gDBPro->Description(), QString());

    // ok is set to true before each call, so a false result shows the getter set it.
    bool ok = true;
    EXPECT_EQ(lookup::FIND_CT_NAME("2001", &ok), QString());
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_FALSE(lookup::CTB_EXISTS("B001", &ok));
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(lookup::GET_ST_NAME("00000002", &ok), QString());
    EXPECT_FALSE(ok);

    // FIND_BAS_NAME reads none of the renamed tables, so the connection is closed to make its read
    // fail.
    session->gDBPro->DBClose();
    ok = true;
    EXPECT_EQ(lookup::FIND_BAS_NAME("A001", &ok), QString());
    EXPECT_FALSE(ok);
}

}  // namespace
