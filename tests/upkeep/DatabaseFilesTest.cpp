#include "upkeep/DatabaseFiles.h"

#include "UpkeepBook.h"
#include "data/Clock.h"
#include "data/Schema.h"
#include "data/SchemaCheck.h"
#include "data/VornDBPro.h"
#include "platform/Settings.h"
#include "support/BookInvariants.h"
#include "support/TestSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QThread>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <sqlite3.h>
#include <sys/file.h>
#include <set>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

using namespace upkeep::BackupPaths;

class DatabaseFilesTest : public UpkeepTest {
protected:
    QTemporaryDir saveDir;

    QString backupNow()
    {
        const upkeep::UpkeepOutcome out = upkeep::BACKUP_DB(company.file(), saveDir.path());
        EXPECT_TRUE(out.ok) << (out.notices.empty() ? "" : out.notices[0].text.toStdString());
        return out.file;
    }

    // A file of the given bytes in the test's folder.
    QString writeFile(const char* name, const QByteArray& content)
    {
        QFile f(saveDir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return f.fileName();
    }

    // Another program's database in the test's folder.
    QString foreignDatabase(const char* name)
    {
        const QString file = saveDir.filePath(name);
        VornDBPro other;
        EXPECT_TRUE(other.DBOpen(file, true));
        StatementList l;
        l.add(Sql("CREATE TABLE T (A TEXT)"));
        other.PUT_DATA(l);
        return file;
    }

    // An archive of the backup under the name "Halvane.mdb" (or another name).
    QString archiveOf(const QString& bak, const QString& inner)
    {
        const QString packDir = saveDir.filePath("pack");
        QDir().mkpath(packDir);
        QFile::remove(QDir(packDir).filePath(inner));
        EXPECT_TRUE(QFile::copy(bak, QDir(packDir).filePath(inner)));
        const QString archive = saveDir.filePath("DB.arj");
        QFile::remove(archive);
        QProcess arj;
        arj.setWorkingDirectory(packDir);
        arj.start("arj", {"a", archive, inner});
        EXPECT_TRUE(arj.waitForFinished(30000));
        EXPECT_EQ(arj.exitCode(), 0);
        return archive;
    }

    // A backup of a book an earlier release made (books/release<version>.sql), with the statements
    // run on it after; a release of 0 stands for this one (a backup of the test's company).
    QString backupOfRelease(int release, const QStringList& statements = {})
    {
        const QString file = saveDir.filePath(QStringLiteral("release%1.BAK").arg(release));
        QFile::remove(file);
        QString sql;
        if (release == 0) {
            EXPECT_TRUE(QFile::copy(backupNow(), file));
            QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        } else {
            QFile text(QStringLiteral(HV_TEST_SOURCE_DIR "/books/release%1.sql").arg(release));
            EXPECT_TRUE(text.open(QIODevice::ReadOnly)) << text.fileName().toStdString();
            sql = QString::fromUtf8(text.readAll());
        }
        sql += statements.join(QStringLiteral(";\n"));
        sqlite3* h = nullptr;
        EXPECT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &h), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(h);
        return file;
    }

    // The rows of the tables no upgrade step changes: customers, products, vouchers and orders,
    // their lines, stock movements and opening stock.
    static QStringList businessRows(const QString& file)
    {
        QStringList rows;
        for (const QString& row : everyRow(file))
            for (const char* table : {"CT|", "PR|", "PE|", "PS|", "mPE|", "mPS|", "IV|", "BIV|"})
                if (row.startsWith(QLatin1String(table)))
                    rows << row;
        return rows;
    }

    // A restore through the rules or from a compressed backup, as the window and the command line run them.
    upkeep::UpkeepOutcome restore(const QString& bak, bool compressed, const upkeep::RestoreProgressFn& progress = {})
    {
        return compressed ? upkeep::ARJ_RESTORE(archiveOf(bak, "Halvane.mdb"), company.folder(), 120000, progress)
                          : upkeep::RESTORE_DB(bak, company.folder(), progress);
    }

