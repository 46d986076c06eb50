/*
 * Builds the order-document list: its fixed column table, the state words and window captions per
 * kind code, the parameterised list query, the total row over the filled grid, and the deletion of
 * an open document. The state words feed both the query, where they become the texts of the state
 * column, and the delete notice. The query's placeholders and its parameter list are appended in
 * step, so that each ? meets its value in order.
 */
#include "vouchers/OrderList.h"

#include "data/Session.h"
#include "platform/Decimal.h"

namespace vouchers {

// The array is built once on the first call and returned by reference. Its entries follow
// OrderListCol order, so the array index is the column index.
const std::array<VoucherListColumn, OrderListCol::Count>& OrderListColumns()
{
    using hv::GridAlign;
    static const std::array<VoucherListColumn, OrderListCol::Count> columns{{
        {"일자", 1350, GridAlign::Center},
        {"순번", 1965, GridAlign::Center},
        {"전표번호", 0, GridAlign::Center},
        {"거래처", 2430, GridAlign::Left},
        {"공급가액", 1125, GridAlign::Right},
        {"부가세액", 1110, GridAlign::Right},
        {"합계", 1080, GridAlign::Right},
        {"결제조건", 1530, GridAlign::Left},
        {"납기일", 1290, GridAlign::Center},
        {"문서상태", 900, GridAlign::Center},
        {"메모", 900, GridAlign::General},
    }};
    return columns;
}

// Searches the table in order; the three words are for states '0', '1' and '2', and an unknown
// kind gets three empty strings.
std::array<QString, 3> OrderStateWords(const QString& peGu)
{
    static const struct {
        const char* gu;
        const char* words[3];
    } kWords[] = {
        {"11", {"견적", "수주", "매출"}},
        {"12", {"수주", "매출", "매출"}},
        {"21", {"의뢰", "발주", "매입"}},
        {"22", {"발주", "매입", "매입"}},
    };
    for (const auto& w : kWords) {
        if (peGu == QLatin1String(w.gu))
            return {QString::fromUtf8(w.words[0]), QString::fromUtf8(w.words[1]), QString::fromUtf8(w.words[2])};
    }
    return {};
}

QString OrderOpenWord(const QString& peGu)
{
    return OrderStateWords(peGu)[0];
}

bool OrderSecondStateHidden(const QString& peGu)
{
    return peGu == QLatin1String("12") || peGu == QLatin1String("22");
}

QString OrderWindowCaption(const QString& peGu, const QString& peJr)
{
    // Only the variant "J" has a caption; any other variant returns an empty string whatever the
    // kind.
    if (peJr != QLatin1String("J"))
        return QString();
    if (peGu == QLatin1String("11"))
        return QStringLiteral("매출견적서");
    if (peGu == QLatin1String("12"))
        return QStringLiteral("매출수주서");
    if (peGu == QLatin1String("21"))
        return QStringLiteral("구매의뢰서");
    if (peGu == QLatin1String("22"))
        return QStringLiteral("구매발주서");
    return QString();
}

Sql OrderListQuery(const QDate& from, const QDate& to, const QString& peGu, const QString& customerCode,
                   const std::array<bool, 3>& states)
{
    const std::array<QString, 3> words = OrderStateWords(peGu);
    const QString first = from.toString(QStringLiteral("yyyy-MM-dd"));
    // Appending '~' keeps the whole end day inside the < test: '~' sorts after digits, spaces and
    // ':', so any stored value that starts with that day's yyyy-MM-dd text stays below the bound.
    const QString last = to.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('~');
    // 'X' is a state no document has: with no box ticked the list is empty, never unfiltered.
    QStringList wanted{QStringLiteral("?")};
    QVariantList stateParams{QStringLiteral("X")};
    // Each ticked state adds one placeholder and its digit. Example: states {true, false, true}
    // give IN (?,?,?) bound to "X", "0", "2".
    for (int i = 0; i < 3; ++i) {
        if (states[static_cast<size_t>(i)]) {
            wanted << QStringLiteral("?");
            stateParams << QString::number(i);
        }
    }
    QString text = QStringLiteral(
        "SELECT SUBSTR(mPE.PE_PDATE, 1, 10), "
        "SUBSTR(mPE.PE_ID, 1, 4) || '-' || SUBSTR(mPE.PE_ID, 5, 2) || '-' || SUBSTR(mPE.PE_ID, 7, 2) || ' No :' || "
        "COALESCE(mPE.PE_NO, ''), "
        "mPE.PE_ID, PE_CTNAME, PE_AMT, PE_TAX, PE_TOT, mPM.mPM_COND, mPM.mPM_CSDAY, "
        "CASE WHEN PE_CK = '0' THEN ? WHEN PE_CK = '1' THEN ? ELSE ? END, "
        "mPM.mPM_MEMO1 "
        "FROM mPE INNER JOIN mPM ON mPE.PE_ID = mPM.PE_ID "
        "WHERE mPE.PE_PDATE >= ? AND mPE.PE_PDATE < ? AND PE_GU = ?");
    // The order matters: the three state words fill the CASE placeholders, then the two dates and
    // the kind fill the WHERE. The customer and the states are appended after, matching the text
    // built below.
    QVariantList params{words[0], words[1], words[2], first, last, peGu};
    if (!customerCode.isEmpty()) {
        text += QStringLiteral(" AND PE_CTCODE = ?");
        params << customerCode;
    }
    text += QStringLiteral(" AND PE_CK IN (") + wanted.join(QLatin1Char(',')) + QLatin1Char(')');
    params << stateParams;
    text += QStringLiteral(" ORDER BY SUBSTR(mPE.PE_PDATE, 1, 10), mPE.PE_NO");
    return Sql(text, params);
}

// Sums columns AMT, TAX and TOT (AMT plus 0 to 2) over the rows below the fixed header rows, by
// parsing their displayed text. Example: three document rows give the customer cell "*3 건*".
std::vector<QString> OrderListTotalRow(const hv::Grid& grid)
{
    const int count = grid.rows() - grid.fixedRows();
    if (count <= 0)
        return {};
    std::array<hv::Decimal, 3> sums;
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
        for (int i = 0; i < 3; ++i)
            sums[static_cast<size_t>(i)] += hv::Decimal::fromText(grid.text(r, OrderListCol::AMT + i));
    }
    std::vector<QString> row(OrderListCol::Count);
    row[OrderListCol::DATE] = QStringLiteral("[합계]");
    row[OrderListCol::CUSTOMER] = QStringLiteral("*") + QString::number(count) + QStringLiteral(" 건*");
    for (int i = 0; i < 3; ++i)
        row[static_cast<size_t>(OrderListCol::AMT + i)] =
            hv::formatNumber(sums[static_cast<size_t>(i)].toText(), hv::session().gAmtFormat);
    return row;
}

hv::Notice OrderDeleteStateNotice(const QString& peGu)
{
    return {OrderOpenWord(peGu) + QStringLiteral("상태에서만 저장(처리) 가능합니다"), QStringLiteral("상태오류"),
            hv::MsgIcon::Critical};
}

// Hands DeleteOpenDocument the header table "mPE" and the kind's refusal notice; that call does
// the deleting.
VoucherDeleteOutcome DELETE_OPEN_ORDER(const QString& peId, const QString& peGu)
{
    // The lines and the terms go with the header.
    return DeleteOpenDocument(peId, {QStringLiteral("mPE"), OrderDeleteStateNotice(peGu), {}});
}

}  // namespace vouchers
