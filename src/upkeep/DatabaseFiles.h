#pragma once
// Backup, restore, compact and repair of the company database file, without windows, so that
// the backup window and the upkeep program share them. Every job works on the file through
// SQLite itself (online backup, VACUUM INTO, integrity_check), never by copying a live file:
// the WAL is always included, and the database file at its path is at every moment either the
// old one or a new one that has been checked whole (an atomic rename swaps them).
// No job shows anything; each hands back its outcome and the notices for the window to show.
#include "platform/Notice.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace upkeep {

// Remembered values of the backup window: sections under the application "Halvane", key DBPath.
namespace BackupPaths {
inline const QString kKey = QStringLiteral("DBPath");
inline const QString kDbLoc = QStringLiteral("DBLOC");
inline const QString kBackupTo = QStringLiteral("BackupTo");
inline const QString kBackupFrom = QStringLiteral("BackupFrom");
inline const QString kRestore = QStringLiteral("Restore");
inline const QString kRestoreTo = QStringLiteral("RestoreTo");
inline const QString kRepairCompact = QStringLiteral("Repair/Compact");
}  // namespace BackupPaths

// What a job records through SAVE_BACKUP_PATHS.
enum class UpkeepJob { Backup, Restore, RepairCompact };

// Records the folders of a job that ended well: Backup stores source in BackupFrom and target in
// BackupTo, Restore source in Restore and target in RestoreTo, RepairCompact source in
// Repair/Compact. Jobs that failed record nothing.
void SAVE_BACKUP_PATHS(UpkeepJob job, const QString& source, const QString& target);

struct UpkeepOutcome {
    bool ok = false;
    QString file;                     // the file written: the backup, the kept copy of the original
    QString label;                    // the compact/repair result text of the window's label
    std::vector<hv::Notice> notices;  // to show, in order (empty after a plain success)
};

// Messages of the jobs.
inline const QString kBackupInUse = QStringLiteral("백업권한이 없습니다.") + QString(16, QLatin1Char(' ')) +
                                    QStringLiteral("\r\r특정사용자가 DB에 연결되어있습니다.");
inline const QString kBackupErrorTitle = QStringLiteral("백업오류");
inline const QString kRestoreTitle = QStringLiteral("백업복원");
inline const QString kRestoreUntouched = QStringLiteral("현재 데이터베이스는 그대로입니다.");

// The question before a restore: which folder's database the backup replaces, and that the current
// one is kept beside it as ".OLD".
QString RestoreQuestion(const QString& targetFolder);

// "yymmddhh" of the moment followed by ".BAK": the name of a backup made then. A backup never
// replaces another: when that name is taken in the folder, the backup is "yymmddhh_2.BAK",
// "yymmddhh_3.BAK" and so on.
QString BackupFileName(const QDateTime& moment);

// The folder beside the company's database folder that backups go to unless the user picks
// another: "<company folder>_백업" in the same parent folder. The first backup into it makes it.
QString BesideBackupFolder(const QString& dbFolder);

// The folder the backup page starts from: the folder of the last backup when it is still a
// folder that can be written, never the root folder; else the folder beside the company's when
// it (or, while it is not there yet, its parent) can be written; else the company's own folder.
QString StartBackupFolder(const QString& dbFolder);

// What the window says after a backup: where it was written.
hv::Notice BackupWrittenNotice(const QString& file);

// What the window says after a restore: which backup file was put back as which database, and
// where the database it replaced is kept (`kept`, empty when there was none).
hv::Notice RestoredNotice(const QString& backupFile, const QString& targetFolder, const QString& kept);

// The refusal of a compact or repair of a file that is no company database.
QString NotCompanyDatabaseText(const QString& file);

// True when the file is a sound database of this program: it opens, integrity_check says "ok"
// and it holds the program's main tables. reason (when given) says why not.
bool IsCompanyDatabase(const QString& file, QString* reason = nullptr);

// BACKUP_DB: an online backup of the database file `source` (its WAL included) into
// targetFolder + "/" + BackupFileName(now), or the next free name after it, written under a
// temporary name, checked with integrity_check and then renamed into place; `file` of the
// outcome names it. The target folder must exist, except the folder beside the source's company
// folder, which is made. A database held by a writer that does not let go gets the in-use message.
UpkeepOutcome BACKUP_DB(const QString& source, const QString& targetFolder);

