/*
 * Sets Korean as the default locale and installs Qt's own Korean translations on the application.
 */
#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace hv {

QTranslator* LoadQtTranslations(QCoreApplication& app)
{
    const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    // The locale is set before loading, so it stays Korean even when no translation file is found.
    QLocale::setDefault(korean);
    // Parented to the application, which deletes it later; on a failed load it is deleted here
    // instead.
    auto* translator = new QTranslator(&app);
    if (!translator->load(korean, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

}  // namespace hv
