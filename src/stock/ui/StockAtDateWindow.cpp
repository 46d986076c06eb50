/*
 * Builds the stock-at-date window: a filter row with the date, class and depot, the product grid,
 * and a bottom line with the status, the stock value and the remark combo. filter() turns the
 * values on screen into a DateStockFilter. showList, printList and openLedger each build that
 * filter afresh, so every call uses what the controls show at that moment. showList reads through
 * DateStockRows and refills the grid, the count and the value. printList hands the same filter to
 * the report viewer, and a double-click reaches the product ledger through openLedger.
 */
#include "stock/ui/StockAtDateWindow.h"

#include "common/Formats.h"
#include "data/Clock.h"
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
#include "widgets/GridFill.h"
#include "widgets/ReportPeriod.h"
#include "widgets/ReportRows.h"
#include "widgets/StatusTimer.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace stock {

namespace {

using A = hv::GridAlign;
const std::vector<GridColumn> kColumns = {{"품목코드", 1545, A::Center}, {"관리번호", 2025, A::Left},
                                          {"파트번호", 2070, A::Left},  {"품명", 2895, A::Left},
                                          {"규격", 1800, A::Left},      {"단위", 855, A::Center},
                                          {"재고량", 1545, A::Right},   {"비고", 900, A::Right}};
// Indices into kColumns: the product code sits in column 0, which openLedger reads, and the remark
// heading in column 7, which showList rewrites.
enum Col { CCode = 0, CRemark = 7 };

}  // namespace

StockAtDateWindow::StockAtDateWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRM_IV_05"));
    setWindowTitle(QStringLiteral("기준일자 재고현황"));
    auto* root = new QVBoxLayout(this);
    root->addLayout(makeFilterRow());

    flex_ = productGrid(this, kColumns, [this](int row) { openLedger(row); });
    root->addWidget(flex_, 1);

    status_ = new QLabel(this);
    value_ = new QLabel(this);
    value_->setMinimumWidth(160);
    value_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The stock-value label and its caption go in the middle of the bottom line, between the
    // status text and the remark combo.
    remark_ = addRemarkLine(root, status_, {new QLabel(QStringLiteral("재고금액"), this), value_}, DateRemarkItems());
    clearStatus_ = hv::clearingTimer(status_, this);

    FORM_INIT(this, 2);
    setToday();
    fillClassAndDepot(combos_[0], combos_[1]);
}

QHBoxLayout* StockAtDateWindow::makeFilterRow()
{
    auto* top = new QHBoxLayout;
    const hv::PeriodStrip day = hv::addPeriodStrip(top, this, hv::PeriodKind::Day);
    connect(day.dateButton, &QPushButton::clicked, this, &StockAtDateWindow::setToday);
    date_ = day.from;
    // The labels of the class and the depot set the date to today as well.
    const char* labels[] = {"품목분류", "하치장"};
    for (int i = 0; i < 2; ++i) {
        auto* label = new QPushButton(QString::fromUtf8(labels[i]), this);
        label->setFlat(true);
        connect(label, &QPushButton::clicked, this, &StockAtDateWindow::setToday);
        combos_[i] = new QComboBox(this);
        combos_[i]->setMinimumWidth(200);
        top->addWidget(label);
        top->addWidget(combos_[i]);
    }
    top->addStretch();
    hv::addViewPrintClose(top, this, cmd_, [this] { showList(); }, [this] { printList(); });
    return top;
}

hv::Grid& StockAtDateWindow::grid() const
{
    return *flex_->grid();
}

void StockAtDateWindow::setToday()
{
    date_->setDate(hv::clock::today());
}

DateStockFilter StockAtDateWindow::filter() const
{
    DateStockFilter f;
    // The date goes into the filter as text in the form yyyy-MM-dd, and openLedger reuses that
    // same text as the ledger's end date.
    f.date = date_->date().toString(QStringLiteral("yyyy-MM-dd"));
    f.klass = ClassOfItem(combos_[0]->currentText());
    f.depot = DepotOfItem(combos_[1]->currentText());
    f.remark = remark_->currentIndex();
    return f;
}

void StockAtDateWindow::showList()
{
    BusyCursor busy;
    status_->clear();
    value_->clear();
    const DateStockFilter f = filter();
    // The remark heading in row 0 is set before the read, so it follows the item chosen now; when
    // RemarkItemAt finds no item, the heading stays as it was.
    if (const RemarkItem* item = RemarkItemAt(DateRemarkItems(), f.remark))
        grid().setText(0, CRemark, RemarkCaption(*item));
    DateStock stock;
    QString error;
    const bool ok = DateStockRows(f, &stock, &error);
    hv::Grid& g = grid();
    // Redraw stays off while the old rows are cleared and the new ones are added and formatted, so
    // the grid repaints once.
    g.setRedraw(false);
    g.clearData();
    for (const DateStockRow& r : stock.rows)
        g.addRow({r.code, r.bcode, r.ptno, r.name, r.spec, r.unit, r.qty.toText(), r.remark});
    FORMAT_GRID_BY_CAPTIONS(g);
    g.setRedraw(true);
    // The count and the value are shown even after a failed read, from whatever rows and total
    // DateStockRows left; the value label stays empty when no total came back, since it was
    // cleared at the start.
    status_->setText(FoundText(static_cast<int>(stock.rows.size())));
    clearStatus_->start(5000);
    if (stock.total)
        value_->setText(stock.total->format(QStringLiteral("#,###")));
    // The error message comes last, after the grid already shows what was read.
    if (!ok)
        hv::showReadFailed(error, this);
}

void StockAtDateWindow::printList()
{
    BusyCursor busy;
    preview::ReportViewer::showPrint(
        DateStockPrint(filter(), windowTitle(), combos_[0]->currentText(), combos_[1]->currentText()), this);
}

void StockAtDateWindow::openLedger(int row)
{
    LedgerHandOver handOver;
    // A depot goes along only when the combo names one: when DepotOfItem gives an empty code for
    // the chosen text, the hand-over's depot is empty.
    handOver.rCTCODE = DepotOfItem(combos_[1]->currentText()).isEmpty() ? QString() : combos_[1]->currentText();
    handOver.rEDCODE = filter().date;
    openProductLedger(grid(), row, CCode, handOver);
}

}  // namespace stock
