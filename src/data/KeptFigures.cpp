#include "data/KeptFigures.h"

#include "data/KeptTriggers.h"
#include "data/Schema.h"

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

const QStringList kTriggers = {s("TR_PS_INS"), s("TR_PS_DEL"), s("TR_PS_UPD"),
                               s("TR_PE_INS"), s("TR_PE_DEL"), s("TR_PE_UPD")};

// The normal voucher lines that `where` picks (over PE and PS) offered to the kept rows of their
// customer (of no customer: LPK_ANY 2) and of every customer: a line newer than the kept one (by
// date, voucher, line; a date beats none) takes its place.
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
    return head + s("CASE WHEN PE.PE_CTCODE IS NULL THEN 2 ELSE 0 END, PE.PE_GU, COALESCE(PE.PE_CTCODE, '')") + from +
           upsert + head + s("1, PE.PE_GU, ''") + from + upsert;
}

// The kept rows of the products that `products` picks (over LPK_PRCODE) that stand for the line
// or lines that `line` picks (over LPK_PEID and LPK_PSNO), looked up again: a customer's row (and
// the row of the lines of no customer) from the history through the customer's vouchers, then a
// row of every customer from the product's rows of each customer, which are the newest of their
// kind by then; a row whose key has no line left goes. The product leads the kept rows' key, so
// only the rows of those products are read, and no index of the lines by product is needed.
QString lookUpAgain(const QString& products, const QString& line)
{
    const QString which = products + s(" AND ") + line;
    const QString history = s(
        "SELECT PE.PE_PDATE, PE.PE_ID, PS.PS_NO FROM PE CROSS JOIN PS ON PS.PE_ID = PE.PE_ID "
        "WHERE %1 AND PE.PE_GU = LPK.LPK_GU AND PE.PE_JR = 'J' AND PS.PR_CODE = LPK.LPK_PRCODE "
        "ORDER BY PE.PE_PDATE DESC, PE.PE_ID DESC, PS.PS_NO DESC LIMIT 1)");
    const QString everyCustomer = s(
        "SELECT K.LPK_PDATE, K.LPK_PEID, K.LPK_PSNO FROM LPK AS K WHERE K.LPK_PRCODE = LPK.LPK_PRCODE "
        "AND K.LPK_ANY IN (0, 2) AND K.LPK_GU = LPK.LPK_GU AND K.LPK_PEID IS NOT NULL "
        "ORDER BY K.LPK_PDATE DESC, K.LPK_PEID DESC, K.LPK_PSNO DESC LIMIT 1)");
    const QString set = s("UPDATE LPK SET (LPK_PDATE, LPK_PEID, LPK_PSNO) = (");
    return set + history.arg(s("PE.PE_CTCODE = LPK.LPK_CTCODE")) + s(" WHERE LPK_ANY = 0 AND ") + which + s("; ") +
           set + history.arg(s("PE.PE_CTCODE IS NULL")) + s(" WHERE LPK_ANY = 2 AND ") + which + s("; ") + set +
           everyCustomer + s(" WHERE LPK_ANY = 1 AND ") + which + s("; DELETE FROM LPK WHERE ") + products +
           s(" AND LPK_PEID IS NULL; ");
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
    const auto trigger = [](const QString& name, const char* event, const char* when, const QString& body) {
        return KeptTriggers::create(name, s(event), s(when), body);
    };
    return {
        trigger(kTriggers[0], "INSERT ON PS", "", offerLines(line)),
        trigger(kTriggers[1], "DELETE ON PS", "", lookUpAgain(oldProduct, oldLine)),
        trigger(kTriggers[2], "UPDATE OF PE_ID, PS_NO, PR_CODE ON PS",
                "OLD.PE_ID IS NOT NEW.PE_ID OR OLD.PS_NO IS NOT NEW.PS_NO OR OLD.PR_CODE IS NOT NEW.PR_CODE",
                lookUpAgain(oldProduct, oldLine) + offerLines(line)),
        trigger(kTriggers[3], "INSERT ON PE", "", offerLines(s("PE.PE_ID = NEW.PE_ID"))),
        trigger(kTriggers[4], "DELETE ON PE", "", lookUpAgain(oldVoucherProducts, oldVoucher)),
        trigger(kTriggers[5], "UPDATE OF PE_ID, PE_GU, PE_JR, PE_CTCODE, PE_PDATE ON PE",
                "OLD.PE_ID IS NOT NEW.PE_ID OR OLD.PE_GU IS NOT NEW.PE_GU OR OLD.PE_JR IS NOT NEW.PE_JR "
                "OR OLD.PE_CTCODE IS NOT NEW.PE_CTCODE OR OLD.PE_PDATE IS NOT NEW.PE_PDATE",
                lookUpAgain(voucherProducts, oldVoucher) + offerLines(s("PE.PE_ID = NEW.PE_ID"))),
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
        "WHERE PE.PE_JR = 'J' AND PE.PE_GU IS NOT NULL AND PS.PR_CODE IS NOT NULL AND %3");
    const QString insert = s("INSERT INTO LPK (LPK_ANY, LPK_GU, LPK_CTCODE, LPK_PRCODE, LPK_PDATE, LPK_PEID, LPK_PSNO) "
                             "SELECT A, GU, CT, PR, PD, ID, NO FROM (%1) WHERE N = 1");
    return {
        s("DELETE FROM LPK"),
        insert.arg(lines.arg(s("0 AS A"), s("PE.PE_CTCODE"), s("PE.PE_CTCODE IS NOT NULL"))),
        insert.arg(lines.arg(s("2 AS A"), s("''"), s("PE.PE_CTCODE IS NULL"))),
        insert.arg(lines.arg(s("1 AS A"), s("''"), s("1"))),
    };
}

StatementList rebuildStatements()
{
    StatementList list;
    for (const QString& text : dropTriggerStatements())
        list.add(Sql(text));
    // Made anew in this release's form, whatever form a book made before has: every row is
    // recomputed below anyway.
    list.add(Sql(s("DROP TABLE IF EXISTS LPK")));
    for (const QString& text : Schema::createStatements(s("LPK")))
        list.add(Sql(text));
    for (const QString& text : triggerStatements() + fillStatements())
        list.add(Sql(text));
    return list;
}

}  // namespace KeptFigures
