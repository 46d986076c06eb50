/*
 * Tests the business-data deletion: the DELETE batch chosen by the keep-base and keep-reports
 * flags, what a run empties and what it keeps, a missing table skipped rather than failed, and a
 * failing statement leaving every table untouched. The fixture's helpers count rows, dump the
 * schema in name order and list the deleted tables from a result.
 */
#include "upkeep/DataDeletion.h"

#include "UpkeepBook.h"

#include <gtest/gtest.h>

namespace {

class DataDeletionTest : public UpkeepTest {
protected:
    int count(const char* table) { return company.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }
    // Ordered by name, so the text is stable between runs and any dropped or altered table, index
    // or trigger changes it.
    QString schema() { return company.scalar("SELECT group_concat(type || ':' || name || ':' || sql, '\n') FROM "
                                             "(SELECT * FROM sqlite_master ORDER BY name)"); }
    // Keeps the order of result.deleted, so comparing lists also checks the order of the
    // deletions.
    QStringList tablesOf(const upkeep::DataDeletionResult& r)
    {
        QStringList t;
        for (const auto& d : r.deleted)
            t << d.first;
        return t;
    }
};

TEST(DataDeletionBatch, ItsStatementsByTheTwoBoxes)
{
    // Clearing base data adds seven statements (8 to 15), clearing reports adds one (the DREPORT
    // delete, ending the batch); both together give 16.
    const struct {
        bool keepBase, keepReports;
        int statements;
        const char* last;
    } cases[] = {{true, true, 8, "DELETE FROM DL "},
                 {false, true, 15, "DELETE FROM PR "},
                 {true, false, 9, "DELETE FROM DREPORT "},
                 {false, false, 16, "DELETE FROM DREPORT "}};
    for (const auto& c : cases) {
        const auto batch = upkeep::DataDeletionBatch(c.keepBase, c.keepReports);
        ASSERT_EQ(static_cast<int>(batch.size()), c.statements);
        EXPECT_EQ(batch.front().second.text, "DELETE FROM AC ");
        EXPECT_EQ(batch.back().second.text, QString::fromLatin1(c.last));
    }
    // In the no-base batch, index 12 clears customers except those with CT_FIX = '1'; a null
    // CT_FIX is deleted too.
    EXPECT_EQ(upkeep::DataDeletionBatch(false, true)[12].second.text, "DELETE FROM CT WHERE CT_FIX <> '1'  OR CT_FIX IS NULL ");
}

TEST_F(DataDeletionTest, DefaultsEmptyTheBusinessDataAndKeepSettingsSchemaAndBaseData)
{
    const QString schemaBefore = schema();
    const int bas = count("BAS"), st = count("ST"), fn = count("FN"), ct = count("CT");
    ASSERT_GT(count("PS"), 0);
    ASSERT_GT(count("IV"), 0);
    ASSERT_GT(count("AC"), 0);
    const upkeep::DataDeletionResult r = upkeep::DELETE_BUSINESS_DATA(true, true);
    ASSERT_EQ(r.status, 1) << r.description.toStdString();
    // PS and mPS are checked empty below even though neither appears among the deleted table
    // names.
    EXPECT_EQ(tablesOf(r), QStringList({"AC", "BF", "MPE", "PE", "IV", "TM", "BIV", "DL"}));
    // Index 3 is PE; the fixture holds three vouchers.
    EXPECT_EQ(r.deleted[3].second, 3) << "the three vouchers";
    for (const char* t : {"AC", "BF", "PE", "PS", "IV", "TM", "BIV", "DL", "mPE", "mPS"})
        EXPECT_EQ(count(t), 0) << t;
    EXPECT_EQ(count("BAS"), bas);
    EXPECT_EQ(count("ST"), st);
    EXPECT_EQ(count("FN"), fn);
    EXPECT_EQ(count("CT"), ct);
    EXPECT_EQ(count("PR"), 2);
    EXPECT_EQ(count("DREPORT"), 1);
    EXPECT_EQ(schema(), schemaBefore);
    const QString text = upkeep::DataDeletionMessage(r);
    EXPECT_TRUE(text.startsWith(upkeep::kDeletionDone));
    EXPECT_TRUE(text.contains("PE 3건"));

    // A second run deletes nothing and is done again.
    const upkeep::DataDeletionResult again = upkeep::DELETE_BUSINESS_DATA(true, true);
    // Rerunning on empty tables still succeeds, with every count zero.
    EXPECT_EQ(again.status, 1);
    for (const auto& d : again.deleted)
        EXPECT_EQ(d.second, 0) << d.first.toStdString();
}

TEST_F(DataDeletionTest, WithoutBaseDataOnlyTheOwnCompanyStays)
{
    const QString schemaBefore = schema();
    const int bas = count("BAS"), st = count("ST");
    const upkeep::DataDeletionResult r = upkeep::DELETE_BUSINESS_DATA(false, false);
    ASSERT_EQ(r.status, 1) << r.description.toStdString();
    EXPECT_EQ(r.deleted.size(), 16u);
    // Only customers with CT_FIX '1' remain after the base data goes.
    EXPECT_EQ(company.scalar("SELECT group_concat(CT_FIX) FROM CT"), "1");
    for (const char* t : {"PR", "PT", "UP", "CTP", "CTB", "CTM", "DREPORT"})
        EXPECT_EQ(count(t), 0) << t;
    EXPECT_EQ(count("BAS"), bas);
    EXPECT_EQ(count("ST"), st);
    EXPECT_EQ(schema(), schemaBefore);
}

TEST_F(DataDeletionTest, AMissingTableIsPassedOverNotAFailure)
{
    ASSERT_TRUE(company.exec("DROP TABLE CTM"));
    const upkeep::DataDeletionResult r = upkeep::DELETE_BUSINESS_DATA(false, true);
    ASSERT_EQ(r.status, 1) << r.description.toStdString();
    // Dropping CTM leaves it in skipped, the run still succeeds and its message names the table.
    EXPECT_EQ(r.skipped, QStringList({"CTM"}));
    EXPECT_EQ(count("PR"), 0);
    EXPECT_TRUE(upkeep::DataDeletionMessage(r).contains("CTM"));
}

TEST_F(DataDeletionTest, AFailingStatementLeavesEveryTableAsItWas)
{
    // A TM row is needed because the BEFORE DELETE trigger fires per row; with TM empty it would
    // never raise.
    ASSERT_TRUE(company.exec("INSERT INTO TM (TM_ID) VALUES ('T1')"));
    ASSERT_TRUE(company.exec("CREATE TRIGGER TM_KEEP BEFORE DELETE ON TM BEGIN SELECT RAISE(ABORT, 'TM is held'); END"));
    const int ac = count("AC"), pe = count("PE");
    const upkeep::DataDeletionResult r = upkeep::DELETE_BUSINESS_DATA(false, false);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.deleted.empty());
    EXPECT_TRUE(r.description.contains("TM is held"));
    // AC is deleted before TM in every batch, so its unchanged count shows the whole run is undone
    // when one statement fails.
    EXPECT_EQ(count("AC"), ac);
    EXPECT_EQ(count("PE"), pe);
    EXPECT_EQ(count("PR"), 2);
    EXPECT_TRUE(upkeep::DataDeletionMessage(r).startsWith(upkeep::kDeletionFailed + "\r MSG: "));
}

}  // namespace
