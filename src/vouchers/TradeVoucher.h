#pragma once
// The rules of the trade voucher window (sales "13" and purchases "23", normal "J" and return
// "R") that need no window: reading and writing the line grid (TradeGrid), the line and voucher
// amounts, the header and line arrays handed to the posting members, the searches of the
// customer box and of the product cell, and the checks before a save. Failures come back as
// notices for the window to show; nothing here shows anything.
#include "data/DocumentArrays.h"
#include "platform/Notice.h"
#include "vouchers/VoucherMath.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace hv {
class Grid;
}

namespace vouchers {

// --- the clock: today's date and time, from the session's clock (data/Clock.h) ---
QDateTime Now();

// The voucher id in the mask "00000000-00-0000-0000" (date, kind, number, user); "" stays "".
QString MaskedVoucherId(const QString& id);
// A stored date "yyyy-MM-dd HH:mm:ss" (or its date alone, at midnight); invalid when neither.
QDateTime StoredDateTime(const QString& text);

// --- cells ---
// The number a cell holds: the value set with its text when the cell was left or a rule wrote
// it (SetCellNumber); else the number its text shows ("1,500" is 1500, an empty cell 0), as
// for a line loaded from the book; nullopt when that text is no number.
std::optional<hv::Decimal> CellNumber(const hv::Grid& grid, int row, int col);
// Writes a figure into a cell: its value and its display text, together.
void SetCellNumber(hv::Grid& grid, int row, int col, hv::Decimal value, const QString& text);
// The line names a product: the product-code cell holds more than its tax mark.
bool LineHasProduct(const hv::Grid& grid, int row);
// The tax mark of a line: the first character of its product-code cell (blank when empty).
QChar TaxMarkOf(const hv::Grid& grid, int row);
// The mark a product's PR_TAX gives in a line: "*" exempt ("1"), "@" VAT included ("2"), "-".
QString TaxMarkFor(const QString& prTax);

// The refusal of a number cell whose text is no number.
hv::Notice NotANumberNotice(const QString& caption);
// The range refusals of quantity and unit price.
hv::Notice QuantityRangeNotice();
hv::Notice PriceRangeNotice();

// --- depots ---
struct Depot {
    QString code;
    QString name;
};
// A depot cell, trimmed: when it ends with gComCode, that code and the text before its separator;
// otherwise its last gCTCodeLen characters are the code and the rest the name; both trimmed.
Depot DepotOfCell(const QString& cell);
// The own company's default depot cell: gComName, a Tab, gComCode.
QString DefaultDepotCell();
// A depot exists: a customer of the depot group A001 or the own company. `ok` false: failed read.
bool DepotExists(const QString& code, bool* ok = nullptr);
hv::Notice UnknownDepotNotice(const QString& cell);

// --- amounts ---
// Computes the line's supply value, VAT and total from its quantity, unit price and tax mark
// and writes them in the display formats (a zero value leaves its cell empty). A quantity or
// price cell that holds no number counts as 0.
void ComputeLine(hv::Grid& grid, int row, const hv::VatSettings& s);
// The total of a line from its supply value and a typed VAT.
void TotalFromTypedVat(hv::Grid& grid, int row);
// Sums the lines that name a product (a line whose product was cleared counts for nothing).
hv::VoucherTotals SumLines(const hv::Grid& grid);

// --- arrays ---
// Lines 0..upper of the line array, lines 1..upper with their empty values: PS_NO the line
// number, PS_SQTY..PS_TAX "0", PS_UCODE gUserCode, PS_UNAME gUserName, the rest "".
void CLEAR_LINE_ARR(PS_LINE_ARR& lines, int upper);
// The number of line rows of the grid (rows below the caption row), at least gGridRows.
int LineCapacity(const hv::Grid& grid);

// The header defaults of INIT_VOUCHER: a new voucher gets a provisional id and number of today
// (NEXT_PE_NO; `ok` false when it could not be read), a stored one "" there.
void InitHead(PE_HEAD_ARR& head, const QString& kind, const QString& variant, bool isNew, bool* ok = nullptr);

// What FILL_HEAD_ARR reads of the window besides the grid.
struct HeadInput {
    QString kind, variant;       // rPEGU, rPEJR
    bool isNew = true;           // kPEID blank
    QDateTime voucherDate;       // DTPicker1(0)
    QDateTime dueDate;           // DTPicker1(1)
    QString customerCode;        // txBox(1) tag
    QString customerName;        // txBox(1) text
    QString person;              // txBox(2)
    QString memo;                // txBox(3)
    QString discountText;        // txBox(4)
    QString payType;             // first character of Combo1
};

struct FillOutcome {
    enum class Focus { None, Customer, Grid, Discount };
    bool ok = false;
    hv::Notice notice;          // the refusal
    Focus focus = Focus::None;
};

// The line n of a document from grid row `row`: the ids and number, the date of the header,
// the tax mark and product code, name, specification, unit, the depot cut from its cell, the
// memo and the present user; the quantities and amounts are the caller's.
void LineFromGridRow(const hv::Grid& grid, int row, const PE_HEAD_ARR& head, int n, PS_LINE& L);

// Builds the line array from the grid: every row whose product-code cell names a product
// becomes the next line (1, 2, ... without gaps). Number cells are read as they show; a cell
// holding no number, or a depot that does not exist, refuses the fill (the notice says which).
// On a return the quantity is taken positive and the price and amounts negative. Returns the
// number of lines, or -1 on a refusal.
int FILL_LINE_ARR(const hv::Grid& grid, const PE_HEAD_ARR& head, PS_LINE_ARR& lines, hv::Notice* refusal);

// Fills both arrays for PE_INS / PE_UPT (element PE_CK is the command's). The header totals
// come from the lines written, the cash or credit part from the total less the discount.
// Refusals in this order: the number of a new voucher cannot be drawn; customer missing;
// customer name not that of the code; a line cell refused; no line.
FillOutcome FILL_HEAD_ARR(const HeadInput& in, const hv::Grid& grid, PE_HEAD_ARR& head, PS_LINE_ARR& lines);

// The customer of a voucher or order document: code and name given, and the name that of the
// code. False with the refusal ("거래처입력은 필수입력입니다.", "거래처입력오류 확인바랍니다.", or a failed
// read, which also sets *readFailed).
bool CheckCustomer(const QString& code, const QString& name, hv::Notice* refusal, bool* readFailed = nullptr);

// A voucher made from an order document pulled with F2: the order's header read into `head`
// becomes that of a new voucher in the editing state, dated now and linked to the order; its
// discount is 0 unless keepDiscount (the reduced window keeps the order's), and its cash and
// credit parts are those the save stores for the order's total and payment type, so that "입 금 액"
// shows before the save what the save writes.
void TakeOverOrderHead(PE_HEAD_ARR& head, const QString& orderId, bool keepDiscount);

// --- the customer's balance ---
// The side the voucher window's balances are taken on: both sides ("") when gBalanceAllKinds is
// 1, except in the reduced window, which keeps to the voucher's kind.
QString BalanceSide(const QString& kind, bool reduced);

// What the panels "전 잔 액" and "현 잔 액" show, by one rule whichever way the voucher came on
// screen (a customer chosen, opened from a list or a ledger, found with F3, pulled from an order
// with F2, saved, confirmed, unconfirmed): "현 잔 액" the customer's balance at the end of the
// voucher date (CT_BALANCE_AT on `side`) once the voucher is stored (a confirmed voucher counts
// in it), and "전 잔 액" that balance less what the voucher itself moved in it, as the printed
// statement works it out, so that it is the balance before the voucher. A voucher not stored
// (`stored` null) has no "현 잔 액" yet, and its "전 잔 액" is the balance as it stands. Neither is
// shown without a customer; `ok` is false when the balance could not be read.
struct VoucherBalances {
    bool ok = true;
    std::optional<hv::Decimal> previous;  // "전 잔 액"
    std::optional<hv::Decimal> current;   // "현 잔 액"
};
VoucherBalances BalancesOfVoucher(const QDate& voucherDate, const QString& customerCode, const QString& side,
                                  const PE_HEAD_ARR* stored);

// What a stored voucher moved in its customer's balance on `side`: its total less the discount
// less the cash taken with it (total − discount − cash); a purchase enters the balance of both
// sides ("") with the opposite sign. Nothing for a voucher that does not count in the balance
// (one in the editing state) or of another kind than the side.
hv::Decimal VoucherOwnEffect(const PE_HEAD_ARR& head, const QString& side);

// The dates and the owner every saved document head carries alike: PE_PDATE the document's date
// and time ("yyyy-MM-dd HH:mm:ss"), PE_SDATE the day it is saved ("yyyy-MM-dd" of `savedAt`),
// no project, and the own company (gComCode, gComName) as the keeping party.
void StampHead(PE_HEAD_ARR& head, const QDateTime& documentDate, const QDateTime& savedAt);

// The refusal of a save without a line: "전표순번자료가 없습니다.".
hv::Notice NoLinesNotice();

// The save result texts of the status line.
QString SavedText();                                  // "저장이 완료되었습니다."
QString FailedText(const QString& description);       // with "\r MSG: " and the description

// The boxes every entry window (trade voucher, order document, stock move) shows alike: the
// save's success ("처리완료") and failure ("오류", "\r\r MSG: " and the description), the
// refusals of a save outside the editing state and of an unconfirm outside the confirmed one
// ("상태오류"), and the refusal of a search while a stored voucher is shown ("처리오류").
hv::Notice SavedNotice();
hv::Notice SaveFailedNotice(const QString& description);
hv::Notice SaveStateNotice();
hv::Notice UnconfirmStateNotice();
hv::Notice StoredVoucherSearchNotice();
// A customer handed over by the opener that the search does not find (" 선택된 거래처 오류입니다.").
hv::Notice CalledCustomerNotice();
// A read of the database that failed ("오류", FailedText of gDBPro's description).
hv::Notice ReadFailedNotice();
// The boxes of a product search in the order-document and stock-move lines: nothing found
// ("품목입력오류") and a product no longer sold ("단종상품").
hv::Notice MissingProductNotice();
hv::Notice DiscontinuedNotice(const QString& productName);
// Unconfirming needs work level 2 or better (gWorkLevel): the refusal ("권한없음") otherwise.
std::optional<hv::Notice> UnconfirmRightRefusal();


// --- searches ---
struct CustomerHit {
    QString code, name, phone, addr1, addr2;
};
struct CustomerSearch {
    bool ok = true;
    std::vector<CustomerHit> hits;
};
// Customers not of status "3" (a NULL status is not found either): "/" + text: phones
// containing the text; "#" + code: that code; else names containing the text. The reduced
// window's search (everyCustomer) takes every status and has no code search.
CustomerSearch SearchCustomers(const QString& text, bool everyCustomer = false);

struct ProductHit {
    QString code, name, std, unit, tax, ptno, lotText, lotQty, bcode, chang, mg, flag;
};
struct ProductSearch {
    bool ok = true;
    std::vector<ProductHit> hits;
};
// The text begins with the lot prefix gLotPrefix (compared in capitals); never when the prefix
// is empty, since then no lot numbers are kept.
bool StartsWithLotPrefix(const QString& text);

// The product of a line from what was typed into its name cell: a text beginning with the lot
// prefix gLotPrefix (upper-cased) searches serial numbers (gLotAsSerial "1") or batch numbers
// among the stock movements; "/" a PR_STD containing the rest; "." part numbers beginning
// with the rest; any other text names containing it, or barcode or part number equal to it.
// The reduced window's search (reduced) takes names beginning with the text, knows no "."
// search, and searches lot numbers among every stock movement, handing the typed text back.
ProductSearch SearchLineProducts(const QString& text, bool reduced = false);

}  // namespace vouchers
