#include "upkeep/DatabaseFiles.h"

#include "upkeep/ArchiveEntries.h"
#include "upkeep/TempHold.h"
#include "upkeep/UnpackFolders.h"

#include "data/Clock.h"
#include "data/DataArray.h"
#include "data/Schema.h"
#include "data/SchemaCheck.h"
#include "data/SchemaUpgrade.h"
#include "data/VornDBPro.h"
#include "platform/FileMove.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QLocale>
#include <QSet>
#include <QSqlDriver>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace upkeep {

namespace {

QString archiverProgram = QStringLiteral("arj");
// The name the database file has inside a compressed backup (any case).
const QString kArchivedBook = QStringLiteral("Halvane.mdb");

// How long a job waits for another connection to let go of the database.
constexpr int kBusyTimeoutMs = 3000;

const QString kCompactTitle = QStringLiteral("Compact Database");
const QString kCompactFailed = QStringLiteral("Compart database failed, Please try again");
const QString kCompactFailedTitle = QStringLiteral("Compart Database");
const QString kRepairTitle = QStringLiteral("Repair Database");
const QString kRepairFailed = QStringLiteral("Repair database failed, Please try again");
const QString kRestoreErrorTitle = QStringLiteral("복원오류");

// One SQLite connection of a job, closed when it goes.
class Conn {
public:
    Conn() = default;
    ~Conn() { close(); }
    Conn(const Conn&) = delete;
    Conn& operator=(const Conn&) = delete;

    bool open(const QString& file, bool create)
    {
        close();
        const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
        const int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &h_, flags, nullptr);
        if (rc != SQLITE_OK) {
            error_ = h_ ? QString::fromUtf8(sqlite3_errmsg(h_)) : QString::fromUtf8(sqlite3_errstr(rc));
            close();
            return false;
        }
        sqlite3_busy_timeout(h_, kBusyTimeoutMs);
        return true;
    }
    void close()
    {
        if (h_)
            sqlite3_close_v2(h_);
        h_ = nullptr;
    }
    sqlite3* handle() const { return h_; }
    QString error() const { return error_; }
    bool busy() const { return busy_; }
    // The last failure found a file that SQLite cannot read as a database at all.
    bool notADatabase() const { return notADatabase_; }
    // SQLite's code of the last statement (its primary code; SQLITE_OK after a success).
    int code() const { return code_; }

    // Runs one statement with its bound texts; the rows' first columns land in `rows`.
    bool exec(const QString& sql, const QStringList& params = {}, QStringList* rows = nullptr)
    {
        return run(sql, params, [rows](sqlite3_stmt* st) {
            if (rows)
                rows->append(text(st, 0));
        });
    }
    // Runs one query with its bound texts; every column of each row lands in `table`.
    bool query(const QString& sql, const QStringList& params, std::vector<QStringList>* table)
    {
        return run(sql, params, [table](sqlite3_stmt* st) {
            QStringList row;
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                row << text(st, c);
            table->push_back(row);
        });
    }
    QString scalar(const QString& sql)
    {
        QStringList rows;
        return exec(sql, {}, &rows) && !rows.isEmpty() ? rows.first() : QString();
    }

private:
    static QString text(sqlite3_stmt* st, int column)
    {
        const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
        return v ? QString::fromUtf8(v) : QString();
    }
    bool run(const QString& sql, const QStringList& params, const std::function<void(sqlite3_stmt*)>& row)
    {
        if (!h_) {
            error_ = QStringLiteral("데이터베이스가 열려 있지 않습니다.");
            return false;
        }
        sqlite3_stmt* st = nullptr;
        const QByteArray text = sql.toUtf8();
        int rc = sqlite3_prepare_v2(h_, text.constData(), -1, &st, nullptr);
        if (rc == SQLITE_OK) {
            for (int i = 0; i < params.size(); ++i) {
                const QByteArray p = params.at(i).toUtf8();
                sqlite3_bind_text(st, i + 1, p.constData(), p.size(), SQLITE_TRANSIENT);
            }
            while ((rc = sqlite3_step(st)) == SQLITE_ROW)
                row(st);
        }
        const bool ok = rc == SQLITE_DONE || rc == SQLITE_OK;
        code_ = ok ? SQLITE_OK : rc & 0xff;
        if (!ok) {
            busy_ = rc == SQLITE_BUSY || rc == SQLITE_LOCKED || sqlite3_errcode(h_) == SQLITE_BUSY;
            notADatabase_ = rc == SQLITE_NOTADB || sqlite3_errcode(h_) == SQLITE_NOTADB;
            error_ = QString::fromUtf8(sqlite3_errmsg(h_));
        }
        sqlite3_finalize(st);
        return ok;
    }

    sqlite3* h_ = nullptr;
    QString error_;
    bool busy_ = false;
    bool notADatabase_ = false;
    int code_ = SQLITE_OK;
};

// How a restore names what the program does not make.
const QString kForeignObjects = QStringLiteral("이 프로그램이 만들지 않은 개체가 들어 있습니다: ");

// The heads of a restore's refusals: the backup is at fault, or the restore could not finish.
const QString kRestoreRefused = QStringLiteral("복원할 수 없는 파일입니다.");
const QString kRestoreFailed = QStringLiteral("복원하지 못했습니다.");

// Why a step stopped a job: the head of its message and the reason; `failed` when the step failed
// (the job then looks at the disk) rather than found the file wanting, which no room would change.
struct Stop {
    QString head;
    QString why;
    bool failed = false;
};

// How a job says that it stopped for want of room, whatever step found it.
const QString kNoRoom = QStringLiteral("디스크 공간이 부족합니다");

// Whole megabytes from 100 MB on, kilobytes below: what is needed rounded up, what is left down.
QString sizeText(qint64 bytes, bool up)
{
    const QLocale figures(QLocale::English);
    const int shift = bytes >= (qint64(100) << 20) ? 20 : 10;
    const qint64 units = (bytes + (up ? (qint64(1) << shift) - 1 : 0)) >> shift;
    return figures.toString(units) + (shift == 20 ? QStringLiteral(" MB") : QStringLiteral(" KB"));
}

// The lack of room said plainly: what the step needed, what the folder had free, which folder.
QString noRoomText(const QString& folder, qint64 needed, qint64 free)
{
    return kNoRoom + QStringLiteral(" (필요 %1, 남은 공간 %2, 폴더 %3).")
                         .arg(sizeText(needed, true), sizeText(std::max<qint64>(free, 0), false),
                              QDir::toNativeSeparators(QDir(folder).absolutePath()));
}

// What happened said in Korean, SQLite's or the system's own words after it.
QString withWords(const QString& sentence, const QString& words)
{
    return words.isEmpty() ? sentence : sentence + QStringLiteral(" (") + words + QLatin1Char(')');
}

// What SQLite may write beside a database file a job works on besides the file's own pages: a
// journal or WAL with its header and a few pages, and the first piece of shared memory, each
// rounded up to the file system's blocks.
constexpr qint64 kBesideRoom = qint64(64) << 10;

QString folderOf(const QString& file)
{
    return QFileInfo(file).absolutePath();
}

// The file with its WAL: the most an online copy of it writes, and what folding the WAL in can
// add to the file.
qint64 withWal(const QString& file)
{
    return QFileInfo(file).size() + QFileInfo(file + QStringLiteral("-wal")).size();
}

// A job's file as it stands, with what SQLite keeps beside it.
qint64 bytesOf(const QString& file)
{
    qint64 bytes = QFileInfo(file).size();
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        bytes += QFileInfo(file + QLatin1String(suffix)).size();
    return bytes;
}

// What reading the file writes beside it: in WAL mode (as its header says) SQLite keeps a WAL and
// shared memory there, 32 KB of it for every 4,096 frames of the WAL (4 MB of 1 KB pages); in
// any other mode a reader writes nothing.
qint64 readerRoom(const QString& file)
{
    QFile f(file);
    const QByteArray head = f.open(QIODevice::ReadOnly) ? f.read(20) : QByteArray();
    const bool wal = head.size() == 20 && head.startsWith("SQLite format 3") && (head.at(18) == 2 || head.at(19) == 2);
    return wal ? kBesideRoom + QFileInfo(file + QStringLiteral("-wal")).size() / 128 : 0;
}

