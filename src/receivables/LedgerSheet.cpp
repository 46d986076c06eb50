/*
 * Turns an opening balance and the period's records into ledger rows, and runs the read that feeds
 * them. ReadLedgerSheet takes the opening balance from CT_BALANCE_AT, runs LedgerQuery, maps each
 * row through the caller's reader and passes the records to BuildLedgerSheet. There a SheetBuilder
 * keeps a RunningLedger for the balance, plus Sums for the month and the period. For each record
 * it writes any discount the RunningLedger hands back, closes the month when the month changes,
 * then adds the entry; finish flushes the last discount and the last month.
 */
#include "receivables/LedgerSheet.h"

#include "common/Balances.h"
#include "common/DbRead.h"
#include "common/RunningLedger.h"

#include <QDate>

namespace receivables {

namespace {

using namespace LedgerCol;

// A zero amount shows as an empty cell, so a settlement row leaves the voucher columns blank and a
// voucher line leaves the payment column blank.
QString figure(hv::Decimal v)
{
    return v.isZero() ? QString() : v.toText();
}

QStringList emptyCells()
{
    QStringList cells;
    for (int c = 0; c < Count; ++c)
        cells << QString();
    return cells;
}

// Sums of the amount columns over the rows of a month (AMT, TAX, RAISE, LOWER).
struct Sums {
    hv::Decimal amt, tax, raise, lower;
    Sums& operator+=(const Sums& o)
    {
        amt += o.amt;
        tax += o.tax;
        raise += o.raise;
        lower += o.lower;
        return *this;
    }
};

// The sheet as it grows: the carried row, then per record its due discount, the month's closing
// rows when the month changes and its entry row, with the running balance and the sums.
class SheetBuilder {
public:
    SheetBuilder(const QString& opening, const LedgerShape& shape)
        : shape_(shape), opening_(hv::Decimal::fromText(opening)), ledger_(opening_)
    {
        LedgerRow carried{LedgerRow::Kind::Carried, emptyCells()};
        carried.cells[DATE] = QStringLiteral("[이월]");
        carried.cells[BALANCE] = opening;
        view_.rows.push_back(carried);
    }

    void add(const LedgerRecord& r, QString* monthKey)
    {
        // A discount handed back here belongs to the voucher before this record, so it is written
        // before the month check: it lands in that voucher's month and takes its date and kind.
        if (const auto due = ledger_.next(r.id, r.discount))
            addDiscount(*due);
        // The month key is the first seven characters of the date, year and month.
        if (r.date.left(7) != *monthKey) {
            closeMonth();
            *monthKey = r.date.left(7);
        }
        addEntry(r);
    }

    LedgerView finish()
    {
        // The last voucher's discount is flushed before the final month closes, so it counts in
        // that month.
        if (const auto due = ledger_.finish())
            addDiscount(*due);
        // The final month always closes, even with no records, giving zero month sums and a
        // cumulative balance equal to the opening.
        closeMonth();
        view_.ok = true;
        view_.closing = ledger_.balance();
        return view_;
    }

private:
    void addEntry(const LedgerRecord& r)
    {
        LedgerRow row{LedgerRow::Kind::Entry, emptyCells()};
        row.cells[DATE] = r.date;
        row.cells[KIND] = r.kind;
        row.cells[NAME] = r.name;
        row.cells[SPEC] = r.spec;
        // A quantity text of exactly "0", as settlement rows carry, shows blank.
        row.cells[QTY] = r.qty == QLatin1String("0") ? QString() : r.qty;
        row.cells[UP] = figure(r.up);
        row.cells[AMT] = figure(r.amt);
        row.cells[TAX] = figure(r.tax);
        row.cells[RAISE] = figure(r.raise);
        row.cells[LOWER] = figure(r.lower);
        // The balance cell is the running ledger's value after this row is posted.
        row.cells[BALANCE] = ledger_.post(r.raise, r.lower).toText();
        row.cells[MEMO] = r.memo;
        month_ += Sums{r.amt, r.tax, r.raise, r.lower};
        // Date and kind are kept for a discount row that may follow this voucher.
        lastDate_ = r.date;
        lastKind_ = r.kind;
        view_.rows.push_back(row);
    }

