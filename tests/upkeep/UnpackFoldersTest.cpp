#include "UpkeepBook.h"
#include "upkeep/DatabaseFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Archive restores whose system temporary folder (TMPDIR) is a folder of the test's own.
class UnpackFoldersTest : public UpkeepTest {
protected:
    QTemporaryDir work;
    QString tmp;

    void SetUpCompany() override
    {
        UpkeepTest::SetUpCompany();
        tmp = work.filePath("tmp");
        ASSERT_TRUE(QDir().mkpath(tmp));
        qputenv("TMPDIR", QFile::encodeName(tmp));
        const QString bak = upkeep::BACKUP_DB(company.file(), work.path()).file;
        ASSERT_FALSE(bak.isEmpty());
        ASSERT_TRUE(QFile::rename(bak, work.filePath("book.BAK")));
        release();
    }
    ~UnpackFoldersTest() override { hadTmpdir_ ? qputenv("TMPDIR", savedTmpdir_) : qunsetenv("TMPDIR"); }

    QString book() const { return work.filePath("book.BAK"); }

    // An archive holding the book as "Halvane.mdb".
    QString archive()
    {
        const QString pack = work.filePath("pack");
        const QString archive = work.filePath("book.arj");
        if (QFileInfo::exists(archive))
            return archive;
        EXPECT_TRUE(QDir().mkpath(pack));
        EXPECT_TRUE(QFile::copy(book(), QDir(pack).filePath("Halvane.mdb")));
        QProcess arj;
        arj.setWorkingDirectory(pack);
        arj.start("arj", {"a", archive, "Halvane.mdb"});
        EXPECT_TRUE(arj.waitForFinished(30000));
        EXPECT_EQ(arj.exitCode(), 0);
        return archive;
    }

    void restore()
    {
        const upkeep::UpkeepOutcome out = upkeep::ARJ_RESTORE(archive(), company.folder());
        EXPECT_TRUE(out.ok) << (out.notices.empty() ? "" : out.notices[0].text.toStdString());
    }

    // The names in the temporary folder.
    QStringList inTmp() const
    {
        QStringList names = QDir(tmp).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        names.sort();
        return names;
    }

    // The folders in the temporary folder that hold an unpacked book.
    QStringList unpacked() const
    {
        QStringList names = inTmp();
        names.removeIf([this](const QString& name) { return !QFileInfo(QDir(tmp).filePath(name + "/Halvane.mdb")).isFile(); });
        return names;
    }

private:
    const bool hadTmpdir_ = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray savedTmpdir_ = qgetenv("TMPDIR");
};

bool makeEmptyFile(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly);
}

// A folder as a killed restore leaves it: the unpacked book, and here also a folder and a link to
// a folder elsewhere, whose files are no part of it.
void leaveUnpackFolder(const QString& folder, const QString& book, const QString& elsewhere)
{
    ASSERT_TRUE(QDir().mkpath(folder + "/inner"));
    ASSERT_TRUE(QFile::copy(book, folder + "/Halvane.mdb"));
    ASSERT_TRUE(makeEmptyFile(folder + "/inner/note.txt"));
    ASSERT_TRUE(QFile::link(elsewhere, folder + "/inner/elsewhere"));
}

// Only folders of the program's own unpack name that no restore holds go: the book in them, and a
// link inside without what it names. A held one, folders and files of other names, a link of the
// pattern's name and a folder below the temporary folder stay.
TEST_F(UnpackFoldersTest, TheNextRestoreRemovesOnlyLeftUnpackFoldersOfItsOwnName)
{
    const QString elsewhere = work.filePath("elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere + "/kept"));
    ASSERT_TRUE(makeEmptyFile(elsewhere + "/kept/Halvane.mdb"));
    // A link of the pattern's name may go or stay; what it names stays.
    enum Kind { Folder, HeldFolder, File, Link };
    const struct {
        const char* name;
        Kind kind;
        bool stays;
    } cases[] = {
        {"Halvane-unpack-Left01", Folder, false},
        {"Halvane-unpack-a1B2c3", Folder, false},
        {"Halvane-unpack-Held01", HeldFolder, true},
        {"Halvane-unpack-File01", File, true},
        {"Halvane-unpack-Link01", Link, true},
        {"Halvane-unpack-Ab12c", Folder, true},
        {"Halvane-unpack-Ab12cd7", Folder, true},
        {"Halvane-unpack-Ab_2cd", Folder, true},
        {"halvane-unpack-Ab12cd", Folder, true},
        {"Halvane-Ab12cd", Folder, true},
        {"Dobrik-Ab12cd", Folder, true},
        {"below/Halvane-unpack-Deep01", Folder, true},
    };
    std::vector<int> holds;
    for (const auto& c : cases) {
        const QString path = QDir(tmp).filePath(c.name);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        if (c.kind == File)
            ASSERT_TRUE(QFile::copy(book(), path));
        else if (c.kind == Link)
            ASSERT_TRUE(QFile::link(elsewhere, path));
        else
            leaveUnpackFolder(path, book(), elsewhere);
        if (c.kind == HeldFolder) {
            holds.push_back(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY));
            ASSERT_EQ(::flock(holds.back(), LOCK_EX | LOCK_NB), 0);
        }
    }

    restore();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QDir(tmp).filePath(c.name);
        if (c.kind == Link)
            continue;
        EXPECT_EQ(QFileInfo::exists(path), c.stays);
        EXPECT_EQ(QFileInfo(path + "/Halvane.mdb").isFile(), c.stays && c.kind != File);
    }
    EXPECT_TRUE(QFileInfo(elsewhere + "/kept/Halvane.mdb").isFile()) << "what a link names stays";
    QStringList left = {"below"};
    for (const auto& c : cases)
        if (c.stays && c.kind != Link && !QString(c.name).contains('/'))
            left << c.name;
    left.sort();
    QStringList now = inTmp();
    now.removeAll("Halvane-unpack-Link01");
    EXPECT_EQ(now, left) << "the restore's own folder is gone too";
    for (const int fd : holds)
        ::close(fd);
}

