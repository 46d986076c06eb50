/*
 * Tests the view rebuild through its batch builder, its run function and its window, on a test
 * company database that each test first damages on purpose. The fixture helpers look names up in
 * sqlite_master, select from every schema view through the session's gDBPro, strip IV of its key,
 * and insert IV rows. Each run returns a ViewRebuildResult: status 1 for success and 0 for
 * failure, a description of what failed, and a count of statements run. Tests then read the
 * database directly to check it. The window test sets the message service's responder to answer
 * the confirmation question, and counts the messages shown.
 */
#include "maintenance/ViewRebuild.h"

#include "data/DataArray.h"
#include "data/Schema.h"
#include "data/SchemaViews.h"
#include "data/VornDBPro.h"
#include "maintenance/ui/ViewRebuildWindow.h"
#include "platform/ui/MessageService.h"
#include "support/BookInvariants.h"
#include "support/CompanyTest.h"
#include "support/TestSession.h"

#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Fixture over a test company; `company` reads and writes that database directly, while the
// rebuild works through `session`.
class ViewRebuildTest : public CompanyTest {
protected:

    bool exists(const QString& type, const QString& name)
    {
        // COUNT(*) comes back as text, so the result is compared with "1"; COLLATE NOCASE makes
        // the name match regardless of its case.
        return company.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = ? AND name = ? "
                                             "COLLATE NOCASE"),
                              {type, name}) == QLatin1String("1");
    }

    void expectEveryViewSelects()
    {
        // Each view is checked even after one fails, because EXPECT does not stop the loop, so one
        // run reports every view that cannot be read.
        for (const QString& name : Schema::viewNames()) {
            DataArray arr;
            int rows = 0, cols = 0;
            session->gDBPro->GET_DATA(Sql(QStringLiteral("SELECT * FROM ") + name), arr, rows, cols);
            // Status 1 is the success code here; on failure, the view name and the driver's
            // description are printed with it.
            EXPECT_EQ(session->gDBPro->Status(), 1) << name.toStdString() << ": " << session->gDBPro->Description().toStdString();
        }
    }

    // IV as an older database may hold it: without its key.
    void dropIvKey()
    {
        // The views keep naming IV while it is renamed away.
        ASSERT_TRUE(company.exec(QStringLiteral("PRAGMA legacy_alter_table = ON")));
        ASSERT_TRUE(company.exec(QStringLiteral("ALTER TABLE IV RENAME TO IV_OLD")));
        ASSERT_TRUE(company.exec(QStringLiteral("PRAGMA legacy_alter_table = OFF")));
        // CREATE TABLE AS copies the column list but no constraint, and WHERE 0 copies no row, so
        // IV comes back empty and without its key.
        ASSERT_TRUE(company.exec(QStringLiteral("CREATE TABLE IV AS SELECT * FROM IV_OLD WHERE 0")));
        ASSERT_TRUE(company.exec(QStringLiteral("DROP TABLE IV_OLD")));
    }

    // Returns exec's result, so an insert that breaks IV's key shows up as false. Every column
    // apart from PE_ID and PS_NO is fixed.
    bool insertIv(const QString& peId, int no)
    {
        return company.exec(QStringLiteral("INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE, IV_PRCODE, IV_GU, IV_INQTY, "
                                           "IV_OTQTY) VALUES (?, ?, 'H1', 'P1', '23', 1, 0)"),
                            {peId, no});
    }
};

// The rebuild creates every view the schema lists as rebuilt, in the schema's order, and the
// list it runs holds no statement of anyone else's.
TEST_F(ViewRebuildTest, CreatesTheSchemasRebuiltViewsInItsOrder)
{
    // The rebuild's own order must equal the schema's list of rebuilt views, element for element.
    EXPECT_EQ(maintenance::RebuiltViewOrder(), SchemaViews::rebuiltViewNames());
    session->gSQLBatch.reset();
    // A statement in the shared batch that the rebuild must neither run nor copy into its list.
    session->gSQLBatch.add(Sql(QStringLiteral("DELETE FROM PR")));
    const maintenance::ViewBatch batch = maintenance::BUILD_VIEW_BATCH(false);
    // Statements and labels are parallel lists, one label for each statement.
    EXPECT_EQ(batch.statements.size(), batch.labels.size());
    // The batch's first entry holds no SQL text.
    EXPECT_TRUE(batch.statements[0].text.isEmpty());
    for (const Sql& s : batch.statements.items())
        EXPECT_NE(s.text, QStringLiteral("DELETE FROM PR"));
    // upperBound 1 means the one statement added above is still the only entry, so building the
    // batch did not touch the shared list.
    EXPECT_EQ(session->gSQLBatch.upperBound(), 1);  // a window's list stays as it was
    session->gSQLBatch.reset();
}

