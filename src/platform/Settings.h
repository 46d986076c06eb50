#pragma once
// Per-user program settings, addressed by section and key under the
// application name "Halvane" (the store that the main program and its
// companion programs share). Values are read with a default and written as text.
#include <QString>

namespace hv {

class Settings {
public:
    static QString get(const QString& section, const QString& key, const QString& defaultValue = QString());
    static void put(const QString& section, const QString& key, const QString& value);
    static void remove(const QString& section, const QString& key);

    // Tests point the store at a file of their own; an empty path restores the user's store.
    static void useFile(const QString& iniPath);
};

}  // namespace hv
