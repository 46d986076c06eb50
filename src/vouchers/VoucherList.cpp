/*
 * Builds the voucher list's query, its column table, captions and total row, and the status and
 * notice texts, and deletes a document still being edited inside one Transaction.
 * DeleteOpenDocument reads the stored state and link, stops on a voucher that is held, reopens the
 * source order, removes leftover rows, deletes the header and commits. Each early exit fills a
 * VoucherDeleteOutcome. DELETE_EDITING_VOUCHER is that deletion fixed to the PE table.
 */
#include "vouchers/VoucherList.h"

#include "common/Formats.h"
#include "data/Session.h"
#include "data/PostingRows.h"
#include "data/Transaction.h"
#include "data/VornDBPro.h"
#include "platform/Decimal.h"

namespace vouchers {

namespace {

// The stored PE_CK of a document in the editing state, compared after the state is trimmed.
const QString kEditing = QStringLiteral("0");

}  // namespace

// Built once on first call; the entries follow VoucherListCol's order, so an entry's position is
// its column index, and widths are in twips.
const std::array<VoucherListColumn, VoucherListCol::Count>& VoucherListColumns()
{
    using hv::GridAlign;
    static const std::array<VoucherListColumn, VoucherListCol::Count> columns{{
        {"일자", 1350, GridAlign::Center},
        {"순번", 1725, GridAlign::Center},
        {"전표번호", 1875, GridAlign::Center},
        {"거래처", 2925, GridAlign::Left},
        {"공급가액", 1125, GridAlign::Right},
        {"부가세액", 1110, GridAlign::Right},
        {"합계", 1080, GridAlign::Right},
        {"할인금액", 930, GridAlign::Right},
        {"결제형태", 870, GridAlign::Center},
        {"문서상태", 900, GridAlign::Center},
        {"메모", 900, GridAlign::General},
    }};
    return columns;
}

// A linear, exact match over the four pairs with no trimming, so " 13" or "j" gives the empty
// caption.
QString VoucherWindowCaption(const QString& peGu, const QString& peJr)
{
    static const struct {
        const char* gu;
        const char* jr;
        const char* caption;
    } kCaptions[] = {
        {"13", "J", "매출명세서 ( 일반 )"},
        {"13", "R", "매출명세서 ( 반품 )"},
        {"23", "J", "매입명세서 ( 일반 )"},
        {"23", "R", "매입명세서 ( 반품 )"},
    };
    for (const auto& c : kCaptions) {
        if (peGu == QLatin1String(c.gu) && peJr == QLatin1String(c.jr))
            return QString::fromUtf8(c.caption);
    }
    return QString();
}

Sql VoucherListQuery(const QDate& from, const QDate& to, const QString& peGu, const QString& peJr,
                     const QString& customerCode)
{
    // A voucher date may carry a time of day: it sorts after the date and before the date
    // followed by "~", so the range stays one the date index serves.
    const QString first = from.toString(QStringLiteral("yyyy-MM-dd"));
    // The upper bound is exclusive and is `to` followed by '~'. In byte order '~' sorts above
    // digits, ':' and blank, so any "yyyy-MM-dd hh:mm" on the last day is still below it. A `from`
    // later than `to` makes the range empty.
    const QString last = to.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('~');
    // Columns come back in grid order. SEQ joins PE_ID's characters 1-4, 5-6 and 7-8 with '-',
    // then " No :" and the daily number, which is empty when it is null. PAYGU '0' reads cash and
    // anything else credit. PE_CK '0' reads editing, '1' confirmed, and any other value the
    // accounting state.
    QString text = QStringLiteral(
        "SELECT SUBSTR(PE_PDATE, 1, 10), "
        "SUBSTR(PE_ID, 1, 4) || '-' || SUBSTR(PE_ID, 5, 2) || '-' || SUBSTR(PE_ID, 7, 2) || ' No :' || "
        "COALESCE(PE_NO, ''), "
        "PE_ID, PE_CTNAME, PE_AMT, PE_TAX, PE_TOT, PE_DC, "
        "CASE WHEN PE_PAYGU = '0' THEN '현금' ELSE '외상' END, "
        "CASE WHEN PE_CK = '0' THEN '편집' WHEN PE_CK = '1' THEN '확정' ELSE '회계' END, "
        "PE_MEMO "
        "FROM PE WHERE PE_PDATE >= ? AND PE_PDATE < ? AND PE_GU = ? AND PE_JR = ?");
    QVariantList params{first, last, peGu, peJr};
    // The customer filter is added only for a non-empty code, and its value is appended after the
    // four fixed ones so the bound values stay in placeholder order.
    if (!customerCode.isEmpty()) {
        text += QStringLiteral(" AND PE_CTCODE = ?");
        params << customerCode;
    }
    // Orders by the date part only, so vouchers of one day sort by their daily number, whatever
    // their time.
    text += QStringLiteral(" ORDER BY SUBSTR(PE_PDATE, 1, 10), PE_NO");
    return Sql(text, params);
}

std::vector<QString> VoucherListTotalRow(const hv::Grid& grid)
{
    // Caption rows are not counted. A grid with 1 fixed row and 4 rows gives count 3, and 0 or
    // fewer gives an empty row.
    const int count = grid.rows() - grid.fixedRows();
    if (count <= 0)
        return {};
    std::array<hv::Decimal, 4> sums;
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
        // i from 0 to 3 walks AMT, TAX, TOT and DC, which lie next to each other in
        // VoucherListCol. Decimal sums are exact.
        for (int i = 0; i < 4; ++i)
            sums[static_cast<size_t>(i)] += hv::Decimal::fromText(grid.text(r, VoucherListCol::AMT + i));
    }
    std::vector<QString> row(VoucherListCol::Count);
    row[VoucherListCol::DATE] = QStringLiteral("[합계]");
    // With count 3 this reads "*3 건*".
    row[VoucherListCol::CUSTOMER] = QStringLiteral("*") + QString::number(count) + QStringLiteral(" 건*");
    for (int i = 0; i < 4; ++i)
        row[static_cast<size_t>(VoucherListCol::AMT + i)] =
            hv::formatNumber(sums[static_cast<size_t>(i)].toText(), hv::session().gAmtFormat);
    return row;
}

