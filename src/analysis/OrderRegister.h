#pragma once
// The register of one kind of order document ("REP_PE_11"): estimates "11", sales orders "12",
// purchase requests "21", purchase orders "22". Every document of the kind dated in the period
// that has its terms row and at least one line, and passes the filters, shows as one row with
// every one of its lines below it; the print shows exactly the same documents and lines. The
// customer filter is the customer's code as the look-up returned it; the three text filters
// (reference, delivery place, delivery form) match anywhere in their field, blanks kept, and one
// holding only blanks is ignored.
#include "platform/Decimal.h"
#include "preview/ReportPrint.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace analysis {

struct OrderRegisterFilter {
    QString kind;          // "11", "12", "21", "22"
    QString from, to;      // "YYYY-MM-DD", both included
    QString customerCode;  // "" every customer
    QString memo, place, form;
};

struct OrderRegisterRow {
    bool document = false;  // a document row; else a line row
    QStringList cells;      // twelve cells, as the grid's columns
};

struct OrderRegister {
    bool ok = false;
    QString error;
    std::vector<OrderRegisterRow> rows;  // without the total row
    qint64 documents = 0;
    hv::Decimal supplyTotal;  // the documents' supply values PE_AMT
};

// The state text of a document of the kind in its state PE_CK ("" for an unknown kind).
QString orderStateText(const QString& kind, const QString& state);

OrderRegister readOrderRegister(const OrderRegisterFilter& f);

// The total row of the grid: "[합계]", "*N 건*", the sum of the supply values.
QStringList orderRegisterTotalRow(const OrderRegister& r);

// The banded print "DR_REP_PE_11" of the same documents and lines; customerText is the
// customer box as shown ("" all customers).
preview::ReportPrint orderRegisterPrint(const OrderRegisterFilter& f, const QString& caption,
                                        const QString& customerText);

}  // namespace analysis
