/*
 * Tests the unattended command-line run of upkeep jobs, which reads switches and apostrophe-led
 * paths, returns an exit code and notices, and may start a trailing program. The fixture fills a
 * save folder with three executable scripts and a plain memo before the company is released. A
 * table of argument lists then goes through RUN_BACKUP_CMDLINE with a launcher that only records
 * the path it is given. After every case the memo and every row of the company database must be
 * unchanged.
 */
#include "upkeep/CommandLineRun.h"

#include "UpkeepBook.h"
#include "data/Schema.h"
#include "upkeep/DatabaseFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CommandLineRunTest : public UpkeepTest {
protected:
    // One folder for the whole test, so the .BAK files of successive backup cases pile up there
    // and can be counted at the end.
    QTemporaryDir saveDir;

    void SetUpCompany() override
    {
        UpkeepTest::SetUpCompany();
        // The same script under three names (lower case, upper case, no extension) shows that only
        // executability decides whether a program starts.
        writeFile(saveDir.filePath("after.exe"), "#!/bin/sh\n");
        writeFile(saveDir.filePath("AFTER.EXE"), "#!/bin/sh\n");
        writeFile(saveDir.filePath("after"), "#!/bin/sh\n");
        writeFile(saveDir.filePath("memo.txt"), "keep me");
        // Only the three scripts get owner execute; memo.txt keeps no execute bit, which the "not
        // executable" case depends on.
        for (const char* program : {"after.exe", "AFTER.EXE", "after"})
            QFile::setPermissions(saveDir.filePath(program), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        release();
    }
    static void writeFile(const QString& path, const QByteArray& content)
    {
        QFile f(path);
        // An ASSERT inside a void helper returns from writeFile only, not from the test that
        // called it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        // A deleted file reads as "<missing>", so the memo check fails with a readable value
        // rather than an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

TEST(CommandLineTokens, AreCutAtBlankApostrophe)
{
    // A leading apostrophe is cut off its token, but one inside a token, as in "-B'C:...", leaves
    // the token whole; an empty list gives one empty token.
    EXPECT_EQ(upkeep::CommandLineTokens({"-B", "'C:\\DATA\\Halvane.MDB", "'D:\\SAVE"}),
              QStringList({"-B", "C:\\DATA\\Halvane.MDB", "D:\\SAVE"}));
    EXPECT_EQ(upkeep::CommandLineTokens({"-B'C:\\DATA\\Halvane.MDB"}), QStringList({"-B'C:\\DATA\\Halvane.MDB"}));
    EXPECT_EQ(upkeep::CommandLineTokens({}), QStringList({""}));
}

TEST_F(CommandLineRunTest, SwitchesAsATableWithTheirExitCodes)
{
    // Each path argument starts with an apostrophe, the form the tokenizer strips.
    const QString db = "'" + company.file();
    const QString dir = "'" + saveDir.path();
    const QString exe = "'" + saveDir.filePath("after.exe");
    const QString upperExe = "'" + saveDir.filePath("AFTER.EXE");
    const QString program = "'" + saveDir.filePath("after");
    const QString memo = "'" + saveDir.filePath("memo.txt");
    const struct {
        const char* name;
        QStringList args;
        std::optional<int> exit;  // nullopt: no switch, the program goes on as usual
        QString started;
    } cases[] = {
        {"no line", {}, std::nullopt, ""},
        {"a database folder (from the launcher)", {company.folder()}, std::nullopt, ""},
        {"an unknown switch", {"-X", db}, std::nullopt, ""},
        {"bare apostrophe: one token", {"-B" + db.mid(0)}, std::nullopt, ""},
        {"backup, lower case", {"-b", db, dir}, upkeep::kUnattendedDone, ""},
        {"compact with blanks round the switch", {" -C ", db}, upkeep::kUnattendedDone, ""},
        {"repair; the last token is the database", {"-R", db}, upkeep::kUnattendedDone, ""},
        {"backup, then the program", {"-B", db, dir, exe}, upkeep::kUnattendedDone, saveDir.filePath("after.exe")},
        {"any executable file starts, whatever its name", {"-B", db, dir, upperExe}, upkeep::kUnattendedDone,
         saveDir.filePath("AFTER.EXE")},
        {"a program without an extension", {"-C", db, program}, upkeep::kUnattendedDone, saveDir.filePath("after")},
        {"a file that is not executable is not started", {"-B", db, dir, memo}, upkeep::kUnattendedDone, ""},
        {"a folder is not started", {"-C", db, dir}, upkeep::kUnattendedDone, ""},
        {"the job's own path is never started, even when executable", {"-R", program}, upkeep::kUnattendedJobFailed,
         ""},
        {"backup without its target", {"-B", db}, upkeep::kUnattendedMissingPath, ""},
        {"compact without its file", {"-C"}, upkeep::kUnattendedMissingPath, ""},
        {"restore without its paths", {"-RS"}, upkeep::kUnattendedMissingPath, ""},
        {"backup of a missing file, the program still starts",
         {"-B", "'" + saveDir.filePath("none.MDB"), dir, exe}, upkeep::kUnattendedJobFailed, saveDir.filePath("after.exe")},
        {"compact of a text file", {"-C", memo}, upkeep::kUnattendedJobFailed, ""},
        {"repair of a text file", {"-R", memo}, upkeep::kUnattendedJobFailed, ""},
        {"compact of a folder", {"-C", dir}, upkeep::kUnattendedJobFailed, ""},
        {"compressed restore of a missing archive", {"-RS", "'" + saveDir.filePath("none.arj"), "'" + company.folder()},
         upkeep::kUnattendedJobFailed, ""},
    };
    // Snapshot of every row, compared after each case; no case, not even compact or repair of the
    // real database, may alter its data.
    const QStringList before = everyRow(company.file());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList started;
        // The launcher appends each path and reports success, so started.size() counts the
        // programs that would have been launched.
        const std::optional<upkeep::UnattendedRun> run = upkeep::RUN_BACKUP_CMDLINE(c.args, [&](const QString& p) {
            started << p;
            return true;
        });
        // If the run and the case disagree on whether a switch was seen, the remaining checks mean
        // nothing, hence ASSERT.
        ASSERT_EQ(run.has_value(), c.exit.has_value());
        if (!run)
            continue;
        EXPECT_EQ(run->exitCode, *c.exit);
        EXPECT_EQ(run->started, c.started);
        // A run starts at most one program: exactly one when the case expects a path, none
        // otherwise.
        EXPECT_EQ(started.size(), c.started.isEmpty() ? 0 : 1);
        if (run->exitCode == upkeep::kUnattendedJobFailed) {
            EXPECT_FALSE(run->notices.empty()) << "a failed job says why";
        }
        // "-C" or "-R" naming any file never deletes or changes it.
        EXPECT_EQ(readFile(saveDir.filePath("memo.txt")), "keep me");
        EXPECT_EQ(everyRow(company.file()), before);
    }
    // The four backups that ran, none replacing another.
    EXPECT_EQ(QDir(saveDir.path()).entryList({"*.BAK"}, QDir::Files).size(), 4);

    // A file that is no database is said to be none, not to be in use.
    for (const char* sw : {"-C", "-R"}) {
        SCOPED_TRACE(sw);
        // No launcher is passed here, so the run uses its default.
        const std::optional<upkeep::UnattendedRun> run = upkeep::RUN_BACKUP_CMDLINE({sw, memo});
        ASSERT_TRUE(run.has_value());
        ASSERT_EQ(run->notices.size(), 1u);
        // A text file named for -C or -R yields exactly one notice, the not-a-company-database
        // text for that file.
        EXPECT_EQ(run->notices[0].text, upkeep::NotCompanyDatabaseText(saveDir.filePath("memo.txt")));
    }
}

}  // namespace
