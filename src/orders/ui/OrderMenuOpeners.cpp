#include "orders/ui/OrderMenuOpeners.h"

#include "orders/ui/OrderDocumentWindow.h"
#include "orders/ui/OrderHistoryWindow.h"
#include "platform/ui/MessageService.h"
#include "vouchers/OrderList.h"
#include "vouchers/ui/OrderListWindow.h"

namespace orders {

namespace {

// The order-document lists: a new list window for every command.
void addOrderLists(hv::MenuOpeners& openers)
{
    const struct {
        const char* item;
        const char* gu;
    } kOrderLists[] = {{"mnuPE14_0_0", "11"}, {"mnuPE14_0_1", "12"}, {"mnuPE24_0_0", "21"}, {"mnuPE24_0_1", "22"}};
    for (const auto& l : kOrderLists) {
        const QString gu = QString::fromLatin1(l.gu);
        openers[QString::fromLatin1(l.item)] = [gu](hv::WindowHost& host) {
            auto* list = new vouchers::OrderListWindow;
            list->rPEGU = gu;
            list->rPEJR = QStringLiteral("J");
            list->setWindowTitle(vouchers::OrderWindowCaption(gu, QStringLiteral("J")));
            // The order-document window is a modal dialog over the list.
            list->openDocument = [list](const QString& caption, const QString& peGu, const QString& peJr,
                                        const QString& peUp, const QString& peId) {
                OrderDocumentWindow document(list);
                document.setWindowTitle(caption);
                document.rPEGU = peGu;
                document.rPEJR = peJr;
                document.rPEUP = peUp;
                document.kPEID = peId;
                hv::MessageService::execDialog(&document);
            };
            host.showChild(list);
        };
    }
}

// The order histories: a new window for every command, shown without waiting. Both items
// are hidden; their openers serve them should they be shown.
void addOrderHistories(hv::MenuOpeners& openers)
{
    hv::addSideOpeners<OrderHistoryWindow>(openers, {{"mnuPE14_HIS", "12", "수주 대 매출현황(이력관리)"},
                                                     {"mnuPE24_HIS", "22", "발주 대 매입현황(이력관리)"}});
}

}  // namespace

hv::MenuOpeners menuOpeners()
{
    hv::MenuOpeners openers;
    addOrderLists(openers);
    addOrderHistories(openers);
    return openers;
}

}  // namespace orders
