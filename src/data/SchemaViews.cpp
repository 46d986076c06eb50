#include "data/SchemaViews.h"

#include "data/Session.h"
#include "data/Schema.h"

#include <QHash>
#include <QRegularExpression>

// Dates are stored as text "YYYY-MM-DD" (possibly followed by a time), so the day, month and
// year of a row are the first 10, 7 and 4 characters. Every text here is accepted by SQLite
// and, apart from ROUND over floating values, by PostgreSQL as well.

namespace {

// --- settlement sides and signs -------------------------------------------------------------

const char* const kReceivableRows = "(AC_FNCD1 IN ('111050','211060') OR AC_GU = '15')";
const char* const kPayableRows = "(AC_FNCD1 IN ('211010','113010') OR AC_GU = '25')";

// The amount by which a settlement row lowers the customer's receivable (a receipt counts positive).
const char* const kReceiptAmount =
    "CASE WHEN AC_DC = 'D' THEN (CASE WHEN AC_FNCD1 IN ('111050','211060') THEN AC_AMT * -1 ELSE AC_AMT END) "
    "ELSE (CASE WHEN AC_FNCD1 IN ('111050','211060') THEN AC_AMT ELSE AC_AMT * -1 END) END";

// The amount by which a settlement row lowers the customer's payable (a payment counts positive).
const char* const kPaymentAmount =
    "CASE WHEN AC_DC = 'C' THEN (CASE WHEN AC_FNCD1 IN ('211010','113010') THEN AC_AMT * -1 ELSE AC_AMT END) "
    "ELSE (CASE WHEN AC_FNCD1 IN ('211010','113010') THEN AC_AMT ELSE AC_AMT * -1 END) END";

// A settlement row joined to its account by the eight-character key.
const char* const kAccountJoin = "AC INNER JOIN FN ON AC.AC_FNCD1 || AC.AC_FNCD2 = FN.FN_CD1 || FN.FN_CD2";

// A voucher's amount for balances: total less discount.
const char* const kVoucherAmount = "(COALESCE(PE_TOT, 0) - COALESCE(PE_DC, 0))";

// The opening stock rows: those of the latest year in the whole table.
const char* const kLatestOpeningStock = "BIV_TYEAR = (SELECT MAX(BIV_TYEAR) FROM BIV)";
// The movements every stock figure counts: those dated on or after the first day of the latest
// opening-stock year (all of them while there is no opening stock). A movement of an earlier year
// is already in that year's opening stock.
const QString kCountedMovements = SchemaViews::countedMovements(QStringLiteral("IV_DATE"));

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// --- ledger views ---------------------------------------------------------------------------

QString peacList()
{
    return s("CREATE VIEW PEAC_LIST AS "
             "SELECT COL0, COL1, COL2, COL3, COL4, COL5, COL6, COL7, COL8, COL9, COL10, COL11, COL12, COL13, COL14 "
             "FROM (SELECT PS.PS_DATE AS COL0, "
             "CASE WHEN PE.PE_GU = '13' THEN (CASE WHEN PE.PE_JR = 'J' THEN '매    출' ELSE '매출반품' END) "
             "ELSE (CASE WHEN PE.PE_JR = 'J' THEN '매    입' ELSE '매입반품' END) END AS COL1, "
             "PS.PR_NAME AS COL2, PS.PR_STD AS COL3, PS.PS_SQTY AS COL4, PS.PS_UP AS COL5, "
             "PS.PS_AMT AS COL6, PS.PS_TAX AS COL7, "
             "CASE WHEN PE.PE_GU = '13' THEN PS.PS_AMT + PS.PS_TAX ELSE 0 END AS COL8, "
             "CASE WHEN PE.PE_GU = '23' THEN PS.PS_AMT + PS.PS_TAX ELSE 0 END AS COL9, 0 AS COL10, "
             "PE.PE_CTCODE AS COL11, PE.PE_ID AS COL12, PE.PE_DC AS COL13, PS.PS_NO AS COL14 "
             "FROM PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID "
             "WHERE PE.PE_GU IN ('13','23') AND PE.PE_CK > '0' "
             "UNION ALL "
             "SELECT AC_PDATE AS COL0, "
             "CASE WHEN AC_GU = '15' THEN '매출정산' WHEN AC_GU = '25' THEN '매입정산' ELSE '대체입출' END AS COL1, "
             "FN.FN_NAME AS COL2, AC_REM1 AS COL3, 0 AS COL4, 0 AS COL5, 0 AS COL6, 0 AS COL7, "
             "CASE WHEN AC_DC = 'C' THEN (CASE WHEN AC_FNCD1 IN ('111050','211060') OR AC_GU = '15' THEN 0 "
             "WHEN AC_FNCD1 IN ('211010','113010') THEN AC_AMT * -1 ELSE AC_AMT END) "
             "ELSE (CASE WHEN AC_FNCD1 IN ('111050','211060') OR AC_GU = '15' THEN 0 "
             "WHEN AC_FNCD1 IN ('211010','113010') THEN AC_AMT ELSE AC_AMT * -1 END) END AS COL8, "
             "CASE WHEN AC_DC = 'D' THEN (CASE WHEN AC_FNCD1 IN ('211010','113010') OR AC_GU = '25' THEN 0 "
             "WHEN AC_FNCD1 IN ('111050','211060') THEN AC_AMT * -1 ELSE AC_AMT END) "
             "ELSE (CASE WHEN AC_FNCD1 IN ('211010','113010') OR AC_GU = '25' THEN 0 "
             "WHEN AC_FNCD1 IN ('111050','211060') THEN AC_AMT ELSE AC_AMT * -1 END) END AS COL9, "
             "0 AS COL10, AC_CTCODE AS COL11, AC_ID AS COL12, 0 AS COL13, AC_NO AS COL14 "
             "FROM ") + s(kAccountJoin) +
           s(" WHERE (AC_FNCD1 IN ('111050','211060','211010','113010') OR AC_GU IN ('15','25'))) AS L "
             "ORDER BY COL0");
}

// PeAC_List13 and PeAC_List23: the ledger lines of one side.
QString peacSide(bool sales)
{
    const QString name = sales ? s("PeAC_List13") : s("PeAC_List23");
    const QString gu = sales ? s("'13'") : s("'23'");
    const QString normal = sales ? s("매    출") : s("매    입");
    const QString settled = sales ? s("CASE WHEN AC_GU = '15' THEN '매출정산' ELSE '대체입금' END")
                                  : s("CASE WHEN AC_GU = '25' THEN '매입정산' ELSE '대체출금' END");
    const QString amount = sales ? s(kReceiptAmount) : s(kPaymentAmount);
    const QString rows = sales ? s(kReceivableRows) : s(kPayableRows);
    return s("CREATE VIEW ") + name + s(" AS "
             "SELECT COL0, COL1, COL2, COL3, COL4, COL5, COL6, COL7, COL8, COL9, COL10, COL11, COL12, COL13, COL14 "
             "FROM (SELECT PS.PS_DATE AS COL0, CASE WHEN PE.PE_JR = 'J' THEN '") + normal + s("' ELSE '반    품' END AS COL1, "
             "PS.PR_NAME AS COL2, PS.PR_STD AS COL3, PS.PS_SQTY AS COL4, PS.PS_UP AS COL5, "
             "PS.PS_AMT AS COL6, PS.PS_TAX AS COL7, PS.PS_AMT + PS.PS_TAX AS COL8, 0 AS COL9, 0 AS COL10, "
             "PE.PE_CTCODE AS COL11, PE.PE_ID AS COL12, PE.PE_DC AS COL13, PS.PS_NO AS COL14 "
             "FROM PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID "
             "WHERE PE.PE_GU = ") + gu + s(" AND PE.PE_CK > '0' "
             "UNION ALL "
             "SELECT AC_PDATE AS COL0, ") + settled + s(" AS COL1, FN.FN_NAME AS COL2, AC_REM1 AS COL3, "
             "0 AS COL4, 0 AS COL5, 0 AS COL6, 0 AS COL7, 0 AS COL8, ") + amount + s(" AS COL9, "
             "0 AS COL10, AC_CTCODE AS COL11, AC_ID AS COL12, 0 AS COL13, AC_NO AS COL14 "
             "FROM ") + s(kAccountJoin) + s(" WHERE ") + rows + s(") AS L ORDER BY COL0");
}

QString peacList13Sum()
{
    return s("CREATE VIEW PeAC_List13_SUM AS "
             "SELECT COL0, COL1, COL2, COL3, COL4, COL5, COL6, COL7, COL8, COL9, COL10 "
             "FROM (SELECT PS.PS_DATE AS COL0, '매    출' AS COL1, PS.PR_NAME AS COL2, "
             "CASE WHEN PR.KIND_CODE = 'B001' THEN PS.PS_AMT + PS.PS_TAX ELSE 0 END AS COL3, "
             "CASE WHEN PR.KIND_CODE = 'B002' THEN PS.PS_AMT + PS.PS_TAX ELSE 0 END AS COL4, "
             "0 AS COL5, 0 AS COL6, PE.PE_CTCODE AS COL7, PE.PE_ID AS COL8, PE.PE_DC AS COL9, PR.KIND_CODE AS COL10 "
             "FROM (PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID) INNER JOIN PR ON PS.PR_CODE = PR.PR_CODE "
             "WHERE PE.PE_GU = '13' AND PE.PE_CK > '0' "
             "UNION ALL "
             "SELECT AC_PDATE AS COL0, CASE WHEN AC_GU = '15' THEN '매출정산' ELSE '대체입금' END AS COL1, "
             "FN.FN_NAME AS COL2, 0 AS COL3, 0 AS COL4, "
             "CASE WHEN AC_DC = 'D' THEN AC_AMT WHEN AC_FNCD1 = '111050' THEN AC_AMT ELSE AC_AMT * -1 END AS COL5, "
             "0 AS COL6, AC_CTCODE AS COL7, AC_ID AS COL8, 0 AS COL9, '' AS COL10 "
             "FROM ") + s(kAccountJoin) + s(" WHERE ") + s(kReceivableRows) + s(") AS L ORDER BY COL0");
}

// --- settlement sums ------------------------------------------------------------------------

QString toAc()
{
    return s("CREATE VIEW toAC AS "
             "SELECT SUBSTR(AC_PDATE, 1, 10) AS IW_DATE, AC_CTCODE AS IW_CTCODE, "
             "SUM(CASE WHEN AC_DC = 'D' THEN (CASE WHEN AC_FNCD1 IN ('111050','211060','211010','113010') "
             "THEN AC_AMT * -1 ELSE AC_AMT END) "
             "ELSE (CASE WHEN AC_FNCD1 IN ('111050','211060','211010','113010') THEN AC_AMT ELSE AC_AMT * -1 END) END) "
             "AS IW_AMT "
             "FROM AC "
             "WHERE (AC_FNCD1 IN ('111050','211060','211010','113010') OR AC_GU IN ('15','25')) "
             "GROUP BY SUBSTR(AC_PDATE, 1, 10), AC_CTCODE");
}

// toAC15/toAC25 (by day, length 10) and sumAC15/sumAC25 (by month, length 7).
QString settlementSum(const QString& name, bool receipts, bool monthly)
{
    const QString period = monthly ? s("SUBSTR(AC_PDATE, 1, 7)") : s("SUBSTR(AC_PDATE, 1, 10)");
    const QString amount = receipts ? s(kReceiptAmount) : s(kPaymentAmount);
    const QString rows = receipts ? s(kReceivableRows) : s(kPayableRows);
    const QString cols = monthly ? s(" AS AC_YYYYMM, AC_CTCODE, SUM(") : s(" AS IW_DATE, AC_CTCODE AS IW_CTCODE, SUM(");
    const QString total = monthly ? s(") AS AC_TOTAMT") : s(") AS IW_AMT");
    return s("CREATE VIEW ") + name + s(" AS SELECT ") + period + cols + amount + total + s(" FROM AC WHERE ") + rows +
           s(" GROUP BY ") + period + s(", AC_CTCODE");
}

QString toPe()
{
    return s("CREATE VIEW toPE AS "
             "SELECT SUBSTR(PE_PDATE, 1, 10) AS IW_DATE, PE_CTCODE AS IW_CTCODE, "
             "SUM(CASE WHEN PE_GU = '13' THEN PE_TOT - PE_DC ELSE (PE_TOT - PE_DC) * -1 END) AS IW_AMT "
             "FROM PE "
             "WHERE PE_GU IN ('13','23') AND PE_CK > '0' "
             "GROUP BY SUBSTR(PE_PDATE, 1, 10), PE_CTCODE");
}

// --- stock ----------------------------------------------------------------------------------

// Stock by product and depot with one more key (lot number or product standard): the movements
// grouped by their keys plus the latest opening stock, kept where the sum is not zero. The extra
// key stands before or after the depot, as each view's callers read it.
struct ExtraStockKey {
    const char* column;    // the view's column of the extra key
    const char* ivValue;   // its value on a movement row, and the movement rows' grouping
    const char* ivGroup;
    const char* bivValue;  // its value on an opening-stock row, and that grouping ("" for none)
    const char* bivGroup;
    bool beforeDepot;
};

QString stockWithExtraKey(const char* view, const ExtraStockKey& k)
{
    const QString extra = s("K_EXTRA AS ") + s(k.column);
    const QString keys = k.beforeDepot ? extra + s(", K_DEPOT AS IVA_HCTCODE") : s("K_DEPOT AS IVA_HCTCODE, ") + extra;
    const QString bivGroup = *k.bivGroup ? s(", ") + s(k.bivGroup) : QString();
    return s("CREATE VIEW ") + s(view) + s(" AS SELECT K_PR AS IVA_PRCODE, ") + keys +
           s(", SUM(K_QTY) AS IVA_QTY "
             "FROM (SELECT IV_PRCODE AS K_PR, IV_HCTCODE AS K_DEPOT, ") + s(k.ivValue) +
           s(" AS K_EXTRA, SUM(IV_INQTY - IV_OTQTY) AS K_QTY "
             "FROM IV WHERE ") + kCountedMovements + s(" GROUP BY IV_PRCODE, IV_HCTCODE, ") + s(k.ivGroup) +
           s(" UNION ALL "
             "SELECT PR_CODE AS K_PR, BIV_HACT AS K_DEPOT, ") + s(k.bivValue) +
           s(" AS K_EXTRA, SUM(BIV_QTY) AS K_QTY FROM BIV WHERE ") + s(kLatestOpeningStock) +
           s(" GROUP BY PR_CODE, BIV_HACT") + bivGroup +
           s(") AS S GROUP BY K_PR, K_DEPOT, K_EXTRA HAVING SUM(K_QTY) <> 0");
}

QString lotIva()
{
    return stockWithExtraKey("LOT_IVA", {"IVA_LOTNO", "COALESCE(IV_LOTNO, '')", "IV_LOTNO", "''", "", false});
}

QString ivaStd()
{
    return stockWithExtraKey("IVASTD", {"IVA_STD", "IV_PRSTD", "IV_PRSTD", "PR_STD", "PR_STD", true});
}

QString tinup()
{
    return s("CREATE VIEW TINUP AS "
             "SELECT IV_DATE, IV_PRCODE, IV_INUP FROM IV WHERE IV_GU = '23' ORDER BY IV_DATE DESC");
}

// IVIN (receipt layers with unit prices) and IVIN23 (purchase receipts with amounts).
QString ivin(bool purchasesOnly)
{
    const QString name = purchasesOnly ? s("IVIN23") : s("IVIN");
    const QString kinds = purchasesOnly ? s("('23')") : s("('23','82','33')");
    const QString moved = purchasesOnly ? s("IV_INAMT") : s("IV_INUP");
    const QString opening = purchasesOnly ? s("BIV_QTY * BIV_UP") : s("BIV_UP");
    return s("CREATE VIEW ") + name + s(" AS "
             "SELECT * FROM (SELECT SUBSTR(IV_DATE, 1, 10) AS COL0, IV_PRCODE AS COL1, IV_HCTCODE AS COL2, "
             "IV_INQTY AS COL3, ") + moved + s(" AS COL4 FROM IV WHERE IV_IO = '1' AND IV_GU IN ") + kinds + s(" AND ") + kCountedMovements + s(" "
             "UNION ALL "
             "SELECT '0000-00-00' AS COL0, PR_CODE AS COL1, BIV_HACT AS COL2, BIV_QTY AS COL3, ") + opening +
           s(" AS COL4 FROM BIV WHERE ") + s(kLatestOpeningStock) + s(") AS R ORDER BY COL0");
}

// --- yearly totals --------------------------------------------------------------------------

// Twelve month columns and the year's total of an amount, by the month of PE_PDATE.
QString monthColumns(const QString& amount)
{
    QString out;
    for (int m = 1; m <= 12; ++m)
        out += QStringLiteral("SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '%1' THEN %2 ELSE 0 END) AS COL%3, ")
                   .arg(m, 2, 10, QLatin1Char('0'))
                   .arg(amount)
                   .arg(m);
    return out + QStringLiteral("SUM(%1) AS COL13").arg(amount);
}

// YYCT13 / YYCT23: the confirmed vouchers of a kind per customer and year, PE_TOT as stored.
// `bounded` adds a voucher date range of two placeholders, read through the date index.
QString yearByCustomerSelect(const QString& kind, bool bounded)
{
    return s("SELECT PE_CTCODE AS CTCODE, SUBSTR(PE_PDATE, 1, 4) AS COL0, ") + monthColumns(s("PE_TOT")) +
           s(" FROM PE WHERE PE_GU = '") + kind + s("' AND PE_CK > '0' ") +
           (bounded ? s("AND PE_PDATE >= ? AND PE_PDATE < ? ") : QString()) + s("GROUP BY PE_CTCODE, SUBSTR(PE_PDATE, 1, 4)");
}

QString yearByCustomer(const QString& kind)
{
    return s("CREATE VIEW YYCT") + kind + s(" AS ") + yearByCustomerSelect(kind, false);
}

// YYPR13A (amounts: supply value plus VAT, returns negative as stored) and YYPR13B
// (quantities: returns negated, since they are stored positive).
QString yearByProductSelect(bool quantities, bool bounded)
{
    const QString amount = quantities ? s("(CASE WHEN PE.PE_JR = 'J' THEN PS.PS_SQTY ELSE PS.PS_SQTY * -1 END)")
                                      : s("(PS.PS_AMT + PS.PS_TAX)");
    return s("SELECT PS.PR_CODE AS PRCODE, PS.PR_NAME AS PRNAME, SUBSTR(PE.PE_PDATE, 1, 4) AS COL0, ") +
           monthColumns(amount) +
           s(" FROM PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID WHERE PE.PE_GU = '13' AND PE.PE_CK > '0' ") +
           (bounded ? s("AND PE.PE_PDATE >= ? AND PE.PE_PDATE < ? ") : QString()) +
           s("GROUP BY PS.PR_CODE, PS.PR_NAME, SUBSTR(PE.PE_PDATE, 1, 4)");
}

QString yearByProduct(bool quantities)
{
    return s("CREATE VIEW ") + (quantities ? s("YYPR13B") : s("YYPR13A")) + s(" AS ") +
           yearByProductSelect(quantities, false);
}

QString zipd()
{
    return s("CREATE VIEW ZIPD AS SELECT DISTINCT SUBSTR(ZIPCODE, 1, 3) AS COL0, SIDO AS COL1, GUGUN AS COL2 FROM ZIP");
}

// --- balances -------------------------------------------------------------------------------

QString openingView(const QString& name, const QString& side)
{
    return s("CREATE VIEW ") + name + s(" AS SELECT IW_YYYY, IW_CTCODE, SUM(IW_AMT) AS IW_AMT FROM (") +
           SchemaViews::openingSelect(side) + s(") AS O GROUP BY IW_YYYY, IW_CTCODE");
}

QString dailyView(const QString& name, const QString& side)
{
    return s("CREATE VIEW ") + name + s(" AS SELECT IW_DATE, IW_CTCODE, SUM(IW_TOT) AS IW_TOT FROM (") +
           SchemaViews::dailyMovementSelect(side) + s(") AS M GROUP BY IW_DATE, IW_CTCODE");
}

// sumPE13 / sumPE23: confirmed vouchers of a kind per month and customer, total less discount.
QString monthlyVouchers(const QString& kind)
{
    return s("CREATE VIEW sumPE") + kind + s(" AS SELECT SUBSTR(PE_PDATE, 1, 7) AS PE_YYYYMM, PE_CTCODE, SUM(") +
           s(kVoucherAmount) + s(") AS PE_TOTAMT FROM PE WHERE PE_GU = '") + kind +
           s("' AND PE_CK > '0' GROUP BY SUBSTR(PE_PDATE, 1, 7), PE_CTCODE");
}

// IVD: every stock movement, and the latest opening stock as rows of kind "00" dated
// "0000-00-00" (a date no reader's month or day range reaches).
QString ivd()
{
    return s("CREATE VIEW IVD AS "
             "SELECT IV_PRCODE AS IVD_PRCODE, IV_HCTCODE AS IVD_HACT, IV_GU AS IVD_GU, "
             "SUBSTR(IV_DATE, 1, 10) AS IVD_DATE, IV_INQTY AS IVD_INQTY, IV_OTQTY AS IVD_OTQTY FROM IV WHERE ") +
           kCountedMovements + s(" UNION ALL "
             "SELECT PR_CODE AS IVD_PRCODE, BIV_HACT AS IVD_HACT, '00' AS IVD_GU, '0000-00-00' AS IVD_DATE, "
             "BIV_QTY AS IVD_INQTY, 0 AS IVD_OTQTY FROM BIV WHERE ") + s(kLatestOpeningStock);
}

// TMS13 / TMS23: per customer the supply value plus VAT of the confirmed voucher lines of a
// kind that are on no tax invoice yet.
QString uninvoiced(const QString& kind)
{
    return s("CREATE VIEW TMS") + kind + s(" AS ") + SchemaViews::uninvoicedTotalsSelect(kind);
}

// Every view by its upper-case name.
QString buildStatement(const QString& upperName)
{
    static const QHash<QString, QString (*)()> builders = {
        {QStringLiteral("PEAC_LIST"), [] { return peacList(); }},
        {QStringLiteral("PEAC_LIST13"), [] { return peacSide(true); }},
        {QStringLiteral("PEAC_LIST23"), [] { return peacSide(false); }},
        {QStringLiteral("PEAC_LIST13_SUM"), [] { return peacList13Sum(); }},
        {QStringLiteral("TOAC"), [] { return toAc(); }},
        {QStringLiteral("TOAC15"), [] { return settlementSum(QStringLiteral("toAC15"), true, false); }},
        {QStringLiteral("TOAC25"), [] { return settlementSum(QStringLiteral("toAC25"), false, false); }},
        {QStringLiteral("SUMAC15"), [] { return settlementSum(QStringLiteral("sumAC15"), true, true); }},
        {QStringLiteral("SUMAC25"), [] { return settlementSum(QStringLiteral("sumAC25"), false, true); }},
        {QStringLiteral("TOPE"), [] { return toPe(); }},
        {QStringLiteral("IVA"), [] { return SchemaViews::ivaStatement(false, hv::session().gQtyFormat); }},
        {QStringLiteral("LOT_IVA"), [] { return lotIva(); }},
        {QStringLiteral("IVASTD"), [] { return ivaStd(); }},
        {QStringLiteral("TINUP"), [] { return tinup(); }},
        {QStringLiteral("IVIN"), [] { return ivin(false); }},
        {QStringLiteral("IVIN23"), [] { return ivin(true); }},
        {QStringLiteral("YYCT23"), [] { return yearByCustomer(QStringLiteral("23")); }},
        {QStringLiteral("YYPR13B"), [] { return yearByProduct(true); }},
        {QStringLiteral("ZIPD"), [] { return zipd(); }},
        {QStringLiteral("IW"), [] { return openingView(QStringLiteral("IW"), QString()); }},
        {QStringLiteral("IW13"), [] { return openingView(QStringLiteral("IW13"), QStringLiteral("13")); }},
        {QStringLiteral("IW23"), [] { return openingView(QStringLiteral("IW23"), QStringLiteral("23")); }},
        {QStringLiteral("TOPEAC"), [] { return dailyView(QStringLiteral("toPEAC"), QString()); }},
        {QStringLiteral("TOPEAC13"), [] { return dailyView(QStringLiteral("toPEAC13"), QStringLiteral("13")); }},
        {QStringLiteral("TOPEAC23"), [] { return dailyView(QStringLiteral("toPEAC23"), QStringLiteral("23")); }},
        {QStringLiteral("SUMPE13"), [] { return monthlyVouchers(QStringLiteral("13")); }},
        {QStringLiteral("SUMPE23"), [] { return monthlyVouchers(QStringLiteral("23")); }},
        {QStringLiteral("YYCT13"), [] { return yearByCustomer(QStringLiteral("13")); }},
        {QStringLiteral("YYPR13A"), [] { return yearByProduct(false); }},
        {QStringLiteral("IVD"), [] { return ivd(); }},
        {QStringLiteral("TMS13"), [] { return uninvoiced(QStringLiteral("13")); }},
        {QStringLiteral("TMS23"), [] { return uninvoiced(QStringLiteral("23")); }},
    };
    const auto it = builders.constFind(upperName);
    return it == builders.constEnd() ? QString() : (*it)();
}

}  // namespace

