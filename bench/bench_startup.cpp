// Start-up to the main window: opening the database, the splash steps (settings, grid columns,
// contract-price recordset, own company, schema upgrade) and the main window with its option values
// and display formats, on the generated 100,000-voucher book against a new company database.
// The log-in's password hashing is left out: it costs the same on both and would hide the rest.
//
// Start-up as a user sees it, each repetition a new process running the program's own start-up
// (RunHalvane, offscreen) on the book:
//   Startup_ToLogin_Empty / _100k      from starting the process to the log-in window drawn
//   Startup_LoginToMain_Empty / _100k  from Enter in the filled-in log-in window to the main window
//       drawn (the log-in check, the splash with its short wait and steps, the main window)
// The same program started with HV_BENCH_STARTUP_CHILD set is that child: it reports when each
// window is first drawn, logs in as the generated books' administrator and ends.
#include "BenchMain.h"
#include "DataGenerator.h"

#include "data/Session.h"
#include "data/Schema.h"
#include "data/VornDBPro.h"
#include "platform/ui/MessageService.h"
#include "platform/Settings.h"
#include "app/LoginWindow.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "app/UpdateCheck.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

struct Books {
    QTemporaryDir dir;
    QString empty, full;
    Books()
    {
        hv::Settings::useFile(dir.filePath("settings.ini"));
        QString error;
        if (!CreateCompanyDatabase(dir.filePath("empty"), kGeneratedAdminId, "관리자", kGeneratedAdminPassword, &error))
            qFatal("%s", qPrintable(error));
        empty = dir.filePath("empty");
        full = GeneratedBook(GeneratorSizes(), &error);
        if (full.isEmpty())
            qFatal("%s", qPrintable(error));
    }
};

Books& books()
{
    static Books b;
    return b;
}

void startUp(benchmark::State& state, const QString& folder)
{
    for (auto _ : state) {
        hv::session().gDBPath = folder;
        hv::session().gDBPro = std::make_unique<VornDBPro>();
        if (!hv::session().gDBPro->DBOpen(MainDbFile(folder)))
            state.SkipWithError("open failed");
        hv::session().gUserCode = kGeneratedAdminId;
        hv::session().gUserName = "관리자";
        hv::session().gWorkLevel = "0";
        hv::session().gMenuRights = hv::session().gToolRights = "1111111111";
        for (const auto& step : SplashSteps())
            step();
        MainWindow* main = OpenMainWindow();
        QApplication::processEvents();
        state.PauseTiming();
        delete main;
        CloseStartupResources();
        state.ResumeTiming();
    }
}

void Startup_100k(benchmark::State& s) { startUp(s, books().full); }
void Startup_Empty(benchmark::State& s) { startUp(s, books().empty); }

}  // namespace

BENCHMARK(Startup_100k)->Unit(benchmark::kMillisecond);
BENCHMARK(Startup_Empty)->Unit(benchmark::kMillisecond);

// ---- Start-up as a user sees it, in a new process each time.
namespace {

constexpr char kChildVariable[] = "HV_BENCH_STARTUP_CHILD";
constexpr char kSettingsVariable[] = "HV_BENCH_STARTUP_SETTINGS";

// The monotonic clock, which parent and child share.
qint64 clockNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void report(const char* what)
{
    std::printf("%s %lld\n", what, static_cast<long long>(clockNs()));
    std::fflush(stdout);
}

// In the child: once the log-in window has been drawn, notes the time, fills it in and presses
// Enter; once the main window has been drawn, notes the time and ends the program.
class StartupProbe : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (auto* login = qobject_cast<LoginWindow*>(window); login && !loginDrawn_) {
            loginDrawn_ = true;
            QTimer::singleShot(0, login, [login] {  // after the whole window is drawn
                report("login");
                login->idBox()->setText(kGeneratedAdminId);
                login->passwordBox()->setText(kGeneratedAdminPassword);
                login->passwordBox()->setFocus();
                report("enter");
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QCoreApplication::sendEvent(login->passwordBox(), &press);
            });
        } else if (window->objectName() == QLatin1String("frmMain") && !mainDrawn_) {
            mainDrawn_ = true;
            QTimer::singleShot(0, qApp, [] {
                report("main");
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool loginDrawn_ = false;
    bool mainDrawn_ = false;
};

// The program as its own main() starts it, with the settings of the run's own file.
int runChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Halvane"));
    QApplication::setApplicationVersion(kHalvaneVersion);
    LoadQtTranslations(app);
    hv::Settings::useFile(qEnvironmentVariable(kSettingsVariable));
    hv::MessageService::setResponder(hv::answerDefault);
    StartupProbe probe;
    app.installEventFilter(&probe);
    return RunHalvane(app);
}

enum class Span { ToLogin, LoginToMain };

void startAsUser(benchmark::State& state, const QString& folder, Span span)
{
    // A settings file and a runtime folder of the run: the user's own are neither read nor
    // touched, and a running program of the user does not hold the one-instance lock.
    QTemporaryDir run;
    QDir(run.path()).mkdir(QStringLiteral("runtime"));
    QFile::setPermissions(run.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    env.insert(QString::fromLatin1(kSettingsVariable), run.filePath(QStringLiteral("settings.ini")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), run.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto _ : state) {
        QProcess child;
        child.setProcessEnvironment(env);
        const qint64 started = clockNs();
        child.start(QCoreApplication::applicationFilePath(), {folder});
        if (!child.waitForFinished(120000) || child.exitCode() != 0) {
            state.SkipWithError(qPrintable(QStringLiteral("start-up failed: ") + QString::fromLocal8Bit(child.readAllStandardError())));
            child.kill();
            child.waitForFinished();
            break;
        }
        QHash<QString, qint64> at;
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parts = line.trimmed().split(' ');
            if (parts.size() == 2)
                at.insert(QString::fromLatin1(parts[0]), parts[1].toLongLong());
        }
        if (!at.contains(QStringLiteral("login")) || !at.contains(QStringLiteral("main"))) {
            state.SkipWithError("the child did not report both windows");
            break;
        }
        const qint64 ns = span == Span::ToLogin ? at.value(QStringLiteral("login")) - started
                                                : at.value(QStringLiteral("main")) - at.value(QStringLiteral("enter"));
        state.SetIterationTime(static_cast<double>(ns) * 1e-9);
    }
}

void Startup_ToLogin_Empty(benchmark::State& s) { startAsUser(s, books().empty, Span::ToLogin); }
void Startup_ToLogin_100k(benchmark::State& s) { startAsUser(s, books().full, Span::ToLogin); }
void Startup_LoginToMain_Empty(benchmark::State& s) { startAsUser(s, books().empty, Span::LoginToMain); }
void Startup_LoginToMain_100k(benchmark::State& s) { startAsUser(s, books().full, Span::LoginToMain); }

}  // namespace

BENCHMARK(Startup_ToLogin_Empty)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Startup_ToLogin_100k)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Startup_LoginToMain_Empty)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Startup_LoginToMain_100k)->UseManualTime()->Unit(benchmark::kMillisecond);

void PrepareBenchmarks()
{
    books();
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kChildVariable))
        return runChild(argc, argv);
    return RunBenchmarkProgram(argc, argv);
}