QString VoucherListCountText(int voucherRows)
{
    return FoundText(voucherRows);
}

QString SaveDoneText()
{
    return QStringLiteral("저장이 완료되었습니다.");
}

QString SaveFailedText(const QString& description)
{
    // '\r' starts a new line in the message box, so the store's description shows below the
    // failure.
    return QStringLiteral("저장이 실패하였습니다.") + QLatin1Char('\r') + QStringLiteral(" MSG: ") + description;
}

hv::Notice VoucherDeleteStateNotice()
{
    return {QStringLiteral("편집상태에서만 저장(처리) 가능합니다"), QStringLiteral("상태오류"), hv::MsgIcon::Critical};
}

hv::Notice VoucherHeldNotice(const QString& reason)
{
    return {reason, QStringLiteral("삭제불가"), hv::MsgIcon::Critical};
}

hv::Notice VoucherDeleteQuestion(const QString& peId)
{
    return {QStringLiteral("[") + peId + QStringLiteral("] 을 삭제하시겠습니까?"), QStringLiteral("삭제확인"),
            hv::MsgIcon::Question};
}

VoucherDeleteOutcome DeleteOpenDocument(const QString& peId, const OpenDocumentDeletion& how, const QString& kind)
{
    using Result = VoucherDeleteOutcome::Result;
    VoucherDeleteOutcome out;
    // Without an open database, no transaction starts and the outcome stays Failed, with the
    // failure text.
    if (!hv::session().gDBPro || !hv::session().gDBPro->isOpen()) {
        out.statusText = SaveFailedText(QStringLiteral("데이터베이스가 열려 있지 않습니다."));
        return out;
    }
    const QString nothingDeleted = QStringLiteral("삭제된 자료가 없습니다.");
    const QString& table = how.headTable;

    // The document is named by its id and, when given, its kind.
    QString which = QStringLiteral(" WHERE PE_ID = ?");
    QVariantList whichParams{peId};
    if (!kind.isEmpty()) {
        which += QStringLiteral(" AND PE_GU = ?");
        whichParams << kind;
    }

    Transaction tx(*hv::session().gDBPro);
    std::vector<QVariantList> head;
    tx.query(Sql(QStringLiteral("SELECT TRIM(COALESCE(PE_CK, '')), COALESCE(PE_LINK, '') FROM ") + table + which,
                 whichParams),
             &head);
    // A document that is no longer stored is reported as nothing deleted, with no box.
    if (tx.ok() && head.empty()) {
        out.result = Result::NothingDeleted;
        out.statusText = nothingDeleted;
        return out;
    }
    // Only the editing state goes on. Any other stored state keeps the document and adds the
    // caller's stateNotice.
    if (tx.ok() && head.front().value(0).toString() != kEditing) {
        out.result = Result::NothingDeleted;
        out.statusText = nothingDeleted;
        out.notice = how.stateNotice;
        return out;
    }

    // A voucher that a tax invoice or a settlement holds stays, whichever list deletes it.
    if (tx.ok() && table == QLatin1String("PE") && !posting::refuseHeldVoucher(tx, peId) && tx.refused()) {
        out.result = Result::NothingDeleted;
        out.statusText = nothingDeleted;
        out.notice = VoucherHeldNotice(tx.errorText());
        return out;
    }

    // The source order document opens again when no other document was made from it.
    const QString link = tx.ok() ? head.front().value(1).toString().trimmed() : QString();
    if (!link.isEmpty()) {
        std::vector<QVariantList> siblings;
        // The count includes this document, which is not yet deleted, so 1 means it is the only
        // one made from the order. Two documents from one order give 2, and the order stays as it
        // is. The source is always reopened in mPE.
        if (tx.query(Sql(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE PE_LINK = ?"), {link}),
                     &siblings) &&
            !siblings.empty() && siblings.front().value(0).toLongLong() == 1)
            tx.exec(Sql(QStringLiteral("UPDATE mPE SET PE_CK = '0' WHERE PE_ID = ?"), {link}));
    }
    // Each leftover statement binds the id as ?1, and the number of rows it removes is not
    // checked.
    for (const QString& leftover : how.leftovers)
        tx.exec(Sql(leftover, {peId}));
    int deleted = 0;
    // The delete repeats the editing-state test. Any count other than exactly 1 refuses the
    // transaction, which is then reported below as nothing deleted.
    if (tx.exec(Sql(QStringLiteral("DELETE FROM ") + table + which + QStringLiteral(" AND TRIM(PE_CK) = '0'"),
                    whichParams),
                &deleted) &&
        deleted != 1)
        tx.refuse(nothingDeleted);
    // Commits only when every step so far succeeded.
    if (tx.ok() && tx.commit()) {
        out.result = Result::Deleted;
        out.statusText = SaveDoneText();
        return out;
    }
    if (tx.refused()) {
        out.result = Result::NothingDeleted;
        out.statusText = nothingDeleted;
        return out;
    }
    // Any other failure keeps Result::Failed and shows the database's error number and text.
    out.statusText = SaveFailedText(QString::number(tx.errorNumber()) + QStringLiteral(" : ") + tx.errorText());
    return out;
}

// No kind is given, so a PE row of any PE_GU with this id is deleted. IV rows of the id go, and AC
// entries whose AC_LINK and AC_ELINK both name it.
VoucherDeleteOutcome DELETE_EDITING_VOUCHER(const QString& peId)
{
    // An editing voucher has no stock rows and no automatic settlement entry; any left behind
    // by an earlier fault go with it rather than stay without their voucher.
    return DeleteOpenDocument(peId, {QStringLiteral("PE"),
                                     VoucherDeleteStateNotice(),
                                     {QStringLiteral("DELETE FROM IV WHERE PE_ID = ?1"),
                                      QStringLiteral("DELETE FROM AC WHERE AC_LINK = ?1 AND AC_ELINK = ?1")}});
}

}  // namespace vouchers
