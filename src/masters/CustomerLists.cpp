/*
 * Builds the customer window's statements with bound values. Search captions are mapped to column
 * names through fixed tables, so only those names are spliced into the SQL, while typed text is
 * always bound and matched with a backslash escape. A caption not in a table gives a statement
 * that matches no row instead of an error. The product search chooses its column from a leading
 * "/" or "." in the typed text.
 */
#include "masters/CustomerLists.h"

#include "lookup/LookupQueries.h"
#include "masters/CustomerSubRecords.h"

namespace masters {

namespace {

// Null address parts become empty before joining with a space, so "Seoul" with a null second part
// gives "Seoul ".
const QString kListColumns = QStringLiteral(
    "SELECT CT_CODE, CT_NAME, CT_PHONE, CT_CEO, CT_NO, COALESCE(CT_ADDR1, '') || ' ' || COALESCE(CT_ADDR2, '') FROM CT ");

// Appends a condition that no row meets.
Sql nothing(const QString& select)
{
    return Sql(select + QStringLiteral(" WHERE 1 = 0"));
}

}  // namespace

Sql GroupListSql()
{
    // The third column is the code after its two-letter prefix. Example: "A012" gives "12".
    return Sql(QStringLiteral("SELECT BAS_CODE, BS_NAME1, SUBSTR(BAS_CODE, 3) FROM BAS "
                              "WHERE SUBSTR(BAS_CODE, 1, 2) = 'A0' ORDER BY BAS_CODE"));
}

Sql CustomerListSql(const QString& group)
{
    return Sql(kListColumns + QStringLiteral("WHERE GP_CODE = ? ORDER BY CT_NAME"), {group});
}

Sql CustomerSearchSql(const QString& caption, const QString& text)
{
    static const QList<QPair<QString, QString>> columns = {
        {QStringLiteral("코드"), QStringLiteral("CT_CODE")},
        {QStringLiteral("거래처"), QStringLiteral("CT_NAME")},
        {QStringLiteral("전화"), QStringLiteral("CT_PHONE")},
    };
    for (const auto& c : columns) {
        if (c.first == caption) {
            // Example: caption "전화" with text "02" yields CT_PHONE LIKE ? bound to the
            // contains-pattern of "02".
            return Sql(kListColumns + QStringLiteral("WHERE %1 LIKE ? ESCAPE '\\' ORDER BY CT_NAME").arg(c.second),
                       {lookup::LookupQueries::likeContains(text)});
        }
    }
    return nothing(kListColumns);
}

// CT_CK appears under two labels, so both search the same column.
const std::vector<OverviewField>& OverviewFields()
{
    static const std::vector<OverviewField> fields = {
        {QStringLiteral("거래처명"), QStringLiteral("CT_NAME")},
        {QStringLiteral("업    태"), QStringLiteral("CT_ST")},
        {QStringLiteral("종    목"), QStringLiteral("CT_KD")},
        {QStringLiteral("주    소"), QStringLiteral("CT_ADDR1")},
        {QStringLiteral("거래상태"), QStringLiteral("CT_CK")},
        {QStringLiteral("업체그룹"), QStringLiteral("GP_CODE")},
        {QStringLiteral("대표이사"), QStringLiteral("CT_CEO")},
        {QStringLiteral("담 당 자"), QStringLiteral("ST_NAME")},
        {QStringLiteral("종결(1정상,2악성,3종결)"), QStringLiteral("CT_CK")},
    };
    return fields;
}

Sql OverviewSql(const QString& column, const QString& text)
{
    // The LEFT JOIN keeps customers with no matching staff row, whose ST_NAME is null. Unlike the
    // list columns, the address parts here are joined without a space.
    QString sql = QStringLiteral(
        "SELECT CT_CODE, CT_NAME, CT_NO, CT_CEO, CT_ST, CT_KD, CT_PHONE, CT_FAX, CT_TMAN, CT_ZIP, "
        "COALESCE(CT_ADDR1, '') || COALESCE(CT_ADDR2, ''), CT_CK, ST_NAME, CT_DATE, CT_LINK "
        "FROM CT LEFT JOIN ST ON CT_FMAN = ST_CODE WHERE CT_CODE <> '1000' ");
    QVariantList params;
    // An empty column lists every customer except "1000". Otherwise the column must equal one of
    // OverviewFields' columns before it is spliced in.
    if (!column.isEmpty()) {
        bool known = false;
        for (const OverviewField& f : OverviewFields())
            known = known || f.column == column;
        if (!known)
            return nothing(sql);
        sql += QStringLiteral("AND %1 LIKE ? ESCAPE '\\' ").arg(column);
        params << lookup::LookupQueries::likeContains(text);
    }
    return Sql(sql + QStringLiteral("ORDER BY CT_NAME"), params);
}

Sql ContractListSql(const QString& ctCode, const QString& filterCaption, const QString& text)
{
    // The bound values follow the placeholders: kOpenEndDate for CTP_END, then the customer code,
    // then any filter text. The inner join drops contracts whose product no longer exists. The
    // subquery takes the first D1 code-book name matching the contract's CTP_GU, or an empty
    // string if there is none.
    QString sql = QStringLiteral(
        "SELECT CTP_ID, CTP_PRCODE, PR_NAME, "
        "CTP_GU || ' ' || COALESCE((SELECT BS_NAME2 FROM BAS WHERE SUBSTR(BAS_CODE, 1, 2) = 'D1' "
        "AND BS_M2 = CTP_GU LIMIT 1), ''), "
        "CTP_UP, CTP_BEGIN, CASE WHEN CTP_END = ? THEN '' ELSE CTP_END END, CTP_MEMO "
        "FROM CTP INNER JOIN PR ON CTP_PRCODE = PR_CODE WHERE CT_CODE = ? ");
    QVariantList params{kOpenEndDate, ctCode};
    if (!filterCaption.isEmpty()) {
        static const QList<QPair<QString, QString>> columns = {
            {QStringLiteral("품목코드"), QStringLiteral("PR_CODE")},
            {QStringLiteral("품목명"), QStringLiteral("PR_NAME")},
            {QStringLiteral("메모(바코드검색)"), QStringLiteral("PR_BCODE")},
        };
        QString column;
        for (const auto& c : columns) {
            if (c.first == filterCaption)
                column = c.second;
        }
        // An unknown caption adds a false condition rather than returning early, so the ORDER BY
        // and the bound values stay in step.
        if (column.isEmpty()) {
            sql += QStringLiteral("AND 1 = 0 ");
        } else {
            sql += QStringLiteral("AND %1 LIKE ? ESCAPE '\\' ").arg(column);
            params << lookup::LookupQueries::likeContains(text);
        }
    }
    return Sql(sql + QStringLiteral("ORDER BY CTP_PRCODE"), params);
}

Sql AccountListSql(const QString& ctCode)
{
    return Sql(QStringLiteral("SELECT CTB_CODE, CTB_NAME, CTB_BANK, CTB_CK, CTB_MSG FROM CTB WHERE CT_CODE = ? "
                              "ORDER BY CTB_CODE"),
               {ctCode});
}

Sql CallerListSql(const QString& ctCode)
{
    return Sql(QStringLiteral("SELECT CALLNO, CT_CODE, CT_PNAME, CT_PNO FROM CTCALL WHERE CT_CODE = ? "
                              "ORDER BY CT_PNAME"),
               {ctCode});
}

}  // namespace masters

namespace masters {

// The prefix is stripped with mid(1). Example: "/10mm" searches specifications containing "10mm";
// ".AB" searches part numbers beginning with "AB"; "ABC" matches names containing it, or a barcode
// or part number exactly equal to "ABC".
Sql ProductSearchSql(const QString& typed)
{
    const QString select = QStringLiteral("SELECT PR_CODE, PR_NAME FROM PR WHERE ");
    if (typed.startsWith(QLatin1Char('/')))
        return Sql(select + QStringLiteral("PR_STD LIKE ? ESCAPE '\\'"), {lookup::LookupQueries::likeContains(typed.mid(1))});
    if (typed.startsWith(QLatin1Char('.')))
        return Sql(select + QStringLiteral("PR_PTNO LIKE ? ESCAPE '\\'"), {lookup::LookupQueries::likeStartsWith(typed.mid(1))});
    return Sql(select + QStringLiteral("PR_NAME LIKE ? ESCAPE '\\' OR PR_BCODE = ? OR PR_PTNO = ?"),
               {lookup::LookupQueries::likeContains(typed), typed, typed});
}

}  // namespace masters