// The child of the restore-at-work test: an archive restore whose archiver, once it has unpacked,
// waits until the parent lets it go (or kills the restore).
TEST(UpkeepChild, ArchiveRestoreAtWork)
{
    const QString archive = qEnvironmentVariable("HV_UNPACK_CHILD_ARCHIVE");
    if (archive.isEmpty())
        GTEST_SKIP() << "runs only as the child of the restore-at-work test";
    upkeep::SetArchiverProgram(qEnvironmentVariable("HV_UNPACK_CHILD_ARCHIVER"));
    const upkeep::UpkeepOutcome out = upkeep::ARJ_RESTORE(archive, qEnvironmentVariable("HV_UNPACK_CHILD_FOLDER"));
    std::cout << (out.ok ? "restored" : "failed") << std::endl;
}

// A restore at work keeps its unpack folder while another restores; once it is ended by a signal
// (its folder, with the book, left behind) the next restore removes the folder.
TEST_F(UnpackFoldersTest, ARestoreAtWorkKeepsItsFolderAndAKilledOnesGoesWithTheNext)
{
    const QString marked = work.filePath("unpacked");
    const QString archiver = work.filePath("waiting-arj");
    QFile script(archiver);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // It waits while its mark (in the test's folder) is there, two minutes at most, so that it never
    // outlives the test.
    script.write("#!/bin/sh\n"
                 "arj \"$@\" >/dev/null || exit 1\n"
                 "touch \"$HV_UNPACK_MARK\"\n"
                 "n=0\n"
                 "while [ -e \"$HV_UNPACK_MARK\" ] && [ $n -lt 1200 ]; do sleep 0.1; n=$((n+1)); done\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    for (const bool sigkill : {false, true}) {
        SCOPED_TRACE(sigkill ? "SIGKILL" : "SIGTERM");
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TMPDIR", tmp);
        env.insert("HV_UNPACK_CHILD_ARCHIVE", archive());
        env.insert("HV_UNPACK_CHILD_FOLDER", company.folder());
        env.insert("HV_UNPACK_CHILD_ARCHIVER", archiver);
        env.insert("HV_UNPACK_MARK", marked);
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=UpkeepChild.ArchiveRestoreAtWork"});
        ASSERT_TRUE(child.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(marked) && child.state() == QProcess::Running && waited.elapsed() < 120000)
            QThread::msleep(20);
        ASSERT_TRUE(QFileInfo::exists(marked)) << "the child never unpacked: " << child.readAll().toStdString();
        const QStringList atWork = unpacked();
        ASSERT_EQ(atWork.size(), 1) << "the child's unpack folder";

        restore();
        EXPECT_EQ(unpacked(), atWork) << "the folder of the restore at work stays";

        sigkill ? child.kill() : child.terminate();
        ASSERT_TRUE(child.waitForFinished(30000));
        EXPECT_FALSE(child.readAll().contains("restored"));
        ASSERT_TRUE(QFile::remove(marked));
        ASSERT_EQ(unpacked(), atWork) << "the killed restore left its folder";

        restore();
        EXPECT_FALSE(QFileInfo::exists(QDir(tmp).filePath(atWork[0]))) << "the next restore removed the killed one's folder";
        EXPECT_EQ(unpacked(), QStringList());
    }
}

}  // namespace
