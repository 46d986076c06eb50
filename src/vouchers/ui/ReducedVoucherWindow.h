#pragma once
// The reduced trade voucher window "FRM_DU": the trade voucher window with fewer controls, keys
// and checks, posting through the same arrays and rules. It hides the product-code, unit,
// amount, VAT, total and key columns (the panels show the totals), has no quantity total, no
// tax-invoice button, no credit-limit check, no stock warning and no price history; its
// customer search lists customers of every status; its product search takes names beginning
// with the text; Enter in the depot column stays; the statement prints only confirmed
// vouchers, through the short statement (ShortStatementData.h) with today's balance; F3 may replace an open voucher; a pulled order keeps its discount. Unconfirming
// applies the same checks as the trade voucher window.
#include "vouchers/ui/TradeVoucherWindow.h"

namespace vouchers {

class ReducedVoucherWindow : public TradeVoucherWindow {
    Q_OBJECT
public:
    explicit ReducedVoucherWindow(QWidget* parent = nullptr) : TradeVoucherWindow(parent, true) {}
};
// Its form name, kept so that a search for it lands here.
using FrmDU = ReducedVoucherWindow;

}  // namespace vouchers