TEST_F(ViewRebuildTest, GoodDatabaseSucceedsTwiceAndLeavesEveryViewSelectable)
{
    // Views missing before the run are simply created.
    ASSERT_TRUE(company.exec(SchemaViews::dropStatement(QStringLiteral("PEAC_LIST"))));
    // A row in DL keeps DL from being dropped; the second half of this test empties it to see the
    // other branch.
    ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO DL (DL_ID, DL_NO) VALUES ('D1', '1')")));

    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        // A row is added before each run to show that WORK is emptied every time, the second run
        // included.
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO WORK (COL0) VALUES ('left over')")));
        const maintenance::ViewRebuildResult r = maintenance::REBUILD_VIEWS(false);
        EXPECT_EQ(r.status, 1) << r.description.toStdString();
        EXPECT_TRUE(r.description.isEmpty());
        // With rows in DL the run takes 42 statements; the empty-DL run below takes 44, two more,
        // for DL's drop and its creation.
        EXPECT_EQ(r.statements, 42);  // DL holds a row: not dropped
        expectEveryViewSelects();
        // The scratch table is emptied, not lost: the daily summary prints into it.
        EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM WORK")), QStringLiteral("0"));
        EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM DL")), QStringLiteral("1"));
        EXPECT_TRUE(exists(QStringLiteral("index"), QStringLiteral("IV_IDX_IV_GU")));
    }
    // The key of IV holds after the rebuild.
    EXPECT_TRUE(insertIv(QStringLiteral("V1"), 1));
    EXPECT_FALSE(insertIv(QStringLiteral("V1"), 1));

    // An empty DL is dropped and created again in the shape of a new company.
    ASSERT_TRUE(company.exec(QStringLiteral("DELETE FROM DL")));
    // Removing a column from the empty DL shows that it is rebuilt from the schema, since DL_GUBUN
    // is present again afterwards.
    ASSERT_TRUE(company.exec(QStringLiteral("ALTER TABLE DL DROP COLUMN DL_GUBUN")));
    maintenance::ViewRebuildResult r = maintenance::REBUILD_VIEWS(false);
    EXPECT_EQ(r.status, 1) << r.description.toStdString();
    EXPECT_EQ(r.statements, 44);
    EXPECT_TRUE(exists(QStringLiteral("table"), QStringLiteral("DL")));
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('DL') WHERE name = 'DL_GUBUN'")),
              QStringLiteral("1"));
    EXPECT_TRUE(exists(QStringLiteral("table"), QStringLiteral("WORK")));
}

TEST_F(ViewRebuildTest, StockViewListsZeroTotalsOnlyWhenAsked)
{
    // V1 brings 5 of P1 into H1 and V2 takes 5 out, so P1's total in IVA is 5 - 5 = 0.
    ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE, IV_PRCODE, IV_INQTY, IV_OTQTY) "
                                            "VALUES ('V1', 1, 'H1', 'P1', 5, 0), ('V2', 1, 'H1', 'P1', 0, 5)")));
    const QString count = QStringLiteral("SELECT COUNT(*) FROM IVA WHERE IVA_PRCODE = 'P1'");
    // With true, the zero total is listed as one row; with false, the same data gives no row.
    ASSERT_EQ(maintenance::REBUILD_VIEWS(true).status, 1);
    EXPECT_EQ(company.scalar(count), QStringLiteral("1"));
    ASSERT_EQ(maintenance::REBUILD_VIEWS(false).status, 1);
    EXPECT_EQ(company.scalar(count), QStringLiteral("0"));
}

