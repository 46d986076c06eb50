#include "data/KeptBalances.h"

#include "data/KeptTriggers.h"
#include "data/Schema.h"
#include "data/SchemaViews.h"

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

const QStringList kTriggers = {s("TR_PE_CBK_INS"), s("TR_PE_CBK_DEL"), s("TR_PE_CBK_UPD"),
                               s("TR_AC_CBK_INS"), s("TR_AC_CBK_DEL"), s("TR_AC_CBK_UPD"),
                               s("TR_AC_FBK_INS"), s("TR_AC_FBK_DEL"), s("TR_AC_FBK_UPD")};
const QStringList kSides = {s("13"), s("23")};

// What the balance reads of a voucher and of a settlement row.
const QStringList kVoucherColumns = {s("PE_GU"), s("PE_CK"), s("PE_CTCODE"), s("PE_PDATE"), s("PE_TOT"), s("PE_DC")};
const QStringList kSettlementColumns = {s("AC_GU"), s("AC_FNCD1"), s("AC_DC"), s("AC_CTCODE"), s("AC_PDATE"), s("AC_AMT")};
const QStringList kAccountColumns = {s("AC_GU"), s("AC_FNCD1"), s("AC_FNCD2"), s("AC_DC"), s("AC_PDATE"), s("AC_AMT")};

// A side's movements with their amount split as the running totals keep it: the whole units (W)
// and the ten-thousandths beyond them (F, of the amount's sign). Integers add up exactly however
// many rows a total has seen, and the whole units of any amount the history holds fit where its
// amount in ten-thousandths would not (a 15-digit amount is some 10^19 ten-thousandths).
QString withUnits(const QString& movement)
{
    const QStringList parts = KeptTriggers::wholeAndFraction(s("AMT"), 4);
    return s("(SELECT CT, MM, AMT, ") + parts[0] + s(" AS W, ") + parts[1] + s(" AS F FROM (") + movement + s("))");
}

// A settlement row's movement of its account and month: debits add, credits take away; CASH is
// the same for the rows of the cash kinds "71" and "72" (they move cash whatever their account).
QString accountMovement(const QString& table)
{
    const QString signedAmount = s("CASE WHEN AC_DC = 'D' THEN COALESCE(AC_AMT, 0) ELSE COALESCE(AC_AMT, 0) * -1 END");
    return s("SELECT COALESCE(AC_FNCD1, '') AS F1, COALESCE(AC_FNCD2, '') AS F2, SUBSTR(AC_PDATE, 1, 7) AS MM, ") +
           signedAmount + s(" AS AMT, CASE WHEN AC_GU IN ('71','72') THEN ") + signedAmount +
           s(" ELSE 0 END AS CASH FROM ") + table + s(" WHERE AC_PDATE IS NOT NULL");
}

// A trigger's row ("NEW" or "OLD") as a one-row table under the table's column names.
QString rowAsTable(const char* row, const QStringList& columns)
{
    QStringList cells;
    for (const QString& c : columns)
        cells << s(row) + QLatin1Char('.') + c + s(" AS ") + c;
    return s("(SELECT ") + cells.join(s(", ")) + s(")");
}