// The room a whole-file job may take, folder by folder, by the end of the step it is at: the
// job's own files as they stand when the step begins and what the step can write, reckoned before
// it starts from the sizes of the files it works on. When a step fails, whatever SQLite or the
// system called the failure (full, an I/O error, a file it could not open or lock), a folder with
// less room than that is the reason.
class Room {
public:
    // A new step begins: what the last one needed no longer counts.
    Room& step()
    {
        needs_.clear();
        return *this;
    }
    // The step may bring the job's files in `folder` to `bytes`.
    Room& in(const QString& folder, qint64 bytes)
    {
        if (bytes > 0)
            needs_.push_back({folder, bytes});
        return *this;
    }
    // The lack of room said plainly, for the first file system whose free space is below what the
    // step needed in its folders (all of them, when they share one), naming the folder that needed
    // most; "" when none lacks it. Called once the job's own files are closed and removed, so that
    // the free space is all the job had.
    QString lack() const
    {
        struct Disk {
            QString folder;
            qint64 most = 0;
            qint64 all = 0;
        };
        std::map<dev_t, Disk> disks;
        for (const auto& [folder, bytes] : needs_) {
            struct stat st = {};
            if (::stat(QFile::encodeName(folder).constData(), &st) != 0)
                continue;
            Disk& disk = disks[st.st_dev];
            disk.all += bytes;
            if (bytes > disk.most) {
                disk.most = bytes;
                disk.folder = folder;
            }
        }
        for (const auto& [device, disk] : disks) {
            const qint64 free = QStorageInfo(disk.folder).bytesAvailable();
            if (free >= 0 && free < disk.all)
                return noRoomText(disk.folder, disk.all, free);
        }
        return QString();
    }
    // The lack of room when there is one, else what the step's failure said.
    QString lackOr(const QString& why) const
    {
        const QString lacking = lack();
        return lacking.isEmpty() ? why : lacking;
    }
    // Why a job stopped: a step that failed looks at the disk, a finding stands as it is.
    QString reasonOf(const Stop& stop) const { return stop.failed ? lackOr(stop.why) : stop.why; }

private:
    std::vector<std::pair<QString, qint64>> needs_;
};

hv::Notice notice(const QString& text, const QString& title, hv::MsgIcon icon)
{
    return hv::Notice{text, title, icon};
}

// The tables every company database holds.
const char* const kMainTables[] = {"PE", "PS", "IV", "AC", "CT", "PR", "BAS", "ST"};

// The first main table missing from the names; "" when none is.
QString missingMainTable(const QStringList& tables)
{
    for (const char* t : kMainTables) {
        if (std::none_of(tables.begin(), tables.end(),
                         [t](const QString& name) { return SchemaCheck::nameKey(name) == QLatin1String(t); }))
            return QString::fromLatin1(t);
    }
    return QString();
}

// The tables of the file (sqlite's own left out), in the order they were made.
QStringList tablesOf(Conn& db)
{
    QStringList names;
    db.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                           "ORDER BY rowid"),
            {}, &names);
    return names;
}