    // The first column of the first row of a query on a database file ("" when it gives none).
    static QString scalarOf(const QString& file, const char* sql)
    {
        sqlite3* h = nullptr;
        QString out;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(file).constData(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(h, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        sqlite3_close(h);
        return out;
    }

    // What a restore leaves beside the book besides the copy of the book it replaced.
    QStringList leftBesideTheBook()
    {
        return QDir(company.folder()).entryList({".Halvane.MDB.restore*"}, QDir::Files | QDir::Hidden);
    }

    // The indexes, views and triggers of a database file, each "type name definition" with the
    // definition made even.
    static QStringList definitions(const QString& file)
    {
        sqlite3* h = nullptr;
        QStringList out;
        if (sqlite3_open_v2(QFile::encodeName(file).constData(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(h, "SELECT type, name, sql FROM sqlite_master WHERE type IN ('index', 'view', 'trigger') "
                                  "AND sql IS NOT NULL ORDER BY type, upper(name)", -1, &st, nullptr);
            while (st && sqlite3_step(st) == SQLITE_ROW) {
                const auto text = [st](int c) { return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c))); };
                out << text(0) + QLatin1Char(' ') + text(1).toUpper() + QLatin1Char(' ') + SchemaCheck::normalized(text(2));
            }
            sqlite3_finalize(st);
        }
        sqlite3_close(h);
        return out;
    }

    // Those of a new company of this release.
    QStringList newCompanyDefinitions()
    {
        const QString folder = saveDir.filePath("new");
        if (!QFileInfo::exists(MainDbFile(folder))) {
            QString error;
            EXPECT_TRUE(CreateCompanyDatabase(folder, "ADMN", "관리자", "pw", &error)) << error.toStdString();
        }
        return definitions(MainDbFile(folder));
    }

    // The first customer, product and depot of the book's stock movements.
    QStringList tradedCodes()
    {
        return {company.scalar("SELECT MIN(PE_CTCODE) FROM PE WHERE PE_GU = '13'"),
                company.scalar("SELECT MIN(IV_PRCODE) FROM IV"), company.scalar("SELECT MIN(IV_HCTCODE) FROM IV")};
    }

    void change()
    {
        ASSERT_TRUE(company.exec(QStringLiteral("DELETE FROM PE WHERE PE_ID LIKE '%0001ADM'")));
        ASSERT_TRUE(company.exec(QStringLiteral("UPDATE CT SET CT_NAME = '바뀐상사' WHERE CT_CODE = 'C001'")));
    }
};

TEST_F(DatabaseFilesTest, BackupChangeRestoreGivesEveryRowBack)
{
    session->clockFixedAt = QDateTime(QDate(2006, 2, 28), QTime(14, 35));
    const QStringList before = everyRow(company.file());
    // The backup is taken while the program still has the database open, its WAL included.
    const QString bak = backupNow();
    EXPECT_EQ(QFileInfo(bak).fileName(), "06022814.BAK");
    EXPECT_FALSE(QFileInfo::exists(bak + "-wal"));
    EXPECT_EQ(hv::Settings::get(kBackupTo, kKey), saveDir.path());
    EXPECT_EQ(hv::Settings::get(kBackupFrom, kKey), company.file());
    change();
    const QStringList changed = everyRow(company.file());
    ASSERT_NE(changed, before);

    release();
    const upkeep::UpkeepOutcome out = upkeep::RESTORE_DB(bak, company.folder());
    ASSERT_TRUE(out.ok) << (out.notices.empty() ? "" : out.notices[0].text.toStdString());
    EXPECT_EQ(everyRow(company.file()), before);
    EXPECT_EQ(everyRow(out.file), changed) << "the current file is kept before the swap";
    EXPECT_EQ(hv::Settings::get(kRestore, kKey), bak);
    EXPECT_EQ(hv::Settings::get(kRestoreTo, kKey), company.folder());
    reopen();
    EXPECT_EQ(company.scalar("SELECT CT_NAME FROM CT WHERE CT_CODE = 'C001'"), "가나상사");
}

TEST_F(DatabaseFilesTest, ABackupNeverReplacesAnotherOfTheSameHour)
{
    session->clockFixedAt = QDateTime(QDate(2026, 12, 1), QTime(9, 5));
    const QStringList before = everyRow(company.file());
    const QString first = backupNow();
    change();
    const QString second = backupNow();
    const QString third = backupNow();
    EXPECT_EQ(QFileInfo(first).fileName(), "26120109.BAK");
    EXPECT_EQ(QFileInfo(second).fileName(), "26120109_2.BAK");
    EXPECT_EQ(QFileInfo(third).fileName(), "26120109_3.BAK");
    EXPECT_EQ(everyRow(first), before);
    EXPECT_EQ(everyRow(second), everyRow(company.file()));
    EXPECT_EQ(QDir(saveDir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

// Without a folder remembered (or with the root folder, the old default) the backups go into a
// folder beside the company's, made by the first backup; a remembered folder that can still be
// written is kept. No other missing folder is made.
TEST_F(DatabaseFilesTest, BackupsStartBesideTheCompanyFolder)
{
    session->clockFixedAt = QDateTime(QDate(2026, 12, 3), QTime(13, 0));
    // A company of its own inside this test's folder, so that "beside" is inside it too.
    const QString companyFolder = saveDir.filePath("회사");
    ASSERT_TRUE(QDir().mkpath(companyFolder));
    ASSERT_TRUE(QFile::rename(backupNow(), MainDbFile(companyFolder)));
    const QString beside = saveDir.filePath("회사_백업");
    EXPECT_EQ(upkeep::BesideBackupFolder(companyFolder), beside);
    const QString other = saveDir.filePath("다른곳");
    ASSERT_TRUE(QDir().mkpath(other));

    const struct {
        const char* what;
        QString remembered;
        QString start;
    } cases[] = {
        {"nothing remembered", "", beside},
        {"the root folder remembered", QDir::rootPath(), beside},
        {"a folder that is gone", saveDir.filePath("없어진곳"), beside},
        {"a folder that can be written", other, other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hv::Settings::put(kBackupTo, kKey, c.remembered);
        EXPECT_EQ(upkeep::StartBackupFolder(companyFolder), c.start);
    }
    EXPECT_FALSE(QFileInfo::exists(beside)) << "only proposed, not made yet";

    const upkeep::UpkeepOutcome out = upkeep::BACKUP_DB(MainDbFile(companyFolder), beside);
    ASSERT_TRUE(out.ok) << (out.notices.empty() ? "" : out.notices[0].text.toStdString());
    EXPECT_EQ(out.file, QDir(beside).filePath("26120313.BAK"));
    EXPECT_TRUE(upkeep::IsCompanyDatabase(out.file));
    EXPECT_EQ(upkeep::BackupWrittenNotice(out.file).text, "백업이 완료되었습니다.\r\n" + QDir::toNativeSeparators(out.file));

    const upkeep::UpkeepOutcome elsewhere = upkeep::BACKUP_DB(MainDbFile(companyFolder), saveDir.filePath("오타"));
    EXPECT_FALSE(elsewhere.ok);
    EXPECT_FALSE(QFileInfo::exists(saveDir.filePath("오타")));
}

TEST_F(DatabaseFilesTest, BackupFailuresAreReportedAndRememberNothing)
{
    const struct {
        QString source;
        QString target;
    } cases[] = {{company.folder() + "/없음.MDB", saveDir.path()}, {company.file(), saveDir.path() + "/no/such"}};
    for (const auto& c : cases) {
        const upkeep::UpkeepOutcome out = upkeep::BACKUP_DB(c.source, c.target);
        EXPECT_FALSE(out.ok);
        ASSERT_EQ(out.notices.size(), 1u);
        EXPECT_EQ(out.notices[0].title, upkeep::kBackupErrorTitle);
        EXPECT_TRUE(out.notices[0].text.startsWith("백업하지 못했습니다."));
    }
    EXPECT_EQ(hv::Settings::get(kBackupTo, kKey), QString());
}

// A folder that exists but takes no new file says so, whoever runs the test: the system's own
// folder of kernel objects refuses every user, a folder without write rights refuses all but root.
TEST_F(DatabaseFilesTest, ABackupIntoAFolderThatCannotBeWrittenSaysSo)
{
    QStringList folders;
    if (QFileInfo(QStringLiteral("/sys")).isDir())
        folders << QStringLiteral("/sys");
    const QString locked = saveDir.filePath("잠김");
    ASSERT_TRUE(QDir().mkpath(locked));
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    if (!QFile(QDir(locked).filePath("probe")).open(QIODevice::WriteOnly))
        folders << locked;
    ASSERT_FALSE(folders.isEmpty()) << "no folder here refuses new files";
    for (const QString& folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        const upkeep::UpkeepOutcome out = upkeep::BACKUP_DB(company.file(), folder);
        EXPECT_FALSE(out.ok);
        ASSERT_EQ(out.notices.size(), 1u);
        EXPECT_EQ(out.notices[0].text, "백업하지 못했습니다.\r\n백업위치에 파일을 쓸 수 없습니다. 폴더의 쓰기 권한을 확인하세요.\r\n" +
                                           QDir::toNativeSeparators(folder));
    }
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(hv::Settings::get(kBackupTo, kKey), QString());
}

// The child of the concurrent backup test: waits for the start file, then backs up again and
// again into the shared folder, one line per backup.
TEST(UpkeepChild, BackupsIntoASharedFolder)
{
    const QString source = qEnvironmentVariable("HV_BACKUP_CHILD_SOURCE");
    if (source.isEmpty())
        GTEST_SKIP() << "runs only as the child of the concurrent backup test";
    const QString folder = qEnvironmentVariable("HV_BACKUP_CHILD_FOLDER");
    hv::Settings::useFile(qEnvironmentVariable("HV_BACKUP_CHILD_SETTINGS"));
    std::cout << "ready" << std::endl;
    while (!QFileInfo::exists(qEnvironmentVariable("HV_BACKUP_CHILD_GO")))
        QThread::msleep(5);
    for (int i = 0; i < 12; ++i) {
        const upkeep::UpkeepOutcome out = upkeep::BACKUP_DB(source, folder);
        std::cout << (out.ok ? "ok\t" + out.file.toStdString()
                             : "failed\t" + (out.notices.empty() ? std::string() : out.notices[0].text.toStdString()))
                  << std::endl;
    }
}

// Two programs backing up into one folder at once: every backup is written, each under a name of
// its own, and every file reported is a whole database.
TEST_F(DatabaseFilesTest, TwoProgramsBackingUpIntoOneFolderEachWriteWholeFiles)
{
    release();
    const QString folder = saveDir.filePath("공유");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString go = saveDir.filePath("go");
    QProcess children[2];
    for (int n = 0; n < 2; ++n) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HV_BACKUP_CHILD_SOURCE", company.file());
        env.insert("HV_BACKUP_CHILD_FOLDER", folder);
        env.insert("HV_BACKUP_CHILD_SETTINGS", saveDir.filePath(QStringLiteral("settings%1.ini").arg(n)));
        env.insert("HV_BACKUP_CHILD_GO", go);
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        children[n].setProcessEnvironment(env);
        children[n].start(QCoreApplication::applicationFilePath(), {"--gtest_filter=UpkeepChild.BackupsIntoASharedFolder"});
        ASSERT_TRUE(children[n].waitForStarted());
    }
    QByteArray said[2];
    for (int n = 0; n < 2; ++n) {
        while (!said[n].contains("ready") && children[n].waitForReadyRead(120000))
            said[n] += children[n].readAllStandardOutput();
        ASSERT_TRUE(said[n].contains("ready"));
    }
    writeFile("go", "");
    QStringList reported;
    for (int n = 0; n < 2; ++n) {
        ASSERT_TRUE(children[n].waitForFinished(300000));
        said[n] += children[n].readAllStandardOutput();
        for (const QByteArray& line : said[n].split('\n')) {
            if (line.startsWith("failed"))
                ADD_FAILURE() << line.toStdString();
            else if (line.startsWith("ok\t"))
                reported << QString::fromUtf8(line.mid(3));
        }
    }
    EXPECT_EQ(reported.size(), 24);
    EXPECT_EQ(QSet<QString>(reported.begin(), reported.end()).size(), reported.size()) << "no name reported twice";
    for (const QString& file : reported) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_GT(QFileInfo(file).size(), 0);
        EXPECT_TRUE(upkeep::IsCompanyDatabase(file));
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), reported.size()) << "no temporary file is left";
    reopen();
}

// Backups killed while they write leave their temporaries in the folder: the next backup into it
// removes those of its own name pattern that no running backup holds, and no other file.
TEST_F(DatabaseFilesTest, TheNextBackupRemovesWhatKilledBackupsLeft)
{
    release();
    const QString folder = saveDir.filePath("백업");
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile("go", "");
    const auto temporaries = [&] {
        return QDir(folder).entryList({".*.BAK.part*"}, QDir::Files | QDir::Hidden, QDir::Name);
    };
    for (int round = 0; round < 5; ++round) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HV_BACKUP_CHILD_SOURCE", company.file());
        env.insert("HV_BACKUP_CHILD_FOLDER", folder);
        env.insert("HV_BACKUP_CHILD_SETTINGS", saveDir.filePath("child.ini"));
        env.insert("HV_BACKUP_CHILD_GO", saveDir.filePath("go"));
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=UpkeepChild.BackupsIntoASharedFolder"});
        ASSERT_TRUE(child.waitForStarted());
        QByteArray said;
        while (!said.contains("ok\t") && child.waitForReadyRead(120000))
            said += child.readAllStandardOutput();
        ASSERT_TRUE(said.contains("ok\t"));
        QThread::msleep(static_cast<unsigned long>(round * 3));
        child.kill();  // SIGKILL
        child.waitForFinished();
    }
    std::cout << temporaries().size() << " temporaries left by the killed backups" << std::endl;

    // Beside them, temporaries and other files made by hand; `stays` tells which the backup keeps.
    const struct {
        const char* name;
        QByteArray content;
        bool held;  // by a running backup
        bool stays;
    } files[] = {
        {".AbCd12.BAK.part", "written", false, false},  // a backup killed while it wrote
        {".AbCd12.BAK.part-journal", "journal", false, false},
        {".EmptyA.BAK.part", "", false, false},  // killed just after it was made
        {".EmptyB.BAK.part", "", false, false},  // killed while SQLite wrote its journal
        {".EmptyB.BAK.part-journal", "journal", false, false},
        {".Orphan.BAK.part-wal", "wal", false, false},  // its temporary gone
        {".HeldAb.BAK.part", "written", true, true},
        {".AbCd12.BAK", "not a temporary", false, true},
        {"notes.BAK.part", "not ours", false, true},
        {".Five5.BAK.part", "not ours", false, true},
        {"26121409.BAK", "a backup", false, true},
    };
    std::vector<int> locks;
    for (const auto& f : files) {
        QFile file(QDir(folder).filePath(f.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.content);
        file.close();
        if (f.held) {
            locks.push_back(::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY));
            ASSERT_EQ(::flock(locks.back(), LOCK_EX | LOCK_NB), 0);
        }
    }
    const QString written = upkeep::BACKUP_DB(company.file(), folder).file;
    EXPECT_TRUE(upkeep::IsCompanyDatabase(written));
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(QFileInfo::exists(QDir(folder).filePath(f.name)), f.stays);
    }
    EXPECT_EQ(temporaries(), QStringList({".Five5.BAK.part", ".HeldAb.BAK.part"}))
        << "every killed backup's is gone";
    for (const int fd : locks)
        ::close(fd);
    reopen();
}

