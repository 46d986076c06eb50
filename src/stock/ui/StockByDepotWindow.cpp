/*
 * Builds the stock-by-depot window: a class and a depot combo with view, print and close buttons,
 * the product grid, and a status line with the remark combo. showList and printList both start
 * from filter(), which reads the combos at the time of the call. showList adds the header
 * condition, which lasts for that one list only, since a plain call passes None. The header filter
 * is a line edit kept hidden over the grid's viewport. A right-click places it on a cell through
 * openHeaderFilter, Enter runs a filtered showList, and losing focus hides it again.
 */
#include "stock/ui/StockByDepotWindow.h"

#include "common/Formats.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "platform/ui/GridView.h"
#include "preview/ui/ReportViewer.h"
#include "stock/ComboCodes.h"
#include "stock/ui/StockListWindow.h"
#include "stock/ui/StockOpeners.h"
#include "widgets/BusyCursor.h"
#include "widgets/ButtonRow.h"
#include "widgets/FormInit.h"
#include "widgets/GridColumns.h"
#include "widgets/GridFill.h"
#include "widgets/ReportRows.h"
#include "widgets/StatusTimer.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace stock {

namespace {

using A = hv::GridAlign;
const std::vector<GridColumn> kColumns = {{"품목코드", 1425, A::Center}, {"품목명칭", 2025, A::Left},
                                          {"규격", 2520, A::Left},      {"하치장", 2790, A::Left},
                                          {"재고량", 1320, A::Right},   {"단위", 900, A::Center},
                                          {"적정재고", 1320, A::Right}, {"부족재고", 1320, A::Right},
                                          {"비고", 900, A::General}};
// Column indices in kColumns order; openHeaderFilter relies on CCode, CName and CSpec being 0, 1
// and 2.
enum Col { CCode, CName, CSpec, CDepot, CQty, CUnit, CProper, CShort, CRemark };

}  // namespace

StockByDepotWindow::StockByDepotWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRM_IV_03"));
    setWindowTitle(QStringLiteral("하치장별 재고현황"));
    auto* root = new QVBoxLayout(this);
    root->addLayout(makeFilterRow());
    makeGrid();
    root->addWidget(flex_, 1);

    status_ = new QLabel(this);
    remark_ = addRemarkLine(root, status_, {}, DepotRemarkItems());
    clearStatus_ = hv::clearingTimer(status_, this);

    FORM_INIT(this, 2);
    fillClassAndDepot(combos_[0], combos_[1]);
}

QHBoxLayout* StockByDepotWindow::makeFilterRow()
{
    auto* top = new QHBoxLayout;
    const char* labels[] = {"품목분류", "하치장"};
    for (int i = 0; i < 2; ++i) {
        combos_[i] = new QComboBox(this);
        combos_[i]->setMinimumWidth(200);
        top->addWidget(new QLabel(QString::fromUtf8(labels[i]), this));
        top->addWidget(combos_[i]);
    }
    top->addStretch();
    hv::addViewPrintClose(top, this, cmd_, [this] { showList(); }, [this] { printList(); });
    return top;
}

void StockByDepotWindow::makeGrid()
{
    flex_ = productGrid(this, kColumns, [this](int row) { openLedger(row); });
    flex_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(flex_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QModelIndex idx = flex_->indexAt(pos);
        if (idx.isValid())
            openHeaderFilter(idx.row(), idx.column());
    });
    // The box is a child of the viewport, so the geometry taken from visualRect, which is in
    // viewport coordinates, puts it right over the cell.
    search_ = new QLineEdit(flex_->viewport());
    search_->setObjectName(QStringLiteral("SerchWhere"));
    search_->hide();
    search_->installEventFilter(this);
    connect(search_, &QLineEdit::returnPressed, this, [this] {
        // The text is read before hide(); the list then runs with the column saved by
        // openHeaderFilter, and focus goes back to the grid.
        const QString text = search_->text();
        search_->hide();
        showList(searchColumn_, text);
        flex_->setFocus();
    });
}

hv::Grid& StockByDepotWindow::grid() const
{
    return *flex_->grid();
}

DepotStockFilter StockByDepotWindow::filter() const
{
    DepotStockFilter f;
    f.klass = ClassOfItem(combos_[0]->currentText());
    f.depot = DepotOfItem(combos_[1]->currentText());
    f.remark = remark_->currentIndex();
    return f;
}

void StockByDepotWindow::showList(HeaderColumn column, const QString& text)
{
    BusyCursor busy;
    status_->clear();
    DepotStockFilter f = filter();
    f.headerColumn = column;
    f.headerText = text;
    if (const RemarkItem* item = RemarkItemAt(DepotRemarkItems(), f.remark))
        grid().setText(0, CRemark, RemarkItemTexts({*item}).first().section(QLatin1Char('/'), 0, 0));
    std::vector<DepotStockRow> rows;
    QString error;
    const bool ok = DepotStockRows(f, &rows, &error);
    hv::Grid& g = grid();
    g.setRedraw(false);
    g.clearData();
    for (const DepotStockRow& r : rows)
        g.addRow(r.cells());
    FORMAT_GRID_BY_CAPTIONS(g);
    // Merging is turned on for code, name and specification under the RestrictRows mode, so
    // consecutive depot rows of one product can show those cells merged.
    g.setMergeMode(hv::GridMergeMode::RestrictRows);
    for (int c : {CCode, CName, CSpec})
        g.setColMerge(c, true);
    g.setRedraw(true);
    // The count and its 5000 ms clearing timer run even after a failed read; the error message is
    // shown last.
    status_->setText(FoundText(static_cast<int>(rows.size())));
    clearStatus_->start(5000);
    if (!ok)
        hv::showReadFailed(error, this);
}

void StockByDepotWindow::printList()
{
    BusyCursor busy;
    const DepotStockFilter f = filter();
    // The grid heading is updated here as well, so it matches the remark item being printed.
    if (const RemarkItem* item = RemarkItemAt(DepotRemarkItems(), f.remark))
        grid().setText(0, CRemark, RemarkItemTexts({*item}).first().section(QLatin1Char('/'), 0, 0));
    preview::ReportViewer::showPrint(
        DepotStockPrint(f, windowTitle(), combos_[0]->currentText(), combos_[1]->currentText()), this);
}

void StockByDepotWindow::openHeaderFilter(int row, int col)
{
    static const HeaderColumn kColumnsSearched[] = {HeaderColumn::Code, HeaderColumn::Name, HeaderColumn::Standard};
    // Only the first three columns filter, and any other column leaves the box hidden; this check
    // also keeps kColumnsSearched[col] within its three entries.
    if (col < CCode || col > CSpec)
        return;
    // The column waits in searchColumn_ until Enter reads it.
    searchColumn_ = kColumnsSearched[col];
    grid().setCurrent(row, col);
    const QRect cell = flex_->visualRect(flex_->model()->index(row, col));
    search_->setGeometry(cell.left(), cell.top(), cell.width(), hv::px(300));
    search_->clear();
    search_->show();
    search_->setFocus();
}

void StockByDepotWindow::openLedger(int row)
{
    LedgerHandOver handOver;
    // The depot comes from the double-clicked row, not from the depot combo.
    handOver.rCTCODE = grid().text(row, CDepot);
    openProductLedger(grid(), row, CCode, handOver);
}

bool StockByDepotWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the box hides it without a list; the event still goes on to QWidget's handling.
    if (watched == search_ && event->type() == QEvent::FocusOut)
        search_->hide();
    return QWidget::eventFilter(watched, event);
}

}  // namespace stock
