/*
 * Builds and prints the statement of a stock-move voucher. PRINT_MV_STATEMENT reads the lines and
 * both party rows, then fills in the layout's printer, the masked balance, the number and the kind
 * heading. It then calls the printer registered under that name. MOVE_STATEMENT_PRINTER_FOR maps
 * the session's layout code to a printer name. Each failure on the way ends the job with its own
 * result.
 */
#include "stockmoves/StockMoveStatement.h"

#include "data/Session.h"
#include "stockmoves/StockMoveKinds.h"

#include <utility>

namespace stockmoves {

namespace {

const char* const kDefaultPrinter = "Print_PE_Default";

}  // namespace

QString MOVE_STATEMENT_PRINTER_FOR(const QString& layoutCode)
{
    // The match is exact against the trimmed layout code; any code not in the table falls back to
    // the default name.
    static const struct {
        const char* code;
        const char* printer;
    } kLayouts[] = {
        {"1-001", "Print_PE_1001"}, {"1-002", "Print_PE_1002"}, {"1-003", "Print_PE_1003"},
        {"1-998", "Print_PE_1998"}, {"1-B98", "Print_PE_1B98"}, {"1-999", "Print_PE_1999"},
    };
    for (const auto& l : kLayouts)
        if (layoutCode == QLatin1String(l.code))
            return QString::fromLatin1(l.printer);
    return QString::fromLatin1(kDefaultPrinter);
}

vouchers::StatementPrintOutcome PRINT_MV_STATEMENT(const QString& shownVoucherNumber, const QString& kind, const QString& peJr)
{
    using Result = vouchers::StatementPrintOutcome::Result;
    vouchers::StatementPrintOutcome out;
    // Dashes are dropped from the shown number to get the id; for example, "1-2-3" gives "123".
    const QString id = QString(shownVoucherNumber).remove(QLatin1Char('-'));
    vouchers::StatementOptions options;
    options.layoutCode = hv::session().gStmtFormNo.trimmed();
    options.stockUnit = hv::session().gStmtStockUnit;
    vouchers::StatementPrintJob& job = out.job;
    QString error;
    // A read that did not give its row ends the print: a failure is told, a missing row is not.
    const auto stopsAt = [&](vouchers::StatementRead read) {
        if (read == vouchers::StatementRead::Failed) {
            out.result = Result::Failed;
            out.notice = vouchers::StatementReadFailedNotice(error);
        } else if (read == vouchers::StatementRead::NotFound) {
            out.result = Result::NothingToPrint;
        }
        return read != vouchers::StatementRead::Read;
    };
    if (stopsAt(vouchers::PE_STATEMENT_ROWS(id, options, job.rows, &error)))
        return out;
    // The supplier is read from the own-company code and the receiver from the customer code of
    // statement row 1. A stop on the supplier leaves the receiver unread.
    for (const auto& [column, party] : {std::pair{vouchers::StmtCol::OWN_CODE, &job.supplier},
                                        std::pair{vouchers::StmtCol::CUSTOMER_CODE, &job.receiver}}) {
        if (stopsAt(vouchers::PE_PARTY_ROW(job.rows.at(1, column), *party, &error)))
            return out;
        // A stock move's statement names no fax, staff or contacts.
        for (int i = vouchers::Party::FAX; i < vouchers::Party::Count; ++i)
            (*party)[i] = QString();
    }
    job.printer = MOVE_STATEMENT_PRINTER_FOR(options.layoutCode);
    job.balanceText = QString::fromLatin1("*************");
    job.numberText = vouchers::STATEMENT_VOUCHER_NUMBER(id);
    job.maskText = MoveStatementHeading(kind, peJr);
    const vouchers::StatementPrinterFn printer = vouchers::statementPrinter(job.printer);
    // A printer name that was never registered gives PrinterMissing. The notice is told whether
    // the missing name was the default one.
    if (!printer) {
        out.result = Result::PrinterMissing;
        out.notice = vouchers::StatementPrinterMissingNotice(options.layoutCode,
                                                   job.printer == QLatin1String(kDefaultPrinter));
        return out;
    }
    // The printer's boolean decides between Printed and NotPrinted.
    out.result = printer(job) ? Result::Printed : Result::NotPrinted;
    return out;
}

}  // namespace stockmoves
