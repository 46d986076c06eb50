#pragma once
// The rules of the customer ledger card window "FRM_PE_CARD": one customer's receivable
// ledger of a period (confirmed sales voucher lines, a discount row after each voucher with a
// discount, and the settlement lines on the receivable side) with a running balance from a
// carried-forward row; the customer block and the card position the card print needs; and the
// reset of a customer's printed marks.
//
// Every statement binds the customer code. Balances are exact.
#include "data/Sql.h"
#include "platform/Notice.h"
#include "printing/LedgerCardSheet.h"
#include "vouchers/VoucherList.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace hv {
class Grid;
}

namespace vouchers {

// Columns of the card grid.
namespace CardCol {
enum Index : int { TICK, DATE, NAME, QTY, UP, TOTAL, SETTLED, BALANCE, CT_CODE, PE_ID, PS_NO, YN, Count };
}  // namespace CardCol

// Widths in twips; 0 hides the column.
const std::vector<VoucherListColumn>& CardColumns();

// The texts of a tick in column 0.
QString CardTicked();    // "1"
QString CardUnticked();  // "0"

// The customer block of the window.
struct CardCustomer {
    bool found = false;
    QString code, name, ceo, phone, fax, zip, address, regNo, zone, staff;
};
// The customer's row with its region and staff member in charge; found false when there is no
// such customer (or the read failed, *ok then false).
CardCustomer LOAD_CARD_CUSTOMER(const QString& code, bool* ok = nullptr);

// The start line of the next print: the stored last line + 1, or 1 when the customer has no
// card position.
int CardStartLine(const QString& code, bool* ok = nullptr);

// CARD_POS_ARR: the customer's card row as four texts (code, last line, card number, date);
// empty texts but the code when there is none.
QStringList CardPosition(const QString& code, bool* ok = nullptr);

// CARD_HEAD_ARR: name, region, registration number, representative, address, phone (with
// " F/" and the fax when there is one), staff member.
QStringList CardHead(const CardCustomer& customer);

// The day before the first day of the period, "YYYY-MM-DD": the opening balance is taken at
// its end.
QString CardOpeningDate(const QDate& from);

// The ledger lines of the period in the twelve columns of the grid's fields (printed mark
// 1/0, date, name, quantity, unit price, line total, settlement, 0, customer, id, line number,
// discount), by stored date, id and line number.
Sql CardRowsQuery(const QString& code, const QDate& from, const QDate& to);

struct CardView {
    bool ok = false;  // false when the lines could not be read: the carried-forward row alone
    std::vector<std::vector<QString>> rows;  // the carried-forward row first
    QString balance;  // the balance at the end of the period in gAmtFormat
};

// Builds the grid rows from the opening balance and the records of CardRowsQuery: the carried-
// forward row (ticked when startLine is above 1), then every record with its running balance,
// a discount row after the last line of each voucher with a discount.
CardView BuildCardRows(const QString& openingBalance, const std::vector<std::vector<QString>>& records,
                       int startLine);

// The view: the opening balance at the end of the day before the period (CT_BALANCE_AT, side
// "13") and the rows of the period.
CardView SHOW_CARD_ROWS(const QString& code, const QDate& from, const QDate& to, int startLine);

// The question before a reset, naming the customer.
hv::Notice CardResetQuestion(const QString& code, const QString& name);

struct CardResetOutcome {
    bool ok = false;
    hv::Notice notice;  // "작업이 완료되었습니다." or the failure
};

// Clears the printed marks of every voucher line and settlement line of the customer and
// deletes its card position, in one transaction. A rolled-back reset reports a failure.
CardResetOutcome RESET_CARD(const QString& code);

// A number box of the window as a whole number, halves to even; a blank or no number gives 0.
int CardWholeNumber(const QString& text);

// The copies stored on Enter in "인쇄매수": the box's text, or "1" when its value is not above 0.
QString CardCopiesToStore(const QString& text);

// The card print's run from the window's grid (row 0 the headings, row 1 brought forward), the
// customer's card position (CARD_POS_ARR) and the job's header, margins, start line and copies.
printing::CardRun CardRunOf(const hv::Grid& grid, const QStringList& head, const QStringList& position, int left,
                            int top, int startLine, int copies);

struct CardPrintSave {
    bool ok = false;
    QString error;
};

// After a card print that the printer took whole, in one transaction: the printed voucher and
// settlement lines are marked printed, and when the run moved the card its position is stored
// with today's date. Nothing is written when any step fails.
CardPrintSave SaveCardPrint(const QString& code, const printing::CardRun& run, const printing::CardPlan& plan);

// The grid rows the plan printed: ticked and marked "Y".
void MarkPrintedRows(hv::Grid& grid, const printing::CardPlan& plan);

}  // namespace vouchers
