/*
 * Builds a filter row and six report tabs, each a grid laid out from its kColumns entry. view
 * reads only the current tab through summaryGrid, using a filter built from the pickers, and
 * records the outcome in that tab's shown_ slot; print later works from that slot. A right click
 * on a tab's customer column places the hidden search_ box over the cell. Enter there re-runs the
 * tab with customerText set; losing focus just hides the box. One eventFilter serves both the box
 * and every grid viewport.
 */
#include "analysis/ui/SalesSummaryWindow.h"

#include "widgets/ReportRows.h"
#include "common/Formats.h"
#include "data/Session.h"
#include "lookup/ui/CodeCombos.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "preview/ui/ReportViewer.h"
#include "widgets/ButtonRow.h"
#include "widgets/FormInit.h"
#include "widgets/ReportPeriod.h"
#include "widgets/StatusTimer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace analysis {

namespace {

using A = hv::GridAlign;

// One column of a tab: caption, width and alignment go to setUpReportGrid, and format picks the
// number format in buildTabs.
struct Column {
    const char* caption;
    int width;
    A align;
    char format;  // 'q' quantity, 'a' amount, 'n' "#,###", 0 none
};

// The order must match kColumns and SummaryTab, because currentTab casts the tab index straight to
// SummaryTab.
const char* const kTabCaptions[] = {"품목분류별", "담당자별", "품목분류별[거래처집계]", "거래처별[품목분류집계]",
                                    "거래처별[품목집계]", "일자별집계"};

// Six lists indexed by tab. Only tabs 1 and 5 start without the narrow blank column, and buildTabs
// leaves those two unmerged.
const std::vector<Column> kColumns[] = {
    {{"", 270, A::General, 0}, {"대분류", 1935, A::Left, 0}, {"품명", 3390, A::Left, 0},
     {"수량", 1635, A::Right, 'q'}, {"금액", 1905, A::Right, 'a'}, {"평균단가", 1905, A::Right, 'n'},
     {"비고", 3000, A::Left, 0}},
    {{"담당자", 1935, A::Left, 0}, {"수량", 1635, A::Right, 'q'}, {"금액", 1905, A::Right, 'a'},
     {"부가세액", 1905, A::Right, 'n'}, {"합계", 1905, A::Right, 'n'}, {"", 270, A::General, 0}},
    {{"", 270, A::General, 0}, {"대분류", 1935, A::Left, 0}, {"거래처", 3390, A::Left, 0},
     {"수량", 1635, A::Right, 'q'}, {"금액", 1905, A::Right, 'a'}, {"적요", 1905, A::Right, 0},
     {"비고", 3000, A::Left, 0}},
    {{"", 270, A::General, 0}, {"거래처", 1935, A::Left, 0}, {"대분류", 3390, A::Left, 0},
     {"수량", 1635, A::Right, 'q'}, {"금액", 1905, A::Right, 'a'}, {"적요", 1905, A::Right, 0},
     {"비고", 3000, A::Left, 0}},
    {{"", 270, A::General, 0}, {"거래처", 1935, A::Left, 0}, {"품목명", 2460, A::Left, 0},
     {"규격", 1800, A::Left, 0}, {"수량", 900, A::Right, 'q'}, {"금액", 1905, A::Right, 'a'},
     {"적요", 1905, A::Right, 0}, {"비고", 3000, A::Left, 0}},
    {{"일자", 1935, A::Center, 0}, {"건수(반품포함)", 1635, A::Right, 'n'}, {"금액", 1905, A::Right, 'a'},
     {"부가세액", 1905, A::Right, 'n'}, {"합계", 1905, A::Right, 'n'}},
};

}  // namespace

SalesSummaryWindow::SalesSummaryWindow(const QString& kind, QWidget* parent) : QWidget(parent), rPEGU(kind)
{
    setObjectName(QStringLiteral("REP_PE_03"));
    // Kind "23" gets the purchase caption; any other kind gets the sales caption.
    setWindowTitle(kind == QLatin1String("23") ? QStringLiteral("구매 집계현황") : QStringLiteral("영업 집계현황"));
    auto* root = new QVBoxLayout(this);
    root->addLayout(buildFilters());
    buildTabs();
    root->addWidget(tabs_, 1);
    msg_ = new QLabel(this);
    root->addWidget(msg_);
    timer_ = hv::clearingTimer(msg_, this);

    // search_ is a child of the window, not of a grid, so openCustomerBox maps the cell's corner
    // from the viewport into window coordinates.
    search_ = new QLineEdit(this);
    search_->hide();
    search_->installEventFilter(this);

    FORM_INIT(this, 2);
    // The class combo is filled after FORM_INIT from code group B0, with the "전체보기" entry as well.
    lookup::GET_BASCODE_COMBO(combo_, QStringLiteral("B0"), QString(), QStringLiteral("전체보기"));
}

