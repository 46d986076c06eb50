/*
 * Finds the program's pictures by base name. find tries the resource folder and then folder(), and
 * in each the extensions png, bmp, jpg, gif and ico in that order, returning the first path that
 * exists. setFolder stores an override in a function-local static, which folder() returns instead
 * of the "image" folder beside the executable.
 */
#include "widgets/ProgramImages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString& folderOverride()
{
    static QString folder;
    return folder;
}

}  // namespace

void ProgramImages::setFolder(const QString& folder)
{
    folderOverride() = folder;
}

QString ProgramImages::folder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("image"));
}

QString ProgramImages::find(const QString& baseName)
{
    static const char* const kExtensions[] = {"png", "bmp", "jpg", "gif", "ico"};
    const QString dirs[] = {QStringLiteral(":/image"), folder()};
    for (const QString& dir : dirs) {
        for (const char* ext : kExtensions) {
            const QString path = QDir(dir).filePath(baseName + QLatin1Char('.') + QLatin1String(ext));
            if (QFileInfo::exists(path))
                return path;
        }
    }
    return {};
}

QIcon ProgramImages::programIcon()
{
    const QString path = find(QStringLiteral("halvane"));
    return path.isEmpty() ? QIcon() : QIcon(path);
}

QString ProgramImages::wallpaperFor(const QString& gridTag)
{
    static const QString kTags = QStringLiteral("SIVE");
    const QString tag = gridTag.trimmed();
    // Exactly one character after trimming: " S " is accepted, "SI" is not.
    if (tag.size() != 1)
        return {};
    // The tag's position in "SIVE" numbers the picture, e.g. "V" at index 2 gives wallpaper3. The
    // match is case-sensitive, so "v" gives "".
    const int n = kTags.indexOf(tag.at(0));
    if (n < 0)
        return {};
    return find(QStringLiteral("wallpaper%1").arg(n + 1));
}
