#pragma once
// The private folders archive restores unpack into: in the system temporary folder, under one
// name pattern whichever program of the suite restores ("Halvane-unpack-" and six letters or
// digits), each held by its restore (TempHold.h) from its making until it is removed. A restore
// that is killed leaves its folder, with the unpacked book, behind; the next one removes it.
#include <QString>

namespace upkeep {

// A new unpack folder, held and then removed with everything in it when it goes.
class UnpackFolder {
public:
    UnpackFolder();
    ~UnpackFolder();
    UnpackFolder(const UnpackFolder&) = delete;
    UnpackFolder& operator=(const UnpackFolder&) = delete;

    bool isValid() const;
    QString path() const;
    // Why no folder could be made.
    QString errorString() const;

private:
    QString path_;
    int fd_ = -1;
    QString error_;
};

// Removes the unpack folders that killed restores left: folders (never links) of the pattern's
// exact name directly in the temporary folder that no running restore holds, or, where the file
// system cannot tell, that have been untouched for long. Links inside them go without what they
// name. Nothing of another name is touched.
void RemoveLeftUnpackFolders();

}  // namespace upkeep
