#include "data/KeptStockMonths.h"

#include "data/KeptTriggers.h"
#include "data/Schema.h"

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

const QStringList kTriggers = {s("TR_IV_IMK_INS"), s("TR_IV_IMK_DEL"), s("TR_IV_IMK_UPD")};

// What the months read of a movement.
const char* const kColumns = "IV_PRCODE, IV_HCTCODE, IV_DATE, IV_GU, IV_IO, IV_INQTY, IV_OTQTY, IV_INAMT";

// A figure of the movement `row` ("NEW", "OLD" or a table) in whole kept units: rounded per
// movement as the stock reports round each row before they sum, none when it has no value.
QString units(const QString& row, const char* expression, int scale)
{
    return QString(s("IFNULL(CAST(ROUND((%1) * %2) AS INTEGER), 0)"))
        .arg(QString::fromUtf8(expression).replace(s("@"), row + s(".")), scale == 6 ? s("1000000") : s("10000"));
}

QString when(const QString& row, const char* test, const QString& figure)
{
    return QString(s("CASE WHEN %1 THEN %2 ELSE 0 END")).arg(QString::fromUtf8(test).replace(s("@"), row + s(".")), figure);
}

struct Figures {
    QString in23, in, out13, out, net, receiptQty, receiptAmt;
};

Figures figures(const QString& row)
{
    const char* const receipt = "@IV_GU = '23' AND @IV_IO = '1'";
    return {when(row, "@IV_GU = '23'", units(row, "@IV_INQTY", 6)),
            units(row, "@IV_INQTY", 6),
            when(row, "@IV_GU = '13'", units(row, "@IV_OTQTY", 6)),
            units(row, "@IV_OTQTY", 6),
            units(row, "@IV_INQTY - @IV_OTQTY", 6),
            when(row, receipt, units(row, "@IV_INQTY", 6)),
            when(row, receipt, units(row, "@IV_INAMT", 4))};
}

QString depotOf(const QString& row)
{
    return s("IFNULL(") + row + s(".IV_HCTCODE, '')");
}

QString monthOf(const QString& row)
{
    return s("SUBSTR(") + row + s(".IV_DATE, 1, 7)");
}

// The movement `row` added to its product, depot and month with the sign given ("" or "-"). The
// running totals of its month and of every later month move first; a month new to the product
// and depot then starts from the totals of the month before it. A month left without movements
// goes, and so does the product and depot left without months.
QString addRow(const char* row, const char* sign)
{
    const QString r = s(row), sg = s(sign);
    const Figures f = figures(r);
    const QString pair = s("IMK_PRCODE = ") + r + s(".IV_PRCODE AND IMK_HCTCODE = ") + depotOf(r);
    const QString before = s("COALESCE((SELECT K.%1 FROM IMK AS K WHERE K.IMK_PRCODE = ") + r +
                           s(".IV_PRCODE AND K.IMK_HCTCODE = ") + depotOf(r) + s(" AND K.IMK_YYYYMM < ") + monthOf(r) +
                           s(" ORDER BY K.IMK_YYYYMM DESC LIMIT 1), 0)");
    const QString counted = r + s(".IV_PRCODE IS NOT NULL AND ") + r + s(".IV_DATE IS NOT NULL");
    QString body = s("UPDATE IMK SET IMK_CUM = IMK_CUM + ") + sg + s("(") + f.net + s("), IMK_CUMRQ = IMK_CUMRQ + ") + sg +
                   s("(") + f.receiptQty + s("), IMK_CUMRA = IMK_CUMRA + ") + sg + s("(") + f.receiptAmt + s(") WHERE ") +
                   pair + s(" AND IMK_YYYYMM >= ") + monthOf(r) + s("; ");
    body += s("INSERT INTO IMK (IMK_PRCODE, IMK_HCTCODE, IMK_YYYYMM, IMK_IN23, IMK_IN, IMK_OUT13, IMK_OUT, IMK_ROWS, "
              "IMK_CUM, IMK_CUMRQ, IMK_CUMRA) SELECT ") +
            r + s(".IV_PRCODE, ") + depotOf(r) + s(", ") + monthOf(r) + s(", ") + sg + s("(") + f.in23 + s("), ") + sg +
            s("(") + f.in + s("), ") + sg + s("(") + f.out13 + s("), ") + sg + s("(") + f.out + s("), ") + sg + s("1, ") +
            sg + s("(") + f.net + s(") + ") + before.arg(s("IMK_CUM")) + s(", ") + sg + s("(") + f.receiptQty + s(") + ") +
            before.arg(s("IMK_CUMRQ")) + s(", ") + sg + s("(") + f.receiptAmt + s(") + ") + before.arg(s("IMK_CUMRA")) +
            s(" WHERE ") + counted +
            s(" ON CONFLICT (IMK_PRCODE, IMK_HCTCODE, IMK_YYYYMM) DO UPDATE SET IMK_IN23 = IMK_IN23 + excluded.IMK_IN23, "
              "IMK_IN = IMK_IN + excluded.IMK_IN, IMK_OUT13 = IMK_OUT13 + excluded.IMK_OUT13, "
              "IMK_OUT = IMK_OUT + excluded.IMK_OUT, IMK_ROWS = IMK_ROWS + excluded.IMK_ROWS; ");
    if (*sign) {
        body += s("DELETE FROM IMK WHERE ") + pair + s(" AND IMK_YYYYMM = ") + monthOf(r) + s(" AND IMK_ROWS <= 0; ");
        body += s("DELETE FROM IMP WHERE IMP_PRCODE = ") + r + s(".IV_PRCODE AND IMP_HCTCODE = ") + depotOf(r) +
                s(" AND NOT EXISTS (SELECT 1 FROM IMK WHERE ") + pair + s("); ");
    } else {
        // Written only when the product first comes into the depot: an existing row is left as it is.
        body += s("INSERT OR IGNORE INTO IMP (IMP_PRCODE, IMP_HCTCODE) SELECT ") + r + s(".IV_PRCODE, ") + depotOf(r) +
                s(" WHERE ") + counted + s("; ");
    }
    return body;
}

}  // namespace