    void addDiscount(const RunningLedger::DueDiscount& due)
    {
        LedgerRow row{LedgerRow::Kind::Discount, emptyCells()};
        row.cells[DATE] = lastDate_;
        row.cells[KIND] = lastKind_;
        row.cells[NAME] = RunningLedger::discountLabel(due.id);
        // The discount goes in negated: a discount of 100 in the raise column shows -100 and
        // lowers the month sum and the cumulative balance by 100. In the lower column the same
        // -100 raises the cumulative balance by 100.
        const hv::Decimal amount = -due.discount;
        if (shape_.discountReducesRaise(lastKind_)) {
            row.cells[RAISE] = amount.toText();
            month_.raise += amount;
            row.cells[BALANCE] = ledger_.post(amount, hv::Decimal()).toText();
        } else {
            row.cells[LOWER] = amount.toText();
            month_.lower += amount;
            row.cells[BALANCE] = ledger_.post(hv::Decimal(), amount).toText();
        }
        view_.rows.push_back(row);
    }

    // "[월계]" and "[누계]".
    void closeMonth()
    {
        LedgerRow m{LedgerRow::Kind::Month, emptyCells()};
        m.cells[DATE] = QStringLiteral("[월계]");
        // The month is added to the period total before either row is filled, so the cumulative
        // row includes it.
        total_ += month_;
        LedgerRow c{LedgerRow::Kind::Cumulative, emptyCells()};
        c.cells[DATE] = QStringLiteral("[누계]");
        // The supply and tax sums stay blank unless the shape asks for them.
        if (shape_.sumSupplyAndTax) {
            m.cells[AMT] = month_.amt.toText();
            m.cells[TAX] = month_.tax.toText();
            c.cells[AMT] = total_.amt.toText();
            c.cells[TAX] = total_.tax.toText();
        }
        m.cells[RAISE] = month_.raise.toText();
        m.cells[LOWER] = month_.lower.toText();
        c.cells[RAISE] = total_.raise.toText();
        c.cells[LOWER] = total_.lower.toText();
        // The cumulative balance is worked out from the opening and the period totals, not taken
        // from the running ledger.
        c.cells[BALANCE] = (opening_ + total_.raise - total_.lower).toText();
        view_.rows.push_back(m);
        view_.rows.push_back(c);
        month_ = Sums();
    }

