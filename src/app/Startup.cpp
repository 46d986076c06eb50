/*
 * Shared state lives in the session (gDBPath, gDBPro) and the global recordset gCtpRS; the splash
 * steps fill it and CloseStartupResources releases it. That release runs both from the main
 * window's confirmed exit and again after the event loop ends.
 */
#include "app/Startup.h"

#include "data/Session.h"
#include "data/VornDBPro.h"
#include "data/WorkFile.h"
#include "platform/Settings.h"
#include "platform/ui/MessageService.h"
#include "app/ContractPriceRecordset.h"
#include "app/LoginWindow.h"
#include "app/MainWindow.h"
#include "app/SplashWindow.h"
#include "app/ProgramDateFormats.h"
#include "data/SchemaUpgrade.h"
#include "app/SingleInstance.h"
#include "app/UpdateCheck.h"
#include "common/Formats.h"
#include "common/Loaders.h"
#include "widgets/OffThread.h"

#include <QApplication>

QString DatabaseFolderFromCommandLine(const QStringList& arguments)
{
    // E.g. arguments {"/srv/my", "books"} give "/srv/my books", so a folder path with a blank that
    // was split into several arguments is joined again; an empty list gives "" and falls back to
    // the settings.
    const QString commandLine = arguments.join(QLatin1Char(' '));
    if (!commandLine.isEmpty())
        return commandLine;
    return hv::Settings::get(QStringLiteral("DBLOC"), QStringLiteral("DBPath"));
}

std::vector<std::function<void()>> SplashSteps()
{
    return {
        [] { LOAD_BAS_SETTINGS(); },
        [] { LOAD_GRID_COLUMNS(); },
        [] { gCtpRS.Open(); },
        [] { SET_PROGRAM_DATE_FORMATS(); },
        [] {
            if (const auto missing = LOAD_OWN_COMPANY())
                hv::MessageService::show(*missing);
        },
        [] { UPGRADE_SCHEMA(); },
        [] { MAKE_WORK_DATABASE(); },
    };
}

void MAKE_WORK_DATABASE()
{
    if (hv::session().gDBPath.isEmpty())
        return;
    for (const hv::Notice& n : WorkFile::createWhenMissing(hv::session().gDBPath))
        hv::MessageService::show(n);
}

void UPGRADE_SCHEMA()
{
    if (!hv::session().gDBPro || !hv::session().gDBPro->isOpen())
        return;
    // An older release's large book can take minutes: the upgrade runs on a connection of its own
    // off the window's thread, so that the splash keeps painting, while the session's waits. The
    // splash refuses a close meanwhile without a word: it has nothing to answer with and goes by
    // itself once the main window opens.
    const QString file = hv::session().gDBPro->fileName();
    // The lambda captures by reference, so RunOffThread has to return only when the work is done;
    // the notices are then shown on the window's thread.
    std::vector<hv::Notice> notices;
    hv::RunOffThread(
        [&file, &notices] {
            VornDBPro db;
            // A failed open becomes a single critical notice carrying the connection's
            // description.
            notices = db.DBOpen(file)
                          ? UpgradeCompanyDatabase(db)
                          : std::vector<hv::Notice>{{db.Description(), QStringLiteral("오류"), hv::MsgIcon::Critical}};
        },
        QString());
    for (const hv::Notice& n : notices)
        hv::MessageService::show(n);
}

MainWindow* OpenMainWindow()
{
    auto* main = new MainWindow();
    main->setAttribute(Qt::WA_DeleteOnClose);
    // The same resources are closed again by RunHalvane after exec returns, so on a confirmed exit
    // CloseStartupResources runs twice.
    main->onConfirmedExit = CloseStartupResources;
    LOAD_OPTION_VALUES();
    SET_DATA_FORMATS();
    main->show();
    return main;
}

std::optional<int> StartBeforeLogIn(const QStringList& arguments)
{
    hv::session().gDBPath = DatabaseFolderFromCommandLine(arguments);
    if (UPDATE_CHECK() == UpdateOutcome::Quit)
        return 0;
    return std::nullopt;
}

void CloseStartupResources()
{
    gCtpRS.Close();
    hv::session().gDBPro.reset();
}

int RunHalvane(QApplication& app)
{
    SingleInstance instance;
    if (!instance.acquire())
        return 0;
    if (const std::optional<int> code = StartBeforeLogIn(QCoreApplication::arguments().mid(1)))
        return *code;
    if (!RunLogin())
        return 0;  // the log-in has released gDBPro
    auto* splash = new SplashWindow(SplashSteps(), OpenMainWindow);
    splash->show();
    const int code = app.exec();
    CloseStartupResources();
    return code;
}
