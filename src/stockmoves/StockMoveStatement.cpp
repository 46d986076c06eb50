#include "stockmoves/StockMoveStatement.h"

#include "data/Globals.h"
#include "stockmoves/StockMoveKinds.h"

namespace {

const char* const kDefaultPrinter = "Print_PE_Default";

}  // namespace

QString MOVE_STATEMENT_PRINTER_FOR(const QString& layoutCode)
{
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

StatementPrintOutcome PRINT_MV_STATEMENT(const QString& shownVoucherNumber, const QString& kind, const QString& peJr)
{
    using Result = StatementPrintOutcome::Result;
    StatementPrintOutcome out;
    const QString id = QString(shownVoucherNumber).remove(QLatin1Char('-'));
    StatementOptions options;
    options.layoutCode = gStmtFormNo.trimmed();
    options.stockUnit = gStmtStockUnit;
    StatementPrintJob& job = out.job;
    QString error;
    switch (PE_STATEMENT_ROWS(id, options, job.rows, &error)) {
    case StatementRead::Failed:
        out.result = Result::Failed;
        out.notice = StatementReadFailedNotice(error);
        return out;
    case StatementRead::NotFound:
        out.result = Result::NothingToPrint;
        return out;
    case StatementRead::Read: break;
    }
    const struct {
        int column;
        PARTY_ARR* party;
    } parties[] = {{StmtCol::OWN_CODE, &job.supplier}, {StmtCol::CUSTOMER_CODE, &job.receiver}};
    for (const auto& p : parties) {
        switch (PE_PARTY_ROW(job.rows.at(1, p.column), *p.party, &error)) {
        case StatementRead::Failed:
            out.result = Result::Failed;
            out.notice = StatementReadFailedNotice(error);
            return out;
        case StatementRead::NotFound:
            out.result = Result::NothingToPrint;
            return out;
        case StatementRead::Read: break;
        }
        // A stock move's statement names no fax, staff or contacts.
        for (int i = Party::FAX; i < Party::Count; ++i)
            (*p.party)[i] = QString();
    }
    job.printer = MOVE_STATEMENT_PRINTER_FOR(options.layoutCode);
    job.balanceText = QString::fromLatin1("*************");
    job.numberText = STATEMENT_VOUCHER_NUMBER(id);
    job.maskText = MoveStatementHeading(kind, peJr);
    const StatementPrinterFn printer = statementPrinter(job.printer);
    if (!printer) {
        out.result = Result::PrinterMissing;
        out.notice = StatementPrinterMissingNotice(options.layoutCode,
                                                   job.printer == QLatin1String(kDefaultPrinter));
        return out;
    }
    printer(job);
    out.result = Result::Printed;
    return out;
}