QString quoted(const QString& name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// Row count of every table; false when one cannot be read.
bool rowCounts(Conn& db, std::map<QString, QString>& counts, QString* error)
{
    counts.clear();
    for (const QString& t : tablesOf(db)) {
        QStringList rows;
        if (!db.exec(QStringLiteral("SELECT COUNT(*) FROM ") + quoted(t), {}, &rows) || rows.isEmpty()) {
            if (error)
                *error = t + QStringLiteral(": ") + db.error();
            return false;
        }
        counts[t] = rows.first();
    }
    return true;
}

// Hears how far a long statement has come: work done and the work it is thought to take (both in
// the same units; done may pass total when the guess was short).
using Beat = std::function<void(qint64 done, qint64 total)>;

// While it lives, the connection's long statements tell `beat` how many thousands of SQLite's
// steps they have taken since it began or last restarted: a job shows it is still working.
class Heartbeat {
public:
    Heartbeat(sqlite3* h, std::function<void(qint64 beats)> beat) : h_(h), beat_(std::move(beat))
    {
        if (h_ && beat_)
            sqlite3_progress_handler(h_, kStepsABeat, &Heartbeat::onSteps, this);
    }
    ~Heartbeat()
    {
        if (h_ && beat_)
            sqlite3_progress_handler(h_, 0, nullptr, nullptr);
    }
    Heartbeat(const Heartbeat&) = delete;
    Heartbeat& operator=(const Heartbeat&) = delete;
    void restart() { beats_ = 0; }

private:
    static constexpr int kStepsABeat = 1000;
    static int onSteps(void* self)
    {
        auto* h = static_cast<Heartbeat*>(self);
        h->beat_(++h->beats_);
        return 0;
    }
    sqlite3* h_;
    std::function<void(qint64)> beat_;
    qint64 beats_ = 0;
};

// About how many beats a pass over the whole file takes, rather more than fewer: integrity_check
// takes from some 250 of SQLite's steps a page on a small book to some 900 on a large one.
qint64 beatsAPass(qint64 pages)
{
    return std::max<qint64>(1, pages * 6 / 5);
}

// integrity_check's findings; empty when the file is whole. `beat`, when given, hears it go. When
// the check itself failed, its words are the one finding and db.code() says why.
QStringList integrityProblems(Conn& db, const Beat& beat = {})
{
    QStringList rows;
    const qint64 total = beat ? beatsAPass(db.scalar(QStringLiteral("PRAGMA page_count")).toLongLong()) : 1;
    const Heartbeat heartbeat(beat ? db.handle() : nullptr, [&beat, total](qint64 beats) { beat(beats, total); });
    if (!db.exec(QStringLiteral("PRAGMA integrity_check"), {}, &rows))
        return {db.error().isEmpty() ? QStringLiteral("integrity_check failed") : db.error()};
    if (rows.size() == 1 && rows.first() == QLatin1String("ok"))
        return {};
    return rows.isEmpty() ? QStringList{QStringLiteral("integrity_check gave no answer")} : rows;
}

// Whether the last statement's outcome speaks of the file itself (what it holds is damaged, or it
// is no database) rather than of reading or writing it.
bool aboutTheFile(const Conn& db)
{
    return db.code() == SQLITE_OK || db.code() == SQLITE_CORRUPT || db.code() == SQLITE_NOTADB;
}

// Turns a copy into a stand-alone file (no WAL beside it) and checks it whole. `damaged` (when
// given) tells a copy found damaged from one that could not be read or written.
bool finishCopy(const QString& file, QString* error, const Beat& beat = {}, bool* damaged = nullptr)
{
    Conn db;
    if (!db.open(file, false) || !db.exec(QStringLiteral("PRAGMA journal_mode=DELETE"))) {
        *error = db.error();
        return false;
    }
    const QStringList problems = integrityProblems(db, beat);
    if (problems.isEmpty())
        return true;
    *error = problems.mid(0, 5).join(QLatin1Char('\n'));
    if (damaged)
        *damaged = aboutTheFile(db);
    return false;
}

// Removes the file with the journal, WAL and shared memory SQLite may have left beside it.
void removeWithCompanions(const QString& file)
{
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(file + QLatin1String(suffix));
    QFile::remove(file);
}

// Removes a job's file with its companions when it goes, unless the job took the file (cleared
// `file`): a job that stops at any step leaves nothing of it behind.
struct RemoveUnlessKept {
    explicit RemoveUnlessKept(const QString& f) : file(f) {}
    QString file;
    ~RemoveUnlessKept()
    {
        if (!file.isEmpty())
            removeWithCompanions(file);
    }
    RemoveUnlessKept(const RemoveUnlessKept&) = delete;
    RemoveUnlessKept& operator=(const RemoveUnlessKept&) = delete;
};

// The moment of a kept copy's name.
QString stamp()
{
    return hv::clock::now().toString(QStringLiteral("yyMMddhhmmss"));
}

QString beside(const QString& file, const QString& suffix)
{
    const QFileInfo fi(file);
    return fi.absoluteDir().filePath(QLatin1Char('.') + fi.fileName() + suffix);
}

// The SQLite connection under the program's database object.
sqlite3* handleOf(VornDBPro& db)
{
    const QVariant v = db.database().driver() ? db.database().driver()->handle() : QVariant();
    return v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(v.data()) : nullptr;
}

// The refusal of a file found damaged, with its first findings.
QString damagedText(const QStringList& problems)
{
    return QStringLiteral("손상된 데이터베이스입니다 (") + problems.mid(0, 3).join(QStringLiteral("; ")) + QLatin1Char(')');
}

// Whether the file is a database of this program: it opens, its tables can be read and the main
// ones are there; with `whole`, integrity_check finds nothing either (`beat` hears it go).
// reason (when given) says why not; `unread` (when given) tells a file that could not be read or
// opened, for a cause other than what it holds, from one found wanting.
bool companyDatabase(const QString& file, bool whole, QString* reason, const Beat& beat = {}, bool* unread = nullptr)
{
    auto no = [reason, unread](const QString& why, bool failed) {
        if (reason)
            *reason = why;
        if (unread)
            *unread = failed;
        return false;
    };
    if (!QFileInfo(file).isFile())
        return no(QStringLiteral("파일이 없습니다: ") + file, false);
    Conn db;
    if (!db.open(file, false))
        return no(withWords(QStringLiteral("데이터베이스 파일을 열지 못했습니다"), db.error()), true);
    QStringList tables;
    if (!db.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"), {}, &tables))
        return aboutTheFile(db) ? no(QStringLiteral("데이터베이스 파일이 아닙니다 (") + db.error() + QLatin1Char(')'), false)
                                : no(withWords(QStringLiteral("데이터베이스 파일을 읽지 못했습니다"), db.error()), true);
    if (whole) {
        if (const QStringList problems = integrityProblems(db, beat); !problems.isEmpty())
            return aboutTheFile(db) ? no(damagedText(problems), false)
                                    : no(withWords(QStringLiteral("데이터베이스 파일을 검사하지 못했습니다"), db.error()), true);
    }
    if (const QString missing = missingMainTable(tables); !missing.isEmpty())
        return no(QStringLiteral("이 프로그램의 데이터베이스가 아닙니다 (") + missing + QStringLiteral(" 테이블이 없습니다)"), false);
    return true;
}

// Runs the upgrade on the book, or only makes its views, triggers and indexes anew when it has no
// step to take; returns the failures. Each step of the upgrade has the part of `beat`'s whole that
// the upgrade foresees for the time it takes; within it, the statements' beats count against the
// step's own foreseen work, stopping short of the next step's part when it takes longer.
int upgradeWithBeats(SchemaUpgrade& upgrade, VornDBPro& db, const Beat& beat)
{
    SchemaUpgrade::StepWork step{0, 1, 1, 1};
    const auto tell = [&](qint64 beats) {
        const qint64 part = step.ends - step.begun;
        beat(step.begun + std::min(part * beats / std::max<qint64>(1, step.sqliteSteps), std::max<qint64>(0, part - 1)),
             std::max<qint64>(1, step.total));
    };
    Heartbeat heartbeat(beat ? handleOf(db) : nullptr, tell);
    if (beat)
        upgrade.setProgress([&](const SchemaUpgrade::StepWork& begins) {
            step = begins;
            heartbeat.restart();
            tell(0);
        });
    // Views and triggers hold no data and indexes only what their table holds: the copy takes
    // the program's own, whatever the backup carried under the program's names. The upgrade
    // makes them anew after its steps; a copy with no step to take has them made anew alone.
    const bool current = upgrade.version() >= Schema::kVersion;
    int failures = upgrade.run();
    if (current && !upgrade.remakeOwnObjects())
        ++failures;
    return failures;
}

// The refusal of a copy whose upgrade failed: the steps that failed.
QString failedStepsText(const SchemaUpgrade& upgrade)
{
    QStringList steps;
    for (const hv::Notice& n : upgrade.notices())
        if (n.text != SchemaUpgrade::kLotColumnsNotice)
            steps << n.text.trimmed();
    return QStringLiteral("이 프로그램의 현재 구조로 바꾸지 못했습니다: ") + steps.join(QStringLiteral(", "));
}

// The refusal of a copy whose structure differs from a new company's, one line a kind.
QString differencesText(const SchemaCheck::Differences& d)
{
    QStringList said;
    if (!d.unreadable.isEmpty())
        said << QStringLiteral("구조를 읽지 못했습니다: ") + d.unreadable;
    if (!d.foreign.isEmpty())
        said << kForeignObjects + d.foreign.join(QStringLiteral(", "));
    if (!d.missing.isEmpty())
        said << QStringLiteral("이 프로그램의 개체가 빠져 있습니다: ") + d.missing.join(QStringLiteral(", "));
    if (!d.changed.isEmpty())
        said << QStringLiteral("이 프로그램과 다르게 정의된 개체가 있습니다: ") + d.changed.join(QStringLiteral(", "));
    return said.join(QStringLiteral("\r\n"));
}

// Brings a staged copy up to this release's schema with the upgrade every program runs on a book
// it opens, makes its views, triggers and indexes anew from the program's own definitions, and
// leaves it a stand-alone file again. A step that fails, or a structure that still differs from a
// new company's, refuses the copy: `stop` names the steps or the objects. A lock or a saving that
// failed is the restore's failure, not the backup's. What the upgrade has to say besides lands in
// `notices`.
bool upgradeStaged(const QString& file, const Beat& stepDone, std::vector<hv::Notice>* notices, Stop* stop)
{
    {
        VornDBPro db;
        if (!db.DBOpen(file)) {
            *stop = {kRestoreFailed, withWords(QStringLiteral("복사한 백업파일을 열지 못했습니다"), db.Description()), true};
            return false;
        }
        SchemaUpgrade upgrade(db);
        if (upgradeWithBeats(upgrade, db, stepDone) > 0) {
            *stop = {upgrade.lockOrSaveFailed() ? kRestoreFailed : kRestoreRefused, failedStepsText(upgrade), true};
            return false;
        }
        // What cannot be made anew must already be this release's.
        if (const SchemaCheck::Differences d = SchemaCheck::differences(db); !d.none()) {
            *stop = {kRestoreRefused, differencesText(d), !d.unreadable.isEmpty()};
            return false;
        }
        *notices = upgrade.notices();
    }
    Conn db;
    if (!db.open(file, false) || !db.exec(QStringLiteral("PRAGMA journal_mode=DELETE"))) {
        *stop = {kRestoreFailed, withWords(QStringLiteral("현재 구조로 바꾼 사본을 마무리하지 못했습니다"), db.error()), true};
        return false;
    }
    return true;
}

// SQLite drops no sqlite_sequence: the table is named anew in the schema, under a name no other
// object of the file has, for a DROP TABLE under that name to free its pages. `table` names the
// table as it goes in and under its new name on success; `db` is open on the file again.
bool renameSequence(Conn& db, const QString& file, QString* table)
{
    QString name = QStringLiteral("hv_dropped_sequence");
    for (QStringList taken;; name += QLatin1Char('_')) {
        taken.clear();
        if (!db.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE name = ? COLLATE NOCASE"), {name}, &taken))
            return false;
        if (taken.isEmpty())
            break;
    }
    const bool renamed = db.exec(QStringLiteral("PRAGMA writable_schema = ON")) &&
                         db.exec(QStringLiteral("UPDATE sqlite_master SET name = ?1, tbl_name = ?1, "
                                                "sql = 'CREATE TABLE \"' || ?1 || '\" (A)' WHERE type = 'table' AND name = ?2"),
                                 {name, *table}) &&
                         db.exec(QStringLiteral("PRAGMA writable_schema = OFF"));
    // The connection holds the schema it read: the file is opened again to read the new one.
    db.close();
    if (!renamed || !db.open(file, false))
        return false;
    *table = name;
    return true;
}

// SQLite's own tables that a backup may carry, with the columns SQLite makes them with.
const struct {
    const char* name;
    const char* columns;
} kSqliteTables[] = {{"sqlite_sequence", "name,seq"},
                     {"sqlite_stat1", "tbl,idx,stat"},
                     {"sqlite_stat2", "tbl,idx,sampleno,sample"},
                     {"sqlite_stat3", "tbl,idx,neq,nlt,ndlt,sample"},
                     {"sqlite_stat4", "tbl,idx,neq,nlt,ndlt,sample"}};

// Whether a stored object is one of SQLite's tables exactly as SQLite makes it: a table under the
// name its CREATE gives it (`created`, as SQLite read the CREATE), with SQLite's columns and nothing else.
bool asSqliteMakesIt(const QString& type, const QString& name, const QString& tableName, const QString& sql,
                     const QString& created)
{
    if (type != QLatin1String("table") || name != tableName || name != created)
        return false;
    return std::any_of(std::begin(kSqliteTables), std::end(kSqliteTables), [&](const auto& own) {
        const QString theirs = QStringLiteral("CREATE TABLE %1(%2)").arg(QLatin1String(own.name), QLatin1String(own.columns));
        return SchemaCheck::nameKey(name) == SchemaCheck::nameKey(QLatin1String(own.name)) &&
               SchemaCheck::normalized(sql) == SchemaCheck::normalized(theirs);
    });
}

// SQLite's own tables that a backup may carry. The planner's statistics would steer every statement
// run on the copy, from the upgrade on, by whatever figures the backup holds; and no table of the
// program counts through AUTOINCREMENT, so a new company has no counters. Both leave the copy
// before anything else runs on it. Anything under their names or on them that SQLite never makes
// (another kind of object, other columns or constraints, a stored name other than its CREATE's, an
// index or trigger of their own) would trip the drop: it is refused first and named as the
// structure check names objects the program does not make. A drop that fails all the same names
// the table, the backup's fault unless the disk lacked the room.
bool leaveSqliteTablesBehind(const QString& file, Stop* stop)
{
    Conn db;
    if (!db.open(file, false)) {
        *stop = {kRestoreFailed, withWords(QStringLiteral("복사한 백업파일을 열지 못했습니다"), db.error()), true};
        return false;
    }
    QStringList names;
    for (const auto& own : kSqliteTables)
        names << QLatin1Char('\'') + QLatin1String(own.name) + QLatin1Char('\'');
    const QString theirs = QStringLiteral(" COLLATE NOCASE IN (") + names.join(QStringLiteral(", ")) + QLatin1Char(')');
    // The name a table's CREATE gives it, as SQLite read it, is the one pragma_table_list shows.
    std::vector<QStringList> objects;
    if (!db.query(QStringLiteral("SELECT m.type, m.name, m.tbl_name, m.sql, (SELECT t.name FROM pragma_table_list t "
                                 "WHERE t.schema = 'main' AND t.name = m.name COLLATE NOCASE) FROM sqlite_master m "
                                 "WHERE m.name") +
                      theirs + QStringLiteral(" OR m.tbl_name") + theirs + QStringLiteral(" ORDER BY m.rowid"),
                  {}, &objects)) {
        *stop = {kRestoreFailed, withWords(QStringLiteral("복사한 백업파일의 구조를 읽지 못했습니다"), db.error()), true};
        return false;
    }
    QStringList refused;
    QStringList tables;
    for (const QStringList& o : objects) {
        if (asSqliteMakesIt(o.at(0), o.at(1), o.at(2), o.at(3), o.at(4)))
            tables << o.at(1);
        else
            refused << SchemaCheck::objectLabel(o.at(0), o.at(1));
    }
    if (!refused.isEmpty()) {
        *stop = {kRestoreRefused, kForeignObjects + refused.join(QStringLiteral(", ")), false};
        return false;
    }
    for (QString table : tables) {
        const QString label = SchemaCheck::objectLabel(QStringLiteral("table"), table);
        if ((SchemaCheck::nameKey(table) == QLatin1String("SQLITE_SEQUENCE") && !renameSequence(db, file, &table)) ||
            !db.exec(QStringLiteral("DROP TABLE ") + quoted(table))) {
            *stop = {kRestoreRefused,
                     withWords(QStringLiteral("백업에 든 SQLite의 ") + label + QStringLiteral("을(를) 지우지 못했습니다"), db.error()),
                     true};
            return false;
        }
    }
    return true;
}

// The schema version a database file records; -1 when it cannot be read.
int recordedVersion(const QString& file)
{
    Conn db;
    if (!db.open(file, false))
        return -1;
    const QString v = db.scalar(QStringLiteral("PRAGMA user_version"));
    return v.isEmpty() ? -1 : v.toInt();
}

// One whole-file job (restore, compact, repair) a folder at a time, in this program or another:
// an exclusive lock on the folder itself, held until the job ends (or its program does). Where the
// file system cannot lock a folder the job goes on unlocked, as it did before.
class FolderJob {
public:
    explicit FolderJob(const QString& folder)
        : folder_(folder)
    {
        fd_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            busy_ = errno == EWOULDBLOCK;
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~FolderJob()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FolderJob(const FolderJob&) = delete;
    FolderJob& operator=(const FolderJob&) = delete;
    // Another job holds the folder.
    bool busy() const { return busy_; }
    // This job holds the folder: no other whole-file job is at work in it.
    bool held() const { return fd_ >= 0; }
    // Removes what killed jobs left beside `book` (the job's own, in the folder) and the folder's
    // book, when this job holds the folder; nothing otherwise.
    void clearLeftovers(const QString& book) const;

private:
    QString folder_;
    int fd_ = -1;
    bool busy_ = false;
};

// Copies `from` to `to` in pieces, telling `copied` the bytes copied and the bytes in all. A copy
// that cannot be finished is removed; `why` says why. A folder with less free space than the whole
// copy is not written at all.
bool copyInPieces(const QString& from, const QString& to, const Beat& copied, QString* why)
{
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly)) {
        *why = in.errorString();
        return false;
    }
    const qint64 total = in.size();
    if (const qint64 free = QStorageInfo(folderOf(to)).bytesAvailable(); free >= 0 && free < total) {
        *why = kNoRoom;
        return false;
    }
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *why = out.errorString();
        return false;
    }
    constexpr qint64 kPiece = 8 << 20;
    qint64 done = 0;
    QByteArray piece;
    while (done < total) {
        piece = in.read(kPiece);
        const bool read = !piece.isEmpty();
        if (!read || out.write(piece) != piece.size() || !out.flush()) {
            *why = read ? out.errorString() : in.errorString();
            out.close();
            QFile::remove(to);
            return false;
        }
        done += piece.size();
        if (copied)
            copied(done, total);
    }
    out.close();
    if (out.error() != QFileDevice::NoError) {
        *why = out.errorString();
        QFile::remove(to);
        return false;
    }
    return true;
}

// A copy of `file` beside it named "<file>.<stamp><suffix>", or "<file>.<stamp>_2<suffix>" and on
// when that name is taken: a copy kept earlier is never replaced. `kept` names it; false with the
// reason when it could not be made. `copied`, when given, hears the copy go.
bool keepCopy(const QString& file, const QString& suffix, QString* kept, QString* why, const Beat& copied = {})
{
    const QString temp = beside(file, QStringLiteral(".keep"));
    QFile::remove(temp);
    if (!copyInPieces(file, temp, copied, why))
        return false;
    const QString stem = file + QLatin1Char('.') + stamp();
    for (int n = 1; n < 1000; ++n) {
        const QString name = n == 1 ? stem + suffix : QStringLiteral("%1_%2%3").arg(stem).arg(n).arg(suffix);
        const hv::FileMove moved = hv::MoveWithoutReplacing(temp, name, why);
        if (moved == hv::FileMove::Moved) {
            *kept = name;
            return true;
        }
        if (moved == hv::FileMove::Failed)
            break;
    }
    QFile::remove(temp);
    if (why->isEmpty())
        *why = QStringLiteral("사본의 이름을 정하지 못했습니다: ") + stem + suffix;
    return false;
}

// Atomic replacement of `to` by `from` (same folder).
bool swapIn(const QString& from, const QString& to, QString* error)
{
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), ec);
    if (ec) {
        *error = QString::fromLocal8Bit(ec.message().c_str());
        return false;
    }
    return true;
}

