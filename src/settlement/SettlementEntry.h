#pragma once
// The rules of the settlement entry windows "매출정산(수금)" (kind "15", receipts) and
// "매입정산(지불)" (kind "25", payments): the means tabs and their accounts, the line record
// built from the header and a tab, the voucher's settled amount and the customer's balance, and
// the writes of one line, one deletion or one header change, each in its own transaction.
//
// Amounts are exact: AC_AMT is held as a whole number of 1/10000 units (Amount), never as a
// binary fraction; every reader signs a line by its side AC_DC, so a negative amount reads right.
//
// The automatic cash entry that a confirmed trade voucher posts carries its voucher's id in
// AC_ELINK (the posting's origin mark). It belongs to that voucher: no write here changes or
// deletes it, nor moves the header of a voucher that holds it; unconfirming the trade voucher
// removes it.
#include "platform/Notice.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace settlement {

inline const QString kReceipt = QStringLiteral("15");
inline const QString kPayment = QStringLiteral("25");

// An amount in 1/10000 units; 128 bits hold every amount of the box's 15 digits and their sums.
using Amount = __int128;
// The most digits of an amount's whole part: what the amount box takes.
inline constexpr int kAmountDigits = 15;
// The number a stored or shown text begins with (group separators are not read: "1,000" is 1);
// exact to 1/10000. A text whose whole part runs beyond 30 digits holds no amount: 0.
Amount readAmount(const QString& text);
// Plain decimal text of an amount ("10000", "-12.5").
QString amountText(Amount amount);
// The text shown in a balance panel: the amount in gAmtFormat and one blank.
QString panelText(Amount amount);

// One means tab.
struct Means {
    enum class Role { Plain, Deposit, Bill, PassedBill };
    QString caption;
    QString fncd1;
    QString fncd2;
    Role role = Role::Plain;
    int boxCount() const { return role == Role::Bill ? 9 : 3; }
};
// The tabs of the window of a kind, in tab order.
const std::vector<Means>& meansOf(const QString& kind);
// The tab of an account head in the window of a kind; -1 when the window has none.
int tabOfAccount(const QString& kind, const QString& fncd1);
// The side of a line: payments "D" for a head beginning "405", else "C"; receipts "C" for a head
// beginning "404", else "D".
QString sideOf(const QString& kind, const QString& fncd1);
// The normal side of a kind: "D" receipts, "C" payments.
QString normalSide(const QString& kind);
// The trade vouchers of a kind's side: purchases "23" for payments, sales "13" for receipts.
QString tradeKindOf(const QString& kind);

// A settlement line: the columns of AC.
struct AcLine {
    QString id;
    int no = 0;
    QString ck, gu, dc, pdate, sdate, rctcode, ctcode, ctname, ctman, fncd1, fncd2;
    Amount amt = 0;
    QString rem1, rem2, rem3, rem4, rem5, link, billsrc, billspc, billendgu, billendct, billbal, ucode, uname;
    QString peid;
    QString elink;  // the posting's origin mark; not empty on an automatic entry
    bool automatic() const { return !elink.trimmed().isEmpty(); }
    bool closed() const;  // state 2, closed by accounting
};

// A voucher: its lines in ascending AC_NO.
struct Voucher {
    QString id;
    std::vector<AcLine> lines;
    bool empty() const { return lines.empty(); }
    // The voucher is closed when its first line is.
    bool closed() const { return !lines.empty() && lines.front().closed(); }
    bool holdsAutomatic() const;
    // Lines on the kind's normal side add, the others subtract.
    Amount settled(const QString& kind) const;
};

// Reads a voucher; false (reason in *error) when the read fails. No line gives an empty voucher.
bool loadVoucher(const QString& id, Voucher* out, QString* error = nullptr);

// The customer's balance at the end of the date by the settings ZA09: both sides when
// gBalanceAllKinds is 1, else the receivable side for receipts and the payable for payments.
Amount balanceAt(const QString& kind, const QString& date, const QString& customerCode);