// The steps of a restore, in the order it takes them: the backup looked at, copied, its copy
// checked whole, brought up to this release, checked again, and swapped in.
enum class RestoreStep { Inspect, Copy, Verify, Upgrade, Check, Swap };

// Where a restore stands: its step, how far the whole restore has come (0 to 100) and whether the
// backup was made by an earlier release (its copy is being brought up to this release's form).
struct RestoreProgress {
    RestoreStep step = RestoreStep::Copy;
    int percent = 0;
    bool earlierRelease = false;
};
using RestoreProgressFn = std::function<void(const RestoreProgress&)>;

// What the restore window says while the restore is at that point.
QString RestoreProgressText(const RestoreProgress& progress);

// The refusal to close the window while a job works on the database.
inline const QString kJobRunning = QStringLiteral("작업이 진행 중입니다.\r\n끝날 때까지 기다린 뒤 창을 닫으세요.");

// The refusal of a whole-file job (restore, compact, repair) while another one works on the same
// folder, in this program or another: one such job a folder at a time. A job that holds the folder
// (and a backup, for the moment it holds its book's folder) first removes what jobs of this program
// killed on the way left there, by the exact names those jobs give their files, nothing else.
// Whenever a step of a whole-file job (a backup too) fails, whatever SQLite called the failure (full,
// an I/O error, a file it could not open or lock), the job looks at the disk once its own files are
// closed and removed: a folder the step writes in (the target's, or the book's, where SQLite keeps
// its journal, WAL and shared memory) with less free space than the step could write, reckoned
// before it from the sizes of the backup, the book and its WAL, is said as lack of room: what was
// needed, what was free and which folder. Other failures say in Korean what happened, SQLite's
// words after it; only another connection holding the book is called in use.
inline const QString kFolderBusy = QStringLiteral("다른 작업(복원·압축·복구)이 이 폴더의 데이터베이스를 사용하고 있습니다.\r\n"
                                                  "그 작업이 끝난 뒤 다시 실행하세요.");

// RESTORE_DB: puts the backup file in place of targetFolder's "Halvane.MDB". Refused, with the
// current database untouched, when the file is no sound database of ours, was made by a newer
// release, or differs in its structure from what this release makes (after the copy has taken
// this release's upgrade and its views, triggers and indexes have been made anew; SQLite's
// statistics and AUTOINCREMENT counters are left behind before the upgrade, and refused, named,
// when they stand in a shape SQLite never makes them in), or when the
// current database is in use or another job works on the folder. Keeps a copy of the current file
// ("Halvane.MDB.<yymmddhhmmss>.OLD" beside it, "_2" and on before ".OLD" when that name is taken)
// and swaps the checked new file in with an atomic rename. `progress`, when given, hears each step
// and the percent as it moves (a few hundred times at most, however large the book); it is called
// on the thread that runs the restore.
UpkeepOutcome RESTORE_DB(const QString& backupFile, const QString& targetFolder,
                         const RestoreProgressFn& progress = {});

// COMPACT_DB: VACUUM INTO a new file beside the database, checked (integrity_check and the row
// count of every table) and then renamed over the database. Any failure leaves the database as
// it was.
UpkeepOutcome COMPACT_DB(const QString& source);

// REPAIR_DB: integrity_check, then a rebuilt copy (VACUUM INTO, or table by table what can still
// be read when that fails) that is checked and swapped in; the original is kept beside it as
// "<name>.<yymmddhhmmss>.ORG" ("_2" and on before ".ORG" when that name is taken).
UpkeepOutcome REPAIR_DB(const QString& source);

// ARJ_RESTORE: unpacks the archive with the program "arj" (argument list, no shell) into a private
// temporary folder within timeoutMs, takes the unpacked "Halvane.mdb" (any case) and restores it
// into targetFolder as RESTORE_DB does. Before it unpacks, it removes the unpack folders that killed
// restores left (UnpackFolders.h).
UpkeepOutcome ARJ_RESTORE(const QString& archive, const QString& targetFolder, int timeoutMs = 120000,
                          const RestoreProgressFn& progress = {});

// The program that unpacks compressed backups ("arj" on the search path); tests may point it elsewhere.
void SetArchiverProgram(const QString& program);

}  // namespace upkeep
