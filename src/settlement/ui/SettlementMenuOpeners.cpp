/*
 * Builds the map from menu and toolbar item names to openers that the main window runs. Each
 * opener creates a new window, sets its caption and then either its side ("15" or "25") or, for a
 * bill register, its bill account, and passes it to the host's showChild. The menu item and the
 * toolbar item of a side open the same list.
 */
#include "settlement/ui/SettlementMenuOpeners.h"

#include "settlement/ui/SettlementListWindow.h"
#include "settlement/ui/SettlementReportWindow.h"

namespace settlement {

namespace {

void addLists(hv::MenuOpeners& openers)
{
    const struct {
        const char* item;
        const char* gu;
        const char* caption;
    } kSettlements[] = {{"mnuAC15", "15", "매출정산(수금) "}, {"tbAC15", "15", "매출정산(수금) "},
                        {"mnuAC25", "25", "매입정산(지불) "}, {"tbAC25", "25", "매입정산(지불) "}};
    for (const auto& l : kSettlements) {
        const QString gu = QString::fromLatin1(l.gu);
        const QString caption = QString::fromUtf8(l.caption);
        // gu and caption are captured by value so that each opener keeps its own after the loop; a
        // repeated item name would replace the earlier opener.
        openers[QString::fromLatin1(l.item)] = [gu, caption](hv::WindowHost& host) {
            auto* list = new SettlementListWindow;
            list->setWindowTitle(caption);
            list->rACGU = gu;
            host.showChild(list);
        };
    }
}

void addReports(hv::MenuOpeners& openers)
{
    using Report = SettlementReportWindow::Report;
    const struct {
        const char* item;
        Report report;
        const char* caption;
        const char* value;  // the side ("15", "25"), or the bill account of the register
    } kReports[] = {
        {"mnuAC15_REP_0", Report::ByVoucher, "정산전표별 명세서(수금)", "15"},
        {"mnuAC15_REP_1", Report::ByAccount, "정산구분별 명세서(수금)", "15"},
        {"mnuAC15_REP_2", Report::BillRegister, "정산 어음별 기입장(받을어음)", "111060"},
        {"mnuAC25_REP_0", Report::ByVoucher, "정산전표별 명세서(지불)", "25"},
        {"mnuAC25_REP_1", Report::ByAccount, "정산구분별 명세서(지불)", "25"},
        {"mnuAC25_REP_2", Report::BillRegister, "정산 어음별 기입장(지급어음)", "211020"},
    };
    for (const auto& r : kReports) {
        const Report report = r.report;
        const QString caption = QString::fromUtf8(r.caption);
        const QString value = QString::fromLatin1(r.value);
        openers[QString::fromLatin1(r.item)] = [report, caption, value](hv::WindowHost& host) {
            auto* window = new SettlementReportWindow(report);
            window->setWindowTitle(caption);
            // Only the bill register reads its value as an account (rACFN); every other report
            // reads it as the side (rACGU).
            if (report == Report::BillRegister)
                window->rACFN = value;
            else
                window->rACGU = value;
            host.showChild(window);
        };
    }
}

}  // namespace

hv::MenuOpeners menuOpeners()
{
    hv::MenuOpeners openers;
    addLists(openers);
    addReports(openers);
    return openers;
}

}  // namespace settlement