QHBoxLayout* SalesSummaryWindow::buildFilters()
{
    auto* top = new QHBoxLayout;
    const hv::PeriodStrip period = hv::addPeriodStrip(top, this, hv::PeriodKind::Range);
    date_[0] = period.from;
    date_[1] = period.to;
    top->addSpacing(24);
    top->addWidget(new QLabel(QStringLiteral("품목분류"), this));
    combo_ = new QComboBox(this);
    combo_->setMinimumWidth(160);
    top->addWidget(combo_);
    tax_ = new QCheckBox(QStringLiteral("부가세 포함"), this);
    top->addWidget(tax_);
    top->addStretch();
    const char* caps[] = {"보기 &V", "닫기", "인쇄"};
    hv::addButtons(top, this, cmd_, caps, {0, 1, 2});
    connect(cmd_[0], &QPushButton::clicked, this, &SalesSummaryWindow::view);
    connect(cmd_[1], &QPushButton::clicked, this, &QWidget::close);
    connect(cmd_[2], &QPushButton::clicked, this, &SalesSummaryWindow::print);
    return top;
}

void SalesSummaryWindow::buildTabs()
{
    tabs_ = new QTabWidget(this);
    const hv::Session& s = hv::session();
    // One grid per kColumns entry; index t is both the tab index and its SummaryTab value.
    for (int t = 0; t < 6; ++t) {
        auto* view = new hv::GridView(tabs_);
        flex_[static_cast<size_t>(t)] = view;
        const std::vector<Column>& cols = kColumns[t];
        std::vector<GridColumn> captions;
        for (const Column& c : cols)
            captions.push_back({c.caption, c.width, c.align});
        hv::setUpReportGrid(view, captions, false);
        hv::Grid& g = *view->grid();
        for (size_t c = 0; c < cols.size(); ++c) {
            const char f = cols[c].format;
            // 'q' and 'a' take the session's quantity and amount formats, 'n' takes "#,###", and 0
            // leaves the column unformatted. For example, 평균단가 on tab 0 gets "#,###".
            if (f)
                g.setColFormat(static_cast<int>(c),
                               f == 'q' ? s.gQtyFormat : f == 'a' ? s.gAmtFormat : QStringLiteral("#,###"));
        }
        // On the other four tabs, merging the first three columns shows repeated leading names
        // once per group.
        if (t != 1 && t != 5) {
            for (int c = 0; c < 3; ++c)
                g.setColMerge(c, true);
        }
        // Mouse presses go to the viewport, not the view, so the filter for right clicks sits
        // there.
        view->viewport()->installEventFilter(this);
        tabs_->addTab(view, QString::fromUtf8(kTabCaptions[t]));
    }
}

hv::Grid& SalesSummaryWindow::grid(int tab) const
{
    return *flex_[static_cast<size_t>(tab)]->grid();
}

SummaryTab SalesSummaryWindow::currentTab() const
{
    return static_cast<SummaryTab>(tabs_->currentIndex());
}

SummaryFilter SalesSummaryWindow::filter() const
{
    SummaryFilter f;
    f.kind = rPEGU;
    f.from = date_[0]->date().toString(QStringLiteral("yyyy-MM-dd"));
    f.to = date_[1]->date().toString(QStringLiteral("yyyy-MM-dd"));
    // Nothing chosen (a code book without classes) shows every class, as "전체보기" does.
    f.classCode = itemCode(combo_->currentText());
    f.className = f.classCode.isEmpty() ? QString() : itemName(combo_->currentText());
    f.withTax = tax_->isChecked();
    return f;
}

void SalesSummaryWindow::view()
{
    viewWith(filter());
}

