#pragma once
// The rules of the order-document window "FRM_mPE" (estimates "11", sales orders "12", purchase
// requests "21", purchase orders "22") that need no window: the state of a document, the header,
// terms and line arrays as the posting members mPE_INS / mPE_UPT take them, the checks before a
// save, and the save itself. The line grid is the trade voucher grid (TradeGrid) with the
// delivered quantity in one more column; its arithmetic is that of vouchers/TradeVoucher.h.
// Failures come back as notices for the window to show; nothing here shows anything.
#include "common/NextNumbers.h"
#include "data/DocumentArrays.h"
#include "platform/Notice.h"

#include <QDateTime>
#include <QString>

namespace hv {
class Grid;
}

namespace orders {

// The order kinds: "11" and "21" start a chain, "12" and "22" are the orders that vouchers deliver.
bool IsOrderDocumentKind(const QString& kind);  // 11, 12, 21, 22
bool IsOrderKind(const QString& kind);          // 12, 22

// The kind's name: "견적", "수주", "의뢰", "발주"; "" for another kind.
QString KindName(const QString& kind);
// The caption of the document date: "견적일자", "수주일자", "의뢰일자", "발주일자".
QString DateCaption(const QString& kind);
// The state shown for a kind and a stored PE_CK: the kind's name while open ("0"), else "완료".
QString StateWord(const QString& kind, const QString& peCk);
// The refusal of a save in another state: the kind's name, "상태에서만 저장(처리) 가능합니다".
hv::Notice StateNotice(const QString& kind);

// The id of a document (common/NextNumbers).
using ::DocumentId;
// The id in the mask "00000000-00-0000-0000".
QString MaskedId(const QString& id);

// The arrays of a new document: every element "", then the defaults (a provisional number and
// id of `now`, PE_CK "0", the dates, the zero totals, PE_PAYGU "1"); terms index 0 the id.
// `ok` false when the daily number could not be read (the number is then 0).
void InitNewDocument(PE_HEAD_ARR& head, mPM_TERM_ARR& terms, const QString& kind, const QString& variant,
                     const QDateTime& now, bool* ok = nullptr);

// What the save reads of the window besides the grid.
struct OrderInput {
    QString kind, variant;   // rPEGU, rPEJR
    bool isNew = true;       // kPEID blank
    QDateTime now;           // the moment of the save
    QDateTime documentDate;  // DTPicker1(0)
    QDateTime validDate;     // DTPicker1(1)
    QDateTime deliveryDate;  // DTPicker1(2)
    QString customerCode;    // txBox(1) tag
    QString customerName;    // txBox(1) text
    QString staffBox;        // txBox(2): the code, a blank, the name
    QString payTerms;        // txBox(3)
    QString place;           // txBox(4)
    QString form;            // txBox(5)
    QString reference;       // txBox(6)
};

struct OrderFill {
    enum class Focus { None, Customer, Staff, Grid };
    bool ok = false;
    hv::Notice notice;
    Focus focus = Focus::None;
};

// Builds the line array from the grid: every row whose product-code cell names a product becomes
// the next line (1, 2, ... without gaps). The amounts are those of the line as it is saved:
// the supply value is worked out again from its quantity and unit price; the VAT shown stands
// while the supply value shown is that one (a VAT typed for it), otherwise it is worked out
// again by the tax mark. The delivered quantity is the one shown (the posting keeps the stored
// ones anyway). Returns the number of lines, or -1 when a number cell holds no number.
int FillOrderLines(const hv::Grid& grid, const PE_HEAD_ARR& head, PS_LINE_ARR& lines, hv::Notice* refusal);

// Fills the three arrays for mPE_INS / mPE_UPT from the window and the grid and checks them.
// The header totals are the sums of the lines written. Refusals in this order: the number of a
// new document cannot be drawn; customer missing; customer name not that of the code; staff
// missing; staff unknown; a number cell refused; no line.
OrderFill FillOrderArrays(const OrderInput& in, const hv::Grid& grid, PE_HEAD_ARR& head, mPM_TERM_ARR& terms,
                          PS_LINE_ARR& lines);

// Saves the arrays: a new document through mPE_INS, a stored one through mPE_UPT (which keeps
// its closing mark and delivered quantities and refuses a document that is no longer open).
// False with gDBPro's Description on failure.
bool SaveOrder(const PE_HEAD_ARR& head, const mPM_TERM_ARR& terms, const PS_LINE_ARR& lines, bool isNew,
               QString* description);

// The customer's staff member in charge as the staff box holds it: CT_FMAN, one blank and the
// member's name; a single blank when the customer has none (or no row).
QString CustomerStaffText(const QString& ctCode);

// The status line after a save.
QString SavedText();                             // "저장이 완료되었습니다."
QString FailedText(const QString& description);  // "저장이 실패하였습니다.", "\r MSG: ", the description

}  // namespace orders
