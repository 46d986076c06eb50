/*
 * These checks test whether a book's tables agree. They cover SQLite integrity and foreign keys,
 * voucher and order lines against their headers, stock rows against confirmed documents, automatic
 * cash entries against their vouchers, delivered order quantities, and the kept summary tables
 * against the history they sum. Most checks are a query that selects the rows breaking a rule,
 * passed through violations. An empty list means the rule holds, and a query that cannot run gives
 * a text instead of passing silently. wholeBooks and firstBroken each run their own set of checks.
 * digest, lineMarks and marksKept take readings to compare before and after an operation.
 */
#include "support/BookInvariants.h"

#include "data/DataArray.h"
#include "data/SchemaViews.h"
#include "data/VornDBPro.h"
#include "support/TestSession.h"

namespace invariants {

namespace {

// A confirmed document: any state but editing.
const char* const kConfirmed = "COALESCE(TRIM(%1.PE_CK), '') NOT IN ('', '0')";

// Fills the condition with a table alias, so confirmed("H") tests H.PE_CK.
QString confirmed(const char* alias)
{
    return QString::fromLatin1(kConfirmed).arg(QLatin1String(alias));
}

// One text per row of a query that selects violations: the label, then the row's cells.
QStringList violations(VornDBPro& db, const QString& label, const Sql& sql)
{
    // Row 0 of the array holds the column names and data rows run from 1, so each violation reads
    // like "label: PE_ID=…, PS_NO=2".
    DataArray arr;
    int rows = 0, cols = 0;
    db.GET_DATA(sql, arr, rows, cols);
    // A failed read gives a single text, so a broken query never looks like an empty and passing
    // result.
    if (db.Status() != 1)
        return {label + QStringLiteral(": cannot be read: ") + db.Description()};
    QStringList out;
    for (int r = 1; r <= rows; ++r) {
        QStringList cells;
        for (int c = 0; c < cols; ++c)
            cells << arr.at(0, c) + QLatin1Char('=') + arr.at(r, c);
        out << label + QStringLiteral(": ") + cells.join(QStringLiteral(", "));
    }
    return out;
}

}  // namespace

QStringList databaseIntact(VornDBPro& db)
{
    DataArray arr;
    int rows = 0, cols = 0;
    // integrity_check returns one row "ok" when the file is intact. Anything else gives one text:
    // the first row it returned, or the database's error when there was no row.
    db.GET_DATA(Sql(QStringLiteral("PRAGMA integrity_check")), arr, rows, cols);
    QStringList out;
    if (db.Status() != 1 || rows != 1 || arr.at(1, 0) != QLatin1String("ok"))
        out << QStringLiteral("integrity_check: ") + (rows > 0 ? arr.at(1, 0) : db.Description());
    // Each row that foreign_key_check returns is one broken reference.
    out << violations(db, QStringLiteral("foreign_key_check"), QStringLiteral("PRAGMA foreign_key_check"));
    return out;
}

QStringList linesAgreeWithHeaders(VornDBPro& db)
{
    QStringList out;
    // Lines whose PE_ID matches no header, in vouchers (PS) and in orders (mPS).
    out << violations(db, QStringLiteral("voucher line without its header"),
                      QStringLiteral("SELECT PE_ID, PS_NO FROM PS WHERE PE_ID NOT IN (SELECT PE_ID FROM PE)"));
    out << violations(db, QStringLiteral("order line without its header"),
                      QStringLiteral("SELECT PE_ID, PS_NO FROM mPS WHERE PE_ID NOT IN (SELECT PE_ID FROM mPE)"));
    // In a kind 33 voucher, lines numbered above 1000 do not count toward PE_AMT. TOTAL gives 0.0
    // for a header with no lines, and COALESCE makes a NULL amount 0. The 0.000001 tolerance
    // absorbs floating-point remainders.
    out << violations(
        db, QStringLiteral("voucher amount is not the sum of its lines"),
        QStringLiteral("SELECT H.PE_ID, H.PE_AMT, TOTAL(CASE WHEN H.PE_GU = '33' AND L.PS_NO > 1000 THEN 0 "
                       "ELSE L.PS_AMT END) AS LINES FROM PE H LEFT JOIN PS L ON L.PE_ID = H.PE_ID "
                       "GROUP BY H.PE_ID HAVING ABS(COALESCE(H.PE_AMT, 0) - LINES) > 0.000001"));
    out << violations(db, QStringLiteral("order amount is not the sum of its lines"),
                      QStringLiteral("SELECT H.PE_ID, H.PE_AMT, TOTAL(L.PS_AMT) AS LINES FROM mPE H "
                                     "LEFT JOIN mPS L ON L.PE_ID = H.PE_ID "
                                     "GROUP BY H.PE_ID HAVING ABS(COALESCE(H.PE_AMT, 0) - LINES) > 0.000001"));
    return out;
}

QStringList stockRowsOfConfirmedDocumentsOnly(VornDBPro& db)
{
    // The LEFT JOIN also catches stock rows whose header no longer exists (H.PE_ID IS NULL),
    // besides those of editing headers.
    return violations(db, QStringLiteral("stock row of a missing or unconfirmed document"),
                      QStringLiteral("SELECT IV.PE_ID, IV.PS_NO, IV.IV_HCTCODE FROM IV LEFT JOIN PE H ON H.PE_ID = IV.PE_ID "
                                     "WHERE H.PE_ID IS NULL OR NOT (") +
                          confirmed("H") + QLatin1Char(')'));
}

QStringList stockRowsAgreeWithLines(VornDBPro& db)
{
    // Starts with the confirmed-documents-only check, then adds the line checks.
    QStringList out = stockRowsOfConfirmedDocumentsOnly(db);
    // Only a production voucher writes rows (its components) that are no line of it.
    out << violations(db, QStringLiteral("stock row without its line"),
                      QStringLiteral("SELECT IV.PE_ID, IV.PS_NO, IV.IV_HCTCODE FROM IV JOIN PE H ON H.PE_ID = IV.PE_ID "
                                     "WHERE H.PE_GU <> '33' AND NOT EXISTS "
                                     "(SELECT 1 FROM PS L WHERE L.PE_ID = IV.PE_ID AND L.PS_NO = IV.PS_NO)"));
    // The rows of a line: the same voucher and line number, in the line's direction for a
    // production voucher, moving the line's quantity (a return's negative).
    out << violations(
        db, QStringLiteral("line of a confirmed voucher without its stock rows"),
        QStringLiteral("SELECT L.PE_ID, L.PS_NO, H.PE_GU, "
                       "(SELECT COUNT(*) FROM IV WHERE IV.PE_ID = L.PE_ID AND IV.PS_NO = L.PS_NO "
                       " AND (H.PE_GU <> '33' OR IV.IV_IO = CASE WHEN L.PS_NO > 1000 THEN '2' ELSE '1' END) "
                       " AND ABS(ABS(COALESCE(IV.IV_INQTY, 0) + COALESCE(IV.IV_OTQTY, 0)) - ABS(COALESCE(L.PS_SQTY, 0))) "
                       "     < 0.000001) AS ROWS_FOUND "
                       "FROM PS L JOIN PE H ON H.PE_ID = L.PE_ID "
                       "WHERE ") +
            confirmed("H") +
            QStringLiteral(" AND COALESCE(L.PR_CODE, '') <> '' "
                           "AND H.PE_GU IN ('13', '23', '33', '81', '82', '83', '84', '85', '86') "
                           "AND ROWS_FOUND <> CASE WHEN H.PE_GU = '81' THEN 2 ELSE 1 END"));
    return out;
}

QStringList cashEntriesAgreeWithVouchers(VornDBPro& db)
{
    // A voucher has a cash part when it is a confirmed kind 13 or 23 voucher with a nonzero PE_EC.
    const QString withCash = QStringLiteral("H.PE_GU IN ('13', '23') AND ") + confirmed("H") +
                             QStringLiteral(" AND COALESCE(H.PE_EC, 0) <> 0");
    QStringList out;
    // Each such voucher needs exactly one account entry linked through AC_ELINK, whose amount
    // equals PE_EC.
    out << violations(db, QStringLiteral("confirmed voucher with a cash part and not its one entry"),
                      QStringLiteral("SELECT H.PE_ID, H.PE_EC, COUNT(A.AC_ID) AS ENTRIES, TOTAL(A.AC_AMT) AS AMOUNT "
                                     "FROM PE H LEFT JOIN AC A ON A.AC_ELINK = H.PE_ID WHERE ") +
                          withCash +
                          QStringLiteral(" GROUP BY H.PE_ID HAVING ENTRIES <> 1 OR ABS(AMOUNT - H.PE_EC) > 0.000001"));
    // The reverse check: every linked entry must point at a voucher with a cash part, so entries
    // left behind by an unconfirmed voucher show up.
    out << violations(db, QStringLiteral("automatic entry of no confirmed voucher with a cash part"),
                      QStringLiteral("SELECT A.AC_ID, A.AC_NO, A.AC_ELINK FROM AC A WHERE COALESCE(A.AC_ELINK, '') <> '' "
                                     "AND NOT EXISTS (SELECT 1 FROM PE H WHERE H.PE_ID = A.AC_ELINK AND ") +
                          withCash + QLatin1Char(')'));
    return out;
}

QStringList deliveredAgreesWithVouchers(VornDBPro& db)
{
    // Per order and product, the mPS delivered quantity must equal what the confirmed kind 13 and
    // 23 vouchers linked by PE_LINK moved, with returns ('R') subtracted. An order product with no
    // such vouchers is compared against 0. Any order line with a negative delivered quantity is
    // reported through LOWEST_LINE. Links are trimmed on both sides before matching.
    return violations(
        db, QStringLiteral("delivered quantity of an order is not what its vouchers delivered"),
        QStringLiteral("SELECT O.PE_ID, O.PR_CODE, O.DELIVERED, O.LOWEST_LINE, COALESCE(V.QTY, 0) AS BY_VOUCHERS FROM "
                       "(SELECT PE_ID, PR_CODE, TOTAL(PS_EQTY) AS DELIVERED, MIN(COALESCE(PS_EQTY, 0)) AS LOWEST_LINE "
                       " FROM mPS WHERE COALESCE(PR_CODE, '') <> '' GROUP BY PE_ID, PR_CODE) O "
                       "LEFT JOIN (SELECT TRIM(H.PE_LINK) AS ORDER_ID, L.PR_CODE, "
                       " TOTAL(CASE WHEN TRIM(H.PE_JR) = 'R' THEN -L.PS_SQTY ELSE L.PS_SQTY END) AS QTY "
                       " FROM PE H JOIN PS L ON L.PE_ID = H.PE_ID "
                       " WHERE H.PE_GU IN ('13', '23') AND ") +
            confirmed("H") +
            QStringLiteral(" AND COALESCE(TRIM(H.PE_LINK), '') <> '' GROUP BY TRIM(H.PE_LINK), L.PR_CODE) V "
                           "ON V.ORDER_ID = O.PE_ID AND V.PR_CODE = O.PR_CODE "
                           "WHERE O.LOWEST_LINE < 0 OR ABS(O.DELIVERED - COALESCE(V.QTY, 0)) > 0.000001"));
}

QStringList wholeBooks(VornDBPro& db)
{
    // Runs every check of this group in a fixed order and returns all their texts. An empty list
    // means the books hold.
    return databaseIntact(db) + linesAgreeWithHeaders(db) + stockRowsAgreeWithLines(db) +
           cashEntriesAgreeWithVouchers(db) + deliveredAgreesWithVouchers(db);
}

// Kind 13 takes stock out and 23 brings it in, each reversed for a return. Kinds 8x move stock at
// the line's depot: in for 'I', out otherwise. Kind 81 adds the opposite move at the counterpart
// PE_CTCODE. Kind 33 adds lines up to 1000 and subtracts those above. The components' depot is the
// tail of PS_TYPEA, or the line's depot when PS_TYPEA is blank. In this query a header counts when
// PE_CK is neither NULL nor '0'.
QStringList stockMatchesDocuments(VornDBPro& db)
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
        "GROUP BY PRODUCT, DEPOT HAVING ABS(SUM(HELD) - SUM(GIVEN)) > 1e-6");
    // The parameter fills SUBSTR(TYPEA, -?). With four-character codes it takes the last five
    // characters, and TRIM then drops any padding before the code.
    return violations(db, QStringLiteral("stock per product and depot is not what the documents give"),
                      Sql(text, {session->gCTCodeLen + 1}));
}

