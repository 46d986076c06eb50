#include "upkeep/UnpackFolders.h"

#include "upkeep/TempHold.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace upkeep {

namespace {

const QString kUnpackStem = QStringLiteral("Halvane-unpack-");

// Removes everything in the folder open as `fd` through the folder itself, never by a path that
// a link could lead elsewhere: a link inside goes, what it names stays.
void emptyFolder(int fd)
{
    const int listed = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    DIR* dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    // Names first, removed after: entries removed while a folder is read may hide others.
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    for (const std::string& name : names) {
        if (::unlinkat(fd, name.c_str(), 0) == 0 || (errno != EISDIR && errno != EPERM))
            continue;
        const int sub = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub < 0)
            continue;
        emptyFolder(sub);
        ::close(sub);
        ::unlinkat(fd, name.c_str(), AT_REMOVEDIR);
    }
}

// Removes the folder open as `fd` with everything in it.
void removeFolder(int fd, const QString& path)
{
    emptyFolder(fd);
    ::rmdir(QFile::encodeName(path).constData());
}

}  // namespace

UnpackFolder::UnpackFolder()
{
    const QString pattern = QDir(QDir::tempPath()).filePath(kUnpackStem + QStringLiteral("XXXXXX"));
    for (int attempt = 0; attempt < 20; ++attempt) {
        QTemporaryDir made(pattern);
        if (!made.isValid()) {
            error_ = made.errorString();
            return;
        }
        // Removed through its hold when it goes; a folder that a cleaning restore removed before
        // it was held is no longer this restore's to remove.
        made.setAutoRemove(false);
        const int fd = ::open(QFile::encodeName(made.path()).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0 && holdUnderName(fd, made.path())) {
            path_ = made.path();
            fd_ = fd;
            return;
        }
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
    }
}

UnpackFolder::~UnpackFolder()
{
    // Still held while it goes, so that no other restore works on it meanwhile.
    if (fd_ >= 0) {
        removeFolder(fd_, path_);
        ::close(fd_);
    }
}

bool UnpackFolder::isValid() const
{
    return fd_ >= 0;
}

QString UnpackFolder::path() const
{
    return path_;
}

QString UnpackFolder::errorString() const
{
    return error_;
}

void RemoveLeftUnpackFolders()
{
    static const QRegularExpression name(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(kUnpackStem) + QStringLiteral("[A-Za-z0-9]{6}")));
    const QDir temp(QDir::tempPath());
    const auto filter = QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System | QDir::NoSymLinks;
    for (const QFileInfo& fi : temp.entryInfoList({kUnpackStem + QLatin1Char('*')}, filter)) {
        if (!name.match(fi.fileName()).hasMatch())
            continue;
        int fd = -1;
        const Hold hold = holdOf(fi.filePath(), &fd);
        if (fd < 0)
            continue;
        if (leftBehind(hold, fi.lastModified()))
            removeFolder(fd, fi.filePath());
        ::close(fd);
    }
}

}  // namespace upkeep
