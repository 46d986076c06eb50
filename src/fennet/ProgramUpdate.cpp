/*
 * Replaces a program file with a downloaded one in checked steps. run first applies the request's
 * refusal. It then streams the download into a QSaveFile and a SHA-256 hash at once, compares the
 * hash, waits for the named process to end, copies the old file to its kept name, and only then
 * commits the save file over the program. Every failure before the commit cancels the save file,
 * so the program file stays untouched. After the commit the placed file is hashed again, and the
 * result records whether it is the announced one.
 */
#include "fennet/ProgramUpdate.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#endif

namespace fennet {

namespace {

// Fetches the address into the open file and hashes what it writes; "" on success, else why not.
QString download(const QUrl& url, QSaveFile& file, QCryptographicHash& hash, const ProgramUpdate::Settings& settings)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    if (!settings.trusted.isEmpty())
        tls.addCaCertificates(settings.trusted);
    request.setSslConfiguration(tls);
    // Redirects stay on HTTPS.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(settings.transferTimeoutMs);

    QNetworkReply* reply = manager.get(request);
    qint64 received = 0;
    bool writeFailed = false;
    // Each chunk goes to the hash and the file as it arrives, so the hash covers exactly the bytes
    // written and the whole file never sits in memory.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        const QByteArray chunk = reply->readAll();
        received += chunk.size();
        hash.addData(chunk);
        if (file.write(chunk) != chunk.size())
            writeFailed = true;
    });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply already finished would never emit finished again, so the loop is entered only while
    // it runs. User input is held back meanwhile.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Bytes still buffered after finished are taken here, so none escape the hash and the file.
    const QByteArray rest = reply->readAll();
    received += rest.size();
    hash.addData(rest);
    if (file.write(rest) != rest.size())
        writeFailed = true;

    QString failure;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // The first matching check gives the failure. Example: Content-Length 1000 with 900 bytes
    // received yields "(900 / 1000 바이트)". A missing status reads as 0 and fails the 200 to 299
    // range.
    if (reply->error() != QNetworkReply::NoError)
        failure = QStringLiteral("내려받지 못했습니다: %1").arg(reply->errorString());
    else if (reply->url().scheme() != QLatin1String("https"))
        failure = QStringLiteral("HTTPS가 아닌 주소로 넘어가 내려받지 않았습니다.");
    else if (status < 200 || status >= 300)
        failure = QStringLiteral("서버가 파일을 주지 않았습니다 (HTTP %1).").arg(status);
    else if (length.isValid() && length.toLongLong() != received)
        failure = QStringLiteral("내려받은 파일이 완전하지 않습니다 (%1 / %2 바이트).")
                      .arg(received)
                      .arg(length.toLongLong());
    else if (writeFailed)
        failure = QStringLiteral("내려받은 파일을 쓰지 못했습니다: %1").arg(file.errorString());
    reply->deleteLater();
    return failure;
}

bool waitForExit(qint64 pid, const ProgramUpdate::Settings& settings)
{
    // A pid of 0, the value when none was given, means there is nothing to wait for.
    if (pid <= 0)
        return true;
    const auto running = settings.isRunning ? settings.isRunning : ProgramUpdate::processRunning;
    const QDeadlineTimer deadline(settings.exitWaitMs);
    // Polls every 50 ms until the process is gone. With exitWaitMs 60000 that is at most about
    // 1200 checks before giving up.
    while (running(pid)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

// The old program under its kept name, replacing an older kept copy.
bool keepOld(const QString& program, QString* error)
{
    const QString kept = ProgramUpdate::keptName(program);
    // QFile::copy does not overwrite an existing file, so an older kept copy is removed first.
    if (QFile::exists(kept) && !QFile::remove(kept)) {
        *error = QStringLiteral("이전 보관 파일을 지우지 못했습니다: %1").arg(kept);
        return false;
    }
    QFile old(program);
    // A copy, not a rename, keeps the program file in its place until the commit.
    if (!old.copy(kept)) {
        *error = QStringLiteral("기존 프로그램을 보관하지 못했습니다: %1").arg(old.errorString());
        return false;
    }
    return true;
}

}  // namespace

QString ProgramUpdate::keptName(const QString& program)
{
    return program + QStringLiteral(".old");
}

QString ProgramUpdate::fileSha256(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // An unreadable file gives "", which never equals a 64-digit hash.
    if (!hash.addData(&f))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

bool ProgramUpdate::processRunning(qint64 pid)
{
#ifdef Q_OS_WIN
    // A process that cannot be opened is taken as not running.
    HANDLE h = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (!h)
        return false;
    // With a zero wait, WAIT_TIMEOUT means the process has not yet signalled its end.
    const bool running = WaitForSingleObject(h, 0) == WAIT_TIMEOUT;
    CloseHandle(h);
    return running;
#else
    // A process of another user answers EPERM: it runs all the same.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
#endif
}

ProgramUpdate::Result ProgramUpdate::run(const UpdateRequest& request, const QString& ownFolder,
                                         const Settings& settings)
{
    Result result;
    // Until the swap the program file is never touched: it stays whole when it was.
    const QFileInfo program(request.program);
    // Set before any check, so an early refusal still reports whether the untouched file may be
    // started.
    result.programWhole = program.isFile() && program.isExecutable();
    result.failure = request.refusal(ownFolder);
    if (!result.failure.isEmpty())
        return result;

    // The file the request names once links are followed: the refusal checked that one.
    const QString target = program.canonicalFilePath();
    // QSaveFile writes beside the program and renames over it only at commit; a file not
    // committed is removed.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        result.failure = QStringLiteral("프로그램 폴더에 임시 파일을 만들지 못했습니다: %1").arg(file.errorString());
        return result;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    result.failure = download(request.download, file, hash, settings);
    if (!result.failure.isEmpty()) {
        file.cancelWriting();
        return result;
    }
    const QString got = QString::fromLatin1(hash.result().toHex());
    // refusal already required 64 lower-case hex digits and toHex gives lower-case, so a plain
    // string comparison decides.
    if (got != request.sha256) {
        file.cancelWriting();
        result.failure = QStringLiteral("내려받은 파일의 검사값이 맞지 않습니다 (받은 값 %1).").arg(got);
        return result;
    }
    // The wait comes only after the download and the check, so the main program keeps running
    // while the file is fetched.
    if (!waitForExit(request.pid, settings)) {
        file.cancelWriting();
        result.failure = QStringLiteral("실행 중인 프로그램(프로세스 %1)이 끝나지 않아 바꾸지 못했습니다.").arg(request.pid);
        return result;
    }
    if (!keepOld(target, &result.failure)) {
        file.cancelWriting();
        return result;
    }
    // The new file takes the old file's permissions, with owner read and execute added.
    file.setPermissions(program.permissions() | QFile::ExeOwner | QFile::ReadOwner);
    if (!file.commit()) {
        result.failure = QStringLiteral("프로그램 파일을 바꾸지 못했습니다: %1").arg(file.errorString());
        return result;
    }
    result.swapped = true;
    // The file that now stands under the program's name must be the announced one.
    const QString placed = fileSha256(target);
    // From here on the program file is the new one, so programWhole depends only on this second
    // hash.
    result.programWhole = placed == request.sha256;
    if (!result.programWhole) {
        result.failure = QStringLiteral("바꾼 프로그램 파일이 온전하지 않습니다. 보관된 파일: %1").arg(keptName(target));
        return result;
    }
    result.replaced = true;
    return result;
}

}  // namespace fennet