QStringList keptStockMatchesView(VornDBPro& db)
{
    SchemaViews::IvaFilter kept;
    kept.kept = true;
    // The same view is read once from the kept table and once summed from the movements.
    const Sql fromKept = SchemaViews::ivaSelect(false, session->gQtyFormat, kept);
    const Sql summed = SchemaViews::ivaSelect(false, session->gQtyFormat);
    // Each direction of EXCEPT finds the rows present on only one side. Parameters bind by
    // position, so their order follows the order of the texts in each query. EXCEPT compares
    // distinct rows, so duplicates are not counted.
    return violations(db, QStringLiteral("kept stock, kept only"),
                      Sql(QStringLiteral("SELECT * FROM (") + fromKept.text + QStringLiteral(" EXCEPT ") + summed.text +
                              QStringLiteral(")"),
                          fromKept.params + summed.params)) +
           violations(db, QStringLiteral("kept stock, summed only"),
                      Sql(QStringLiteral("SELECT * FROM (") + summed.text + QStringLiteral(" EXCEPT ") + fromKept.text +
                              QStringLiteral(")"),
                          summed.params + fromKept.params)) +
           // A product and depot has a kept row exactly while it has movements that count, with their number.
           violations(db, QStringLiteral("kept stock rows not the movements' products and depots"),
                      QStringLiteral("SELECT * FROM (SELECT IVK_PRCODE, IVK_HCTCODE, IVK_COUNT FROM IVK EXCEPT %1) "
                                     "UNION ALL SELECT * FROM (%1 EXCEPT SELECT IVK_PRCODE, IVK_HCTCODE, IVK_COUNT FROM IVK)")
                          .arg(QStringLiteral("SELECT IV_PRCODE, IV_HCTCODE, COUNT(*) FROM IV WHERE IV_PRCODE IS NOT NULL AND ") +
                               SchemaViews::countedMovements(QStringLiteral("IV_DATE")) +
                               QStringLiteral(" GROUP BY IV_PRCODE, IV_HCTCODE")));
}

