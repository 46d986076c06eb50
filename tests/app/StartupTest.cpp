// The start-up sequence: single instance, database folder, and an offscreen
// run from the log-in through the splash window to the main window and its exit.
#include "data/PasswordHash.h"
#include "data/Schema.h"
#include "data/VornDBPro.h"
#include "platform/ui/MessageService.h"
#include "platform/Settings.h"
#include "app/ContractPriceRecordset.h"
#include "app/LoginWindow.h"
#include "app/MainWindow.h"
#include "app/SplashWindow.h"
#include "app/ProgramDateFormats.h"
#include "app/SingleInstance.h"
#include "app/Startup.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTranslator>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Shows the splash and lets the event loop run until the main window it opens is there (or ten
// seconds have gone by); the main window, null when none opened.
QPointer<MainWindow> ShowUntilTheMainWindowOpens(SplashWindow* splash)
{
    QPointer<MainWindow> main;
    const QMetaObject::Connection opened =
        QObject::connect(splash, &SplashWindow::started, [&main](MainWindow* m) { main = m; });
    splash->show();
    QElapsedTimer waited;
    waited.start();
    while (!main && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QObject::disconnect(opened);
    return main;
}

}  // namespace

TEST(StartupTest, SecondInstanceIsRefused)
{
    QTemporaryDir dir;
    const QString lock = dir.filePath(QStringLiteral("Halvane.lock"));
    SingleInstance first(lock);
    ASSERT_TRUE(first.acquire());
    {
        SingleInstance second(lock);
        EXPECT_FALSE(second.acquire());
    }
    EXPECT_TRUE(first.acquire());  // still held by the first
}

TEST(StartupTest, DatabaseFolderFromCommandLine)
{
    QTemporaryDir dir;
    hv::Settings::useFile(dir.filePath(QStringLiteral("settings.ini")));
    EXPECT_EQ(DatabaseFolderFromCommandLine({}), QString());
    hv::Settings::put(QStringLiteral("DBLOC"), QStringLiteral("DBPath"), QStringLiteral("D:\\회사"));
    EXPECT_EQ(DatabaseFolderFromCommandLine({}), QStringLiteral("D:\\회사"));
    // Taken whole: the arguments joined by blanks, nothing trimmed.
    EXPECT_EQ(DatabaseFolderFromCommandLine({QStringLiteral("C:\\My"), QStringLiteral("Data ")}),
              QStringLiteral("C:\\My Data "));
    EXPECT_EQ(DatabaseFolderFromCommandLine({QStringLiteral(" x")}), QStringLiteral(" x"));
    EXPECT_EQ(DatabaseFolderFromCommandLine({QString()}), QStringLiteral("D:\\회사"));
    hv::Settings::useFile(QString());
}

TEST(StartupTest, ASwitchLineIsOnlyAFolderName)
{
    // The upkeep program runs the backup switches; Halvane takes its whole line as the folder.
    TestCompany company;
    ASSERT_TRUE(company.ok());
    session->gDBPro.reset();
    QTemporaryDir save;
    hv::MessageService::clearShown();
    const QStringList line{QStringLiteral("-b"), QStringLiteral("'") + company.file(), QStringLiteral("'") + save.path()};
    EXPECT_EQ(StartBeforeLogIn(line), std::nullopt) << "the log-in follows";
    EXPECT_EQ(session->gDBPath, line.join(QLatin1Char(' ')));
    EXPECT_TRUE(QDir(save.path()).entryList(QDir::Files).isEmpty()) << "no backup ran";
    EXPECT_TRUE(hv::MessageService::shown().empty());
}