TEST_F(DatabaseFilesTest, RestoreRefusesWhatIsNoSoundDatabaseOfOurs)
{
    const QString bak = backupNow();
    const QString text = writeFile("text.BAK", "SQLite format 3 - not really");
    const QString foreign = foreignDatabase("foreign.BAK");
    const QString damaged = saveDir.filePath("damaged.BAK");
    ASSERT_TRUE(QFile::copy(bak, damaged));
    {
        QFile d(damaged);
        ASSERT_TRUE(d.open(QIODevice::ReadWrite));
        ASSERT_GT(d.size(), 8 * 4096);
        for (qint64 at = 2 * 4096; at < d.size() - 4096; at += 3 * 4096) {
            d.seek(at);
            d.write(QByteArray(4096, '\xA5'));
        }
    }
    release();
    const QStringList before = everyRow(company.file());
    for (const QString& file : {text, foreign, damaged, saveDir.filePath("missing.BAK")}) {
        SCOPED_TRACE(file.toStdString());
        const upkeep::UpkeepOutcome out = upkeep::RESTORE_DB(file, company.folder());
        EXPECT_FALSE(out.ok);
        ASSERT_EQ(out.notices.size(), 1u);
        EXPECT_EQ(out.notices[0].title, "복원오류");
        EXPECT_TRUE(out.notices[0].text.startsWith("복원할 수 없는 파일입니다.")) << out.notices[0].text.toStdString();
        EXPECT_TRUE(out.notices[0].text.endsWith(upkeep::kRestoreUntouched));
        EXPECT_EQ(everyRow(company.file()), before);
    }
    EXPECT_EQ(hv::Settings::get(kRestore, kKey), QString());
}

// A backup that carries a trigger, view or table the program does not make is refused, naming
// it, whichever release made the book and whichever way it is restored; so is a backup whose
// upgrade fails. The book keeps what it has, and nothing of the refused copy stays beside it.
TEST_F(DatabaseFilesTest, RestoreRefusesABackupCarryingObjectsTheProgramDoesNotMake)
{
    const struct {
        int release;  // 0: this release
        const char* statement;
        const char* said;
    } cases[] = {
        {0, "CREATE TRIGGER WIPE AFTER INSERT ON PE BEGIN DELETE FROM AC; END", "트리거 WIPE"},
        {0, "CREATE VIEW CT_ALL AS SELECT * FROM CT", "뷰 CT_ALL"},
        {0, "CREATE TABLE NOTES (A TEXT)", "테이블 NOTES"},
        {15, "CREATE TABLE NOTES (A TEXT)", "테이블 NOTES"},
        {23, "CREATE TRIGGER WIPE AFTER INSERT ON PE BEGIN DELETE FROM AC; END", "트리거 WIPE"},
        {26, "CREATE VIEW CT_ALL AS SELECT * FROM CT", "뷰 CT_ALL"},
        // A view where the upgrade makes a table: the upgrade fails, and so does the restore.
        {15, "CREATE VIEW LPK AS SELECT 1 AS A", "이 프로그램의 현재 구조로 바꾸지 못했습니다"},
        // Names SQLite keeps for itself: refused in a CREATE, still loaded from a file's schema.
        {0,
         "PRAGMA writable_schema = ON; INSERT INTO sqlite_master (type, name, tbl_name, rootpage, sql) VALUES "
         "('trigger', 'sqlite_zz_wipe', 'PE', 0, 'CREATE TRIGGER sqlite_zz_wipe AFTER INSERT ON PE BEGIN DELETE FROM AC; END'); "
         "PRAGMA writable_schema = OFF",
         "트리거 sqlite_zz_wipe"},
        {23,
         "PRAGMA writable_schema = ON; INSERT INTO sqlite_master (type, name, tbl_name, rootpage, sql) VALUES "
         "('view', 'sqlite_zz_view', 'sqlite_zz_view', 0, 'CREATE VIEW sqlite_zz_view AS SELECT * FROM CT'); "
         "PRAGMA writable_schema = OFF",
         "뷰 sqlite_zz_view"},
        {0,
         "CREATE TABLE ZZ_KEPT (A TEXT); PRAGMA writable_schema = ON; UPDATE sqlite_master SET name = 'sqlite_zz_kept', "
         "tbl_name = 'sqlite_zz_kept', sql = 'CREATE TABLE sqlite_zz_kept (A TEXT)' WHERE name = 'ZZ_KEPT'; "
         "PRAGMA writable_schema = OFF",
         "테이블 sqlite_zz_kept"},
        // Names that differ from one of the program's only by a letter outside ASCII that Unicode
        // takes to an ASCII one (dotless i, long s): to SQLite they are other objects.
        {0,
         "DROP INDEX IX_PS_TMID; CREATE UNIQUE INDEX \"IX_PS_TMıD\" ON PS (PE_ID) WHERE PE_ID LIKE '20261212-%'; "
         "CREATE INDEX IX_PS_TMID ON PS (PS_TMID) WHERE PS_TMID IS NOT NULL",
         "색인 IX_PS_TMıD"},
        {23, "CREATE TRIGGER \"TR_PE_ıNS\" AFTER INSERT ON PE BEGIN DELETE FROM AC; END", "트리거 TR_PE_ıNS"},
        {0, "CREATE VIEW \"PEAC_LIſT\" AS SELECT * FROM CT", "뷰 PEAC_LIſT"},
        // A virtual table under the name of one of SQLite's own tables.
        {0,
         "PRAGMA writable_schema = ON; INSERT INTO sqlite_master (type, name, tbl_name, rootpage, sql) VALUES "
         "('table', 'sqlite_stat1', 'sqlite_stat1', 0, 'CREATE VIRTUAL TABLE sqlite_stat1 USING zz_stats(tbl, idx, stat)'); "
         "PRAGMA writable_schema = OFF",
         "이 프로그램이 만들지 않은 개체가 들어 있습니다: 테이블 sqlite_stat1"},
        {23,
         "PRAGMA writable_schema = ON; INSERT INTO sqlite_master (type, name, tbl_name, rootpage, sql) VALUES "
         "('table', 'sqlite_sequence', 'sqlite_sequence', 0, 'CREATE VIRTUAL TABLE sqlite_sequence USING zz_seq(name, seq)'); "
         "PRAGMA writable_schema = OFF",
         "이 프로그램이 만들지 않은 개체가 들어 있습니다: 테이블 sqlite_sequence"},
        // SQLite's own tables in shapes SQLite never makes: an index of their own, a stored name that
        // differs in letter case from the CREATE's, columns of other definitions.
        {0,
         "CREATE TABLE ZZ_S (name, seq); CREATE INDEX ZZ_SEQ_NAME ON ZZ_S (name); PRAGMA writable_schema = ON; "
         "UPDATE sqlite_master SET name = 'sqlite_sequence', tbl_name = 'sqlite_sequence', "
         "sql = 'CREATE TABLE sqlite_sequence(name,seq)' WHERE name = 'ZZ_S'; UPDATE sqlite_master SET "
         "tbl_name = 'sqlite_sequence', sql = 'CREATE INDEX ZZ_SEQ_NAME ON sqlite_sequence (name)' WHERE name = 'ZZ_SEQ_NAME'; "
         "PRAGMA writable_schema = OFF",
         "이 프로그램이 만들지 않은 개체가 들어 있습니다: 색인 ZZ_SEQ_NAME"},
        {23,
         "CREATE TABLE ZZ_A (I INTEGER PRIMARY KEY AUTOINCREMENT); INSERT INTO ZZ_A DEFAULT VALUES; DROP TABLE ZZ_A; "
         "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = 'CREATE TABLE SQLITE_SEQUENCE(name,seq)' "
         "WHERE name = 'sqlite_sequence'; PRAGMA writable_schema = OFF",
         "이 프로그램이 만들지 않은 개체가 들어 있습니다: 테이블 sqlite_sequence"},
        {0,
         "CREATE TABLE ZZ_S (name UNIQUE, seq); INSERT INTO ZZ_S VALUES ('PE', 99); PRAGMA writable_schema = ON; "
         "UPDATE sqlite_master SET name = 'sqlite_sequence', tbl_name = 'sqlite_sequence', "
         "sql = 'CREATE TABLE sqlite_sequence(name UNIQUE, seq)' WHERE name = 'ZZ_S'; UPDATE sqlite_master SET "
         "name = 'sqlite_autoindex_sqlite_sequence_1', tbl_name = 'sqlite_sequence' WHERE name = 'sqlite_autoindex_ZZ_S_1'; "
         "PRAGMA writable_schema = OFF",
         "이 프로그램이 만들지 않은 개체가 들어 있습니다: 테이블 sqlite_sequence"},
        {23,
         "CREATE TABLE ZZ_SEQ (name, seq, x CHECK (x > 0)); INSERT INTO ZZ_SEQ VALUES ('PE', 99, 1); "
         "PRAGMA writable_schema = ON; UPDATE sqlite_master SET name = 'sqlite_sequence', tbl_name = 'sqlite_sequence', "
         "sql = 'CREATE TABLE sqlite_sequence (name, seq, x CHECK (x > 0))' WHERE name = 'ZZ_SEQ'; PRAGMA writable_schema = OFF",
         "이 프로그램이 만들지 않은 개체가 들어 있습니다: 테이블 sqlite_sequence"},
        // The same columns in another order: rows go by position too.
        {0,
         "CREATE TABLE CTMEMO_NEW (CT_MEMO2 TEXT, CT_MEMO1 TEXT, CT_CODE TEXT NOT NULL PRIMARY KEY); "
         "INSERT INTO CTMEMO_NEW SELECT CT_MEMO2, CT_MEMO1, CT_CODE FROM CTMEMO; DROP TABLE CTMEMO; "
         "ALTER TABLE CTMEMO_NEW RENAME TO CTMEMO",
         "테이블 CTMEMO의 열 순서"},
    };
    for (const auto& c : cases) {
        const QString carrying = backupOfRelease(c.release, {QString::fromUtf8(c.statement)});
        ASSERT_TRUE(upkeep::IsCompanyDatabase(carrying));
        release();
        const QStringList before = everyRow(company.file());
        for (const bool compressed : {false, true}) {
            SCOPED_TRACE(std::string(c.statement) + " in a book of release " + std::to_string(c.release) +
                         (compressed ? ", compressed" : ""));
            const upkeep::UpkeepOutcome out = restore(carrying, compressed);
            EXPECT_FALSE(out.ok);
            ASSERT_EQ(out.notices.size(), 1u);
            EXPECT_TRUE(out.notices[0].text.startsWith("복원할 수 없는 파일입니다."));
            EXPECT_TRUE(out.notices[0].text.contains(QString::fromUtf8(c.said))) << out.notices[0].text.toStdString();
            EXPECT_EQ(everyRow(company.file()), before);
            EXPECT_EQ(leftBesideTheBook(), QStringList());
        }
        reopen();
    }
    EXPECT_EQ(hv::Settings::get(kRestore, kKey), QString());
}

