/*
 * Drives the database management dialog page by page against a real company file: backup into a
 * remembered or picked folder, restore with its confirmation, progress bar and busy guard,
 * compaction, the database folder setting and layout. The fixture seeds two CT rows, points the
 * remembered backup folder at a temporary directory and drops the session's connection, so each
 * check opens its own VornDBPro on the company file. Tests assign lambdas to the static pickFolder
 * and pickFile hooks in place of the file dialogs, and TearDown puts the saved originals back.
 * Messages go through MessageService, whose recorded list and responder decide what each question
 * is answered.
 */
#include "support/TestSession.h"
#include "upkeep/ui/BackupWindow.h"

#include "data/Clock.h"
#include "data/Schema.h"
#include "data/VornDBPro.h"
#include "platform/Settings.h"
#include "support/CompanyTest.h"
#include "upkeep/DatabaseFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using hv::MessageService;
using hv::MsgAnswer;
using namespace upkeep::BackupPaths;

class BackupWindowTest : public CompanyTest {
protected:
    QTemporaryDir saveDir;
    // The static picker hooks as they were before the test; without restoring them in TearDown, a
    // lambda capturing a finished test's locals would be called by later tests.
    decltype(upkeep::BackupWindow::pickFolder) folderPicker = upkeep::BackupWindow::pickFolder;
    decltype(upkeep::BackupWindow::pickFile) filePicker = upkeep::BackupWindow::pickFile;

    void TearDown() override
    {
        upkeep::BackupWindow::pickFolder = folderPicker;
        upkeep::BackupWindow::pickFile = filePicker;
    }

    void SetUpCompany() override
    {
        // The second name holds an apostrophe, written as a doubled quote in SQL, so the rows that
        // are backed up and restored include one that needs quoting.
        run({"INSERT INTO CT (CT_CODE, CT_NAME) VALUES ('C001', '가나상사'), ('C002', '오''닐 상회')"});
        // Remembers the temporary directory as the backup destination; the first test expects the
        // backup page to show it.
        hv::Settings::put(kBackupTo, kKey, saveDir.path());
        // As at Halvane's exit: the program's own connection is closed first.
        session->gDBPro.reset();
    }
    // Counts CT rows through a fresh connection, so it sees the file as it is on disk after a
    // backup, restore or compaction; -1 means the file could not be opened, and DataArray rows are
    // read from 1.
    int customers()
    {
        VornDBPro db;
        if (!db.DBOpen(company.file()))
            return -1;
        DataArray arr;
        int rows = 0, cols = 0;
        db.GET_DATA(Sql("SELECT COUNT(*) FROM CT"), arr, rows, cols);
        return arr(1, 0).toInt();
    }
    // A backup of the book an earlier release made (books/release<n>.sql).
    QString bookOfRelease(int release)
    {
        // Running the release's SQL script into a new SQLite file in saveDir gives a .BAK holding
        // whatever that script creates.
        const QString file = saveDir.filePath(QStringLiteral("release%1.BAK").arg(release));
        QFile text(QStringLiteral(HV_TEST_SOURCE_DIR "/../books/release%1.sql").arg(release));
        EXPECT_TRUE(text.open(QIODevice::ReadOnly));
        sqlite3* h = nullptr;
        EXPECT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &h), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(h, text.readAll().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(h);
        return file;
    }
    // Adds a third row, C003, after a backup has been taken, so a restore can be seen to take it
    // away; Status() of 1 is the success value also checked in the finder tests.
    void addCustomer()
    {
        VornDBPro db;
        ASSERT_TRUE(db.DBOpen(company.file()));
        StatementList l;
        l.add(Sql("INSERT INTO CT (CT_CODE, CT_NAME) VALUES ('C003', '새상사')"));
        db.PUT_DATA(l);
        ASSERT_EQ(db.Status(), 1);
    }
};

