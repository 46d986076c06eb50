#pragma once
#include <QString>

// Whether the user may use a button of a window (menu caption, window caption, button caption).
// Every user may: it answers true in every case.
bool USER_RIGHT_OK(const QString& menuCaption, const QString& windowCaption, const QString& buttonCaption);