// The row's movement of each side added to its customer's month with the sign given ("" or
// "-"); a month left without rows goes.
QString addRow(bool voucher, const char* row, const char* sign)
{
    const QString table = rowAsTable(row, voucher ? kVoucherColumns : kSettlementColumns);
    QString body;
    for (const QString& side : kSides) {
        const QString m = withUnits(SchemaViews::sideMovementSelects(side, table, table).at(voucher ? 0 : 1));
        // The running totals of the row's month and of every later month move first; a month
        // new to the customer then starts from the total of the month before it.
        body += s("UPDATE CBK SET CBK_CUM = CBK_CUM + (SELECT ") + s(sign) + s("W FROM ") + m +
                s("), CBK_CUMDEC = CBK_CUMDEC + (SELECT ") + s(sign) + s("F FROM ") + m +
                s(") WHERE CBK_CTCODE = (SELECT CT FROM ") + m + s(") AND CBK_SIDE = '") + side +
                s("' AND CBK_YYYYMM >= (SELECT MM FROM ") + m + s("); ");
        const QString before = s("(SELECT K.%1 FROM CBK AS K WHERE K.CBK_CTCODE = M.CT AND K.CBK_SIDE = '") + side +
                               s("' AND K.CBK_YYYYMM < M.MM ORDER BY K.CBK_YYYYMM DESC LIMIT 1)");
        body += s("INSERT INTO CBK (CBK_CTCODE, CBK_SIDE, CBK_YYYYMM, CBK_AMT, CBK_ROWS, CBK_CUM, CBK_CUMDEC) SELECT CT, '") +
                side + s("', MM, ") + s(sign) + s("AMT, ") + s(sign) + s("1, ") + s(sign) + s("W + COALESCE(") +
                before.arg(s("CBK_CUM")) + s(", 0), ") + s(sign) + s("F + COALESCE(") + before.arg(s("CBK_CUMDEC")) +
                s(", 0) FROM ") + m + s(" AS M WHERE 1 ON CONFLICT (CBK_CTCODE, CBK_SIDE, CBK_YYYYMM) DO UPDATE SET "
                  "CBK_AMT = CBK_AMT + excluded.CBK_AMT, CBK_ROWS = CBK_ROWS + excluded.CBK_ROWS; ");
        body += s("INSERT INTO SBK (SBK_SIDE, SBK_YYYYMM, SBK_AMT, SBK_ROWS) SELECT '") + side + s("', MM, ") + s(sign) +
                s("AMT, ") + s(sign) + s("1 FROM ") + m +
                s(" WHERE 1 ON CONFLICT (SBK_SIDE, SBK_YYYYMM) DO UPDATE SET "
                  "SBK_AMT = SBK_AMT + excluded.SBK_AMT, SBK_ROWS = SBK_ROWS + excluded.SBK_ROWS; ");
    }
    if (*sign) {
        body += QString(s("DELETE FROM CBK WHERE CBK_CTCODE = %1.%2 AND CBK_ROWS = 0; "))
                    .arg(s(row), voucher ? s("PE_CTCODE") : s("AC_CTCODE"));
        body += s("DELETE FROM SBK WHERE SBK_ROWS = 0; ");
    }
    return body;
}

QString trigger(const QString& name, const QString& event, const QString& when, const QString& body)
{
    return KeptTriggers::create(name, event, when, body);
}

QString updateTrigger(const QString& name, const QString& table, const QStringList& columns, const QString& body)
{
    return KeptTriggers::onChangeOf(name, table, columns, body);
}

// The update trigger of a table: the old row taken out and the new one added when a column the
// balance reads changed.
QString updateTrigger(const QString& name, bool voucher)
{
    return updateTrigger(name, voucher ? s("PE") : s("AC"), voucher ? kVoucherColumns : kSettlementColumns,
                         addRow(voucher, "OLD", "-") + addRow(voucher, "NEW", ""));
}

// The settlement row's movement added to its account's month with the sign given; a month left
// without rows goes.
QString addAccountRow(const char* row, const char* sign)
{
    QString body = s("INSERT INTO FBK (FBK_FNCD1, FBK_FNCD2, FBK_YYYYMM, FBK_AMT, FBK_CASH, FBK_ROWS) SELECT F1, F2, MM, ") +
                   s(sign) + s("AMT, ") + s(sign) + s("CASH, ") + s(sign) + s("1 FROM (") +
                   accountMovement(rowAsTable(row, kAccountColumns)) +
                   s(") WHERE 1 ON CONFLICT (FBK_FNCD1, FBK_FNCD2, FBK_YYYYMM) DO UPDATE SET "
                     "FBK_AMT = FBK_AMT + excluded.FBK_AMT, FBK_CASH = FBK_CASH + excluded.FBK_CASH, "
                     "FBK_ROWS = FBK_ROWS + excluded.FBK_ROWS; ");
    if (*sign)
        body += QString(s("DELETE FROM FBK WHERE FBK_FNCD1 = COALESCE(%1.AC_FNCD1, '') AND FBK_ROWS = 0; ")).arg(s(row));
    return body;
}


}  // namespace

