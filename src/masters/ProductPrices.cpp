/*
 * Turns edits in the price grid into single UPDATE statements on PR. PriceGridSql builds the
 * listing, joined to BAS for the group's short name. SavePrice and SaveGroup each send one
 * statement through PutOneStatement by way of run, which returns the outcome and the database's
 * description in a PriceWrite. Every write also sets PR_DATE to today's date from hv::clock.
 */
#include "masters/ProductPrices.h"

#include "data/Clock.h"
#include "data/VornDBPro.h"
#include "lookup/LookupQueries.h"
#include "masters/ProductTable.h"

#include <QStringList>

namespace masters {

namespace {

PriceWrite run(const Sql& sql)
{
    PriceWrite out;
    out.ok = PutOneStatement(sql, &out.description);
    return out;
}

QString today()
{
    return hv::clock::today().toString(QStringLiteral("yyyy-MM-dd"));
}

}  // namespace

Sql PriceGridSql(const QString& column, const QString& text)
{
    static const QStringList searchable = {"PR_NAME", "PR_STD", "PR_TAX", "PR_DATE",
                                           "PR_UNT",  "PR_CK",  "KIND_CODE", "PR_BCODE"};
    // The column name is put into the statement text, so only names from this list are accepted;
    // any other gives an empty Sql.
    if (!searchable.contains(column))
        return Sql();
    return Sql(QStringLiteral("SELECT PR_CODE,PR_NAME,PR_STD,PR_PTNO,PR_BCODE,PR_UNT,PR_CTCODE,PR_CK,PR_TAX,PR_DATE,"
                              "KIND_CODE || ' ' || IFNULL(BAS.BS_NAME1,''),PR_OP0,PR_OP1,PR_OP2,PR_LINK "
                              "FROM PR LEFT JOIN BAS ON PR.KIND_CODE = BAS.BAS_CODE "
                              "WHERE %1 LIKE ? ESCAPE '\\' ORDER BY PR_NAME")
                   .arg(column),
               {lookup::LookupQueries::likeContains(text)});
}

PriceWrite SavePrice(const QString& prCode, int gridCol, const QString& cellText)
{
    // A column outside 11..13 returns a default PriceWrite: not ok, not refused, no description,
    // and nothing is written.
    if (gridCol < kPriceColFirst || gridCol > kPriceColLast)
        return {};
    if (const QString refusal = PriceRefusal(cellText); !refusal.isEmpty()) {
        PriceWrite out;
        out.refused = true;
        out.description = refusal;
        return out;
    }
    // BoxNumberValue drops commas and spaces and rounds half up to four places, so "1,500.00005"
    // is bound as 1500.0001.
    const double value = BoxNumberValue(cellText).toDouble();
    // Only the sales-price column also stamps PR_DATEOP1 with the current date and time.
    if (gridCol == kPriceColLast)
        return run(Sql(QStringLiteral("UPDATE PR SET PR_OP2 = ?, PR_DATE = ?, PR_DATEOP1 = ? WHERE PR_CODE = ?"),
                       {value, today(), hv::clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), prCode}));
    // Column 11 maps to PR_OP0 and column 12 to PR_OP1.
    const QString column = gridCol == kPriceColFirst ? QStringLiteral("PR_OP0") : QStringLiteral("PR_OP1");
    return run(Sql(QStringLiteral("UPDATE PR SET %1 = ?, PR_DATE = ? WHERE PR_CODE = ?").arg(column),
                   {value, today(), prCode}));
}

PriceWrite SaveGroup(const QString& prCode, const QString& cellText)
{
    // Only the first four characters are stored; a shorter cell is stored whole, and nothing here
    // checks that the group exists.
    return run(Sql(QStringLiteral("UPDATE PR SET KIND_CODE = ?, PR_DATE = ? WHERE PR_CODE = ?"),
                   {cellText.left(4), today(), prCode}));
}

}  // namespace masters