// A copy of `source` at `dest` through the online backup (the WAL included). `copied`, when given,
// hears the pages copied and the pages in all as the copy goes. A copy that fails leaves nothing.
bool copyPages(const QString& source, const QString& dest, bool* busy, QString* error, const Beat& copied = {})
{
    *busy = false;
    // An empty file is kept: it is the name a backup reserved for itself.
    if (QFileInfo(dest).size() > 0)
        QFile::remove(dest);
    Conn src;
    Conn dst;
    if (!src.open(source, false)) {
        *error = src.error();
        return false;
    }
    if (!dst.open(dest, true)) {
        *error = dst.error();
        return false;
    }
    sqlite3_backup* b = sqlite3_backup_init(dst.handle(), "main", src.handle(), "main");
    if (!b) {
        *error = QString::fromUtf8(sqlite3_errmsg(dst.handle()));
        dst.close();
        removeWithCompanions(dest);
        return false;
    }
    // Without a listener the copy is one step: no other connection's write can make it start over.
    const int pagesAStep = copied ? 1024 : -1;
    int rc = SQLITE_OK;
    int waited = 0;
    while ((rc = sqlite3_backup_step(b, pagesAStep)) == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
        if (rc == SQLITE_OK) {
            const int total = sqlite3_backup_pagecount(b);
            copied(total - sqlite3_backup_remaining(b), total);
            continue;
        }
        if (waited >= kBusyTimeoutMs)
            break;
        sqlite3_sleep(50);
        waited += 50;
    }
    if (rc == SQLITE_DONE && copied)
        copied(sqlite3_backup_pagecount(b), sqlite3_backup_pagecount(b));
    sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE) {
        *busy = rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
        *error = QString::fromUtf8(sqlite3_errstr(rc));
        dst.close();
        // A copy that failed in its writing (a full disk) leaves its journal beside it.
        removeWithCompanions(dest);
        return false;
    }
    return true;
}

// A stand-alone checked copy of `source` at `dest` (the WAL included).
bool onlineCopy(const QString& source, const QString& dest, bool* busy, QString* error)
{
    if (!copyPages(source, dest, busy, error))
        return false;
    if (!finishCopy(dest, error)) {
        removeWithCompanions(dest);
        return false;
    }
    return true;
}

// Takes the database for a job alone: leaves WAL (which only succeeds when no other connection
// has it open) so that the file on disk is whole, then keeps every other writer out.
// `exclusive` also keeps readers out (a swap is coming); otherwise the job may still read.
bool takeAlone(Conn& db, const QString& file, bool exclusive, QString* error, bool* inUse)
{
    *inUse = false;
    if (!db.open(file, false)) {
        *error = db.error();
        return false;
    }
    QStringList mode;
    if (!db.exec(QStringLiteral("PRAGMA journal_mode=DELETE"), {}, &mode)) {
        // A file that is no database fails here too: only a lock held by another is "in use".
        *inUse = db.busy();
        *error = db.error();
        return false;
    }
    if (mode.value(0) != QLatin1String("delete")) {
        *inUse = true;
        *error = QStringLiteral("database is in use");
        return false;
    }
    const bool ok = exclusive ? db.exec(QStringLiteral("BEGIN EXCLUSIVE"))
                              : db.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE")) &&
                                    !db.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")).isEmpty();
    if (!ok) {
        *inUse = db.busy();
        *error = db.error();
        return false;
    }
    // Someone may have opened it in WAL between the two steps.
    if (QFileInfo::exists(file + QStringLiteral("-wal"))) {
        *inUse = true;
        *error = QStringLiteral("database is in use");
        return false;
    }
    return true;
}

