/*
 * Checks the books through the global connection gDBPro. Each check runs SQL that lists the rows
 * breaking one rule, and firstRow turns the first such row into text naming the rule, or "" when
 * nothing breaks. firstBroken runs the six checks in a fixed order and stops at the first failure.
 * digest condenses the tables the postings write into one line that can be compared before and
 * after a step. lineMarks and marksKept take a snapshot of the invoice links and card marks of
 * voucher lines and compare against it.
 */
#include "support/BookInvariantsRandom.h"

#include "data/DataArray.h"
#include "data/Globals.h"
#include "data/SchemaViews.h"
#include "data/VornDBPro.h"

#include <QStringList>
#include <vector>

namespace book {

namespace {

// The rows of a query as texts; a failed query is one row holding its error, marked so.
std::vector<QStringList> rows(const QString& sql, QString* error)
{
    DataArray a;
    int n = 0, cols = 0;
    gDBPro->GET_DATA(Sql(sql), a, n, cols);
    std::vector<QStringList> out;
    // Status 1 means the query succeeded; otherwise the error text goes to *error and no rows come
    // back, so callers must look at error rather than at the row count.
    if (gDBPro->Status() != 1) {
        *error = QStringLiteral("query failed: ") + gDBPro->Description() + QStringLiteral(" in ") + sql;
        return out;
    }
    // Row 0 of the result holds the column names, so data starts at row 1.
    for (int r = 1; r <= n; ++r) {
        QStringList row;
        for (int c = 0; c < cols; ++c)
            row << a(r, c);
        out.push_back(row);
    }
    return out;
}

}  // namespace

namespace {

// The first row that the queries, each listing what breaks a rule, find in turn, as the rule's
// name and "column=value" pairs; "" when they find none.
QString firstRow(const char* rule, std::initializer_list<Sql> queries)
{
    // Queries run in the order given, and the first one that finds a row decides the text; each
    // query ends in LIMIT 1, so only row 1 is read.
    for (const Sql& sql : queries) {
        DataArray a;
        int n = 0, cols = 0;
        gDBPro->GET_DATA(sql, a, n, cols);
        // A failed query ends the search at once and is reported under the rule's name.
        if (gDBPro->Status() != 1)
            return QLatin1String(rule) + QStringLiteral(": query failed: ") + gDBPro->Description();
        if (n == 0)
            continue;
        QStringList cells;
        for (int c = 0; c < cols; ++c)
            cells << a(0, c) + QLatin1Char('=') + a(1, c);
        return QLatin1String(rule) + QStringLiteral(": ") + cells.join(QStringLiteral(", "));
    }
    return QString();
}

}  // namespace

// Opening stock is the BIV rows of the largest BIV_TYEAR and is added to both sides, so it cancels
// in the comparison but shows in ON_HAND and BY_DOCUMENTS. A header counts as confirmed when PE_CK
// is neither NULL nor '0'. Lines of type '81' also match LIKE '8_': a transfer of 5 not marked 'I'
// gives -5 at the line's depot and +5 at PE_CTCODE. Sums within 1e-6 of each other count as equal.
QString stockMatchesDocuments()
{
    // Signed quantity per product and depot: what the confirmed documents' lines give
    // (expected) and what the stock rows hold (onHand), each on top of the opening stock.
    const QString text = QStringLiteral(
        "WITH OPENING(PRODUCT, DEPOT, QTY) AS ("
        "  SELECT PR_CODE, BIV_HACT, BIV_QTY FROM BIV WHERE BIV_TYEAR = (SELECT MAX(BIV_TYEAR) FROM BIV)), "
        "LINES AS MATERIALIZED ("
        "  SELECT PE.PE_GU AS GU, TRIM(PE.PE_JR) AS JR, PE.PE_CTCODE AS COUNTER, PS.PS_NO AS NO, PS.PR_CODE AS PRODUCT, "
        "  COALESCE(PS.PS_SQTY, 0) AS QTY, PS.PS_HCTCODE AS DEPOT, TRIM(COALESCE(PS.PS_TYPEA, '')) AS TYPEA "
        "  FROM PE JOIN PS ON PS.PE_ID = PE.PE_ID "
        "  WHERE COALESCE(PE.PE_CK, '0') <> '0' AND COALESCE(PS.PR_CODE, '') <> ''), "
        "EXPECTED(PRODUCT, DEPOT, QTY) AS ("
        "  SELECT * FROM OPENING "
        "  UNION ALL SELECT PRODUCT, DEPOT, CASE WHEN JR = 'R' THEN QTY ELSE -QTY END FROM LINES WHERE GU = '13' "
        "  UNION ALL SELECT PRODUCT, DEPOT, CASE WHEN JR = 'R' THEN -QTY ELSE QTY END FROM LINES WHERE GU = '23' "
        "  UNION ALL SELECT PRODUCT, DEPOT, CASE WHEN JR = 'I' THEN QTY ELSE -QTY END FROM LINES WHERE GU LIKE '8_' "
        "  UNION ALL SELECT PRODUCT, COUNTER, CASE WHEN JR = 'I' THEN -QTY ELSE QTY END FROM LINES WHERE GU = '81' "
        "  UNION ALL SELECT PRODUCT, DEPOT, QTY FROM LINES WHERE GU = '33' AND NO <= 1000 "
        "  UNION ALL SELECT PRODUCT, CASE WHEN TYPEA = '' THEN DEPOT ELSE TRIM(SUBSTR(TYPEA, -?)) END, -QTY "
        "  FROM LINES WHERE GU = '33' AND NO > 1000), "
        "ONHAND(PRODUCT, DEPOT, QTY) AS ("
        "  SELECT * FROM OPENING "
        "  UNION ALL SELECT IV_PRCODE, IV_HCTCODE, COALESCE(IV_INQTY, 0) - COALESCE(IV_OTQTY, 0) FROM IV) "
        "SELECT PRODUCT, DEPOT, SUM(HELD) AS ON_HAND, SUM(GIVEN) AS BY_DOCUMENTS FROM ("
        "  SELECT PRODUCT, DEPOT, QTY AS HELD, 0 AS GIVEN FROM ONHAND "
        "  UNION ALL SELECT PRODUCT, DEPOT, 0, QTY FROM EXPECTED) "
        "GROUP BY PRODUCT, DEPOT HAVING ABS(SUM(HELD) - SUM(GIVEN)) > 1e-6 LIMIT 1");
    // With this parameter, SUBSTR takes the last gCTCodeLen + 1 characters of PS_TYPEA; if
    // gCTCodeLen is 4, that is the last 5 characters, trimmed to give the issuing depot. An empty
    // PS_TYPEA falls back to the line's own depot.
    return firstRow("stock", {Sql(text, {gCTCodeLen + 1})});
}

// Delivered quantities from mPS are summed per order and product and compared with the confirmed
// '13' and '23' vouchers whose trimmed PE_LINK equals the order's PE_ID, with 'R' vouchers
// counting negative. The join starts from mPS, so only order products that have an mPS line are
// compared, and one with no linked voucher must hold 0. A single line below 0 fails even when the
// sum agrees.
QString deliveredMatchesVouchers()
{
    return firstRow("delivered", {Sql(QStringLiteral(
        "SELECT O.PE_ID AS ORDER_ID, O.PR_CODE, O.HELD, O.LOWEST_LINE, COALESCE(V.QTY, 0) AS BY_VOUCHERS FROM "
        "(SELECT PE_ID, PR_CODE, SUM(COALESCE(PS_EQTY, 0)) AS HELD, MIN(COALESCE(PS_EQTY, 0)) AS LOWEST_LINE "
        " FROM mPS WHERE COALESCE(PR_CODE, '') <> '' GROUP BY PE_ID, PR_CODE) AS O "
        "LEFT JOIN "
        "(SELECT TRIM(PE.PE_LINK) AS ID, PS.PR_CODE AS PRODUCT, "
        " SUM(CASE WHEN TRIM(PE.PE_JR) = 'R' THEN -PS.PS_SQTY ELSE PS.PS_SQTY END) AS QTY "
        " FROM PE JOIN PS ON PS.PE_ID = PE.PE_ID "
        " WHERE PE.PE_GU IN ('13', '23') AND COALESCE(PE.PE_CK, '0') <> '0' AND TRIM(COALESCE(PE.PE_LINK, '')) <> '' "
        " GROUP BY 1, 2) AS V ON V.ID = O.PE_ID AND V.PRODUCT = O.PR_CODE "
        "WHERE O.LOWEST_LINE < 0 OR ABS(O.HELD - COALESCE(V.QTY, 0)) > 1e-6 LIMIT 1"))});
}

// The first query catches a confirmed cash voucher with no entry (COUNT 0), with several entries,
// or with entries whose sum differs from PE_EC by more than 1e-6. The second catches an entry
// whose linked header is missing, unconfirmed, of another type or without a cash part.
QString oneSettlementPerCashVoucher()
{
    return firstRow("automatic entries", {Sql(QStringLiteral(
        "SELECT PE.PE_ID, PE.PE_EC, COUNT(AC.AC_ID) AS ENTRIES, SUM(AC.AC_AMT) AS AMOUNT "
        "FROM PE LEFT JOIN AC ON AC.AC_ELINK = PE.PE_ID "
        "WHERE PE.PE_GU IN ('13', '23') AND COALESCE(PE.PE_CK, '0') <> '0' AND COALESCE(PE.PE_EC, 0) <> 0 "
        "GROUP BY PE.PE_ID HAVING COUNT(AC.AC_ID) <> 1 OR ABS(SUM(AC.AC_AMT) - PE.PE_EC) > 1e-6 LIMIT 1")),
                                          Sql(QStringLiteral(
        "SELECT AC.AC_ID, AC.AC_ELINK, PE.PE_GU, PE.PE_CK, PE.PE_EC FROM AC LEFT JOIN PE ON PE.PE_ID = AC.AC_ELINK "
        "WHERE TRIM(COALESCE(AC.AC_ELINK, '')) <> '' AND (PE.PE_ID IS NULL OR COALESCE(PE.PE_CK, '0') = '0' OR "
        "PE.PE_GU NOT IN ('13', '23') OR COALESCE(PE.PE_EC, 0) = 0) LIMIT 1"))});
}

// Stock rows are checked before automatic entries; an AC row with a blank AC_ELINK belongs to no
// document and is skipped.
QString nothingOfMissingOrUnconfirmedDocuments()
{
    return firstRow("row of a missing or unconfirmed document",
                    {Sql(QStringLiteral("SELECT IV.IV_ID, IV.PE_ID, PE.PE_CK FROM IV LEFT JOIN PE ON PE.PE_ID = IV.PE_ID "
                                        "WHERE PE.PE_ID IS NULL OR COALESCE(PE.PE_CK, '0') = '0' LIMIT 1")),
                     Sql(QStringLiteral("SELECT AC.AC_ID, AC.AC_ELINK, PE.PE_CK FROM AC "
                                        "LEFT JOIN PE ON PE.PE_ID = AC.AC_ELINK "
                                        "WHERE TRIM(COALESCE(AC.AC_ELINK, '')) <> '' AND "
                                        "(PE.PE_ID IS NULL OR COALESCE(PE.PE_CK, '0') = '0') LIMIT 1"))});
}

// Both selects come from the same builder and differ only in the kept filter, so their columns
// line up for EXCEPT. Parameters must follow the order in which their texts appear in each query,
// which is why the two lists swap order. EXCEPT compares distinct rows, and each leftover row is
// tagged with the side that holds it.
QString keptStockMatchesView()
{
    SchemaViews::IvaFilter kept;
    kept.kept = true;
    const Sql fromKept = SchemaViews::ivaSelect(false, gQtyFormat, kept);
    const Sql summed = SchemaViews::ivaSelect(false, gQtyFormat);
    return firstRow("kept stock", {Sql(QStringLiteral("SELECT 'kept only' AS SIDE, * FROM (") + fromKept.text +
                                           QStringLiteral(" EXCEPT ") + summed.text + QStringLiteral(")"),
                                       fromKept.params + summed.params),
                                   Sql(QStringLiteral("SELECT 'summed only' AS SIDE, * FROM (") + summed.text +
                                           QStringLiteral(" EXCEPT ") + fromKept.text + QStringLiteral(")"),
                                       summed.params + fromKept.params)});
}

// The correlated subquery reads the LPK row's own columns, and %1 picks which column of the newest
// line it returns, so it runs once for each of the three comparisons. IS NOT treats NULL as a
// value, so a kept row whose key has no 'J' line at all is reported.
QString keptLastLinesMatchHistory()
{
    // The history's first line of a kept row's key, in the getters' newest-first order.
    const QString newest = QStringLiteral(
        "(SELECT %1 FROM PE JOIN PS ON PS.PE_ID = PE.PE_ID WHERE PE.PE_GU = LPK_GU AND PE.PE_JR = 'J' "
        "AND PS.PR_CODE = LPK_PRCODE AND (LPK_ANY = 1 OR PE.PE_CTCODE = LPK_CTCODE) "
        "ORDER BY PE.PE_PDATE DESC, PE.PE_ID DESC, PS.PS_NO DESC LIMIT 1)");
    const QString keys = QStringLiteral(
        "SELECT DISTINCT %1 AS A, PE.PE_GU AS GU, %2 AS CT, PS.PR_CODE AS PR FROM PE JOIN PS ON PS.PE_ID = PE.PE_ID "
        "WHERE PE.PE_JR = 'J' AND PE.PE_GU IS NOT NULL AND PS.PR_CODE IS NOT NULL AND %2 IS NOT NULL");
    // The two fillings give the per-depot keys (LPK_ANY 0 with the header's PE_CTCODE) and the
    // any-depot keys (1 with an empty depot). This matches the way a kept row with LPK_ANY = 1
    // ignores the depot in the subquery above.
    const QString keyed = keys.arg(QStringLiteral("0"), QStringLiteral("PE.PE_CTCODE")) + QStringLiteral(" UNION ") +
                          keys.arg(QStringLiteral("1"), QStringLiteral("''"));
    return firstRow(
        "kept last line",
        {Sql(QStringLiteral("SELECT 'not the newest' AS WHAT, * FROM LPK WHERE LPK_PEID IS NOT ") +
             newest.arg(QStringLiteral("PE.PE_ID")) + QStringLiteral(" OR LPK_PSNO IS NOT ") +
             newest.arg(QStringLiteral("PS.PS_NO")) + QStringLiteral(" OR LPK_PDATE IS NOT ") +
             newest.arg(QStringLiteral("PE.PE_PDATE"))),
         Sql(QStringLiteral("SELECT 'not kept' AS WHAT, * FROM (") + keyed +
             QStringLiteral(") WHERE NOT EXISTS (SELECT 1 FROM LPK WHERE LPK_ANY = A AND LPK_GU = GU "
                            "AND LPK_CTCODE = CT AND LPK_PRCODE = PR)"))});
}

QString firstBroken()
{
    for (QString (*check)() : {stockMatchesDocuments, deliveredMatchesVouchers, oneSettlementPerCashVoucher,
                               nothingOfMissingOrUnconfirmedDocuments, keptStockMatchesView,
                               keptLastLinesMatchHistory}) {
        const QString text = check();
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

QString digest()
{
    DataArray a;
    int n = 0, cols = 0;
    gDBPro->GET_DATA(
        Sql(QStringLiteral(
            "SELECT (SELECT COUNT(*) || '/' || TOTAL(PE_CK) || '/' || TOTAL(PE_EC) || '/' || TOTAL(LENGTH(PE_LINK)) || "
            "'/' || TOTAL(LENGTH(PE_ID) * PE_NO) FROM PE), "
            "(SELECT COUNT(*) || '/' || TOTAL(PS_SQTY * PS_NO) || '/' || TOTAL(LENGTH(PR_CODE) * PS_NO) || '/' || "
            "TOTAL(LENGTH(PS_TMID)) || '/' || TOTAL(LENGTH(PS_CARDCK)) FROM PS), "
            "(SELECT COUNT(*) || '/' || TOTAL(IV_INQTY) || '/' || TOTAL(IV_OTQTY) FROM IV), "
            "(SELECT COUNT(*) || '/' || TOTAL(AC_AMT) FROM AC), "
            "(SELECT COUNT(*) || '/' || TOTAL(PE_CK) || '/' || TOTAL(LENGTH(PE_END)) FROM mPE), "
            "(SELECT COUNT(*) || '/' || TOTAL(PS_SQTY * PS_NO) || '/' || TOTAL(PS_EQTY * PS_NO) FROM mPS)")),
        a, n, cols);
    QStringList parts;
    for (int c = 0; c < cols; ++c)
        parts << a.at(1, c);
    // Status is read only after the parts are collected; on failure they are replaced by the error
    // text.
    return gDBPro->Status() == 1 ? parts.join(QLatin1Char(' ')) : QStringLiteral("query failed: ") + gDBPro->Description();
}

// Keys are (PE_ID, PS_NO, PR_CODE with NULL as ''), the same form marksKept queries back; a
// repeated key keeps the last row read.
LineMarks lineMarks()
{
    QString error;
    LineMarks out;
    for (const QStringList& r : rows(QStringLiteral("SELECT PE_ID, PS_NO, COALESCE(PR_CODE, ''), COALESCE(PS_TMID, ''), "
                                                    "COALESCE(PS_CARDCK, '') FROM PS WHERE "
                                                    "TRIM(COALESCE(PS_TMID, '')) <> '' OR TRIM(COALESCE(PS_CARDCK, '')) <> ''"),
                                     &error))
        out[{r[0], r[1].toInt(), r[2]}] = {r[3], r[4]};
    // A failed query leaves an entry keyed by the error text with '?' as its link, so the map is
    // not empty as it would be for a database without marks.
    if (!error.isEmpty())
        out[{error, 0, QString()}] = {QStringLiteral("?"), QString()};
    return out;
}

// now must not be null; it is overwritten with a fresh lineMarks. Only the keys of before are
// checked, so marks gained on other lines pass.
QString marksKept(const LineMarks& before, LineMarks* now)
{
    *now = lineMarks();
    for (const auto& [key, marks] : before) {
        auto it = now->find(key);
        std::pair<QString, QString> after;
        if (it != now->end()) {
            after = it->second;
        } else {
            // No longer marked: either the line is gone or it lost what it carried.
            DataArray a;
            int n = 0, cols = 0;
            gDBPro->GET_DATA(Sql(QStringLiteral("SELECT COALESCE(PS_TMID, ''), COALESCE(PS_CARDCK, '') FROM PS "
                                                "WHERE PE_ID = ? AND PS_NO = ? AND COALESCE(PR_CODE, '') = ?"),
                                 {std::get<0>(key), std::get<1>(key), std::get<2>(key)}),
                             a, n, cols);
            // No row means the line itself is gone, which the rule allows.
            if (n == 0)
                continue;
            // The current values are compared as stored, so a link that became blank or changed
            // its text fails.
            after = {a(1, 0), a(1, 1)};
        }
        // A link or mark may be set; one that was set stays as it was.
        if ((!marks.first.trimmed().isEmpty() && after.first != marks.first) ||
            (!marks.second.trimmed().isEmpty() && after.second != marks.second))
            return QStringLiteral("line %1/%2 (%3): invoice '%4' and card mark '%5' became '%6' and '%7'")
                .arg(std::get<0>(key))
                .arg(std::get<1>(key))
                .arg(std::get<2>(key), marks.first, marks.second, after.first, after.second);
    }
    return QString();
}

}  // namespace book
