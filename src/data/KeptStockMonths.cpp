#include "data/KeptStockMonths.h"

#include "data/KeptTriggers.h"
#include "data/Schema.h"
#include "data/SchemaViews.h"

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

const QStringList kTriggers = {s("TR_IV_INS"),  s("TR_IV_DEL"),  s("TR_IV_UPD"),
                               s("TR_BIV_INS"), s("TR_BIV_DEL"), s("TR_BIV_UPD")};

// What the rows read of a movement.
const QStringList kColumns = {s("IV_PRCODE"), s("IV_HCTCODE"), s("IV_DATE"),  s("IV_GU"),
                              s("IV_IO"),     s("IV_INQTY"),   s("IV_OTQTY"), s("IV_INAMT")};

const char* const kInsert = "INSERT INTO IMK (IMK_PRCODE, IMK_YYYYMM, IMK_HCTCODE, IMK_ROWS, IMK_NET, IMK_RQ, IMK_RA) ";

// A figure of the movement `row` ("NEW", "OLD" or the table IV) in whole kept units: rounded per
// movement as the stock reports round each row before they sum ("@" stands for the row), none
// when it has no value. Quantities in millionths, amounts in ten-thousandths.
QString units(const QString& row, const char* expression, const char* scale)
{
    return QString(s("IFNULL(CAST(ROUND((%1) * %2) AS INTEGER), 0)"))
        .arg(QString::fromUtf8(expression).replace(s("@"), row + s(".")), s(scale));
}

// The figures of a movement in the order of the table's columns: itself, the stock it moved, and
// as a purchase receipt its quantity and amount (0 for any other movement).
QStringList figures(const QString& row)
{
    const QString receipt = QString(s("CASE WHEN %1.IV_GU = '23' AND %1.IV_IO = '1' THEN %2 ELSE 0 END")).arg(row);
    return {s("1"), units(row, "@IV_INQTY - @IV_OTQTY", "1000000"), receipt.arg(units(row, "@IV_INQTY", "1000000")),
            receipt.arg(units(row, "@IV_INAMT", "10000"))};
}

// The sums of the movements' figures per month, product and depot, and those of the movements
// that count per product and depot under kTotalMonth, in the order of the table's columns.
QString sums()
{
    QString text;
    for (const QString& figure : figures(s("IV")))
        text += s(", SUM(") + figure + s(")");
    return text;
}

QString monthsSelect()
{
    return s("SELECT IV_PRCODE, SUBSTR(IV_DATE, 1, 7), IV_HCTCODE") + sums() +
           s(" FROM IV WHERE IV_PRCODE IS NOT NULL AND IV_DATE IS NOT NULL GROUP BY 1, 2, 3");
}

QString totalsSelect()
{
    return s("SELECT IV_PRCODE, '") + s(KeptStockMonths::kTotalMonth) + s("', IV_HCTCODE") + sums() +
           s(" FROM IV WHERE IV_PRCODE IS NOT NULL AND ") + SchemaViews::countedMovements(s("IV_DATE")) +
           s(" GROUP BY IV_PRCODE, IV_HCTCODE");
}

// The movement `row` added to its month's row and, when it counts, to the kept stock's row, with
// the sign given ("" or "-"); a row left without movements goes.
QString addRow(const char* row, const char* sign)
{
    const QString r = s(row), sg = s(sign);
    QString values;
    for (const QString& figure : figures(r))
        values += s(", ") + sg + s("(") + figure + s(")");
    const QString month = s("SUBSTR(") + r + s(".IV_DATE, 1, 7)");
    const QString product = r + s(".IV_PRCODE"), depot = r + s(".IV_HCTCODE");
    QString body = s(kInsert) + s("SELECT ") + product + s(", ") + month + s(", ") + depot + values + s(" WHERE ") +
                   product + s(" IS NOT NULL AND ") + r + s(".IV_DATE IS NOT NULL UNION ALL SELECT ") + product + s(", '") +
                   s(KeptStockMonths::kTotalMonth) + s("', ") + depot + values + s(" WHERE ") + product +
                   s(" IS NOT NULL AND ") + SchemaViews::countedMovements(r + s(".IV_DATE")) +
                   s(" ON CONFLICT (IMK_PRCODE, IMK_YYYYMM, IMK_HCTCODE) DO UPDATE SET "
                     "IMK_ROWS = IMK_ROWS + excluded.IMK_ROWS, IMK_NET = IMK_NET + excluded.IMK_NET, "
                     "IMK_RQ = IMK_RQ + excluded.IMK_RQ, IMK_RA = IMK_RA + excluded.IMK_RA; ");
    // What adding and taking away fractions may leave in a row without movements is no stock.
    if (!sg.isEmpty())
        body += s("DELETE FROM IMK WHERE IMK_PRCODE = ") + product + s(" AND IMK_YYYYMM IN (") + month + s(", '") +
                s(KeptStockMonths::kTotalMonth) + s("') AND IMK_HCTCODE = ") + depot + s(" AND IMK_ROWS <= 0; ");
    return body;
}

}  // namespace

