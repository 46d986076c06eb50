#include "vouchers/ShortStatementData.h"
#include "lookup/LookupQueries.h"

#include "common/Balances.h"
#include "common/DbRead.h"
#include "data/Session.h"
#include "data/VornDBPro.h"
#include "platform/ExactAmount.h"
#include "platform/Grid.h"

#include <map>

namespace {

const QString kPlainPrinter = QStringLiteral("Print_PE_Short");
const QString kStationeryPrinter = QStringLiteral("Print_PE_Short_1001");
const QString kStationeryLayout = QStringLiteral("1-001");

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

// Column of the line read that carries the payment type, after the 15 copied ones.
constexpr int kPayGuField = StmtCol::CASH;

}  // namespace

StatementRead GET_PARTY_ROW(const QString& customerCode, PARTY_SHORT_ARR& party, QString* error)
{
    party.clear();
    const hv::ReadRows read = hv::readRows(
        Sql(QStringLiteral("SELECT CT_CODE, CT_NAME, CT_NO, CT_CEO, ") +
                LookupQueries::joinedAddressSql(QStringLiteral("CT_ADDR1"), QStringLiteral("CT_ADDR2")) +
                QStringLiteral(", CT_ST, CT_KD, CT_PHONE FROM CT WHERE CT_CODE = ?"),
            {customerCode}));
    if (!read.ok) {
        setError(error, read.error);
        return StatementRead::Failed;
    }
    if (read.rows < 1)
        return StatementRead::NotFound;
    for (int i = ShortParty::NAME; i < ShortParty::Count; ++i)
        party[i] = read.at(1, i);
    return StatementRead::Read;
}

StatementRead PE_SHORT_STATEMENT_ROWS(const QString& peId, PE_SHORT_ROWS& rows, QString* error)
{
    // Line order, so that the statement lists the lines as the voucher holds them.
    const hv::ReadRows read = hv::readRows(
        Sql(QStringLiteral("SELECT PS.PR_NAME, PS.PR_STD, PS.PS_SQTY, PS.PS_UP, PS.PS_AMT, PS.PS_TAX, PE.PE_PDATE, "
                           "PE.PE_CTMAN, PE.PE_DC, PE.PE_TOT, PE.PE_SLST, PE.PE_MEMO, PE.PE_RCTCODE, PE.PE_CTCODE, "
                           "PS.PS_MEMO, PE.PE_PAYGU "
                           "FROM PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID WHERE PE.PE_ID = ? ORDER BY PS.PS_NO"),
            {peId}));
    if (!read.ok) {
        setError(error, read.error);
        return StatementRead::Failed;
    }
    if (read.rows < 1) {
        rows.redim(0, 0);
        return StatementRead::NotFound;
    }
    const bool cash = read.at(1, kPayGuField).trimmed() == QLatin1String("0");
    const ExactAmount voucherCash = cash ? ExactAmount::fromText(read.at(1, StmtCol::TOTAL)) -
                                               ExactAmount::fromText(read.at(1, StmtCol::DISCOUNT))
                                         : ExactAmount();
    rows.redim(read.rows, kShortStatementColumns);
    for (int r = 1; r <= read.rows; ++r) {
        for (int c = StmtCol::ITEM_NAME; c <= StmtCol::LINE_MEMO; ++c)
            rows(r, c) = read.at(r, c);
        rows(r, StmtCol::CASH) = voucherCash.toString();
    }
    return StatementRead::Read;
}

QString SHORT_STATEMENT_PRINTER_FOR(const QString& layoutCode)
{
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

ShortStatementPrintOutcome PRINT_VOUCHER_ALT(const QString& shownVoucherNumber, const QString& peGu,
                                             const QDate& today)
{
    using Result = ShortStatementPrintOutcome::Result;
    ShortStatementPrintOutcome out;
    const QString peId = QString(shownVoucherNumber).remove(QLatin1Char('-')).trimmed();
    const auto failed = [&out](const QString& why) {
        out.result = Result::Failed;
        out.notice = StatementReadFailedNotice(why);
        return out;
    };

    ShortStatementPrintJob& job = out.job;
    QString error;
    switch (PE_SHORT_STATEMENT_ROWS(peId, job.rows, &error)) {
    case StatementRead::Failed:
        return failed(error);
    case StatementRead::NotFound:
        return out;
    case StatementRead::Read:
        break;
    }
    // A party without its customer row prints empty.
    if (GET_PARTY_ROW(job.rows(1, StmtCol::OWN_CODE), job.supplier, &error) == StatementRead::Failed ||
        GET_PARTY_ROW(job.rows(1, StmtCol::CUSTOMER_CODE), job.receiver, &error) == StatementRead::Failed)
        return failed(error);

    bool ok = true;
    const QString balance = CT_BALANCE_AT(today.toString(QStringLiteral("yyyy-MM-dd")),
                                          job.rows(1, StmtCol::CUSTOMER_CODE), peGu, &ok);
    // A balance that could not be read must not print as if it were one.
    if (!ok)
        return failed(hv::session().gDBPro ? hv::session().gDBPro->Description() : QString());
    job.balanceText = hv::formatNumber(balance.isEmpty() ? QStringLiteral("0") : balance, hv::session().gAmtFormat);

    const QString layoutCode = hv::session().gStmtFormNo.trimmed();
    job.printer = SHORT_STATEMENT_PRINTER_FOR(layoutCode);
    const ShortStatementPrinterFn print = shortStatementPrinter(job.printer);
    if (!print) {
        out.result = Result::PrinterMissing;
        out.notice = StatementPrinterMissingNotice(layoutCode, job.printer == kPlainPrinter);
        return out;
    }
    print(job);
    out.result = Result::Printed;
    return out;
}
