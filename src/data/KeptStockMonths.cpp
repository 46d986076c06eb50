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

// A figure of the movement `row` in whole kept units: rounded per movement as the stock reports
// round each row before they sum ("@" stands for the row), none when it has no value.
QString units(const QString& row, const char* expression, int scale)
{
    return QString(s("IFNULL(CAST(ROUND((%1) * %2) AS INTEGER), 0)"))
        .arg(QString::fromUtf8(expression).replace(s("@"), row + s(".")), scale == 6 ? s("1000000") : s("10000"));
}

QString when(const QString& row, const char* test, const QString& figure)
{
    return QString(s("CASE WHEN %1 THEN %2 ELSE 0 END")).arg(QString::fromUtf8(test).replace(s("@"), row + s(".")), figure);
}

const char* const kReceipt = "@IV_GU = '23' AND @IV_IO = '1'";

struct Figures {
    QString in23, in, out13, out;
};

Figures figures(const QString& row)
{
    return {when(row, "@IV_GU = '23'", units(row, "@IV_INQTY", 6)), units(row, "@IV_INQTY", 6),
            when(row, "@IV_GU = '13'", units(row, "@IV_OTQTY", 6)), units(row, "@IV_OTQTY", 6)};
}

QString depotOf(const QString& row)
{
    return s("IFNULL(") + row + s(".IV_HCTCODE, '')");
}

QString monthOf(const QString& row)
{
    return s("SUBSTR(") + row + s(".IV_DATE, 1, 7)");
}

// The movement `row` added to its month, product and depot with the sign given ("" or "-"); a
// month left without movements goes.
QString addRow(const char* row, const char* sign)
{
    const QString r = s(row), sg = s(sign);
    const Figures f = figures(r);
    QString body =
        s("INSERT INTO IMK (IMK_YYYYMM, IMK_PRCODE, IMK_HCTCODE, IMK_IN23, IMK_IN, IMK_OUT13, IMK_OUT, IMK_ROWS, IMK_NET, "
          "IMK_RQ, IMK_RA) SELECT ") +
        monthOf(r) + s(", ") + r + s(".IV_PRCODE, ") + depotOf(r);
    for (const QString& figure : {f.in23, f.in, f.out13, f.out, s("1"), KeptStockMonths::netUnits(r),
                                  KeptStockMonths::receiptQtyUnits(r), KeptStockMonths::receiptAmtUnits(r)})
        body += s(", ") + sg + s("(") + figure + s(")");
    body += s(" WHERE ") + r + s(".IV_PRCODE IS NOT NULL AND ") + r + s(".IV_DATE IS NOT NULL");
    body += s(" ON CONFLICT (IMK_YYYYMM, IMK_PRCODE, IMK_HCTCODE) DO UPDATE SET IMK_IN23 = IMK_IN23 + excluded.IMK_IN23, "
              "IMK_IN = IMK_IN + excluded.IMK_IN, IMK_OUT13 = IMK_OUT13 + excluded.IMK_OUT13, "
              "IMK_OUT = IMK_OUT + excluded.IMK_OUT, IMK_ROWS = IMK_ROWS + excluded.IMK_ROWS, "
              "IMK_NET = IMK_NET + excluded.IMK_NET, IMK_RQ = IMK_RQ + excluded.IMK_RQ, IMK_RA = IMK_RA + excluded.IMK_RA; ");
    if (*sign)
        body += s("DELETE FROM IMK WHERE IMK_YYYYMM = ") + monthOf(r) + s(" AND IMK_PRCODE = ") + r +
                s(".IV_PRCODE AND IMK_HCTCODE = ") + depotOf(r) + s(" AND IMK_ROWS <= 0; ");
    return body;
}

}  // namespace

namespace KeptStockMonths {

QString netUnits(const QString& row)
{
    return units(row, "@IV_INQTY - @IV_OTQTY", 6);
}

QString receiptQtyUnits(const QString& row)
{
    return when(row, kReceipt, units(row, "@IV_INQTY", 6));
}

QString receiptAmtUnits(const QString& row)
{
    return when(row, kReceipt, units(row, "@IV_INAMT", 4));
}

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
    return {
        s("DELETE FROM IMK"),
        s("INSERT INTO IMK (IMK_YYYYMM, IMK_PRCODE, IMK_HCTCODE, IMK_IN23, IMK_IN, IMK_OUT13, IMK_OUT, IMK_ROWS, IMK_NET, "
          "IMK_RQ, IMK_RA) SELECT ") +
            monthOf(s("IV")) + s(", IV.IV_PRCODE, ") + depotOf(s("IV")) + s(", SUM(") + f.in23 + s("), SUM(") + f.in +
            s("), SUM(") + f.out13 + s("), SUM(") + f.out + s("), COUNT(*), SUM(") + netUnits(s("IV")) + s("), SUM(") +
            receiptQtyUnits(s("IV")) + s("), SUM(") + receiptAmtUnits(s("IV")) +
            s(") FROM IV WHERE IV.IV_PRCODE IS NOT NULL AND IV.IV_DATE IS NOT NULL GROUP BY 1, 2, 3"),
    };
}

StatementList rebuildStatements()
{
    StatementList list;
    for (const QString& text : dropTriggerStatements())
        list.add(Sql(text));
    // Made anew in this release's form: every row is recomputed below anyway.
    list.add(Sql(s("DROP TABLE IF EXISTS IMK")));
    for (const QString& text : Schema::createStatements(s("IMK")))
        list.add(Sql(text));
    for (const QString& text : triggerStatements() + fillStatements())
        list.add(Sql(text));
    return list;
}

}  // namespace KeptStockMonths
