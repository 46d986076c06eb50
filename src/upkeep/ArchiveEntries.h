#pragma once
// The entries of a compressed backup as its own headers name them, read before anything is
// unpacked: the restore lets the archiver write only what it has seen here.
#include <QString>
#include <vector>

namespace upkeep {

struct ArchiveEntry {
    QString name;       // as stored, '/' or '\' between folders when there are any
    int fileType = 0;   // 0 binary, 1 text; other kinds are folders, labels, chapters, links
    bool plainFile() const { return fileType == 0 || fileType == 1; }
};

// The entries of the archive in their order. False, with the reason in `error`, when the file is
// no archive that can be read whole (its first header is not at its start, a header's check sum
// is wrong, a header or an entry runs past the end of the file, or it ends without its end mark).
bool ReadArchiveEntries(const QString& archive, std::vector<ArchiveEntry>* entries, QString* error);

// True when the name is a file name without any folder part: no '/' or '\', no drive, not "."
// or "..", no control character.
bool IsBareFileName(const QString& name);

}  // namespace upkeep
