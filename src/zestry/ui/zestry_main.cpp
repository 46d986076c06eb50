// The company launcher: starts the main program on one of up to four company databases.
#include "zestry/ui/LauncherWindow.h"

#include "platform/QtTranslations.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zestry"));
    hv::LoadQtTranslations(app);
    zestry::LauncherWindow window(QCoreApplication::applicationDirPath());
    window.exec();
    return 0;
}
