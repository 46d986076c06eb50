/*
 * Runs the start-up update check. It reads the skip flag and the address from the "UPDATE"
 * settings, fetches the version table with a blocking GET, and keeps the row with the highest
 * ver_id. It shows that row's notice, and when the row's version is newer and it names an HTTPS
 * download with a 64-digit SHA-256, it asks the user and starts the downloader. The process start
 * goes through one function-local static starter that run, setProcessStarter and
 * resetProcessStarter share, so tests can swap it. Every failed or declined step returns Continue;
 * only a started downloader returns Quit.
 */
#include "app/UpdateCheck.h"

#include "platform/ui/MessageService.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QVersionNumber>

const QString UpdateCheck::kNoticeTitle = QStringLiteral("공지사항");
const QString UpdateCheck::kQuestionTitle = QStringLiteral("업데이트");
const QString UpdateCheck::kQuestion =
    QStringLiteral("새로운 버전(%1)이 있습니다.  업데이트 하시겠습니까?              ");

namespace {

const QString kSection = QStringLiteral("UPDATE");
const QString kKeySkip = QStringLiteral("CHK");
const QString kKeyAddress = QStringLiteral("URL");

bool startDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

// A function-local static, built on first use; run, setProcessStarter and resetProcessStarter all
// read or replace this one object.
UpdateCheck::ProcessStarter& starter()
{
    static UpdateCheck::ProcessStarter s = startDetached;
    return s;
}

// A row needs ver_id as a JSON number or a numeric string; an object without it, or with any other
// kind, is dropped. A string that toLongLong cannot read still gives a row with verId 0.
std::optional<VersionRow> rowOf(const QJsonValue& v)
{
    if (!v.isObject())
        return std::nullopt;
    const QJsonObject o = v.toObject();
    const QJsonValue id = o.value(QStringLiteral("ver_id"));
    VersionRow row;
    // The cast truncates toward zero: a ver_id of 12.9 counts as 12.
    if (id.isDouble())
        row.verId = static_cast<qint64>(id.toDouble());
    else if (id.isString())
        row.verId = id.toString().trimmed().toLongLong();
    else
        return std::nullopt;
    row.version = o.value(QStringLiteral("version")).toString().trimmed();
    row.notice = o.value(QStringLiteral("notice")).toString();
    row.download = o.value(QStringLiteral("download")).toString().trimmed();
    // Lowercased so that upper-case hex from the table still matches the lower-case-only pattern
    // in offersDownload.
    row.sha256 = o.value(QStringLiteral("sha256")).toString().trimmed().toLower();
    return row;
}

}  // namespace

bool VersionRow::offersDownload() const
{
    static const QRegularExpression hex64(QStringLiteral("^[0-9a-f]{64}$"));
    // Strict parsing makes an address with characters that are invalid in a URL count as invalid,
    // so no download is offered for it.
    const QUrl url(download, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty() &&
           hex64.match(sha256).hasMatch();
}

std::optional<VersionRow> UpdateCheck::parse(const QByteArray& body)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    // A single object is the only row; otherwise the document's array is scanned.
    if (doc.isObject())
        return rowOf(doc.object());
    std::optional<VersionRow> best;
    for (const QJsonValue& v : doc.array()) {
        const std::optional<VersionRow> row = rowOf(v);
        // The strict ">" keeps the first of equal ids: ids 3, 7, 7 pick the first 7. An empty
        // array, or one with no readable row, returns nothing.
        if (row && (!best || row->verId > best->verId))
            best = row;
    }
    return best;
}

