// halvane-newcompany as a user runs it: an option is never taken for the folder.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