// LPK keeps the newest 'J' line per kind and product, keyed in three ways by LPK_ANY. With 0 it is
// for one customer, with 2 for vouchers without a customer, and with 1 for any customer. For 2 and
// 1 the customer code is stored as ''.
QStringList keptLastLinesMatchHistory(VornDBPro& db)
{
    // The history's first line of a kept row's key, in the getters' newest-first order.
    const QString newest = QStringLiteral(
        "(SELECT %1 FROM PE JOIN PS ON PS.PE_ID = PE.PE_ID WHERE PE.PE_GU = LPK_GU AND PE.PE_JR = 'J' "
        "AND PS.PR_CODE = LPK_PRCODE AND (LPK_ANY = 1 OR (LPK_ANY = 0 AND PE.PE_CTCODE = LPK_CTCODE) "
        "OR (LPK_ANY = 2 AND PE.PE_CTCODE IS NULL)) "
        "ORDER BY PE.PE_PDATE DESC, PE.PE_ID DESC, PS.PS_NO DESC LIMIT 1)");
    const QString keys = QStringLiteral(
        "SELECT DISTINCT %1 AS A, PE.PE_GU AS GU, %2 AS CT, PS.PR_CODE AS PR FROM PE JOIN PS ON PS.PE_ID = PE.PE_ID "
        "WHERE PE.PE_JR = 'J' AND PE.PE_GU IS NOT NULL AND PS.PR_CODE IS NOT NULL AND %3");
    // These are the keys the history holds in each of the three ways. The last part has condition
    // 1, so every voucher line also gives an any-customer key.
    const QString keyed =
        keys.arg(QStringLiteral("0"), QStringLiteral("PE.PE_CTCODE"), QStringLiteral("PE.PE_CTCODE IS NOT NULL")) +
        QStringLiteral(" UNION ") + keys.arg(QStringLiteral("2"), QStringLiteral("''"), QStringLiteral("PE.PE_CTCODE IS NULL")) +
        QStringLiteral(" UNION ") + keys.arg(QStringLiteral("1"), QStringLiteral("''"), QStringLiteral("1"));
    // IS NOT compares NULL safely, so a kept row whose history has no line, giving a NULL
    // subquery, is also reported.
    return violations(db, QStringLiteral("kept last line not the newest"),
                      Sql(QStringLiteral("SELECT * FROM LPK WHERE LPK_PEID IS NOT ") + newest.arg(QStringLiteral("PE.PE_ID")) +
                          QStringLiteral(" OR LPK_PSNO IS NOT ") + newest.arg(QStringLiteral("PS.PS_NO")) +
                          QStringLiteral(" OR LPK_PDATE IS NOT ") + newest.arg(QStringLiteral("PE.PE_PDATE")))) +
           violations(db, QStringLiteral("last line not kept"),
                      Sql(QStringLiteral("SELECT * FROM (") + keyed +
                          QStringLiteral(") WHERE NOT EXISTS (SELECT 1 FROM LPK WHERE LPK_ANY = A AND LPK_GU = GU "
                                         "AND LPK_CTCODE = CT AND LPK_PRCODE = PR)")));
}