namespace KeptStockMonths {

QStringList triggerStatements()
{
    return {
        KeptTriggers::create(kTriggers[0], s("INSERT ON IV"), QString(), addRow("NEW", "")),
        KeptTriggers::create(kTriggers[1], s("DELETE ON IV"), QString(), addRow("OLD", "-")),
        KeptTriggers::onChangeOf(kTriggers[2], s("IV"), s(kColumns).split(s(", ")), addRow("OLD", "-") + addRow("NEW", "")),
    };
}

QStringList dropTriggerStatements()
{
    return KeptTriggers::drop(kTriggers);
}

QStringList fillStatements()
{
    const Figures f = figures(s("IV"));
    const QString cumulative = s("SUM(SUM(%1)) OVER (PARTITION BY PR, D ORDER BY MM)");
    return {
        s("DELETE FROM IMK"),
        s("DELETE FROM IMP"),
        s("INSERT INTO IMK (IMK_PRCODE, IMK_HCTCODE, IMK_YYYYMM, IMK_IN23, IMK_IN, IMK_OUT13, IMK_OUT, IMK_ROWS, "
          "IMK_CUM, IMK_CUMRQ, IMK_CUMRA) SELECT PR, D, MM, SUM(IN23), SUM(QIN), SUM(OUT13), SUM(QOUT), COUNT(*), ") +
            cumulative.arg(s("NET")) + s(", ") + cumulative.arg(s("RQ")) + s(", ") + cumulative.arg(s("RA")) +
            s(" FROM (SELECT IV.IV_PRCODE AS PR, ") + depotOf(s("IV")) + s(" AS D, ") + monthOf(s("IV")) + s(" AS MM, ") +
            f.in23 + s(" AS IN23, ") + f.in + s(" AS QIN, ") + f.out13 + s(" AS OUT13, ") + f.out + s(" AS QOUT, ") +
            f.net + s(" AS NET, ") + f.receiptQty + s(" AS RQ, ") + f.receiptAmt +
            s(" AS RA FROM IV WHERE IV.IV_PRCODE IS NOT NULL AND IV.IV_DATE IS NOT NULL) GROUP BY PR, D, MM"),
        s("INSERT INTO IMP (IMP_PRCODE, IMP_HCTCODE) SELECT DISTINCT IMK_PRCODE, IMK_HCTCODE FROM IMK"),
    };
}

StatementList rebuildStatements()
{
    StatementList list;
    for (const QString& table : {s("IMK"), s("IMP")})
        for (const QString& text : Schema::createStatements(table))
            list.add(Sql(text));
    for (const QString& text : dropTriggerStatements() + triggerStatements() + fillStatements())
        list.add(Sql(text));
    return list;
}

}  // namespace KeptStockMonths
