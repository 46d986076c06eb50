#include "lookup/CodeUses.h"

#include <QStringList>

namespace lookup {

namespace {

struct Holder {
    const char* prefix;
    const char* holder;
    const char* counter;
    const char* sql;  // binds the code as ?1
};

// The serial after the prefix, as the windows store it, is SUBSTR(?1, 3).
const Holder kHolders[] = {
    {"A0", "거래처", "곳", "SELECT COUNT(*) FROM CT WHERE GP_CODE = ?1"},
    // The status number of the serial; a customer without one shows the first status.
    {"A5", "거래처", "곳",
     "SELECT COUNT(*) FROM CT WHERE CASE WHEN CAST(COALESCE(CT_CK, '') AS INTEGER) = 0 THEN 1 "
     "ELSE CAST(CT_CK AS INTEGER) END = CAST(SUBSTR(?1, 3) AS INTEGER)"},
    {"B0", "품목", "개", "SELECT COUNT(*) FROM PR WHERE KIND_CODE = ?1"},
    {"C1", "품목", "개", "SELECT COUNT(*) FROM PR WHERE PR_TAX = SUBSTR(?1, 3)"},
    // A product keeps the unit's name as its combo shows it (five characters at most).
    {"C3", "품목", "개",
     "SELECT COUNT(*) FROM PR WHERE PR_UNT = (SELECT TRIM(SUBSTR(BS_NAME1, 1, 5)) FROM BAS WHERE BAS_CODE = ?1)"},
    {"C4", "품목", "개", "SELECT COUNT(*) FROM PR WHERE PR_GU = SUBSTR(?1, 3)"},
    {"C5", "사원", "명", "SELECT COUNT(*) FROM ST WHERE ST_POST = ?1"},
    {"C6", "품목", "개", "SELECT COUNT(*) FROM PR WHERE PR_VM = SUBSTR(?1, 3)"},
    {"C7", "품목", "개", "SELECT COUNT(*) FROM PR WHERE PR_CK = SUBSTR(?1, 3)"},
    // The price type and grade numbers are the memo B of their codes; none stored reads as 0.
    {"D0", "거래처", "곳",
     "SELECT COUNT(*) FROM CT WHERE CAST(COALESCE(CT_DANCK, '') AS INTEGER) = "
     "(SELECT CAST(BS_M2 AS INTEGER) FROM BAS WHERE BAS_CODE = ?1)"},
    {"D1", "거래처", "곳",
     "SELECT COUNT(*) FROM CT WHERE CAST(COALESCE(CT_DANLE, '') AS INTEGER) = "
     "(SELECT CAST(BS_M2 AS INTEGER) FROM BAS WHERE BAS_CODE = ?1)"},
    {"D1", "계약단가", "건",
     "SELECT COUNT(*) FROM CTP WHERE TRIM(COALESCE(CTP_GU, '')) <> '' AND CAST(CTP_GU AS INTEGER) = "
     "(SELECT CAST(BS_M2 AS INTEGER) FROM BAS WHERE BAS_CODE = ?1)"},
    {"F5", "정산자료(어음)", "건", "SELECT COUNT(*) FROM AC WHERE AC_BILLSPC = SUBSTR(?1, 3)"},
    // A product without a unit module or management class shows the first one.
    {"MG", "품목", "개", "SELECT COUNT(*) FROM PR WHERE COALESCE(NULLIF(TRIM(PR_MG), ''), '01') = SUBSTR(?1, 3)"},
    {"U5", "품목", "개", "SELECT COUNT(*) FROM PR WHERE COALESCE(NULLIF(TRIM(PR_CHANG), ''), '01') = SUBSTR(?1, 3)"},
    {"WR", "계정과목", "개", "SELECT COUNT(*) FROM FN WHERE FN_MA = SUBSTR(?1, 3)"},
    {"ZN", "거래처", "곳", "SELECT COUNT(*) FROM CT WHERE CT_ZONE = ?1"},
};

}  // namespace

std::vector<CodeUseQuery> CodeUseQueries(const QString& code)
{
    std::vector<CodeUseQuery> out;
    if (code.size() <= 2)
        return out;
    for (const Holder& h : kHolders)
        if (code.startsWith(QLatin1String(h.prefix)))
            out.push_back({QString::fromUtf8(h.holder), QString::fromUtf8(h.counter),
                           Sql(QString::fromUtf8(h.sql), {code})});
    return out;
}

QString CodeUseText(const std::vector<CodeUseCount>& uses)
{
    QStringList parts;
    for (const CodeUseCount& u : uses)
        if (u.count > 0)
            parts << u.holder + QLatin1Char(' ') + QString::number(u.count) + u.counter;
    return parts.join(QStringLiteral(", "));
}

}  // namespace lookup
