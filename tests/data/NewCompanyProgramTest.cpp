// halvane-newcompany as a user runs it: an option is never taken for the folder.
#include "data/WorkFile.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The tables of a database file; none when it is missing.
QStringList tablesOf(const QString& file)
{
    QStringList tables;
    if (!QFileInfo::exists(file))
        return tables;
    WorkFile::Connection conn(file);
    QSqlQuery q(conn.db());
    q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    while (q.next())
        tables << q.value(0).toString();
    return tables;
}

}  // namespace

TEST(NewCompanyProgramTest, OptionsPrintTheUsageAndMakeNothing)
{
    struct Case {
        QStringList args;
        int exitCode;
        bool usageOnStdout;
    };
    const Case cases[] = {
        {{QStringLiteral("--help")}, 0, true},
        {{QStringLiteral("-h")}, 0, true},
        {{QStringLiteral("-v")}, 2, false},
        {{QStringLiteral("회사"), QStringLiteral("--admin")}, 2, false},
        {{}, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        QTemporaryDir cwd;
        ASSERT_TRUE(cwd.isValid());
        QProcess p;
        p.setWorkingDirectory(cwd.path());
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(QStringLiteral(HV_NEWCOMPANY_PROGRAM), c.args);
        p.closeWriteChannel();  // a password read would end at once
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), c.exitCode);
        const QString out = QString::fromUtf8(c.usageOnStdout ? p.readAllStandardOutput() : p.readAllStandardError());
        EXPECT_TRUE(out.startsWith(QStringLiteral("사용법: halvane-newcompany"))) << out.toStdString();
        EXPECT_TRUE(QDir(cwd.path()).isEmpty()) << "nothing is created";
    }
}

// The administrator's id ends every tax invoice number the administrator issues, in four
// characters: any other length is refused before anything is asked or made, saying why.
TEST(NewCompanyProgramTest, TheAdministratorIdHasFourCharacters)
{
    struct Case {
        const char* id;
        int exitCode;
    };
    const Case cases[] = {{"A", 2}, {"AD", 2}, {"ADM", 2}, {"ADMIN", 2}, {"ADMN", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        QTemporaryDir cwd;
        ASSERT_TRUE(cwd.isValid());
        QProcess p;
        p.setWorkingDirectory(cwd.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), cwd.filePath(QStringLiteral("config")));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(HV_NEWCOMPANY_PROGRAM), {QStringLiteral("회사"), QString::fromLatin1(c.id)});
        p.write("admin\n");
        p.closeWriteChannel();
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), c.exitCode);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        const bool made = QFileInfo::exists(QDir(cwd.path()).filePath(QStringLiteral("회사/Halvane.MDB")));
        EXPECT_EQ(made, c.exitCode == 0) << err.toStdString();
        if (c.exitCode == 0) {
            // The company comes with its work database, so that the prints that fill it work
            // from the first day.
            const QStringList tables = tablesOf(QDir(cwd.path()).filePath(QStringLiteral("회사/WORK.MDB")));
            for (const QString& t : WorkFile::tableNames())
                EXPECT_TRUE(tables.contains(t)) << t.toStdString();
        } else {
            EXPECT_TRUE(err.startsWith(QStringLiteral("관리자 아이디는 4자로 입력하세요"))) << err.toStdString();
            EXPECT_TRUE(err.contains(QStringLiteral("세금계산서를 발행할 수 없습니다"))) << err.toStdString();
        }
    }
}