// A backup of a book an earlier release made is restored and upgraded on the way: the book is at
// this release's version, its vouchers, lines and stock as they were, every kept figure equal to
// its history, and the book it replaced is kept.
TEST_F(DatabaseFilesTest, BackupsOfEarlierReleasesRestoreUpgraded)
{
    const QStringList ours = newCompanyDefinitions();
    for (const int version : {1, 15, 23, 26}) {
        const QString bak = backupOfRelease(version);
        const QStringList business = businessRows(bak);
        ASSERT_GT(business.filter(QRegularExpression("^PE\\|")).size(), 10);
        for (const bool compressed : {false, true}) {
            SCOPED_TRACE("a book of release " + std::to_string(version) + (compressed ? ", compressed" : ""));
            release();
            const QStringList replaced = everyRow(company.file());
            const upkeep::UpkeepOutcome out = restore(bak, compressed);
            ASSERT_TRUE(out.ok) << (out.notices.empty() ? "" : out.notices[0].text.toStdString());
            EXPECT_EQ(businessRows(company.file()), business);
            EXPECT_EQ(everyRow(out.file), replaced) << "the book replaced is kept";
            EXPECT_EQ(leftBesideTheBook(), QStringList());
            EXPECT_EQ(definitions(company.file()), ours) << "the indexes, views and triggers of a new company";
            reopen();
            EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'sqlite_stat%'"), "0")
                << "the statistics the backup carried are left behind";
            EXPECT_EQ(company.scalar("PRAGMA user_version").toInt(), Schema::kVersion);
            EXPECT_EQ(invariants::firstBroken(*session->gDBPro), QString());
            for (const QStringList& broken : {invariants::databaseIntact(*session->gDBPro),
                                              invariants::keptStockMonthsMatchHistory(*session->gDBPro)})
                EXPECT_EQ(broken, QStringList());
        }
    }
}

TEST_F(DatabaseFilesTest, RestoreIsRefusedWhileTheDatabaseIsOpen)
{
    const QString bak = backupNow();
    change();
    const QStringList before = everyRow(company.file());
    const upkeep::UpkeepOutcome out = upkeep::RESTORE_DB(bak, company.folder());
    EXPECT_FALSE(out.ok);
    ASSERT_EQ(out.notices.size(), 1u);
    EXPECT_EQ(out.notices[0].text, upkeep::kBackupInUse);
    EXPECT_EQ(everyRow(company.file()), before);
    EXPECT_EQ(company.scalar("SELECT CT_NAME FROM CT WHERE CT_CODE = 'C001'"), "바뀐상사");
}

TEST_F(DatabaseFilesTest, CompactAndRepairKeepEveryCommittedRow)
{
    ASSERT_TRUE(company.exec("CREATE TABLE FILLER (A TEXT)"));
    ASSERT_TRUE(company.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                             "INSERT INTO FILLER SELECT printf('%0500d', i) FROM n"));
    ASSERT_TRUE(company.exec("DELETE FROM FILLER WHERE rowid % 3 <> 0"));
    const QStringList before = everyRow(company.file());
    release();
    const qint64 size = QFileInfo(company.file()).size();

    const upkeep::UpkeepOutcome compact = upkeep::COMPACT_DB(company.file());
    ASSERT_TRUE(compact.ok) << (compact.notices.empty() ? "" : compact.notices.back().text.toStdString());
    EXPECT_EQ(compact.label, "Successfully Compact This Database");
    EXPECT_TRUE(compact.notices.empty());
    EXPECT_LT(QFileInfo(company.file()).size(), size);
    EXPECT_EQ(everyRow(company.file()), before);
    EXPECT_EQ(hv::Settings::get(kRepairCompact, kKey), company.file());

    const upkeep::UpkeepOutcome repair = upkeep::REPAIR_DB(company.file());
    ASSERT_TRUE(repair.ok) << (repair.notices.empty() ? "" : repair.notices.back().text.toStdString());
    EXPECT_EQ(repair.label, "Successfully Repair This Database");
    EXPECT_EQ(everyRow(company.file()), before);
    EXPECT_EQ(everyRow(repair.file), before) << "the original is kept";
    EXPECT_TRUE(upkeep::IsCompanyDatabase(company.file()));
    reopen();
}

TEST_F(DatabaseFilesTest, RepairRebuildsADamagedIndexAndKeepsTheOriginal)
{
    ASSERT_TRUE(company.exec("CREATE TABLE FILLER (A TEXT)"));
    ASSERT_TRUE(company.exec("CREATE INDEX FILLER_A ON FILLER (A)"));
    ASSERT_TRUE(company.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                             "INSERT INTO FILLER SELECT printf('%0300d', i) FROM n"));
    const int root = company.scalar("SELECT rootpage FROM sqlite_master WHERE name = 'FILLER_A'").toInt();
    const int pageSize = company.scalar("PRAGMA page_size").toInt();
    const QStringList before = everyRow(company.file());
    release();
    {
        // Checkpoint the WAL into the file, then spoil the index's root page.
        VornDBPro db;
        ASSERT_TRUE(db.DBOpen(company.file()));
        StatementList l;
        l.add(Sql("PRAGMA wal_checkpoint(TRUNCATE)"));
        db.PUT_DATA_NOTR(l);
    }
    QFile f(company.file());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(static_cast<qint64>(root - 1) * pageSize);
    f.write(QByteArray(pageSize, '\xA5'));
    f.close();
    ASSERT_FALSE(upkeep::IsCompanyDatabase(company.file()));

    const upkeep::UpkeepOutcome repair = upkeep::REPAIR_DB(company.file());
    ASSERT_TRUE(repair.ok) << (repair.notices.empty() ? "" : repair.notices.back().text.toStdString());
    ASSERT_EQ(repair.notices.size(), 1u);
    EXPECT_TRUE(repair.notices[0].text.startsWith("검사에서 발견된 문제:"));
    EXPECT_TRUE(repair.notices[0].text.contains(repair.file));
    EXPECT_TRUE(upkeep::IsCompanyDatabase(company.file()));
    EXPECT_EQ(everyRow(company.file()), before);
    EXPECT_FALSE(upkeep::IsCompanyDatabase(repair.file)) << "the original is kept as it was";
    reopen();
}

// A file that is no company database (no database at all, an empty file, another program's
// database) is said to be none, not to be in use, and is left as it was.
TEST_F(DatabaseFilesTest, CompactAndRepairOfWhatIsNoDatabaseTouchNothing)
{
    const QString text = writeFile("memo.txt", "keep me");
    const QString empty = writeFile("empty.MDB", QByteArray());
    const QString foreign = foreignDatabase("foreign.db");
    auto contents = [&] {
        QStringList out;
        for (const QFileInfo& fi : QDir(saveDir.path()).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
            QFile f(fi.absoluteFilePath());
            out << fi.fileName() + ":" + (f.open(QIODevice::ReadOnly) ? f.readAll().toHex() : "<unreadable>");
        }
        return out;
    };
    const QStringList before = contents();
    const struct {
        QString file;
        bool repair;
        QString first;
    } cases[] = {
        {QString(), false, "Please select the database for compact"},
        {saveDir.filePath("none.MDB"), false, "Invalid Database, Please select again"},
        {saveDir.filePath("none.MDB"), true, "Invalid Database!"},
        {text, false, upkeep::NotCompanyDatabaseText(text)},
        {text, true, upkeep::NotCompanyDatabaseText(text)},
        {empty, false, upkeep::NotCompanyDatabaseText(empty)},
        {empty, true, upkeep::NotCompanyDatabaseText(empty)},
        {foreign, false, upkeep::NotCompanyDatabaseText(foreign)},
        {foreign, true, upkeep::NotCompanyDatabaseText(foreign)},
        {saveDir.path(), false, "Invalid Database, Please select again"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.first + (c.repair ? " repair" : " compact")).toStdString());
        const upkeep::UpkeepOutcome out = c.repair ? upkeep::REPAIR_DB(c.file) : upkeep::COMPACT_DB(c.file);
        EXPECT_FALSE(out.ok);
        ASSERT_EQ(out.notices.size(), 1u);
        EXPECT_EQ(out.notices[0].text, c.first);
        EXPECT_EQ(contents(), before);
    }
    EXPECT_EQ(hv::Settings::get(kRepairCompact, kKey), QString());
}

TEST_F(DatabaseFilesTest, CompactIsRefusedWhileTheDatabaseIsOpen)
{
    const QStringList before = everyRow(company.file());
    const upkeep::UpkeepOutcome out = upkeep::COMPACT_DB(company.file());
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(everyRow(company.file()), before);
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM PE"), "3");
}