namespace KeptStockMonths {

QString viewStatement()
{
    return s("CREATE VIEW IF NOT EXISTS IVK AS SELECT IMK_PRCODE AS IVK_PRCODE, IMK_HCTCODE AS IVK_HCTCODE, "
             "IMK_NET / 1000000.0 AS IVK_QTY, IMK_ROWS AS IVK_COUNT FROM IMK WHERE IMK_YYYYMM = '") +
           s(kTotalMonth) + s("'");
}

QStringList triggerStatements()
{
    // A new latest opening-stock year moves the first day that counts: the kept stock is
    // recomputed in the same transaction. Only the row that makes or ends a year level changes
    // it; the other rows of the year leave it be.
    const QString recompute =
        s("DELETE FROM IMK WHERE IMK_YYYYMM = '") + s(kTotalMonth) + s("'; ") + s(kInsert) + totalsSelect() + s(" ORDER BY 1, 3; ");
    return {
        KeptTriggers::create(kTriggers[0], s("INSERT ON IV"), QString(), addRow("NEW", "")),
        KeptTriggers::create(kTriggers[1], s("DELETE ON IV"), QString(), addRow("OLD", "-")),
        KeptTriggers::onChangeOf(kTriggers[2], s("IV"), kColumns, addRow("OLD", "-") + addRow("NEW", "")),
        KeptTriggers::create(kTriggers[3], s("INSERT ON BIV"),
                             s("NEW.BIV_TYEAR = (SELECT MAX(BIV_TYEAR) FROM BIV) AND NOT EXISTS (SELECT 1 FROM BIV "
                               "WHERE BIV_TYEAR = NEW.BIV_TYEAR AND BIV_ID IS NOT NEW.BIV_ID)"),
                             recompute),
        KeptTriggers::create(kTriggers[4], s("DELETE ON BIV"), s("OLD.BIV_TYEAR > IFNULL((SELECT MAX(BIV_TYEAR) FROM BIV), '')"),
                             recompute),
        KeptTriggers::onChangeOf(kTriggers[5], s("BIV"), {s("BIV_TYEAR")}, recompute),
    };
}

QStringList dropTriggerStatements()
{
    return KeptTriggers::drop(kTriggers);
}

QStringList fillStatements()
{
    // In key order, so that the pages are filled as far as they go.
    return {s("DELETE FROM IMK"), s(kInsert) + s("SELECT * FROM (") + monthsSelect() + s(" UNION ALL ") +
                                      totalsSelect() + s(") ORDER BY 1, 2, 3")};
}

StatementList rebuildStatements()
{
    StatementList list;
    for (const QString& text : dropTriggerStatements())
        list.add(Sql(text));
    // Made anew in this release's form: every row is recomputed below anyway.
    list.add(Sql(SchemaViews::dropStatement(s("IVK"))));
    list.add(Sql(s("DROP TABLE IF EXISTS IMK")));
    for (const QString& text : Schema::createStatements(s("IMK")) + QStringList{viewStatement()} + triggerStatements() +
                                   fillStatements())
        list.add(Sql(text));
    return list;
}

}  // namespace KeptStockMonths
