#include "platform/FileMove.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace hv {

namespace {

FileMove failed(QString* error)
{
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(errno));
    return FileMove::Failed;
}

// The file system does not know the request (an older or foreign file system).
bool unsupported(int e)
{
    return e == EINVAL || e == ENOSYS || e == ENOTSUP || e == EOPNOTSUPP || e == EPERM;
}

}  // namespace

FileMove MoveWithoutReplacing(const QString& from, const QString& to, QString* error)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return FileMove::Moved;
    if (errno == EEXIST)
        return FileMove::Taken;
    if (!unsupported(errno))
        return failed(error);
    // Without the no-replace rename: a second link fails as well when the name is taken.
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return FileMove::Moved;
    }
    if (errno == EEXIST)
        return FileMove::Taken;
    if (!unsupported(errno))
        return failed(error);
    // A file system with neither: the name is tested first, which is all it allows.
    if (QFile::exists(to))
        return FileMove::Taken;
    if (std::rename(source.constData(), target.constData()) == 0)
        return FileMove::Moved;
    return failed(error);
}

}  // namespace hv
