#pragma once
// The confirmed credit sales falling due on one day, by customer and person in charge: the
// vouchers that make up that day's sum in the calendar, with their total.
#include "platform/Decimal.h"

#include <QString>
#include <vector>

namespace daily {

struct DueCreditSalesRow {
    QString customer;  // PE_CTNAME
    QString contact;   // PE_CTMAN
    hv::Decimal amount;
};

struct DueCreditSales {
    bool ok = true;
    QString error;
    std::vector<DueCreditSalesRow> rows;  // by customer name, then code
    hv::Decimal total;
};

DueCreditSales ReadDueCreditSales(const QString& day);

}  // namespace daily
