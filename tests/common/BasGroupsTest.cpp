// Code-book group values, rights, hand-over buffers.
#include "common/BasGroups.h"
#include "common/TMItemRows.h"
#include "common/UserRights.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

namespace {

class BasGroupsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        // Removes every row of groups P1 to P4, so only the rows added here are read back.
        ASSERT_TRUE(db.exec("DELETE FROM BAS WHERE BAS_CODE LIKE 'P_%' AND SUBSTR(BAS_CODE, 2, 1) IN ('1','2','3','4')"));
        // Only this first row carries M2 and M4, which the single-group read places after the
        // names.
        addRow("P101", "첫줄", "M2첫", "", "M4첫");
        addRow("P102", "둘째줄", "", "", "");
        addRow("P103", "셋째줄", "", "", "");
        addRow("P201", "수주1", "", "", "");
    }
    void addRow(const char* code, const char* m1, const char* m2, const char* m3, const char* m4)
    {
        ASSERT_TRUE(db.exec("INSERT INTO BAS (BAS_CODE, BS_NAME1, BS_NAME2, BS_M1, BS_M2, BS_M3, BS_M4) "
                            "VALUES (?, '문구', '문구', ?, ?, ?, ?)",
                            {QString::fromUtf8(code), QString::fromUtf8(m1), QString::fromUtf8(m2),
                             QString::fromUtf8(m3), QString::fromUtf8(m4)}))
            << db.lastError().toStdString();
    }

    TestCompany db;
};

}  // namespace

TEST_F(BasGroupsTest, OneGroup)
{
    QStringList values;
    GET_BAS_GROUP("P1", values);
    // Names in code order, padded to six elements; element 3 stays empty and elements 4 and 5 take
    // M2 and M4 of the first row.
    EXPECT_EQ(values, QStringList({"첫줄", "둘째줄", "셋째줄", "", "M2첫", "M4첫"}));

    // More rows than six keep every row; elements 4 and 5 still hold M2 and M4 of the first row.
    for (const char* code : {"P104", "P105", "P106", "P107", "P108"})
        addRow(code, code, "", "", "");
    GET_BAS_GROUP("P1", values);
    ASSERT_EQ(values.size(), 8);
    // With eight names, P105 and P106 at positions 4 and 5 are overwritten by the first row's M2
    // and M4, so the list keeps its length of eight.
    EXPECT_EQ(values[3], "P104");
    EXPECT_EQ(values[4], "M2첫");
    EXPECT_EQ(values[5], "M4첫");
    EXPECT_EQ(values[6], "P107");
    EXPECT_EQ(values[7], "P108");

    // No row: the list stays.
    GET_BAS_GROUP("P9", values);
    EXPECT_EQ(values.size(), 8);
    // A code with quotes in it matches no row, and the list is left as it was.
    GET_BAS_GROUP("P1' OR '1'='1", values);
    EXPECT_EQ(values.size(), 8);
}

TEST_F(BasGroupsTest, SeveralGroups)
{
    QStringList values{"old"};
    // The argument is spliced between quotes into a list, so "P1','P2" reads both groups; the old
    // content is replaced, not appended to.
    GET_BAS_GROUPS("P1','P2", values);
    EXPECT_EQ(values, QStringList({"첫줄", "둘째줄", "셋째줄", "수주1"}));
    GET_BAS_GROUPS("P2", values);
    EXPECT_EQ(values, QStringList({"수주1"}));
    // No rows in P3 or P4: the list from the previous call stays.
    GET_BAS_GROUPS("P3','P4", values);
    EXPECT_EQ(values, QStringList({"수주1"}));
}

TEST(UserRightOk, AlwaysTrue)
{
    // Any triple, even three empty strings, is granted.
    EXPECT_TRUE(USER_RIGHT_OK("기초관리", "이월잔액", "신규"));
    EXPECT_TRUE(USER_RIGHT_OK("", "", ""));
}

TEST(ClearTmItemRows, EmptiesAllTwentyFour)
{
    // Every cell is filled first, so an emptied cell proves the clear reached it.
    for (auto& row : session->gTMItemRows)
        for (QString& cell : row)
            cell = "x";
    CLEAR_TM_ITEM_ROWS();
    for (const auto& row : session->gTMItemRows)
        for (const QString& cell : row)
            EXPECT_TRUE(cell.isEmpty());
}