TEST_F(ViewRebuildTest, KeptStockLastLinesAndBalancesAreRecomputed)
{
    ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO PR (PR_CODE, PR_NAME) VALUES ('P1', 'P1')")));
    ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PDATE, PE_CTCODE, PE_TOT) "
                                            "VALUES ('V1', '13', 'J', '1', '2026-03-01', 'C1', 110)")));
    ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO PS (PE_ID, PS_NO, PR_CODE, PS_UP) VALUES ('V1', 1, 'P1', 10)")));
    ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE, IV_PRCODE, IV_INQTY, IV_OTQTY) "
                                            "VALUES ('V1', 1, 'H1', 'P1', 0, 5)")));
    // Each invariant returns a list of mismatches, so an empty list means the figures agree; both
    // hold before anything is damaged.
    ASSERT_TRUE(invariants::keptStockMatchesView(*session->gDBPro).isEmpty());
    ASSERT_TRUE(invariants::keptLastLinesMatchHistory(*session->gDBPro).isEmpty());
    // Figures gone astray (written while the triggers were missing, say).
    ASSERT_TRUE(company.exec(QStringLiteral("UPDATE IMK SET IMK_CNET = 7000000")));
    ASSERT_TRUE(company.exec(QStringLiteral("DELETE FROM LPK WHERE LPK_ANY = 0")));
    ASSERT_TRUE(company.exec(QStringLiteral("DROP TRIGGER TR_PS_INS")));
    ASSERT_TRUE(company.exec(QStringLiteral("DROP TRIGGER TR_PE_CBK_UPD")));
    ASSERT_TRUE(company.exec(QStringLiteral("UPDATE PE SET PE_TOT = 220 WHERE PE_ID = 'V1'")));
    EXPECT_FALSE(invariants::keptStockMatchesView(*session->gDBPro).isEmpty());
    EXPECT_FALSE(invariants::keptLastLinesMatchHistory(*session->gDBPro).isEmpty());
    EXPECT_FALSE(invariants::keptBalancesMatchHistory(*session->gDBPro).isEmpty());

    // One rebuild must bring back all three kept figures and recreate the dropped triggers.
    const maintenance::ViewRebuildResult r = maintenance::REBUILD_VIEWS(false);
    EXPECT_EQ(r.status, 1) << r.description.toStdString();
    EXPECT_TRUE(invariants::keptStockMatchesView(*session->gDBPro).isEmpty()) << invariants::keptStockMatchesView(*session->gDBPro).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(invariants::keptLastLinesMatchHistory(*session->gDBPro).isEmpty()) << invariants::keptLastLinesMatchHistory(*session->gDBPro).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(invariants::keptBalancesMatchHistory(*session->gDBPro).isEmpty());
    // The triggers are there again.
    ASSERT_TRUE(company.exec(QStringLiteral("UPDATE PE SET PE_TOT = 330 WHERE PE_ID = 'V1'")));
    EXPECT_TRUE(invariants::keptBalancesMatchHistory(*session->gDBPro).isEmpty());
    ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO PS (PE_ID, PS_NO, PR_CODE, PS_UP) VALUES ('V1', 2, 'P1', 12)")));
    EXPECT_TRUE(invariants::keptLastLinesMatchHistory(*session->gDBPro).isEmpty()) << invariants::keptLastLinesMatchHistory(*session->gDBPro).join(QLatin1Char('\n')).toStdString();
}

TEST_F(ViewRebuildTest, KeptStockMonthsAreRecomputed)
{
    // Inserts a single inbound movement of P1 into H1, with the given id, date and quantity in;
    // IV_INAMT is always 100.
    const auto insert = [&](const char* id, const char* date, const char* in) {
        return company.exec(QStringLiteral("INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE, IV_PRCODE, IV_GU, IV_IO, IV_DATE, "
                                           "IV_INQTY, IV_OTQTY, IV_INAMT) VALUES (?, 1, 'H1', 'P1', '23', '1', ?, ?, 0, 100)"),
                            {QLatin1String(id), QLatin1String(date), QLatin1String(in)});
    };
    ASSERT_TRUE(insert("V1", "2026-01-05", "2"));
    // Figures gone astray: a month changed, a movement written while the trigger was missing.
    ASSERT_TRUE(company.exec(QStringLiteral("UPDATE IMK SET IMK_NET = 7")));
    ASSERT_TRUE(company.exec(QStringLiteral("DROP TRIGGER TR_IV_INS")));
    ASSERT_TRUE(insert("V2", "2026-02-05", "3"));
    EXPECT_FALSE(invariants::keptStockMonthsMatchHistory(*session->gDBPro).isEmpty());

    const maintenance::ViewRebuildResult r = maintenance::REBUILD_VIEWS(false);
    EXPECT_EQ(r.status, 1) << r.description.toStdString();
    EXPECT_TRUE(invariants::keptStockMonthsMatchHistory(*session->gDBPro).isEmpty());
    // The trigger is there again.
    ASSERT_TRUE(insert("V3", "2025-12-05", "1"));
    EXPECT_TRUE(invariants::keptStockMonthsMatchHistory(*session->gDBPro).isEmpty())
        << invariants::keptStockMonthsMatchHistory(*session->gDBPro).join(QLatin1Char('\n')).toStdString();
    // Movements in three months (January, February and December) leave three IMK rows.
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM IMK")), QStringLiteral("3"));
}