TEST_F(BackupWindowTest, OpensOnTheBackupPageWithTheRememberedFolder)
{
    // A remembered restore file, which must reappear in txtSBF.
    hv::Settings::put(kRestore, kKey, "/old/06022814.BAK");
    upkeep::BackupWindow w(company.folder());
    w.setPage(upkeep::BackupWindow::BackupPage);
    EXPECT_EQ(w.windowTitle(), "Database Management");
    // BackupPage is index 2, the third of the four captions below.
    EXPECT_EQ(w.page(), 2);
    EXPECT_TRUE(w.ssTab1()->tabBar()->isHidden()) << "the user stays on the caller's page";
    QStringList captions;
    for (int i = 0; i < w.ssTab1()->count(); ++i)
        captions << w.ssTab1()->tabText(i);
    // Captions are compared exactly, including the spaces around the second one.
    EXPECT_EQ(captions, QStringList({"복구및압축", " 백업복원 ", "데이터백업", "DB경로설정"}));
    EXPECT_EQ(w.txtshowlocaton2()->text(), saveDir.path());
    EXPECT_EQ(w.txtShowLocation1(), MainDbFile(company.folder()));
    EXPECT_EQ(w.txtShowLocation(), MainDbFile(company.folder()));
    EXPECT_EQ(w.txtSBF()->text(), "/old/06022814.BAK");
    EXPECT_EQ(w.txtSBL(), company.folder());
    EXPECT_EQ(w.text1()->text(), company.folder());
    // Compaction is preselected and repair cannot be chosen.
    EXPECT_TRUE(w.optCompactDB()->isChecked());
    EXPECT_FALSE(w.optRepairDB()->isEnabled());
    EXPECT_TRUE(w.txtshowlocaton2()->isReadOnly());

    // Nothing remembered, or the root folder that was the old default: beside the company's.
    for (const QString& remembered : {QString(), QDir::rootPath()}) {
        hv::Settings::put(kBackupTo, kKey, remembered);
        upkeep::BackupWindow fresh(company.folder());
        EXPECT_EQ(fresh.txtshowlocaton2()->text(), upkeep::BesideBackupFolder(company.folder())) << remembered.toStdString();
    }
}

// Each backup says where it was written; a second one of the same hour gets a name of its own,
// and a folder picked instead is the one written to.
TEST_F(BackupWindowTest, BackupSaysWhereItWroteAndNeverReplacesOne)
{
    // With the clock fixed at 14:35, every backup name in this test starts 06022814, built from
    // the clock's two-digit year, month, day and hour.
    session->clockFixedAt = QDateTime(QDate(2006, 2, 28), QTime(14, 35));
    const QString picked = saveDir.filePath("picked");
    ASSERT_TRUE(QDir().mkpath(picked));
    const struct {
        const char* what;
        QString folder;  // picked with "백업위치"; "" keeps the folder shown
        QString file;
    } cases[] = {
        {"the first of the hour", "", saveDir.filePath("06022814.BAK")},
        {"the second of the hour", "", saveDir.filePath("06022814_2.BAK")},
        {"into a folder picked", picked, QDir(picked).filePath("06022814.BAK")},
    };
    // The cases run in order against the same saveDir: the second gets _2 only because the first
    // left 06022814.BAK behind, and the third, in another folder, gets the plain name again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MessageService::clearShown();
        upkeep::BackupWindow w(company.folder());
        w.setPage(upkeep::BackupWindow::BackupPage);
        w.show();
        if (!c.folder.isEmpty()) {
            // The lambda captures c by reference; it stays installed after the loop until TearDown
            // restores the original.
            upkeep::BackupWindow::pickFolder = [&](QWidget*, const QString&, const QString&) { return c.folder; };
            w.cmdSCL2()->click();
            EXPECT_EQ(w.txtshowlocaton2()->text(), c.folder);
        }
        w.cmdStartBTClient()->click();
        // Exactly one box: the completion text followed by the written file in native separators.
        ASSERT_EQ(MessageService::shown().size(), 1u);
        EXPECT_EQ(MessageService::shown()[0].title, "백업");
        EXPECT_EQ(MessageService::shown()[0].text, "백업이 완료되었습니다.\r\n" + QDir::toNativeSeparators(c.file));
        // A successful backup accepts and hides the dialog.
        EXPECT_EQ(w.result(), QDialog::Accepted);
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(upkeep::IsCompanyDatabase(c.file));
    }
    EXPECT_TRUE(upkeep::IsCompanyDatabase(saveDir.filePath("06022814.BAK"))) << "the first is still there";
    // Settings keep the file that was backed up and the last folder written to, here the picked
    // one from the final case.
    EXPECT_EQ(hv::Settings::get(kBackupFrom, kKey), MainDbFile(company.folder()));
    EXPECT_EQ(hv::Settings::get(kBackupTo, kKey), picked);
}

