#pragma once
// The columns of the voucher-entry grids, by name: the entry windows, the document loaders
// and the tests address grid cells only through these, never by bare numbers.
#include "platform/Grid.h"

#include <QString>
#include <array>

// One column of a grid layout: caption, design width in twips, alignment, and whether its
// data cells are shaded grey (cells the user does not type into).
struct GridColumn {
    const char* caption;  // UTF-8
    int widthTwips;
    hv::GridAlign align;
    bool shaded;

    QString captionText() const { return QString::fromUtf8(caption); }
};

// The line grid of the trade voucher window (sales and purchases) and of the order documents.
namespace TradeGrid {
enum Col : int {
    Seq,    // "Seq": the line number
    Code,   // "품목코드": tax mark followed by the product code
    Name,   // "품목명": where the product is typed
    Std,    // "규격"
    Qty,    // "수량"
    Unit,   // "단위"
    Price,  // "단가"
    Amt,    // "공급가액"
    Vat,    // "부가세"
    Total,  // "합계금액"
    Depot,  // "하치장": depot name, a separator, depot code
    Memo,   // "비고"
    Key,    // "KEY"
    Lot,    // "LOTNO" (or "시리얼번호")
    Count
};
inline constexpr std::array<GridColumn, Count> kColumns{{
    {"Seq", 405, hv::GridAlign::Center, false},
    {"품목코드", 975, hv::GridAlign::Center, true},
    {"품목명", 2520, hv::GridAlign::Left, false},
    {"규격", 1875, hv::GridAlign::Left, true},
    {"수량", 705, hv::GridAlign::Right, false},
    {"단위", 15, hv::GridAlign::Center, true},
    {"단가", 960, hv::GridAlign::Right, false},
    {"공급가액", 1245, hv::GridAlign::Right, true},
    {"부가세", 1095, hv::GridAlign::Right, true},
    {"합계금액", 15, hv::GridAlign::Right, true},
    {"하치장", 15, hv::GridAlign::Left, false},
    {"비고", 900, hv::GridAlign::Left, false},
    {"KEY", 900, hv::GridAlign::General, false},
    {"LOTNO", 900, hv::GridAlign::Center, false},
}};
// The order-document grid shows the delivered quantity in one more column after these.
inline constexpr int kDeliveredQty = Count;
// The caption of the lot column when it holds serial numbers (M503 "1").
inline const char* const kSerialCaption = "시리얼번호";
}  // namespace TradeGrid

// The line grid of the stock-move window.
namespace MoveGrid {
enum Col : int {
    Seq,      // line number
    Code,     // PR_CODE, no tax mark
    PartNo,   // PS_PRPTNO
    Name,     // PR_NAME
    Std,      // PR_STD
    Qty,      // PS_SQTY
    DoneQty,  // PS_EQTY
    Unit,     // PR_UNT
    Price,    // PS_UP
    Amt,      // PS_AMT (VAT format)
    Depot,    // depot name and code
    Memo,     // PS_MEMO
    Key,      // not used
    Count
};
// The quantity column holds the line's quantity (a look-up pre-fills it with the stock at the
// line's depot); the second quantity is hidden and only shows what a stored line carries.
inline constexpr std::array<GridColumn, Count> kColumns{{
    {"Seq", 495, hv::GridAlign::Center, false},
    {"품목코드", 810, hv::GridAlign::Center, true},
    {"파트넘버", 0, hv::GridAlign::Left, false},
    {"품목명", 2520, hv::GridAlign::Left, false},
    {"규격", 1875, hv::GridAlign::Left, true},
    {"재고량", 705, hv::GridAlign::Right, false},
    {"이동출고", 0, hv::GridAlign::Right, false},
    {"단위", 600, hv::GridAlign::Center, true},
    {"단가", 810, hv::GridAlign::Right, false},
    {"재고가액", 1020, hv::GridAlign::Right, true},
    {"하치장", 1590, hv::GridAlign::Left, false},
    {"비고", 1100, hv::GridAlign::Left, false},
    {"KEY", 0, hv::GridAlign::General, false},
}};
}  // namespace MoveGrid
