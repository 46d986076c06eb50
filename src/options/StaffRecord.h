#pragma once
// The staff table ST, whose rows are also the program's users, and the rules every write of it
// follows: the twenty values of a staff member in column order, the day-numbered staff codes,
// the stored forms of the resident number and the dates, who may write what, and the one save
// and the guarded delete, each in one transaction.
//
// Who may write what: only a writer of level "0" sets a log-in id, a password, a level or the
// rights strings; for anybody else the save leaves those four of a stored row as they are (a new
// row gets none), whatever the window's boxes hold. Levels are "0" to "9", compared as numbers;
// an empty level counts as "9" and anything else is refused. A stored password is never read
// back: the save takes a new password, hashes it as the log-in checks it, and keeps the stored
// hash when none is given. A new or changed id has four characters; non-empty ids are unique (without regard to case, as the log-in reads
// them). The last user of level "0" can neither be demoted nor deleted, and a staff member named
// by a settlement line or order terms is not deleted; both refusals say so. Values travel as
// bound values. Nothing here shows anything: refusals come back as notices.
#include "data/DataArray.h"
#include "platform/Notice.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class VornDBPro;

namespace options {

enum Col {
    ST_CODE = 0, ST_NAME, ST_ID, ST_PWD, ST_HANJA, ST_NO, ST_INDATE, ST_OTDATE, ST_POST, ST_DUTY,
    ST_ZIP, ST_ADDR1, ST_ADDR2, ST_PHONE, ST_CP, ST_BIRTH, ST_SECT, ST_LVL, ST_MENU, ST_TOOL, ColCount
};
using Record = std::array<QString, ColCount>;

const QStringList& ColumnNames();

// Box limits of the staff window; the log-in's password box takes as many characters.
constexpr int kIdLength = 4;
constexpr int kPasswordLength = 10;
constexpr int kMenuFlags = 6;
constexpr int kToolFlags = 8;

// A level as a number: 0..9; an empty level is 9; -1 for anything else (not a single digit).
int LevelNumber(const QString& level);
// Whether a user of this level may write ids, passwords, levels and rights, and delete staff.
bool IsAdministrator(const QString& workLevel);

// Stored forms: every "-" removed and the digits set into "000000-0000000" / "0000-00-00"
// (missing digits as leading zeros, extra ones in front). A text that is empty without its
// hyphens gives ""; one that holds other characters comes back without its hyphens, unchanged.
QString ResidentNoForm(const QString& typed);
QString DateForm(const QString& typed);
// A stored date form that is a real day.
bool IsDate(const QString& form);

// The rights strings of the check boxes ("1" ticked, "0" clear) and back: an empty (or blank)
// string clears every box; box i takes the number value of character i + 1.
QString RightsString(const QList<bool>& ticked);
QList<bool> RightsBoxes(const QString& stored, int count);

// A stored row; the password column is always "" (hasPassword says whether one is stored).
struct Loaded {
    Record record;
    bool hasPassword = false;
};
std::optional<Loaded> Load(const QString& code, bool* ok = nullptr);

// What a save takes from the window.
struct Entry {
    Record record;        // ST_CODE and ST_PWD are not read; ST_POST is the department to store
    QString newPassword;  // "" keeps the stored password
    bool lunar = false;   // ST_SECT 2, else 1
};

enum class Focus { None, Name, RegNo, InDate, OutDate, Birth, Id, Password, Level };
struct Refusal {
    hv::Notice notice;
    Focus focus = Focus::None;
};

struct SaveResult {
    bool ok = false;
    QString code;                    // the saved row's code
    std::optional<Refusal> refusal;  // a rule refused the save: nothing written
    QString description;             // the database's reason when it failed
};

// Saves the entry as a new row (curCode "") or over the row curCode, checked in the order of the
// window's tests 2 to 11 and then the last-administrator rule. `today` gives the staff code of a
// new row (its six digits and the next serial of that day) and the examples of the date messages.
SaveResult Save(const Entry& entry, const QString& curCode, const QString& workLevel, const QDate& today);

enum class DeleteState { Deleted, Refused, Failed };
struct DeleteResult {
    DeleteState state = DeleteState::Failed;
    hv::Notice notice;     // Refused: what to show
    QString description;   // Failed: the database's reason
};
// Deletes the staff member when the writer is of level "0", nothing names the member and the
// member is not the last user of level "0".
DeleteResult Delete(const QString& code, const QString& workLevel);

// Messages.
hv::Notice RightsNotice();       // "기초관리부분은 [레벨 0]만 작업가능합니다. ..."
hv::Notice NoStaffChosenNotice();  // "삭제할 사원을 선택하세요"
hv::Notice RegNoNotice();        // "주민등록번호가 올바르지 않습니다."
QString DateExample(const QDate& today);  // "예) YYYY-MM-DD" and ten blanks

// The rows the log-in reads for a typed id, on `db`: ST_CODE, ST_ID, ST_PWD, ST_NAME, ST_LVL,
// ST_MENU, ST_TOOL of the staff whose id equals it without regard to case (the id a bound value).
struct LoginRows {
    bool ok = false;
    QString error;  // the reason of a failed read
    DataArray arr;  // rows 1..rows
    int rows = 0;
};
LoginRows ReadLoginRows(VornDBPro& db, const QString& typedId);
// Replaces a staff member's stored password by its hash; false when the write failed.
bool StorePasswordHash(VornDBPro& db, const QString& stCode, const QString& hash);

}  // namespace options
