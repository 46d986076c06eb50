/*
 * Supplies the stock-move list's column table and the direction column's caption. It also builds
 * the SQL for one kind's vouchers in a date range and deletes an editing voucher through the
 * shared open-document deletion.
 */
#include "stockmoves/StockMoveList.h"

#include "stockmoves/StockMoveKinds.h"

namespace stockmoves {

const std::array<vouchers::VoucherListColumn, MoveListCol::Count>& MoveListColumns()
{
    using hv::GridAlign;
    // The order matches MoveListCol, and the query selects its columns in this same order.
    static const std::array<vouchers::VoucherListColumn, MoveListCol::Count> columns{{
        {"PE_ID", 0, GridAlign::General},
        {"일자", 1680, GridAlign::Center},
        {"순번", 525, GridAlign::Center},
        {"상태", 720, GridAlign::Center},
        {"구분", 1875, GridAlign::Center},
        {"거래처", 2925, GridAlign::Left},
        {"담당자", 1245, GridAlign::Center},
        {"제품가액", 1635, GridAlign::Right},
        {"비고", 900, GridAlign::General},
    }};
    return columns;
}

QString MoveDirectionCaption(const QString& kind)
{
    return IsTransfer(kind) ? QStringLiteral("기준 하치장") : QStringLiteral("구분");
}

Sql MoveListQuery(const QDate& from, const QDate& to, const QString& kind, const QString& counterpartCode)
{
    // A processing date carries its time of day: it sorts after the date and before the date
    // followed by "~".
    const QString first = from.toString(QStringLiteral("yyyy-MM-dd"));
    // The upper bound is exclusive, so every entry of the last day is still listed, whatever its
    // time.
    const QString last = to.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('~');
    QString text = QStringLiteral(
        "SELECT PE_ID, SUBSTR(PE_PDATE, 1, 10), PE_NO, "
        "CASE WHEN TRIM(COALESCE(PE_CK, '')) = '0' THEN '편집' ELSE '완료' END, "
        "CASE WHEN PE_JR = 'I' THEN '입고' ELSE '출고' END, PE_CTNAME, PE_CTMAN, PE_AMT, PE_MEMO "
        "FROM PE WHERE PE_PDATE >= ? AND PE_PDATE < ? AND PE_GU = ?");
    QVariantList params{first, last, kind};
    // An empty code lists the vouchers of every counterpart of the kind.
    if (!counterpartCode.isEmpty()) {
        text += QStringLiteral(" AND PE_CTCODE = ?");
        params << counterpartCode;
    }
    // Sorting uses the date part only, so within one day the voucher number decides the order.
    text += QStringLiteral(" ORDER BY SUBSTR(PE_PDATE, 1, 10), PE_NO");
    return Sql(text, params);
}

vouchers::VoucherDeleteOutcome DELETE_EDITING_MOVE(const QString& peId, const QString& kind)
{
    // An editing voucher has no stock rows; any left behind by an earlier fault go with it.
    vouchers::OpenDocumentDeletion how{QStringLiteral("PE"),
                             vouchers::VoucherDeleteStateNotice(),
                             {QStringLiteral("DELETE FROM IV WHERE PE_ID = ?1")}};
    return vouchers::DeleteOpenDocument(peId, how, kind);
}

}  // namespace stockmoves
