/*
 * Runs the VornDBPro wrapper against a new SQLite file in a temporary folder. The fixture opens
 * the file, creating it, and builds three tables. Each test then writes through PUT_DATA or
 * PUT_DATA_NOTR and reads back through GET_DATA, GET_RS, GET_RSU or GET_CELLS. Status() reports
 * how the last call went, and Description() holds its error text, so tests check both right after
 * the call in question. GET_DATA's text array puts column names in row 0 and data from row 1,
 * which is why reads index a(1, …). A second group opens the file directly with sqlite3 to check
 * locking, the sync mode, and the refusal of unknown or newer files.
 */
#include "data/Schema.h"
#include "data/Transaction.h"
#include "data/VornDBPro.h"
#include "platform/CellTable.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace {

// Each test gets its own folder and t.db file. T has a text primary key, and C refers to P with ON
// DELETE CASCADE, so deleting from P reaches C.
class VornDBProTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("t.db"));
        // With true the open succeeds on a file that does not yet exist. The refusal test further
        // down omits it and expects a missing file to fail.
        ASSERT_TRUE(db.DBOpen(file, true));
        StatementList l;
        l.add(Sql("CREATE TABLE T (K TEXT PRIMARY KEY, N REAL, M TEXT)"));
        l.add(Sql("CREATE TABLE P (ID TEXT PRIMARY KEY)"));
        l.add(Sql("CREATE TABLE C (ID TEXT REFERENCES P(ID) ON DELETE CASCADE, NO INTEGER)"));
        // The schema goes through the same all-or-nothing PUT_DATA the tests use. Status 1 means
        // it committed; otherwise the description is printed with the failure.
        db.PUT_DATA(l);
        ASSERT_EQ(db.Status(), 1) << db.Description().toStdString();
    }
    // Members are destroyed in reverse order, so db is torn down before dir removes the folder
    // that holds its file.
    QTemporaryDir dir;
    QString file;
    VornDBPro db;
};

TEST_F(VornDBProTest, GetDataReturnsNamesInRowZeroAndNullAsEmpty)
{
    StatementList l;
    // QVariant() binds SQL NULL for M, which GET_DATA reports as an empty string (checked at a(1,
    // 2)).
    l.add(Sql("INSERT INTO T VALUES (?, ?, ?)", {QStringLiteral("가"), 1500.0, QVariant()}));
    l.add(Sql("INSERT INTO T VALUES (?, ?, ?)", {QStringLiteral("나"), 0.25, QStringLiteral("메모")}));
    db.PUT_DATA(l);
    ASSERT_EQ(db.Status(), 1);

    DataArray a;
    int rows = 0, cols = 0;
    // Both keys pass K >= 가. With names in row 0, the two rows land in rows 1 and 2, while rows
    // counts only the two data rows.
    db.GET_DATA(Sql("SELECT K, N, M FROM T WHERE K >= ? ORDER BY K", {QStringLiteral("가")}), a, rows, cols);
    EXPECT_EQ(db.Status(), 1);
    EXPECT_TRUE(db.Description().isEmpty());
    ASSERT_EQ(rows, 2);
    ASSERT_EQ(cols, 3);
    EXPECT_EQ(a(0, 0), "K");
    EXPECT_EQ(a(0, 2), "M");
    // 1500.0 stored as REAL reads back as "1500", with no trailing ".0" and no exponent.
    EXPECT_EQ(a(1, 1), "1500");
    EXPECT_EQ(a(1, 2), "");
    EXPECT_EQ(a(2, 1), "0.25");
    EXPECT_EQ(a(2, 2), "메모");
}

TEST_F(VornDBProTest, EmptyResultGivesZeroCountsAndStatusOne)
{
    DataArray a;
    // The counts start at 7 so that the zeroes prove GET_DATA wrote them for an empty result.
    int rows = 7, cols = 7;
    db.GET_DATA(Sql("SELECT K FROM T"), a, rows, cols);
    EXPECT_EQ(db.Status(), 1);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(cols, 0);
}