    const LedgerShape& shape_;
    hv::Decimal opening_;
    RunningLedger ledger_;
    LedgerView view_;
    Sums month_, total_;
    QString lastDate_, lastKind_;
};

}  // namespace

LedgerView BuildLedgerSheet(const QString& opening, const std::vector<LedgerRecord>& records, const LedgerShape& shape)
{
    SheetBuilder sheet(opening, shape);
    // Seeded with the first record's month, so no empty month closes before the first entry.
    QString monthKey = records.empty() ? QString() : records.front().date.left(7);
    for (const LedgerRecord& r : records)
        sheet.add(r, &monthKey);
    return sheet.finish();
}

Sql LedgerQuery(bool receivable, bool payable, const QString& code, const QString& from, const QString& to)
{
    // '~' sorts after digits, blanks and colons, so `to` followed by '~' lies above every time on
    // the last day and below the next day.
    const QString last = to + QLatin1Char('~');  // a stored date with a time still lies within the last day
    QStringList kinds, rows;
    // Both flags may be set, as the combined ledger does; each adds its voucher kind and its
    // settlement condition.
    if (receivable) {
        kinds << QStringLiteral("'13'");
        rows << QStringLiteral("AC.AC_FNCD1 IN ('111050','211060') OR AC.AC_GU = '15'");
    }
    if (payable) {
        kinds << QStringLiteral("'23'");
        rows << QStringLiteral("AC.AC_FNCD1 IN ('211010','113010') OR AC.AC_GU = '25'");
    }
    // A voucher's lines carry its date; the vouchers are narrowed by their own date too, as the
    // balances count them, and so that the customer's date-ordered index reads the period only.
    const QString text = QStringLiteral(
        "SELECT SUBSTR(PS.PS_DATE, 1, 10) AS D, 'P', PE.PE_JR, PE.PE_GU, PS.PR_NAME, PS.PR_STD, PS.PS_SQTY, PS.PR_UNT, "
        "PS.PS_UP, PS.PS_AMT, PS.PS_TAX, '', '', 0, PE.PE_ID AS ID, PE.PE_DC, PS.PS_NO AS NO, PS.PS_MEMO "
        "FROM PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID "
        "WHERE PE.PE_GU IN (%1) AND PE.PE_CK > '0' AND PE.PE_CTCODE = ? AND PE.PE_PDATE >= ? AND PE.PE_PDATE < ? "
        "AND PS.PS_DATE >= ? AND PS.PS_DATE < ? "
        "UNION ALL "
        "SELECT SUBSTR(AC.AC_PDATE, 1, 10), 'A', '', AC.AC_GU, COALESCE(FN.FN_NAME, ''), AC.AC_REM1, 0, '', 0, 0, 0, "
        "AC.AC_DC, AC.AC_FNCD1, AC.AC_AMT, AC.AC_ID, 0, AC.AC_NO, '' "
        "FROM AC LEFT JOIN FN ON FN.FN_CD1 = AC.AC_FNCD1 AND FN.FN_CD2 = AC.AC_FNCD2 "
        "WHERE (%2) AND AC.AC_CTCODE = ? AND AC.AC_PDATE >= ? AND AC.AC_PDATE < ? "
        "ORDER BY D, ID, NO").arg(kinds.join(QLatin1Char(',')), rows.join(QStringLiteral(" OR ")));
    // Values are bound in placeholder order: code and period for the vouchers, the period again
    // for their lines, then code and period for the settlements. Both branches fill the same
    // LedgerField columns, with fixed filler values where a source has none.
    return Sql(text, {code, from, last, from, last, code, from, last});
}

bool IsReceivableSettlement(const QString& fncd1, const QString& gu)
{
    return fncd1 == QLatin1String("111050") || fncd1 == QLatin1String("211060") || gu == QLatin1String("15");
}

bool IsPayableSettlement(const QString& fncd1, const QString& gu)
{
    return fncd1 == QLatin1String("211010") || fncd1 == QLatin1String("113010") || gu == QLatin1String("25");
}

hv::Decimal SettledAmount(bool receivable, const QString& dc, const QString& fncd1, hv::Decimal amount)
{
    // Money in on the receivable side is a debit of a means account or a credit of the receivable
    // accounts; money out on the payable side a credit of a means account or a debit of the
    // payable accounts.
    const bool ownAccount = receivable ? (fncd1 == QLatin1String("111050") || fncd1 == QLatin1String("211060"))
                                       : (fncd1 == QLatin1String("211010") || fncd1 == QLatin1String("113010"));
    // On the receivable side, a debit to a means account gives +amount, a receipt. A credit to
    // 111050 also gives +amount, and a debit to 111050 gives -amount.
    const bool moneySide = dc == (receivable ? QLatin1String("D") : QLatin1String("C"));
    return moneySide != ownAccount ? amount : -amount;
}

LedgerView ReadLedgerSheet(const LedgerRead& read, const LedgerRowReader& toRecord, const LedgerShape& shape)
{
    LedgerView view;
    bool ok = false;
    // A failed balance read returns before the query runs, so the view has no rows at all.
    const QString opening = CT_BALANCE_AT(LedgerOpeningDate(read.from), read.code, read.balanceSide, &ok);
    if (!ok) {
        view.error = QStringLiteral("이월잔액을 읽을 수 없습니다.");
        return view;
    }
    const hv::ReadRows r = hv::readRows(LedgerQuery(read.receivable, read.payable, read.code, read.from, read.to));
    if (!r.ok) {
        // Building with no records gives the carried row followed by zero month rows; only the
        // carried row is kept.
        view = BuildLedgerSheet(opening, {}, shape);
        view.rows.resize(1);  // the carried-forward row: no total row stands for rows never read
        view.ok = false;
        view.error = r.error;
        return view;
    }
    std::vector<LedgerRecord> records;
    // Rows are numbered from 1, and each record gets every LedgerField column, in order.
    records.reserve(static_cast<size_t>(r.rows));
    for (int i = 1; i <= r.rows; ++i) {
        QStringList fields;
        for (int c = 0; c < LedgerField::Count; ++c)
            fields << r.at(i, c);
        records.push_back(toRecord(fields));
    }
    return BuildLedgerSheet(opening, records, shape);
}

QString LedgerOpeningDate(const QString& from)
{
    // Only the first ten characters are parsed, so a start with a time part still works; an
    // invalid start gives "".
    const QDate d = QDate::fromString(from.left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d.addDays(-1).toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QStringList LedgerPreviewHead(const LedgerHeadInput& in)
{
    // The period line keeps a blank after its closing parenthesis.
    return {in.caption,
            in.key,
            QStringLiteral("( 기간 : ") + in.from + QStringLiteral(" ~ ") + in.to + QStringLiteral(" ) "),
            QStringLiteral("거래처 : ") + in.name,
            QStringLiteral("대  표 : ") + in.ceo,
            QStringLiteral("전  화 : ") + in.phone,
            QStringLiteral("팩  스 : ") + in.fax,
            QStringLiteral("주  소 : ") + in.address,
            in.balanceCaption + QStringLiteral(" : ") + in.balance,
            QString()};
}

}  // namespace receivables