// CBK keeps, per customer, side (13 or 23) and month, the number of rows and total amount. It also
// keeps running totals split into whole units (W) and ten-thousandths (F). For example, IW_TOT
// 12.3456 gives W 12 and F 3456, and −1.25 gives W −1 and F −2500.
QStringList keptBalancesMatchHistory(VornDBPro& db)
{
    // The history's months, summed from the same rows as the balance views.
    QStringList sides;
    for (const char* side : {"13", "23"})
        sides << QStringLiteral("SELECT IW_CTCODE AS CT, '%1' AS SIDE, SUBSTR(IW_PDATE, 1, 7) AS MM, TOTAL(IW_TOT) AS AMT, "
                                "COUNT(*) AS N, SUM(CAST(IW_TOT AS INTEGER)) AS W, "
                                "SUM(CAST(ROUND((IW_TOT - CAST(IW_TOT AS INTEGER)) * 10000) AS INTEGER)) AS F FROM (%2) "
                                "WHERE IW_CTCODE IS NOT NULL AND IW_PDATE IS NOT NULL "
                                "GROUP BY IW_CTCODE, SUBSTR(IW_PDATE, 1, 7)")
                     .arg(QLatin1String(side), SchemaViews::dailyMovementSelect(QLatin1String(side)));
    const QString history = sides.join(QStringLiteral(" UNION ALL "));
    const QString sinceStart = QStringLiteral("FROM (") + history +
                               QStringLiteral(") AS H WHERE H.CT = CBK_CTCODE AND H.SIDE = CBK_SIDE AND H.MM <= CBK_YYYYMM)");
    // The LEFT JOIN leaves H.N NULL for a kept month with no history, and IS NOT then reports it.
    // SBK must equal the CBK sums per side and month, and every CBK side and month needs an SBK
    // row.
    return violations(db, QStringLiteral("kept month not the history's"),
                      Sql(QStringLiteral("SELECT CBK.*, H.AMT, H.N FROM CBK LEFT JOIN (") + history +
                          QStringLiteral(") AS H ON H.CT = CBK_CTCODE AND H.SIDE = CBK_SIDE AND H.MM = CBK_YYYYMM "
                                         "WHERE H.N IS NOT CBK_ROWS OR ABS(H.AMT - CBK_AMT) > 1e-6"))) +
           violations(db, QStringLiteral("month not kept"),
                      Sql(QStringLiteral("SELECT * FROM (") + history +
                          QStringLiteral(") WHERE NOT EXISTS (SELECT 1 FROM CBK WHERE CBK_CTCODE = CT AND CBK_SIDE = SIDE "
                                         "AND CBK_YYYYMM = MM)"))) +
           violations(db, QStringLiteral("side month not the customers' sum"),
                      Sql(QStringLiteral("SELECT * FROM SBK LEFT JOIN (SELECT CBK_SIDE AS S, CBK_YYYYMM AS M, TOTAL(CBK_AMT) AS A, "
                                         "SUM(CBK_ROWS) AS N FROM CBK GROUP BY 1, 2) AS G ON G.S = SBK_SIDE AND G.M = SBK_YYYYMM "
                                         "WHERE G.N IS NOT SBK_ROWS OR ABS(G.A - SBK_AMT) > 1e-6"))) +
           violations(db, QStringLiteral("side month not kept"),
                      Sql(QStringLiteral("SELECT DISTINCT CBK_SIDE, CBK_YYYYMM FROM CBK WHERE NOT EXISTS "
                                         "(SELECT 1 FROM SBK WHERE SBK_SIDE = CBK_SIDE AND SBK_YYYYMM = CBK_YYYYMM)"))) +
           violations(db, QStringLiteral("running total not the history's"),
                      Sql(QStringLiteral("SELECT * FROM CBK WHERE CBK_CUM IS NOT (SELECT SUM(H.W) ") + sinceStart +
                          QStringLiteral(" OR CBK_CUMDEC IS NOT (SELECT SUM(H.F) ") + sinceStart));
}

