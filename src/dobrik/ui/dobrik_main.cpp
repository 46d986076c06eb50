// The upkeep program: backup, restore, compact and repair of the company database and its folder,
// also unattended from its command line.
#include "dobrik/ui/UpkeepMenuWindow.h"

#include "platform/QtTranslations.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dobrik"));
    hv::LoadQtTranslations(app);
    dobrik::UpkeepMenuWindow window(QCoreApplication::arguments().mid(1));
    window.show();
    const int code = app.exec();
    return window.unattendedExit().value_or(code);
}
