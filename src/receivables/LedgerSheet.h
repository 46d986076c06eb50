#pragma once
// The sheet both customer ledgers build: a carried-forward row with the opening balance, every
// voucher line and settlement row of the period with the running balance, a discount row after
// the last line of each voucher with a discount, and at the end of every month a "[월계]" row and
// a "[누계]" row. Figures stay numbers all the way: cells hold plain decimal text (the grid's
// column formats show them), every sum and balance is added from the numbers, never from a
// shown text. The one-sided ledger and the combined ledger differ in their reads, their kind
// texts and where a discount goes; the sheet is the same.
#include "data/Sql.h"
#include "platform/Decimal.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace receivables {

// Columns of a ledger grid.
namespace LedgerCol {
enum Index : int { DATE, KIND, NAME, SPEC, QTY, UP, AMT, TAX, RAISE, LOWER, BALANCE, MEMO, Count };
}  // namespace LedgerCol

// One record read for the sheet: a voucher line or a settlement row.
struct LedgerRecord {
    QString date;  // "YYYY-MM-DD"
    QString kind;  // the kind text
    QString name;  // product name or account name
    QString spec;  // specification or remark
    QString qty;   // as shown in the quantity column ("" none)
    hv::Decimal up, amt, tax;
    hv::Decimal raise;  // what raises the balance (column RAISE)
    hv::Decimal lower;  // what lowers it (column LOWER)
    QString id;         // voucher or settlement id, as text
    hv::Decimal discount;  // the voucher's discount, 0 for a settlement
    QString memo;
};

struct LedgerRow {
    enum class Kind { Carried, Entry, Discount, Month, Cumulative };
    Kind kind = Kind::Entry;
    QStringList cells;  // LedgerCol::Count cells
    // The rows shown in the total-row colour.
    bool isTotal() const { return kind == Kind::Carried || kind == Kind::Month || kind == Kind::Cumulative; }
};

struct LedgerView {
    bool ok = false;  // false: the read failed; rows hold the carried-forward row alone
    QString error;    // the reason of a failed read
    std::vector<LedgerRow> rows;
    hv::Decimal closing;  // opening + everything raised − everything lowered (when ok)
};

struct LedgerShape {
    // The month rows sum the supply amount and VAT columns too (the one-sided ledger).
    bool sumSupplyAndTax = true;
    // Whether a voucher's discount, given the kind text of its last line, reduces what raised
    // the balance (column RAISE) or what lowered it (column LOWER).
    std::function<bool(const QString& kind)> discountReducesRaise = [](const QString&) { return true; };
};

// Builds the sheet from the opening balance text (as CT_BALANCE_AT returns it, "" for none) and
// the records in ledger order (date, id, line number).
LedgerView BuildLedgerSheet(const QString& opening, const std::vector<LedgerRecord>& records,
                            const LedgerShape& shape = {});

// The read both ledgers run: the confirmed voucher lines of the customer on the chosen sides and
// the settlement rows of those sides, in the period (both ends included), ordered by date, id and
// line number. A settlement whose account has no row in the chart of accounts is kept (its
// account name is then empty), as the balances count it. Fields by LedgerField. The customer
// code and the dates are bound values.
namespace LedgerField {
enum Index : int { DATE, SOURCE, JR, GU, NAME, SPEC, QTY, UNIT, UP, AMT, TAX, AC_DC, FNCD1, AC_AMT, ID, DISCOUNT, NO, MEMO, Count };
}  // namespace LedgerField
Sql LedgerQuery(bool receivable, bool payable, const QString& code, const QString& from, const QString& to);
// SOURCE of a voucher line ("P") and of a settlement row ("A").
inline const QString kVoucherSource = QStringLiteral("P");

// The settlement rows of each side: the receivable side's accounts or kind "15", the payable
// side's accounts or kind "25".
bool IsReceivableSettlement(const QString& fncd1, const QString& gu);
bool IsPayableSettlement(const QString& fncd1, const QString& gu);
// By how much a settlement row lowers the customer's receivable (receivable true: a receipt is
// positive) or payable (false: a payment is positive), as the balance views count it.
hv::Decimal SettledAmount(bool receivable, const QString& dc, const QString& fncd1, hv::Decimal amount);

// Reads the opening balance (CT_BALANCE_AT of `balanceSide` at the end of the day before
// `from`) and the records of LedgerQuery, turns each read row into a record and builds the
// sheet. A failed read gives ok false with the reason: no rows when the opening balance could
// not be read, the carried-forward row alone when the records could not.
struct LedgerRead {
    QString balanceSide;  // "13", "23", or "" for both sides netted
    bool receivable = true, payable = false;
    QString code, from, to;
};
using LedgerRowReader = std::function<LedgerRecord(const QStringList& fields)>;
LedgerView ReadLedgerSheet(const LedgerRead& read, const LedgerRowReader& toRecord, const LedgerShape& shape);

// The day before the period start, "YYYY-MM-DD", at whose end the opening balance stands.
QString LedgerOpeningDate(const QString& from);

// The ten header lines the print preview takes from a ledger window: title, report key, period,
// the customer block (name, representative, phone, fax, address), the balance line and an
// empty line; no program-id line.
struct LedgerHeadInput {
    QString caption, key, from, to, name, ceo, phone, fax, address, balanceCaption, balance;
};
QStringList LedgerPreviewHead(const LedgerHeadInput& in);

}  // namespace receivables
