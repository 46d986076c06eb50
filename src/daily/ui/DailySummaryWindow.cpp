/*
 * Daily sales summary window. showSummary resolves the customer filter, clears the grid and the
 * panel, reads ComputeDailySummary for the period and customer, then fills the grid with showRows
 * and the sixteen panel labels with showPanel. panel_ is the shared state: figureLabel stores each
 * label at its index as buildPanel creates it, and printSummary reads the labels back by the same
 * index through panelText. That index layout (0 the count, 1–6 sales, 7–12 purchases, 13–15
 * receipts and balances) ties the panel, showPanel and the print head together.
 */
#include "daily/ui/DailySummaryWindow.h"

#include "daily/DailySummary.h"
#include "data/Clock.h"
#include "data/Session.h"
#include "lookup/ui/CustomerFilter.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "preview/ui/ReportViewer.h"
#include "widgets/BusyCursor.h"
#include "widgets/ButtonRow.h"
#include "widgets/FormInit.h"
#include "widgets/ReportPeriod.h"
#include "widgets/ReportRows.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace daily {

namespace {

// Used as the window title and as the caption of the read-failure message.
const QString kCaption = QStringLiteral("일일 판매내역 집계");
// Number format for the four amount columns 3 to 6.
const QString kNumbers = QStringLiteral("#,###");

using A = hv::GridAlign;
// Column 7 has no title and zero width; showRows puts the customer code in it, and column 8 is
// left empty.
const std::vector<GridColumn> kColumns = {{"판매일자", 1665, A::Center}, {"거래처", 3195, A::Left},
                                          {"제품명", 3315, A::Left},     {"B001 매출", 1455, A::Right},
                                          {"B002 매출", 1455, A::Right}, {"입금액", 1455, A::Right},
                                          {"매출잔액", 1515, A::Right},  {"", 0, A::Left},
                                          {"비고", 900, A::Left}};

// A figure as the panel shows it: "" for none.
QString figure(const std::optional<hv::Decimal>& d)
{
    // No value gives an empty label, while a zero value is still formatted.
    return d ? d->format(hv::session().gAmtFormat) : QString();
}

QString cell(const hv::Decimal& d)
{
    // On detail rows a zero amount is left blank.
    return d.isZero() ? QString() : d.toText();
}

}  // namespace

DailySummaryWindow::DailySummaryWindow(QWidget* parent) : PeriodCustomerWindow(parent)
{
    setObjectName(QStringLiteral("REP_DAY_02"));
    setWindowTitle(kCaption);
    auto* root = new QVBoxLayout(this);
    root->addLayout(buildFilters());
    buildGrid();
    root->addWidget(flex_, 1);
    root->addLayout(buildPanel());

    FORM_INIT(this, 2);
}

QHBoxLayout* DailySummaryWindow::buildFilters()
{
    auto* top = new QHBoxLayout;
    // The returned strip's date button is relabelled; its callback runs showSummary.
    addPeriodAndCustomer(top, [this] { showSummary(); }).dateButton->setText(QStringLiteral("일  자"));
    top->addStretch();
    hv::addViewPrintClose(top, this, cmd_, [this] { showSummary(); }, [this] { printSummary(); }, "보기 &V");
    return top;
}

void DailySummaryWindow::buildGrid()
{
    flex_ = new hv::GridView(this);
    hv::setUpReportGrid(flex_, kColumns, false);
    for (int c = 3; c <= 6; ++c)
        grid().setColFormat(c, kNumbers);
}

QLabel* DailySummaryWindow::figureLabel(int i)
{
    auto* l = new QLabel(this);
    // Named lbl1 to lbl16 (index plus one) to match the print's labels.
    l->setObjectName(QStringLiteral("lbl%1").arg(i + 1));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    l->setMinimumWidth(110);
    panel_[static_cast<size_t>(i)] = l;
    return l;
}

