#pragma once
// The short trade statement of the reduced voucher window: the statement rows PE_SHORT_ROWS
// (16 columns), the supplier and receiver PARTY_SHORT_ARR (name to phone only) and the
// customer's balance on the day of printing, handed to one of the two short statement printers.
// The layout setting only chooses between them: "1-001" prints onto the pre-printed stationery
// (Print_PE_Short_1001), every other code on plain paper (Print_PE_Short).
//
// Everything is read back from the stored voucher; nothing is written. The printers are plugged
// in by name (setShortStatementPrinter); a printer that is not plugged in is reported as such.
#include "vouchers/StatementData.h"

#include <QDate>
#include <QString>
#include <functional>

namespace vouchers {

// One party of the short statement: elements 1 to 7 (element 0 is not used).
namespace ShortParty {
enum Index : int { NAME = 1, REG_NO, CEO, ADDRESS, BUSINESS_TYPE, BUSINESS_ITEM, PHONE, Count };
}  // namespace ShortParty
using PARTY_SHORT_ARR = TextRow<ShortParty::Count>;

// Lines 0..N (line 0 empty), columns 0..15 in the order of StmtCol up to CASH.
using PE_SHORT_ROWS = PE_PRINT_ROWS;
inline constexpr int kShortStatementColumns = StmtCol::CASH + 1;

// The party of a customer code: name, registration number, representative, both address lines
// joined, business type, business item and phone. NotFound (no CT row) leaves an empty party.
StatementRead GET_PARTY_ROW(const QString& customerCode, PARTY_SHORT_ARR& party, QString* error = nullptr);

// The rows of the stored voucher in line order: the statement rows one per line (see
// PE_STATEMENT_ROWS) as far as column 15, the voucher's cash part (total less discount when paid
// in cash, else 0) on every row.
// NotFound: the voucher has no stored line.
StatementRead PE_SHORT_STATEMENT_ROWS(const QString& peId, PE_SHORT_ROWS& rows, QString* error = nullptr);

// Everything a short statement printer is called with.
struct ShortStatementPrintJob {
    QString printer;  // "Print_PE_Short" or "Print_PE_Short_1001"
    PARTY_SHORT_ARR supplier;
    PE_SHORT_ROWS rows;
    PARTY_SHORT_ARR receiver;
    std::optional<hv::Decimal> balance;  // the customer's balance on the day of printing
    QString balanceText;  // the same in gAmtFormat
    QString extraText;    // Print_PE_Short_1001 only; always "" from the reduced window
};
// True when the statement went to the printer whole (see StatementPrinterFn).
using ShortStatementPrinterFn = std::function<bool(const ShortStatementPrintJob&)>;

// The job as the short statement drawn on blank paper takes it.
printing::StatementInput DrawnStatementInput(const ShortStatementPrintJob& job);

// The printer of a layout code (trimmed): "1-001" the pre-printed stationery, any other the plain one.
QString SHORT_STATEMENT_PRINTER_FOR(const QString& layoutCode);

// Plugs a short printer in under its name; an empty function takes it out again.
void setShortStatementPrinter(const QString& printer, ShortStatementPrinterFn fn);
ShortStatementPrinterFn shortStatementPrinter(const QString& printer);

struct ShortStatementPrintOutcome {
    using Result = StatementPrintOutcome::Result;  // never Refused: the window checks the state
    Result result = Result::NothingToPrint;
    hv::Notice notice;  // what the window shows (empty text: nothing)
    ShortStatementPrintJob job;
};

// The statement print of the reduced window: the voucher number as the window shows it (every
// "-" is removed), its kind (the balance side) and the day of printing (the balance date).
// The printer is chosen by gStmtFormNo.
ShortStatementPrintOutcome PRINT_VOUCHER_ALT(const QString& shownVoucherNumber, const QString& peGu,
                                             const QDate& today);

}  // namespace vouchers
