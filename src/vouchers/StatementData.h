#pragma once
// The trade statement of a stored sales voucher as the statement printers take it: the
// statement rows PE_PRINT_ROWS (the printing rules' rows, figures typed), the supplier and
// receiver PARTY_ARR, the customer's balance and the printed voucher number, handed to the
// printer that the layout setting Z201 (gStmtFormNo) chooses. Everything is read back from the
// database (what was last saved, never what a window shows); nothing is written.
//
// The printers themselves are plugged in by name (setStatementPrinter). A layout whose printer
// is not plugged in is reported as such, never printed to nowhere.
#include "data/DocumentArrays.h"
#include "platform/Notice.h"
#include "printing/StatementRows.h"
#include "vouchers/NamedPrinters.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace vouchers {

// One party of a statement: elements 1 to 12 (element 0 is not used).
namespace Party {
enum Index : int {
    NAME = 1, REG_NO, CEO, ADDRESS, BUSINESS_TYPE, BUSINESS_ITEM, PHONE, MEMO, FAX, STAFF, CONTACT, CONTACT_PHONE,
    Count
};
}  // namespace Party
using PARTY_ARR = TextRow<Party::Count>;

// Columns of a statement row.
namespace StmtCol {
enum Index : int {
    ITEM_NAME, SPEC, QTY, UNIT_PRICE, SUPPLY, VAT, DATE, PERSON, DISCOUNT, TOTAL, PRINT_STATUS, VOUCHER_MEMO,
    OWN_CODE, CUSTOMER_CODE, LINE_MEMO, CASH, VOUCHER_MEMO_2, UNIT, BARCODE,
    PerLineCount,               // 19 columns, one row per voucher line
    SummedCount = PerLineCount + 2  // 21 columns, one row per group of equal lines (19 and 20 empty)
};
}  // namespace StmtCol

// The statement rows of one voucher: lines 0..N, line 0 present and empty, lines 1..N the rows;
// columns 0..K-1. Each row is the statement printers' row, its figures typed (read once from
// the stored values); an element of a column reads as its text, numbers unformatted, and is
// written from a stored text, both through one conversion of the column (statementElement,
// setStatementElement).
class StatementData {
public:
    void redim(int lastLine, int columns)
    {
        rows_.assign(static_cast<size_t>(lastLine < 0 ? 0 : lastLine), printing::StatementRow());
        cols_ = columns < 0 ? 0 : columns;
    }
    int upperBound() const { return static_cast<int>(rows_.size()); }
    int columns() const { return cols_; }
    // Lines 1..N.
    printing::StatementRow& row(int line) { return rows_[static_cast<size_t>(line - 1)]; }
    const printing::StatementRow& row(int line) const { return rows_[static_cast<size_t>(line - 1)]; }
    // The rows as the printers take them, line 1 first.
    const printing::StatementRows& rows() const { return rows_; }
    // Element text; "" outside the array and on line 0.
    QString operator()(int line, int col) const { return at(line, col); }
    QString at(int line, int col) const;
    void set(int line, int col, const QString& stored);

private:
    printing::StatementRows rows_;
    int cols_ = 0;
};
// Its name in the document arrays, kept so that a search for it lands here.
using PE_PRINT_ROWS = StatementData;

// The text of column `col` of a row (numbers plain, "" for a figure not stored), and the row's
// column set from a stored text. Columns beyond the row's 19 fields read "" and take nothing.
QString statementElement(const printing::StatementRow& row, int col);
void setStatementElement(printing::StatementRow& row, int col, const QString& stored);

enum class StatementRead { Read, NotFound, Failed };

// The party query: the CT row of the code with its CTMEMO memo and the name and phone of the
// staff member in charge, as elements 1..12. NotFound (no CT row) leaves an empty party.
StatementRead PE_PARTY_ROW(const QString& customerCode, PARTY_ARR& party, QString* error = nullptr);

// The settings that shape the statement rows.
struct StatementOptions {
    QString layoutCode;   // Z201, trimmed: "1-B98" adds the barcode column
    QString sumLines;     // ZA01: "1" sums equal lines; every other value gives one row per line
    int stockUnit = 0;    // ZA10: 1 puts the line's unit into column 17 (one row per line only)
    bool lotColumn = false;  // the voucher grid shows its lot column (ZF14): column 14 is the lot
    int columns = StmtCol::PerLineCount;  // of the rows one per line (the short statement's 16)
};
// The options as the start-up loaded them.
StatementOptions CurrentStatementOptions();

