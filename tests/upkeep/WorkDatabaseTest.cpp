/*
 * Checks the upkeep work database and the report jobs that read from it. Before each test, SetUp
 * builds the work database with CreateWorkDatabase in a fresh temporary folder. exec then runs raw
 * SQL on that file to seed rows or inspect the result. list builds the StatementList that
 * OPEN_WORK_REPORT runs, and rows flattens a returned Recordset into comma-joined lines for
 * comparison. The tests cover the tables and their constraints, rebuilding over an existing file,
 * jobs chosen by name, failure notices, and the grouped monthly and stock sheets.
 */
#include "upkeep/WorkDatabase.h"

#include "data/Schema.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class WorkDatabaseTest : public ::testing::Test {
protected:
    // Each test gets its own folder, which is deleted along with the fixture.
    QTemporaryDir dir;

    // An empty notice list means the work database was created.
    void SetUp() override { ASSERT_TRUE(upkeep::CreateWorkDatabase(dir.path()).empty()); }

    // Runs one statement on the work database; the error text when it fails.
    QString exec(const QString& sql)
    {
        // One of three results: "" when the statement succeeds with no row, "=" plus the first
        // column of the first row (e.g. "=0" for an empty COUNT), or the driver's error text.
        QString error;
        {
            // Closing the connection at the end of the scope and removing it means no handle stays
            // on the file between calls; the test that deletes the file relies on this.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "work_test");
            db.setDatabaseName(WorkDbFile(dir.path()));
            // The open result is not checked; a failure shows up as the query's error text.
            db.open();
            QSqlQuery q(db);
            if (!q.exec(sql))
                error = q.lastError().text();
            else if (q.next())
                error = "=" + q.value(0).toString();
        }
        QSqlDatabase::removeDatabase("work_test");
        return error;
    }

    // The literals are decoded as UTF-8 so that the Korean text in the statements survives.
    static StatementList list(std::initializer_list<const char*> statements)
    {
        StatementList l;
        for (const char* s : statements)
            l.add(Sql(QString::fromUtf8(s)));
        return l;
    }

    // Reads every record from MoveFirst to eof, joining the text of each field with commas.
    static QStringList rows(Recordset rs)
    {
        QStringList out;
        for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs.FieldCount(); ++i)
                cells << rs.text(i);
            out << cells.join(',');
        }
        return out;
    }
};

TEST_F(WorkDatabaseTest, SevenEmptyTablesWithTheirRules)
{
    // Sorting by rowid gives the tables in creation order, so both the names and their order are
    // checked.
    EXPECT_EQ(exec("SELECT group_concat(name) FROM (SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid)"),
              "=IVA,REP2,REPST,REP1,REP,STMISU,REPPE23");
    for (const QString& t : upkeep::WorkTableNames())
        EXPECT_EQ(exec("SELECT COUNT(*) FROM " + t), "=0") << t.toStdString();
    EXPECT_EQ(exec("INSERT INTO IVA (KEYCODE, QTY) VALUES ('H001P001', 1)"), "");
    // The second insert differs only in QTY, so its failure shows that KEYCODE is unique.
    EXPECT_NE(exec("INSERT INTO IVA (KEYCODE, QTY) VALUES ('H001P001', 2)"), "") << "KEYCODE is the key";
    EXPECT_EQ(exec("INSERT INTO REPST (COL0,COL1,COL2,COL3,COL4,COL5,COL6,COL7,COL8,COL9,ID) "
                   "VALUES ('','','','','','','','','','',1)"), "") << "required texts take the empty text";
    // This row differs from the accepted one only in COL9, ' ' instead of '', so the rejection
    // comes from the repeated ID 1.
    EXPECT_NE(exec("INSERT INTO REPST (COL0,COL1,COL2,COL3,COL4,COL5,COL6,COL7,COL8,COL9,ID) "
                   "VALUES ('','','','','','','','','',' ',1)"), "") << "ID is the key";
    EXPECT_NE(exec("INSERT INTO REP1 (COL1) VALUES (5)"), "") << "COL0 is required";
    EXPECT_EQ(exec("INSERT INTO REP1 (COL0) VALUES ('가나상사')"), "");
    EXPECT_EQ(exec("SELECT COL1 + COL6 FROM REP1"), "=0") << "amounts default to 0";
    EXPECT_NE(exec("INSERT INTO REP2 (REP_HCT,REP_MEMO,REP_NAME,REP_STD,REP_UNT) VALUES ('','','','','')"), "")
        << "REP2's numbers have no default";
    // 65 characters are rejected and, on the next line, 64 are accepted.
    EXPECT_NE(exec("INSERT INTO REP (COL2) VALUES ('" + QString(65, 'x') + "')"), "") << "text of 64 at most";
    EXPECT_EQ(exec("INSERT INTO REP (COL2,COL4,COL6,COL8) VALUES ('" + QString(64, 'x') + "','','','')"), "");
}