// The voucher number a new voucher would get today, with its dashes.
QString nextVoucherNumber(const QString& kind);
// An id shown with dashes after the 8th, 10th and 14th character, and back.
QString maskedId(const QString& id);
QString unmaskedId(const QString& text);

// What the header and the selected tab of a window hold when "저장" is pressed.
struct LineInput {
    QString kind;       // rACGU
    QString voucherId;  // kACID, "" for a new voucher
    int tab = 0;
    QString pdate;      // "YYYY-MM-DD"
    QString ctcode, ctname, ctman;
    QStringList boxes;  // the texts of the tab's boxes by index
    QString peid;       // receipts: the linked sales voucher
};

// Where a refused line puts the caret.
enum class Focus { None, Customer, BillNumber, Amount, Endorsers };
struct LineCheck {
    bool ok = false;
    hv::Notice notice;
    Focus focus = Focus::None;
};
// Builds the line record from the input and checks it in this order: the tab's own check
// (deposit: a known bank account; bill: a bill number), customer given, customer's name the
// master's name for its code, amount not 0.
LineCheck buildLine(const LineInput& in, AcLine* rec);

// The box texts of a stored line in the tabs of its window (empty when its account has no tab).
QStringList boxesOf(const QString& kind, const AcLine& line);

// A bill date typed with or without dashes: eight digits become "YYYY-MM-DD" in *text.
// False for a text that is not empty and no valid date.
bool checkBillDate(QString* text);
// The date-format message with today's date.
hv::Notice billDateNotice();

// The outcome of a write. A refusal by the rules has a notice to show; a failure of the database
// has its text in description ("저장이 실패하였습니다." and " MSG: " go before it).
struct WriteOutcome {
    bool ok = false;
    QString id;  // the voucher written (a new voucher's id once its first line is stored)
    int no = 0;  // the line written
    hv::Notice notice;
    QString description;
};

// Inserts the line (lineNo 0) under the next number of its voucher, a new voucher taking the
// next id of today; or updates line lineNo (amount, remarks, management number, bill columns,
// user and, for receipts, the link). Refused on a closed voucher, for an automatic entry and for
// a link (AC_PEID) to a voucher that is not a stored sale of the settlement's customer; an update
// that finds no line fails.
WriteOutcome saveLine(const AcLine& rec, int lineNo);
// Deletes one line. Refused on a closed voucher and for an automatic entry; fails when the line
// is gone.
WriteOutcome deleteLine(const QString& id, int lineNo);
// Writes date, customer and person in charge to every line of a voucher. Refused when the code
// and name are not a customer's, on a closed voucher, on one that holds an automatic entry and
// on one whose lines name a sale of another customer; fails when the voucher has no line.
WriteOutcome changeHeader(const QString& id, const QString& pdate, const QString& ctcode, const QString& ctname,
                          const QString& ctman);

// The texts of the windows and the rules.
namespace text {
inline const QString kSaved = QStringLiteral("저장이 완료되었습니다.");
inline const QString kSaveFailed = QStringLiteral("저장이 실패하였습니다.");
inline const QString kClosedChange = QStringLiteral("마감자료는 변경할 수 없습니다.    ");
inline const QString kClosedDelete = QStringLiteral("마감자료는 삭제할 수 없습니다.    ");
inline const QString kClosedTitle = QStringLiteral("마감");
inline const QString kAutomatic = QStringLiteral("매출/매입전표에서 자동 입력된 정산자료는 변경할 수 없습니다.");
inline const QString kAutomaticTitle = QStringLiteral("자동정산");
inline const QString kNoRow = QStringLiteral("해당 정산자료가 없습니다.");
inline const QString kCustomerWrong = QStringLiteral("거래처입력오류 확인바랍니다.             ");
inline const QString kCustomerTitle = QStringLiteral("거래처");
inline const QString kUnsavedLine =
    QStringLiteral("입력한 내용이 아직 저장되지 않았습니다.\n\n입력한 내용을 지우고 새 순번을 입력하시겠습니까?");
inline const QString kAddLineTitle = QStringLiteral("순번추가");
}  // namespace text

}  // namespace settlement
