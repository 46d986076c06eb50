/*
 * Parses the four positional arguments into an UpdateRequest and checks them in a fixed order,
 * returning the first reason for refusal. A missing argument reads as empty, so a short command
 * line fails at the check for its first missing part.
 */
#include "fennet/UpdateRequest.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace fennet {

UpdateRequest UpdateRequest::fromArguments(const QStringList& arguments)
{
    UpdateRequest r;
    for (const QString& a : arguments)
        r.given_ = r.given_ || !a.trimmed().isEmpty();
    r.download = QUrl(arguments.value(0).trimmed(), QUrl::StrictMode);
    r.sha256 = arguments.value(1).trimmed().toLower();
    r.program = arguments.value(2);
    const QString pid = arguments.value(3).trimmed();
    if (!pid.isEmpty())
        r.pid = pid.toLongLong(&r.pidValid_);
    // An empty pid leaves 0 and counts as valid. "abc" fails the conversion, and "-5" is turned
    // down here.
    if (r.pid < 0)
        r.pidValid_ = false;
    return r;
}

QString UpdateRequest::refusal(const QString& ownFolder) const
{
    if (empty())
        return kNothingRequested;
    if (download.isEmpty())
        return QStringLiteral("내려받을 HTTPS 주소가 전달되지 않았습니다.");
    if (!download.isValid() || download.scheme() != QLatin1String("https") || download.host().isEmpty())
        return QStringLiteral("내려받을 주소가 HTTPS 주소가 아닙니다: %1").arg(download.toDisplayString());
    static const QRegularExpression hex64(QStringLiteral("^[0-9a-f]{64}$"));
    if (sha256.isEmpty())
        return QStringLiteral("새 프로그램의 검사값(SHA-256)이 없어 내려받지 않습니다.");
    if (!hex64.match(sha256).hasMatch())
        return QStringLiteral("새 프로그램의 검사값(SHA-256)이 올바르지 않습니다: %1").arg(sha256);
    const QFileInfo fi(program);
    if (program.isEmpty() || !fi.isFile())
        return QStringLiteral("바꿀 프로그램 파일이 없습니다: %1").arg(program);
    // A link is followed to the file it names: that file is the one the swap would replace.
    const QFileInfo target(fi.canonicalFilePath());
    // An empty canonical path means the link or file could not be resolved. Both folders are
    // compared canonically, so links on either side do not matter.
    if (target.filePath().isEmpty() || QDir(target.absolutePath()).canonicalPath() != QDir(ownFolder).canonicalPath())
        return QStringLiteral("바꿀 프로그램 파일이 업데이트 프로그램과 같은 폴더에 있지 않습니다: %1").arg(program);
    if (!pidValid_)
        return QStringLiteral("기다릴 프로그램의 프로세스 번호가 올바르지 않습니다.");
    return QString();
}

}  // namespace fennet