namespace SchemaViews {

QStringList rebuiltViewNames()
{
    return {QStringLiteral("PEAC_LIST"), QStringLiteral("PeAC_List13"), QStringLiteral("PeAC_List23"),
            QStringLiteral("toAC"),      QStringLiteral("toAC15"),      QStringLiteral("toAC25"),
            QStringLiteral("sumAC15"),   QStringLiteral("sumAC25"),     QStringLiteral("toPE"),
            QStringLiteral("LOT_IVA"),   QStringLiteral("PeAC_List13_SUM"), QStringLiteral("IVASTD"),
            QStringLiteral("TINUP"),     QStringLiteral("IVIN"),        QStringLiteral("IVIN23"),
            QStringLiteral("YYCT23"),    QStringLiteral("IVA"),         QStringLiteral("ZIPD"),
            QStringLiteral("YYPR13B")};
}

QStringList shippedViewNames()
{
    return {QStringLiteral("IW13"),     QStringLiteral("IW23"),     QStringLiteral("IW"),
            QStringLiteral("toPEAC13"), QStringLiteral("toPEAC23"), QStringLiteral("toPEAC"),
            QStringLiteral("sumPE13"),  QStringLiteral("sumPE23"),  QStringLiteral("YYCT13"),
            QStringLiteral("YYPR13A"),  QStringLiteral("IVD"),      QStringLiteral("TMS13"),
            QStringLiteral("TMS23")};
}

QString createStatement(const QString& name)
{
    return buildStatement(name.toUpper());
}

QString yearTotalsSelect(const QString& name)
{
    const QString upper = name.toUpper();
    if (upper == QLatin1String("YYCT13") || upper == QLatin1String("YYCT23"))
        return yearByCustomerSelect(upper.mid(4), true);
    if (upper == QLatin1String("YYPR13A") || upper == QLatin1String("YYPR13B"))
        return yearByProductSelect(upper == QLatin1String("YYPR13B"), true);
    return QString();
}

QString uninvoicedLine()
{
    return s("TRIM(COALESCE(PS.PS_TMID, '')) = ''");
}

QString uninvoicedTotalsSelect(const QString& kind)
{
    // The kind is one of the program's two invoice kinds, never outside text.
    const QString gu = kind == s("23") ? s("23") : s("13");
    return s("SELECT PE.PE_CTCODE AS TMS_CTCODE, SUM(PS.PS_AMT + PS.PS_TAX) AS TOT "
             "FROM PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID WHERE PE.PE_GU = '") + gu +
           s("' AND PE.PE_CK > '0' AND ") + uninvoicedLine() + s(" GROUP BY PE.PE_CTCODE");
}

QString dropStatement(const QString& name)
{
    return QStringLiteral("DROP VIEW IF EXISTS ") + name;
}

int formatDecimals(const QString& format)
{
    const int dot = format.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return 0;
    int n = 0;
    for (int i = dot + 1; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('#') || c == QLatin1Char('0'))
            ++n;
        else
            break;
    }
    return n;
}

