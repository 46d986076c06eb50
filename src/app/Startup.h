#pragma once
// The start-up sequence of the program, step by step:
//   single instance -> database folder -> update check -> log-in -> splash
//   (settings, grid columns, contract-price recordset, date formats, own
//   company, schema upgrade) -> main window (option values, display formats).
#include "platform/QtTranslations.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class MainWindow;
class QApplication;

// Korean as the program's locale and Qt's own Korean texts: the routine every program of the suite
// starts with.
using hv::LoadQtTranslations;

// The database folder from the program's arguments (without the program name): all of them joined
// by blanks, not trimmed, when that is not empty; else the settings value DBLOC/DBPath; else "".
QString DatabaseFolderFromCommandLine(const QStringList& arguments);

// The steps before the log-in: gDBPath from the command line (DatabaseFolderFromCommandLine; the
// line is a folder and nothing else, the upkeep program's switches run only there), then the update
// check. The program's exit code when the check ends it, else nothing and the log-in follows.
std::optional<int> StartBeforeLogIn(const QStringList& arguments);

// The splash window's work before the main window, in order: LOAD_BAS_SETTINGS, LOAD_GRID_COLUMNS,
// the contract-price recordset gCtpRS, the program's date formats, LOAD_OWN_COMPANY, UPGRADE_SCHEMA
// and MAKE_WORK_DATABASE.
std::vector<std::function<void()>> SplashSteps();

// The start-up's schema upgrade on gDBPro (nothing when it is not open); its notices are shown.
void UPGRADE_SCHEMA();

// The work database of gDBPath made where it is missing (a company made before it came with
// every new one); a failure is shown.
void MAKE_WORK_DATABASE();

// Creates the main window with its exit hook, loads the option values and the display formats and
// shows it. The window deletes itself when it closes.
MainWindow* OpenMainWindow();

// The confirmed exit: closes gCtpRS and releases gDBPro (which closes the connection).
void CloseStartupResources();

// The whole program after the application object exists; returns the exit code.
int RunHalvane(QApplication& app);