TEST_F(VornDBProTest, FailedQuerySetsStatusZeroAppendsErrorAndLeavesOutputs)
{
    DataArray a;
    int rows = 0, cols = 0;
    // An unknown column fails, giving status 0 and a description containing a bracket.
    db.GET_DATA(Sql("SELECT NOPE FROM T"), a, rows, cols);
    EXPECT_EQ(db.Status(), 0);
    EXPECT_EQ(rows, 0);
    EXPECT_TRUE(db.Description().contains("["));
    const QString first = db.Description();
    db.GET_DATA(Sql("SELECT * FROM MISSING"), a, rows, cols);
    // A second failure is appended after a CR LF rather than replacing the first message.
    EXPECT_TRUE(db.Description().startsWith(first + "\r\n"));

    // A later success is told apart from the failure by Status, for every query member.
    db.GET_DATA(Sql("SELECT K FROM T"), a, rows, cols);
    EXPECT_EQ(db.Status(), 1);
    // A failing GET_RS returns a recordset that is closed and already at eof, so a loop on eof()
    // does not run.
    Recordset rs = db.GET_RS(Sql("SELECT * FROM MISSING"));
    EXPECT_EQ(db.Status(), 0);
    EXPECT_FALSE(rs.isOpen());
    EXPECT_TRUE(rs.eof());
    rs = db.GET_RS(Sql("SELECT K FROM T"));
    EXPECT_EQ(db.Status(), 1);
    EXPECT_TRUE(rs.isOpen());
}

TEST_F(VornDBProTest, PutDataIsAllOrNothingAndMapsDuplicateKeys)
{
    StatementList l;
    // The third insert repeats key A. Because the list runs as one transaction, that failure also
    // rolls back A and B, and COUNT stays 0.
    l.add(Sql("INSERT INTO T VALUES (?, 1, '')", {QStringLiteral("A")}));
    l.add(Sql("INSERT INTO T VALUES (?, 2, '')", {QStringLiteral("B")}));
    l.add(Sql("INSERT INTO T VALUES (?, 3, '')", {QStringLiteral("A")}));
    db.PUT_DATA(l);
    EXPECT_EQ(db.Status(), 0);
    // A primary-key clash is reported with the mapped text checked here, not only SQLite's own
    // message.
    EXPECT_TRUE(db.Description().contains(QStringLiteral("관계에서 중복된 값"))) << db.Description().toStdString();
    EXPECT_TRUE(db.Description().contains(" : "));

    DataArray a;
    int rows = 0, cols = 0;
    db.GET_DATA(Sql("SELECT COUNT(*) FROM T"), a, rows, cols);
    // COUNT(*) comes back as the single data cell at row 1, column 0.
    EXPECT_EQ(a(1, 0), "0");

    // Element 0 is never run, and an empty list commits and succeeds.
    StatementList onlyZero;
    onlyZero[0] = Sql("INSERT INTO T VALUES ('Z', 0, '')");
    db.PUT_DATA(onlyZero);
    EXPECT_EQ(db.Status(), 1);
    db.GET_DATA(Sql("SELECT COUNT(*) FROM T"), a, rows, cols);
    // Still zero rows: the Z insert written to slot 0 did not run.
    EXPECT_EQ(a(1, 0), "0");
}

TEST_F(VornDBProTest, BoundValuesAreNeverSql)
{
    // This text holds a quote, a statement separator and a comment marker. Bound through ?, it is
    // stored and matched as plain text, and table T is still there afterwards.
    const QString hostile = QStringLiteral("x'); DROP TABLE T; --");
    StatementList l;
    l.add(Sql("INSERT INTO T VALUES (?, 1, ?)", {hostile, hostile}));
    db.PUT_DATA(l);
    ASSERT_EQ(db.Status(), 1);
    DataArray a;
    int rows = 0, cols = 0;
    db.GET_DATA(Sql("SELECT M FROM T WHERE K = ?", {hostile}), a, rows, cols);
    ASSERT_EQ(rows, 1);
    EXPECT_EQ(a(1, 0), hostile);
}

TEST_F(VornDBProTest, ForeignKeysCascade)
{
    StatementList l;
    // All four statements run in one transaction. Deleting parent 1 has to remove both child rows
    // through ON DELETE CASCADE, which only happens when the connection turns on SQLite's
    // foreign-key enforcement, off by default.
    l.add(Sql("INSERT INTO P VALUES ('1')"));
    l.add(Sql("INSERT INTO C VALUES ('1', 1)"));
    l.add(Sql("INSERT INTO C VALUES ('1', 2)"));
    l.add(Sql("DELETE FROM P WHERE ID = '1'"));
    db.PUT_DATA(l);
    ASSERT_EQ(db.Status(), 1);
    DataArray a;
    int rows = 0, cols = 0;
    db.GET_DATA(Sql("SELECT COUNT(*) FROM C"), a, rows, cols);
    EXPECT_EQ(a(1, 0), "0");
}

