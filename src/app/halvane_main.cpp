// Start-up of the main program.
#include "app/Startup.h"
#include "app/UpdateCheck.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Halvane"));
    // This is the same version string that UpdateCheck::run compares against by default.
    QApplication::setApplicationVersion(kHalvaneVersion);
    LoadQtTranslations(app);
    return RunHalvane(app);
}
