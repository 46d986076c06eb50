/*
 * Runs the program's start and end. The order is: hold the single-instance guard, take the
 * database folder from the command line or the settings, check for an update, log in, then show
 * the splash and run the event loop. RunSplashSteps loads settings, columns, the contract-price
 * recordset, formats and the own company, then upgrades the schema. OpenMainWindow wires
 * CloseStartupResources to the main window's confirmed exit, and RunHalvane calls it again after
 * app.exec returns.
 */
#include "shell/app/Startup.h"

#include "data/Globals.h"
#include "data/VornDBPro.h"
#include "platform/Settings.h"
#include "shell/app/ContractPriceRecordset.h"
#include "shell/app/FrmLogin.h"
#include "shell/app/FrmMain.h"
#include "shell/app/FrmSplash.h"
#include "shell/app/ProgramDateFormats.h"
#include "shell/app/SchemaUpgrade.h"
#include "shell/app/SingleInstance.h"
#include "shell/app/UpdateCheck.h"
#include "shell/common/Formats.h"
#include "shell/common/Loaders.h"

#include <QApplication>

// The arguments are joined with blanks, so a folder path passed unquoted over several arguments
// reads whole; for example {"D:\My", "Data"} gives "D:\My Data". With no arguments the
// DBLOC/DBPath setting is used.
QString DatabaseFolderFromCommandLine(const QStringList& arguments)
{
    const QString commandLine = arguments.join(QLatin1Char(' '));
    if (!commandLine.isEmpty())
        return commandLine;
    return hv::Settings::get(QStringLiteral("DBLOC"), QStringLiteral("DBPath"));
}

void RunSplashSteps()
{
    LOAD_BAS_SETTINGS();
    LOAD_GRID_COLUMNS();
    gCtpRS.Open();
    SET_PROGRAM_DATE_FORMATS();
    LOAD_OWN_COMPANY();
    UPGRADE_SCHEMA();
}

FrmMain* OpenMainWindow()
{
    auto* main = new FrmMain();
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->onConfirmedExit = CloseStartupResources;
    LOAD_OPTION_VALUES();
    SET_DATA_FORMATS();
    main->show();
    return main;
}

void CloseStartupResources()
{
    gCtpRS.Close();
    gDBPro.reset();
}

int RunHalvane(QApplication& app)
{
    SingleInstance instance;
    // A second running instance quits at once with code 0.
    if (!instance.acquire())
        return 0;
    // mid(1) drops the program's own path from the arguments.
    gDBPath = DatabaseFolderFromCommandLine(QCoreApplication::arguments().mid(1));
    if (UPDATE_CHECK() == UpdateOutcome::Quit)
        return 0;
    if (!RunLogin())
        return 0;  // the log-in has released gDBPro
    // The splash is shown without an owner, and from here the event loop drives the rest of the
    // start.
    auto* splash = new FrmSplash();
    splash->show();
    const int code = app.exec();
    CloseStartupResources();
    return code;
}
