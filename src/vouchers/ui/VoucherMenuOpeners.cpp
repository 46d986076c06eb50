#include "vouchers/ui/VoucherMenuOpeners.h"

#include "vouchers/VoucherList.h"
#include "vouchers/ui/LineListingWindow.h"
#include "vouchers/ui/TradeVoucherWindow.h"
#include "vouchers/ui/VoucherListWindow.h"

namespace vouchers {

namespace {

// The voucher lists: a new list window for every command, shown without waiting.
void addVoucherLists(hv::MenuOpeners& openers)
{
    const struct {
        const char* item;
        const char* gu;
        const char* jr;
    } kLists[] = {
        {"mnuPE13_0_0", "13", "J"}, {"mnuPE13_0_1", "13", "R"}, {"mnuPE23_0_0", "23", "J"},
        {"mnuPE23_0_1", "23", "R"}, {"tbPE13", "13", "J"},      {"tbPE23", "23", "J"},
    };
    for (const auto& l : kLists) {
        const QString gu = QString::fromLatin1(l.gu);
        const QString jr = QString::fromLatin1(l.jr);
        openers[QString::fromLatin1(l.item)] = [gu, jr](hv::WindowHost& host) {
            auto* list = new VoucherListWindow;
            list->rPEGU = gu;
            list->rPEJR = jr;
            list->setWindowTitle(VoucherWindowCaption(gu, jr));
            // The voucher window is a modal dialog over the list; the list is listed again only
            // when the user asks for it.
            list->openVoucher = [list](const QString& caption, const QString& peGu, const QString& peJr,
                                       const QString& peId) { openTradeVoucher(list, caption, peGu, peJr, peId); };
            host.showChild(list);
        };
    }
}

// The line listings: one window each by customer and by product; a second opening reuses it
// with the caption and kind of the command.
void addLineListings(hv::MenuOpeners& openers)
{
    using By = LineListingWindow::By;
    const struct {
        const char* item;
        const char* caption;
        const char* gu;
        By by;
    } kListings[] = {
        {"mnuPE_REP_13_0", "거래처별 매출", "13", By::Customer},
        {"mnuPE_REP_13_1", "품목별 매출", "13", By::Product},
        {"mnuPE_REP_23_0", "거래처별 매입", "23", By::Customer},
        {"mnuPE_REP_23_1", "품목별 매입", "23", By::Product},
    };
    for (const auto& l : kListings) {
        const QString caption = QString::fromUtf8(l.caption);
        const QString gu = QString::fromLatin1(l.gu);
        const By by = l.by;
        openers[QString::fromLatin1(l.item)] = [caption, gu, by](hv::WindowHost& host) {
            const QString name = by == By::Customer ? QStringLiteral("FRM_PE_01") : QStringLiteral("FRM_PE_02");
            auto* listing =
                qobject_cast<LineListingWindow*>(host.showSingle(name, [by] { return new LineListingWindow(by); }));
            if (!listing)
                return;
            listing->setWindowTitle(caption);
            listing->rPEGU = gu;
            listing->rPEJR = QStringLiteral("J");
        };
    }
}

}  // namespace

hv::MenuOpeners menuOpeners()
{
    hv::MenuOpeners openers;
    addVoucherLists(openers);
    addLineListings(openers);
    return openers;
}

}  // namespace vouchers