TEST_F(WorkDatabaseTest, MadeAnewOverAFileWithRows)
{
    ASSERT_EQ(exec("INSERT INTO REP1 (COL0) VALUES ('가나상사')"), "");
    // Rebuilding over a file that holds a row leaves every table empty and no ".new" file behind.
    ASSERT_TRUE(upkeep::CreateWorkDatabase(dir.path()).empty());
    EXPECT_EQ(exec("SELECT COUNT(*) FROM REP1"), "=0");
    EXPECT_FALSE(QFile::exists(WorkDbFile(dir.path()) + ".new"));

    // A folder that does not exist gives exactly one notice, with the title and text prefix
    // checked.
    const std::vector<hv::Notice> failed = upkeep::CreateWorkDatabase(dir.path() + "/no/such/folder");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].title, "Code Gen Error");
    EXPECT_TRUE(failed[0].text.startsWith("    Error No. "));
}

TEST_F(WorkDatabaseTest, ReportJobRunsItsStatementsAndHandsBackDetachedRows)
{
    // The "재고1" job runs the statements in order, then opens REP's rows.
    upkeep::WorkReport r = upkeep::OPEN_WORK_REPORT(list({" delete from rep ",
                                          " insert into rep ( col0,col1,col2,col3,col4,col5,col6,col7,col8,col9) values "
                                          "(1,2,'공책',3,'본사',4500,'',0,'',0)",
                                          " insert into rep ( col0,col1,col2,col3,col4,col5,col6,col7,col8,col9) values "
                                          "(1,1,'볼펜',5,'본사',1250.5,'연필',2,'지점',300)"}),
                                     "재고1", dir.path());
    ASSERT_EQ(r.outcome, upkeep::WorkReport::Outcome::Opened);
    EXPECT_TRUE(r.notices.empty());
    // The expected list puts the second insert first, so the rows are not handed back in insertion
    // order; 1250.5 keeps its fraction.
    EXPECT_EQ(rows(r.rs), QStringList({"1,1,볼펜,5,본사,1250.5,연필,2,지점,300", "1,2,공책,3,본사,4500,,0,,0"}));

    // Only element 0: nothing runs, the rows are read all the same.
    r = upkeep::OPEN_WORK_REPORT(StatementList(), "재고1", dir.path());
    EXPECT_EQ(r.rs.RecordCount(), 2);

    // An unknown job (a trailing blank) runs the statements and opens nothing.
    r = upkeep::OPEN_WORK_REPORT(list({" delete from rep "}), "재고1 ", dir.path());
    EXPECT_EQ(r.outcome, upkeep::WorkReport::Outcome::UnknownJob);
    EXPECT_FALSE(r.rs.isOpen());
    EXPECT_EQ(exec("SELECT COUNT(*) FROM REP"), "=0");
}

