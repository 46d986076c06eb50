#pragma once
// Stock at a date "기준일자 재고현황": each product's stock at the end of a date, from the opening
// stock of the date's own year (the latest opening-stock year not after it) and the movements
// from that year's first day through the date; in one depot or all, of one class or all. The
// last column shows a product field, the total-average purchase price at the date, or the
// stock valued at that average. The average is the product's over every depot: the amount of
// that year's opening stock and purchase receipts up to the date divided by their quantity; a
// product whose quantity there is 0 has no average. The value at the average is the stock times
// that exact quotient, and each figure shown is rounded once, to whole units as "#,###" shows it.
#include "platform/Decimal.h"
#include "preview/ReportPrint.h"
#include "stock/RemarkItems.h"

#include <QString>
#include <optional>
#include <vector>

namespace stock {

// The remark items: 등록일자, 소비자가, 출 고 가, 입 고 가 (columns of PR), 총 평 균 (the average)
// and 총평균금액 (the stock at the average).
const RemarkItems& DateRemarkItems();

struct DateStockFilter {
    QString date;   // "YYYY-MM-DD"
    QString klass;  // class code; "" all classes
    QString depot;  // depot code; "" all depots
    int remark = -1;  // place in DateRemarkItems(); -1 none
};

struct DateStockRow {
    QString code, bcode, ptno, name, spec, unit;
    hv::Decimal qty;
    QString remark;  // the last column as it is shown: a product field, or a figure as "#,###"
    // What the row adds to the stock value: the stock times a price shown in the last column, or
    // the value it shows; none when the column holds no price or value.
    std::optional<hv::Decimal> value;
};

struct DateStock {
    std::vector<DateStockRow> rows;
    std::optional<hv::Decimal> total;  // the rows' values summed; none when no row has one
};

// The list, by product name; false with the reason when a read fails (nothing listed then).
bool DateStockRows(const DateStockFilter& filter, DateStock* out, QString* error);

// The print "DR_IV_05"; classText and depotText are the combos as they read. An empty print
// says nothing.
preview::ReportPrint DateStockPrint(const DateStockFilter& filter, const QString& caption, const QString& classText,
                                    const QString& depotText);

}  // namespace stock
