#include "data/KeptBalances.h"

#include "data/Schema.h"
#include "data/SchemaViews.h"

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

const QStringList kTriggers = {s("TR_PE_CBK_INS"), s("TR_PE_CBK_DEL"), s("TR_PE_CBK_UPD"),
                               s("TR_AC_CBK_INS"), s("TR_AC_CBK_DEL"), s("TR_AC_CBK_UPD")};
const QStringList kSides = {s("13"), s("23")};

// What the balance reads of a voucher and of a settlement row.
const QStringList kVoucherColumns = {s("PE_GU"), s("PE_CK"), s("PE_CTCODE"), s("PE_PDATE"), s("PE_TOT"), s("PE_DC")};
const QStringList kSettlementColumns = {s("AC_GU"), s("AC_FNCD1"), s("AC_DC"), s("AC_CTCODE"), s("AC_PDATE"), s("AC_AMT")};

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
        const QString movement = SchemaViews::sideMovementSelects(side, table, table).at(voucher ? 0 : 1);
        body += s("INSERT INTO CBK (CBK_CTCODE, CBK_SIDE, CBK_YYYYMM, CBK_AMT, CBK_ROWS) SELECT CT, '") + side +
                s("', MM, ") + s(sign) + s("AMT, ") + s(sign) + s("1 FROM (") + movement +
                s(") WHERE 1 ON CONFLICT (CBK_CTCODE, CBK_SIDE, CBK_YYYYMM) DO UPDATE SET "
                  "CBK_AMT = CBK_AMT + excluded.CBK_AMT, CBK_ROWS = CBK_ROWS + excluded.CBK_ROWS; ");
    }
    if (*sign)
        body += QString(s("DELETE FROM CBK WHERE CBK_CTCODE = %1.%2 AND CBK_ROWS = 0; "))
                    .arg(s(row), voucher ? s("PE_CTCODE") : s("AC_CTCODE"));
    return body;
}

QString trigger(const QString& name, const QString& event, const QString& when, const QString& body)
{
    QString text = s("CREATE TRIGGER IF NOT EXISTS ") + name + s(" AFTER ") + event;
    if (!when.isEmpty())
        text += s(" WHEN ") + when;
    return text + s(" BEGIN ") + body + s("END");
}

// The update trigger of a table: the old row taken out and the new one added when a column the
// balance reads changed.
QString updateTrigger(const QString& name, bool voucher)
{
    const QStringList& columns = voucher ? kVoucherColumns : kSettlementColumns;
    QStringList changed;
    for (const QString& c : columns)
        changed << s("OLD.") + c + s(" IS NOT NEW.") + c;
    return trigger(name, s("UPDATE OF ") + columns.join(s(", ")) + (voucher ? s(" ON PE") : s(" ON AC")),
                   changed.join(s(" OR ")), addRow(voucher, "OLD", "-") + addRow(voucher, "NEW", ""));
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
    };
}

QStringList dropTriggerStatements()
{
    QStringList list;
    for (const QString& name : kTriggers)
        list << s("DROP TRIGGER IF EXISTS ") + name;
    return list;
}

QStringList fillStatements()
{
    QStringList list = {s("DELETE FROM CBK")};
    for (const QString& side : kSides)
        list << s("INSERT INTO CBK (CBK_CTCODE, CBK_SIDE, CBK_YYYYMM, CBK_AMT, CBK_ROWS) SELECT CT, '") + side +
                    s("', MM, TOTAL(AMT), COUNT(*) FROM (") +
                    SchemaViews::sideMovementSelects(side, s("PE"), s("AC")).join(s(" UNION ALL ")) +
                    s(") GROUP BY CT, MM");
    return list;
}

StatementList rebuildStatements()
{
    StatementList list;
    for (const QString& text : Schema::createStatements(s("CBK")))
        list.add(Sql(text));
    for (const QString& text : dropTriggerStatements() + triggerStatements() + fillStatements())
        list.add(Sql(text));
    return list;
}

}  // namespace KeptBalances
