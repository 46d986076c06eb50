/*
 * Puts the shortage list onto StockListWindow: a nine-column report grid, a drill-down to the
 * product ledger and a frame of view, close and print buttons. Combo1(0) and Combo1(1) feed both
 * the list and the print. The list also applies the header filter; the print does not.
 */
#include "stock/ui/BelowProperStockWindow.h"

#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "preview/ui/ReportViewer.h"
#include "stock/BelowProperStock.h"
#include "stock/ui/StockOpeners.h"
#include "widgets/BusyCursor.h"
#include "widgets/ReportRows.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace stock {

namespace {

using A = hv::GridAlign;
const std::vector<GridColumn> kColumns = {
    {"품목코드", 1425, A::Center}, {"품목명칭", 2025, A::Left},  {"규격", 2520, A::Left},
    {"재고량", 1320, A::Right},    {"단위", 900, A::Center},     {"적정재고", 1320, A::Right},
    {"부족재고", 1320, A::Right},  {"주발주처", 2790, A::Left},  {"비고", 900, A::General}};

}  // namespace

BelowProperStockWindow::BelowProperStockWindow(QWidget* parent)
    : StockListWindow(QStringLiteral("FRM_IV_02"), QStringLiteral("부족 재고 관리"), ShortageRemarkItems(), parent)
{
    auto* view = new hv::GridView(this);
    hv::setUpReportGrid(view, kColumns);
    hv::onDrillDown(view, [this](int row, int) { openLedger(row); });
    finishFrame({"보기", "닫기", "인쇄"}, view);
    connect(Command1(2), &QPushButton::clicked, this, &BelowProperStockWindow::print);
}

void BelowProperStockWindow::list(const HeaderFilter& header)
{
    // Cleared before each read, so a message from an earlier listing does not remain.
    LBL_MSG()->clear();
    const ShortageList l =
        ReadBelowProperStock(Combo1(0)->currentText(), Combo1(1)->currentText(), remarkItem(), header);
    setRemarkHeading(l.remarkHeading);
    showList(BelowProperStockGrid(l));
}

void BelowProperStockWindow::print()
{
    BusyCursor busy;
    const int item = remarkItem();
    // A negative item means no remark column, so the heading is changed only when an item is
    // chosen.
    if (item >= 0)
        setRemarkHeading(ShortageRemarkItems()[item].heading());
    preview::ReportViewer::showPrint(BelowProperStockPrint(Combo1(0)->currentText(), Combo1(1)->currentText(), item),
                                     this);
}

void BelowProperStockWindow::openLedger(int row)
{
    // The depot of the combo, not of the row: with "전체보기" the ledger shows every depot.
    LedgerHandOver handOver;
    handOver.rCTCODE = Combo1(1)->currentText();
    // Column 0 is the product code column of kColumns.
    openProductLedger(grid(), row, 0, handOver);
}

}  // namespace stock