QString countedMovements(const QString& dateColumn)
{
    return s("IFNULL(") + dateColumn +
           s(", '') >= IFNULL((SELECT SUBSTR(MAX(BIV_TYEAR), 1, 4) FROM BIV) || '-01-01', '')");
}

QString ivaStatement(bool listZeroTotals, const QString& qtyFormat)
{
    return s("CREATE VIEW IVA AS ") + ivaSelect(listZeroTotals, qtyFormat).text;
}

bool ivaListsZeroTotals(const QString& createText)
{
    return !createText.contains(s("HAVING"), Qt::CaseInsensitive);
}

QString ivaQtyFormat(const QString& createText)
{
    static const QRegularExpression rounded(QStringLiteral("AS NUMERIC\\), *([0-9]+)\\)"));
    const QRegularExpressionMatch m = rounded.match(createText);
    const int decimals = m.hasMatch() ? qMin(m.captured(1).toInt(), 10) : 0;
    return decimals > 0 ? s("0.") + QString(decimals, QLatin1Char('0')) : s("0");
}

Sql ivaSelect(bool listZeroTotals, const QString& qtyFormat, const IvaFilter& filter)
{
    QStringList movementRows, openingRows;  // conditions, joined by AND
    QVariantList values;
    if (!filter.codes.isEmpty()) {
        const QString marks = QStringList(QList<QString>(filter.codes.size(), s("?"))).join(s(", "));
        movementRows << s(filter.byDepot ? "IV_HCTCODE" : "IV_PRCODE") + s(" IN (") + marks + s(")");
        openingRows << s(filter.byDepot ? "BIV_HACT" : "PR_CODE") + s(" IN (") + marks + s(")");
        for (const QString& code : filter.codes)
            values << code;
    }
    if (!filter.depot.isEmpty()) {
        movementRows << s("IV_HCTCODE = ?");
        openingRows << s("BIV_HACT = ?");
        values << filter.depot;
    }
    // Narrowed to products, the opening rows are found through the product's index, not
    // through the year's, which would list every product of the year: the year is compared as
    // an expression then.
    const bool byProduct = !filter.codes.isEmpty() && !filter.byDepot;
    openingRows << (byProduct ? s("BIV_TYEAR || '' = (SELECT MAX(BIV_TYEAR) FROM BIV)") : s(kLatestOpeningStock));
    // The decimals are a number this program derives from the format, not outside text.
    const QString decimals = QString::number(formatDecimals(qtyFormat));
    QString movements;
    if (filter.kept) {
        // One kept row per product and depot with movements: the same sum, read instead of summed.
        movementRows.replaceInStrings(s("IV_HCTCODE"), s("IVK_HCTCODE"));
        movementRows.replaceInStrings(s("IV_PRCODE"), s("IVK_PRCODE"));
        movements = s("SELECT IVK_PRCODE AS COL0, IVK_HCTCODE AS COL1, ROUND(CAST(IVK_QTY AS NUMERIC), ") + decimals +
                    s(") AS COL2 FROM IVK ") +
                    (movementRows.isEmpty() ? QString() : s("WHERE ") + movementRows.join(s(" AND ")) + s(" "));
    } else {
        movementRows << kCountedMovements;
        movements = s("SELECT IV_PRCODE AS COL0, IV_HCTCODE AS COL1, "
                      "ROUND(CAST(SUM(IV_INQTY - IV_OTQTY) AS NUMERIC), ") + decimals + s(") AS COL2 FROM IV ") +
                    (movementRows.isEmpty() ? QString() : s("WHERE ") + movementRows.join(s(" AND ")) + s(" ")) +
                    s("GROUP BY IV_PRCODE, IV_HCTCODE ");
    }
    QString out = s("SELECT COL0 AS IVA_PRCODE, COL1 AS IVA_HCTCODE, SUM(COL2) AS IVA_QTY FROM (") + movements +
                  s("UNION ALL "
                    "SELECT PR_CODE AS COL0, BIV_HACT AS COL1, SUM(BIV_QTY) AS COL2 FROM BIV WHERE ") +
                  openingRows.join(s(" AND ")) + s(" GROUP BY PR_CODE, BIV_HACT) AS S GROUP BY COL0, COL1");
    if (!listZeroTotals)
        out += s(" HAVING SUM(COL2) <> 0");
    // The values once for the movements and once again for the opening stock.
    return Sql(out, values + values);
}

