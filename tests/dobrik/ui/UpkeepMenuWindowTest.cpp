// The upkeep program's menu window: its entries open the backup window on their page with the
// shared database folder, and a switch line runs its job at the first entry instead.
#include "dobrik/ui/UpkeepMenuWindow.h"

#include "data/VornDBPro.h"
#include "platform/Settings.h"
#include "platform/ui/MessageService.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"
#include "upkeep/ui/BackupWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using dobrik::UpkeepMenuWindow;
using upkeep::BackupWindow;

// One backup window as the dialog handler saw it: its page, its title and the folder shown in its
// first text box.
struct Opened {
    int page = -1;
    QString title;
    QString folder;
};

class UpkeepMenuWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(company.ok());
        // Like the upkeep program, which opens no connection of its own.
        session->gDBPro.reset();
        hv::MessageService::clearShown();
        // Every dialog goes to this handler instead of being shown. It records the backup window,
        // runs onOpen while that window counts as open, then answers Rejected.
        hv::MessageService::setDialogHandler([this](QWidget* d) {
            auto* w = qobject_cast<BackupWindow*>(d);
            // Any dialog other than a BackupWindow fails the test.
            EXPECT_NE(w, nullptr);
            if (w)
                opened.push_back({w->page(), w->title(), w->text1()->text()});
            if (onOpen)
                onOpen();
            return int(QDialog::Rejected);
        });
        // Program starts are recorded by path and reported as successful, so no process is
        // launched.
        UpkeepMenuWindow::startProgram = [this](const QString& p) {
            started << p;
            return true;
        };
    }
    void TearDown() override
    {
        // startProgram and the dialog handler are static. They are reset here so later tests do
        // not call lambdas that capture this fixture.
        UpkeepMenuWindow::startProgram = nullptr;
        hv::MessageService::clearDialogHandler();
    }
    // Writes a one-line shell script into save. Only when executable is true does it get the
    // owner's execute bit, which decides whether a switch run starts it.
    QString writeProgram(const QString& name, bool executable)
    {
        const QString path = save.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        if (executable)
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    TestCompany company;
    QTemporaryDir save;
    std::vector<Opened> opened;
    std::function<void()> onOpen;
    QStringList started;
};

}  // namespace