TEST_F(ViewRebuildTest, KeyIsCreatedWhenMissingAndRefusedOverDuplicates)
{
    // IV loses its key, so the identical (V1, 1) rows below are accepted.
    dropIvKey();
    ASSERT_TRUE(insertIv(QStringLiteral("V1"), 1));
    ASSERT_TRUE(insertIv(QStringLiteral("V1"), 1));
    ASSERT_TRUE(insertIv(QStringLiteral("V2"), 1));

    maintenance::ViewRebuildResult r = maintenance::REBUILD_VIEWS(false);
    // Duplicates make the run fail and refuse the key; the refusal text is filled with 1, which
    // matches the one repeated key here.
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.description.contains(maintenance::kIvDuplicateRefusal.arg(1))) << r.description.toStdString();
    // The refused key costs no data: all three rows stay, and every view can still be read.
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM IV")), QStringLiteral("3"));
    expectEveryViewSelects();

    // Once the duplicate is gone the next run gives IV its key back.
    ASSERT_TRUE(company.exec(QStringLiteral("DELETE FROM IV WHERE rowid = (SELECT MAX(rowid) FROM IV WHERE PE_ID = 'V1')")));
    r = maintenance::REBUILD_VIEWS(false);
    EXPECT_EQ(r.status, 1) << r.description.toStdString();
    // A repeat of the existing V2 key is refused, while the new key V3 is accepted, so the key is
    // back.
    EXPECT_FALSE(insertIv(QStringLiteral("V2"), 1));
    EXPECT_TRUE(insertIv(QStringLiteral("V3"), 1));
}

// Not a fixture test: each case makes its own fresh company, so one case's damage cannot leak into
// the next.
TEST(ViewRebuildFailures, AreReported)
{
    // Up to two setup statements and two expected message fragments; nullptr marks an unused slot.
    const struct {
        const char* setup[2];
        const char* reported[2];
    } cases[] = {
        // A table in the place of a view: its drop and its creation fail.
        {{"DROP VIEW toAC", "CREATE TABLE toAC (X TEXT)"}, {"toAC 뷰 삭제 실패", "toAC 뷰 생성 실패"}},
        // A view over a missing table is created but cannot be read.
        {{"DROP TABLE ZIP", nullptr}, {"ZIPD 뷰 확인 실패", nullptr}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setup[0]);
        TestCompany fresh;
        ASSERT_TRUE(fresh.ok());
        // Null setup slots are skipped, so a case may use only one statement.
        for (const char* s : c.setup) {
            if (s) {
                ASSERT_TRUE(fresh.exec(QString::fromUtf8(s))) << fresh.lastError().toStdString();
            }
        }
        const maintenance::ViewRebuildResult r = maintenance::REBUILD_VIEWS(false);
        EXPECT_EQ(r.status, 0);
        for (const char* text : c.reported) {
            if (text) {
                EXPECT_TRUE(r.description.contains(QString::fromUtf8(text))) << r.description.toStdString();
            }
        }
        // The other steps ran.
        EXPECT_EQ(fresh.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'YYPR13B'")),
                  QStringLiteral("1"));
        EXPECT_EQ(fresh.scalar(QStringLiteral("SELECT COUNT(*) FROM WORK")), QStringLiteral("0"));
    }
}

TEST_F(ViewRebuildTest, WindowAsksRunsAndReports)
{
    // Clears the record of shown messages, so the indexes below count from this test's first
    // message.
    hv::MessageService::clearShown();
    ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO WORK (COL0) VALUES ('left over')")));
    maintenance::ViewRebuildWindow window;
    // The option box starts unchecked.
    EXPECT_FALSE(window.check1()->isChecked());

    // Answering No to the question must stop the run, so only the question is recorded and WORK
    // still holds its row.
    hv::MessageService::setResponder([](const hv::MessageRecord&) { return hv::MsgAnswer::No; });
    window.command1()->click();
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    EXPECT_EQ(hv::MessageService::shown()[0].text, maintenance::kViewRebuildQuestion);
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM WORK")), QStringLiteral("1"));  // nothing ran

    // With the default answer, the run goes ahead: the question and the completion notice bring
    // the total to 3.
    hv::MessageService::setResponder(hv::answerDefault);
    window.command1()->click();
    ASSERT_EQ(hv::MessageService::shown().size(), 3u);
    EXPECT_EQ(hv::MessageService::shown()[2].text, maintenance::kViewRebuildDone);
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM WORK")), QStringLiteral("0"));

    // Without ZIP, the view ZIPD cannot be read, so the third run's fifth message is the failure,
    // with a critical icon and the view's name in its text.
    ASSERT_TRUE(company.exec(QStringLiteral("DROP TABLE ZIP")));
    window.command1()->click();
    ASSERT_EQ(hv::MessageService::shown().size(), 5u);
    EXPECT_EQ(hv::MessageService::shown()[4].title, maintenance::kViewRebuildFailedTitle);
    EXPECT_EQ(hv::MessageService::shown()[4].icon, hv::MsgIcon::Critical);
    EXPECT_TRUE(hv::MessageService::shown()[4].text.contains(QStringLiteral("ZIPD")));
}

}  // namespace