// A compact or repair that could not finish: its message, then the reason, and the file as it was.
UpkeepOutcome failedInPlace(UpkeepOutcome& out, const QString& text, const QString& title, const QString& label,
                            const QString& why)
{
    out.notices.push_back(notice(text, title, hv::MsgIcon::Exclamation));
    out.notices.push_back(notice(why + QStringLiteral("\r\n\r\n") + kRestoreUntouched, QString(), hv::MsgIcon::None));
    out.label = label;
    return out;
}

// The database for a compact or repair: others may still read while it is copied, none may write.
// A file that is no database of this program (SQLite cannot read it, or its main tables are
// missing) is not touched at all: notOurs then. A damaged database whose table list cannot be
// read is still taken, so that the repair can save what is left. A book that could not be taken
// stops the job (`stop`; a newer release's book is a finding, any other a failure).
bool takeForJob(Conn& db, const QString& file, Stop* stop, bool* notOurs)
{
    QStringList tables;
    const QString tableNames = QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'");
    if (db.open(file, false) && db.exec(tableNames, {}, &tables))
        *notOurs = !missingMainTable(tables).isEmpty();
    else
        *notOurs = db.notADatabase();
    if (*notOurs)
        return false;
    // A newer release's book may hold what this release's rebuild does not know how to keep.
    if (const int version = db.scalar(QStringLiteral("PRAGMA user_version")).toInt(); version > Schema::kVersion) {
        *stop = {QString(), Schema::NewerBookText(version), false};
        return false;
    }
    bool inUse = false;
    QString why;
    if (takeAlone(db, file, false, &why, &inUse))
        return true;
    *stop = {QString(), inUse ? kBackupInUse : withWords(QStringLiteral("데이터베이스를 잠그지 못했습니다"), why), true};
    return false;
}

// A step of a compact or repair that failed, saying what happened: the job looks at the disk.
bool stepFailed(Stop* stop, const QString& why)
{
    *stop = {QString(), why, true};
    return false;
}

// What a compact or repair may take beside the book: taking it folds its WAL in, which may grow
// it by as much, and the rebuilt copy is at most the book as it then stands.
Room& rebuildRoom(Room& room, const QString& source)
{
    return room.step().in(folderOf(source), withWal(source) + readerRoom(source) + kBesideRoom);
}

// A compact or repair of a file that is no company database: said so, the file left alone.
UpkeepOutcome notOursRefused(UpkeepOutcome& out, const QString& file, const QString& title, const QString& label)
{
    out.notices.push_back(notice(NotCompanyDatabaseText(file), title, hv::MsgIcon::Exclamation));
    out.label = label;
    return out;
}

bool writableFolder(const QString& folder)
{
    const QFileInfo fi(folder);
    return fi.isDir() && fi.isWritable();
}

// A backup's temporary file in its target folder: QTemporaryFile puts six letters or digits in
// place of the X's. The backup holds it (TempHold.h) from before anything is written into it
// until it is renamed into place or removed.
const QString kBackupTemp = QStringLiteral(".XXXXXX.BAK.part");

// Makes a backup's temporary in the folder and takes its lock; `temp` names it ("" when none
// could be made). A backup cleaning the folder may remove a temporary in the moment before its
// lock is taken: the name is then made anew, so that a temporary in use is always the held one.
int reserveBackupTemp(const QString& folder, QString* temp)
{
    temp->clear();
    for (int attempt = 0; attempt < 20; ++attempt) {
        QTemporaryFile reserved(QDir(folder).filePath(kBackupTemp));
        reserved.setAutoRemove(false);
        if (!reserved.open())
            return -1;
        const QString name = reserved.fileName();
        const QByteArray path = QFile::encodeName(name);
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        reserved.close();
        if (fd < 0)
            continue;
        if (holdUnderName(fd, name)) {
            *temp = name;
            return fd;
        }
        ::close(fd);
    }
    return -1;
}

// Removes from the folder what backups killed on the way left there: the temporaries of the
// backups' own name pattern that no running backup holds, with the journal, WAL and shared memory
// SQLite keeps beside them (those are removed too when their temporary is gone: a running
// backup's temporary is there as long as they are). Nothing else in the folder is touched.
void removeLeftBackupTemps(const QString& folder)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\.[A-Za-z0-9]{6}\\.BAK\\.part)(-journal|-wal|-shm)?$"));
    const QDir dir(folder);
    const auto filter = QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks;
    for (const QFileInfo& fi : dir.entryInfoList({QStringLiteral(".*.BAK.part*")}, filter)) {
        const QRegularExpressionMatch m = pattern.match(fi.fileName());
        if (!m.hasMatch())
            continue;
        const QString temp = m.captured(1);
        if (!m.captured(2).isEmpty()) {
            if (!QFileInfo::exists(dir.filePath(temp)))
                QFile::remove(fi.filePath());
            continue;
        }
        int fd = -1;
        const Hold hold = holdOf(fi.filePath(), &fd);
        if (leftBehind(hold, fi.lastModified()))
            removeWithCompanions(dir.filePath(temp));
        if (fd >= 0)
            ::close(fd);
    }
}

// The names a whole-file job gives its own files beside a book: the restore's staged copy, the
// compact's and the repair's rebuilt ones, and a kept copy on its way to its own name.
const char* const kJobFileSuffixes[] = {".restore", ".compact", ".repair", ".keep"};

// Removes what jobs of this program killed on the way left in the folder: the files of those names
// beside the folder's book and beside `file` (the job's own book, in the folder), with what SQLite
// keeps beside them, and the backups' temporaries that no backup holds. Nothing of another name is
// touched. Only a job that holds the folder calls it: no whole-file job is then at work there.
void removeLeftovers(const QString& folder, const QString& file)
{
    for (const QString& book : {MainDbFile(folder), file})
        for (const char* suffix : kJobFileSuffixes)
            removeWithCompanions(beside(book, QLatin1String(suffix)));
    removeLeftBackupTemps(folder);
}

void FolderJob::clearLeftovers(const QString& book) const
{
    if (held())
        removeLeftovers(folder_, book);
}

// The backup file of the moment in the folder that no file holds yet.
QString freeBackupPath(const QDir& folder, const QDateTime& moment)
{
    const QString name = BackupFileName(moment);
    QString path = folder.filePath(name);
    const QString stem = QFileInfo(name).completeBaseName();
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder.filePath(QStringLiteral("%1_%2.BAK").arg(stem).arg(n));
    return path;
}

}  // namespace

void SetArchiverProgram(const QString& program)
{
    archiverProgram = program.isEmpty() ? QStringLiteral("arj") : program;
}

void SAVE_BACKUP_PATHS(UpkeepJob job, const QString& source, const QString& target)
{
    using namespace BackupPaths;
    switch (job) {
    case UpkeepJob::Backup:
        hv::Settings::put(kBackupFrom, kKey, source);
        hv::Settings::put(kBackupTo, kKey, target);
        break;
    case UpkeepJob::Restore:
        hv::Settings::put(kRestore, kKey, source);
        hv::Settings::put(kRestoreTo, kKey, target);
        break;
    case UpkeepJob::RepairCompact:
        hv::Settings::put(kRepairCompact, kKey, source);
        break;
    }
}

QString RestoreQuestion(const QString& targetFolder)
{
    return QStringLiteral("선택한 백업파일로 다음 폴더의 데이터베이스를 바꾸어 복원하시겠습니까?\r\n\r\n") +
           QDir::toNativeSeparators(MainDbFile(targetFolder)) +
           QStringLiteral("\r\n\r\n현재 데이터베이스는 같은 폴더에 복원 전 사본(%1.<날짜시각>.OLD)으로 보관됩니다.")
               .arg(QFileInfo(MainDbFile(targetFolder)).fileName());
}

QString BackupFileName(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("yyMMddhh")) + QStringLiteral(".BAK");
}

QString BesideBackupFolder(const QString& dbFolder)
{
    const QDir company(QDir(dbFolder).absolutePath());
    QDir parent(company);
    if (company.isRoot() || !parent.cdUp())
        return company.filePath(QStringLiteral("백업"));
    return parent.filePath(company.dirName() + QStringLiteral("_백업"));
}

QString StartBackupFolder(const QString& dbFolder)
{
    // The root folder was the old default when nothing was remembered, not a choice to keep.
    const QString last = hv::Settings::get(BackupPaths::kBackupTo, BackupPaths::kKey);
    if (!last.trimmed().isEmpty() && !QDir(last).isRoot() && writableFolder(last))
        return last;
    const QString beside = BesideBackupFolder(dbFolder);
    if (QFileInfo(beside).exists() ? writableFolder(beside) : writableFolder(QFileInfo(beside).absolutePath()))
        return beside;
    return QDir(dbFolder).absolutePath();
}

hv::Notice BackupWrittenNotice(const QString& file)
{
    return {QStringLiteral("백업이 완료되었습니다.\r\n") + QDir::toNativeSeparators(file), QStringLiteral("백업"),
            hv::MsgIcon::Information};
}

