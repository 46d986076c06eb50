#pragma once
// Balances at a date: the base years of the opening balances and the opening
// stock, a customer's receivable/payable balance and an account's balance.
// All read through gDBPro. Each takes an optional ok flag: false when a read
// failed (the text is then ""), so that a caller can tell a failure from a
// balance that has nothing to add up.
#include <QString>

// The highest BF_YYYY of the opening balances that is not after the date's year (its first
// four characters); gFirstCarryYear when there is none; "" when the read fails.
QString BF_BASE_YEAR(const QString& date, bool* ok = nullptr);

// The same for the opening stock: the highest BIV_TYEAR not after the date's year;
// gFirstCarryYear when there is none; "" when the read fails.
QString BIV_BASE_YEAR(const QString& date, bool* ok = nullptr);

// A customer's balance at the end of a date ("YYYY-MM-DD") as plain decimal text. Side "13" the
// receivable (sales less receipts), "23" the payable (purchases less payments), any other text
// both sides (receivable less payable). It is the customer's opening amount of the base year
// (BF_BASE_YEAR of the date) plus the daily movements from that year's first day through the
// date. "" when no opening row and no movement counts, and "" with *ok false when a read fails.
// The movements before the date's month are read from the months kept per customer and side
// (data/KeptBalances.h), so the cost does not grow with the years since the base year.
QString CT_BALANCE_AT(const QString& date, const QString& customerCode, const QString& side, bool* ok = nullptr);

// The balance of one account key (eight digits) at the end of a date: the base year's opening
// balance of the key (debit positive) plus the settlement rows from the base year's first day
// through the date that are booked to the key (debit positive) or are of the cash kinds "71"/"72"
// on another account (credit positive). "" when there is nothing to add up or a read fails.
// The months before the date's month are read from the months kept per account.
QString FN_BALANCE_AT(const QString& date, const QString& accountKey, bool* ok = nullptr);