TEST_F(WorkDatabaseTest, FailuresGiveTheirMessagesAndNoRows)
{
    // The unescaped quote in '오'닐' makes the third statement fail, after the delete and the first
    // insert have run.
    upkeep::WorkReport r = upkeep::OPEN_WORK_REPORT(list({" delete from rep1 ", " insert into rep1 (col0) values ('a')",
                                          " insert into rep1 (col0) values ('오'닐')"}),
                                    "거래처잔액", dir.path());
    EXPECT_EQ(r.outcome, upkeep::WorkReport::Outcome::Failed);
    ASSERT_EQ(r.notices.size(), 1u);
    EXPECT_EQ(r.notices[0].title, "오류확인");
    EXPECT_EQ(exec("SELECT COUNT(*) FROM REP1"), "=1") << "the statements before the failing one stay done";

    // With the file gone, the job gives a connection notice followed by the error notice, and does
    // not create the file.
    QFile::remove(WorkDbFile(dir.path()));
    r = upkeep::OPEN_WORK_REPORT(list({" delete from rep1 "}), "거래처잔액", dir.path());
    EXPECT_EQ(r.outcome, upkeep::WorkReport::Outcome::Failed);
    ASSERT_EQ(r.notices.size(), 2u);
    EXPECT_EQ(r.notices[0].title, "확인");
    EXPECT_EQ(r.notices[0].text, "작업DB에 연결할 수 없습니다.                \r\r[보기]-[옵션]-[시스템] 에서 작업DB(WORK)를 생성하세요.");
    EXPECT_EQ(r.notices[1].title, "오류확인");
    EXPECT_FALSE(QFile::exists(WorkDbFile(dir.path()))) << "a report never makes the file";
}

TEST_F(WorkDatabaseTest, MonthlySheetAndStockSheetJobs)
{
    // Rows are inserted out of COL0 order (2, 1, 3).
    ASSERT_EQ(exec("INSERT INTO REPPE23 (COL0, COL1, COL11) VALUES (2, 21, 211), (1, 11, 111), (3, 31, 311)"), "");
    upkeep::WorkReport r = upkeep::OPEN_WORK_REPORT(StatementList(), "월매출명세표엑셀", dir.path());
    ASSERT_EQ(r.outcome, upkeep::WorkReport::Outcome::Opened);
    QStringList firstTwo;
    for (const QString& row : rows(r.rs))
        firstTwo << row.section(',', 0, 1) + "," + row.section(',', 11, 11);
    EXPECT_EQ(firstTwo, QStringList({"1,11,1", "1,111,2", "2,21,1", "2,211,2", "3,31,1", "3,311,2"}));

    ASSERT_EQ(exec("INSERT INTO REP2 (REP_AMT,REP_CODE,REP_HCT,REP_MEMO,REP_NAME,REP_QTY,REP_QTY1,REP_QTY2,REP_STD,REP_UNT) "
                   "VALUES (100,'P1','지점','','볼펜',1,0,0,'',''), (200,'P1','본사','','볼펜',2,0,0,'',''), "
                   "(50,'P2','본사','','공책',5,0,0,'','')"), "");
    r = upkeep::OPEN_WORK_REPORT(StatementList(), "재고2", dir.path());
    ASSERT_EQ(r.outcome, upkeep::WorkReport::Outcome::Opened);
    // Grouped per product: P1 sums to quantity 1 + 2 = 3 and amount 100 + 200 = 300, and P2 keeps
    // 5 and 50; P2's row comes first.
    EXPECT_EQ(rows(r.rs), QStringList({"P2,공책,,5,50", "P1,볼펜,,3,300"}));
    ASSERT_EQ(r.children.size(), 2u);
    // children[1] holds P1's per-depot rows, in the same product order as the main rows, with 본사
    // before 지점.
    EXPECT_EQ(rows(r.children[1]), QStringList({"P1,2,,0,0,본사,200", "P1,1,,0,0,지점,100"}));
}

}  // namespace
