// The start-up's schema upgrade on a current database, on one shaped like an
// older release's, and with a step that fails.
#include "data/DataArray.h"
#include "data/Schema.h"
#include "data/VornDBPro.h"
#include "data/SchemaUpgrade.h"
#include "support/CashSale.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <QRegularExpression>
#include <array>
#include <atomic>
#include <gtest/gtest.h>
#include <map>
#include <thread>

namespace {

QStringList column0(const QString& sql, const QVariantList& params = {})
{
    DataArray arr;
    int rows = 0, cols = 0;
    session->gDBPro->GET_DATA(Sql(sql, params), arr, rows, cols);
    QStringList out;
    for (int r = 1; r <= rows; ++r)
        out << arr.at(r, 0);
    return out;
}

QStringList rowsOf(const QString& sql, const QVariantList& params = {})
{
    DataArray arr;
    int rows = 0, cols = 0;
    session->gDBPro->GET_DATA(Sql(sql, params), arr, rows, cols);
    QStringList out;
    for (int r = 1; r <= rows; ++r) {
        QStringList cells;
        for (int c = 0; c < cols; ++c)
            cells << arr.at(r, c);
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

QStringList tableNames()
{
    return column0(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
}

// Everything an upgrade could change: the schema objects, every table's columns in order, the
// settings rows.
QStringList fullSnapshot()
{
    QStringList s = rowsOf(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name"));
    for (const QString& t : tableNames())
        s << t + QStringLiteral(": ") + rowsOf(QStringLiteral("SELECT * FROM pragma_table_info(?)"), {t}).join(QStringLiteral("; "));
    s << column0(QStringLiteral("SELECT BAS_CODE FROM BAS ORDER BY BAS_CODE")).join(QLatin1Char(','));
    return s;
}

// Columns by table, in any order: name, type, not-null mark and default.
std::map<QString, QStringList> shape()
{
    std::map<QString, QStringList> out;
    for (const QString& t : tableNames()) {
        QStringList cols = rowsOf(QStringLiteral("SELECT UPPER(name), type, \"notnull\", dflt_value FROM pragma_table_info(?)"), {t});
        cols.sort();
        out[t.toUpper()] = cols;
    }
    return out;
}

QStringList indexNames()
{
    return column0(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name NOT LIKE 'sqlite_%' "
                                  "AND name <> 'PK_IV' ORDER BY name"));
}

bool run(TestCompany& tc, const QString& sql, const QVariantList& params = {})
{
    const bool ok = tc.exec(sql, params);
    EXPECT_TRUE(ok) << sql.toStdString() << " : " << tc.lastError().toStdString();
    return ok;
}

// Takes a new company database back to the shape of an older release: the tables and columns that
// the upgrade adds are gone, the stock rows have no key, settings rows are missing.
void makeOldShaped(TestCompany& tc)
{
    run(tc, QStringLiteral("PRAGMA user_version = 0"));  // a release from before the numbered steps
    for (const QString& v : Schema::viewNames())
        run(tc, QStringLiteral("DROP VIEW IF EXISTS ") + v);
    for (const char* t : {"DAY", "WORK", "CTCARD", "DREPORT", "CTMEMO", "CTCALL"})
        run(tc, QStringLiteral("DROP TABLE ") + QLatin1String(t));
    run(tc, QStringLiteral("DROP INDEX IX_AC_PEID"));
    const std::pair<const char*, const char*> columns[] = {
        {"FN", "FN_UP"},     {"FN", "FN_LINK"},    {"PS", "PS_CARDCK"},  {"PS", "PS_LOTNO"}, {"PS", "PS_TYPEA"},
        {"AC", "AC_CARDCK"}, {"AC", "AC_ELINK"},   {"AC", "AC_PEID"},    {"TM", "TM_CTCOUNT"}, {"TM", "TM_CHK"},
        {"ST", "ST_MENU"},   {"ST", "ST_TOOL"},    {"CTP", "CTP_GU"},    {"DL", "DL_GUBUN"},
    };
    for (const auto& [t, c] : columns)
        run(tc, QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(QLatin1String(t), QLatin1String(c)));

    // Stock rows without their key and lot columns.
    QString create;
    for (const QString& s : Schema::tableStatements()) {
        if (s.contains(QLatin1String("CREATE TABLE IF NOT EXISTS IV (")))
            create = s;
    }
    QStringList lines;
    for (const QString& l : create.split(QLatin1Char('\n'))) {
        if (!l.contains(QLatin1String("IV_LOTNO")) && !l.contains(QLatin1String("IV_TYPE")) &&
            !l.contains(QLatin1String("PRIMARY KEY")))
            lines << l;
    }
    create = lines.join(QLatin1Char('\n')).replace(QRegularExpression(QStringLiteral(",\\s*\\)$")), QStringLiteral("\n)"));
    run(tc, QStringLiteral("DROP TABLE IV"));
    run(tc, create);
    for (const QString& s : Schema::tableStatements()) {
        if (s.contains(QLatin1String(" ON IV (")))
            run(tc, s);
    }
    run(tc, QStringLiteral("DELETE FROM BAS WHERE BAS_CODE IN ('PR01', 'AAPR', 'Z121', 'ZF13', 'ZF14')"));
    // Without the report indexes.
    run(tc, QStringLiteral("DROP INDEX IX_IV_RECEIPT"));
    run(tc, QStringLiteral("DROP INDEX IX_MPM_DUE"));
}

void restoreViews(TestCompany& tc)
{
    for (const QString& v : Schema::viewStatements())
        run(tc, v);
}

const QStringList kIvKey = {QStringLiteral("PE_ID"), QStringLiteral("PS_NO"), QStringLiteral("IV_HCTCODE")};

}  // namespace

TEST(SchemaUpgradeTest, CurrentDatabaseIsLeftAlone)
{
    TestCompany tc;
    ASSERT_TRUE(tc.ok()) << tc.error().toStdString();
    const QStringList before = fullSnapshot();
    SchemaUpgrade upgrade(*session->gDBPro);
    EXPECT_TRUE(upgrade.upgradeUserRights());
    EXPECT_EQ(upgrade.run(), 0);
    EXPECT_EQ(fullSnapshot(), before);
    EXPECT_TRUE(upgrade.notices().empty());
    // Empty tables count as present.
    EXPECT_EQ(tc.scalar(QStringLiteral("SELECT COUNT(*) FROM CTCARD")), QStringLiteral("0"));
    EXPECT_TRUE(upgrade.hasUniqueKey(QStringLiteral("IV"), kIvKey));
}

TEST(SchemaUpgradeTest, OlderDatabaseGetsEverythingOnceAndThenStays)
{
    TestCompany tc;
    ASSERT_TRUE(tc.ok()) << tc.error().toStdString();
    const auto newShape = shape();
    const QStringList newIndexes = indexNames();
    const QStringList newCodes = column0(QStringLiteral("SELECT BAS_CODE FROM BAS ORDER BY BAS_CODE"));
    makeOldShaped(tc);
    ASSERT_NE(shape(), newShape);

    SchemaUpgrade upgrade(*session->gDBPro);
    EXPECT_FALSE(upgrade.hasUniqueKey(QStringLiteral("IV"), kIvKey));
    EXPECT_TRUE(upgrade.upgradeUserRights());
    EXPECT_EQ(upgrade.run(), 0);
    // Only the lot columns announce themselves.
    ASSERT_EQ(upgrade.notices().size(), 1u);
    EXPECT_EQ(upgrade.notices().front().text, SchemaUpgrade::kLotColumnsNotice);

    // The views an older book lacks or holds in an older form are made as a new company has them.
    EXPECT_EQ(shape(), newShape);
    EXPECT_EQ(indexNames(), newIndexes);
    EXPECT_EQ(column0(QStringLiteral("SELECT BAS_CODE FROM BAS ORDER BY BAS_CODE")), newCodes);
    EXPECT_TRUE(upgrade.hasUniqueKey(QStringLiteral("IV"), kIvKey));
    EXPECT_EQ(tc.scalar(QStringLiteral("SELECT COUNT(*) FROM FN WHERE FN_UP = 1")), QStringLiteral("33"));
    EXPECT_EQ(tc.scalar(QStringLiteral("SELECT ST_MENU || '/' || ST_TOOL FROM ST WHERE ST_ID = 'ADM'")),
              QStringLiteral("1111111111/1111111111"));
    EXPECT_EQ(tc.scalar(QStringLiteral("SELECT BS_NAME1 FROM BAS WHERE BAS_CODE = 'PR01'")), QStringLiteral("품목추가창"));

    // The key now refuses a second stock row for one line and depot.
    EXPECT_TRUE(tc.exec(QStringLiteral("INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE) VALUES ('P', 1, 'H')")));
    EXPECT_FALSE(tc.exec(QStringLiteral("INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE) VALUES ('P', 1, 'H')")));

    // A second run finds nothing to do.
    const QStringList after = fullSnapshot();
    SchemaUpgrade again(*session->gDBPro);
    EXPECT_TRUE(again.upgradeUserRights());
    EXPECT_EQ(again.run(), 0);
    EXPECT_EQ(fullSnapshot(), after);
    EXPECT_TRUE(again.notices().empty());
}

TEST(SchemaUpgradeTest, FailingStepIsReportedAndLaterStepsRun)
{
    TestCompany tc;
    ASSERT_TRUE(tc.ok()) << tc.error().toStdString();
    // A view in the way of the daily journal's table; the daily report table comes later.
    run(tc, QStringLiteral("DROP TABLE DL"));
    run(tc, QStringLiteral("CREATE VIEW DL AS SELECT 1 AS X"));
    run(tc, QStringLiteral("DROP TABLE DREPORT"));
    run(tc, QStringLiteral("DROP TABLE CTCALL"));
    run(tc, QStringLiteral("PRAGMA user_version = 0"));

    SchemaUpgrade upgrade(*session->gDBPro);
    EXPECT_EQ(upgrade.run(), 1);
    // The version stops before the failed step (the journal, step 8): the next start tries again.
    EXPECT_EQ(upgrade.version(), 7);
    ASSERT_EQ(upgrade.notices().size(), 1u);
    const hv::Notice& m = upgrade.notices().front();
    EXPECT_EQ(m.text, SchemaUpgrade::kJournalFailed);
    EXPECT_EQ(m.title, QStringLiteral("오류"));
    EXPECT_EQ(m.icon, hv::MsgIcon::Critical);
    EXPECT_EQ(tc.scalar(QStringLiteral("SELECT COUNT(*) FROM DREPORT")), QStringLiteral("0"));
    EXPECT_EQ(tc.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'IX_CTCALL_CUSTOMER'")),
              QStringLiteral("1"));
}

TEST(SchemaUpgradeTest, UserRightsStepReportsItsFailure)
{
    TestCompany tc;
    ASSERT_TRUE(tc.ok()) << tc.error().toStdString();
    run(tc, QStringLiteral("ALTER TABLE ST DROP COLUMN ST_MENU"));
    run(tc, QStringLiteral("ALTER TABLE ST DROP COLUMN ST_TOOL"));
    // A trigger that refuses every change of ST makes the batch fail as a whole.
    run(tc, QStringLiteral("CREATE TRIGGER NO_ST_CHANGE BEFORE UPDATE ON ST BEGIN SELECT RAISE(ABORT, 'locked'); END"));

    SchemaUpgrade upgrade(*session->gDBPro);
    EXPECT_FALSE(upgrade.upgradeUserRights());
    ASSERT_EQ(upgrade.notices().size(), 1u);
    EXPECT_EQ(upgrade.notices().front().text, SchemaUpgrade::kUserRightsFailed);
    EXPECT_EQ(upgrade.notices().front().title, QStringLiteral("오류"));
    EXPECT_FALSE(upgrade.columnExists(QStringLiteral("ST"), QStringLiteral("ST_MENU")));
}

TEST(SchemaUpgradeTest, VersionRecordsTheStepsPassed)
{
    TestCompany tc;
    ASSERT_TRUE(tc.ok()) << tc.error().toStdString();
    SchemaUpgrade upgrade(*session->gDBPro);
    // A new company has every step behind it: a missing table is not looked for.
    EXPECT_EQ(upgrade.version(), Schema::kVersion);
    run(tc, QStringLiteral("DROP TABLE DAY"));
    EXPECT_EQ(upgrade.run(), 0);
    EXPECT_FALSE(upgrade.tableExists(QStringLiteral("DAY")));

    // From a version before it, the step runs and the version moves to the last step.
    run(tc, QStringLiteral("PRAGMA user_version = 2"));
    EXPECT_EQ(upgrade.run(), 0);
    EXPECT_TRUE(upgrade.tableExists(QStringLiteral("DAY")));
    EXPECT_EQ(upgrade.version(), Schema::kVersion);
    EXPECT_TRUE(UpgradeCompanyDatabase(*session->gDBPro).empty());
}

namespace {

// A confirmed cash sale of 5,500 (its automatic entry) and a user's receipt line of 777 that names
// the voucher in its management number.
void storeCashSaleAndUserLine(TestCompany& tc, const PE_HEAD_ARR& h, const QString& id)
{
    session->gUserCode = QStringLiteral("ADM");
    session->gDBPro->PE_INS(h, PS_LINE_ARR());
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    run(tc, QStringLiteral("INSERT INTO AC (AC_ID, AC_NO, AC_CK, AC_GU, AC_FNCD1, AC_FNCD2, AC_REM1, AC_LINK, AC_AMT) "
                           "VALUES ('20261201150099ADM', 1, '1', '15', '111010', '00', '물품대', ?, 777)"),
        {id});
}

// Unconfirming and confirming the sale again leaves one automatic entry and the user's line.
void expectOneEntryEachAfterReconfirming(TestCompany& tc, const PE_HEAD_ARR& h, const QString& id)
{
    session->gDBPro->PE_CNL(h, PS_LINE_ARR(), id);
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    session->gDBPro->PE_UPT(h, PS_LINE_ARR());
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    EXPECT_EQ(tc.scalar(QStringLiteral("SELECT COUNT(*) FROM AC WHERE AC_AMT = 5500")), QStringLiteral("1"));
    EXPECT_EQ(tc.scalar(QStringLiteral("SELECT COUNT(*) FROM AC WHERE AC_AMT = 777")), QStringLiteral("1"));
}

}  // namespace

// Automatic cash entries of a release from before AC_ELINK: the upgrade marks them as the
// posting's own, so that unconfirming and confirming the voucher again leaves one entry, not two.
// A user's line that names the voucher in its management number is not marked.
TEST(SchemaUpgradeTest, AutomaticEntriesFromBeforeTheLinkAreMarked)
{
    TestCompany tc;
    ASSERT_TRUE(tc.ok()) << tc.error().toStdString();
    const QString id = QStringLiteral("20261201130001ADM");
    const PE_HEAD_ARR h = CashSaleHead(id, QStringLiteral("2026-12-01"), QStringLiteral("2026-12-01"), 5500);
    ASSERT_NO_FATAL_FAILURE(storeCashSaleAndUserLine(tc, h, id));

    // The shape of a release from before the link columns.
    run(tc, QStringLiteral("DROP INDEX IX_AC_PEID"));
    run(tc, QStringLiteral("ALTER TABLE AC DROP COLUMN AC_ELINK"));
    run(tc, QStringLiteral("ALTER TABLE AC DROP COLUMN AC_PEID"));
    run(tc, QStringLiteral("PRAGMA user_version = 0"));
    EXPECT_TRUE(UpgradeCompanyDatabase(*session->gDBPro).empty());
    EXPECT_EQ(tc.scalar(QStringLiteral("SELECT GROUP_CONCAT(CAST(AC_AMT AS INTEGER) || ':' || COALESCE(AC_ELINK, '-')) "
                                       "FROM (SELECT * FROM AC ORDER BY AC_AMT)")),
              QStringLiteral("777:-,5500:") + id);

    ASSERT_NO_FATAL_FAILURE(expectOneEntryEachAfterReconfirming(tc, h, id));
}

// A book whose AC_ELINK came with an earlier build that marked nothing: the column is there, the
// posting's own entries are unmarked. The upgrade marks them (and a second run changes nothing),
// so that unconfirming and confirming the voucher again leaves one entry, not two.
TEST(SchemaUpgradeTest, UnmarkedEntriesOfABookWithTheLinkAreMarked)
{
    TestCompany tc;
    ASSERT_TRUE(tc.ok()) << tc.error().toStdString();
    const QString id = QStringLiteral("20261201130001ADM");
    const PE_HEAD_ARR h = CashSaleHead(id, QStringLiteral("2026-12-01"), QStringLiteral("2026-12-01"), 5500);
    ASSERT_NO_FATAL_FAILURE(storeCashSaleAndUserLine(tc, h, id));
    run(tc, QStringLiteral("UPDATE AC SET AC_ELINK = NULL"));
    run(tc, QStringLiteral("PRAGMA user_version = 16"));

    const QString marks = QStringLiteral("SELECT GROUP_CONCAT(CAST(AC_AMT AS INTEGER) || ':' || COALESCE(AC_ELINK, '-')) "
                                         "FROM (SELECT * FROM AC ORDER BY AC_AMT)");
    EXPECT_TRUE(UpgradeCompanyDatabase(*session->gDBPro).empty());
    EXPECT_EQ(tc.scalar(marks), QStringLiteral("777:-,5500:") + id);
    run(tc, QStringLiteral("PRAGMA user_version = 16"));
    EXPECT_TRUE(UpgradeCompanyDatabase(*session->gDBPro).empty());
    EXPECT_EQ(tc.scalar(marks), QStringLiteral("777:-,5500:") + id);

    ASSERT_NO_FATAL_FAILURE(expectOneEntryEachAfterReconfirming(tc, h, id));
}

// The VAT switch of Z103 follows Z404's rounding mode: a new company has them in step, and an
// older book is brought in step with Z404.
TEST(SchemaUpgradeTest, VatSwitchFollowsTheVatRounding)
{
    TestCompany tc;
    ASSERT_TRUE(tc.ok()) << tc.error().toStdString();
    const QString pair = QStringLiteral("SELECT (SELECT BS_M4 FROM BAS WHERE BAS_CODE = 'Z404') || '/' || "
                                        "(SELECT BS_M4 FROM BAS WHERE BAS_CODE = 'Z103')");
    EXPECT_EQ(tc.scalar(pair), QStringLiteral("3/1"));
    struct Case {
        const char* mode;    // Z404 BS_M4
        const char* stored;  // Z103 BS_M4 before
        const char* shown;   // Z103 BS_M4 after
    };
    const Case cases[] = {
        {"3", "0", "1"}, {"1", "0", "1"}, {"2", "1", "0"}, {"2", "0", "0"}, {"3", "1", "1"}, {"", "1", "0"},
    };
    for (const Case& c : cases) {
        run(tc, QStringLiteral("UPDATE BAS SET BS_M4 = ? WHERE BAS_CODE = 'Z404'"), {QString::fromLatin1(c.mode)});
        run(tc, QStringLiteral("UPDATE BAS SET BS_M4 = ? WHERE BAS_CODE = 'Z103'"), {QString::fromLatin1(c.stored)});
        run(tc, QStringLiteral("PRAGMA user_version = 17"));
        EXPECT_TRUE(UpgradeCompanyDatabase(*session->gDBPro).empty());
        EXPECT_EQ(tc.scalar(pair), QString::fromLatin1(c.mode) + QLatin1Char('/') + QString::fromLatin1(c.shown))
            << c.mode << " " << c.stored;
    }
}

// Two programs starting on the same older book at once: one does the steps while the other
// waits for the book and then finds them done. Neither reports a failure, and the version ends
// at this release's.
TEST(SchemaUpgradeTest, TwoProgramsStartingOnAnOlderBookAtOnceBothSucceed)
{
    for (int round = 0; round < 3; ++round) {
        TestCompany tc;
        ASSERT_TRUE(tc.ok()) << tc.error().toStdString();
        makeOldShaped(tc);
        restoreViews(tc);
        std::array<std::vector<hv::Notice>, 2> notices;
        std::array<QString, 2> opened;
        std::atomic<int> ready{0};
        const auto program = [&](size_t i) {
            VornDBPro db;
            if (!db.DBOpen(tc.file()))
                opened[i] = db.Description();
            // Both start together.
            ready.fetch_add(1);
            while (ready.load() < 2)
                std::this_thread::yield();
            if (opened[i].isEmpty())
                notices[i] = UpgradeCompanyDatabase(db);
            db.DBClose();
        };
        std::thread first(program, 0), second(program, 1);
        first.join();
        second.join();
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_TRUE(opened[i].isEmpty()) << opened[i].toStdString();
            for (const hv::Notice& n : notices[i])
                EXPECT_EQ(n.text, SchemaUpgrade::kLotColumnsNotice) << "round " << round << ", program " << i;
        }
        // The lot columns are added once, by whichever program did the steps.
        EXPECT_EQ(notices[0].size() + notices[1].size(), 1u) << "round " << round;
        EXPECT_EQ(tc.scalar(QStringLiteral("PRAGMA user_version")).toInt(), Schema::kVersion) << "round " << round;
    }
}