TEST_F(VornDBProTest, PutDataNoTransactionRunsOnAndReportsEveryFailure)
{
    StatementList l;
    l.add(Sql("INSERT INTO T VALUES ('A', 1, '')"));
    l.add(Sql("INSERT INTO NOPE VALUES (1)"));
    l.add(Sql("INSERT INTO T VALUES ('B', 2, '')"));
    l.add(Sql("INSERT INTO T VALUES ('A', 3, '')"));
    // Each statement runs on its own. Statement 2 (missing table) and statement 4 (duplicate A)
    // fail and are reported by their 1-based position in brackets. Statements 1 and 3 stay,
    // leaving two rows.
    db.PUT_DATA_NOTR(l);
    EXPECT_EQ(db.Status(), 0);
    EXPECT_TRUE(db.Description().contains("[2]"));
    EXPECT_TRUE(db.Description().contains("[4]"));
    EXPECT_FALSE(db.Description().contains("[3]"));
    DataArray a;
    int rows = 0, cols = 0;
    db.GET_DATA(Sql("SELECT COUNT(*) FROM T"), a, rows, cols);
    EXPECT_EQ(a(1, 0), "2");
}

TEST_F(VornDBProTest, UpdatableRecordsetChangesOnlyInMemory)
{
    StatementList l;
    l.add(Sql("INSERT INTO T VALUES ('A', 1, 'a')"));
    l.add(Sql("INSERT INTO T VALUES ('B', 2, 'b')"));
    db.PUT_DATA(l);
    // GET_RSU gives a recordset whose values can be set; the rest of the test shows those edits
    // never reach the table.
    Recordset rs = db.GET_RSU(Sql("SELECT K, N FROM T ORDER BY K"));
    ASSERT_TRUE(rs.isOpen());
    EXPECT_EQ(rs.RecordCount(), 2);
    // N is declared REAL, so field 1 counts as numeric; K is TEXT.
    EXPECT_TRUE(rs.FieldIsNumeric(1));
    EXPECT_FALSE(rs.FieldIsNumeric(0));
    // This sets N of the current row, which is A, the first row in K order.
    rs.setValue(1, 99);
    EXPECT_EQ(rs.value(1).toInt(), 99);
    // The predicate is tested against each row. Only B passes, so RecordCount drops to 1 and the
    // cursor sits on B.
    rs.Filter([](const Recordset& r) { return r.text(0) == "B"; });
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.text("K"), "B");
    // An empty predicate clears the filter and brings both rows back.
    rs.Filter({});
    // CancelUpdate discards the 99 held in memory, so A reads 1 again after MoveFirst.
    rs.CancelUpdate();
    rs.MoveFirst();
    EXPECT_EQ(rs.value(1).toInt(), 1);
    DataArray a;
    int rows = 0, cols = 0;
    // The table itself still holds 1 for A.
    db.GET_DATA(Sql("SELECT N FROM T WHERE K = 'A'"), a, rows, cols);
    EXPECT_EQ(a(1, 0), "1");
}

