#include "daily/ui/DailyMenuOpeners.h"

#include "daily/ui/CalendarWindow.h"
#include "daily/ui/DailyReportWindow.h"
#include "daily/ui/StoredReportsWindow.h"
#include "platform/ui/MessageService.h"

namespace daily {

hv::MenuOpeners menuOpeners()
{
    hv::MenuOpeners openers;

    // 기초관리 > 일정관리: the schedule calendar, modal.
    openers[QStringLiteral("mnuBase3_3")] = hv::modalOpener<CalendarWindow>();

    // 영업관리 > 일일보고서: a fresh daily report sheet, modal.
    openers[QStringLiteral("mnuINFO_DAY")] = [](hv::WindowHost& host) {
        DailyReportWindow dialog(0, host.hostWidget());
        hv::MessageService::execDialog(&dialog);
    };

    // 보기 > 일일보고서현황: the stored daily report sheets, one child window.
    openers[QStringLiteral("mnuViewDReport")] = hv::singleOpener<StoredReportsWindow>(QStringLiteral("REP_DREPORT_01"));

    return openers;
}

}  // namespace daily
