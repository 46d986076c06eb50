#pragma once
// The code book BAS: business code groups and settings rows under two-character group
// prefixes. The row "AA" + prefix is the group's header: its BS_NAME1 names the group, its
// BS_M1..BS_M4 caption the memo columns. Only groups with a header row are shown in the code
// book window; codes of other prefixes stay in the table for the system's own use.
//
// Codes are 3 or 4 characters when typed in the code editor, at most 4 in the quick-add
// pop-up; the settings rows bring other forms ("TMS"), and every reader copes with them. A
// proposed new code is always four characters: the prefix and a two-character serial.
//
// Every write here is one statement in one PUT_DATA batch (the delete with its use counts in one
// transaction), values bound as typed (an empty box is stored as "", never NULL). Nothing is
// shown: the outcome is returned to the window.
#include "data/Sql.h"
#include "platform/Notice.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace basecodes {

// One row of BAS in its column order: BAS_CODE, BS_NAME1, BS_NAME2, BS_M1, BS_M2, BS_M3, BS_M4.
using CodeRow = std::array<QString, 7>;
enum CodeColumn { BAS_CODE = 0, BS_NAME1, BS_NAME2, BS_M1, BS_M2, BS_M3, BS_M4 };

// The outcome of a write: the database's reason when it failed.
struct WriteOutcome {
    bool ok = false;
    QString description;
};

// ---- groups and codes --------------------------------------------------------------------

// A group of the tree: its header row.
struct CodeGroup {
    QString key;   // the header's code, trimmed: "AA" + prefix
    QString name;  // the header's BS_NAME1, trimmed
};

// A code of the tree, under the group whose key is "AA" + the code's first two characters.
struct CodeLeaf {
    QString code;
    QString name;  // BS_NAME1 as stored
    QString groupKey;
};

struct CodeBookTree {
    bool ok = false;                 // false: the header rows could not be read
    std::vector<CodeGroup> groups;   // by BS_NAME1
    std::vector<CodeLeaf> codes;     // by BAS_CODE; only codes of a listed group
};

// The header rows and the codes under them. A failed read of the codes leaves the groups
// without codes.
CodeBookTree readCodeBookTree();

// The prefix that a header key stands for ("AAB0" -> "B0").
QString groupPrefixOf(const QString& headerKey);

// The captions of the grid's memo columns A..D from the header row `headerKey`: its BS_M1..BS_M4,
// an empty one replaced by "적요A".."적요D". Nothing when there is no such header row.
std::optional<std::array<QString, 4>> groupCaptions(const QString& headerKey);

// The codes of one group for the grid, in code order: 코드, 약명, 표준명, 적요A..적요D.
Sql groupCodesSql(const QString& prefix);

// Deletes one code in one transaction (the window warns first), unless rows hold it: customers,
// products, staff members, contract prices, settlement lines or accounts (lookup/CodeUses.h).
// A code held by them stays, and the notice names how many hold it; a code that is not there is
// no failure.
struct CodeDeleteOutcome {
    enum class Result { Deleted, InUse, Failed };
    Result result = Result::Failed;
    hv::Notice notice;    // InUse: what holds the code
    QString description;  // Failed: the database's reason
};
CodeDeleteOutcome deleteCode(const QString& code);

// The proposed next code of a group (NEXT_GROUP_CODE): the highest code of the prefix in text
// order plus one in its serial. "" when the serial cannot be counted on.
//   none, or a failed read   prefix + "01"
//   B005 -> B006, B009 -> B010; after B099 the letter serials follow: B0A1
//   B0A5 -> B0A6, B0A9 -> B0B1, B0Z9 -> "B0[1"
//   B0AB, B01A -> ""
QString NEXT_GROUP_CODE(const QString& prefix);

// ---- the code editor ------------------------------------------------------------------------

// Which box a refused input sends the focus to (the editor's TXT index).
struct CodeRefusal {
    hv::Notice notice;
    int box = 0;
};

// CHECK_CODE_INPUT: the code at least 3 characters, both names not empty (blanks count as
// text); the memos are free. Nothing when the row may be saved.
std::optional<CodeRefusal> CHECK_CODE_INPUT(const CodeRow& row);

// The row of a code; nothing when there is none (or it cannot be read).
std::optional<CodeRow> readCode(const QString& code);

// Writes the editor's row: a new code (all seven columns) when `changedCode` is "", else the six
// other columns of `changedCode` (the code itself is never changed). A duplicate new code is
// refused by the table's key.
WriteOutcome saveCode(const CodeRow& row, const QString& changedCode);

// ---- the quick-add pop-up ---------------------------------------------------------------

// The input of the pop-up: the code must begin with the group prefix (case counts), the name
// must hold more than blanks. `nameCaption` is the caption of the name box, which the refusal
// names. Nothing when it may be saved.
std::optional<hv::Notice> checkQuickCode(const QString& prefix, const QString& code, const QString& name,
                                         const QString& nameCaption);

// Adds `code` with `name` as both names and four empty memos when `renamedCode` is "", else sets
// both names of `renamedCode` (the code box is not used then).
WriteOutcome saveQuickCode(const QString& code, const QString& name, const QString& renamedCode);

// The pop-up's report of a failed save: the database's text, two carriage returns and
// "저장이 실패하였습니다.", titled "실패".
hv::Notice quickCodeFailure(const QString& description);

}  // namespace basecodes