namespace KeptBalances {

QStringList triggerStatements()
{
    return {
        trigger(kTriggers[0], s("INSERT ON PE"), QString(), addRow(true, "NEW", "")),
        trigger(kTriggers[1], s("DELETE ON PE"), QString(), addRow(true, "OLD", "-")),
        updateTrigger(kTriggers[2], true),
        trigger(kTriggers[3], s("INSERT ON AC"), QString(), addRow(false, "NEW", "")),
        trigger(kTriggers[4], s("DELETE ON AC"), QString(), addRow(false, "OLD", "-")),
        updateTrigger(kTriggers[5], false),
        trigger(kTriggers[6], s("INSERT ON AC"), QString(), addAccountRow("NEW", "")),
        trigger(kTriggers[7], s("DELETE ON AC"), QString(), addAccountRow("OLD", "-")),
        updateTrigger(kTriggers[8], s("AC"), kAccountColumns, addAccountRow("OLD", "-") + addAccountRow("NEW", "")),
    };
}

QStringList dropTriggerStatements()
{
    return KeptTriggers::drop(kTriggers);
}

QStringList fillStatements()
{
    QStringList list = {s("DELETE FROM CBK"), s("DELETE FROM SBK"), s("DELETE FROM FBK")};
    for (const QString& side : kSides)
        list << s("INSERT INTO CBK (CBK_CTCODE, CBK_SIDE, CBK_YYYYMM, CBK_AMT, CBK_ROWS, CBK_CUM, CBK_CUMDEC) SELECT CT, '") +
                    side +
                    s("', MM, TOTAL(AMT), COUNT(*), SUM(SUM(W)) OVER (PARTITION BY CT ORDER BY MM), "
                      "SUM(SUM(F)) OVER (PARTITION BY CT ORDER BY MM) FROM ") +
                    withUnits(SchemaViews::sideMovementSelects(side, s("PE"), s("AC")).join(s(" UNION ALL "))) +
                    s(" GROUP BY CT, MM");
    list << s("INSERT INTO SBK (SBK_SIDE, SBK_YYYYMM, SBK_AMT, SBK_ROWS) "
              "SELECT CBK_SIDE, CBK_YYYYMM, TOTAL(CBK_AMT), SUM(CBK_ROWS) FROM CBK GROUP BY CBK_SIDE, CBK_YYYYMM");
    list << s("INSERT INTO FBK (FBK_FNCD1, FBK_FNCD2, FBK_YYYYMM, FBK_AMT, FBK_CASH, FBK_ROWS) "
              "SELECT F1, F2, MM, TOTAL(AMT), TOTAL(CASH), COUNT(*) FROM (") +
                accountMovement(s("AC")) + s(") GROUP BY F1, F2, MM");
    return list;
}

QString keptMovement(const QString& code, const QString& side)
{
    const QString before = s("COALESCE((SELECT %1 FROM CBK WHERE CBK_CTCODE = ") + code + s(" AND CBK_SIDE = '") +
                           side + s("' AND CBK_YYYYMM < ? ORDER BY CBK_YYYYMM DESC LIMIT 1), 0)");
    QStringList columns;
    for (const QString& column : {s("CBK_CUM"), s("CBK_CUMDEC")})
        columns << s("(0 - ") + before.arg(column) + s(" + ") + before.arg(column) + s(")");
    return columns.join(s(", "));
}

hv::Decimal keptAmount(const QVariant& wholeUnits, const QVariant& tenThousandths)
{
    return hv::Decimal::fromUnits(static_cast<__int128>(wholeUnits.toLongLong()) * 100000000 +
                                  static_cast<__int128>(tenThousandths.toLongLong()) * 10000);
}

StatementList rebuildStatements()
{
    StatementList list;
    for (const QString& table : {s("CBK"), s("SBK"), s("FBK")})
        for (const QString& text : Schema::createStatements(table))
            list.add(Sql(text));
    for (const QString& text : dropTriggerStatements() + triggerStatements() + fillStatements())
        list.add(Sql(text));
    return list;
}

}  // namespace KeptBalances
