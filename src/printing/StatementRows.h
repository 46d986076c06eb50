#pragma once
// The rows of a trade statement, with the parties and the balance, as a statement printer takes
// them: texts as they are shown, figures as typed values. Whoever holds a voucher fills them
// from what it stored; the printer adds the figures up and formats each figure once, for the
// page, by the statement settings.
//
// A row carries every field of a statement row in its order (item name, specification,
// quantity, unit price, supply value, VAT, date, person in charge, discount, total, print
// status, memo, own code, customer code, line memo, cash, voucher memo, stock unit, barcode),
// so that a voucher's rows are handed over as they are. The voucher fields (date to memo, the
// codes, cash and the second memo) are the same on every row.
#include "platform/Decimal.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace printing {

// A figure of a row; none when nothing is stored, which prints blank.
using StatementFigure = std::optional<hv::Decimal>;

struct StatementRow {
    QString itemName;
    QString spec;
    StatementFigure qty;
    StatementFigure unitPrice;
    StatementFigure supply;
    StatementFigure vat;
    QString date;
    QString person;
    StatementFigure discount;  // the voucher's
    StatementFigure total;     // the voucher's total; a summed row's own gross amount
    QString printStatus;       // "1": printed for the first time
    QString memo;
    QString ownCode;
    QString customerCode;
    QString lineMemo;          // or the lot, as the voucher grid shows it
    StatementFigure cash;      // the voucher's cash part; a summed row's share of it
    QString voucherMemo;
    QString unit;              // printed after the quantity
    QString barcode;
};

// The rows of a statement in print order.
using StatementRows = std::vector<StatementRow>;

// Everything a statement printer is handed.
struct StatementInput {
    StatementRows lines;   // the voucher's rows in print order (line 1 first)
    QStringList supplier;  // elements 0..12, element 0 unused
    QStringList receiver;
    // The receiver's current balance; none when it is not shown (it prints blank, and so does
    // the previous balance worked out from it).
    std::optional<hv::Decimal> balance;
    QString numberText;  // printed unchanged at the top right
    QString maskText;    // not blank: the layout's figures of the balance block are masked
    // The caller shows a mask in place of the balance (a stock move has none): the current and
    // the previous balance both print masked.
    bool balanceMasked = false;

    static QString element(const QStringList& party, int i);
};

}  // namespace printing
