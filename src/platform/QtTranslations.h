#pragma once
// The Korean face of Qt itself, for every program of the suite.
class QCoreApplication;
class QTranslator;

namespace hv {

// Korean as the program's locale (the weekday names of every date box, whatever the system's
// language) and Qt's own Korean texts (the Yes/No/OK/Cancel of message boxes, the standard
// dialogs), from the Qt translations installed with the system; installed on the application,
// which owns the translator. Null when they are not installed: the English texts stay.
QTranslator* LoadQtTranslations(QCoreApplication& app);

}  // namespace hv
