/*
 * Reads and prints the short trade statement: a party cut to seven fields, the statement rows cut
 * after the cash column, and a printer chosen from two names by the layout setting.
 * PRINT_VOUCHER_ALT drives StatementJobBuilder with these short options and passes GET_PARTY_ROW
 * as its party reader. It then looks the chosen printer up in a name table of its own, kept apart
 * from the full statement's table.
 */
#include "vouchers/ShortStatementData.h"
#include "lookup/LookupQueries.h"

#include "common/DbRead.h"
#include "data/Session.h"
#include "vouchers/StatementJobBuilder.h"

namespace vouchers {

namespace {

const QString kPlainPrinter = QStringLiteral("Print_PE_Short");
const QString kStationeryPrinter = QStringLiteral("Print_PE_Short_1001");
const QString kStationeryLayout = QStringLiteral("1-001");

// A function-local static, so the table is built on first use, before any plug-in call, whatever
// the order of static initialisation.
NamedPrinters<ShortStatementPrinterFn>& printers()
{
    static NamedPrinters<ShortStatementPrinterFn> table;
    return table;
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// The short rows are the statement rows one per line, cut after the cash column.
StatementOptions ShortStatementOptions()
{
    // A sumLines of "0" keeps one row per line, since only "1" merges. The columns value limits
    // each row, so writes past the cash column are dropped by the rows' bounds check.
    StatementOptions o;
    o.sumLines = QStringLiteral("0");
    o.columns = kShortStatementColumns;
    return o;
}

}  // namespace

StatementRead GET_PARTY_ROW(const QString& customerCode, PARTY_SHORT_ARR& party, QString* error)
{
    party.clear();
    const hv::ReadRows read = hv::readRows(
        Sql(QStringLiteral("SELECT CT_CODE, CT_NAME, CT_NO, CT_CEO, ") +
                lookup::LookupQueries::joinedAddressSql(QStringLiteral("CT_ADDR1"), QStringLiteral("CT_ADDR2")) +
                QStringLiteral(", CT_ST, CT_KD, CT_PHONE FROM CT WHERE CT_CODE = ?"),
            {customerCode}));
    if (!read.ok) {
        setError(error, read.error);
        return StatementRead::Failed;
    }
    if (read.rows < 1)
        return StatementRead::NotFound;
    // The select puts CT_CODE at position 0, so party index i reads select column i. Only the
    // first row is used.
    for (int i = ShortParty::NAME; i < ShortParty::Count; ++i)
        party[i] = read.at(1, i);
    return StatementRead::Read;
}

StatementRead PE_SHORT_STATEMENT_ROWS(const QString& peId, PE_SHORT_ROWS& rows, QString* error)
{
    return PE_STATEMENT_ROWS(peId, ShortStatementOptions(), rows, error);
}

QString SHORT_STATEMENT_PRINTER_FOR(const QString& layoutCode)
{
    // Example: " 1-001 " trims to the stationery code, while an empty code gets the plain printer.
    return layoutCode.trimmed() == kStationeryLayout ? kStationeryPrinter : kPlainPrinter;
}

void setShortStatementPrinter(const QString& printer, ShortStatementPrinterFn fn)
{
    printers().set(printer, std::move(fn));
}

ShortStatementPrinterFn shortStatementPrinter(const QString& printer)
{
    return printers().get(printer);
}

printing::StatementInput DrawnStatementInput(const ShortStatementPrintJob& job)
{
    return StatementJobBuilder::drawnInput(job);
}

ShortStatementPrintOutcome PRINT_VOUCHER_ALT(const QString& shownVoucherNumber, const QString& peGu,
                                             const QDate& today)
{
    StatementJobBuilder builder;
    builder.rows = ShortStatementOptions();
    builder.balanceDate = today;
    builder.balanceSide = peGu;

    ShortStatementPrintOutcome out;
    if (!builder.read(StatementJobBuilder::voucherId(shownVoucherNumber), out, &GET_PARTY_ROW))
        return out;
    const QString layoutCode = hv::session().gStmtFormNo.trimmed();
    const QString printer = SHORT_STATEMENT_PRINTER_FOR(layoutCode);
    out.job.printer = printer;
    // The last argument is true when the plain printer was chosen. The job carries the printer's
    // name whether or not a function is plugged in under it.
    return StatementJobBuilder::print(std::move(out), shortStatementPrinter(printer), layoutCode,
                                      printer == kPlainPrinter);
}

}  // namespace vouchers
