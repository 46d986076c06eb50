#pragma once
// The program's main window, for the routines that place windows relative to it.
// The main window sets it when it is created; it reads as null before that and
// after the main window is gone.
#include <QMainWindow>
#include <QPointer>

inline QPointer<QMainWindow> gMainForm;