QString dailyMovementSelect(const QString& side)
{
    const bool receivable = side != QLatin1String("23");
    const bool payable = side != QLatin1String("13");
    QStringList parts;
    if (receivable) {
        parts << s("SELECT SUBSTR(PE_PDATE, 1, 10) AS IW_DATE, PE_PDATE AS IW_PDATE, PE_CTCODE AS IW_CTCODE, ") + s(kVoucherAmount) +
                     s(" AS IW_TOT FROM PE WHERE PE_GU = '13' AND PE_CK > '0'");
        parts << s("SELECT SUBSTR(AC_PDATE, 1, 10) AS IW_DATE, AC_PDATE AS IW_PDATE, AC_CTCODE AS IW_CTCODE, (") + s(kReceiptAmount) +
                     s(") * -1 AS IW_TOT FROM AC WHERE ") + s(kReceivableRows);
    }
    if (payable) {
        // Purchases and payments enter the both-sides figure with the opposite sign.
        const QString sign = receivable ? s(" * -1") : QString();
        parts << s("SELECT SUBSTR(PE_PDATE, 1, 10) AS IW_DATE, PE_PDATE AS IW_PDATE, PE_CTCODE AS IW_CTCODE, ") + s(kVoucherAmount) + sign +
                     s(" AS IW_TOT FROM PE WHERE PE_GU = '23' AND PE_CK > '0'");
        parts << s("SELECT SUBSTR(AC_PDATE, 1, 10) AS IW_DATE, AC_PDATE AS IW_PDATE, AC_CTCODE AS IW_CTCODE, (") + s(kPaymentAmount) + s(")") +
                     (receivable ? QString() : s(" * -1")) + s(" AS IW_TOT FROM AC WHERE ") + s(kPayableRows);
    }
    return parts.join(s(" UNION ALL "));
}