TEST_F(BackupWindowTest, BackupWithoutAFolderSaysSoAndStays)
{
    upkeep::BackupWindow w(company.folder());
    w.setPage(upkeep::BackupWindow::BackupPage);
    w.show();
    // With an empty folder box two boxes follow, the path error and then one titled Backup, and
    // the window stays open.
    w.txtshowlocaton2()->setText("");
    w.cmdStartBTClient()->click();
    ASSERT_EQ(MessageService::shown().size(), 2u);
    EXPECT_EQ(MessageService::shown()[0].text, "백업경로를 설정하세요.                      ");
    EXPECT_EQ(MessageService::shown()[0].title, "백업경로오류");
    EXPECT_EQ(MessageService::shown()[1].title, "Backup");
    EXPECT_TRUE(w.isVisible());

    MessageService::clearShown();
    // A folder that was never created makes the backup fail with the backup error title.
    w.txtshowlocaton2()->setText(saveDir.filePath("gone"));
    w.cmdStartBTClient()->click();
    ASSERT_EQ(MessageService::shown().size(), 1u);
    EXPECT_EQ(MessageService::shown()[0].title, upkeep::kBackupErrorTitle);
    EXPECT_TRUE(w.isVisible()) << "a failed backup can be tried again";
    // No backup succeeded, so kBackupFrom was never written, unlike in the success test.
    EXPECT_EQ(hv::Settings::get(kBackupFrom, kKey), QString());
}

