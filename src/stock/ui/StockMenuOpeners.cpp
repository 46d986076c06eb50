#include "stock/ui/StockMenuOpeners.h"

#include "platform/ui/MessageService.h"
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
        const char* window;
        std::function<QWidget*()> create;
    } kStockLists[] = {
        {"mnuIV_1", "tbIV_3", "FRM_IV_03", [] { return new StockByDepotWindow; }},
        {"mnuIV_2", "tbIV_4", "FRM_IV_04", [] { return new DailyMovementsWindow; }},
        {"mnuIV_3", "tbIV_5", "FRM_IV_05", [] { return new StockAtDateWindow; }},
    };
    for (const auto& list : kStockLists) {
        const QString window = QString::fromLatin1(list.window);
        const std::function<QWidget*()> create = list.create;
        const hv::MenuOpener open = [window, create](hv::WindowHost& host) { host.showSingle(window, create); };
        openers[QString::fromLatin1(list.menuItem)] = open;
        openers[QString::fromLatin1(list.toolItem)] = open;
    }
}

}  // namespace

hv::MenuOpeners menuOpeners()
{
    hv::MenuOpeners openers;
    addStockLists(openers);

    // The drop items "품목별원장" and "단가이력조회" of the tool button 재고: the one product ledger,
    // brought to the front without a hand-over; the price history, modal, its pick not read.
    openers[QStringLiteral("tbIV_0")] = [](hv::WindowHost& host) {
        host.showSingle(QStringLiteral("REP_PR_01"), [] { return new ProductLedgerWindow; });
    };
    openers[QStringLiteral("tbIV_1")] = [](hv::WindowHost& host) {
        PriceHistoryWindow dialog(host.hostWidget());
        hv::MessageService::execDialog(&dialog);
    };

    // 재고관리 > 상세재고현황: the one stock-on-hand window, under a name of its own so that a
    // window of the tool button "재고" (a new one at every press) is never taken for it.
    // 재고관리 > 적정재고대 부족재고: the one window of products below proper stock.
    openers[QStringLiteral("mnuIV_0")] = [](hv::WindowHost& host) {
        host.showSingle(QStringLiteral("FRM_IV_01_DEFAULT"), [] { return new StockOnHandWindow; });
    };
    openers[QStringLiteral("tbIV")] = [](hv::WindowHost& host) { host.showChild(new StockOnHandWindow); };
    openers[QStringLiteral("mnuIV_4")] = [](hv::WindowHost& host) {
        host.showSingle(QStringLiteral("FRM_IV_02"), [] { return new BelowProperStockWindow; });
    };

    // 재고관리 > 수주대 부족재고 (hidden): a new open-orders-against-stock window each time, for the
    // sales orders.
    openers[QStringLiteral("mnuIV_5")] = [](hv::WindowHost& host) {
        auto* window = new OpenOrdersWindow;
        window->setWindowTitle(QStringLiteral("수주대 부족재고 현황"));
        window->rPEGU = QStringLiteral("12");
        host.showChild(window);
    };
    return openers;
}

}  // namespace stock
