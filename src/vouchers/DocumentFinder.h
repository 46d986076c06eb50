#pragma once
// The rules of the document finder "FIND_PEID": which trade vouchers or order documents a
// search offers, the grid's columns, and the copy of a found document as a new one.
#include "data/Sql.h"
#include "platform/Notice.h"
#include "vouchers/VoucherList.h"

#include <QString>
#include <vector>

namespace vouchers {

// Columns of the finder's grid.
namespace FinderCol {
enum Index : int { KIND, PE_ID, PDATE, CUSTOMER, PERSON, AMT, TAX, TOT, Count };
}  // namespace FinderCol

const std::vector<VoucherListColumn>& FinderColumns();

// The finder searches order documents (mPE) for "11", "12", "21", "22", "L13" (estimates and
// sales orders not closed) and "L23" (purchase requests and orders not closed); vouchers (PE) of
// the kind for any other value.
bool FinderSearchesOrders(const QString& iPEGU);

// The search: documents of the kinds and the variant; of order documents only the open ones
// (state '0') unless includeCarried ("미종결된 연결처리된 문서포함"); when customerBox is not blank,
// only the customer whose code is its first codeLength characters. By date and id, so that the
// rows come in one order whatever the engine.
Sql FinderQuery(const QString& iPEGU, const QString& iPEJR, bool includeCarried, const QString& customerBox,
                int codeLength);

// The word of a kind in the "Seq" column: 견적, 수주, 매출, 의뢰, 발주, else 매입.
QString FinderKindWord(const QString& peGu);

struct DocumentCopyOutcome {
    bool ok = false;
    QString newId;      // the copy's id
    hv::Notice notice;  // why the copy was refused or failed
};

// "문서복사": copies the stored document (a voucher in PE with its lines, or an order document
// in mPE with its lines and terms) as a new document in the editing state, dated today, with a
// new id and today's next daily number of its kind (NEXT_PE_NO / NEXT_MPE_NO) for the present
// user. The lines are the same; what belonged to the original alone (tax invoice, accounting
// and ledger-card marks, delivered quantities, the closing mark) does not come along. A number
// that cannot be read refuses the copy: a guessed number could repeat an id. One transaction.
DocumentCopyOutcome COPY_DOCUMENT(const QString& sourceId, bool orderDocument);

}  // namespace vouchers