QStringList sideMovementSelects(const QString& side, const QString& pe, const QString& ac)
{
    const bool receivable = side == QLatin1String("13");
    const QString kind = receivable ? s("'13'") : s("'23'");
    const QString amount = receivable ? s(kReceiptAmount) : s(kPaymentAmount);
    const QString rows = receivable ? s(kReceivableRows) : s(kPayableRows);
    return {s("SELECT PE_CTCODE AS CT, SUBSTR(PE_PDATE, 1, 7) AS MM, ") + s(kVoucherAmount) + s(" AS AMT FROM ") + pe +
                s(" WHERE PE_GU = ") + kind + s(" AND PE_CK > '0' AND PE_CTCODE IS NOT NULL AND PE_PDATE IS NOT NULL"),
            s("SELECT AC_CTCODE AS CT, SUBSTR(AC_PDATE, 1, 7) AS MM, (") + amount + s(") * -1 AS AMT FROM ") + ac +
                s(" WHERE ") + rows + s(" AND AC_CTCODE IS NOT NULL AND AC_PDATE IS NOT NULL")};
}

namespace {

// The opening rows' accounts of each side and the signed amount of a row of the side: a
// receivable row adds its debits, a payable row its credits (taken away from the receivables
// where both sides count together).
const char* const kReceivableOpeningAccounts = "'111050','211060'";
const char* const kPayableOpeningAccounts = "'211010','113010'";
const char* const kReceivableOpeningAmount = "CASE WHEN BF_GUBUN = 'D' THEN BF_AMT ELSE BF_AMT * -1 END";

QString payableOpeningAmount(bool withReceivables)
{
    return s("CASE WHEN BF_GUBUN = 'C' THEN ") +
           (withReceivables ? s("BF_AMT * -1 ELSE BF_AMT") : s("BF_AMT ELSE BF_AMT * -1")) + s(" END");
}

}  // namespace

