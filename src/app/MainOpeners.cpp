#include "app/MainOpeners.h"

#include "lookup/ui/PostalCodeWindow.h"
#include "lookup/ui/WindowOpeners.h"
#include "maintenance/ui/ViewRebuildWindow.h"
#include "platform/ui/MessageService.h"
#include "vouchers/VoucherList.h"
#include "vouchers/ui/TradeVoucherWindow.h"
#include "vouchers/ui/VoucherListWindow.h"

std::map<QString, FrmMain::Opener> BuiltInMainOpeners()
{
    std::map<QString, FrmMain::Opener> openers;

    // 보기 > 관리자 > 논리데이블구조변경: the view rebuild, modal.
    openers[QStringLiteral("mnudata_2")] = [](FrmMain& main) {
        UtlData02 dialog(&main);
        hv::MessageService::execDialog(&dialog);
    };

    // 기초관리 > 우편번호관리: the postal-code table, one child window.
    openers[QStringLiteral("mnuBase3_4")] = [](FrmMain& main) {
        main.showSingle(QStringLiteral("FRM_ZIP"), [] { return new FrmZip; });
    };

    // The voucher lists: a new list window for every command, shown without waiting.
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
        openers[QString::fromLatin1(l.item)] = [gu, jr](FrmMain& main) {
            auto* list = new FrmPeList;
            list->rPEGU = gu;
            list->rPEJR = jr;
            list->setWindowTitle(VoucherWindowCaption(gu, jr));
            // The voucher window is a modal dialog over the list; the list is listed again only
            // when the user asks for it.
            list->openVoucher = [list](const QString& caption, const QString& peGu, const QString& peJr,
                                       const QString& peId) {
                FrmPE voucher(list);
                voucher.setWindowTitle(caption);
                voucher.rPEGU = peGu;
                voucher.rPEJR = peJr;
                voucher.kPEID = peId;
                hv::MessageService::execDialog(&voucher);
            };
            main.showChild(list);
        };
    }

    return openers;
}

void InstallWindowOpeners()
{
    WindowOpeners openers;
    // One entry per window, set here when the subsystem that owns the window arrives:
    //   customerDialog           the quick customer dialog "NEW_CT" (customers)
    //   productDialog            the quick product dialog "NEW_PR" (products); the product
    //                            look-up and the trade voucher window both open it
    //   voucherFinder            the voucher finder "FIND_PEID" (voucher lists)
    //   priceHistory             the price history "REP_UP_01" (reports)
    //   taxInvoiceWindow         the tax-invoice windows "FRM_TMIN" / "FRM_TMOT" (tax invoices)
    //   codeDialog, codeDialogAt the code dialog of a code-book group (basic codes)
    //   showReport               the report viewer
    //   printTM, printAC         the tax-invoice and settlement-voucher prints
    windowOpeners() = std::move(openers);
}
