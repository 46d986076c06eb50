#pragma once
// What the balance reports (balances by customer, aging, credit limits) share: a sum read from
// the database as an exact amount, the cell text of an amount, the month keys counted back from
// a month and the preview header of a report narrowed by staff.
#include "platform/Decimal.h"

#include <QString>
#include <QStringList>

namespace receivables {

// A sum as the database gives it: SQLite adds money kept as REAL in binary floating point, so
// the digits below the fourth decimal (the decimals money is kept to) are noise and are dropped,
// as the single customer's balance (CT_BALANCE_AT) drops them. Empty text is 0.
hv::Decimal SumFigure(const QString& text);

// An amount as a report cell holds it: plain decimal text, no grouping ("1500", "-12.5", "0").
inline QString FigureText(hv::Decimal amount)
{
    return amount.toText();
}

// The month `k` calendar months before the month "YYYY-MM" of `date` (any day): "2006-01" and
// 1 give "2005-12".
QString MonthsBefore(const QString& date, int k);

// The five header lines of the print preview of a report narrowed by staff: title, report key,
// "( 기준년월 : YYYY-MM )" of `date`, "담당자 : " and the staff box as typed ("전체" when empty),
// and the program id line of `programId`.
QStringList StaffPreviewHead(const QString& caption, const QString& key, const QString& date, const QString& staffBox,
                             const QString& programId);

}  // namespace receivables
