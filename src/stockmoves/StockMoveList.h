#pragma once
// The rules of the stock-move voucher list: which vouchers of one kind a period lists (optionally
// of one counterpart), the grid's columns, and the deletion of a voucher still being edited.
// The deletion names the voucher by id and kind, removes it only while its stored state is
// editing ('0'), and counts that one voucher went; anything else is reported as not deleted.
#include "data/Sql.h"
#include "vouchers/VoucherList.h"

#include <QDate>
#include <QString>
#include <array>

namespace stockmoves {

namespace MoveListCol {
enum Index : int { PE_ID, DATE, SEQ, STATE, DIRECTION, COUNTERPART, PERSON, AMT, MEMO, Count };
}  // namespace MoveListCol

// The columns as designed; PE_ID is hidden (width 0). The direction column is headed "구분",
// for a transfer "기준 하치장" (MoveListColumnCaption).
const std::array<vouchers::VoucherListColumn, MoveListCol::Count>& MoveListColumns();
QString MoveDirectionCaption(const QString& kind);

// The vouchers of the kind whose processing date lies from `from` to `to` (both included), by
// date and daily number: id, date, number, "편집" (PE_CK '0') or "완료", "입고" (PE_JR 'I') or
// "출고", counterpart, person in charge, stock value, memo; of one counterpart when
// counterpartCode is not empty.
Sql MoveListQuery(const QDate& from, const QDate& to, const QString& kind, const QString& counterpartCode);

// Deletes the stock-move voucher `peId` of `kind` with its lines while it is being edited.
vouchers::VoucherDeleteOutcome DELETE_EDITING_MOVE(const QString& peId, const QString& kind);

}  // namespace stockmoves
