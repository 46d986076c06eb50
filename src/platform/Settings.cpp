/*
 * Reads and writes single string values in an INI settings file. Each call opens a fresh
 * QSettings, so the only state shared between calls is the override path set by useFile. put and
 * remove sync at once, so a write is on disk before the call returns.
 */
#include "platform/Settings.h"

#include <QSettings>
#include <memory>

namespace hv {
namespace {

// A function-local static shared by all calls. Empty means the per-user settings file.
QString& overridePath()
{
    static QString path;
    return path;
}

std::unique_ptr<QSettings> open()
{
    if (!overridePath().isEmpty())
        return std::make_unique<QSettings>(overridePath(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Halvane"),
                                       QStringLiteral("Halvane"));
}

// The "section/key" form places the key inside the INI group of that section.
QString fullKey(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

}  // namespace

QString Settings::get(const QString& section, const QString& key, const QString& defaultValue)
{
    auto s = open();
    return s->value(fullKey(section, key), defaultValue).toString();
}

void Settings::put(const QString& section, const QString& key, const QString& value)
{
    auto s = open();
    s->setValue(fullKey(section, key), value);
    s->sync();
}

void Settings::remove(const QString& section, const QString& key)
{
    auto s = open();
    s->remove(fullKey(section, key));
    s->sync();
}

void Settings::useFile(const QString& iniPath)
{
    // Affects every later call. An empty path returns to the per-user file.
    overridePath() = iniPath;
}

}  // namespace hv