QStringList keptAccountsMatchHistory(VornDBPro& db)
{
    // The history's months of each account, summed the way the account balances read the rows.
    const QString v = QStringLiteral("CASE WHEN AC_DC = 'D' THEN AC_AMT ELSE AC_AMT * -1 END");
    const QString history =
        QStringLiteral("SELECT COALESCE(AC_FNCD1, '') AS F1, COALESCE(AC_FNCD2, '') AS F2, SUBSTR(AC_PDATE, 1, 7) AS MM, "
                       "TOTAL(%1) AS AMT, TOTAL(CASE WHEN AC_GU IN ('71','72') THEN %1 ELSE 0 END) AS CASH, COUNT(*) AS N "
                       "FROM AC WHERE AC_PDATE IS NOT NULL GROUP BY 1, 2, 3")
            .arg(v);
    return violations(db, QStringLiteral("kept account month not the history's"),
                      Sql(QStringLiteral("SELECT FBK.*, H.AMT, H.N FROM FBK LEFT JOIN (") + history +
                          QStringLiteral(") AS H ON H.F1 = FBK_FNCD1 AND H.F2 = FBK_FNCD2 AND H.MM = FBK_YYYYMM "
                                         "WHERE H.N IS NOT FBK_ROWS OR ABS(H.AMT - FBK_AMT) > 1e-6 "
                                         "OR ABS(H.CASH - FBK_CASH) > 1e-6"))) +
           violations(db, QStringLiteral("account month not kept"),
                      Sql(QStringLiteral("SELECT * FROM (") + history +
                          QStringLiteral(") WHERE NOT EXISTS (SELECT 1 FROM FBK WHERE FBK_FNCD1 = F1 AND FBK_FNCD2 = F2 "
                                         "AND FBK_YYYYMM = MM)")));
}

