#include "data/KeptStockMonths.h"

#include "data/KeptTriggers.h"
#include "data/Schema.h"
#include "data/SchemaViews.h"

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

const QStringList kTriggers = {s("TR_IV_INS"), s("TR_IV_DEL"), s("TR_IV_UPD")};

// The triggers of a release before that recomputed its kept stock table when the latest
// opening-stock year changed: the view reads that year itself.
const QStringList kFormerTriggers = {s("TR_BIV_INS"), s("TR_BIV_DEL"), s("TR_BIV_UPD")};

// What the rows read of a movement.
const QStringList kColumns = {s("IV_PRCODE"), s("IV_HCTCODE"), s("IV_DATE"),  s("IV_GU"),
                              s("IV_IO"),     s("IV_INQTY"),   s("IV_OTQTY"), s("IV_INAMT")};

// The figures of a month and their running sums, in the order of the table's columns.
const QStringList kFigures = {s("ROWS"), s("NET"), s("RQ"), s("RA")};

// The columns each figure is kept in: the count as it is, the others as their whole units and
// the fraction beyond them (DEC). Integers add up exactly however many rows a sum has seen, and
// the whole units of any quantity or amount the program takes fit where the same in millionths
// or ten-thousandths would not (a 15-digit amount is some 10^19 ten-thousandths).
const QStringList kParts = [] {
    QStringList list;
    for (const QString& figure : kFigures)
        list << (figure == s("ROWS") ? QStringList{figure} : QStringList{figure, figure + s("DEC")});
    return list;
}();

QString columns(const char* prefix)
{
    QStringList list;
    for (const QString& part : kParts)
        list << s("IMK_") + s(prefix) + part;
    return list.join(s(", "));
}

const QString kInsert = s("INSERT INTO IMK (IMK_PRCODE, IMK_YYYYMM, IMK_HCTCODE, ") + columns("") + s(", ") +
                        columns("C") + s(") ");

// A figure of the movement `row` ("NEW", "OLD" or the table IV) as its whole units and the
// fraction beyond them in kept units: rounded per movement as the stock reports round each row
// before they sum ("@" stands for the row), none when it has no value. Quantities in millionths,
// amounts in ten-thousandths.
QStringList units(const QString& row, const char* expression, int scale)
{
    QStringList list;
    for (const QString& part :
         KeptTriggers::wholeAndFraction(QString::fromUtf8(expression).replace(s("@"), row + s(".")), scale))
        list << s("IFNULL(") + part + s(", 0)");
    return list;
}

// The figures of a movement in the order of kParts: itself, the stock it moved, and as a
// purchase receipt its quantity and amount (0 for any other movement).
QStringList figures(const QString& row)
{
    const QString receipt = QString(s("CASE WHEN %1.IV_GU = '23' AND %1.IV_IO = '1' THEN %2 ELSE 0 END")).arg(row);
    QStringList list = {s("1")};
    list << units(row, "@IV_INQTY - @IV_OTQTY", 6);
    for (const QString& part : units(row, "@IV_INQTY", 6) + units(row, "@IV_INAMT", 4))
        list << receipt.arg(part);
    return list;
}

QString monthOf(const QString& row)
{
    return s("IFNULL(SUBSTR(") + row + s(".IV_DATE, 1, 7), '") + s(KeptStockMonths::kUndatedMonth) + s("')");
}

// The month of the product and depot's last kept month (of those that `bound` leaves, an
// " AND ..." condition on IMK_YYYYMM or nothing): a seek down the product's months.
QString lastMonth(const QString& product, const QString& depot, const QString& bound)
{
    return s("(SELECT IMK_YYYYMM FROM IMK WHERE IMK_PRCODE = ") + product + s(" AND IMK_HCTCODE = ") + depot + bound +
           s(" ORDER BY IMK_YYYYMM DESC LIMIT 1)");
}

