#pragma once
// The product table PR: its 24 columns in insert order, the code rule and the writers of one
// product row. Every value travels bound, so a name holding a quote is stored as typed.
//
// Codes have gPRCodeLen characters; the lowest code is "1" and gPRCodeLen - 1 zeros. Under
// automatic codes (gPRCodeMode "자동") the insert takes the greatest numeric code of that length
// plus one (the lowest code on an empty table) inside its own transaction and hands the code it
// assigned back; a code that would outgrow the length is refused. With gPRBarcodeAuto 1 a new
// product whose barcode is blank gets its code as barcode, whichever code mode. gPRNewLock "NO"
// refuses every new product, wherever it is inserted.
#include "platform/Decimal.h"

#include <QString>
#include <QStringList>

class Transaction;
struct Sql;

namespace masters {

// Positions of the columns in a row of values (the insert order of PR).
enum PrColumn {
    kPrCode, kPrName, kKindCode, kPrGu, kPrPtno, kPrDate, kPrBcode, kPrStd, kPrUnt, kPrMin, kPrCk,
    kPrTax, kPrVm, kPrCtcode, kPrOp0, kPrOp1, kPrOp2, kPrUprcode, kPrUprqty, kPrPic, kPrChang,
    kPrMg, kPrMarjin, kPrLink,
    kPrColumnCount
};
// The quick dialog and the upload write the first 17 columns; the rest take the table's defaults.
inline constexpr int kPrShortColumns = kPrOp2 + 1;

// "PR_CODE", "PR_NAME", ... in insert order.
const QStringList& PrColumnNames();
// True for the columns written as numbers (PR_MIN, the prices, PR_UPRQTY, PR_MARJIN).
bool IsPrNumberColumn(int column);

// The most characters the product window's box of a column takes (the code: gPRCodeLen; the
// unit: the five characters it is stored with); a column without a box of its own takes what a
// line box takes. An upload marks a longer cell.
int PrBoxLength(int column);

// "1" and gPRCodeLen - 1 zeros.
QString PrLowestCode();
bool PrAutomaticCodes();  // gPRCodeMode is "자동"

// A box text read as the number-reading format gNumReadFormat reads it: thousands separators
// and blanks dropped, at most four decimals (rounded half up), the leading number taken
// ("" or text that starts with no number is "0"). Plain decimal text.
QString ReadBoxNumber(const QString& text);
// The same reading as a value: what a number column of PR or PT is given (bound as the double
// the stored column has always held).
hv::Decimal BoxNumberValue(const QString& text);
// True when the text is empty, a lone ".", or a number as a box takes it (hv::Decimal::parse:
// a sign, digit-group commas, one point, within the range of the program's numbers).
bool IsBoxNumber(const QString& text);
// Why a number box is refused: "" when it holds a box number, else "숫자만 입력가능합니다.".
QString NumberRefusal(const QString& text);
// Why a list price (a price box of the product window, a price cell of its grid, a price column
// of the upload) is refused: "" when it is taken, a box number not below zero.
QString PriceRefusal(const QString& text);

// The outcome of a write. ok false: `description` holds the database's or the rule's reason
// (the windows show it after "저장이 실패하였습니다." and " MSG: ").
struct ProductWrite {
    bool ok = false;
    QString code;  // the code written (for an insert: the code assigned)
    QString description;
};

// Inserts a new product from its values (kPrColumnCount or kPrShortColumns of them; the
// number columns as box texts). The code value is ignored under automatic codes.
ProductWrite InsertProduct(const QStringList& values);
// The same inside a transaction of the caller, under the code given; the barcode is filled only
// with `autoBarcode` (the upload never fills it). False when the statement failed.
bool InsertProductIn(Transaction& tx, const QStringList& values, const QString& code, bool autoBarcode);
// The next automatic code as seen inside the transaction; false (the transaction refused) when
// it would outgrow gPRCodeLen.
bool NextProductCode(Transaction& tx, QString* code);
// The refusal of a new product while gPRNewLock is "NO".
QString ProductNewLockText();
// "<number> : <text>" of the failure that ended a transaction.
QString TransactionFailure(const Transaction& tx);

// Runs one statement through PUT_DATA: true, or false with the reason in `description`.
bool PutOneStatement(const Sql& sql, QString* description);

// Changes every column but the code of the product `code`; the barcode is written as it is.
ProductWrite UpdateProduct(const QStringList& values, const QString& code);

// Refused while a voucher line, an order line, a stock movement, opening stock, a contract
// price, another product's bill of materials or a box product uses the product; otherwise the
// product goes with its own bill-of-materials lines, in one transaction.
ProductWrite DeleteProduct(const QString& code);

}  // namespace masters