hv::Notice RestoredNotice(const QString& backupFile, const QString& targetFolder, const QString& kept)
{
    QString text = QStringLiteral("백업파일로 데이터베이스를 복원했습니다.\r\n\r\n백업파일: ") +
                   QDir::toNativeSeparators(backupFile) + QStringLiteral("\r\n복원한 데이터베이스: ") +
                   QDir::toNativeSeparators(MainDbFile(targetFolder));
    if (!kept.isEmpty())
        text += QStringLiteral("\r\n복원 전 데이터베이스 사본: ") + QDir::toNativeSeparators(kept);
    return {text, kRestoreTitle, hv::MsgIcon::Information};
}

QString NotCompanyDatabaseText(const QString& file)
{
    return QStringLiteral("회사 데이터베이스 파일이 아닙니다.\r\n") + QDir::toNativeSeparators(file);
}

bool IsCompanyDatabase(const QString& file, QString* reason)
{
    return companyDatabase(file, true, reason);
}

UpkeepOutcome BACKUP_DB(const QString& source, const QString& targetFolder)
{
    UpkeepOutcome out;
    auto fail = [&out](const QString& why) {
        out.notices.push_back(notice(QStringLiteral("백업하지 못했습니다.\r\n") + why, kBackupErrorTitle,
                                     hv::MsgIcon::Critical));
        return out;
    };
    if (!QFileInfo(source).isFile())
        return fail(QStringLiteral("백업할 데이터베이스 파일이 없습니다: ") + source);
    // Only the folder beside the company's is made: any other must be there, so that a mistyped
    // folder is reported rather than made.
    const bool besideCompany = !targetFolder.trimmed().isEmpty() &&
                               QDir::cleanPath(QDir(targetFolder).absolutePath()) ==
                                   QDir::cleanPath(BesideBackupFolder(QFileInfo(source).absolutePath()));
    if (besideCompany && !QFileInfo::exists(targetFolder) && !QDir().mkpath(targetFolder))
        return fail(QStringLiteral("백업위치를 만들 수 없습니다: ") + targetFolder);
    if (targetFolder.trimmed().isEmpty() || !QFileInfo(targetFolder).isDir())
        return fail(QStringLiteral("백업위치가 없습니다: ") + targetFolder);
    removeLeftBackupTemps(targetFolder);
    // What killed jobs left beside the book goes too, while no whole-file job is at work there.
    FolderJob(QFileInfo(source).absolutePath()).clearLeftovers(source);
    // The copy writes the book's pages into the target folder, with SQLite's files beside them;
    // reading a book in WAL mode may write beside it too.
    Room room;
    room.step().in(targetFolder, withWal(source) + kBesideRoom).in(folderOf(source), readerRoom(source));
    // The temporary file is this backup's own, made new under a name no other has and held from
    // before anything is written into it until it is renamed or removed: another backup into the
    // same folder, in this process or another, neither writes nor removes it.
    QString temp;
    std::optional<HeldTemp> held(std::in_place, reserveBackupTemp(targetFolder, &temp));
    if (temp.isEmpty())
        return fail(QStringLiteral("백업위치에 파일을 쓸 수 없습니다. 폴더의 쓰기 권한을 확인하세요.\r\n") +
                    QDir::toNativeSeparators(targetFolder));
    RemoveUnlessKept tempGuard{temp};
    // A step that failed is said once the temporary is removed and no longer held open: the free
    // space is then all the backup had.
    const auto failed = [&](const QString& why) {
        removeWithCompanions(temp);
        held.reset();
        return fail(room.lackOr(why));
    };
    bool busy = false;
    QString error;
    if (!onlineCopy(source, temp, &busy, &error)) {
        if (busy) {
            out.notices.push_back(notice(kBackupInUse, kBackupErrorTitle, hv::MsgIcon::Critical));
            return out;
        }
        return failed(QStringLiteral("백업 파일을 쓰지 못했습니다: ") + QDir::toNativeSeparators(temp) +
                      QStringLiteral("\r\n(") + error + QLatin1Char(')'));
    }
    QString why;
    bool unread = false;
    if (!companyDatabase(temp, true, &why, {}, &unread)) {
        const QString said = QStringLiteral("써진 백업 파일이 온전하지 않습니다: ") + QDir::toNativeSeparators(temp) +
                             QStringLiteral("\r\n(") + why + QLatin1Char(')');
        return unread ? failed(said) : fail(said);
    }
    // The rename never replaces a file: a name taken meanwhile by another backup moves this one on
    // to the next free name.
    QString dest;
    for (int attempt = 0; attempt < 100 && dest.isEmpty(); ++attempt) {
        const QString candidate = freeBackupPath(QDir(targetFolder), hv::clock::now());
        const hv::FileMove moved = hv::MoveWithoutReplacing(temp, candidate, &error);
        if (moved == hv::FileMove::Moved)
            dest = candidate;
        else if (moved == hv::FileMove::Failed)
            return fail(QStringLiteral("백업 파일의 이름을 정하지 못했습니다: ") + QDir::toNativeSeparators(candidate) +
                        QStringLiteral("\r\n(") + error + QLatin1Char(')'));
    }
    if (dest.isEmpty())
        return fail(QStringLiteral("백업 파일의 이름을 정하지 못했습니다: ") + QDir::toNativeSeparators(targetFolder));
    tempGuard.file.clear();
    out.ok = true;
    out.file = dest;
    SAVE_BACKUP_PATHS(UpkeepJob::Backup, source, targetFolder);
    return out;
}

namespace {

// One restore of a backup file into a folder, step by step. Each step tells the listener how far the
// whole restore has come; a step that stops the restore leaves its refusal in the outcome, the
// current database as it was and nothing of the restore beside it. Before each step the restore
// reckons the room it may take by the end of it, and a step that fails is said once the restore's
// own files are gone: as lack of room when the folder has less free space than that.
class RestoreJob {
public:
    RestoreJob(const QString& backupFile, const QString& targetFolder, const RestoreProgressFn& progress)
        : backupFile_(backupFile)
        , targetFolder_(targetFolder)
        , current_(MainDbFile(targetFolder))
        , staged_(beside(current_, QStringLiteral(".restore")))
        , progress_(progress)
    {
    }

    // `recorded` is the source the remembered values name.
    UpkeepOutcome run(const QString& recorded)
    {
        // The staged copy has one name a folder: while this restore holds the folder, the copy of
        // that name is this restore's own, from the copy through the check to the swap.
        const FolderJob job(targetFolder_);
        if (job.busy()) {
            refuse(kRestoreFailed, kFolderBusy);
            return said();
        }
        job.clearLeftovers(current_);
        if (!inspect())
            return said();
        // What a restore killed on the way left beside its copy (a journal or WAL) would be read
        // into the next copy of that name.
        removeWithCompanions(staged_);
        bool done = false;
        {
            RemoveUnlessKept stagedGuard{staged_};
            done = copy() && upgrade() && swap();
            if (done)
                stagedGuard.file.clear();
        }
        if (!done)
            return said();
        report(RestoreStep::Swap, 100);
        out_.ok = true;
        out_.notices = upgradeNotices_;
        SAVE_BACKUP_PATHS(UpkeepJob::Restore, recorded, targetFolder_);
        return out_;
    }

private:
    // The backup opens as a book of this program made by no newer release, and the folder is there.
    // Whether it is whole is checked on its copy, so that a large backup is read once for it.
    bool inspect()
    {
        QString why;
        bool unread = false;
        room_.step().in(folderOf(backupFile_), readerRoom(backupFile_));
        if (!companyDatabase(backupFile_, false, &why, {}, &unread))
            return unread ? fail(kRestoreRefused, why) : refuse(kRestoreRefused, why);
        // A newer release's book holds what this one does not know; no upgrade makes it ours.
        const int version = recordedVersion(backupFile_);
        if (version > Schema::kVersion)
            return refuse(kRestoreRefused, Schema::NewerBookText(version));
        at_.earlierRelease = version < Schema::kVersion;
        if (targetFolder_.trimmed().isEmpty() || !QFileInfo(targetFolder_).isDir())
            return refuse(kRestoreFailed, QStringLiteral("복원위치가 없습니다: ") + targetFolder_);
        report(RestoreStep::Inspect, 1);
        return true;
    }

    // The backup copied beside the book and found whole.
    bool copy()
    {
        QString why;
        bool busy = false;
        room_.step().in(targetFolder_, withWal(backupFile_) + kBesideRoom).in(folderOf(backupFile_), readerRoom(backupFile_));
        if (!copyPages(backupFile_, staged_, &busy, &why, band(RestoreStep::Copy, 2, 30)))
            return fail(kRestoreFailed, withWords(QStringLiteral("백업파일을 복사하지 못했습니다"), why));
        report(RestoreStep::Verify, 30);
        // A copy whose header says WAL takes SQLite's files beside it to leave WAL. Dropping SQLite's
        // tables journals the pages of the schema they change and a page of the free list for
        // every thousand pages they free, at most.
        room_.step().in(targetFolder_, bytesOf(staged_) + bytesOf(staged_) / 512 + kBesideRoom);
        bool damaged = false;
        if (!finishCopy(staged_, &why, band(RestoreStep::Verify, 30, 45), &damaged))
            return damaged ? refuse(kRestoreRefused, damagedText(why.split(QLatin1Char('\n'))))
                           : fail(kRestoreFailed, withWords(QStringLiteral("복사한 백업파일을 검사하지 못했습니다"), why));
        Stop stop;
        if (!leaveSqliteTablesBehind(staged_, &stop))
            return stopped(stop);
        return true;
    }

