/*
 * Builds the stock-on-hand list window on top of StockListWindow. It adds the management-class box
 * and its "..." picker to the filter row, wires the four buttons, and merges repeated product code
 * and name cells. list() reads stock through ReadStockOnHand with the current filter, remark item
 * and header, shows the grid built by StockOnHandGrid and then sizes its columns. The prints and
 * the ledger drill-down reuse the same filter() and grid.
 */
#include "stock/ui/StockOnHandWindow.h"

#include "lookup/ui/CodePicker.h"
#include "lookup/ui/ProductPictureViewer.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "preview/ui/ReportViewer.h"
#include "stock/StockOnHandPrints.h"
#include "stock/ui/StockOpeners.h"
#include "widgets/BusyCursor.h"
#include "widgets/ReportRows.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace stock {

namespace {

using A = hv::GridAlign;
// Indexes into kColumns, whose entries must stay in this order; CEmpty is the leading column of
// width 0.
enum Col { CEmpty, CCode, CName, CSpec, CQty, CUnit, CProper, CShort, CDepot, CValue, CRemark };

const std::vector<GridColumn> kColumns = {
    {"", 0, A::General},           {"품목코드", 1515, A::Center},         {"품목명칭", 1515, A::Left},
    {"규격", 1515, A::Left},       {"재고량", 1515, A::Right},            {"단위", 1515, A::Center},
    {"적정재고", 1515, A::Right},  {"부족재고", 1515, A::Right},          {"하치장", 1515, A::Left},
    {"재고금액(입고가)", 1515, A::Right}, {"비고", 1515, A::General}};

}  // namespace

StockOnHandWindow::StockOnHandWindow(QWidget* parent)
    : StockListWindow(QStringLiteral("FRM_IV_01"), QStringLiteral("재고 관리"), StockRemarkItems(), parent)
{
    txBox_ = new QLineEdit(this);
    txBox_->setObjectName(QStringLiteral("txBox"));
    command2_ = new QPushButton(QStringLiteral("..."), this);
    command2_->setObjectName(QStringLiteral("Command2"));
    command2_->setFixedWidth(28);
    filterRow()->addWidget(new QLabel(QStringLiteral("관리구분"), this));
    filterRow()->addWidget(txBox_);
    filterRow()->addWidget(command2_);
    connect(command2_, &QPushButton::clicked, this, &StockOnHandWindow::pickManagementClass);
    // The button captions are indexed in this order, so Command1(2) and Command1(3) below are "인쇄"
    // and "요약인쇄". The grid's double-click hands its row to openLedger, and the code column CCode
    // is passed along with it.
    finishFrame({"보기", "닫기", "인쇄", "요약인쇄"},
                productGrid(this, kColumns, [this](int row) { openLedger(row); }, CCode, true));
    connect(Command1(2), &QPushButton::clicked, this, &StockOnHandWindow::printDetail);
    connect(Command1(3), &QPushButton::clicked, this, &StockOnHandWindow::printSummary);

    hv::Grid& g = grid();
    // Adjacent rows with equal code or name cells are merged, so a product spread over several
    // depot rows shows its code and name once.
    g.setMergeMode(hv::GridMergeMode::RestrictRows);
    g.setColMerge(CCode, true);
    g.setColMerge(CName, true);
}

StockFilter StockOnHandWindow::filter() const
{
    return {Combo1(0)->currentText(), Combo1(1)->currentText(), txBox_->text()};
}

void StockOnHandWindow::list(const HeaderFilter& header)
{
    LBL_MSG()->clear();
    const StockList l = ReadStockOnHand(filter(), remarkItem(), header);
    setRemarkHeading(l.remarkHeading);
    // When showList turns the grid down, the columns are left as they are; otherwise every column
    // from CCode on is auto-sized.
    if (!showList(StockOnHandGrid(l)))
        return;
    for (int c = CCode; c < grid().cols(); ++c)
        grid().autoSizeCol(c, 100);
}

void StockOnHandWindow::pickManagementClass()
{
    lookup::CodePicker help(this);
    help.BASAA = QStringLiteral("MG");
    help.BASORD = QStringLiteral("BS_NAME1");
    help.showModal();
    // The picked code loses its first two characters and is joined to the name by a blank;
    // filter() later hands this box text over as it stands.
    txBox_->setText(help.BASCODE.mid(2) + QLatin1Char(' ') + help.BASNAME);
}

void StockOnHandWindow::openLedger(int row)
{
    LedgerHandOver handOver;
    // The depot cell makes the ledger open on this product in this depot. openProductLedger adds
    // the code and ignores caption rows and rows without a code.
    handOver.rCTCODE = grid().text(row, CDepot);
    openProductLedger(grid(), row, CCode, handOver);
}

void StockOnHandWindow::showPicture()
{
    lookup::showRowPicture(grid(), CCode, this);
}

void StockOnHandWindow::printDetail()
{
    BusyCursor busy;
    const int item = remarkItem();
    // A chosen remark item other than the length key sets the remark heading before printing. With
    // no item chosen (negative index) or with the length figure, the heading stays as it was.
    if (item >= 0 && QLatin1String(StockRemarkItems()[item].key) != QLatin1String(kLengthKey))
        setRemarkHeading(StockRemarkItems()[item].heading());
    preview::ReportViewer::showPrint(StockDetailPrint(filter(), windowTitle()), this);
}

void StockOnHandWindow::printSummary()
{
    BusyCursor busy;
    SummaryPrint p = StockSummaryPrint(filter());
    // Each notice the summary collected is shown before the preview opens.
    for (const hv::Notice& n : p.notices)
        hv::MessageService::show(n, this);
    preview::ReportViewer::showPrint(std::move(p.print), this);
}

}  // namespace stock
