#pragma once
// The prints of the pop-up menus: each reads its rows and fills a banded report, or
// says why there is nothing to show. No windows here; the menu holder shows the result.
#include "lookup/PopupMenuReport.h"
#include "platform/Notice.h"

#include <QString>
#include <optional>

namespace hv {
class Grid;
}

namespace lookup {

// A print ready to show, or the message to show instead.
struct MnuPopPrint {
    std::optional<MnuPopReport> report;
    QString message;  // "" when there is nothing to say either (an item that prints nothing)
    QString title;
    hv::MsgIcon icon = hv::MsgIcon::None;
};

// The customer print menu: 0 every customer, 1 the customers of group `groupCode` with
// `groupTitle` in the heading, 2 every customer's contract prices, 3 the card of the
// customer `customerCode`.
MnuPopPrint BuildCustomerPrint(int index, const QString& groupCode, const QString& groupTitle,
                               const QString& customerCode);

// The product list: 0 the products of class `kindCode`, 1 every product; `classTitle` in
// the heading of both.
MnuPopPrint BuildProductPrint(int index, const QString& kindCode, const QString& classTitle);

// What the daily sales / purchase summary print reads of the window that pops its menu.
struct DailySummarySource {
    const hv::Grid* grid = nullptr;  // the summary grid of the current tab; rows from 1
    int tab = 0;                     // 0 sales, any other purchases
    QString fromDate;
    QString toDate;
    QString customer;                // the customer box's text
};

// Writes the grid's rows to the print table WORK and fills the summary report from it.
MnuPopPrint BuildDailySummaryPrint(const DailySummarySource& source);

}  // namespace lookup