    // A backup of an earlier release still holds what later releases drop or replace: the copy
    // takes the program's own upgrade first, as the book would at the next start, and only a copy
    // that took every step, then holds exactly this release's structure and is still whole goes on.
    bool upgrade()
    {
        report(RestoreStep::Upgrade, 45);
        // The upgrade works in WAL, all its steps in one transaction: the WAL holds every page the
        // steps write, and folding it in leaves the copy larger by the figures and indexes they
        // make anew. Made from the book's history, which takes most of the copy, the two come to
        // the copy's size again at most.
        room_.step().in(targetFolder_, 2 * bytesOf(staged_) + kBesideRoom);
        Stop stop;
        if (!upgradeStaged(staged_, band(RestoreStep::Upgrade, 45, 75), &upgradeNotices_, &stop))
            return stopped(stop);
        report(RestoreStep::Check, 75);
        room_.step().in(targetFolder_, bytesOf(staged_) + kBesideRoom);
        QString why;
        bool unread = false;
        if (!companyDatabase(staged_, true, &why, band(RestoreStep::Check, 75, 90), &unread))
            return unread ? fail(kRestoreFailed, why) : refuse(kRestoreRefused, why);
        return true;
    }

    // The current book kept as it stands, then the copy swapped in.
    bool swap()
    {
        QString why;
        report(RestoreStep::Swap, 90);
        // Taking the book folds its WAL in, which may grow it by as much; the kept copy is the book
        // as it then stands.
        room_.step().in(targetFolder_, bytesOf(staged_) + withWal(current_) + readerRoom(current_) + kBesideRoom);
        Conn lock;
        if (QFileInfo::exists(current_)) {
            bool inUse = false;
            if (!takeAlone(lock, current_, true, &why, &inUse)) {
                inUse_ = inUse;
                return fail(kRestoreFailed, withWords(QStringLiteral("현재 데이터베이스를 잠그지 못했습니다"), why));
            }
            // The file is whole on disk and no one else can read or write it: copy it as it stands.
            if (!keepCopy(current_, QStringLiteral(".OLD"), &out_.file, &why, band(RestoreStep::Swap, 90, 99)))
                return fail(kRestoreFailed,
                            QStringLiteral("현재 데이터베이스를 복원 전 사본(.OLD)으로 보관하지 못했습니다: ") + why);
        }
        return swapIn(staged_, current_, &why) ||
               fail(kRestoreFailed, withWords(QStringLiteral("복원한 데이터베이스로 바꾸지 못했습니다"), why));
    }

    // A finding about the backup or the folder, which no room would change.
    bool refuse(const QString& head, const QString& why) { return stopped({head, why, false}); }
    // A step that failed: said as lack of room when the folder lacks it, whatever the step's words.
    bool fail(const QString& head, const QString& why) { return stopped({head, why, true}); }
    bool stopped(const Stop& stop)
    {
        stop_ = stop;
        return false;
    }

    // The outcome of a restore that stopped, said once its own files are gone. A step that found
    // no room says so, and never that the backup is at fault; a book that another connection holds
    // (leaving WAL also fails quietly when folding the WAL in finds no room) is in use.
    UpkeepOutcome said()
    {
        const QString lack = stop_.failed ? room_.lack() : QString();
        if (lack.isEmpty() && inUse_) {
            out_.notices.push_back(notice(kBackupInUse, kBackupErrorTitle, hv::MsgIcon::Critical));
            return out_;
        }
        const QString& head = lack.isEmpty() ? stop_.head : kRestoreFailed;
        out_.notices.push_back(notice(head + QStringLiteral("\r\n") + (lack.isEmpty() ? stop_.why : lack) +
                                          QStringLiteral("\r\n\r\n") + kRestoreUntouched,
                                      kRestoreErrorTitle, hv::MsgIcon::Critical));
        return out_;
    }

    // The listener hears a new step, or the whole percent moving on; never a percent going back.
    void report(RestoreStep step, int percent)
    {
        percent = std::max(percent, at_.percent);
        if (reported_ && step == at_.step && percent == at_.percent)
            return;
        reported_ = true;
        at_.step = step;
        at_.percent = percent;
        if (progress_)
            progress_(at_);
    }

    // A step's share of the whole, from `from` to just below `to`, as its work goes.
    Beat band(RestoreStep step, int from, int to)
    {
        if (!progress_)
            return {};
        return [this, step, from, to](qint64 done, qint64 total) {
            const qint64 span = to - from;
            report(step, from + static_cast<int>(total > 0 ? std::min(span - 1, span * done / total) : 0));
        };
    }

    const QString backupFile_;
    const QString targetFolder_;
    const QString current_;
    const QString staged_;
    const RestoreProgressFn& progress_;
    RestoreProgress at_;
    bool reported_ = false;
    Room room_;
    Stop stop_;
    bool inUse_ = false;
    UpkeepOutcome out_;
    std::vector<hv::Notice> upgradeNotices_;
};

}  // namespace

QString RestoreProgressText(const RestoreProgress& progress)
{
    switch (progress.step) {
    case RestoreStep::Inspect:
        return QStringLiteral("백업파일을 확인하고 있습니다...");
    case RestoreStep::Copy:
        return QStringLiteral("백업파일을 복사하고 있습니다...");
    case RestoreStep::Verify:
        return QStringLiteral("복사한 백업파일이 온전한지 검사하고 있습니다...");
    case RestoreStep::Upgrade:
        return progress.earlierRelease
                   ? QStringLiteral("이전 버전에서 만든 백업입니다. 현재 구조로 바꾸고 있습니다 (자료량에 따라 몇 분 걸릴 수 있습니다)...")
                   : QStringLiteral("백업의 구조를 확인하고 있습니다...");
    case RestoreStep::Check:
        return QStringLiteral("복원할 데이터베이스를 검사하고 있습니다...");
    case RestoreStep::Swap:
        return progress.percent >= 100 ? QStringLiteral("복원을 마쳤습니다.")
                                       : QStringLiteral("현재 데이터베이스를 보관하고 바꾸고 있습니다...");
    }
    return QString();
}

UpkeepOutcome RESTORE_DB(const QString& backupFile, const QString& targetFolder, const RestoreProgressFn& progress)
{
    return RestoreJob(backupFile, targetFolder, progress).run(backupFile);
}

UpkeepOutcome COMPACT_DB(const QString& source)
{
    UpkeepOutcome out;
    if (source.isEmpty()) {
        out.notices.push_back(
            notice(QStringLiteral("Please select the database for compact"), kCompactTitle, hv::MsgIcon::Exclamation));
        return out;
    }
    if (!QFileInfo(source).isFile()) {
        out.notices.push_back(
            notice(QStringLiteral("Invalid Database, Please select again"), kCompactTitle, hv::MsgIcon::Exclamation));
        return out;
    }
    const QString failedLabel = QStringLiteral("Restore the database");
    auto fail = [&out, &failedLabel](const QString& why) {
        return failedInPlace(out, kCompactFailed, kCompactFailedTitle, failedLabel, why);
    };
    const FolderJob job(QFileInfo(source).absolutePath());
    if (job.busy())
        return fail(kFolderBusy);
    job.clearLeftovers(source);
    Room room;
    rebuildRoom(room, source);
    const QString staged = beside(source, QStringLiteral(".compact"));
    Stop stop;
    bool notOurs = false;
    // The book stays taken until the checked copy is swapped in; a compact that stops is said once
    // the book is let go and the copy removed.
    const bool compacted = [&] {
        Conn db;
        if (!takeForJob(db, source, &stop, &notOurs))
            return false;
        std::map<QString, QString> before;
        QString why;
        if (!rowCounts(db, before, &why))
            return stepFailed(&stop, withWords(QStringLiteral("자료 건수를 읽지 못했습니다"), why));
        removeWithCompanions(staged);
        if (!db.exec(QStringLiteral("VACUUM INTO ?"), {staged}))
            return stepFailed(&stop, withWords(QStringLiteral("압축한 사본을 만들지 못했습니다"), db.error()));
        Conn check;
        std::map<QString, QString> after;
        if (!finishCopy(staged, &why) || !check.open(staged, false) || !rowCounts(check, after, &why))
            return stepFailed(&stop, withWords(QStringLiteral("압축한 사본을 검사하지 못했습니다"), why.isEmpty() ? check.error() : why));
        check.close();
        if (after != before) {
            stop = {QString(), QStringLiteral("압축한 파일의 자료 건수가 원본과 다릅니다."), false};
            return false;
        }
        return swapIn(staged, source, &why) ||
               stepFailed(&stop, withWords(QStringLiteral("압축한 사본으로 바꾸지 못했습니다"), why));
    }();
    if (!compacted) {
        removeWithCompanions(staged);
        return notOurs ? notOursRefused(out, source, kCompactTitle, failedLabel)
                       : fail(room.reasonOf(stop));
    }
    out.ok = true;
    out.label = QStringLiteral("Successfully Compact This Database");
    SAVE_BACKUP_PATHS(UpkeepJob::RepairCompact, source, QString());
    return out;
}

