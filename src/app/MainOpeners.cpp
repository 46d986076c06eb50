#include "app/MainOpeners.h"

#include "lookup/ui/PostalCodeWindow.h"
#include "lookup/ui/WindowOpeners.h"
#include "maintenance/ui/ViewRebuildWindow.h"
#include "masters/ui/ProductQuickDialog.h"
#include "masters/ui/ProductWindow.h"
#include "platform/ui/MessageService.h"
#include "vouchers/VoucherList.h"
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

    // 기초관리 > 품목 관리 and the tool button "품목": the product window, one child window.
    for (const char* item : {"mnuBase1_2", "tbPR"}) {
        openers[QString::fromLatin1(item)] = [](FrmMain& main) {
            main.showSingle(QStringLiteral("FRM_PR"), [] { return new FrmPr; });
        };
    }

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
            main.showChild(list);
        };
    }

    return openers;
}

void InstallWindowOpeners()
{
    WindowOpeners openers;
    openers.productDialog = [](QWidget* parent) {
        NewPr dialog(parent);
        dialog.showModal();
    };
    // One entry per window, set here when the subsystem that owns the window arrives:
    //   customerDialog           the quick customer dialog "NEW_CT" (customers)
    //   productDialog            the quick product dialog "NEW_PR" (products)
    //   codeDialog, codeDialogAt the code dialog of a code-book group (basic codes)
    //   showReport               the report viewer
    //   printTM, printAC         the tax-invoice and settlement-voucher prints
    windowOpeners() = std::move(openers);
}