// IMK keeps, per product, month and depot, the number of rows, the net quantity and the receipts:
// kind 23 inbound quantity and amount. Each figure is split into whole units and a fraction.
// Quantities use millionths and amounts ten-thousandths, so a net of 2.5 becomes 2 and 500000. The
// C-columns are running sums over earlier months of the same product and depot.
QStringList keptStockMonthsMatchHistory(VornDBPro& db)
{
    // A movement's figure as its whole units and the fraction beyond them in kept units.
    const auto u = [](const char* v, int scale) {
        const QString whole = QStringLiteral("CAST((%1) AS INTEGER)").arg(QLatin1String(v));
        return QStringList{QStringLiteral("COALESCE(%1, 0)").arg(whole),
                           QStringLiteral("COALESCE(CAST(ROUND(((%1) - %2) * %3) AS INTEGER), 0)")
                               .arg(QLatin1String(v), whole)
                               .arg(scale == 6 ? 1000000 : 10000)};
    };
    const auto receipt = [](const QString& v) {
        return QStringLiteral("CASE WHEN IV_GU = '23' AND IV_IO = '1' THEN %1 ELSE 0 END").arg(v);
    };
    const QStringList net = u("IV_INQTY - IV_OTQTY", 6), rq = u("IV_INQTY", 6), ra = u("IV_INAMT", 4);
    const QStringList figures = {net[0], net[1], receipt(rq[0]), receipt(rq[1]), receipt(ra[0]), receipt(ra[1])};
    QString sums, own, running = QStringLiteral("SUM(N) OVER W");
    for (int i = 0; i < figures.size(); ++i) {
        sums += QStringLiteral(", SUM(%1) AS F%2").arg(figures[i]).arg(i);
        own += QStringLiteral(", F%1").arg(i);
        running += QStringLiteral(", SUM(F%1) OVER W").arg(i);
    }
    // Every month of the history (undated movements under "0000-00") with its running sums.
    const QString history =
        QStringLiteral("SELECT P, M, D, N%1, %2 FROM (SELECT IV_PRCODE AS P, COALESCE(SUBSTR(IV_DATE, 1, 7), '0000-00') AS M, "
                       "IV_HCTCODE AS D, COUNT(*) AS N%3 FROM IV WHERE IV_PRCODE IS NOT NULL GROUP BY 1, 2, 3) "
                       "WINDOW W AS (PARTITION BY P, D ORDER BY M)")
            .arg(own, running, sums);
    const QString kept = QStringLiteral("SELECT IMK_PRCODE, IMK_YYYYMM, IMK_HCTCODE, IMK_ROWS, IMK_NET, IMK_NETDEC, IMK_RQ, "
                                        "IMK_RQDEC, IMK_RA, IMK_RADEC, IMK_CROWS, IMK_CNET, IMK_CNETDEC, IMK_CRQ, IMK_CRQDEC, "
                                        "IMK_CRA, IMK_CRADEC FROM IMK");
    const QString pairs = QStringLiteral("SELECT DISTINCT IV_PRCODE, IV_HCTCODE FROM IV WHERE IV_PRCODE IS NOT NULL");
    const QString keptPairs = QStringLiteral("SELECT IMP_PRCODE, IMP_HCTCODE FROM IMP");
    // The check compares in both directions, so a row missing on either side is reported.
    const auto differ = [](const QString& a, const QString& b) {
        return Sql(QStringLiteral("SELECT * FROM (") + a + QStringLiteral(") EXCEPT SELECT * FROM (") + b +
                   QStringLiteral(")"));
    };
    return violations(db, QStringLiteral("kept stock month not the movements'"), differ(kept, history)) +
           violations(db, QStringLiteral("stock month not kept"), differ(history, kept)) +
           violations(db, QStringLiteral("kept product and depot without movements"), differ(keptPairs, pairs)) +
           violations(db, QStringLiteral("product and depot with movements not kept"), differ(pairs, keptPairs));
}

