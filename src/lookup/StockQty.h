#pragma once
// Stock quantities as the stock view IVA gives them (one row per product IVA_PRCODE and depot
// IVA_HCTCODE with the quantity IVA_QTY; a total of 0 has no row), plain or with a box product
// pooled with its single item. Every call reads afresh through gDBPro. The rows are worked out
// for the products asked for only, from the kept stock per product and depot (IVK) and the
// opening stock's index.
//
// The column argument names the column of IVA to match ("IVA_PRCODE" or "IVA_HCTCODE"; blanks
// around it and the letter case do not matter); any other name reads nothing. A blank depot (after
// trimming) means every depot. Both getters take an optional `ok`: false when a read failed
// or the column is not one of IVA (the result is then 0), true otherwise. A quantity is the exact
// decimal the stock rows hold.
#include "platform/Decimal.h"
#include "platform/Notice.h"
#include <QString>

namespace lookup {

// The stock in IVA whose column equals the value, in the depot when one is given; 0 without a
// row. For a product (IVA_PRCODE) without a depot it is the total over every depot. For a depot
// (IVA_HCTCODE) it is IVA_QTY of the depot's first row in product code order.
hv::Decimal GET_STOCK_QTY(const QString& depot, const QString& value, const QString& column, bool* ok = nullptr);

// The stock of a product with its box link applied. A box link is a product row whose
// PR_UPRCODE is not empty and whose PR_UPRQTY is not 0: PR_CODE is the box, PR_UPRCODE its
// single item, PR_UPRQTY the single items in one box (a box size that is not a whole number of
// at least 1 is no box). The stock of both is counted in single items; the box gets the whole
// boxes, the single item what is left beside them, both with the sign of the pooled stock
// (-15 at 10 a box: -1 box and -5 single items). A product without a link gets its own stock
// (without a depot, its total over every depot).
// A product in more than one link gives 0 and, in `notice`, the critical message "해당단품이 2개의
// 박스상품에 연계되어있습니다." titled "연계오류" for the window to show.
hv::Decimal GET_BOX_STOCK_QTY(const QString& depot, const QString& prCode, const QString& column, bool* ok = nullptr,
                              hv::Notice* notice = nullptr);

}  // namespace lookup