void SalesSummaryWindow::viewWith(const SummaryFilter& f)
{
    const SummaryTab tab = currentTab();
    const ReportGrid rows = summaryGrid(tab, f);
    // record keeps the filter even when the read fails, so print can refuse that tab. Slots are
    // per tab, so the other tabs keep their last view.
    const bool ok = shown_[static_cast<size_t>(tab)].record(f, hv::fillReportRows(grid(static_cast<int>(tab)), rows, this),
                                                            rows.error);
    // The timer is stopped first so that a clear pending from an earlier view cannot wipe the new
    // text. Only ByStaff and ByDay restart it; on other tabs the count stays up until the next
    // view.
    timer_->stop();
    if (!ok) {
        msg_->clear();
        return;
    }
    msg_->setText(FoundText(static_cast<int>(rows.dataRows)));
    if (tab == SummaryTab::ByStaff || tab == SummaryTab::ByDay)
        timer_->start(5000);
}

void SalesSummaryWindow::print()
{
    const SummaryTab tab = currentTab();
    const ShownView<SummaryFilter>& shown = shown_[static_cast<size_t>(tab)];
    // A failed last view repeats its error and prints nothing. Otherwise the kept filter is
    // printed; for example, a tab viewed for March with the pickers later moved to April still
    // prints March. A tab never viewed prints the pickers as they stand.
    if (shown.refusedAfterFailure(this))
        return;
    preview::ReportViewer::showPrint(summaryPrint(tab, shown.printed(filter()), windowTitle()), this);
}

// The customer column of each tab, matching kColumns: 거래처 is column 2 on tab 2 and column 1 on
// tabs 3 and 4. Any other tab gives -1, so the box never opens there.
int SalesSummaryWindow::customerColumn(SummaryTab tab) const
{
    switch (tab) {
    case SummaryTab::ByClassCustomer: return 2;
    case SummaryTab::ByCustomerClass:
    case SummaryTab::ByCustomerProduct: return 1;
    default: return -1;
    }
}

bool SalesSummaryWindow::openCustomerBox(int row, int col)
{
    const SummaryTab tab = currentTab();
    // col is -1 when columnAt found no column, and that is rejected too.
    if (col < 0 || col != customerColumn(tab))
        return false;
    hv::GridView* view = flex_[static_cast<size_t>(tab)];
    hv::Grid& g = *view->grid();
    // The row is clamped into the grid; for example, row 40 of a 10-row grid becomes row 9.
    g.setCurrent(qBound(0, row, g.rows() - 1), col);
    QRect cell = view->visualRect(view->model()->index(qBound(0, row, g.rows() - 1), col));
    // When the cell has no visible rectangle, the box falls back to the viewport's corner, one
    // column wide and 20 pixels high.
    if (!cell.isValid())
        cell = QRect(0, 0, view->columnWidth(col), 20);
    const QPoint at = view->viewport()->mapTo(this, cell.topLeft());
    search_->setGeometry(at.x(), at.y(), cell.width(), 20);
    // The box opens empty every time, whatever was typed before.
    search_->clear();
    search_->show();
    search_->raise();
    search_->setFocus();
    return true;
}

void SalesSummaryWindow::applyCustomerText(const QString& text)
{
    // The filter is taken from the pickers now, so a changed period or class applies along with
    // the text. view() passes filter() without customerText, which is how "보기" drops the text.
    SummaryFilter f = filter();
    f.customerText = text;
    search_->hide();
    viewWith(f);
    // Focus goes back to the current tab's grid.
    flex_[static_cast<size_t>(currentTab())]->setFocus();
}

bool SalesSummaryWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == search_) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Return and keypad Enter both apply the text; the key is consumed so the line edit
            // does not also handle it.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                applyCustomerText(search_->text());
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            search_->hide();
        }
        return QWidget::eventFilter(watched, event);
    }
    // All six viewports are watched, but only the current tab's viewport is matched, so right
    // clicks on hidden tabs do nothing here.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        hv::GridView* view = flex_[static_cast<size_t>(currentTab())];
        if (watched == view->viewport()) {
            const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
            const int col = view->columnAt(pos.x());
            const int row = view->rowAt(pos.y());
            // A click below the last row (rowAt gives -1) counts as row 0. A click outside a
            // customer column falls through to default handling.
            if (openCustomerBox(row < 0 ? 0 : row, col))
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace analysis
