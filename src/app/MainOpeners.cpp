#include "app/MainOpeners.h"

#include "lookup/ui/CustomerPicker.h"
#include "lookup/ui/PostalCodeWindow.h"
#include "maintenance/ui/ViewRebuildWindow.h"
#include "masters/ui/CustomerWindow.h"
#include "masters/ui/QuickCustomerDialog.h"
#include "platform/ui/MessageService.h"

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

    // 기초관리 > 거래처   관리 and the tool button 거래처: the customer window, one child window.
    const FrmMain::Opener customers = [](FrmMain& main) {
        main.showSingle(QStringLiteral("FRM_CT"), [] { return new FrmCt; });
    };
    openers[QStringLiteral("mnuBase1_1")] = customers;
    openers[QStringLiteral("tbCT")] = customers;

    // The customer look-up's "거래처 신규등록" and "거래처 정보변경": the quick customer dialog.
    HelpCt::setCustomerDialogOpener([](const QString& ctCode, QWidget* parent) {
        NewCt dialog(parent);
        dialog.CTCODE = ctCode;
        hv::MessageService::execDialog(&dialog);
    });

    return openers;
}
