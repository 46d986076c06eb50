#include "data/KeptFigures.h"

#include "data/KeptStockMonths.h"
#include "data/KeptTriggers.h"
#include "data/Schema.h"
#include "data/SchemaViews.h"

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

const QStringList kTriggers = {s("TR_IV_INS"), s("TR_IV_DEL"), s("TR_IV_UPD"), s("TR_PS_INS"),  s("TR_PS_DEL"),
                               s("TR_PS_UPD"), s("TR_PE_INS"), s("TR_PE_DEL"), s("TR_PE_UPD"),  s("TR_BIV_INS"),
                               s("TR_BIV_DEL"), s("TR_BIV_UPD")};

// The stock of a movement added to its product and depot with the sign given ("" or "-"); a
// movement without a product, or dated before the latest opening-stock year, is in no product's
// stock.
QString addStock(const char* row, const char* sign)
{
    return QString(s("INSERT INTO IVK (IVK_PRCODE, IVK_HCTCODE, IVK_QTY, IVK_COUNT, IVK_NET, IVK_RQ, IVK_RA) "
                     "SELECT %1.IV_PRCODE, %1.IV_HCTCODE, %2IFNULL(%1.IV_INQTY - %1.IV_OTQTY, 0), %2 1, %2(%4), %2(%5), "
                     "%2(%6) WHERE %1.IV_PRCODE IS NOT NULL AND %3 "
                     "ON CONFLICT (IVK_PRCODE, IVK_HCTCODE) DO UPDATE SET IVK_QTY = IVK_QTY + excluded.IVK_QTY, "
                     "IVK_COUNT = IVK_COUNT + excluded.IVK_COUNT, IVK_NET = IVK_NET + excluded.IVK_NET, "
                     "IVK_RQ = IVK_RQ + excluded.IVK_RQ, IVK_RA = IVK_RA + excluded.IVK_RA; "))
        .arg(s(row), s(sign), SchemaViews::countedMovements(s(row) + s(".IV_DATE")), KeptStockMonths::netUnits(s(row)),
             KeptStockMonths::receiptQtyUnits(s(row)), KeptStockMonths::receiptAmtUnits(s(row)));
}

// A movement taken away: its product and depot goes from the kept stock with its last movement
// (what adding and taking away fractions may leave in the quantity is no stock).
QString takeStock(const char* row)
{
    return addStock(row, "-") + QString(s("DELETE FROM IVK WHERE IVK_PRCODE = %1.IV_PRCODE "
                                          "AND IVK_HCTCODE = %1.IV_HCTCODE AND IVK_COUNT <= 0; "))
                                    .arg(s(row));
}

// The normal voucher lines that `where` picks (over PE and PS) offered to the kept rows of their
// customer and of every customer: a line newer than the kept one (by date, voucher, line; a date
// beats none) takes its place.
QString offerLines(const QString& where)
{
    const QString newer = s(
        "excluded.LPK_PDATE > LPK_PDATE OR (LPK_PDATE IS NULL AND excluded.LPK_PDATE IS NOT NULL) "
        "OR (excluded.LPK_PDATE IS LPK_PDATE AND (excluded.LPK_PEID > LPK_PEID "
        "OR (excluded.LPK_PEID = LPK_PEID AND excluded.LPK_PSNO >= LPK_PSNO)))");
    const QString upsert = s(" ON CONFLICT (LPK_PRCODE, LPK_ANY, LPK_GU, LPK_CTCODE) DO UPDATE SET "
                             "LPK_PDATE = excluded.LPK_PDATE, LPK_PEID = excluded.LPK_PEID, "
                             "LPK_PSNO = excluded.LPK_PSNO WHERE ") +
                           newer + s("; ");
    const QString head =
        s("INSERT INTO LPK (LPK_ANY, LPK_GU, LPK_CTCODE, LPK_PRCODE, LPK_PDATE, LPK_PEID, LPK_PSNO) SELECT ");
    const QString from = s(", PS.PR_CODE, PE.PE_PDATE, PE.PE_ID, PS.PS_NO FROM PE CROSS JOIN PS "
                           "ON PS.PE_ID = PE.PE_ID WHERE ") +
                         where + s(" AND PE.PE_JR = 'J' AND PE.PE_GU IS NOT NULL AND PS.PR_CODE IS NOT NULL");
    return head + s("0, PE.PE_GU, PE.PE_CTCODE") + from + s(" AND PE.PE_CTCODE IS NOT NULL") + upsert + head +
           s("1, PE.PE_GU, ''") + from + upsert;
}

