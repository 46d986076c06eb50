// The log-in check and the log-in window.
#include "data/PasswordHash.h"
#include "data/Schema.h"
#include "data/VornDBPro.h"
#include "platform/ui/MessageService.h"
#include "app/LoginWindow.h"
#include "app/LoginLogic.h"
#include "options/StaffRecord.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"
#include "support/KeyInput.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Every test gets its own company in tc, checked first in SetUp, plus the staff rows below. The
// user with id ADM and password admin is not added here, so the table expects it to be in the
// company tc makes.
class LoginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tc.ok()) << tc.error().toStdString();
        // One hash serves every user whose password is pw, so each of them logs in with the same
        // text.
        const QString pw = PasswordHash::hash(QStringLiteral("pw"));
        // D1 and D2 share the id DUP, so a log-in as DUP finds two rows and is expected to be
        // refused with the duplicate title even with the right password.
        addUser(QStringLiteral("D1"), QStringLiteral("DUP"), pw, QStringLiteral("1"), QStringLiteral("1111111111"), QStringLiteral("1111111111"));
        addUser(QStringLiteral("D2"), QStringLiteral("DUP"), pw, QStringLiteral("1"), QStringLiteral("1111111111"), QStringLiteral("1111111111"));
        // L9 has level 9 and LE an empty level. Both are expected to be refused for lack of rights
        // although their password is right.
        addUser(QStringLiteral("L9"), QStringLiteral("L9"), pw, QStringLiteral("9"), QStringLiteral("1111111111"), QStringLiteral("1111111111"));
        addUser(QStringLiteral("LE"), QStringLiteral("LE"), pw, QString(), QStringLiteral("1111111111"), QStringLiteral("1111111111"));
        // U0 stores all-zero rights strings, yet with level 0 the check is expected to hand back
        // all ones. U3 stores no menu string and is also expected to get all ones.
        addUser(QStringLiteral("U0"), QStringLiteral("U0"), pw, QStringLiteral("0"), QStringLiteral("0000000000"), QStringLiteral("0000000000"));
        addUser(QStringLiteral("U3"), QStringLiteral("U3"), pw, QStringLiteral("3"), QString(), QStringLiteral("0000000000"));
        // U2 and L8 keep their stored rights strings unchanged, and the table compares them
        // character for character.
        addUser(QStringLiteral("U2"), QStringLiteral("U2"), pw, QStringLiteral("2"), QStringLiteral("0101010101"), QStringLiteral("1100110011"));
        addUser(QStringLiteral("L8"), QStringLiteral("L8"), pw, QStringLiteral("8"), QStringLiteral("0111111111"), QStringLiteral("1011111111"));
        // EM has no stored password and EH the hash of an empty one. Neither may log in, not even
        // with an empty password.
        addUser(QStringLiteral("EM"), QStringLiteral("EM"), QString(), QStringLiteral("1"), QStringLiteral("1111111111"), QStringLiteral("1111111111"));
        addUser(QStringLiteral("EH"), QStringLiteral("EH"), PasswordHash::hash(QString()), QStringLiteral("1"), QStringLiteral("1111111111"), QStringLiteral("1111111111"));
        // LG stores the clear text old1 instead of a hash, which
        // LegacyClearTextPasswordIsReplacedByItsHash turns into a hash on the first good log-in.
        addUser(QStringLiteral("LG"), QStringLiteral("LG"), QStringLiteral("old1"), QStringLiteral("1"), QStringLiteral("1111111111"), QStringLiteral("1111111111"));
    }

    // Inserts one staff row through bound parameters. The name is a fixed prefix plus the code,
    // which is the name the window test expects for U2. A failing ASSERT_TRUE here returns only
    // from this helper, not from the calling SetUp.
    void addUser(const QString& code, const QString& id, const QString& pwd, const QString& level, const QString& menu,
                 const QString& tool)
    {
        ASSERT_TRUE(tc.exec(QStringLiteral("INSERT INTO ST (ST_CODE, ST_NAME, ST_ID, ST_PWD, ST_LVL, ST_MENU, ST_TOOL) "
                                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                            {code, QStringLiteral("사용자") + code, id, pwd, level, menu, tool}))
            << tc.lastError().toStdString();
    }

    TestCompany tc;
};

// One row of the table: the id and password typed, whether the check passes, the refusal title for
// a failing row, and for a passing row the level and the two rights strings the check hands back.
struct LoginCase {
    const char* id;
    const char* password;
    bool ok;
    const char* title;  // refusal title
    const char* level;
    const char* menu;
    const char* tool;
};

