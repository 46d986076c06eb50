#pragma once
// What the update check hands the downloader on its command line, in this order: the HTTPS address
// of the new program file, its SHA-256 (hex), the program file to replace and the id of the
// process (the running main program) whose end the swap waits for.
#include <QString>
#include <QStringList>
#include <QUrl>

namespace fennet {

// The answer to a start without arguments.
inline const QString kNothingRequested = QStringLiteral(
    "업데이트할 내용이 전달되지 않아 아무것도 바꾸지 않았습니다.\n"
    "업데이트는 프로그램을 시작할 때 새 버전을 알리면 그 안내에 따라 진행됩니다.");

struct UpdateRequest {
    QUrl download;
    QString sha256;   // lower-case hex
    QString program;  // the program file to replace
    qint64 pid = 0;   // the process to wait for; 0 when none was given

    static UpdateRequest fromArguments(const QStringList& arguments);

    // Started without any argument (by hand, not by the update check): nothing to update.
    bool empty() const { return !given_; }

    // Why the request may not run ("" when it may): only an HTTPS address, a SHA-256 of 64 hex
    // digits, a program file that lies in ownFolder once every link on its way is followed (the
    // downloader replaces nothing else) and a process id that is a number.
    QString refusal(const QString& ownFolder) const;

private:
    bool pidValid_ = true;
    bool given_ = false;
};

}  // namespace fennet
