#pragma once
// How a running job holds its temporary (a backup's file beside the book, an archive restore's
// unpack folder): an exclusive lock on it (flock) from before anything is written in it until it
// is removed, so that a later job tells what killed jobs left from what a job at work still uses.
#include <QDateTime>
#include <QString>

namespace upkeep {

// How old an untouched temporary must be to count as left behind where the file system cannot
// tell whether a job holds it.
constexpr qint64 kTempUntouchedSecs = 24 * 60 * 60;

enum class Hold { Held, Free, Unknown };

// Whether a running job holds the file or folder (a link is never followed: Unknown); a free one
// is locked by `fd` until it is closed.
Hold holdOf(const QString& path, int* fd);

// Whether a temporary was left by a killed job: no job holds it, or, where the file system cannot
// tell, it has stood untouched since `touched` for longer than kTempUntouchedSecs.
bool leftBehind(Hold hold, const QDateTime& touched);

// Takes the lock on a new temporary open as `fd`, waiting while a cleaning job holds it (that job
// holds it only while it removes it). True when `path` still names what `fd` is open on; false
// when the cleaning job removed it in the moment before the lock was taken: the temporary is then
// made anew, so that a temporary in use is always a held one.
bool holdUnderName(int fd, const QString& path);

// The lock a job holds on its temporary, released when it goes (after every connection of a
// backup to its file has closed: closing another descriptor of a file ends SQLite's own locks on
// it).
class HeldTemp {
public:
    explicit HeldTemp(int fd) : fd_(fd) {}
    ~HeldTemp();
    HeldTemp(const HeldTemp&) = delete;
    HeldTemp& operator=(const HeldTemp&) = delete;

private:
    int fd_;
};

}  // namespace upkeep
