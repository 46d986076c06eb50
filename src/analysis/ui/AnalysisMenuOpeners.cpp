#include "analysis/ui/AnalysisMenuOpeners.h"

#include "analysis/ui/MonthTotalsWindow.h"
#include "analysis/ui/OpenOrderQuantitiesWindow.h"
#include "analysis/ui/OrderRegisterWindow.h"
#include "analysis/ui/SalesProfitWindow.h"
#include "analysis/ui/SalesSummaryWindow.h"
#include "analysis/ui/YearTotalsWindow.h"

#include <QPushButton>

namespace analysis {

namespace {

// The monthly totals by customer and by product, and the six-way summary: a new window for
// every command, of sales ("13") or purchases ("23").
void addTotals(hv::MenuOpeners& openers)
{
    const struct {
        const char* item;
        const char* gu;
        int report;  // 0 by customer, 1 by product, 2 the six-way summary
    } kAnalysis[] = {{"mnuREP_GP11_0", "13", 0}, {"mnuREP_GP11_1", "13", 1}, {"mnuREP_GP01_0", "23", 0},
                     {"mnuREP_GP01_1", "23", 1}, {"mnuINFO_REP1_5_1", "13", 2}, {"mnuINFO_REP1_5_2", "23", 2}};
    for (const auto& a : kAnalysis) {
        const QString gu = QString::fromLatin1(a.gu);
        const int report = a.report;
        openers[QString::fromLatin1(a.item)] = [gu, report](hv::WindowHost& host) {
            using M = MonthTotalsWindow;
            if (report == 2)
                host.showChild(new SalesSummaryWindow(gu));
            else
                host.showChild(new M(report == 0 ? M::Report::ByCustomer : M::Report::ByProduct, gu));
        };
    }
    // The yearly totals by customer and by product: one window each.
    openers[QStringLiteral("mnuINFO_REP1_4_0")] = [](hv::WindowHost& host) {
        host.showSingle(QStringLiteral("REP_PE_YEAR_01"),
                        [] { return new YearTotalsWindow(YearTotalsWindow::Report::ByCustomer); });
    };
    openers[QStringLiteral("mnuINFO_REP1_4_1")] = [](hv::WindowHost& host) {
        host.showSingle(QStringLiteral("REP_PE_YEAR_02"),
                        [] { return new YearTotalsWindow(YearTotalsWindow::Report::ByProduct); });
    };
}

// The order-document registers and open order quantities: a new window for every command.
void addOrderReports(hv::MenuOpeners& openers)
{
    hv::addSideOpeners<OrderRegisterWindow>(openers, {{"mnuPE_REP_11_0", "11", "매출견적대장 "},
                                                      {"mnuPE_REP_11_1", "12", "매출수주대장"},
                                                      {"mnuPE_REP_21_0", "21", "매입의뢰대장 "},
                                                      {"mnuPE_REP_21_1", "22", "매입발주대장"}});
    hv::addSideOpeners<OpenOrderQuantitiesWindow>(
        openers, {{"mnuPE_REP_B", "12", "미출고 현황"}, {"mnuPE_REP_A", "22", "미입고 현황"}});
}

// 매출 이익 조회: sales profit by product and by customer on the products' cost prices; the
// stock valuation button stays hidden.
void addSalesProfit(hv::MenuOpeners& openers)
{
    openers[QStringLiteral("mnuINFO_REP1_5_1_0")] = [](hv::WindowHost& host) {
        auto* window = new SalesProfitWindow(ProfitBy::Product);
        window->Command1(3)->hide();
        window->setWindowTitle(QStringLiteral("품목 입고가 기준(품목별)"));
        window->pGubun = QStringLiteral("1");
        host.showChild(window);
    };
    openers[QStringLiteral("mnuINFO_REP1_5_1_1")] = [](hv::WindowHost& host) {
        auto* window = new SalesProfitWindow(ProfitBy::Customer);
        window->setWindowTitle(QStringLiteral("품목 입고가 기준(거래처별)"));
        window->pGubun = QStringLiteral("1");
        host.showChild(window);
    };
}

}  // namespace

hv::MenuOpeners menuOpeners()
{
    hv::MenuOpeners openers;
    addTotals(openers);
    addOrderReports(openers);
    addSalesProfit(openers);
    return openers;
}

}  // namespace analysis
