#pragma once
// Balances by customer at a date ("거래처별잔액"): every customer's net balance (what it owes the
// company less what the company owes it) at the end of the date, with the month of the date and
// the month before it, each as the balance carried in, the sales, the receipts, the purchases and
// the payments; and the month print of the current month through the work table REP1.
//
// The figures come from one read over all customers, added up by customer: the opening balances
// of the base year (BF_BASE_YEAR of the date), the months kept per customer and side before the
// previous month (from their running totals), and the vouchers and settlement rows from the
// previous month's first day through the date. They are the same parts the single customer's
// balance (CT_BALANCE_AT, side "") adds up, so each row's balance is that customer's CT_BALANCE_AT.
#include "data/Sql.h"
#include "common/ReportGrid.h"
#include "platform/Decimal.h"
#include "platform/Notice.h"
#include "preview/ReportPrint.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace receivables {

// What moved a customer's net balance in one month.
struct MonthMoves {
    hv::Decimal sales, receipts, purchases, payments;

    // Sales and payments raise the net balance; receipts and purchases lower it.
    hv::Decimal net() const { return sales - receipts - purchases + payments; }
    MonthMoves& operator+=(const MonthMoves& o);
};

// One row of the report (the grid's columns in brackets).
struct CustomerBalance {
    QString name;                 // [0] CT_NAME
    QString phone;                // [1] CT_PHONE
    hv::Decimal carriedPrevious;  // [2] the balance at the end of the month before the previous month
    MonthMoves previous;          // [3..6] the previous month
    hv::Decimal carriedCurrent;   // [7] the balance at the end of the previous month
    MonthMoves current;           // [8..11] the current month through the date
    hv::Decimal balance;          // [12] the balance at the end of the date
    QString code;                 // [13] CT_CODE

    CustomerBalance& operator+=(const CustomerBalance& o);
};

// The grid's columns.
enum BalanceColumn {
    BalName = 0, BalPhone = 1, BalCarriedPrevious = 2, BalCarriedCurrent = 7, BalBalance = 12, BalCode = 13,
    BalColumns = 14
};

// The customers with a balance row at the end of `date` ("YYYY-MM-DD"), by name and then code;
// with leaveOutZero those whose balance is 0 are left out. False with the reason in *error when
// a read fails (no row then).
bool customerBalances(const QString& date, bool leaveOutZero, std::vector<CustomerBalance>* rows,
                      QString* error = nullptr);

// The sum of every column over the rows (name, phone and code empty).
CustomerBalance balancesTotal(const std::vector<CustomerBalance>& rows);

// customerBalances into *rows, and as the grid shows them: the customers, then the total row
// when there is a customer. A failed read gives its reason and no row.
hv::ReportGrid balancesGrid(const QString& date, bool leaveOutZero, std::vector<CustomerBalance>* rows);

// The cells of a customer row: amounts as plain decimal text, a 0 as an empty cell.
QStringList balanceCells(const CustomerBalance& row);
// The cells of the total row: "[합계]" and every sum as plain decimal text.
QStringList balancesTotalCells(const CustomerBalance& total);

// The four header lines of the print preview: title, the report key "REP_PE_52", the base month
// of `date` and the program id.
QStringList balancesPreviewHead(const QString& caption, const QString& date);

// The statements of the month print: REP1 emptied, then one row per customer (the name and the
// current month's carry-over, sales, receipts, purchases, payments and balance), every value bound.
StatementList monthPrintStatements(const std::vector<CustomerBalance>& rows);

// The month print "DR_REP_PE_52" of the rows, through the work database's job "거래처잔액".
// When the work database cannot be opened or a statement fails, `notices` holds its messages
// and nothing is printed; a print without rows says nothing.
struct MonthBalancesPrint {
    preview::ReportPrint print;
    std::vector<hv::Notice> notices;
};
MonthBalancesPrint monthBalancesPrint(const std::vector<CustomerBalance>& rows, const QString& date);

}  // namespace receivables