using ArjRestoreTest = DatabaseFilesTest;

TEST_F(ArjRestoreTest, CompressedBackupRestoresEveryRow)
{
    const QStringList before = everyRow(company.file());
    const QString archive = archiveOf(backupNow(), "Halvane.mdb");
    change();
    release();
    const QString cwd = QDir::currentPath();
    const QStringList cwdFiles = QDir(cwd).entryList(QDir::Files);
    const upkeep::UpkeepOutcome out = upkeep::ARJ_RESTORE(archive, company.folder());
    ASSERT_TRUE(out.ok) << (out.notices.empty() ? "" : out.notices[0].text.toStdString());
    EXPECT_EQ(everyRow(company.file()), before);
    EXPECT_EQ(QDir(cwd).entryList(QDir::Files), cwdFiles) << "nothing is unpacked in the current folder";
    EXPECT_EQ(hv::Settings::get(kRestore, kKey), archive);
    EXPECT_EQ(hv::Settings::get(kRestoreTo, kKey), company.folder());
}

TEST_F(ArjRestoreTest, ArchiveWithoutTheDatabaseOrASlowArchiverChangesNothing)
{
    const QString bak = backupNow();
    const QString archive = archiveOf(bak, "Other.mdb");
    change();
    release();
    const QStringList before = everyRow(company.file());
    upkeep::UpkeepOutcome out = upkeep::ARJ_RESTORE(archive, company.folder());
    EXPECT_FALSE(out.ok);
    ASSERT_EQ(out.notices.size(), 1u);
    EXPECT_TRUE(out.notices[0].text.contains("Halvane.mdb"));

    const QString slow = saveDir.filePath("slow-arj");
    QFile script(slow);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nsleep 20\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    upkeep::SetArchiverProgram(slow);
    out = upkeep::ARJ_RESTORE(archiveOf(bak, "Halvane.mdb"), company.folder(), 300);
    upkeep::SetArchiverProgram(QString());
    EXPECT_FALSE(out.ok);
    ASSERT_EQ(out.notices.size(), 1u);
    EXPECT_TRUE(out.notices[0].text.contains("제한 시간"));
    EXPECT_EQ(everyRow(company.file()), before);
    EXPECT_EQ(hv::Settings::get(kRestore, kKey), QString());
}

