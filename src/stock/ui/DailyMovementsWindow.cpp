/*
 * Window of one day's stock movements. Its filter row holds a day strip, a month-to-date box, a
 * depot combo and view, print and close buttons, above a product grid with two caption rows.
 * Viewing and printing both rebuild the filter from the controls, retitle the window from the box,
 * then fill the grid from DailyRows or hand DailyPrint to the viewer. A double-click opens the
 * product ledger for that product and the chosen day.
 */
#include "stock/ui/DailyMovementsWindow.h"

#include "data/Clock.h"
#include "data/Session.h"
#include "lookup/ui/CodeCombos.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "preview/ui/ReportViewer.h"
#include "stock/ComboCodes.h"
#include "stock/ui/StockListWindow.h"
#include "stock/ui/StockOpeners.h"
#include "widgets/BusyCursor.h"
#include "widgets/ButtonRow.h"
#include "widgets/FormInit.h"
#include "widgets/GridColumns.h"
#include "widgets/ReportPeriod.h"
#include "widgets/ReportRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

namespace {

using A = hv::GridAlign;
// Caption row 1; row 0 puts "당일입고" and "당일출고" over the four movement columns.
const std::vector<GridColumn> kColumns = {{"품목코드", 1425, A::Center}, {"품목명칭", 2025, A::Left},
                                          {"규격", 2520, A::Left},      {"단위", 840, A::Center},
                                          {"매입", 1605, A::Right},     {"기타", 1605, A::Right},
                                          {"매출", 1605, A::Right},     {"기타", 1605, A::Right},
                                          {"현재고", 1605, A::Right},   {"비고", 900, A::Left}};
// Columns 4..8 hold purchases, other receipts, sales, other issues and stock, all quantities.
enum Col { CCode = 0, CFirstFigure = 4, CLastFigure = 8 };

// Caption row 1 keeps the column captions. Row 0 repeats them except over 4..7, where two equal
// neighbours merge across into "당일입고" and "당일출고". Columns 0..3, 8 and 9 merge down, so their
// captions span both rows.
void setTwoCaptionRows(hv::Grid& g)
{
    g.setFixedRows(2);
    g.setRows(2);
    // Only the captions merge: two products alike in unit or stock stay two cells.
    g.setMergeMode(hv::GridMergeMode::FixedOnly);
    for (int r : {0, 1})
        g.setRowMerge(r, true);
    for (int c : {0, 1, 2, 3, 8, 9})
        g.setColMerge(c, true);
    // Row 0 must be copied before columns 4..7 of row 0 are overwritten.
    for (int c = 0; c < g.cols(); ++c)
        g.setText(1, c, g.text(0, c));
    for (int c : {4, 5})
        g.setText(0, c, QStringLiteral("당일입고"));
    for (int c : {6, 7})
        g.setText(0, c, QStringLiteral("당일출고"));
}

}  // namespace

DailyMovementsWindow::DailyMovementsWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRM_IV_04"));
    setWindowTitle(DailyCaption(false));
    auto* root = new QVBoxLayout(this);
    root->addLayout(makeFilterRow());
    flex_ = productGrid(this, kColumns, [this](int row) { openLedger(row); });
    setTwoCaptionRows(grid());
    root->addWidget(flex_, 1);

    FORM_INIT(this, 2);
    setToday();
    lookup::GET_DEPOT_COMBO(depot_, kAllItems);
}

QHBoxLayout* DailyMovementsWindow::makeFilterRow()
{
    auto* top = new QHBoxLayout;
    const hv::PeriodStrip day = hv::addPeriodStrip(top, this, hv::PeriodKind::Day);
    // The strip's date button sets the day back to today.
    connect(day.dateButton, &QPushButton::clicked, this, &DailyMovementsWindow::setToday);
    date_ = day.from;
    month_ = new QCheckBox(QStringLiteral("당월 입출 재고"), this);
    depot_ = new QComboBox(this);
    depot_->setMinimumWidth(200);
    top->addWidget(month_);
    top->addSpacing(24);
    top->addWidget(new QLabel(QStringLiteral("하치장"), this));
    top->addWidget(depot_);
    top->addStretch();
    hv::addViewPrintClose(top, this, cmd_, [this] { showList(); }, [this] { printList(); });
    return top;
}

hv::Grid& DailyMovementsWindow::grid() const
{
    return *flex_->grid();
}

void DailyMovementsWindow::setToday()
{
    date_->setDate(hv::clock::today());
}

DailyFilter DailyMovementsWindow::filter() const
{
    // The day goes as "yyyy-MM-dd" text, and the depot as the code read from the combo text.
    return {date_->date().toString(QStringLiteral("yyyy-MM-dd")), month_->isChecked(),
            DepotOfItem(depot_->currentText())};
}

void DailyMovementsWindow::showList()
{
    BusyCursor busy;
    const DailyFilter f = filter();
    setWindowTitle(DailyCaption(f.monthToDate));
    std::vector<DailyRow> rows;
    QString error;
    const bool ok = DailyRows(f, &rows, &error);
    hv::Grid& g = grid();
    // Redraw stays off while the grid is cleared and refilled. Whatever rows came back are shown
    // even on a failed read, and the reason follows once drawing is back on.
    g.setRedraw(false);
    g.clearData();
    for (const DailyRow& r : rows)
        g.addRow({r.code, r.name, r.spec, r.unit, r.purchases.toText(), r.otherReceipts.toText(), r.sales.toText(),
                  r.otherIssues.toText(), r.stock.toText(), QString()});
    // The quantity format is applied again on every listing, after the rows are added.
    for (int c = CFirstFigure; c <= CLastFigure; ++c)
        g.setColFormat(c, hv::session().gQtyFormat);
    g.setRedraw(true);
    if (!ok)
        hv::showReadFailed(error, this);
}

void DailyMovementsWindow::printList()
{
    BusyCursor busy;
    const DailyFilter f = filter();
    setWindowTitle(DailyCaption(f.monthToDate));
    // Receives the combo's full text alongside the filter.
    preview::ReportViewer::showPrint(DailyPrint(f, depot_->currentText()), this);
}

void DailyMovementsWindow::openLedger(int row)
{
    LedgerHandOver handOver;
    // All depots (an empty code) give the ledger no depot; otherwise it gets the combo's full
    // text.
    handOver.rCTCODE = DepotOfItem(depot_->currentText()).isEmpty() ? QString() : depot_->currentText();
    // Both ends of the ledger period are the chosen day.
    handOver.rEDCODE = handOver.rEDCODE1 = filter().date;
    openProductLedger(grid(), row, CCode, handOver);
}

}  // namespace stock