QString openingSelect(const QString& side)
{
    const bool receivable = side != QLatin1String("23");
    const bool payable = side != QLatin1String("13");
    QStringList parts;
    if (receivable)
        parts << s("SELECT BF_YYYY AS IW_YYYY, BF_CUSTCODE AS IW_CTCODE, ") + s(kReceivableOpeningAmount) +
                     s(" AS IW_AMT FROM BF WHERE BF_FN1 IN (") + s(kReceivableOpeningAccounts) + s(")");
    if (payable)
        parts << s("SELECT BF_YYYY AS IW_YYYY, BF_CUSTCODE AS IW_CTCODE, ") + payableOpeningAmount(receivable) +
                     s(" AS IW_AMT FROM BF WHERE BF_FN1 IN (") + s(kPayableOpeningAccounts) + s(")");
    return parts.join(s(" UNION ALL "));
}

QString bothSidesOpeningRows()
{
    return s("SELECT BF_YYYY AS IW_YYYY, BF_CUSTCODE AS IW_CTCODE, CASE WHEN BF_FN1 IN (") +
           s(kReceivableOpeningAccounts) + s(") THEN ") + s(kReceivableOpeningAmount) + s(" ELSE ") +
           payableOpeningAmount(true) + s(" END AS IW_AMT FROM BF WHERE BF_FN1 IN (") + s(kReceivableOpeningAccounts) +
           s(",") + s(kPayableOpeningAccounts) + s(")");
}

}  // namespace SchemaViews

namespace Schema {

QStringList viewNames()
{
    return SchemaViews::rebuiltViewNames() + SchemaViews::shippedViewNames();
}

QStringList viewStatements()
{
    QStringList out;
    for (const QString& name : viewNames())
        out << SchemaViews::createStatement(name);
    return out;
}

}  // namespace Schema
