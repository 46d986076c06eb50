#pragma once
// The statement of a completed stock-move voucher: its lines and parties read back from the
// database (what was last saved), a heading of the kind and direction, balances always masked,
// handed to the statement printer of the layout setting Z201 (gStmtFormNo) by the table of
// stock moves (MOVE_STATEMENT_PRINTER_FOR), which differs from the trade voucher's.
#include "vouchers/StatementData.h"

#include <QString>

namespace stockmoves {

// "1-001", "1-002", "1-003", "1-998", "1-B98" and "1-999" have printers of their own
// ("Print_PE_1001" ...); every other code prints through "Print_PE_Default".
QString MOVE_STATEMENT_PRINTER_FOR(const QString& layoutCode);

// The job of a stock move: one statement row per line (19 columns, the line memo in column
// 14, the stock unit when ZA10 is 1, the barcode for layout "1-B98"), the own company as
// supplier and the counterpart as receiver (elements 1 to 8; fax, staff and contacts empty),
// the balance "*************", the number "[ YYYYMMDD-KK-NNNN-USER ]" and the heading as the
// mask text. Result: NothingToPrint when the voucher has no line or a party has no customer
// row (nothing is said), Failed on a failed read, PrinterMissing when the layout's printer is
// not plugged in, NotPrinted when the printer printed nothing whole (cancelled or failed; the
// printer has shown why), else Printed.
vouchers::StatementPrintOutcome PRINT_MV_STATEMENT(const QString& shownVoucherNumber, const QString& kind, const QString& peJr);

}  // namespace stockmoves