// The movement `row` added to its month with the sign given ("" or "-"): the month's figures,
// its running sums (a month new to the product and depot starts from the last month before it)
// and the running sums of the months after it. A month left without movements goes, and so does
// a product and depot left without months.
QString addRow(const char* row, const char* sign)
{
    const QString r = s(row), sg = s(sign);
    const QString product = r + s(".IV_PRCODE"), depot = r + s(".IV_HCTCODE"), month = monthOf(r);
    const QStringList f = figures(r);
    QString own, running, later;
    for (int i = 0; i < f.size(); ++i) {
        const QString value = sg + s("(") + f[i] + s(")");
        own += s(", ") + value;
        running += s(", IFNULL(B.IMK_C") + kParts[i] + s(", 0) + ") + value;
        later += (i ? s(", ") : QString()) + s("IMK_C") + kParts[i] + s(" = IMK_C") + kParts[i] + s(" + ") + value;
    }
    QString onConflict;
    for (const QString& figure : kParts)
        onConflict += (onConflict.isEmpty() ? QString() : s(", ")) + s("IMK_") + figure + s(" = IMK_") + figure +
                      s(" + excluded.IMK_") + figure + s(", IMK_C") + figure + s(" = IMK_C") + figure +
                      s(" + excluded.IMK_") + figure;
    QString body;
    if (sg.isEmpty())
        body += s("INSERT OR IGNORE INTO IMP (IMP_PRCODE, IMP_HCTCODE) SELECT ") + product + s(", ") + depot +
                s(" WHERE ") + product + s(" IS NOT NULL; ");
    body += kInsert + s("SELECT ") + product + s(", ") + month + s(", ") + depot + own + running +
            s(" FROM (SELECT 1) LEFT JOIN IMK AS B ON B.IMK_PRCODE = ") + product + s(" AND B.IMK_HCTCODE = ") + depot +
            s(" AND B.IMK_YYYYMM = ") + lastMonth(product, depot, s(" AND IMK_YYYYMM < ") + month) + s(" WHERE ") + product +
            s(" IS NOT NULL ON CONFLICT (IMK_PRCODE, IMK_YYYYMM, IMK_HCTCODE) DO UPDATE SET ") + onConflict + s("; ");
    body += s("UPDATE IMK SET ") + later + s(" WHERE IMK_PRCODE = ") + product + s(" AND IMK_YYYYMM > ") + month +
            s(" AND IMK_HCTCODE = ") + depot + s("; ");
    // What adding and taking away fractions may leave in a month without movements is no stock.
    if (!sg.isEmpty())
        body += s("DELETE FROM IMK WHERE IMK_PRCODE = ") + product + s(" AND IMK_YYYYMM = ") + month +
                s(" AND IMK_HCTCODE = ") + depot + s(" AND IMK_ROWS <= 0; DELETE FROM IMP WHERE IMP_PRCODE = ") +
                product + s(" AND IMP_HCTCODE = ") + depot +
                s(" AND NOT EXISTS (SELECT 1 FROM IMK WHERE IMK_PRCODE = ") + product + s(" AND IMK_HCTCODE = ") +
                depot + s("); ");
    return body;
}

}  // namespace

