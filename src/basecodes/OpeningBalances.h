#pragma once
// The opening balances BF of the start year: one row per year, account, person and linked code,
// keyed by BF_KEY = year & account & person & linked code. The rules of the opening balance
// window (one row at a time) and of its two bulk grids of receivables and payables by customer.
// Every writer tests the level and the start-year lock of OpeningRules.h first.
#include "basecodes/OpeningRules.h"
#include "data/Sql.h"

#include <QString>
#include <optional>
#include <vector>

namespace basecodes {

inline const QString kReceivables = QStringLiteral("11105001");  // 외상매출금 내수
inline const QString kPayables = QStringLiteral("21101001");     // 외상매입금 원재료및상품

// One BF row as it is written (BF_SB .. BF_SE are always empty, BF_FN1 is the head account).
struct BfRow {
    QString year, account, accountName, side, amount, memo, personCode, personName, linkedCode, key;
};

// The row of entered values: side "D" for an account beginning with "1", else "C"; the amount
// as the number shown; codes and names trimmed; the key joined from year, account, person and
// linked code.
BfRow makeBfRow(const QString& yearText, const QString& account, const QString& accountName, const QString& amount,
                const QString& memo, const QString& personCode, const QString& personName, const QString& linkedCode);

// The statements that write BF.
Sql bfInsert(const BfRow& row);
Sql bfDelete(const QString& key);

// The rows of a year as the window lists them: 계정코드, 계정명칭 (the head account's name),
// 인명, 이월잔액, KEY; by account.
Sql balanceListQuery(const QString& yearText);

// The totals of a list by the class of the account's first digit: 1 assets, 2 liabilities,
// 3 capital (other accounts count in none), as plain decimal text.
struct ClassTotals {
    QString assets = QStringLiteral("0"), liabilities = QStringLiteral("0"), capital = QStringLiteral("0");
};
struct ListedBalance {
    QString account, amount;
};
ClassTotals classTotals(const std::vector<ListedBalance>& rows);
// The sum of the listed amounts of one account (all persons).
QString accountTotal(const std::vector<ListedBalance>& rows, const QString& account);

// What an account asks for: a person ("임 직 원" staff for FN_CUST "5", "거 래 처" customers for
// any other kind, "" none) and a linked code (the name of its WR kind, "" none).
struct AccountKind {
    bool found = false;
    QString personCaption;
    QString linkedCaption;
};
AccountKind accountKind(const QString& account, bool* ok = nullptr);
hv::Notice accountMissingNotice();

// What the entry fields hold when "저장" is pressed. A hidden person or linked box counts as
// empty, whatever text was left in it by an earlier account.
struct BalanceEntry {
    QString yearText;
    QString account, accountName;
    bool personShown = false;
    QString personCaption, personCode, personName;
    bool linkedShown = false;
    QString linkedCaption, linkedCode;
    QString memo, amount;
};
enum class EntryField { None, Year, Account, Person, Linked, Amount };

// The first problem of an entry (in the window's order of checks) with the box to focus;
// Outcome::Nothing when there is none.
struct EntryCheck {
    hv::Notice notice;
    EntryField focus = EntryField::None;
    bool ok() const { return focus == EntryField::None; }
};
EntryCheck checkEntry(const BalanceEntry& entry);
BfRow rowOfEntry(const BalanceEntry& entry);

// "저장": level, checks, lock; inserts the row when selectedKey is empty, else replaces the row
// stored under selectedKey (a row deleted meanwhile is reported, not recreated). A refusal by a
// check carries its box in `focus`.
struct EntrySave {
    WriteResult result;
    EntryField focus = EntryField::None;
};
EntrySave saveEntry(const BalanceEntry& entry, const QString& selectedKey);

// One stored row as the entry boxes show it; nullopt when the key names none or the read failed.
struct StoredEntry {
    QString key, account, accountName, customerCode, customerName, ma, sa, amount;
};
std::optional<StoredEntry> loadEntry(const QString& key);

// "삭제" of the row stored under the key: level and the lock of the row's year.
WriteResult deleteEntry(const QString& key);

// The duplicate message of the window ("중복등록").
hv::Notice duplicateNotice();

// ---- the bulk grids: receivables (11105001) and payables (21101001) by customer ----

struct BulkAccount {
    QString account, accountName, side, caption;  // caption: "외상매출금" / "외상매입금"
};
BulkAccount bulkAccount(const QString& account);

// Every customer by name with the account's balance of the year and the row's own key
// (a customer with several rows of the account and year is listed once per row): 인명코드,
// 거래처, 잔액, KEY.
Sql bulkListQuery(const QString& account, const QString& yearText);

// A balance typed into a grid row. The row is written by its own key: with a key, a new amount
// updates that row and 0 deletes it; without one a new amount inserts the customer's row. A
// key that matches no row any more is reported as a failure. Result key: the row's key now.
WriteResult bulkCellWrite(const QString& account, const QString& yearText, const QString& customerCode,
                          const QString& customerName, const QString& rowKey, const QString& amount);

// "적용": replaces every row of the account and year by the grid's non-zero lines, in one
// transaction.
struct BulkLine {
    QString customerCode, customerName, amount;
};
WriteResult bulkApply(const QString& account, const QString& yearText, const std::vector<BulkLine>& lines);

}  // namespace basecodes