std::optional<QByteArray> UpdateCheck::fetch(const QUrl& url, int timeoutMs)
{
    // An address without a scheme, such as a bare host name, is refused before any request is
    // made.
    if (!url.isValid() || url.scheme().isEmpty())
        return std::nullopt;
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The guard ends the wait even if finished never arrives, half a second after the transfer
    // timeout: 3000 ms gives 3500 ms.
    guard.start(timeoutMs + 500);
    // User input is held back while waiting, so the window takes no clicks or keys during the
    // check; other events still run.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    std::optional<QByteArray> body;
    if (reply->isFinished() && reply->error() == QNetworkReply::NoError) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Status 0 means the reply carries no HTTP status, as with a non-HTTP scheme; that body is
        // still taken.
        if (status == 0 || (status >= 200 && status < 300))
            body = reply->readAll();
    } else if (!reply->isFinished()) {
        // Reached only when the guard fired first; the request is aborted so it does not go on
        // after this function returns.
        reply->abort();
    }
    reply->deleteLater();
    return body;
}

QString UpdateCheck::downloaderPath()
{
#ifdef Q_OS_WIN
    const QString file = QStringLiteral("Fennet.exe");
#else
    const QString file = QStringLiteral("Fennet");
#endif
    // The downloader is looked up beside the running executable, with ".exe" on Windows.
    return QDir(QCoreApplication::applicationDirPath()).filePath(file);
}

QStringList UpdateCheck::downloaderArguments(const VersionRow& row)
{
    // The downloader reads these arguments by position: address, checksum, file to replace, and
    // the process id to wait for.
    return {row.download, row.sha256, QCoreApplication::applicationFilePath(),
            QString::number(QCoreApplication::applicationPid())};
}

void UpdateCheck::setProcessStarter(ProcessStarter s)
{
    // An empty function falls back to the default, so starter() always holds something callable.
    starter() = s ? std::move(s) : ProcessStarter(startDetached);
}

void UpdateCheck::resetProcessStarter()
{
    starter() = startDetached;
}

UpdateOutcome UpdateCheck::run(const QString& programVersion, int timeoutMs)
{
    // Only an exact "Y" after trimming skips; "y" or "YES" run the check.
    if (hv::Settings::get(kSection, kKeySkip).trimmed() == QLatin1String("Y"))
        return UpdateOutcome::Continue;
    const QString address = hv::Settings::get(kSection, kKeyAddress).trimmed();
    if (address.isEmpty())
        return UpdateOutcome::Continue;
    const std::optional<QByteArray> body = fetch(QUrl(address), timeoutMs);
    if (!body)
        return UpdateOutcome::Continue;
    const std::optional<VersionRow> row = parse(*body);
    if (!row)
        return UpdateOutcome::Continue;

    // The notice is shown before any version comparison, so it appears even when no update is
    // offered.
    if (!row->notice.trimmed().isEmpty())
        hv::MessageService::show(row->notice, kNoticeTitle, hv::MsgIcon::Information);

    const QVersionNumber theirs = QVersionNumber::fromString(row->version);
    const QVersionNumber ours = QVersionNumber::fromString(programVersion);
    // A version that cannot be parsed gives a null number and ends the check. The comparison goes
    // segment by segment, so "1.10.0" is above "1.9.0"; an equal version is no update.
    if (theirs.isNull() || QVersionNumber::compare(theirs, ours) <= 0)
        return UpdateOutcome::Continue;
    // Without a checksum the downloaded file could not be checked: no update is offered.
    if (!row->offersDownload())
        return UpdateOutcome::Continue;
    const hv::MsgAnswer answer = hv::MessageService::show(kQuestion.arg(row->version), kQuestionTitle,
                                                          hv::MsgIcon::Question, hv::MsgButtons::YesNo);
    if (answer != hv::MsgAnswer::Yes)
        return UpdateOutcome::Continue;
    // A downloader that cannot be started leaves the program running as it is.
    if (!starter()(downloaderPath(), downloaderArguments(*row)))
        return UpdateOutcome::Continue;
    // Quit tells the start-up to end, so the downloader, which waits for this process id, can
    // replace the program file.
    return UpdateOutcome::Quit;
}

UpdateOutcome UPDATE_CHECK()
{
    // Uses the built-in program version and the default 3000 ms timeout.
    return UpdateCheck::run();
}