// An archive written byte by byte, its entries stored without compression, so that it can hold
// names and kinds the archiver itself would not write.
QByteArray craftedArchive(const std::vector<std::tuple<QByteArray, QByteArray, int>>& entries)
{
    auto crc = [](const QByteArray& b) {
        quint32 c = 0xFFFFFFFFu;
        for (const char ch : b) {
            c ^= static_cast<unsigned char>(ch);
            for (int k = 0; k < 8; ++k)
                c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        return c ^ 0xFFFFFFFFu;
    };
    auto le = [](QByteArray& b, quint32 v, int size) {
        for (int i = 0; i < size; ++i)
            b.append(static_cast<char>((v >> (8 * i)) & 0xFFu));
    };
    auto header = [&](int type, const QByteArray& name, const QByteArray& data) {
        QByteArray h;
        h.append(char(30)).append(char(11)).append(char(1)).append(char(2)).append(char(0x10)).append(char(0));
        h.append(static_cast<char>(type)).append(char(0));
        le(h, 0x6b1ee580u, 4);
        le(h, static_cast<quint32>(data.size()), 4);
        le(h, static_cast<quint32>(data.size()), 4);
        le(h, crc(data), 4);
        le(h, 0, 2);
        le(h, 0100644, 2);
        le(h, 0, 2);
        h.append(name).append('\0').append('\0');
        QByteArray out("\x60\xEA");
        le(out, static_cast<quint32>(h.size()), 2);
        out.append(h);
        le(out, crc(h), 4);
        le(out, 0, 2);
        return out + data;
    };
    QByteArray out = header(2, "crafted.arj", QByteArray());
    for (const auto& [name, data, type] : entries)
        out += header(type, name, data);
    return out + QByteArray("\x60\xEA\x00\x00", 4);
}

// An entry with a folder part, an absolute name (the live book's among them) or of another kind
// than a plain file refuses the whole archive before anything is unpacked, even beside a sound
// database; a sound archive written the same way restores.
TEST_F(ArjRestoreTest, AnArchiveWithAnEntryThatIsNoBareFileNameIsRefusedWhole)
{
    QFile bakFile(backupNow());
    ASSERT_TRUE(bakFile.open(QIODevice::ReadOnly));
    const QByteArray book = bakFile.readAll();
    change();
    release();
    const QStringList before = everyRow(company.file());
    // The archiver works two folders below this one, so that "../x" and "../../x" stay in the test.
    const QString tmp = saveDir.filePath("t1/t2");
    ASSERT_TRUE(QDir().mkpath(tmp));
    struct TempFolder {
        const bool had = qEnvironmentVariableIsSet("TMPDIR");
        const QByteArray saved = qgetenv("TMPDIR");
        ~TempFolder() { had ? qputenv("TMPDIR", saved) : qunsetenv("TMPDIR"); }
    } restoreTmp;
    qputenv("TMPDIR", QFile::encodeName(tmp));
    const QByteArray text("not a database\n");
    const QByteArray escaped = QFile::encodeName(saveDir.filePath("escaped"));
    const struct {
        const char* what;
        QByteArray name;
        int type;
    } cases[] = {
        {"one folder up", "../x", 0},
        {"two folders up", "../../x", 0},
        {"a backslash folder up", "..\\x", 0},
        {"an absolute name", escaped, 0},
        {"the live book's path", QFile::encodeName(company.file()), 0},
        {"a folder part", "sub/Halvane.mdb", 0},
        {"a folder", "x", 3},
        {"a special file such as a link", "x", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString archive = writeFile("crafted.arj", craftedArchive({{"Halvane.mdb", book, 0}, {c.name, text, c.type}}));
        const upkeep::UpkeepOutcome out = upkeep::ARJ_RESTORE(archive, company.folder());
        EXPECT_FALSE(out.ok);
        ASSERT_EQ(out.notices.size(), 1u);
        EXPECT_TRUE(out.notices[0].text.contains(QString::fromLocal8Bit(c.name))) << out.notices[0].text.toStdString();
        EXPECT_TRUE(out.notices[0].text.endsWith(upkeep::kRestoreUntouched));
        EXPECT_EQ(everyRow(company.file()), before);
        for (const QString& outside : {saveDir.filePath("t1/t2/x"), saveDir.filePath("t1/x"), saveDir.filePath("x"),
                                       saveDir.filePath("escaped")})
            EXPECT_FALSE(QFileInfo::exists(outside)) << outside.toStdString();
    }
    EXPECT_EQ(hv::Settings::get(kRestore, kKey), QString());

    const QString sound = writeFile("sound.arj", craftedArchive({{"HALVANE.MDB", book, 0}, {"메모.txt", text, 1}}));
    const upkeep::UpkeepOutcome out = upkeep::ARJ_RESTORE(sound, company.folder());
    EXPECT_TRUE(out.ok) << (out.notices.empty() ? "" : out.notices[0].text.toStdString());
    EXPECT_NE(everyRow(company.file()), before);
}

// The child of the kill test: compacts and restores the database over and over until killed.
TEST(UpkeepChild, CompactAndRestoreUntilKilled)
{
    const QString folder = qEnvironmentVariable("HV_UPKEEP_CHILD_FOLDER");
    const QString bak = qEnvironmentVariable("HV_UPKEEP_CHILD_BAK");
    if (folder.isEmpty())
        GTEST_SKIP() << "runs only as the child of the kill test";
    for (;;) {
        upkeep::COMPACT_DB(MainDbFile(folder));
        upkeep::RESTORE_DB(bak, folder);
        std::cout << "cycle" << std::endl;  // the parent kills only after a whole cycle
    }
}

TEST_F(DatabaseFilesTest, KillDuringCompactOrRestoreLeavesADatabaseThatOpens)
{
    const QString bak = backupNow();
    release();
    const QStringList before = everyRow(company.file());
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HV_UPKEEP_CHILD_FOLDER", company.folder());
        env.insert("HV_UPKEEP_CHILD_BAK", bak);
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=UpkeepChild.*"});
        ASSERT_TRUE(child.waitForStarted());
        // A loaded machine may take seconds to start the child: wait for its first whole
        // cycle, then kill it at a point that differs from round to round.
        QByteArray said;
        QElapsedTimer waited;
        waited.start();
        while (!said.contains("cycle") && waited.elapsed() < 120000)
            if (child.waitForReadyRead(1000))
                said += child.readAllStandardOutput();
        ASSERT_TRUE(said.contains("cycle")) << "the child never finished a cycle";
        QThread::msleep(static_cast<unsigned long>(round * 173));
        child.kill();  // SIGKILL
        child.waitForFinished();
        ASSERT_TRUE(upkeep::IsCompanyDatabase(company.file()));
        EXPECT_EQ(everyRow(company.file()), before);
        VornDBPro db;
        EXPECT_TRUE(db.DBOpen(company.file())) << db.Description().toStdString();
    }
    EXPECT_FALSE(QDir(company.folder()).entryList({"*.OLD"}, QDir::Files).isEmpty()) << "the child did restore";
    reopen();
}

// What a backup carries under the program's own names is made anew from the program's own
// definitions, whichever release made it: a trigger or view of another body, an index defined
// otherwise. What the program does not make is refused and named: an index of another name, a
// column the table does not have. SQLite's statistics and AUTOINCREMENT counters, of whatever rows,
// are left behind before the upgrade begins on the copy.
TEST_F(DatabaseFilesTest, RestoreTakesTheProgramsOwnDefinitionsOrRefuses)
{
    const QStringList ours = newCompanyDefinitions();
    const struct {
        const char* statement;
        const char* object;  // the object made anew ("type NAME"), or "" when refused
        const char* said;    // what the refusal names
    } cases[] = {
        {"DROP TRIGGER TR_PE_INS; CREATE TRIGGER TR_PE_INS AFTER INSERT ON PE BEGIN UPDATE CT SET CT_NAME = 'HACKED'; END",
         "trigger TR_PE_INS", ""},
        {"DROP VIEW PEAC_LIST; CREATE VIEW PEAC_LIST AS SELECT 1 AS A WHERE 0", "view PEAC_LIST", ""},
        {"DROP INDEX IF EXISTS IX_PS_TMID; CREATE INDEX IX_PS_TMID ON PS (PS_TMID, PE_ID)", "index IX_PS_TMID", ""},
        // One line a voucher from the next year on.
        {"CREATE UNIQUE INDEX ZZ_ONE_LINE ON PS (PE_ID) WHERE PE_ID > '2027'", "", "색인 ZZ_ONE_LINE"},
        {"ALTER TABLE CT ADD COLUMN ZZ_NOTE TEXT", "", "테이블 CT의 열 ZZ_NOTE"},
        // Made-up planner statistics steer every query; the copy goes without them.
        {"ANALYZE; UPDATE sqlite_stat1 SET stat = '1 1'", "", ""},
        // No table of the program counts through AUTOINCREMENT: a new company has no counters.
        {"CREATE TABLE ZZ_A (I INTEGER PRIMARY KEY AUTOINCREMENT); INSERT INTO ZZ_A DEFAULT VALUES; "
         "INSERT INTO sqlite_sequence VALUES ('PE', 99); DROP TABLE ZZ_A",
         "", ""},
    };
    const char* const sqlitesOwn = "SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'sqlite_stat%' OR name = 'sqlite_sequence'";
    int posted = 0;
    for (const int version : {0, 23}) {
        for (const auto& c : cases) {
            const QString bak = backupOfRelease(version, {QString::fromUtf8(c.statement)});
            for (const bool compressed : {false, true}) {
                SCOPED_TRACE(std::string(c.statement) + " in a book of release " + std::to_string(version) +
                             (compressed ? ", compressed" : ""));
                release();
                const QStringList before = everyRow(company.file());
                // SQLite's own tables in the copy as its upgrade begins.
                QString atUpgrade;
                const upkeep::UpkeepOutcome out = restore(bak, compressed, [&](const upkeep::RestoreProgress& p) {
                    if (p.step == upkeep::RestoreStep::Upgrade && atUpgrade.isNull())
                        atUpgrade = scalarOf(QDir(company.folder()).filePath(".Halvane.MDB.restore"), sqlitesOwn);
                });
                EXPECT_EQ(leftBesideTheBook(), QStringList());
                EXPECT_EQ(atUpgrade, "0");
                if (*c.said) {
                    EXPECT_FALSE(out.ok);
                    ASSERT_EQ(out.notices.size(), 1u);
                    EXPECT_TRUE(out.notices[0].text.contains(QString::fromUtf8(c.said))) << out.notices[0].text.toStdString();
                    EXPECT_EQ(everyRow(company.file()), before);
                    reopen();
                    continue;
                }
                ASSERT_TRUE(out.ok) << (out.notices.empty() ? "" : out.notices[0].text.toStdString());
                const QString object = QString::fromUtf8(c.object) + QLatin1Char(' ');
                EXPECT_EQ(definitions(company.file()).filter(object), ours.filter(object));
                EXPECT_EQ(definitions(company.file()), ours);
                EXPECT_EQ(scalarOf(company.file(), "PRAGMA integrity_check"), "ok");
                reopen();
                EXPECT_EQ(company.scalar(sqlitesOwn), "0");
                EXPECT_NE(company.scalar("SELECT COUNT(*) FROM PEAC_LIST").toInt(), 0);
                const QStringList codes = tradedCodes();
                const auto customerRows = [this] { return everyRow(company.file()).filter(QRegularExpression("^CT\\|")); };
                const QStringList customers = customerRows();
                postSale(QStringLiteral("2026120113%1ADM").arg(++posted + 100, 4, 10, QLatin1Char('0')), codes[0], codes[1],
                         codes[2]);
                ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
                EXPECT_EQ(customerRows(), customers) << "the voucher touched no customer";
                EXPECT_EQ(invariants::firstBroken(*session->gDBPro), QString());
            }
        }
    }
}

// A book that records a version above this release's was made by a newer release: refused with
// that said, before anything is copied. One that records this release's version but lacks what
// this release makes is refused naming what it lacks. The live book stays as it was.
TEST_F(DatabaseFilesTest, RestoreRefusesANewerReleasesBookAndOneWithoutThisReleasesObjects)
{
    const struct {
        int release;
        int recorded;
        QString said;
    } cases[] = {
        {15, 99, Schema::NewerBookText(99)},
        {0, 99, Schema::NewerBookText(99)},
        {15, Schema::kVersion, QStringLiteral("이 프로그램의 개체가 빠져 있습니다: ")},
    };
    for (const auto& c : cases) {
        const QString bak = backupOfRelease(c.release, {QStringLiteral("PRAGMA user_version = %1").arg(c.recorded)});
        release();
        const QStringList before = everyRow(company.file());
        for (const bool compressed : {false, true}) {
            SCOPED_TRACE("a book of release " + std::to_string(c.release) + " recording " + std::to_string(c.recorded) +
                         (compressed ? ", compressed" : ""));
            const upkeep::UpkeepOutcome out = restore(bak, compressed);
            EXPECT_FALSE(out.ok);
            ASSERT_EQ(out.notices.size(), 1u);
            EXPECT_TRUE(out.notices[0].text.startsWith("복원할 수 없는 파일입니다."));
            EXPECT_TRUE(out.notices[0].text.contains(c.said)) << out.notices[0].text.toStdString();
            EXPECT_EQ(everyRow(company.file()), before);
            EXPECT_EQ(leftBesideTheBook(), QStringList());
        }
        reopen();
    }
    // The release-15 book recording this release's version lacks the kept tables.
    const upkeep::UpkeepOutcome out = upkeep::RESTORE_DB(backupOfRelease(15, {"PRAGMA user_version = 27"}), company.folder());
    ASSERT_FALSE(out.notices.empty());
    for (const char* lacking : {"테이블 CBK", "테이블 IMK", "테이블 LPK", "테이블 SBK"})
        EXPECT_TRUE(out.notices[0].text.contains(QString::fromUtf8(lacking))) << lacking;
}

// Compact and repair leave a newer release's book as it is, and say why.
TEST_F(DatabaseFilesTest, CompactAndRepairLeaveANewerReleasesBookAlone)
{
    release();
    {
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(company.file()).constData(), &h), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(h, "PRAGMA user_version = 28", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(h);
    }
    QFile file(company.file());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    for (const auto& job : {upkeep::COMPACT_DB, upkeep::REPAIR_DB}) {
        const upkeep::UpkeepOutcome out = job(company.file());
        EXPECT_FALSE(out.ok);
        ASSERT_EQ(out.notices.size(), 2u);
        EXPECT_TRUE(out.notices[1].text.startsWith(Schema::NewerBookText(28))) << out.notices[1].text.toStdString();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), bytes) << "the book is unchanged";
        file.close();
    }
    EXPECT_TRUE(QDir(company.folder()).entryList({"*.ORG", ".Halvane.MDB.*"}, QDir::Files | QDir::Hidden).isEmpty());
    {
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(company.file()).constData(), &h), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(h, "PRAGMA user_version = 27", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(h);
    }
    reopen();
}