TEST_F(BackupWindowTest, RestoreAsksFirstAndPutsTheBackupBack)
{
    // The backup is taken before C003 is added, so restoring it should bring the count from 4 back
    // to 3.
    const upkeep::UpkeepOutcome bak = upkeep::BACKUP_DB(company.file(), saveDir.path());
    ASSERT_TRUE(bak.ok);
    addCustomer();
    ASSERT_EQ(customers(), 4);
    upkeep::BackupWindow w(company.folder());
    w.setPage(upkeep::BackupWindow::RestorePage);
    // The picker checks it is asked for BAK files under the title Backup and answers with the
    // backup just made.
    upkeep::BackupWindow::pickFile = [&](QWidget*, const QString& title, const QString& filter, const QString&) {
        EXPECT_EQ(title, "Backup");
        EXPECT_EQ(filter, "*.BAK");
        return bak.file;
    };
    w.cmdBackupFile()->click();
    EXPECT_EQ(w.txtSBF()->text(), bak.file);
    w.show();

    // Answering No leaves the database alone: the question is the only box, the count stays 4 and
    // the window stays open.
    MessageService::setResponder([](const hv::MessageRecord&) { return MsgAnswer::No; });
    w.cmdRestore()->click();
    ASSERT_EQ(MessageService::shown().size(), 1u);
    EXPECT_EQ(MessageService::shown()[0].title, upkeep::kRestoreTitle);
    // The question names the database it replaces and where the current one is kept.
    EXPECT_TRUE(MessageService::shown()[0].text.contains(QDir::toNativeSeparators(company.file())));
    EXPECT_TRUE(MessageService::shown()[0].text.contains("Halvane.MDB.<날짜시각>.OLD"));
    EXPECT_EQ(customers(), 4);
    EXPECT_TRUE(w.isVisible());

    // The shown list is not cleared, so after agreeing there are three boxes: the declined
    // question, the new question, and the result at index 2.
    MessageService::setResponder(hv::answerDefault);
    w.cmdRestore()->click();
    EXPECT_EQ(customers(), 3);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(hv::Settings::get(kRestore, kKey), bak.file);
    // The window says what it put back from which file, and where the replaced book is kept.
    ASSERT_EQ(MessageService::shown().size(), 3u);
    const hv::MessageRecord& said = MessageService::shown()[2];
    EXPECT_EQ(said.title, upkeep::kRestoreTitle);
    EXPECT_TRUE(said.text.startsWith("백업파일로 데이터베이스를 복원했습니다.")) << said.text.toStdString();
    EXPECT_TRUE(said.text.contains(QDir::toNativeSeparators(bak.file)));
    EXPECT_TRUE(said.text.contains(QDir::toNativeSeparators(company.file())));
    // Exactly one .OLD file in the company folder keeps the replaced database, and the result
    // names it.
    const QStringList kept = QDir(company.folder()).entryList({"*.OLD"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(said.text.contains(kept.first()));
}

// The restore page's bar moves through the restore's steps and the line under it says each; a
// backup of an earlier release is said to be brought up to date.
TEST_F(BackupWindowTest, RestoreShowsItsStepsAsItGoes)
{
    // A backup built from release 15's script is restored after a backup of the current file;
    // earlierRelease marks which of the two expects the earlier-release texts.
    const QString earlier = bookOfRelease(15);
    const struct {
        QString backup;
        bool earlierRelease;
    } cases[] = {{upkeep::BACKUP_DB(company.file(), saveDir.path()).file, false}, {earlier, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.backup.toStdString());
        upkeep::BackupWindow w(company.folder());
        w.setPage(upkeep::BackupWindow::RestorePage);
        w.txtSBF()->setText(c.backup);
        w.show();
        std::vector<int> values;
        QStringList said;
        // Every change of the bar appends its value and, when the step line changed, its text, so
        // said holds each shown text once, in order.
        QObject::connect(w.restoreProgress(), &QProgressBar::valueChanged, [&](int v) {
            values.push_back(v);
            if (said.isEmpty() || said.back() != w.restoreStep()->text())
                said << w.restoreStep()->text();
        });
        w.cmdRestore()->click();
        ASSERT_FALSE(values.empty());
        // Values never fall and end at 100.
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
        EXPECT_EQ(values.back(), 100);
        const upkeep::RestoreProgress upgrading{upkeep::RestoreStep::Upgrade, 40, c.earlierRelease};
        // Expected lines come from RestoreProgressText itself, so this pins the order of steps and
        // the release flag rather than wording; the two Swap entries at 90 and 100 are listed
        // separately, so their texts must differ or the dedupe above would merge them.
        EXPECT_EQ(said, QStringList({upkeep::RestoreProgressText({upkeep::RestoreStep::Inspect, 0, c.earlierRelease}),
                                     upkeep::RestoreProgressText({upkeep::RestoreStep::Copy, 0, c.earlierRelease}),
                                     upkeep::RestoreProgressText({upkeep::RestoreStep::Verify, 0, c.earlierRelease}),
                                     upkeep::RestoreProgressText(upgrading),
                                     upkeep::RestoreProgressText({upkeep::RestoreStep::Check, 80, c.earlierRelease}),
                                     upkeep::RestoreProgressText({upkeep::RestoreStep::Swap, 90, c.earlierRelease}),
                                     upkeep::RestoreProgressText({upkeep::RestoreStep::Swap, 100, c.earlierRelease})}));
        // Only an earlier-release restore shows an upgrade text that begins with 이전 버전.
        EXPECT_EQ(upkeep::RestoreProgressText(upgrading).startsWith("이전 버전"), c.earlierRelease);
        // Every part of the longest line can be read in the window.
        w.restoreStep()->setText(upkeep::RestoreProgressText({upkeep::RestoreStep::Upgrade, 40, true}));
        // heightForWidth gives the height the wrapped text needs at the label's width; it must not
        // exceed the height the label has.
        EXPECT_LE(w.restoreStep()->heightForWidth(w.restoreStep()->width()), w.restoreStep()->height());
    }
}

// A restore runs off the window's thread: the window's events go on while it works (a timer
// fires between the bar's steps), its buttons are off, and closing it is refused with a word to
// wait until the restore has ended.
TEST_F(BackupWindowTest, TheWindowStaysLiveWhileARestoreRuns)
{
    const QString earlier = bookOfRelease(23);
    upkeep::BackupWindow w(company.folder());
    w.setPage(upkeep::BackupWindow::RestorePage);
    w.txtSBF()->setText(earlier);
    w.show();
    MessageService::setResponder(hv::answerDefault);
    // Each tick notes the bar as it stands; the first tick during the job tries to close the window.
    std::vector<int> seen;
    bool buttonsOff = true;
    bool triedToClose = false;
    QTimer tick;
    // A zero-interval timer fires on each pass of the event loop, so its ticks can only land
    // during the job if the loop keeps running while click() is still inside the restore.
    QObject::connect(&tick, &QTimer::timeout, [&] {
        // Ticks before the job starts or after it ends are ignored.
        if (!w.jobRunning())
            return;
        if (seen.empty() || seen.back() != w.restoreProgress()->value())
            seen.push_back(w.restoreProgress()->value());
        buttonsOff = buttonsOff && !w.cmdRestore()->isEnabled() && !w.cmdClose()->isEnabled();
        if (!triedToClose) {
            triedToClose = true;
            // close() returns false while the job runs and reject() leaves the window shown; each
            // brings up a kJobRunning box.
            EXPECT_FALSE(w.close());
            w.reject();
            EXPECT_TRUE(w.isVisible());
        }
    });
    tick.start(0);
    w.cmdRestore()->click();
    tick.stop();
    EXPECT_TRUE(triedToClose) << "the event loop ran while the restore worked";
    EXPECT_TRUE(buttonsOff);
    EXPECT_GE(seen.size(), 4u) << "the bar moved while the window took its events";
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    QStringList said;
    for (const hv::MessageRecord& m : MessageService::shown())
        said << m.text;
    ASSERT_GE(said.size(), 4);
    // said[0] is the restore question, said[1] and said[2] are the refusals of close() and
    // reject() in that order, and the last is the result.
    EXPECT_EQ(said[1], upkeep::kJobRunning);
    EXPECT_EQ(said[2], upkeep::kJobRunning);
    EXPECT_TRUE(said.back().startsWith("백업파일로 데이터베이스를 복원했습니다.")) << said.back().toStdString();
    EXPECT_FALSE(w.isVisible()) << "the window closes once the restore has ended";
    // The buttons come back on once the job has ended.
    EXPECT_TRUE(w.cmdRestore()->isEnabled());
}

TEST_F(BackupWindowTest, EscNeverStartsACompactButTheButtonDoes)
{
    upkeep::BackupWindow w(company.folder());
    w.setPage(upkeep::BackupWindow::CompactPage);
    w.show();
    // Escape goes through the dialog's own key handling, which closes it without starting
    // anything: no result text and no remembered file.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &esc);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.lblPercentage()->text(), QString());
    EXPECT_EQ(hv::Settings::get(kRepairCompact, kKey), QString());

    upkeep::BackupWindow again(company.folder());
    again.setPage(upkeep::BackupWindow::CompactPage);
    again.show();
    // A second window, since the first is closed; its Start button compacts, reports on
    // lblPercentage, records the file and closes.
    again.cmdStart()->click();
    EXPECT_EQ(again.lblPercentage()->text(), "Successfully Compact This Database");
    EXPECT_EQ(hv::Settings::get(kRepairCompact, kKey), MainDbFile(company.folder()));
    EXPECT_FALSE(again.isVisible());
    // The rows survive compaction: 3, the count the restore test had before adding C003.
    EXPECT_EQ(customers(), 3);
}

TEST_F(BackupWindowTest, DatabaseFolderIsPickedAndApplied)
{
    upkeep::BackupWindow w(company.folder());
    w.setPage(upkeep::BackupWindow::FolderPage);
    // A picker returning an empty string counts as cancelled.
    upkeep::BackupWindow::pickFolder = [](QWidget*, const QString&, const QString&) { return QString(); };
    w.command1()->click();
    EXPECT_EQ(w.text1()->text(), company.folder()) << "a cancelled picker keeps the box";
    upkeep::BackupWindow::pickFolder = [&](QWidget*, const QString& title, const QString&) {
        EXPECT_EQ(title, "Select original database directory");
        return saveDir.path();
    };
    w.command1()->click();
    // command2 stores the picked folder under kDbLoc without showing any box.
    w.command2()->click();
    EXPECT_EQ(hv::Settings::get(kDbLoc, kKey), saveDir.path());
    EXPECT_TRUE(MessageService::shown().empty());
}

TEST_F(BackupWindowTest, LooksRightOnEveryPage)
{
    hv::Settings::put(kRestore, kKey, saveDir.filePath("06022814.BAK"));
    upkeep::BackupWindow w(company.folder());
    w.show();
    // When HV_GRAB_DIR is set, each page's image is saved there as backup-page<n>.png.
    const QString out = qEnvironmentVariable("HV_GRAB_DIR");
    for (int page = 0; page < 4; ++page) {
        w.setPage(page);
        const QImage image = w.grab().toImage();
        EXPECT_EQ(image.size(), w.size());
        if (!out.isEmpty())
            image.save(QDir(out).filePath(QStringLiteral("backup-page%1.png").arg(page)));
    }
    // Every button and box lies inside the window.
    for (QWidget* child : w.findChildren<QWidget*>()) {
        // This runs after the loop, so visibility is judged on the last page set, page 3; only
        // visible push buttons are checked, each mapped into window coordinates.
        if (!child->isVisibleTo(&w) || !qobject_cast<QPushButton*>(child))
            continue;
        const QRect r(child->mapTo(&w, QPoint(0, 0)), child->size());
        EXPECT_TRUE(w.rect().contains(r)) << child->objectName().toStdString();
    }
}

}  // namespace
