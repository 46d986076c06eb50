#pragma once
// What the update check hands the downloader on its command line, in this order: the HTTPS address
// of the new program file, its SHA-256 (hex), the program file to replace and the id of the
// process (the running main program) whose end the swap waits for.
#include <QString>
#include <QStringList>
#include <QUrl>

namespace fennet {

struct UpdateRequest {
    QUrl download;
    QString sha256;   // lower-case hex
    QString program;  // the program file to replace
    qint64 pid = 0;   // the process to wait for; 0 when none was given

    static UpdateRequest fromArguments(const QStringList& arguments);

    // Why the request may not run ("" when it may): only an HTTPS address, a SHA-256 of 64 hex
    // digits, a program file that exists in ownFolder (the downloader replaces nothing else) and a
    // process id that is a number.
    QString refusal(const QString& ownFolder) const;

private:
    bool pidValid_ = true;
};

}  // namespace fennet
