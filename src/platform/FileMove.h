#pragma once
// Moving a finished file to its name without ever replacing a file of that name, also when
// another program takes the name at the same moment: the file system itself refuses a name that
// is taken (no test of the name before the move, which another program could beat).
#include <QString>

namespace hv {

enum class FileMove {
    Moved,   // the file has the new name
    Taken,   // a file of that name was there: both files are as they were
    Failed,  // could not be moved (error says why): the file keeps its name
};

// Moves `from` to `to` in the same file system.
FileMove MoveWithoutReplacing(const QString& from, const QString& to, QString* error = nullptr);

}  // namespace hv
