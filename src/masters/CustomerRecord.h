#pragma once
// The customer table CT and the rules every writer of a customer follows: the 32 values of a
// customer in column order, the code check (manual codes of gCTCodeLen digits, automatic codes
// numbered by the database's numeric maximum), the record check (name, group, business number,
// the own-company code rule), the one save that inserts or updates and reads the code back, and
// the guarded delete that takes the customer's contracts, accounts, memo and caller numbers with
// it in one transaction, refused while any document, balance or stock row uses the customer.
// Failures come back as notices for the window to show; nothing here shows anything.
#include "common/RegNo.h"
#include "platform/Notice.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class Transaction;

namespace masters {

// The record's columns in the fixed order of table CT.
enum Col {
    CT_CODE = 0, CT_NAME, GP_CODE, CT_NO, CT_JN, CT_CEO, CT_CEOPHONE, CT_MAIL, CT_ZIP, CT_ADDR1,
    CT_ADDR2, CT_ST, CT_KD, CT_PHONE, CT_FAX, CT_WEB, CT_CL, CT_FMAN, CT_TMAN, CT_TPHONE,
    CT_TMAIL, CT_DANCK, CT_DANLE, CT_DMZIP, CT_DMADDR1, CT_DMADDR2, CT_CK, CT_MSG, CT_LINK,
    CT_HCT, CT_ZONE, CT_DATE, ColCount
};
using Record = std::array<QString, ColCount>;

// The column names in record order.
const QStringList& ColumnNames();
// The most characters the customer window's box of a column takes (the code: gCTCodeLen); a
// column whose box has no length of its own takes what a line box takes. An upload marks a
// longer cell.
int BoxLength(Col column);
// The record of a stored customer; nullopt when there is none or the read failed (`ok` false).
std::optional<Record> Load(const QString& code, bool* ok = nullptr);
// The customer the quick dialog opens on: by code, or without a code the one whose telephone,
// representative's or contact's telephone is the number; the columns up to CT_LINK and CT_ZONE
// (the others empty). nullopt when there is none or the read failed.
std::optional<Record> LoadForQuickDialog(const QString& code, const QString& phone);

// Automatic code mode: gCTCodeMode is "자동".
bool IsAutoMode();
// What the code box of a new customer shows in automatic mode: gCTCodeLen asterisks.
QString AutoCodePlaceholder();
// The hint beside the code box: "(" length "자리 코드 " mode " 생성)".
QString CodeHint();
// The code the next automatically numbered customer gets: the greatest all-digit code taken as
// a number, plus one, written with leading zeros up to gCTCodeLen (longer once the digits run
// over); "1" at that length when there is none. Empty when the read failed.
QString NextAutoCode(bool* ok = nullptr);
// The same inside a writer's transaction, as a number (1 when there is no code yet).
qlonglong NextAutoNumber(Transaction& tx);
// A number written as a code: leading zeros up to gCTCodeLen.
QString AutoCodeText(qlonglong n);

// Where the focus goes after a refusal.
enum class Focus { Code, Name, RegNo, CreditLimit, Product, Price, Begin, End, AccountCode, AccountNo, Bank, AccountState, None };
struct Refusal {
    hv::Notice notice;
    Focus focus = Focus::None;
    bool clearCode = false;  // the code box is emptied (a code already in use)
};

// CT_CODE_CHECK: nullopt when the typed code may be used for a new customer. Refused: empty,
// another length than gCTCodeLen, or a code already in use (the notice names its customer).
// A failed read refuses too.
std::optional<Refusal> CheckCode(const QString& code);

// CT_REGNO_DUP_WARN: the information notice when another customer already has the number
// (in the "000-00-00000" form); nullopt when none has it.
std::optional<hv::Notice> RegNoDuplicateNotice(const QString& formatted);

// The credit limit as stored: the leading number of the text, "0" when it begins with none.
// (A typed credit limit is read by CheckRecord.)
QString CreditLimitValue(const QString& text);
// The status of a stored value: a value whose number is 0 (or empty) counts as "1".
int StatusNumber(const QString& stored);

// CT_RECORD_CHECK rules 1 to 4 on a record filled from the controls (the name is trimmed, the
// business number formatted and the credit limit written as a plain number here; a credit limit
// that is no number is refused). `curCode` is the customer being edited ("" for a new one).
std::optional<Refusal> CheckRecord(Record& rec, const QString& curCode);

// Which columns a save writes: the customer window all 32 (the code and CT_JN only on insert);
// the quick dialog leaves out CT_LINK, CT_HCT and CT_DATE.
enum class Scope { Window, Quick };

struct SaveResult {
    bool ok = false;
    QString code;   // the code of the saved row (the one assigned in automatic mode)
    QString error;  // the database's text on failure
};
// Inserts (curCode empty) or updates the row of curCode in one transaction. In automatic mode an
// insert numbers the code itself (NextAutoCode); an update never changes CT_CODE or CT_JN. An
// update of a row that no longer exists fails with the text "거래처가 존재하지 않습니다.".
SaveResult Save(const Record& rec, const QString& curCode, Scope scope = Scope::Window);

// The guarded delete.
enum class DeleteOutcome { Deleted, InUse, NotFound, Failed };
struct DeleteResult {
    DeleteOutcome outcome = DeleteOutcome::Failed;
    QStringList uses;  // what keeps the customer (InUse): "매출·매입전표", "결제전표", ...
    QString error;     // the database's text (Failed)
};
// Deletes the customer with its contract prices, bank accounts, caller numbers and memo in one
// transaction; refused (nothing deleted) while vouchers, voucher lines, orders, settlements,
// tax invoices, opening balances, opening stock or stock movements name it, while a settlement
// names one of its accounts, and for the own company.
DeleteResult Delete(const QString& code);
// What the window shows after a refused or failed delete ("삭제불가", critical).
hv::Notice DeleteRefusedNotice(const DeleteResult& result);

}  // namespace masters
