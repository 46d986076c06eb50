/*
 * Builds the table from menu keys to actions for the main window; its one entry, "mnudata_2", runs
 * the UtlData02 dialog modally on the stack.
 */
#include "shell/app/MainOpeners.h"

#include "maintenance/UtlData02.h"
#include "platform/MessageService.h"

std::map<QString, FrmMain::Opener> BuiltInMainOpeners()
{
    std::map<QString, FrmMain::Opener> openers;

    // 보기 > 관리자 > 논리데이블구조변경: the view rebuild, modal.
    openers[QStringLiteral("mnudata_2")] = [](FrmMain& main) {
        UtlData02 dialog(&main);
        hv::MessageService::execDialog(&dialog);
    };

    return openers;
}