// The statement rows of the stored voucher, in line-number order.
// One row per line: options.columns columns (19); column 9 the voucher total and column 15 its
// cash part (total less discount when paid in cash, else 0) on every row.
// Summed ("1"): one row per group of lines of equal item name, specification, unit price and
// line memo (or lot), in the order of each group's first line; quantity, supply value, VAT and
// column 9 (supply value plus VAT) summed; 21 columns, 16 to 20 empty. Column 15 carries each
// group's gross amount when paid in cash (else 0), the first row less the difference to the
// voucher's cash part, so that the rows add up to the voucher's cash part exactly.
// NotFound: the voucher has no stored line.
StatementRead PE_STATEMENT_ROWS(const QString& peId, const StatementOptions& options, PE_PRINT_ROWS& rows,
                                QString* error = nullptr);

// The printer of a layout code (exact comparison, case included) and the variant text handed
// to it: "1-004" and "1-992" hand "1-004"; every other code hands "". Any code outside the
// table, the empty one included, chooses "Print_PE_Default".
struct StatementPrinterChoice {
    QString printer;
    QString variant;
};
StatementPrinterChoice STATEMENT_PRINTER_FOR(const QString& layoutCode);

// "[ YYYYMMDD-KK-NNNN-USER ]" from a voucher id; a short user part gives a short last group.
QString STATEMENT_VOUCHER_NUMBER(const QString& peId);

// Everything a statement printer is called with (the printer device is the printer's own).
struct StatementPrintJob {
    QString printer;
    QString variant;      // Print_PE_1001 and Print_PE_1997 only
    PARTY_ARR supplier;
    PE_PRINT_ROWS rows;
    PARTY_ARR receiver;
    std::optional<hv::Decimal> balance;  // the customer's balance after the voucher; none when hidden
    QString balanceText;  // the same in gAmtFormat; "" when hidden
    QString numberText;
    QString maskText;     // always "" from the voucher window
};
// True when the statement went to the printer whole; false when the print was cancelled or the
// printer failed (the printer has shown its failure).
using StatementPrinterFn = std::function<bool(const StatementPrintJob&)>;

// The job as the statements drawn on blank paper take it (rows and balance as they are).
printing::StatementInput DrawnStatementInput(const StatementPrintJob& job);

// Plugs a printer in under its name ("Print_PE_1001", ..., "Print_PE_Default"); an empty
// function takes it out again.
void setStatementPrinter(const QString& printer, StatementPrinterFn fn);
StatementPrinterFn statementPrinter(const QString& printer);

struct StatementPrintOutcome {
    enum class Result {
        Printed,         // the layout's printer printed the statement
        NotPrinted,      // the layout's printer ran but printed nothing whole: cancelled or failed
        NothingToPrint,  // no stored line: nothing printed, nothing to show
        Refused,         // the stored voucher is in the editing state
        PrinterMissing,  // the job is complete but the layout's printer is not available yet
        Failed           // a read failed; nothing printed
    };
    Result result = Result::NothingToPrint;
    hv::Notice notice;  // what the window shows (empty text: nothing)
    StatementPrintJob job;
};

// The notices of a statement print: a read that failed (with its reason), and a layout whose
// printer is not plugged in ("기본양식" for the default one, else "양식 [code]").
hv::Notice StatementReadFailedNotice(const QString& why);
hv::Notice StatementPrinterMissingNotice(const QString& layoutCode, bool defaultLayout);

// The statement print of the voucher window: the voucher number as the window shows it
// (masked; every "-" is removed), its voucher date and its kind (the balance side).
// The balance is the customer's at the voucher date on the side of the kind ("13" receivable),
// on both sides when gBalanceAllKinds is 1, and not read at all when gHideBalance is 1.
StatementPrintOutcome PE_PRINT_STATEMENT(const QString& shownVoucherNumber, const QDate& voucherDate,
                                         const QString& peGu);

}  // namespace vouchers