// The panel: the count, the sales and purchases by class, the receipts and the balances.
QHBoxLayout* DailySummaryWindow::buildPanel()
{
    auto* strip = new QHBoxLayout;
    auto* countBox = new QGroupBox(QStringLiteral("[판매처]"), this);
    auto* countLayout = new QVBoxLayout(countBox);
    countLayout->addWidget(figureLabel(0));
    // The count is centred, replacing figureLabel's right alignment.
    panel_[0]->setAlignment(Qt::AlignCenter);
    strip->addWidget(countBox);
    const char* const rowsOf[2][3] = {{"금일 판매액", "당월 판매액", "총    판매액"},
                                      {"금일 매입액", "당월 매입액", "총    매입액"}};
    for (int frame = 0; frame < 2; ++frame) {
        auto* box = new QGroupBox(frame == 0 ? QStringLiteral("판매") : QStringLiteral("매입"), this);
        auto* g = new QGridLayout(box);
        g->addWidget(new QLabel(QStringLiteral("B001"), box), 0, 1, Qt::AlignRight);
        g->addWidget(new QLabel(QStringLiteral("B002"), box), 0, 2, Qt::AlignRight);
        for (int row = 0; row < 3; ++row) {
            g->addWidget(new QLabel(QString::fromUtf8(rowsOf[frame][row]), box), row + 1, 0);
            for (int col = 0; col < 2; ++col)
                g->addWidget(figureLabel(1 + frame * 6 + row * 2 + col), row + 1, col + 1);
        }
        strip->addWidget(box);
    }
    auto* rest = new QGroupBox(this);
    auto* rg = new QGridLayout(rest);
    const char* const restRows[] = {"금일 입금액", "외상 매출금", "외상 매입금"};
    for (int row = 0; row < 3; ++row) {
        rg->addWidget(new QLabel(QString::fromUtf8(restRows[row]), rest), row, 0);
        rg->addWidget(figureLabel(13 + row), row, 1);
    }
    strip->addWidget(rest);
    return strip;
}

hv::Grid& DailySummaryWindow::grid() const
{
    return *flex_->grid();
}

QString DailySummaryWindow::panelText(int i) const
{
    return panel_[static_cast<size_t>(i)]->text();
}

void DailySummaryWindow::clearPanel()
{
    for (QLabel* l : panel_)
        l->clear();
}

void DailySummaryWindow::showSummary()
{
    DailySummaryFilter f;
    // If the customer does not resolve, the method returns before anything is cleared, so the
    // previous results stay on screen.
    if (!customer_->resolve(&f.customerCode))
        return;
    BusyCursor busy;
    // Cleared before the read, so a failed read leaves both the grid and the panel empty.
    grid().clearData();
    clearPanel();
    f.from = hv::periodText(from_);
    f.to = hv::periodText(to_);
    const DailySummary s = ComputeDailySummary(f);
    if (!s.ok) {
        hv::showReadFailed(s.error, this, kCaption);
        return;
    }
    showRows(s.rows);
    showPanel(s.panel);
}

void DailySummaryWindow::showRows(const std::vector<DailySummaryRow>& rows)
{
    hv::Grid& g = grid();
    // Redraw stays off while the rows are added and is turned back on once at the end.
    g.setRedraw(false);
    for (const DailySummaryRow& r : rows) {
        const bool detail = r.kind == DailySummaryRowKind::Detail;
        // Total rows show every amount with toText, zero included; only detail rows pass through
        // cell.
        const QStringList cells = {r.date, r.customer, r.product, detail ? cell(r.first) : r.first.toText(),
                                   detail ? cell(r.second) : r.second.toText(),
                                   detail ? cell(r.receipts) : r.receipts.toText(),
                                   hv::optionalText(r.balance), r.customerCode, QString()};
        if (detail)
            hv::addReportRow(g, cells);
        else
            hv::addTotalRow(g, cells);
    }
    g.setRedraw(true);
}

void DailySummaryWindow::showPanel(const DailySummaryPanel& p)
{
    // The count is always set. A missing sales or purchases block leaves its six labels as
    // clearPanel left them; each block is read as [row][col], with rows for today, month and total
    // and columns for B001 and B002.
    panel_[0]->setText(QString::number(p.count));
    for (int side = 0; side < 2; ++side) {
        const auto& figures = side == 0 ? p.sales : p.purchases;
        if (!figures)
            continue;
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 2; ++col)
                panel_[static_cast<size_t>(1 + side * 6 + row * 2 + col)]->setText(
                    (*figures)[static_cast<size_t>(row)][static_cast<size_t>(col)].format(hv::session().gAmtFormat));
        }
    }
    panel_[13]->setText(figure(p.lastDayReceipts));
    panel_[14]->setText(figure(p.receivables));
    panel_[15]->setText(figure(p.payables));
}

// The rows and panel are whatever the last 보기 left, while the period and customer texts are read
// from their editors at print time.
void DailySummaryWindow::printSummary()
{
    BusyCursor busy;
    DailySummaryPrintHead head;
    head.from = hv::periodText(from_);
    head.to = hv::periodText(to_);
    head.customerBox = box_->text();
    for (int i = 0; i < 16; ++i)
        head.panelTexts[static_cast<size_t>(i)] = panelText(i);
    preview::ReportViewer::showPrint(DailySummaryPrint(grid(), head), this);
}

}  // namespace daily
