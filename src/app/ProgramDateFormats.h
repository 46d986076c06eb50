#pragma once
// The program's own date and time formats. Dates are shown and typed as
// "yyyy-MM-dd" and times as "HH:mm:ss" whatever the user's regional settings
// are; the system's settings are left alone. Once set, every date, time and
// date-time box of the program that keeps the default format of its locale
// shows the program's format instead (a box that chose a format keeps it).
#include <QString>

inline const QString kProgramDateFormat = QStringLiteral("yyyy-MM-dd");
inline const QString kProgramTimeFormat = QStringLiteral("HH:mm:ss");
inline const QString kProgramDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Installs the formats for the running application (once; later calls do nothing).
void SET_PROGRAM_DATE_FORMATS();