// The kept rows of the products that `products` picks (over LPK_PRCODE) that stand for the line
// or lines that `line` picks (over LPK_PEID and LPK_PSNO), looked up again from the history; a
// row whose key has no line left goes. The product leads the kept rows' key, so only the rows of
// those products are read.
QString lookUpAgain(const QString& products, const QString& line)
{
    const QString which = products + s(" AND ") + line;
    const QString byCustomer = s(
        "SELECT PE.PE_PDATE, PE.PE_ID, PS.PS_NO FROM PE CROSS JOIN PS ON PS.PE_ID = PE.PE_ID "
        "WHERE PE.PE_CTCODE = LPK.LPK_CTCODE AND PE.PE_GU = LPK.LPK_GU AND PE.PE_JR = 'J' "
        "AND PS.PR_CODE = LPK.LPK_PRCODE");
    const QString anyCustomer = s(
        "SELECT PE.PE_PDATE, PE.PE_ID, PS.PS_NO FROM PS CROSS JOIN PE ON PE.PE_ID = PS.PE_ID "
        "WHERE PS.PR_CODE = LPK.LPK_PRCODE AND PE.PE_GU = LPK.LPK_GU AND PE.PE_JR = 'J'");
    const QString order = s(" ORDER BY PE.PE_PDATE DESC, PE.PE_ID DESC, PS.PS_NO DESC LIMIT 1)");
    const QString set = s("UPDATE LPK SET (LPK_PDATE, LPK_PEID, LPK_PSNO) = (");
    return set + byCustomer + order + s(" WHERE LPK_ANY = 0 AND ") + which + s("; ") + set + anyCustomer + order +
           s(" WHERE LPK_ANY = 1 AND ") + which + s("; DELETE FROM LPK WHERE ") + products +
           s(" AND LPK_PEID IS NULL; ");
}

// The kept stock recomputed from the movements that count.
const char* const kFillStock =
    "INSERT INTO IVK (IVK_PRCODE, IVK_HCTCODE, IVK_QTY, IVK_COUNT, IVK_NET, IVK_RQ, IVK_RA) "
    "SELECT IV_PRCODE, IV_HCTCODE, TOTAL(IFNULL(IV_INQTY - IV_OTQTY, 0)), COUNT(*), SUM(%2), SUM(%3), SUM(%4) FROM IV "
    "WHERE IV_PRCODE IS NOT NULL AND %1 GROUP BY IV_PRCODE, IV_HCTCODE";

QString fillStock()
{
    return s(kFillStock).arg(SchemaViews::countedMovements(s("IV_DATE")), KeptStockMonths::netUnits(s("IV")),
                             KeptStockMonths::receiptQtyUnits(s("IV")), KeptStockMonths::receiptAmtUnits(s("IV")));
}

QString trigger(const QString& name, const char* event, const char* when, const QString& body)
{
    QString text = s("CREATE TRIGGER IF NOT EXISTS ") + name + s(" AFTER ") + s(event);
    if (*when)
        text += s(" WHEN ") + s(when);
    return text + s(" BEGIN ") + body + s("END");
}

}  // namespace

