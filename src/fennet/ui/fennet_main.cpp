// The update downloader: started by the main program's update check with the download address,
// its SHA-256, the program file to replace and the main program's process id.
#include "fennet/UpdateRequest.h"
#include "fennet/ui/UpdateWindow.h"

#include "platform/QtTranslations.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fennet"));
    hv::LoadQtTranslations(app);
    const QString ownFolder = QCoreApplication::applicationDirPath();
    fennet::UpdateWindow window(fennet::UpdateRequest::fromArguments(QCoreApplication::arguments().mid(1)), ownFolder);
    window.exec();
    return window.result().replaced ? 0 : 1;
}