// While another job holds the database folder, a restore, compact or repair is refused at once and
// the book stays as it was.
TEST_F(DatabaseFilesTest, OneWholeFileJobAFolderAtATime)
{
    const QString bak = backupNow();
    change();
    release();
    const QStringList before = everyRow(company.file());
    const int held = ::open(QFile::encodeName(company.folder()).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    const std::vector<upkeep::UpkeepOutcome> outs = {upkeep::RESTORE_DB(bak, company.folder()),
                                                     upkeep::COMPACT_DB(company.file()), upkeep::REPAIR_DB(company.file())};
    for (const upkeep::UpkeepOutcome& out : outs) {
        EXPECT_FALSE(out.ok);
        ASSERT_FALSE(out.notices.empty());
        const QString said = out.notices.back().text;
        EXPECT_TRUE(said.contains(upkeep::kFolderBusy) && said.endsWith(upkeep::kRestoreUntouched)) << said.toStdString();
    }
    EXPECT_EQ(everyRow(company.file()), before);
    ::close(held);
    EXPECT_TRUE(upkeep::COMPACT_DB(company.file()).ok) << "the folder is free again";
    reopen();
}

// What jobs of the program killed on the way leave beside the book (a restore's staged copy, a
// kept copy on its way to its name, a compact's or repair's rebuilt copy with SQLite's files beside
// them, a backup's temporary) is removed by the next whole-file job once it holds the folder,
// whatever its kind, a restore that is refused too. A file of any other name stays.
TEST_F(DatabaseFilesTest, WholeFileJobsRemoveWhatKilledJobsLeftBesideTheBook)
{
    const QString bak = backupNow();
    const QString carrying = backupOfRelease(0, {"CREATE TRIGGER WIPE AFTER INSERT ON PE BEGIN DELETE FROM AC; END"});
    release();
    const struct {
        const char* name;
        bool stays;
    } files[] = {
        {".Halvane.MDB.restore", false},  {".Halvane.MDB.restore-journal", false}, {".Halvane.MDB.keep", false},
        {".Halvane.MDB.compact", false},  {".Halvane.MDB.compact-wal", false},     {".Halvane.MDB.repair-journal", false},
        {".AbCd12.BAK.part", false},      {".Halvane.MDB.keep2", true},            {"Halvane.MDB.keep", true},
        {".Other.MDB.keep", true},        {"notes.restore", true},                 {".Halvane.MDB.restore.txt", true},
    };
    const std::pair<const char*, std::function<upkeep::UpkeepOutcome()>> jobs[] = {
        {"backup", [&] { return upkeep::BACKUP_DB(company.file(), saveDir.path()); }},
        {"restore", [&] { return upkeep::RESTORE_DB(bak, company.folder()); }},
        {"refused restore", [&] { return upkeep::RESTORE_DB(carrying, company.folder()); }},
        {"compact", [&] { return upkeep::COMPACT_DB(company.file()); }},
        {"repair", [&] { return upkeep::REPAIR_DB(company.file()); }},
    };
    const QDir folder(company.folder());
    for (const auto& [kind, job] : jobs) {
        SCOPED_TRACE(kind);
        for (const auto& f : files) {
            QFile file(folder.filePath(f.name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("left by a killed job");
        }
        const upkeep::UpkeepOutcome out = job();
        EXPECT_EQ(out.ok, std::string(kind) != "refused restore")
            << (out.notices.empty() ? "" : out.notices[0].text.toStdString());
        for (const auto& f : files)
            EXPECT_EQ(QFileInfo::exists(folder.filePath(f.name)), f.stays) << f.name;
    }
    reopen();
}

// Restores and repairs in one second each keep the book they replaced under a name of its own.
TEST_F(DatabaseFilesTest, AKeptCopyNeverReplacesAnotherOfTheSameSecond)
{
    session->clockFixedAt = QDateTime(QDate(2026, 12, 14), QTime(10, 0));
    const QString bak = backupNow();
    change();
    release();
    const QStringList changed = everyRow(company.file());
    const upkeep::UpkeepOutcome first = upkeep::RESTORE_DB(bak, company.folder());
    const upkeep::UpkeepOutcome second = upkeep::RESTORE_DB(bak, company.folder());
    ASSERT_TRUE(first.ok && second.ok);
    EXPECT_EQ(QFileInfo(first.file).fileName(), "Halvane.MDB.261214100000.OLD");
    EXPECT_EQ(QFileInfo(second.file).fileName(), "Halvane.MDB.261214100000_2.OLD");
    EXPECT_EQ(everyRow(first.file), changed) << "the first copy is still the book the first restore replaced";
    const upkeep::UpkeepOutcome repairs[] = {upkeep::REPAIR_DB(company.file()), upkeep::REPAIR_DB(company.file())};
    EXPECT_EQ(QFileInfo(repairs[0].file).fileName(), "Halvane.MDB.261214100000.ORG");
    EXPECT_EQ(QFileInfo(repairs[1].file).fileName(), "Halvane.MDB.261214100000_2.ORG");
    reopen();
}

// A restore reports its steps in order as it takes them, and whether the backup is an earlier
// release's.
TEST_F(DatabaseFilesTest, RestoreReportsItsSteps)
{
    for (const int version : {0, 15}) {
        SCOPED_TRACE(version);
        const QString bak = backupOfRelease(version);
        release();
        std::vector<upkeep::RestoreProgress> heard;
        const upkeep::UpkeepOutcome out =
            upkeep::RESTORE_DB(bak, company.folder(), [&heard](const upkeep::RestoreProgress& p) { heard.push_back(p); });
        ASSERT_TRUE(out.ok);
        ASSERT_FALSE(heard.empty());
        std::vector<upkeep::RestoreStep> steps;
        for (size_t i = 0; i < heard.size(); ++i) {
            EXPECT_EQ(heard[i].earlierRelease, version != 0);
            if (i > 0) {
                EXPECT_GE(heard[i].percent, heard[i - 1].percent);
            }
            if (steps.empty() || steps.back() != heard[i].step)
                steps.push_back(heard[i].step);
        }
        using upkeep::RestoreStep;
        EXPECT_EQ(steps, (std::vector<RestoreStep>{RestoreStep::Inspect, RestoreStep::Copy, RestoreStep::Verify,
                                                   RestoreStep::Upgrade, RestoreStep::Check, RestoreStep::Swap}));
        EXPECT_EQ(heard.back().percent, 100);
        reopen();
    }
}

// While it lives, every connection the process opens tells it the statements it runs: which one
// runs now (a trigger's own aside) and, once each is done, the steps SQLite took for it, counted
// while `counting` is set.
class StatementWork {
public:
    StatementWork()
    {
        heard = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&StatementWork::attach));
    }
    ~StatementWork()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&StatementWork::attach));
        heard = nullptr;
    }
    StatementWork(const StatementWork&) = delete;
    StatementWork& operator=(const StatementWork&) = delete;

    bool counting = false;
    QString running;
    std::map<QString, qint64> steps;

private:
    static inline StatementWork* heard = nullptr;
    static int attach(sqlite3* db, char**, const sqlite3_api_routines*)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, &StatementWork::trace, nullptr);
        return SQLITE_OK;
    }
    static int trace(unsigned kind, void*, void* statement, void* text)
    {
        auto* stmt = static_cast<sqlite3_stmt*>(statement);
        if (!heard)
            return 0;
        if (kind == SQLITE_TRACE_STMT && qstrncmp(static_cast<const char*>(text), "--", 2) != 0)
            heard->running = QString::fromUtf8(sqlite3_sql(stmt));
        else if (kind == SQLITE_TRACE_PROFILE && heard->counting)
            heard->steps[QString::fromUtf8(sqlite3_sql(stmt))] += sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_VM_STEP, 1);
        return 0;
    }
};

// The upgrade's part of the bar moves as the upgrade's work goes: a statement that does a large
// part of the work (on the release-23 book, remaking the kept stock months and newest lines) moves
// the bar over at least half as large a part of the band, instead of holding it while the band
// waits for steps that have little to do.
TEST_F(DatabaseFilesTest, TheUpgradeMovesTheBarAsItsWorkGoes)
{
    const QString bak = backupOfRelease(23);
    release();
    StatementWork work;
    std::map<QString, std::set<int>> heardWhile;
    const upkeep::UpkeepOutcome out = upkeep::RESTORE_DB(bak, company.folder(), [&](const upkeep::RestoreProgress& p) {
        work.counting = p.step == upkeep::RestoreStep::Upgrade;
        if (work.counting)
            heardWhile[work.running].insert(p.percent);
    });
    ASSERT_TRUE(out.ok);
    qint64 total = 0;
    for (const auto& [statement, steps] : work.steps)
        total += steps;
    ASSERT_GT(total, 0);
    const int band = 75 - 45;
    int large = 0;
    for (const auto& [statement, steps] : work.steps) {
        if (steps * 5 < total)
            continue;
        ++large;
        SCOPED_TRACE(statement.left(120).toStdString());
        EXPECT_GE(heardWhile[statement].size() * 2, static_cast<size_t>(band * steps / total))
            << steps << " of the upgrade's " << total << " steps";
    }
    EXPECT_GT(large, 0) << "some statement does a large part of the upgrade";
    reopen();
}

