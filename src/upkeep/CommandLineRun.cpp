#include "upkeep/CommandLineRun.h"

#include "upkeep/DatabaseFiles.h"

#include <QFileInfo>
#include <QProcess>

namespace upkeep {

QStringList CommandLineTokens(const QStringList& arguments)
{
    return arguments.join(QLatin1Char(' ')).split(QStringLiteral(" '"));
}

std::optional<UnattendedRun> RUN_BACKUP_CMDLINE(const QStringList& arguments, const ProgramStarter& start)
{
    const QStringList tokens = CommandLineTokens(arguments);
    const QString sw = tokens.value(0).trimmed().toUpper();
    struct Switch {
        const char* text;
        int paths;  // tokens after the switch that the job needs
    };
    static const Switch kSwitches[] = {{"-R", 1}, {"-C", 1}, {"-B", 2}, {"-RS", 2}};
    const Switch* found = nullptr;
    for (const Switch& s : kSwitches) {
        if (sw == QLatin1String(s.text))
            found = &s;
    }
    if (!found)
        return std::nullopt;

    UnattendedRun run;
    run.switchText = sw;
    run.tokens = tokens;
    const QString source = tokens.value(1);
    const QString target = tokens.value(2);
    if (tokens.size() < found->paths + 1 || source.isEmpty() || (found->paths == 2 && target.isEmpty())) {
        run.exitCode = kUnattendedMissingPath;
        run.notices.push_back({sw + QStringLiteral(" 작업에 필요한 경로가 명령줄에 없습니다."), QString(),
                               hv::MsgIcon::Exclamation});
        return run;
    }
    UpkeepOutcome outcome;
    if (sw == QLatin1String("-R"))
        outcome = REPAIR_DB(source);
    else if (sw == QLatin1String("-C"))
        outcome = COMPACT_DB(source);
    else if (sw == QLatin1String("-B"))
        outcome = BACKUP_DB(source, target);
    else
        outcome = ARJ_RESTORE(source, target);
    run.notices = outcome.notices;
    run.exitCode = outcome.ok ? kUnattendedDone : kUnattendedJobFailed;

    // The program to start is the last token when it comes after the job's paths: a line without
    // one ends in a path of the job, which is never started, whatever its permissions. It starts
    // after a failed job too, with an argument list (none), never through a shell.
    const QString program = tokens.last();
    const QFileInfo fi(program);
    if (tokens.size() > found->paths + 1 && fi.isFile() && fi.isExecutable()) {
        const bool started = start ? start(program) : QProcess::startDetached(program, QStringList());
        if (started)
            run.started = program;
    }
    return run;
}

}  // namespace upkeep