// A document that reads before it writes holds the write lock from its start: another
// connection that wants to write waits (here, without a busy timeout, is refused) instead of
// making the document's first write fail half-way.
TEST_F(VornDBProTest, TransactionBeginsAsTheWriter)
{
    // A raw handle on the same file stands in for a second program writing to it.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &other), SQLITE_OK);
    {
        Transaction tx(db);
        std::vector<QVariantList> rows;
        ASSERT_TRUE(tx.query(Sql("SELECT COUNT(*) FROM T"), &rows));
        // Only a read has run inside tx, yet the other connection's write is already turned away.
        EXPECT_EQ(sqlite3_exec(other, "INSERT INTO T VALUES ('other', 1, '')", nullptr, nullptr, nullptr), SQLITE_BUSY);
        EXPECT_TRUE(tx.exec(Sql("INSERT INTO T VALUES ('mine', 2, '')")));
        EXPECT_TRUE(tx.commit()) << tx.errorText().toStdString();
    }
    // tx committed before its scope ended and released the lock, so the same insert now succeeds.
    EXPECT_EQ(sqlite3_exec(other, "INSERT INTO T VALUES ('other', 1, '')", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    DataArray a;
    int rows = 0, cols = 0;
    // GROUP_CONCAT over the ordered keys shows that both the transaction's row and the other
    // connection's row landed.
    db.GET_DATA(Sql("SELECT GROUP_CONCAT(K) FROM (SELECT K FROM T ORDER BY K)"), a, rows, cols);
    EXPECT_EQ(a(1, 0), "mine,other");
}

// A commit that was reported is on disk before the report: in WAL only FULL syncs the log at
// each commit (NORMAL leaves the last commits to the next checkpoint and can lose them).
TEST_F(VornDBProTest, CommitsAreSyncedToDisk)
{
    DataArray a;
    int rows = 0, cols = 0;
    db.GET_DATA(Sql("PRAGMA journal_mode"), a, rows, cols);
    EXPECT_EQ(a(1, 0), "wal");
    db.GET_DATA(Sql("PRAGMA synchronous"), a, rows, cols);
    EXPECT_EQ(a(1, 0), "2");  // FULL
}

// Without the create flag, a missing file is refused. So is a file of 4096 bytes that is not a
// SQLite database. Both leave status 0.
TEST(VornDBProOpen, MissingOrForeignFileIsRefused)
{
    QTemporaryDir dir;
    VornDBPro db;
    EXPECT_FALSE(db.DBOpen(dir.filePath("none.MDB")));
    EXPECT_EQ(db.Status(), 0);
    QFile junk(dir.filePath("junk.MDB"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    EXPECT_FALSE(db.DBOpen(dir.filePath("junk.MDB")));
    EXPECT_EQ(db.Status(), 0);
}

// A book that a newer release made is refused as it is: not a byte of it is written (its journal
// mode stays), and the reason says to update the program.
TEST(VornDBProOpen, ABookOfANewerReleaseIsRefusedUnchanged)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("Halvane.MDB");
    {
        VornDBPro db;
        // This builds a valid book at the current schema. db closes it at the end of this scope,
        // leaving the raw handle below as the only connection.
        ASSERT_TRUE(db.DBOpen(file, true));
        StatementList l;
        l.add(Sql("CREATE TABLE T (A TEXT)"));
        db.PUT_DATA(l);
    }
    // One version just above the program's own is checked, and one far above it.
    for (const int version : {Schema::kVersion + 1, 99}) {
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &h), SQLITE_OK);
        // DELETE journal mode leaves no -wal file, so any -wal file or changed byte found
        // afterwards can only come from DBOpen.
        const QString sql = QStringLiteral("PRAGMA journal_mode=DELETE; PRAGMA user_version = %1").arg(version);
        ASSERT_EQ(sqlite3_exec(h, qPrintable(sql), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(h);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The whole file is read before the open, so byte equality afterwards shows nothing was
        // written.
        const QByteArray before = f.readAll();
        f.close();
        VornDBPro db;
        EXPECT_FALSE(db.DBOpen(file));
        EXPECT_EQ(db.Status(), 0);
        // newerBookVersion reports the user_version that caused the refusal, and the description
        // is exactly Schema's text for that version.
        EXPECT_EQ(db.newerBookVersion(), version);
        EXPECT_EQ(db.Description(), Schema::NewerBookText(version));
        EXPECT_TRUE(Schema::NewerBookText(version).contains(QStringLiteral("업데이트")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before);
        EXPECT_FALSE(QFileInfo::exists(file + "-wal"));
    }
}

}  // namespace

namespace {

// The text arrays and the recordsets (which the grids are filled from) alike.
TEST_F(VornDBProTest, GetDataWritesRealNumbersAsPlainDecimalText)
{
    // Each value is stored as REAL and must come back as plain decimal text with no exponent form
    // and no trailing zeros, for example 0.0000125 and 300000.
    const struct {
        double value;
        const char* text;
    } cases[] = {{1000000.0, "1000000"}, {-250000.0, "-250000"}, {123456789012.5, "123456789012.5"},
                 {0.0000125, "0.0000125"}, {12.25, "12.25"}, {300000.0, "300000"}};
    for (const auto& c : cases) {
        StatementList l;
        // Clearing T first keeps exactly one row per case.
        l.add(Sql("DELETE FROM T"));
        l.add(Sql("INSERT INTO T VALUES ('k', ?, NULL)", {c.value}));
        db.PUT_DATA(l);
        DataArray a;
        int rows = 0, cols = 0;
        db.GET_DATA(Sql("SELECT N FROM T"), a, rows, cols);
        ASSERT_EQ(rows, 1);
        EXPECT_EQ(a(1, 0), QString::fromLatin1(c.text));
        // The recordset path has to format the same value exactly as the text array does.
        const Recordset rs = db.GET_RS(Sql("SELECT N FROM T"));
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs.text(0), QString::fromLatin1(c.text));
    }
}

// The lists read straight into typed cells: each cell holds the text the text array gives.
TEST_F(VornDBProTest, GetCellsHoldsTheTextsOfTheTextArray)
{
    StatementList l;
    l.add(Sql("INSERT INTO T VALUES ('가', 1500, NULL)"));
    l.add(Sql("INSERT INTO T VALUES ('나', 0.1, '007')"));
    l.add(Sql("INSERT INTO T VALUES ('다', 300000.0, '2025-06-01')"));
    l.add(Sql("INSERT INTO T VALUES ('라', -12.5, '-12.50')"));
    l.add(Sql("INSERT INTO T VALUES ('마', 123456789012.5, '가')"));
    db.PUT_DATA(l);
    ASSERT_EQ(db.Status(), 1);
    // Beside the table columns, the select adds a 64-bit integer literal, a two-byte blob and an
    // empty text. Together with the NULL in M, every SQLite storage class reaches GET_CELLS.
    const Sql sql("SELECT K, N, M, 9223372036854775807, X'4142', '' FROM T ORDER BY K");
    DataArray a;
    int rows = 0, cols = 0;
    db.GET_DATA(sql, a, rows, cols);
    ASSERT_EQ(rows, 5);

    hv::CellTable t;
    std::vector<bool> numeric;
    // GET_CELLS fills a CellTable from the same query, and numeric receives one flag per column.
    ASSERT_TRUE(db.GET_CELLS(sql, t, &numeric));
    EXPECT_EQ(db.Status(), 1);
    ASSERT_EQ(t.rows(), rows);
    ASSERT_EQ(t.cols(), cols);
    // Cell row r matches text-array row r + 1, because the text array spends row 0 on the column
    // names.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            EXPECT_EQ(t.text(r, c), a(r + 1, c)) << r << "," << c;
    // The five keys, "007", the large integer and "AB"; "가" of K and of M kept once.
    EXPECT_EQ(t.keptTexts(), 8);
    // N and the integer literal are flagged numeric; the text, blob and empty-text columns are
    // not.
    EXPECT_EQ(numeric, (std::vector<bool>{false, true, false, true, false, false}));

    // A narrower table drops the fields beyond its last column, after the rows it holds.
    hv::CellTable two(2);
    // The two-column table already holds one row. GET_CELLS appends after it, so the five results
    // fill rows 1 to 5 and row 0 keeps its text.
    two.setRows(1);
    two.setText(0, 0, QStringLiteral("앞"));
    ASSERT_TRUE(db.GET_CELLS(sql, two));
    ASSERT_EQ(two.rows(), 6);
    EXPECT_EQ(two.text(0, 0), "앞");
    EXPECT_EQ(two.text(1, 0), "가");
    // Row 5, column 1 is the last row's N in K order, the REAL 123456789012.5.
    EXPECT_EQ(two.text(5, 1), "123456789012.5");
}

TEST_F(VornDBProTest, GetCellsThatFailsLeavesTheTableAsItWas)
{
    // A one-row table with a marker cell. After the failed query GET_CELLS returns false, and the
    // table keeps both its row count and its text.
    hv::CellTable t(1);
    t.setRows(1);
    t.setText(0, 0, QStringLiteral("그대로"));
    EXPECT_FALSE(db.GET_CELLS(Sql("SELECT NOPE FROM T"), t));
    EXPECT_EQ(db.Status(), 0);
    EXPECT_FALSE(db.Description().isEmpty());
    ASSERT_EQ(t.rows(), 1);
    EXPECT_EQ(t.text(0, 0), "그대로");
}

}  // namespace
