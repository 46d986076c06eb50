/*
 * Checks the CREATE statements of Schema::tableStatements on their own, without seed rows: they
 * can run twice, tables carry the columns their readers and writers name, column counts and orders
 * match the PeHead and PsLine arrays, keys refuse repeated rows, and relations cascade or refuse
 * deletions. SetUp opens an in-memory SQLite connection under a UUID name, switches foreign-key
 * enforcement on and then runs every statement. The helpers run, count, hasColumn and columnsOf
 * each open a query on that connection through database(name, false). run reports failure only by
 * its return value, so tests can expect a statement to fail.
 */
#include "data/DocumentArrays.h"
#include "data/Schema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

// A fresh in-memory database holding every table, with relations enforced.
class SchemaTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A UUID makes the connection name unique without any shared counter.
        name = QStringLiteral("schema-tables-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QStringLiteral(":memory:"));
            ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        }
        ASSERT_TRUE(run("PRAGMA foreign_keys = ON"));
        for (const QString& s : Schema::tableStatements())
            ASSERT_TRUE(run(s)) << s.toStdString() << "\n" << lastError.toStdString();
    }

    void TearDown() override
    {
        // Passing false to database() keeps Qt from opening the connection again just to close it.
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }

    // Runs without prepare or binds and adds no gtest failure, so tests can call EXPECT_FALSE on
    // it for statements that must be refused.
    bool run(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(name, false));
        if (q.exec(sql))
            return true;
        // Kept for the failure messages that follow a failed run.
        lastError = q.lastError().text();
        return false;
    }

    int count(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(name, false));
        // -1 means the statement failed or returned no row, which keeps it apart from a real count
        // of 0.
        if (!q.exec(sql) || !q.next())
            return -1;
        return q.value(0).toInt();
    }

    bool hasColumn(const QString& table, const QString& column)
    {
        QSqlQuery q(QSqlDatabase::database(name, false));
        if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
            return false;
        while (q.next())
            if (q.value(1).toString().compare(column, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }

    QStringList columnsOf(const QString& table)
    {
        QSqlQuery q(QSqlDatabase::database(name, false));
        QStringList out;
        if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
            return out;
        // Names are kept in declared order and with their declared case, so the array test
        // compares both.
        while (q.next())
            out << q.value(1).toString();
        return out;
    }

    QString name;
    QString lastError;
};

TEST_F(SchemaTablesTest, StatementsRunTwiceWithoutError)
{
    // Every statement may run again on a database that has the tables already.
    for (const QString& s : Schema::tableStatements())
        EXPECT_TRUE(run(s)) << s.toStdString() << "\n" << lastError.toStdString();
}

TEST_F(SchemaTablesTest, TablesHaveTheColumnsTheirReadersAndWritersName)
{
    struct Case {
        const char* table;
        const char* column;
    };
    const Case cases[] = {
        {"BAS", "BS_M4"},       {"FN", "FN_UP"},        {"FN", "FN_LINK"},      {"BF", "BF_KEY"},
        {"BF", "BF_FN1"},       {"ST", "ST_MENU"},      {"ST", "ST_TOOL"},      {"CT", "CT_DATE"},
        {"CT", "CT_FIX"},       {"CT", "GP_CODE"},      {"CTB", "CTB_MSG"},     {"CTP", "CTP_GU"},
        {"CTMEMO", "CT_MEMO2"}, {"CTCALL", "CALLNO"},   {"CTCARD", "CARD_PDATE"}, {"ZIP", "BUNJI"},
        {"PR", "KIND_CODE"},    {"PR", "PR_DATEOP1"},   {"PR", "PR_ORIGIN"},    {"PT", "PT_QTY"},
        {"UP", "DP0"},          {"UP", "DP_DATE"},      {"PE", "PRJ_ID"},       {"PE", "PE_LINK"},
        {"PS", "PS_taxgu"},     {"PS", "PS_LOTNO"},     {"PS", "PS_TYPEA"},     {"PS", "PS_CARDCK"},
        {"IV", "IV_LOTNO"},     {"IV", "IV_TYPEA"},     {"IV", "IV_TYPEB"},     {"mPE", "PE_END"},
        {"mPS", "PS_TMID"},     {"mPM", "mPM_MEMO3"},   {"BIV", "UP_UNAME"},    {"AC", "AC_PEID"},
        {"AC", "AC_ELINK"},     {"AC", "AC_CARDCK"},    {"TM", "TMB_M3"},       {"TM", "TM_CTCOUNT"},
        {"TM", "TM_CHK"},       {"DAY", "DAY_MEMO5"},   {"DREPORT", "COL60"},   {"DL", "DL_GUBUN"},
        {"WORK", "COL13"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(hasColumn(QString::fromLatin1(c.table), QString::fromLatin1(c.column)))
            << c.table << "." << c.column;
    // mPS lacks PS_LOTNO while PS has it, so the list above covers PS but not mPS.
    EXPECT_FALSE(hasColumn(QStringLiteral("mPS"), QStringLiteral("PS_LOTNO")));
}

TEST_F(SchemaTablesTest, ColumnCountsFollowTheWritersLists)
{
    struct Case {
        const char* table;
        int columns;
    };
    const Case cases[] = {
        {"PE", 27}, {"mPE", 28}, {"PS", 24}, {"mPS", 21}, {"mPM", 10}, {"IV", 31}, {"CT", 33},
        {"PR", 30}, {"TM", 58}, {"AC", 30},  {"BF", 15},  {"ST", 20},  {"BIV", 16}, {"DREPORT", 61},
        {"WORK", 14},
    };
    for (const Case& c : cases)
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('%1')").arg(QLatin1String(c.table))),
                  c.columns)
            << c.table;
}

// The document arrays and the tables the posting writes them to name the same columns in the same
// order (some writers insert by position): the header array is PE, and mPE before its closing
// mark; the line array is PS before its ledger-card mark, and mPS up to the tax-invoice link.
TEST_F(SchemaTablesTest, DocumentTablesFollowTheDocumentArrays)
{
    // The column arrays are read in the order they are declared, which is the order the writers
    // insert by.
    QStringList header, line;
    for (const char* c : PeHead::kColumns)
        header << QString::fromLatin1(c);
    for (const char* c : PsLine::kColumns)
        line << QString::fromLatin1(c);
    const struct {
        const char* table;
        QStringList columns;
    } cases[] = {
        {"PE", header},
        {"mPE", header + QStringList{QStringLiteral("PE_END")}},
        {"PS", line + QStringList{QStringLiteral("PS_CARDCK")}},
        {"mPS", line.mid(0, PsLine::PS_TMID + 1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(columnsOf(QString::fromLatin1(c.table)), c.columns) << c.table;
}

TEST_F(SchemaTablesTest, SecondRowWithTheSameKeyIsRefused)
{
    // Each insert runs twice; the second must fail.
    const char* const inserts[] = {
        "INSERT INTO BAS (BAS_CODE, BS_NAME1) VALUES ('A001', '하치장')",
        "INSERT INTO CT (CT_CODE, CT_NAME) VALUES ('10001', '가나상사')",
        "INSERT INTO PR (PR_CODE, PR_NAME) VALUES ('10000', '볼펜')",
        "INSERT INTO ST (ST_CODE, ST_NAME) VALUES ('24010101', '홍길동')",
        "INSERT INTO AC (AC_ID, AC_NO, AC_AMT) VALUES ('202401011500011ADM', 1, 100)",
        "INSERT INTO TM (TM_ID) VALUES ('202401011300011ADM')",
        "INSERT INTO PE (PE_ID) VALUES ('202401011300011ADM')",
        "INSERT INTO mPE (PE_ID) VALUES ('202401011200011ADM')",
        "INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE, IV_ID) VALUES ('P1', 1, '0001', 'P11')",
        "INSERT INTO CTB (CTB_CODE) VALUES ('000001')",
        "INSERT INTO CTP (CTP_ID) VALUES ('1000110000')",
        "INSERT INTO CTMEMO (CT_CODE) VALUES ('10001')",
        "INSERT INTO CTCALL (CALLNO) VALUES (1)",
        "INSERT INTO CTCARD (CARD_CTCODE) VALUES ('10001')",
        "INSERT INTO DL (DL_ID, DL_NO) VALUES ('D1', '00001')",
        "INSERT INTO BF (BF_KEY) VALUES ('20241110500110001')",
        "INSERT INTO FN (FN_KEY) VALUES ('11101000')",
        "INSERT INTO BIV (BIV_ID) VALUES ('2024000100011000')",
        "INSERT INTO UP (UP_PRCODE) VALUES ('10000')",
        "INSERT INTO PT (PR_CODE, PT_PRCODE) VALUES ('10000', '10001')",
        "INSERT INTO ZIP (SEQ) VALUES (1)",
    };
    // Each insert names only its key columns, so every other column must take a default or accept
    // NULL for the first insert to pass.
    for (const char* insert : inserts) {
        const QString sql = QString::fromUtf8(insert);
        EXPECT_TRUE(run(sql)) << insert << "\n" << lastError.toStdString();
        // The second, identical insert must be refused by the table's key.
        EXPECT_FALSE(run(sql)) << insert;
    }
    // Keys made of several columns refuse only the repeated combination.
    ASSERT_TRUE(run("INSERT INTO PE (PE_ID) VALUES ('V1')"));
    ASSERT_TRUE(run("INSERT INTO PS (PE_ID, PS_NO, IV_ID) VALUES ('V1', 1, 'V11')"));
    EXPECT_TRUE(run("INSERT INTO PS (PE_ID, PS_NO, IV_ID) VALUES ('V1', 2, 'V12')"));
    // Only the exact repeat of (V1, 1) is refused; (V1, 2) passed just above.
    EXPECT_FALSE(run("INSERT INTO PS (PE_ID, PS_NO, IV_ID) VALUES ('V1', 1, 'V11')"));
    // A transfer writes two stock rows with one line key, one per depot.
    EXPECT_TRUE(run("INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE, IV_ID) VALUES ('P1', 1, '0002', 'P11')"));
    // Same AC_ID as the earlier insert with AC_NO 2, which is accepted, so AC_NO is part of that
    // key.
    EXPECT_TRUE(run("INSERT INTO AC (AC_ID, AC_NO) VALUES ('202401011500011ADM', 2)"));
}

TEST_F(SchemaTablesTest, LogInIdAndScheduleAndDailyReportHaveNoKey)
{
    // Two staff codes with one ST_ID are both accepted, so ST_ID has no unique key.
    EXPECT_TRUE(run("INSERT INTO ST (ST_CODE, ST_ID) VALUES ('24010101', 'ADM1')"));
    EXPECT_TRUE(run("INSERT INTO ST (ST_CODE, ST_ID) VALUES ('24010102', 'ADM1')"));
    // Identical DAY and DREPORT rows are inserted twice, and both inserts must succeed.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(run("INSERT INTO DAY (DAY_DATE, DAY_UCODE) VALUES ('2024-01-01', 'ADM1')"));
        EXPECT_TRUE(run("INSERT INTO DREPORT (COL0, COL1, COL2, COL3) "
                        "VALUES ('2024-01-01', '2024-01-01 10:00:00', 'ADM1', '관리자')"));
    }
    // A DAY row without DAY_UCODE is refused, so that column must be given.
    EXPECT_FALSE(run("INSERT INTO DAY (DAY_DATE) VALUES ('2024-01-01')"));
}

TEST_F(SchemaTablesTest, DeletingAHeaderDeletesItsLinesAndTerms)
{
    ASSERT_TRUE(run("INSERT INTO PR (PR_CODE) VALUES ('10000')"));
    ASSERT_TRUE(run("INSERT INTO PE (PE_ID) VALUES ('V1')"));
    ASSERT_TRUE(run("INSERT INTO PE (PE_ID) VALUES ('V2')"));
    ASSERT_TRUE(run("INSERT INTO PS (PE_ID, PS_NO, PR_CODE) VALUES ('V1', 1, '10000'), ('V1', 2, '10000'), "
                    "('V2', 1, '10000')"));
    ASSERT_TRUE(run("INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE) VALUES ('V1', 1, '0001')"));
    ASSERT_TRUE(run("INSERT INTO mPE (PE_ID) VALUES ('O1')"));
    ASSERT_TRUE(run("INSERT INTO mPM (PE_ID, ST_CODE) VALUES ('O1', '24010101')"));
    ASSERT_TRUE(run("INSERT INTO mPS (PE_ID, PS_NO, PR_CODE) VALUES ('O1', 1, '10000'), ('O1', 2, '10000')"));

    // Deleting header V1 cascades to its PS lines only; V2's line stays.
    ASSERT_TRUE(run("DELETE FROM PE WHERE PE_ID = 'V1'")) << lastError.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM PS WHERE PE_ID = 'V1'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PS WHERE PE_ID = 'V2'"), 1);
    // Stock rows are removed by their own statements, never by the header's deletion.
    EXPECT_EQ(count("SELECT COUNT(*) FROM IV WHERE PE_ID = 'V1'"), 1);

    // "MPE" names the table mPE, since SQLite table names ignore ASCII case; its deletion takes
    // both its mPS lines and its mPM rows.
    ASSERT_TRUE(run("DELETE FROM MPE")) << lastError.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM mPS"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM mPM"), 0);
}

TEST_F(SchemaTablesTest, ProductOnVoucherLinesCannotBeDeleted)
{
    ASSERT_TRUE(run("INSERT INTO PR (PR_CODE) VALUES ('10000')"));
    ASSERT_TRUE(run("INSERT INTO PR (PR_CODE) VALUES ('10001')"));
    // Product 10001 has a bill-of-materials line that names 10000 as its part.
    ASSERT_TRUE(run("INSERT INTO PT (PR_CODE, PT_PRCODE) VALUES ('10001', '10000')"));
    ASSERT_TRUE(run("INSERT INTO PE (PE_ID) VALUES ('V1')"));
    ASSERT_TRUE(run("INSERT INTO PS (PE_ID, PS_NO, PR_CODE) VALUES ('V1', 1, '10000')"));
    // 10000 is refused because a voucher line still names it.
    EXPECT_FALSE(run("DELETE FROM PR WHERE PR_CODE = '10000'"));
    // A product is deleted before its bill-of-materials lines.
    EXPECT_TRUE(run("DELETE FROM PR WHERE PR_CODE = '10001'")) << lastError.toStdString();
    // The data deletion empties the vouchers before the products.
    EXPECT_TRUE(run("DELETE FROM PE"));
    // Once PE is emptied and its PS lines cascade away, every product can be deleted.
    EXPECT_TRUE(run("DELETE FROM PR")) << lastError.toStdString();
}

TEST_F(SchemaTablesTest, StateColumnsKeepTextWhenWrittenAsNumbers)
{
    // PE_CK is written as the integer 1 and PE_NO as the text '7'.
    ASSERT_TRUE(run("INSERT INTO PE (PE_ID, PE_CK, PE_NO) VALUES ('V1', 1, '7')"));
    ASSERT_TRUE(run("UPDATE PE SET PE_CK = 0 WHERE PE_ID = 'V1'"));
    // The integer 0 comes back as the text '0', so PE_CK stores text whatever type is written.
    EXPECT_EQ(count("SELECT COUNT(*) FROM PE WHERE PE_CK = '0' AND typeof(PE_CK) = 'text'"), 1);
    // The text '7' still adds as a number, so MAX(PE_NO) + 1 gives 8.
    EXPECT_EQ(count("SELECT MAX(PE_NO) + 1 FROM PE"), 8);
    ASSERT_TRUE(run("INSERT INTO ST (ST_CODE, ST_SECT) VALUES ('24010101', 2)"));
    // ST_SECT written as 2 matches the text '2' in the same way.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ST WHERE ST_SECT = '2'"), 1);
}

}  // namespace