TEST_F(UpkeepMenuWindowTest, EachEntryOpensItsPageOnTheSharedFolder)
{
    // The stored DBPath is what each entry passes to the backup window's folder box.
    hv::Settings::put(QStringLiteral("DBLOC"), QStringLiteral("DBPath"), company.folder());
    UpkeepMenuWindow w({});
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Database Management V1.0"));
    const struct {
        int entry;
        const char* caption;
        int page;
        const char* title;
    } cases[] = {
        {0, "DB경로 설정", BackupWindow::FolderPage, "DB경로설정"},
        {1, "복구및 압축", BackupWindow::CompactPage, "복구 및 압축"},
        {2, "백업복원", BackupWindow::RestorePage, "백업복원"},
        {3, "데이터백업", BackupWindow::BackupPage, "데이터백업"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        opened.clear();
        // entry() gives the menu label, whose caption has to match the table.
        EXPECT_EQ(w.entry(c.entry)->text(), QString::fromUtf8(c.caption));
        w.openEntry(c.entry);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].page, c.page);
        EXPECT_EQ(opened[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(opened[0].folder, company.folder());
    }
    // No switch line was given, so there is no unattended exit code.
    EXPECT_FALSE(w.unattendedExit().has_value());
}

TEST_F(UpkeepMenuWindowTest, AFolderAppliedOnTheFolderPageCountsForTheNextEntry)
{
    UpkeepMenuWindow w({});
    w.show();
    // onOpen stores the folder while the folder-page window is up, as applying a folder on that
    // page would.
    onOpen = [this] { hv::Settings::put(QStringLiteral("DBLOC"), QStringLiteral("DBPath"), company.folder()); };
    w.openEntry(0);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].folder, QString()) << "an empty store gives an empty folder box";
    // dbFolder already reflects the value stored during the dialog, and the next entry's window
    // receives it.
    EXPECT_EQ(w.dbFolder(), company.folder());
    onOpen = nullptr;
    w.openEntry(3);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].folder, company.folder());

    // kCloseEntry hides the menu without opening any backup window.
    w.openEntry(UpkeepMenuWindow::kCloseEntry);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(UpkeepMenuWindowTest, ASwitchLineRunsItsJobAtTheFirstEntryAndEnds)
{
    // Paths are prefixed with a single quote, the form the switch line takes them in.
    const QString db = "'" + company.file();
    const QString dir = "'" + save.path();
    const QString program = writeProgram(QStringLiteral("after"), true);
    // Its .exe name does not get it started without the execute bit.
    const QString notExecutable = writeProgram(QStringLiteral("after.exe"), false);
    const struct {
        const char* what;
        QStringList line;
        std::optional<int> exit;  // nothing: no switch, the backup window opens
        QString started;
        int backups;  // written into save
    } cases[] = {
        {"backup, then an executable program", {"-B", db, dir, "'" + program}, 0, program, 1},
        {"backup; a file that is not executable is not started", {"-b", db, dir, "'" + notExecutable}, 0, "", 1},
        {"backup without a program", {"-B", db, dir}, 0, "", 1},
        {"compact of a missing file, the program still starts",
         {"-C", "'" + save.filePath("none.MDB"), "'" + program}, 1, program, 0},
        {"a switch without its paths", {"-B"}, 2, "", 0},
        {"a database folder is no switch", {company.folder()}, std::nullopt, "", 0},
        {"an unknown switch", {"-X", db}, std::nullopt, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Backups left by the previous case are removed, so each count belongs to its own case.
        for (const QString& f : QDir(save.path()).entryList({"*.BAK"}, QDir::Files))
            QFile::remove(save.filePath(f));
        opened.clear();
        started.clear();
        hv::MessageService::clearShown();
        UpkeepMenuWindow w(c.line);
        w.show();
        // Constructing and showing the window does not act on the switches; only the first
        // openEntry runs the job.
        EXPECT_TRUE(opened.empty()) << "the menu window alone reads no command line";
        w.openEntry(3);
        // Exit codes by case: 0 when the job succeeded, 1 when compacting a missing file failed, 2
        // when the switch lacks its paths. There is no value when the line is no switch and the
        // window opens as usual.
        EXPECT_EQ(w.unattendedExit(), c.exit);
        EXPECT_EQ(opened.size(), c.exit ? 0u : 1u) << "an unattended job never shows the backup window";
        EXPECT_EQ(w.isVisible(), !c.exit.has_value());
        EXPECT_EQ(started, c.started.isEmpty() ? QStringList() : QStringList{c.started});
        EXPECT_EQ(QDir(save.path()).entryList({"*.BAK"}, QDir::Files).size(), c.backups);
        // A message appears only for a nonzero exit code; a successful job or a run without
        // switches shows none.
        EXPECT_EQ(hv::MessageService::shown().empty(), c.exit.value_or(0) == 0) << "a failure says why";
    }
}

// A switch run works off the window's thread: the window's timers fire meanwhile, while a close
// (which says to wait) and a second click on an entry are refused until the job has ended.
TEST_F(UpkeepMenuWindowTest, ASwitchRunRefusesACloseAndASecondClickWhileItWorks)
{
    // A backup switch line, so openEntry below runs the job instead of opening the backup window.
    UpkeepMenuWindow w({"-B", "'" + company.file(), "'" + save.path()});
    w.show();
    int ticks = 0;
    bool closed = true;
    QTimer tick;
    // On its first tick, while openEntry is still busy, the timer tries to close the window and
    // clicks entry 3 by sending a mouse release to its label. Later ticks do nothing.
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (ticks++ > 0)
            return;
        closed = w.close();
        QLabel* entry = w.entry(3);
        const QPointF at(2, 2);
        QMouseEvent release(QEvent::MouseButtonRelease, at, entry->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(entry, &release);
    });
    // A zero interval fires as soon as the event loop runs, which happens during openEntry only if
    // the job leaves the loop free.
    tick.start(0);
    w.openEntry(3);
    tick.stop();
    EXPECT_GT(ticks, 0) << "the event loop ran while the backup worked";
    // The close returned false and the click was refused. That leaves one backup and one message,
    // and that message is kJobRunning.
    EXPECT_FALSE(closed);
    EXPECT_EQ(QDir(save.path()).entryList({"*.BAK"}, QDir::Files).size(), 1) << "no second backup";
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    EXPECT_EQ(hv::MessageService::shown()[0].text, upkeep::kJobRunning);
    // The job ends with exit code 0, and the window then hides itself.
    EXPECT_EQ(w.unattendedExit(), 0);
    EXPECT_FALSE(w.isVisible()) << "the window closes once the job has ended";
    EXPECT_TRUE(opened.empty());
}