namespace KeptStockMonths {

QString lastMonthBefore(const QString& product, const QString& depot, const QString& bound)
{
    // Looked for only when the history holds a movement before the bound (an undated one is
    // before every month): a book whose history starts with its opening year asks for none.
    return s("CASE WHEN (SELECT EXISTS (SELECT 1 FROM IV WHERE IV_DATE < ") + bound +
           s(") OR EXISTS (SELECT 1 FROM IV WHERE IV_DATE IS NULL)) THEN ") + lastMonth(product, depot, s(" AND IMK_YYYYMM < ") + bound) +
           s(" END");
}

QString runningSumsBetween(const QString& through, const QString& before)
{
    return s("FROM IMP CROSS JOIN IMK AS A ON A.IMK_PRCODE = IMP_PRCODE AND A.IMK_HCTCODE = IMP_HCTCODE AND A.IMK_YYYYMM = ") +
           through +
           s(" LEFT JOIN IMK AS B ON B.IMK_PRCODE = IMP_PRCODE AND B.IMK_HCTCODE = IMP_HCTCODE AND B.IMK_YYYYMM = ") +
           before + s(" WHERE ") + runningDifference(s("ROWS")) + s(" > 0");
}

QString runningDifference(const QString& figure)
{
    return QString(s("A.IMK_C%1 - IFNULL(B.IMK_C%1, 0)")).arg(figure);
}

QString viewStatement()
{
    // The latest month's running sums less those of the last month before the latest opening
    // year's January ("" while there is no opening stock: none before it).
    const QString firstCounted = s("(SELECT IFNULL(SUBSTR(MAX(BIV_TYEAR), 1, 4) || '-01', '') FROM BIV)");
    return s("CREATE VIEW IF NOT EXISTS IVK AS SELECT IMP_PRCODE AS IVK_PRCODE, IMP_HCTCODE AS IVK_HCTCODE, ") +
           runningDifference(s("NET")) + s(" + (") + runningDifference(s("NETDEC")) + s(") / 1000000.0 AS IVK_QTY, ") +
           runningDifference(s("ROWS")) + s(" AS IVK_COUNT ") +
           runningSumsBetween(lastMonth(s("IMP_PRCODE"), s("IMP_HCTCODE"), QString()),
                              lastMonthBefore(s("IMP_PRCODE"), s("IMP_HCTCODE"), firstCounted));
}

QStringList triggerStatements()
{
    return {
        KeptTriggers::create(kTriggers[0], s("INSERT ON IV"), QString(), addRow("NEW", "")),
        KeptTriggers::create(kTriggers[1], s("DELETE ON IV"), QString(), addRow("OLD", "-")),
        KeptTriggers::onChangeOf(kTriggers[2], s("IV"), kColumns, addRow("OLD", "-") + addRow("NEW", "")),
    };
}

QStringList dropTriggerStatements()
{
    return KeptTriggers::drop(kTriggers + kFormerTriggers);
}

QStringList fillStatements()
{
    QString sums, running;
    const QStringList f = figures(s("IV"));
    for (int i = 0; i < f.size(); ++i) {
        sums += s(", SUM(") + f[i] + s(") AS ") + kParts[i];
        running += s(", SUM(") + kParts[i] + s(") OVER W");
    }
    // In key order, so that the pages are filled as far as they go.
    return {
        s("DELETE FROM IMK"),
        s("DELETE FROM IMP"),
        s("INSERT INTO IMP (IMP_PRCODE, IMP_HCTCODE) SELECT DISTINCT IV_PRCODE, IV_HCTCODE FROM IV "
          "WHERE IV_PRCODE IS NOT NULL ORDER BY 1, 2"),
        kInsert + s("SELECT P, M, D, ") + kParts.join(s(", ")) + running + s(" FROM (SELECT IV_PRCODE AS P, ") +
            monthOf(s("IV")) + s(" AS M, IV_HCTCODE AS D") + sums +
            s(" FROM IV WHERE IV_PRCODE IS NOT NULL GROUP BY 1, 2, 3) WINDOW W AS (PARTITION BY P, D ORDER BY M) "
              "ORDER BY 1, 2, 3"),
    };
}

StatementList rebuildStatements()
{
    StatementList list;
    for (const QString& text : dropTriggerStatements())
        list.add(Sql(text));
    // Made anew in this release's form: every row is recomputed below anyway.
    list.add(Sql(SchemaViews::dropStatement(s("IVK"))));
    for (const char* table : {"IMK", "IMP"})
        list.add(Sql(s("DROP TABLE IF EXISTS ") + s(table)));
    for (const QString& text : Schema::createStatements(s("IMK")) + Schema::createStatements(s("IMP")) +
                                   QStringList{viewStatement()} + triggerStatements() + fillStatements())
        list.add(Sql(text));
    return list;
}

}  // namespace KeptStockMonths
