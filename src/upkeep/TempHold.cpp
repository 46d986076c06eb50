/*
 * Tries exclusive flock locks on temporaries opened without following links, to tell held ones
 * from free or unknowable ones, and locks a job's own new temporary, then checks that its path
 * still names it.
 */
#include "upkeep/TempHold.h"

#include "data/Clock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace upkeep {

Hold holdOf(const QString& path, int* fd)
{
    *fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (*fd < 0)
        return Hold::Unknown;
    if (::flock(*fd, LOCK_EX | LOCK_NB) == 0)
        return Hold::Free;
    return errno == EWOULDBLOCK ? Hold::Held : Hold::Unknown;
}

bool leftBehind(Hold hold, const QDateTime& touched)
{
    return hold == Hold::Free || (hold == Hold::Unknown && touched.secsTo(hv::clock::now()) > kTempUntouchedSecs);
}

bool holdUnderName(int fd, const QString& path)
{
    ::flock(fd, LOCK_EX);
    struct stat mine = {};
    struct stat named = {};
    // Compares the device and inode of the descriptor with those lstat finds at the path, so a
    // name that was removed or replaced either differs or fails.
    return ::fstat(fd, &mine) == 0 && ::lstat(QFile::encodeName(path).constData(), &named) == 0 &&
           mine.st_dev == named.st_dev && mine.st_ino == named.st_ino;
}

HeldTemp::~HeldTemp()
{
    if (fd_ >= 0)
        ::close(fd_);
}

}  // namespace upkeep
