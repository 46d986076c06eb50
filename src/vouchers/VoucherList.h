#pragma once
// The rules of the voucher list: which vouchers a period lists (one kind and variant, optionally
// one customer), the grid's columns and total row, the captions of the voucher window, and the
// deletion of a voucher that is still being edited.
//
// The list reads PE through the date index with bound values, so a month costs in proportion
// to its vouchers, not to the book. The deletion tests the stored state inside its own
// transaction: a voucher confirmed elsewhere since the list was made is not deleted, and the
// outcome says so instead of reporting a save.
#include "data/Sql.h"
#include "platform/Grid.h"
#include "platform/Notice.h"

#include <QDate>
#include <QString>
#include <array>
#include <vector>

namespace vouchers {

// Columns of the list grid.
namespace VoucherListCol {
enum Index : int { DATE, SEQ, PE_ID, CUSTOMER, AMT, TAX, TOT, DC, PAYGU, STATE, MEMO, Count };
}  // namespace VoucherListCol

struct VoucherListColumn {
    const char* caption;
    int width;  // twips
    hv::GridAlign align;
};
const std::array<VoucherListColumn, VoucherListCol::Count>& VoucherListColumns();

// The caption of the list and of the voucher window for a kind and variant: "13"/"J"
// "매출명세서 ( 일반 )", "13"/"R" "매출명세서 ( 반품 )", "23"/"J" "매입명세서 ( 일반 )",
// "23"/"R" "매입명세서 ( 반품 )"; "" for any other pair (the window then opens nothing).
QString VoucherWindowCaption(const QString& peGu, const QString& peJr);

// The vouchers of the kind and variant whose voucher date lies from `from` to `to` (both
// included; a period given backwards finds none), by voucher date and daily number, in the
// grid's columns; of one customer when customerCode is not empty.
Sql VoucherListQuery(const QDate& from, const QDate& to, const QString& peGu, const QString& peJr,
                     const QString& customerCode);

// The total row of the grid's voucher rows (the rows after the caption row), one text a
// column: "[합계]", "", "", "*" + count + " 건*", the sums of supply value, VAT, total and
// discount in gAmtFormat (exact), then "". Empty when the grid has no voucher row.
std::vector<QString> VoucherListTotalRow(const hv::Grid& grid);

// The row-count text of the status line.
QString VoucherListCountText(int voucherRows);

// The texts of a save in the status line.
QString SaveDoneText();
QString SaveFailedText(const QString& description);

// The refusal of a deletion of a voucher that is not in the editing state (or of no voucher).
hv::Notice VoucherDeleteStateNotice();
// The refusal of a deletion of a voucher that a tax invoice or a settlement holds; reason names it.
hv::Notice VoucherHeldNotice(const QString& reason);
// The question before a deletion.
hv::Notice VoucherDeleteQuestion(const QString& peId);

struct VoucherDeleteOutcome {
    enum class Result {
        Deleted,         // the voucher and its lines are gone
        NothingDeleted,  // not stored any more, or no longer in the editing state
        Failed           // the transaction failed; nothing changed
    };
    Result result = Result::Failed;
    QString statusText;  // what the status line reads
    hv::Notice notice;   // a box to show as well (empty text: none)
};

// How a document still open is deleted: its header table (PE or mPE, whose lines go with the
// header), the notice when its stored state is not open ('0'), and statements binding the id
// as ?1 that remove rows left beside it. A voucher of PE with an invoiced line, or one that a
// settlement line names, is not deleted (VoucherHeldNotice with the reason). When it is the only document made from its source
// order document (same PE_LINK in its own table), the source (in mPE) is opened again.
struct OpenDocumentDeletion {
    QString headTable;
    hv::Notice stateNotice;
    std::vector<QString> leftovers;
};
// kind: when set, only a document of this PE_GU is deleted.
VoucherDeleteOutcome DeleteOpenDocument(const QString& peId, const OpenDocumentDeletion& how,
                                        const QString& kind = QString());

// Deletes a voucher in the editing state in one transaction: its header, its lines (they go
// with the header), any stock rows and automatic settlement entry left behind, and, when it is
// the only voucher made from its source order document, the order document is opened again.
// A voucher with a line on a tax invoice, or one that a settlement line names, is kept.
// The stored state is tested inside the transaction; a voucher not (or no longer) in the
// editing state is left as it is and reported as not deleted.
VoucherDeleteOutcome DELETE_EDITING_VOUCHER(const QString& peId);

}  // namespace vouchers