QString firstBroken(VornDBPro& db)
{
    // Every check in this list runs, and the first text is returned, or an empty string when all
    // of them hold.
    const QStringList broken = stockMatchesDocuments(db) + deliveredAgreesWithVouchers(db) +
                               cashEntriesAgreeWithVouchers(db) + stockRowsOfConfirmedDocumentsOnly(db) +
                               keptStockMatchesView(db) + keptLastLinesMatchHistory(db) +
                               keptBalancesMatchHistory(db) + keptAccountsMatchHistory(db) +
                               keptStockMonthsMatchHistory(db);
    return broken.isEmpty() ? QString() : broken.front();
}

QString digest(VornDBPro& db)
{
    DataArray a;
    int n = 0, cols = 0;
    // Each subquery sums one table into a slash-joined text. Weighting by line number, and by the
    // lengths of links and marks, makes a value that moves to another line, or a link that is
    // cleared, change the result. Equal digests mean these sums match, not that the rows are
    // identical.
    db.GET_DATA(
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
    // The six parts are joined by spaces. A failed read gives a "query failed" text instead.
    return db.Status() == 1 ? parts.join(QLatin1Char(' ')) : QStringLiteral("query failed: ") + db.Description();
}

// Maps each line that carries an invoice link (PS_TMID) or a card mark (PS_CARDCK) by voucher,
// line number and product code to the two values. Empty values are read as ''.
LineMarks lineMarks(VornDBPro& db)
{
    DataArray a;
    int n = 0, cols = 0;
    db.GET_DATA(Sql(QStringLiteral("SELECT PE_ID, PS_NO, COALESCE(PR_CODE, ''), COALESCE(PS_TMID, ''), "
                                   "COALESCE(PS_CARDCK, '') FROM PS WHERE "
                                   "TRIM(COALESCE(PS_TMID, '')) <> '' OR TRIM(COALESCE(PS_CARDCK, '')) <> ''")),
                a, n, cols);
    LineMarks out;
    if (db.Status() != 1) {
        // A failed read gives a single entry keyed by the error text, so a comparison with it
        // cannot match a real reading.
        out[{QStringLiteral("query failed: ") + db.Description(), 0, QString()}] = {QStringLiteral("?"), QString()};
        return out;
    }
    for (int r = 1; r <= n; ++r)
        out[{a(r, 0), a(r, 1).toInt(), a(r, 2)}] = {a(r, 3), a(r, 4)};
    return out;
}

// now must point at a map the caller owns, and it is refreshed with the current marks. Each line
// marked in before must keep every mark it had set. A newly set mark is allowed. The first line
// that changed is returned as text, and an empty string means all marks were kept.
QString marksKept(VornDBPro& db, const LineMarks& before, LineMarks* now)
{
    *now = lineMarks(db);
    for (const auto& [key, marks] : before) {
        // A line missing from the new map either lost all its marks or no longer exists, so it is
        // read again directly by its key.
        auto it = now->find(key);
        std::pair<QString, QString> after;
        if (it != now->end()) {
            after = it->second;
        } else {
            // No longer marked: either the line is gone or it lost what it carried.
            DataArray a;
            int n = 0, cols = 0;
            db.GET_DATA(Sql(QStringLiteral("SELECT COALESCE(PS_TMID, ''), COALESCE(PS_CARDCK, '') FROM PS "
                                                "WHERE PE_ID = ? AND PS_NO = ? AND COALESCE(PR_CODE, '') = ?"),
                                 {std::get<0>(key), std::get<1>(key), std::get<2>(key)}),
                             a, n, cols);
            // No line matches the voucher, number and product, so the line is gone and is skipped.
            // A changed product code also counts as gone.
            if (n == 0)
                continue;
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

}  // namespace invariants
