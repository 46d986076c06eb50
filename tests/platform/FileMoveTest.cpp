// A file moved to a name that is free gets it; to a name that is taken, both files stay as they
// were, whatever the timing (the file system refuses the name).
#include "platform/FileMove.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as "(none)", so a missing target is told apart from an empty
// one.
QByteArray contentOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

TEST(FileMoveTest, AFileGetsAFreeNameAndNeverReplacesAnother)
{
    QTemporaryDir dir;
    const auto path = [&dir](const char* name) { return dir.filePath(QString::fromUtf8(name)); };
    const auto write = [](const QString& file, const QByteArray& content) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    };
    // Each case sets up one outcome. A free name is Moved. A taken name is Taken, and both files
    // keep their contents. A target in a folder that does not exist is Failed.
    const struct {
        const char* target;
        bool taken;
        hv::FileMove outcome;
    } cases[] = {
        {"26121409.BAK", false, hv::FileMove::Moved},
        {"26121409_2.BAK", true, hv::FileMove::Taken},
        {"없는폴더/26121409.BAK", false, hv::FileMove::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        // Every case writes the same hidden source name afresh, and the source is removed at the
        // end of the case.
        const QString source = path(".AbCd12.BAK.part");
        write(source, "new backup");
        if (c.taken)
            write(path(c.target), "earlier backup");
        QString error;
        EXPECT_EQ(hv::MoveWithoutReplacing(source, path(c.target), &error), c.outcome);
        // The source must be gone only after a move. A refused or failed move leaves it in place.
        EXPECT_EQ(QFile::exists(source), c.outcome != hv::FileMove::Moved);
        EXPECT_EQ(contentOf(path(c.target)), c.outcome == hv::FileMove::Moved ? "new backup"
                                             : c.taken                        ? "earlier backup"
                                                                              : "(none)");
        // Only Failed fills in the error text. Taken is a reported outcome, not an error.
        EXPECT_EQ(error.isEmpty(), c.outcome != hv::FileMove::Failed);
        // The next case must start without a leftover source.
        QFile::remove(source);
    }
}

}  // namespace