// Failing rows carry only a title and passing rows leave it empty. The adm row expects the id to
// match without regard to case and blanks around the password to be ignored, while EM with a
// single blank still fails.
const LoginCase kCases[] = {
    {"NONE", "pw", false, "미등록 아이디", "", "", ""},
    {"DUP", "pw", false, "관리자", "", "", ""},
    {"ADM", "wrong", false, "미등록 암호", "", "", ""},
    {"ADM", "", false, "미등록 암호", "", "", ""},
    {"EM", "", false, "미등록 암호", "", "", ""},  // no stored password: the administrator sets one
    {"EM", " ", false, "미등록 암호", "", "", ""},
    {"EH", "", false, "미등록 암호", "", "", ""},  // the hash of an empty password
    {"L9", "pw", false, "권한없음", "", "", ""},
    {"LE", "pw", false, "권한없음", "", "", ""},  // an empty level counts as 9
    {"ADM", "admin", true, "", "0", "1111111111", "1111111111"},
    {"adm", " admin ", true, "", "0", "1111111111", "1111111111"},
    {"U0", "pw", true, "", "0", "1111111111", "1111111111"},  // level 0 has every right
    {"U3", "pw", true, "", "3", "1111111111", "1111111111"},  // no menu rights stored: every right
    {"U2", "pw", true, "", "2", "0101010101", "1100110011"},
    {"L8", "pw", true, "", "8", "0111111111", "1011111111"},
};

}  // namespace

TEST_F(LoginTest, TableOfCases)
{
    for (const LoginCase& c : kCases) {
        // The trace names the id and password of the row in any failure, since one test runs every
        // row.
        SCOPED_TRACE(std::string(c.id) + " / " + c.password);
        const LoginCheck r = LoginLogic::check(*session->gDBPro, QString::fromUtf8(c.id), QString::fromUtf8(c.password));
        EXPECT_EQ(r.ok, c.ok);
        // A refused row is judged by its title alone; the user fields are not compared.
        if (!c.ok) {
            EXPECT_EQ(r.title, QString::fromUtf8(c.title));
            continue;
        }
        // Passing rows expect the user code to be the typed id in upper case. This holds because
        // each passing user's code equals its id, so adm gives ADM.
        EXPECT_EQ(r.user.code, QString::fromUtf8(c.id).toUpper());
        EXPECT_EQ(r.user.level, QString::fromUtf8(c.level));
        EXPECT_EQ(r.user.menuRights, QString::fromUtf8(c.menu));
        EXPECT_EQ(r.user.toolRights, QString::fromUtf8(c.tool));
    }
}

// The refusal messages are compared to the exact text, inner and trailing blanks included, so any
// change to their padding fails here.
TEST_F(LoginTest, RefusalTexts)
{
    EXPECT_EQ(LoginLogic::check(*session->gDBPro, QStringLiteral("NONE"), QStringLiteral("x")).message,
              QStringLiteral("아이디가 미등록된 사용자입니다.          관리자에게 문의바랍니다.         "));
    EXPECT_EQ(LoginLogic::check(*session->gDBPro, QStringLiteral("DUP"), QStringLiteral("pw")).message,
              QStringLiteral("중복된 아이디가 존재합니다. 관리자에게 문의바랍니다.       "));
    EXPECT_EQ(LoginLogic::check(*session->gDBPro, QStringLiteral("ADM"), QStringLiteral("x")).message,
              QStringLiteral("암호가일치하지 않습니다.                        "));
    EXPECT_EQ(LoginLogic::check(*session->gDBPro, QStringLiteral("EM"), QString()).message,
              QStringLiteral("암호가 등록되지 않은 사용자입니다. 관리자에게 문의바랍니다."));
}

// Ids holding quotes and SQL comment or statement text must be read as plain ids. Each one is
// unknown, and the row count of ST is the same before and after.
TEST_F(LoginTest, HostileIdFindsNothingAndBreaksNothing)
{
    const QString count = tc.scalar(QStringLiteral("SELECT COUNT(*) FROM ST"));
    for (const char* id : {"' OR '1'='1", "'; DELETE FROM ST; --", "ADM' --"}) {
        const LoginCheck r = LoginLogic::check(*session->gDBPro, QString::fromUtf8(id), QStringLiteral("admin"));
        EXPECT_FALSE(r.ok) << id;
        EXPECT_EQ(r.title, LoginLogic::kUnknownIdTitle) << id;
    }
    EXPECT_EQ(tc.scalar(QStringLiteral("SELECT COUNT(*) FROM ST")), count);
}