namespace KeptFigures {

QStringList triggerStatements()
{
    const QString line = s("PE.PE_ID = NEW.PE_ID AND PS.PS_NO = NEW.PS_NO");
    const QString oldProduct = s("LPK_PRCODE = OLD.PR_CODE");
    const QString oldLine = s("LPK_PEID = OLD.PE_ID AND LPK_PSNO = OLD.PS_NO");
    // A voucher's products are those of its lines. When a voucher goes its lines have gone
    // before it (the cascade, whose own triggers looked their rows up again), so this finds only
    // lines left behind.
    const QString voucherProducts =
        s("LPK_PRCODE IN (SELECT PR_CODE FROM PS WHERE PE_ID IN (OLD.PE_ID, NEW.PE_ID))");
    const QString oldVoucherProducts = s("LPK_PRCODE IN (SELECT PR_CODE FROM PS WHERE PE_ID = OLD.PE_ID)");
    const QString oldVoucher = s("LPK_PEID = OLD.PE_ID");
    const QString recompute = s("DELETE FROM IVK; ") + fillStock() + s("; ");
    return {
        trigger(kTriggers[0], "INSERT ON IV", "", addStock("NEW", "")),
        trigger(kTriggers[1], "DELETE ON IV", "", takeStock("OLD")),
        trigger(kTriggers[2], "UPDATE OF IV_PRCODE, IV_HCTCODE, IV_INQTY, IV_OTQTY, IV_DATE ON IV", "",
                takeStock("OLD") + addStock("NEW", "")),
        trigger(kTriggers[3], "INSERT ON PS", "", offerLines(line)),
        trigger(kTriggers[4], "DELETE ON PS", "", lookUpAgain(oldProduct, oldLine)),
        trigger(kTriggers[5], "UPDATE OF PE_ID, PS_NO, PR_CODE ON PS",
                "OLD.PE_ID IS NOT NEW.PE_ID OR OLD.PS_NO IS NOT NEW.PS_NO OR OLD.PR_CODE IS NOT NEW.PR_CODE",
                lookUpAgain(oldProduct, oldLine) + offerLines(line)),
        trigger(kTriggers[6], "INSERT ON PE", "", offerLines(s("PE.PE_ID = NEW.PE_ID"))),
        trigger(kTriggers[7], "DELETE ON PE", "", lookUpAgain(oldVoucherProducts, oldVoucher)),
        trigger(kTriggers[8], "UPDATE OF PE_ID, PE_GU, PE_JR, PE_CTCODE, PE_PDATE ON PE",
                "OLD.PE_ID IS NOT NEW.PE_ID OR OLD.PE_GU IS NOT NEW.PE_GU OR OLD.PE_JR IS NOT NEW.PE_JR "
                "OR OLD.PE_CTCODE IS NOT NEW.PE_CTCODE OR OLD.PE_PDATE IS NOT NEW.PE_PDATE",
                lookUpAgain(voucherProducts, oldVoucher) + offerLines(s("PE.PE_ID = NEW.PE_ID"))),
        // A new latest opening-stock year moves the first day that counts: the kept stock is
        // recomputed in the same transaction. Only the row that makes or ends a year level
        // changes it; the other rows of the year leave it be.
        trigger(kTriggers[9], "INSERT ON BIV",
                "NEW.BIV_TYEAR = (SELECT MAX(BIV_TYEAR) FROM BIV) AND NOT EXISTS (SELECT 1 FROM BIV "
                "WHERE BIV_TYEAR = NEW.BIV_TYEAR AND BIV_ID IS NOT NEW.BIV_ID)",
                recompute),
        trigger(kTriggers[10], "DELETE ON BIV", "OLD.BIV_TYEAR > IFNULL((SELECT MAX(BIV_TYEAR) FROM BIV), '')",
                recompute),
        trigger(kTriggers[11], "UPDATE OF BIV_TYEAR ON BIV", "OLD.BIV_TYEAR IS NOT NEW.BIV_TYEAR", recompute),
    };
}

QStringList dropTriggerStatements()
{
    return KeptTriggers::drop(kTriggers);
}

QStringList fillStatements()
{
    const QString lines = s(
        "SELECT %1, PE.PE_GU AS GU, %2 AS CT, PS.PR_CODE AS PR, PE.PE_PDATE AS PD, PE.PE_ID AS ID, PS.PS_NO AS NO, "
        "ROW_NUMBER() OVER (PARTITION BY PE.PE_GU, %2, PS.PR_CODE "
        "ORDER BY PE.PE_PDATE DESC, PE.PE_ID DESC, PS.PS_NO DESC) AS N "
        "FROM PE JOIN PS ON PS.PE_ID = PE.PE_ID "
        "WHERE PE.PE_JR = 'J' AND PE.PE_GU IS NOT NULL AND PS.PR_CODE IS NOT NULL AND %2 IS NOT NULL");
    const QString insert = s("INSERT INTO LPK (LPK_ANY, LPK_GU, LPK_CTCODE, LPK_PRCODE, LPK_PDATE, LPK_PEID, LPK_PSNO) "
                             "SELECT A, GU, CT, PR, PD, ID, NO FROM (%1) WHERE N = 1");
    return {
        s("DELETE FROM IVK"),
        fillStock(),
        s("DELETE FROM LPK"),
        insert.arg(lines.arg(s("0 AS A"), s("PE.PE_CTCODE"))),
        insert.arg(lines.arg(s("1 AS A"), s("''"))),
    };
}

StatementList rebuildStatements()
{
    StatementList list;
    for (const QString& text : dropTriggerStatements())
        list.add(Sql(text));
    // Made anew in this release's form, whatever form a book made before has: every row is
    // recomputed below anyway.
    for (const QString& table : {s("IVK"), s("LPK")}) {
        list.add(Sql(s("DROP TABLE IF EXISTS ") + table));
        for (const QString& text : Schema::createStatements(table))
            list.add(Sql(text));
    }
    for (const QString& text : triggerStatements() + fillStatements())
        list.add(Sql(text));
    return list;
}

}  // namespace KeptFigures