// Every whole-file job on a disk that fills up, at every room from none to past what it needs and
// in 4 KB steps about the edge of each of its steps: it either succeeds, or says lack of room with
// a need above 0 and the folder that lacked it (never that the backup is bad), leaves the book as
// it was and nothing of the job beside it. The books: a live book in WAL mode with frames not yet
// folded in (and no shared memory, as a crash leaves it), a backup whose header says WAL (a plain
// copy of a book), an earlier release's backup. The folder is a small file system of its own,
// which only a user allowed to mount one can make.
TEST_F(DatabaseFilesTest, WholeFileJobsOnAFullDiskSucceedOrSayWhichFolderLacksRoom)
{
    release();
    const QString walHeader = saveDir.filePath("walheader.BAK");
    ASSERT_TRUE(QFile::copy(company.file(), walHeader));
    const QString earlier = backupOfRelease(23);
    const QString live = QDir(saveDir.filePath("live")).filePath("Halvane.MDB");
    QDir().mkpath(QFileInfo(live).absolutePath());
    ASSERT_TRUE(QFile::copy(company.file(), live));
    {
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(live).constData(), &h), SQLITE_OK);
        sqlite3_db_config(h, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        ASSERT_EQ(sqlite3_exec(h, "PRAGMA wal_autocheckpoint = 0; CREATE TABLE ZZ_LIVE (B BLOB); WITH RECURSIVE n(i) AS "
                                  "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60) INSERT INTO ZZ_LIVE SELECT randomblob(3000) FROM n",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(h);
    }
    QFile::remove(live + "-shm");
    ASSERT_GT(QFileInfo(live + "-wal").size(), 200 * 1024);
    // Empties the folder (making it when it is not there).
    const auto clear = [](const QString& folder) {
        QDir().mkpath(folder);
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(QDir(folder).filePath(name));
    };
    // Puts the live book with its WAL alone into the folder.
    const auto place = [&live, &clear](const QString& folder) {
        clear(folder);
        const QString book = MainDbFile(folder);
        EXPECT_TRUE(QFile::copy(live, book) && QFile::copy(live + "-wal", book + "-wal"));
        return book;
    };
    // The bytes of a book and its WAL: a book whose bytes are the live one's holds its rows.
    const auto bytes = [](const QString& book) {
        QByteArray all;
        for (const QString& file : {book, book + "-wal"}) {
            QFile f(file);
            all += f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }
        return all;
    };
    const QByteArray liveBytes = bytes(live);
    const QStringList before = everyRow(place(saveDir.filePath("rows")));
    const qint64 all = QFileInfo(live).size() + QFileInfo(live + "-wal").size() + QFileInfo(earlier).size() +
                       QFileInfo(walHeader).size();
    const QString small = saveDir.filePath("small");
    QDir().mkpath(small);
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=" + QString::number(2 * all / (1 << 20) + 2) + "m", "tmpfs", small}) != 0)
        GTEST_SKIP() << "no small file system can be mounted here";
    struct Unmount {
        QString at;
        ~Unmount() { QProcess::execute("umount", {"-l", at}); }
    } unmount{small};
    const QString roomy = saveDir.filePath("roomy");
    const QString roomyOut = saveDir.filePath("roomy-out");
    const QString filler = QDir(small).filePath("filler");
    // What is in the folders besides the book's own WAL and shared memory, which a job may fold in.
    const auto files = [&] {
        QStringList names;
        for (const QString& folder : {small, roomy, roomyOut})
            for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name))
                if (!QRegularExpression("^Halvane\\.MDB-(wal|shm)$").match(name).hasMatch())
                    names << folder + "/" + name;
        return names;
    };
    using upkeep::UpkeepOutcome;
    const struct {
        const char* name;
        std::function<UpkeepOutcome()> run;
        QString book;  // the book the job must leave as it was
        size_t said;   // the notice that gives the reason
        const char* head;
    } jobs[] = {
        {"a restore of a backup whose header says WAL", [&] { return upkeep::RESTORE_DB(walHeader, small); }, "", 0,
         "복원하지 못했습니다.\r\n"},
        {"a restore of an earlier release's backup", [&] { return upkeep::RESTORE_DB(earlier, small); }, "", 0,
         "복원하지 못했습니다.\r\n"},
        {"a compact", [&] { return upkeep::COMPACT_DB(MainDbFile(small)); }, MainDbFile(small), 1, ""},
        {"a repair", [&] { return upkeep::REPAIR_DB(MainDbFile(small)); }, MainDbFile(small), 1, ""},
        {"a backup into the small folder", [&] { return upkeep::BACKUP_DB(MainDbFile(roomy), small); }, MainDbFile(roomy), 0,
         "백업하지 못했습니다.\r\n"},
        {"a backup of a book in the small folder", [&] { return upkeep::BACKUP_DB(MainDbFile(small), roomyOut); },
         MainDbFile(small), 0, "백업하지 못했습니다.\r\n"},
    };
    const QRegularExpression noRoom("^디스크 공간이 부족합니다 \\(필요 ([0-9,]+) (KB|MB), 남은 공간 [0-9,]+ (KB|MB), 폴더 (.*)\\)\\.\\r\\n");
    constexpr qint64 kStep = 4096;
    for (const auto& job : jobs) {
        SCOPED_TRACE(job.name);
        const QString book = job.book.isEmpty() ? MainDbFile(small) : job.book;
        // What the job says with that much room left in the small folder: "ok", or the need and
        // the folder that lacked it.
        std::map<qint64, QString> said;
        const auto at = [&](qint64 room) {
            if (const auto known = said.find(room); known != said.end())
                return known->second;
            SCOPED_TRACE(room);
            place(small);
            place(roomy);
            clear(roomyOut);
            {
                QFile fill(filler);
                EXPECT_TRUE(fill.open(QIODevice::WriteOnly));
                const qint64 free = QStorageInfo(small).bytesAvailable();
                if (free > room) {
                    EXPECT_EQ(::posix_fallocate(fill.handle(), 0, free - room), 0);
                }
            }
            const QStringList present = files();
            const UpkeepOutcome out = job.run();
            QString says = QStringLiteral("ok");
            if (!out.ok) {
                const QString text = out.notices.size() > job.said ? out.notices[job.said].text + "\r\n" : QString();
                const QRegularExpressionMatch m = noRoom.match(text.mid(QString::fromUtf8(job.head).size()));
                EXPECT_TRUE(text.startsWith(QString::fromUtf8(job.head)) && m.hasMatch()) << text.toStdString();
                EXPECT_GT(m.captured(1).remove(',').toLongLong(), 0) << text.toStdString();
                EXPECT_EQ(m.captured(4), QDir::toNativeSeparators(small)) << text.toStdString();
                EXPECT_EQ(files(), present);
                says = m.captured(1) + m.captured(2);
            }
            QFile::remove(filler);
            // A restore that succeeded has put the backup in the book's place.
            if ((!out.ok || !job.book.isEmpty()) && bytes(book) != liveBytes) {
                EXPECT_EQ(everyRow(book), before);
            }
            said[room] = says;
            return says;
        };
        // Past what the job needs: the room doubled from 64 KB until it succeeds.
        qint64 enough = 64 * 1024;
        while (at(enough) != "ok" && enough < 2 * all)
            enough *= 2;
        ASSERT_EQ(at(enough), "ok");
        // Each step's edge, where what the job says changes, found to 4 KB among rooms from none to that.
        std::function<void(qint64, qint64)> edges = [&](qint64 lo, qint64 hi) {
            if (hi - lo <= kStep || at(lo) == at(hi))
                return;
            const qint64 mid = (lo + hi) / 2 / kStep * kStep;
            at(mid);
            edges(lo, mid);
            edges(mid, hi);
        };
        constexpr int kParts = 8;
        for (int part = 0; part < kParts; ++part)
            edges(enough * part / kParts / kStep * kStep, enough * (part + 1) / kParts / kStep * kStep);
        int edgesFound = 0;
        for (auto it = said.begin(); std::next(it) != said.end(); ++it)
            edgesFound += std::next(it)->first - it->first == kStep && std::next(it)->second != it->second;
        EXPECT_GE(edgesFound, 1);
    }
    reopen();
}

// The child of the concurrent restore test: waits for the start file, then restores its backup
// into the folder, pausing at every step it reports, and says how it ended.
TEST(UpkeepChild, RestoreIntoASharedFolder)
{
    const QString bak = qEnvironmentVariable("HV_RESTORE_CHILD_BAK");
    if (bak.isEmpty())
        GTEST_SKIP() << "runs only as the child of the concurrent restore test";
    hv::Settings::useFile(qEnvironmentVariable("HV_RESTORE_CHILD_SETTINGS"));
    const unsigned long pause = qEnvironmentVariableIntValue("HV_RESTORE_CHILD_PAUSE");
    std::cout << "ready" << std::endl;
    while (!QFileInfo::exists(qEnvironmentVariable("HV_RESTORE_CHILD_GO")))
        QThread::msleep(5);
    const upkeep::UpkeepOutcome out = upkeep::RESTORE_DB(
        bak, qEnvironmentVariable("HV_RESTORE_CHILD_FOLDER"), [pause](const upkeep::RestoreProgress&) { QThread::msleep(pause); });
    QString said = out.notices.empty() ? QString() : out.notices[0].text;
    std::cout << (out.ok ? "ok" : "failed") << '\t' << said.replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString() << std::endl;
}

// Two programs restoring into one folder at once, a sound backup and one carrying a trigger of
// its own: the live book is the sound backup or the book before, never the refused one, and what
// each program says matches what happened to the book.
TEST_F(DatabaseFilesTest, TwoRestoresIntoOneFolderSwapInOnlyWhatTheyChecked)
{
    const QString sound = backupOfRelease(0);
    const QString carrying = backupOfRelease(0, {"CREATE TRIGGER ZZ_WIPE AFTER INSERT ON PE BEGIN DELETE FROM AC; END"});
    const QStringList soundRows = everyRow(sound);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(company.exec(QStringLiteral("UPDATE CT SET CT_NAME = '회차%1' WHERE CT_CODE = 'C001'").arg(round)));
        release();
        const QStringList before = everyRow(company.file());
        const QString go = saveDir.filePath(QStringLiteral("go%1").arg(round));
        const QString backups[2] = {sound, carrying};
        QProcess children[2];
        QByteArray said[2];
        for (int n = 0; n < 2; ++n) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("HV_RESTORE_CHILD_BAK", backups[n]);
            env.insert("HV_RESTORE_CHILD_FOLDER", company.folder());
            env.insert("HV_RESTORE_CHILD_SETTINGS", saveDir.filePath(QStringLiteral("settings%1.ini").arg(n)));
            env.insert("HV_RESTORE_CHILD_GO", go);
            // The pauses change sides from round to round, so that the steps interleave either way.
            env.insert("HV_RESTORE_CHILD_PAUSE", QString::number((n + round) % 2 == 0 ? 5 : 60));
            env.insert("ASAN_OPTIONS", "detect_leaks=0");
            children[n].setProcessEnvironment(env);
            children[n].start(QCoreApplication::applicationFilePath(), {"--gtest_filter=UpkeepChild.RestoreIntoASharedFolder"});
            ASSERT_TRUE(children[n].waitForStarted());
        }
        for (int n = 0; n < 2; ++n) {
            while (!said[n].contains("ready") && children[n].waitForReadyRead(120000))
                said[n] += children[n].readAllStandardOutput();
            ASSERT_TRUE(said[n].contains("ready"));
        }
        writeFile(qPrintable(QStringLiteral("go%1").arg(round)), "");
        bool ok[2] = {false, false};
        for (int n = 0; n < 2; ++n) {
            ASSERT_TRUE(children[n].waitForFinished(300000));
            said[n] += children[n].readAllStandardOutput();
            ok[n] = said[n].contains("\nok\t");
            if (!ok[n]) {
                EXPECT_TRUE(said[n].contains(upkeep::kRestoreUntouched.toUtf8())) << said[n].toStdString();
            }
        }
        EXPECT_FALSE(ok[1]) << "the backup carrying a trigger of its own is refused";
        EXPECT_EQ(everyRow(company.file()), ok[0] ? soundRows : before) << said[0].toStdString();
        EXPECT_EQ(definitions(company.file()).filter("ZZ_WIPE"), QStringList());
        EXPECT_EQ(leftBesideTheBook(), QStringList());
        reopen();
    }
}

}  // namespace