// Renaming ST makes the read fail. The check must report that under its own title rather than as
// an unknown id, and the message must be longer than the fixed prefix, so some detail follows it.
TEST_F(LoginTest, AFailedReadIsReportedAsSuchNotAsAnUnknownId)
{
    ASSERT_TRUE(tc.exec(QStringLiteral("ALTER TABLE ST RENAME TO ST_AWAY")));
    const LoginCheck r = LoginLogic::check(*session->gDBPro, QStringLiteral("ADM"), QStringLiteral("admin"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.title, LoginLogic::kReadFailedTitle);
    EXPECT_TRUE(r.message.startsWith(LoginLogic::kReadFailed));
    EXPECT_GT(r.message.size(), LoginLogic::kReadFailed.size());
}

// A wrong password leaves the clear text as it is. The right one stores a hash that verify accepts
// as not legacy, and a second good log-in keeps that same hash instead of writing a new one.
TEST_F(LoginTest, LegacyClearTextPasswordIsReplacedByItsHash)
{
    EXPECT_FALSE(LoginLogic::check(*session->gDBPro, QStringLiteral("LG"), QStringLiteral("bad")).ok);
    EXPECT_EQ(tc.scalar(QStringLiteral("SELECT ST_PWD FROM ST WHERE ST_CODE = 'LG'")), QStringLiteral("old1"));

    EXPECT_TRUE(LoginLogic::check(*session->gDBPro, QStringLiteral("LG"), QStringLiteral("old1")).ok);
    const QString stored = tc.scalar(QStringLiteral("SELECT ST_PWD FROM ST WHERE ST_CODE = 'LG'"));
    EXPECT_TRUE(PasswordHash::isHash(stored));
    bool legacy = true;
    EXPECT_TRUE(PasswordHash::verify(QStringLiteral("old1"), stored, &legacy));
    EXPECT_FALSE(legacy);
    EXPECT_TRUE(LoginLogic::check(*session->gDBPro, QStringLiteral("LG"), QStringLiteral("old1")).ok);
    EXPECT_EQ(tc.scalar(QStringLiteral("SELECT ST_PWD FROM ST WHERE ST_CODE = 'LG'")), stored);
}

// Fills the log-in window and presses OK once per attempt; cancels when the attempts are used up.
static hv::MessageService::DialogHandler answerLogin(std::vector<std::pair<QString, QString>> attempts)
{
    // The attempts are captured by value because the handler runs after answerLogin has returned.
    // It returns the window's result, so the caller sees the cancel's result once every attempt
    // has been refused.
    return [attempts](QWidget* w) {
        // Any other dialog shown through the service is rejected at once.
        auto* login = qobject_cast<LoginWindow*>(w);
        if (!login)
            return static_cast<int>(QDialog::Rejected);
        for (const auto& [id, pw] : attempts) {
            login->idBox()->setText(id);
            login->passwordBox()->setText(pw);
            login->okButton()->click();
            // Stops at the first accepted attempt, and also after a failed connection, where
            // further attempts would not help.
            if (login->result() == QDialog::Accepted || login->connectionFailed())
                return login->result();
        }
        login->cancelButton()->click();
        return login->result();
    };
}

TEST_F(LoginTest, WindowRetriesAfterARefusalAndSetsTheUser)
{
    {
        LoginWindow w;
        // The boxes take at most four characters for an id and ten for a password, the latter
        // matching kPasswordLength.
        EXPECT_EQ(w.idBox()->maxLength(), 4);
        EXPECT_EQ(w.passwordBox()->maxLength(), 10);
        EXPECT_EQ(w.passwordBox()->echoMode(), QLineEdit::Password);
    }
    // RunLogin opens the database itself, so the session's connection is dropped first. The test
    // then checks that it is open again after the log-in.
    session->gDBPro.reset();  // the log-in opens the database itself
    // A release without rights strings: the log-in's step adds them first.
    {
        // Drops the two rights columns through a connection of its own. The log-in is expected to
        // add them back filled with all ones for every user, which is why U2 ends with all ones
        // although its row held other strings.
        VornDBPro db;
        ASSERT_TRUE(db.DBOpen(tc.file()));
        StatementList list;
        list.add(Sql(QStringLiteral("ALTER TABLE ST DROP COLUMN ST_MENU")));
        list.add(Sql(QStringLiteral("ALTER TABLE ST DROP COLUMN ST_TOOL")));
        db.PUT_DATA(list);
        ASSERT_EQ(db.Status(), 1) << db.Description().toStdString();
    }
    // Two attempts: the wrong password must yield exactly one message, the wrong-password refusal,
    // and the right one then logs in.
    hv::MessageService::clearShown();
    hv::MessageService::setDialogHandler(
        answerLogin({{QStringLiteral("U2"), QStringLiteral("nope")}, {QStringLiteral("U2"), QStringLiteral("pw")}}));
    const bool loggedIn = RunLogin();
    hv::MessageService::clearDialogHandler();

    EXPECT_TRUE(loggedIn);
    ASSERT_TRUE(session->gDBPro && session->gDBPro->isOpen());
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    EXPECT_EQ(hv::MessageService::shown().front().title, LoginLogic::kWrongPasswordTitle);
    EXPECT_EQ(session->gUserCode, QStringLiteral("U2"));
    EXPECT_EQ(session->gUserName, QStringLiteral("사용자U2"));
    EXPECT_EQ(session->gWorkLevel, QStringLiteral("2"));
    EXPECT_EQ(session->gMenuRights, QStringLiteral("1111111111"));  // set by the step for every user
    EXPECT_EQ(session->gToolRights, QStringLiteral("1111111111"));
}

// With no attempts the handler cancels at once. RunLogin then returns false and leaves no
// connection.
TEST_F(LoginTest, CancelEndsWithoutADatabase)
{
    session->gDBPro.reset();
    hv::MessageService::setDialogHandler(answerLogin({}));
    EXPECT_FALSE(RunLogin());
    hv::MessageService::clearDialogHandler();
    EXPECT_FALSE(session->gDBPro);
}

TEST_F(LoginTest, MissingDatabaseIsReportedAndEndsTheLogIn)
{
    session->gDBPro.reset();
    struct Case {
        QString folder;
        QString expectedFolder;
    };
    // A missing folder, a path that is a file, and a blank path. The blank one is expected to
    // resolve to the program's folder, and the resolved folder to be written back into gDBPath.
    const Case cases[] = {
        {tc.folder() + QStringLiteral("/nowhere"), tc.folder() + QStringLiteral("/nowhere")},
        {tc.file(), tc.file()},                                                // a file, not a folder
        {QStringLiteral("   "), QCoreApplication::applicationDirPath()},      // blank: the program's folder
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        session->gDBPath = c.folder;
        hv::MessageService::clearShown();
        hv::MessageService::setDialogHandler(answerLogin({{QStringLiteral("ADM"), QStringLiteral("admin")}}));
        // Each case ends before a log-in is tried, with one critical message and no connection.
        EXPECT_FALSE(RunLogin());
        hv::MessageService::clearDialogHandler();
        EXPECT_FALSE(session->gDBPro);
        EXPECT_EQ(session->gDBPath, c.expectedFolder);
        ASSERT_EQ(hv::MessageService::shown().size(), 1u);
        // Said before the window opens, naming the folder looked in and how to make a company there.
        const QString text = hv::MessageService::shown().front().text;
        // The text must start with the fixed no-database text and name the folder in native
        // separators, both alone and inside the new-company command shown to the user.
        EXPECT_TRUE(text.startsWith(LoginWindow::kNoDatabase)) << text.toStdString();
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(c.expectedFolder))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("halvane-newcompany \"%1\"")
                                      .arg(QDir::toNativeSeparators(c.expectedFolder))))
            << text.toStdString();
        EXPECT_EQ(hv::MessageService::shown().front().title, QStringLiteral("연결오류"));
        EXPECT_EQ(hv::MessageService::shown().front().icon, hv::MsgIcon::Critical);
    }
}

