#include "stock/ui/StockMenuOpeners.h"

#include "stock/ui/BelowProperStockWindow.h"
#include "stock/ui/DailyMovementsWindow.h"
#include "stock/ui/OpenOrdersWindow.h"
#include "stock/ui/PriceHistoryWindow.h"
#include "stock/ui/ProductLedgerWindow.h"
#include "stock/ui/StockAtDateWindow.h"
#include "stock/ui/StockByDepotWindow.h"
#include "stock/ui/StockOnHandWindow.h"

namespace stock {

namespace {

// 재고관리 > 하치장별, 일일입출, 기준일자 재고현황 and the same three under the tool button
// 재고: one instance each.
void addStockLists(hv::MenuOpeners& openers)
{
    const struct {
        const char* menuItem;
        const char* toolItem;
        hv::MenuOpener open;
    } kStockLists[] = {
        {"mnuIV_1", "tbIV_3", hv::singleOpener<StockByDepotWindow>(QStringLiteral("FRM_IV_03"))},
        {"mnuIV_2", "tbIV_4", hv::singleOpener<DailyMovementsWindow>(QStringLiteral("FRM_IV_04"))},
        {"mnuIV_3", "tbIV_5", hv::singleOpener<StockAtDateWindow>(QStringLiteral("FRM_IV_05"))},
    };
    for (const auto& list : kStockLists) {
        openers[QString::fromLatin1(list.menuItem)] = list.open;
        openers[QString::fromLatin1(list.toolItem)] = list.open;
    }
}

}  // namespace

hv::MenuOpeners menuOpeners()
{
    hv::MenuOpeners openers;
    addStockLists(openers);

    // The drop items "품목별원장" and "단가이력조회" of the tool button 재고: the one product ledger,
    // brought to the front without a hand-over; the price history, modal, its pick not read.
    openers[QStringLiteral("tbIV_0")] = hv::singleOpener<ProductLedgerWindow>(QStringLiteral("REP_PR_01"));
    openers[QStringLiteral("tbIV_1")] = hv::modalOpener<PriceHistoryWindow>();

    // 재고관리 > 상세재고현황: the one stock-on-hand window, under a name of its own so that a
    // window of the tool button "재고" (a new one at every press) is never taken for it.
    // 재고관리 > 적정재고대 부족재고: the one window of products below proper stock.
    openers[QStringLiteral("mnuIV_0")] = hv::singleOpener<StockOnHandWindow>(QStringLiteral("FRM_IV_01_DEFAULT"));
    openers[QStringLiteral("tbIV")] = [](hv::WindowHost& host) { host.showChild(new StockOnHandWindow); };
    openers[QStringLiteral("mnuIV_4")] = hv::singleOpener<BelowProperStockWindow>(QStringLiteral("FRM_IV_02"));

    // 재고관리 > 수주대 부족재고 (hidden): a new open-orders-against-stock window each time, for the
    // sales orders.
    openers[QStringLiteral("mnuIV_5")] =
        hv::sideOpener<OpenOrdersWindow>(QStringLiteral("12"), QStringLiteral("수주대 부족재고 현황"));
    return openers;
}

}  // namespace stock