TEST(StartupTest, ProgramDateFormatsReplaceOnlyTheLocaleDefault)
{
    EnsureTestApplication();
    SET_PROGRAM_DATE_FORMATS();
    QDateEdit date;
    QTimeEdit time;
    QDateTimeEdit both;
    QDateEdit chosen;
    chosen.setDisplayFormat(QStringLiteral("dd/MM"));
    for (QWidget* w : std::initializer_list<QWidget*>{&date, &time, &both, &chosen})
        w->ensurePolished();
    EXPECT_EQ(date.displayFormat(), QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(time.displayFormat(), QStringLiteral("HH:mm:ss"));
    EXPECT_EQ(both.displayFormat(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    EXPECT_EQ(chosen.displayFormat(), QStringLiteral("dd/MM"));
    date.setDate(QDate(2024, 3, 5));
    EXPECT_EQ(date.text(), QStringLiteral("2024-03-05"));
    // Every date box, whoever made it, takes a typed date alike; a time box keeps its own keys.
    for (QDateTimeEdit* box : std::initializer_list<QDateTimeEdit*>{&date, &both, &chosen})
        EXPECT_TRUE(box->property("hvTakesTypedDates").toBool()) << box->displayFormat().toStdString();
    EXPECT_FALSE(time.property("hvTakesTypedDates").toBool());
}

TEST(StartupTest, SplashIsCentredAndRunsTheStepsItWasGiven)
{
    EnsureTestApplication();
    QStringList ran;
    QPointer<SplashWindow> splash = new SplashWindow({[&] { ran << "first"; }, [&] { ran << "second"; }}, [&] {
        ran << "main";
        return static_cast<MainWindow*>(nullptr);
    });
    bool started = false;
    QObject::connect(splash, &SplashWindow::started, [&](MainWindow*) { started = true; });
    splash->show();
    const QRect screen = splash->screen()->availableGeometry();
    EXPECT_LE((splash->frameGeometry().center() - screen.center()).manhattanLength(), 2)
        << splash->frameGeometry().x() << "," << splash->frameGeometry().y();
    EXPECT_TRUE(ran.isEmpty()) << "the steps wait until the splash is on the screen";
    QElapsedTimer waited;
    waited.start();
    while (!started && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(ran, QStringList({"first", "second", "main"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(splash);
}

TEST(StartupTest, QtDialogButtonsSpeakKorean)
{
    EnsureTestApplication();
    QTranslator* translator = LoadQtTranslations(*QCoreApplication::instance());
    ASSERT_NE(translator, nullptr) << "Qt's Korean translations (qt6-translations-l10n) are not installed";
    QMessageBox box(QMessageBox::Question, QStringLiteral("종료"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
    const struct {
        QMessageBox::StandardButton button;
        const char* korean;
    } cases[] = {{QMessageBox::Yes, "예"}, {QMessageBox::No, "아니요"}, {QMessageBox::Ok, "확인"},
                 {QMessageBox::Cancel, "취소"}};
    for (const auto& c : cases)
        EXPECT_TRUE(box.button(c.button)->text().startsWith(QString::fromUtf8(c.korean)))
            << box.button(c.button)->text().toStdString();
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

TEST(StartupTest, DateBoxesNameTheWeekdayInKoreanWhateverTheSystemLanguage)
{
    EnsureTestApplication();
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTranslator* translator = LoadQtTranslations(*QCoreApplication::instance());
    QDateEdit box(QDate(2026, 12, 13));
    box.setDisplayFormat(QStringLiteral("yyyy-MM-dd dddd"));
    EXPECT_EQ(box.text(), QStringLiteral("2026-12-13 일요일"));
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(before);
}

TEST(StartupTest, LogInSplashMainWindowAndExit)
{
    TestCompany tc;
    ASSERT_TRUE(tc.ok()) << tc.error().toStdString();
    ASSERT_TRUE(tc.exec(QStringLiteral("INSERT INTO ST (ST_CODE, ST_NAME, ST_ID, ST_PWD, ST_LVL, ST_MENU, ST_TOOL) "
                                       "VALUES ('00000002', '영업', 'SAL', ?, '3', '0110111111', '0111111111')"),
                        {PasswordHash::hash(QStringLiteral("pw"))}));
    // An older database: the splash window's upgrade brings the table back.
    ASSERT_TRUE(tc.exec(QStringLiteral("DROP TABLE WORK")));
    ASSERT_TRUE(tc.exec(QStringLiteral("PRAGMA user_version = 0")));
    const QString folder = tc.folder();
    session->gDBPro.reset();  // the log-in opens it again
    session->gDBPath = folder;
    hv::MessageService::clearShown();

    hv::MessageService::setDialogHandler([](QWidget* w) {
        auto* login = qobject_cast<LoginWindow*>(w);
        if (!login)
            return static_cast<int>(QDialog::Rejected);  // the backup window at the exit
        login->idBox()->setText(QStringLiteral("SAL"));
        login->passwordBox()->setText(QStringLiteral("pw"));
        login->okButton()->click();
        return login->result();
    });
    ASSERT_TRUE(RunLogin());
    EXPECT_EQ(session->gUserCode, QStringLiteral("SAL"));
    EXPECT_EQ(session->gDBPath, folder);

    QPointer<SplashWindow> splash = new SplashWindow(SplashSteps(), OpenMainWindow);
    const QPointer<MainWindow> main = ShowUntilTheMainWindowOpens(splash);
    ASSERT_TRUE(main);
    QCoreApplication::processEvents();
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(splash && splash->isVisible());

    // Rights: 기초관리 and 영업관리 are off for this user, 매입관리 and 매출관리 on.
    EXPECT_FALSE(main->commandAction(QStringLiteral("mnuBase"))->isEnabled());
    EXPECT_TRUE(main->commandAction(QStringLiteral("mnuPE23"))->isEnabled());
    EXPECT_TRUE(main->commandAction(QStringLiteral("mnuPE13"))->isEnabled());
    EXPECT_FALSE(main->commandAction(QStringLiteral("mnuINFO"))->isEnabled());

    // What the splash window loaded.
    EXPECT_TRUE(gCtpRS.isOpen());
    EXPECT_EQ(session->gComCode, QStringLiteral("1000"));
    EXPECT_EQ(session->gQtyFormat, QStringLiteral("###,##0"));
    EXPECT_EQ(tc.scalar(QStringLiteral("SELECT COUNT(*) FROM WORK")), QStringLiteral("0"));
    // A company without its work database gets one at the first start.
    EXPECT_TRUE(QFileInfo::exists(WorkDbFile(folder)));
    EXPECT_TRUE(hv::MessageService::shown().empty());

    // The confirmed exit closes the recordset and releases the database.
    main->close();
    QCoreApplication::processEvents();
    hv::MessageService::clearDialogHandler();
    ASSERT_FALSE(hv::MessageService::shown().empty());
    EXPECT_EQ(hv::MessageService::shown().back().title, QStringLiteral("종료"));
    EXPECT_FALSE(gCtpRS.isOpen());
    EXPECT_FALSE(session->gDBPro);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(main);
}

// The upgrade of an older release's book runs off the window's thread: the windows take their
// events (a timer fires) while it works, and the book ends at this release's version.
TEST(StartupTest, TheUpgradeOfAnOlderBookLeavesTheWindowsTheirEvents)
{
    EnsureTestApplication();
    TestCompany tc;
    ASSERT_TRUE(tc.ok()) << tc.error().toStdString();
    ASSERT_TRUE(tc.exec(QStringLiteral("PRAGMA user_version = 0")));
    hv::MessageService::setResponder(hv::answerDefault);
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start(0);
    UPGRADE_SCHEMA();
    tick.stop();
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(tc.scalar(QStringLiteral("PRAGMA user_version")).toInt(), Schema::kVersion);
    EXPECT_TRUE(hv::MessageService::shown().empty());
    hv::MessageService::clearResponder();
}

// A close the window manager sends to the splash while an older book is upgraded (a task bar's
// close) is refused without a word: the splash stays until the main window opens, and the book
// ends at this release's version.
TEST(StartupTest, TheSplashRefusesItsCloseWhileTheUpgradeWorks)
{
    EnsureTestApplication();
    TestCompany tc;
    ASSERT_TRUE(tc.ok()) << tc.error().toStdString();
    ASSERT_TRUE(tc.exec(QStringLiteral("PRAGMA user_version = 0")));
    hv::MessageService::clearShown();
    QPointer<SplashWindow> splash;
    int closes = 0;
    int refused = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (!splash || !splash->windowHandle())
            return;
        ++closes;
        QCloseEvent close;
        QCoreApplication::sendEvent(splash->windowHandle(), &close);
        refused += close.isAccepted() ? 0 : 1;
    });
    // The closes come while a step lets the event loop run, which only the upgrade does.
    std::vector<SplashWindow::Step> steps = SplashSteps();
    steps.insert(steps.begin(), [&closer] { closer.start(0); });
    splash = new SplashWindow(std::move(steps), [&closer] {
        closer.stop();
        return OpenMainWindow();
    });
    const QPointer<MainWindow> main = ShowUntilTheMainWindowOpens(splash);
    ASSERT_TRUE(main);
    EXPECT_GT(closes, 0);
    EXPECT_EQ(refused, closes);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(tc.scalar(QStringLiteral("PRAGMA user_version")).toInt(), Schema::kVersion);
    EXPECT_TRUE(hv::MessageService::shown().empty());
    delete main.data();
    CloseStartupResources();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(splash) << "the splash closes itself once the main window is open";
}