namespace {

// What can still be read of `source`, table by table, into the empty file `dest`.
bool salvage(const QString& source, const QString& dest, QString* error)
{
    QFile::remove(dest);
    Conn from;
    Conn to;
    if (!from.open(source, false) || !to.open(dest, true)) {
        *error = from.error().isEmpty() ? to.error() : from.error();
        return false;
    }
    QStringList tables;
    QStringList others;
    from.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                             "AND sql IS NOT NULL ORDER BY rowid"),
              {}, &tables);
    from.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE type IN ('index', 'view', 'trigger') "
                             "AND sql IS NOT NULL ORDER BY rowid"),
              {}, &others);
    QStringList names = tablesOf(from);
    from.close();
    if (tables.isEmpty()) {
        *error = QStringLiteral("읽을 수 있는 테이블이 없습니다.");
        return false;
    }
    for (const QString& sql : tables) {
        if (!to.exec(sql)) {
            *error = to.error();
            return false;
        }
    }
    if (!to.exec(QStringLiteral("ATTACH DATABASE ? AS old"), {source})) {
        *error = to.error();
        return false;
    }
    for (const QString& t : names) {
        // A table that cannot be read whole is copied as far as it can be read, row id by row id.
        if (to.exec(QStringLiteral("INSERT INTO main.%1 SELECT * FROM old.%1").arg(quoted(t))))
            continue;
        QStringList ids;
        to.exec(QStringLiteral("SELECT rowid FROM old.%1").arg(quoted(t)), {}, &ids);
        for (const QString& id : ids)
            to.exec(QStringLiteral("INSERT OR IGNORE INTO main.%1 SELECT * FROM old.%1 WHERE rowid = ?").arg(quoted(t)),
                    {id});
    }
    to.exec(QStringLiteral("DETACH DATABASE old"));
    for (const QString& sql : others)
        to.exec(sql);
    return true;
}

}  // namespace

UpkeepOutcome REPAIR_DB(const QString& source)
{
    UpkeepOutcome out;
    if (!QFileInfo(source).isFile()) {
        out.notices.push_back(notice(QStringLiteral("Invalid Database!"), kRepairTitle, hv::MsgIcon::Exclamation));
        return out;
    }
    const QString failedLabel = QStringLiteral("Repair Database Failed");
    auto fail = [&out, &failedLabel](const QString& why) {
        return failedInPlace(out, kRepairFailed, kRepairTitle, failedLabel, why);
    };
    const FolderJob job(QFileInfo(source).absolutePath());
    if (job.busy())
        return fail(kFolderBusy);
    job.clearLeftovers(source);
    Room room;
    rebuildRoom(room, source);
    const QString staged = beside(source, QStringLiteral(".repair"));
    Stop stop;
    bool notOurs = false;
    QStringList problems;
    QString kept;
    // The book stays taken until the checked copy is swapped in; a repair that stops is said once
    // the book is let go and the copy removed.
    const bool repaired = [&] {
        Conn db;
        if (!takeForJob(db, source, &stop, &notOurs))
            return false;
        problems = integrityProblems(db);
        removeWithCompanions(staged);
        QString why;
        if (!db.exec(QStringLiteral("VACUUM INTO ?"), {staged}) || !finishCopy(staged, &why)) {
            const QString failed = why.isEmpty() ? db.error() : why;
            removeWithCompanions(staged);
            // A disk without room for the rebuilt copy has none for what could be saved table by table.
            if (!room.lack().isEmpty())
                return stepFailed(&stop, withWords(QStringLiteral("복구한 사본을 만들지 못했습니다"), failed));
            QString salvageError;
            why.clear();
            if (!salvage(source, staged, &salvageError) || !finishCopy(staged, &why))
                return stepFailed(&stop, withWords(QStringLiteral("복구한 사본을 만들지 못했습니다"), why.isEmpty() ? salvageError : why));
        }
        // The original is kept beside the book while the rebuilt copy stands there too.
        room.step().in(folderOf(source), bytesOf(staged) + withWal(source) + kBesideRoom);
        if (!keepCopy(source, QStringLiteral(".ORG"), &kept, &why))
            return stepFailed(&stop, QStringLiteral("원본의 사본을 만들 수 없습니다: ") + why);
        return swapIn(staged, source, &why) ||
               stepFailed(&stop, withWords(QStringLiteral("복구한 사본으로 바꾸지 못했습니다"), why));
    }();
    if (!repaired) {
        removeWithCompanions(staged);
        return notOurs ? notOursRefused(out, source, kRepairTitle, failedLabel)
                       : fail(room.reasonOf(stop));
    }
    out.ok = true;
    out.file = kept;
    out.label = QStringLiteral("Successfully Repair This Database");
    if (!problems.isEmpty())
        out.notices.push_back(notice(QStringLiteral("검사에서 발견된 문제:\r\n") + problems.mid(0, 5).join(QStringLiteral("\r\n")) +
                                         QStringLiteral("\r\n\r\n원본은 다음 파일로 보관했습니다.\r\n") + kept,
                                     kRepairTitle, hv::MsgIcon::Information));
    SAVE_BACKUP_PATHS(UpkeepJob::RepairCompact, source, QString());
    return out;
}

UpkeepOutcome ARJ_RESTORE(const QString& archive, const QString& targetFolder, int timeoutMs,
                          const RestoreProgressFn& progress)
{
    UpkeepOutcome out;
    auto fail = [&out](const QString& why) {
        out.notices.push_back(notice(QStringLiteral("압축된 백업을 풀지 못했습니다.\r\n") + why + QStringLiteral("\r\n\r\n") +
                                         kRestoreUntouched,
                                     kRestoreErrorTitle, hv::MsgIcon::Critical));
        return out;
    };
    if (!QFileInfo(archive).isFile())
        return fail(QStringLiteral("파일이 없습니다: ") + archive);
    // The archiver honours folder parts and links in entry names: an archive is unpacked only when
    // every entry is a plain file named without any folder, so that nothing lands outside the
    // private folder, and the book is then replaced only by the restore's checked swap.
    std::vector<ArchiveEntry> entries;
    QString why;
    if (!ReadArchiveEntries(archive, &entries, &why))
        return fail(why);
    QString inner;
    for (const ArchiveEntry& e : entries) {
        if (!e.plainFile() || !IsBareFileName(e.name))
            return fail(QStringLiteral("압축파일에 파일 이름만으로 된 파일이 아닌 항목이 있어 풀지 않았습니다: ") + e.name);
        if (e.name.compare(kArchivedBook, Qt::CaseInsensitive) != 0)
            continue;
        if (!inner.isEmpty())
            return fail(QStringLiteral("압축파일에 ") + kArchivedBook + QStringLiteral("이(가) 둘 이상 있습니다."));
        inner = e.name;
    }
    if (inner.isEmpty())
        return fail(QStringLiteral("압축파일에 ") + kArchivedBook + QStringLiteral("가 없습니다."));
    // The archive is unpacked in a folder of its own, never in the current one.
    RemoveLeftUnpackFolders();
    const UnpackFolder work;
    if (!work.isValid())
        return fail(work.errorString());
    QProcess arj;
    arj.setWorkingDirectory(work.path());
    arj.setProcessChannelMode(QProcess::MergedChannels);
    arj.start(archiverProgram, {QStringLiteral("e"), QFileInfo(archive).absoluteFilePath(), QStringLiteral("-y"), inner});
    if (!arj.waitForStarted(10000))
        return fail(archiverProgram + QStringLiteral(": ") + arj.errorString());
    arj.closeWriteChannel();
    if (!arj.waitForFinished(timeoutMs)) {
        arj.kill();
        arj.waitForFinished(5000);
        return fail(QStringLiteral("압축 해제가 제한 시간 안에 끝나지 않았습니다."));
    }
    if (arj.exitStatus() != QProcess::NormalExit || arj.exitCode() != 0)
        return fail(QStringLiteral("압축 해제 오류 (%1)").arg(arj.exitCode()));
    const QFileInfo unpackedFile(QDir(work.path()).filePath(inner));
    if (!unpackedFile.isFile() || unpackedFile.isSymLink())
        return fail(QStringLiteral("압축파일에서 ") + kArchivedBook + QStringLiteral("를 풀지 못했습니다."));
    const QString unpacked = unpackedFile.absoluteFilePath();
    return RestoreJob(unpacked, targetFolder, progress).run(archive);
}

}  // namespace upkeep