// A book a newer release made: the log-in says to update the program and changes nothing in it.
TEST_F(LoginTest, ABookOfANewerReleaseIsRefusedUnchanged)
{
    // Marks the book with a schema version one above the one this program knows.
    ASSERT_TRUE(tc.exec(QStringLiteral("PRAGMA user_version = %1").arg(Schema::kVersion + 1)));
    session->gDBPro.reset();
    // The file's bytes are read before and after the attempt, to show that the log-in wrote
    // nothing to it.
    QFile file(tc.file());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    session->gDBPath = tc.folder();
    hv::MessageService::clearShown();
    hv::MessageService::setDialogHandler(answerLogin({{QStringLiteral("ADM"), QStringLiteral("admin")}}));
    EXPECT_FALSE(RunLogin());
    hv::MessageService::clearDialogHandler();
    EXPECT_FALSE(session->gDBPro);
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    // The only message must be the text Schema gives for that newer version.
    EXPECT_EQ(hv::MessageService::shown().front().text, Schema::NewerBookText(Schema::kVersion + 1));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// The staff window's password change, as the next log-in sees it: the new password of up to ten
// characters lets the user in, the old one no more; a save without a new password keeps it.
TEST_F(LoginTest, PasswordChangedInTheStaffWindowLogsIn)
{
    // options::Load and options::Save are the staff window's load and save. The first save sets a
    // ten-character password, the longest that kPasswordLength allows.
    const std::optional<options::Loaded> loaded = options::Load(QStringLiteral("U2"));
    ASSERT_TRUE(loaded);
    options::Entry e;
    e.record = loaded->record;
    e.record[options::ST_POST] = QStringLiteral("C501");
    e.newPassword = QStringLiteral("0123456789");
    ASSERT_TRUE(options::Save(e, QStringLiteral("U2"), QStringLiteral("0"), QDate(2026, 1, 2)).ok);
    // The old password pw must no longer pass once the new one is stored.
    EXPECT_FALSE(LoginLogic::check(*session->gDBPro, QStringLiteral("U2"), QStringLiteral("pw")).ok);
    EXPECT_TRUE(LoginLogic::check(*session->gDBPro, QStringLiteral("U2"), QStringLiteral("0123456789")).ok);
    EXPECT_EQ(LoginLogic::kPasswordLength, 10);

    // With newPassword cleared, a save that changes another field must keep the stored password.
    e.newPassword.clear();
    e.record[options::ST_DUTY] = QStringLiteral("대리");
    ASSERT_TRUE(options::Save(e, QStringLiteral("U2"), QStringLiteral("0"), QDate(2026, 1, 2)).ok);
    EXPECT_TRUE(LoginLogic::check(*session->gDBPro, QStringLiteral("U2"), QStringLiteral("0123456789")).ok);
}

// Staff without a log-in id are no users, whatever their row holds.
TEST_F(LoginTest, AnEmptyIdNeverLogsIn)
{
    // N1 has a valid hash and level 0 but no id. Empty or blank ids typed at the log-in must not
    // find it and must be reported as unknown.
    addUser(QStringLiteral("N1"), QString(), PasswordHash::hash(QStringLiteral("pw")), QStringLiteral("0"),
            QStringLiteral("1111111111"), QStringLiteral("1111111111"));
    for (const char* id : {"", " ", "    "}) {
        const LoginCheck r = LoginLogic::check(*session->gDBPro, QString::fromUtf8(id), QStringLiteral("pw"));
        EXPECT_FALSE(r.ok) << "'" << id << "'";
        EXPECT_EQ(r.title, LoginLogic::kUnknownIdTitle);
    }
}

// Enter in the id box moves on to the password box and nothing more; Enter there logs in.
TEST_F(LoginTest, EnterInTheIdBoxOnlyMovesToThePassword)
{
    session->gDBPro.reset();
    hv::MessageService::clearShown();
    // The handler drives the window by keys while it is shown, rather than by clicking OK.
    hv::MessageService::setDialogHandler([](QWidget* w) {
        auto* login = qobject_cast<LoginWindow*>(w);
        if (!login)
            return static_cast<int>(QDialog::Rejected);
        login->show();
        login->idBox()->setFocus();
        login->idBox()->setText(QStringLiteral("ADM"));
        // Return in the id box only moves the focus: no message is shown, and the window is not
        // yet accepted.
        pressKey(login->idBox(), Qt::Key_Return);
        EXPECT_EQ(login->focusWidget(), login->passwordBox());
        EXPECT_TRUE(hv::MessageService::shown().empty());
        EXPECT_EQ(login->result(), QDialog::Rejected);
        login->passwordBox()->setText(QStringLiteral("admin"));
        // Return in the password box submits, and the right password accepts the window without
        // any message.
        pressKey(login->passwordBox(), Qt::Key_Return);
        return login->result();
    });
    EXPECT_TRUE(RunLogin());
    hv::MessageService::clearDialogHandler();
    EXPECT_TRUE(hv::MessageService::shown().empty());
}
