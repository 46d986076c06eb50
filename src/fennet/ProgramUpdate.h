#pragma once
// The update of the main program's file: download over HTTPS into a temporary file beside the
// program, check it against the SHA-256 it was announced with, wait for the running program to
// end, keep the old file as "<program>.old" and rename the new one over the program in one step.
// Any failure leaves the program file as it was; the result says why.
#include "fennet/UpdateRequest.h"

#include <QList>
#include <QSslCertificate>
#include <QString>
#include <functional>

namespace fennet {

class ProgramUpdate {
public:
    struct Settings {
        // Certificates trusted beside the system's (tests trust their own server's).
        QList<QSslCertificate> trusted;
        // No byte for this long ends the transfer.
        int transferTimeoutMs = 60000;
        // How long the main program may take to end.
        int exitWaitMs = 60000;
        // Whether a process still runs; the system's answer by default.
        std::function<bool(qint64 pid)> isRunning;
    };

    struct Result {
        bool replaced = false;  // the new program is in place and checked
        QString failure;        // why not, "" after success
        // The program file may be started: the checked new one, or the old one left untouched.
        bool programWhole = false;
        // The new file was put in the program's place (false: the program file is as it was).
        bool swapped = false;
    };

    static Result run(const UpdateRequest& request, const QString& ownFolder, const Settings& settings);

    // The name the old program is kept under.
    static QString keptName(const QString& program);

    // SHA-256 of a file as lower-case hex; "" when it cannot be read.
    static QString fileSha256(const QString& path);

    static bool processRunning(qint64 pid);
};

}  // namespace fennet
