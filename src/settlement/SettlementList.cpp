/*
 * Builds the queries behind the settlement list: listQuery sums each voucher's lines into one
 * signed row per date, id, customer and person, and linkableSalesVouchers reads the sales vouchers
 * a receipt can be linked to.
 */
#include "settlement/SettlementList.h"

#include "common/DbRead.h"
#include "settlement/SettlementEntry.h"

namespace settlement {

Sql listQuery(const QString& kind, const QString& from, const QString& to, const QString& customerCode)
{
    QString text = QStringLiteral(
        "SELECT SUBSTR(AC_PDATE,1,10) AS COL0, AC_ID AS COL1, AC_CTNAME AS COL2, AC_CTMAN AS COL3, "
        "SUM(CASE WHEN AC_DC = ? THEN AC_AMT ELSE -AC_AMT END) AS COL4, '' AS COL5 "
        "FROM AC WHERE AC_PDATE >= ? AND AC_PDATE < ? AND AC_GU = ? AND AC_CK > '0' ");
    // Parameters follow the placeholders, the CASE's side first; a receipt voucher with a D line
    // of 10000 and a C line of 2500 sums to COL4 7500.
    QVariantList params = {normalSide(kind), from, hv::dayAfter(to), kind};
    if (!customerCode.isEmpty()) {
        text += QStringLiteral("AND AC_CTCODE = ? ");
        params << customerCode;
    }
    text += QStringLiteral("GROUP BY SUBSTR(AC_PDATE,1,10), AC_ID, AC_CTNAME, AC_CTMAN ORDER BY COL0, COL1");
    return Sql(text, params);
}

lookup::LookupRows linkableSalesVouchers(const QString& customerCode)
{
    const hv::ReadRows r = hv::readRows(
        Sql(QStringLiteral("SELECT PE_ID, SUBSTR(PE_PDATE,1,10), PE_CTNAME, PE_TOT FROM PE WHERE PE_GU = '13' AND "
                           "PE_JR = 'J' AND PE_CTCODE = ? ORDER BY PE_PDATE DESC, PE_ID DESC"),
            {customerCode}));
    lookup::LookupRows out;
    out.ok = r.ok;
    out.error = r.error;
    // Rows are read from 1; a failed read passes its ok and error through to the caller.
    for (int i = 1; i <= r.rows; ++i)
        out.rows.push_back({r.at(i, 0), r.at(i, 1), r.at(i, 2), r.at(i, 3)});
    return out;
}

}  // namespace settlement
