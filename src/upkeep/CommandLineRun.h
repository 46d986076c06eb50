#pragma once
// The unattended runs of the backup window's command line: "-R" repair, "-C" compact, "-B" backup
// and "-RS" restore from an ARJ archive, each followed by its paths and, last, an optional program
// to start afterwards. The line is the program's arguments joined by blanks and cut at every
// " '" (a blank followed by an apostrophe), e.g. -B 'C:\DATA\Halvane.MDB 'D:\SAVE 'C:\TOOLS\AFTER.exe
#include "platform/Notice.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace upkeep {

// Exit codes of an unattended run.
enum UnattendedExit : int {
    kUnattendedDone = 0,        // the job ended well
    kUnattendedJobFailed = 1,   // the job failed (its notices say why)
    kUnattendedMissingPath = 2  // the switch came without the paths it needs; no job ran
};

struct UnattendedRun {
    QString switchText;               // token 0, trimmed and upper-cased
    QStringList tokens;               // every token as cut
    int exitCode = kUnattendedDone;
    std::vector<hv::Notice> notices;  // the job's messages, to show before the program ends
    QString started;                  // the program started afterwards, "" when none
};

// The tokens of a command line (arguments without the program name).
QStringList CommandLineTokens(const QStringList& arguments);

// Starts a program without waiting for it; tests replace it.
using ProgramStarter = std::function<bool(const QString& program)>;

// RUN_BACKUP_CMDLINE: nothing (std::nullopt) when token 0 is no switch, so the caller goes on as
// usual (e.g. a database folder as the whole line). Otherwise runs the switch's job, then starts the
// last token when it follows the job's paths and names an executable file, and hands back the exit
// code and the job's notices; the caller shows them and ends the program with the code.
std::optional<UnattendedRun> RUN_BACKUP_CMDLINE(const QStringList& arguments,
                                                const ProgramStarter& start = ProgramStarter());

}  // namespace upkeep
