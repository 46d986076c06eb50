#pragma once
// A customer's own rows besides the record: contract prices (CTP), bank and card accounts (CTB),
// caller numbers (CTCALL) and the memo (CTMEMO). Each save and delete is one statement with bound
// values in one transaction; failures come back as notices, nothing is shown here.
#include "masters/CustomerRecord.h"

#include <QDate>
#include <QString>
#include <optional>

namespace masters {

// What a write came to.
struct WriteResult {
    bool ok = false;
    QString error;  // the database's text, or the reason of a refusal
};
// "저장이 실패하였습니다." CR " MSG: " error, as the status lines show it.
QString FailureText(const QString& error);
inline const QString kSavedText = QStringLiteral("저장이 완료되었습니다.");

// --- contract prices ---
// The end date stored for a contract without an end: the price rule applies a contract while its
// end is not before the voucher date, so an open-ended contract carries the last possible day.
inline const QString kOpenEndDate = QStringLiteral("9999-12-31");

struct Contract {
    QString ctCode;     // the customer, as picked (not cut out of a caption)
    QString prCode;     // the product, as picked
    QString grade;      // CTP_GU: the grade number of a D1 code
    QString price;      // typed fixed price; empty or 0: the grade applies
    QString begin;      // "YYYY-MM-DD" or eight digits
    QString end;        // the same, or empty for open-ended
    QString memo;
};
// The first day and last day a new contract proposes: today and the same day a year later
// (29 February becoming 1 March).
QDate ContractDefaultEnd(const QDate& begin);
// A typed date without its dashes and blanks as "YYYY-MM-DD" when it is a valid day; "" for an
// empty text; nullopt otherwise.
std::optional<QString> NormalizeDate(const QString& typed);
// CTP_CHECK: the refusals in order (customer, product, begin, end, a fixed price that is no
// number); the dates and the price come back normalised ("1,500" as "1500").
std::optional<Refusal> CheckContract(Contract& c);
// Inserts (ctpId empty) or updates the grade, price, dates and memo of the contract ctpId.
WriteResult SaveContract(const Contract& c, const QString& ctpId);
// The stored contract of the key (with its product name in `productName`); nullopt without one.
std::optional<Contract> LoadContract(const QString& ctpId, QString* productName = nullptr);
WriteResult DeleteContract(const QString& ctpId);

// --- bank and card accounts ---
struct Account {
    QString ctCode;
    QString code;   // CTB_CODE, six characters
    QString number;
    QString bank;
    QString state;  // "0" normal, "1" closed
    QString memo;   // "카드" makes a card account
};
// CTB_CHECK: the refusals in order; the state comes back as its number's text.
std::optional<Refusal> CheckAccount(Account& a);
WriteResult SaveAccount(const Account& a, const QString& ctbId);
std::optional<Account> LoadAccount(const QString& ctbId);
// Refused while a settlement line names the account.
WriteResult DeleteAccount(const QString& ctbId);

// --- caller numbers ---
WriteResult DeleteCaller(const QString& callNo);

// --- memo ---
struct Memo {
    QString memo1;  // printed on the statements, at most 255 characters
    QString memo2;
};
Memo LoadMemo(const QString& ctCode);
// Inserts or updates the customer's one memo row; refused without a customer.
WriteResult SaveMemo(const QString& ctCode, const Memo& memo);

}  // namespace masters
