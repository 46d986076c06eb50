/*
 * Yearly totals in two forms chosen by Report: by customer, with a sales or purchase choice, or by
 * product, with a class combo and a quantities switch. Two tabs show the year by month and by
 * quarter. view fills the current tab and records both filter halves plus the combo text in that
 * tab's shown_ slot; print reuses that record, or the pickers for a tab never viewed. The text box
 * carries a code, found by CustomerFilter in the customer form or by the product search and picker
 * in the product form. Text typed without a code is searched before any view.
 */
#include "analysis/ui/YearTotalsWindow.h"

#include "widgets/ReportRows.h"
#include "data/Clock.h"
#include "data/Session.h"
#include "lookup/ui/CodeCombos.h"
#include "lookup/ui/CustomerFilter.h"
#include "lookup/ui/ProductPicker.h"
#include "lookup/ui/TextSearch.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "preview/ui/ReportViewer.h"
#include "widgets/ButtonRow.h"
#include "widgets/FormInit.h"
#include "widgets/GridExport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace analysis {

namespace {

// customerFilter compares the combo text with kSalesChoice, so any other text counts as purchases.
const QString kSalesChoice = QStringLiteral("연간매출집계(거래처)");
const QString kPurchaseChoice = QStringLiteral("연간매입집계(거래처)");

// Captions and widths of a page's columns.
void setColumns(hv::Grid& g, const QStringList& captions, const std::vector<int>& widths, int names)
{
    // The grid is reset to the caption row alone, with one column per caption; widths needs at
    // least as many entries as captions.
    g.setCols(static_cast<int>(captions.size()));
    g.setRows(1);
    g.setFixedRows(1);
    for (int c = 0; c < captions.size(); ++c) {
        g.setText(0, c, captions[c]);
        g.setColWidth(c, widths[static_cast<size_t>(c)]);
        // The first `names` columns and any "비고" column are left-aligned text; every other column
        // is right-aligned with "#,###".
        const bool text = c < names || captions[c] == QStringLiteral("비고");
        g.setColAlignment(c, text ? hv::GridAlign::Left : hv::GridAlign::Right);
        if (!text)
            g.setColFormat(c, QStringLiteral("#,###"));
    }
}

}  // namespace

YearTotalsWindow::YearTotalsWindow(Report report, QWidget* parent) : QWidget(parent), report_(report)
{
    const bool customers = report == Report::ByCustomer;
    setObjectName(customers ? QStringLiteral("REP_PE_YEAR_01") : QStringLiteral("REP_PE_YEAR_02"));
    setWindowTitle(customers ? QStringLiteral("연간입출 집계(거래처별)") : QStringLiteral("연간매출 집계(품목별)"));
    auto* root = new QVBoxLayout(this);
    root->addLayout(buildFilters());
    buildTabs();
    root->addWidget(tabs_, 1);

    FORM_INIT(this, 2);
    setThisYear();
    // Only the product form loads classes; the customer form's combo gets the two choices in
    // buildFilters.
    if (!customers)
        lookup::GET_BASCODE_COMBO(combo_, QStringLiteral("B0"), QString(), QStringLiteral("전체보기"));
}

QHBoxLayout* YearTotalsWindow::buildFilters()
{
    const bool customers = report_ == Report::ByCustomer;
    auto* top = new QHBoxLayout;
    // Every caption is a flat button, and clicking any of them resets the year to the current
    // year.
    const auto addLabel = [this, top](const char* caption) {
        auto* l = new QPushButton(QString::fromUtf8(caption), this);
        l->setFlat(true);
        connect(l, &QPushButton::clicked, this, &YearTotalsWindow::setThisYear);
        top->addWidget(l);
    };
    addLabel("연도");
    year_ = new QDateEdit(this);
    year_->setDisplayFormat(QStringLiteral("yyyy"));
    year_->setCalendarPopup(true);
    top->addWidget(year_);
    // combo_ exists in both forms but sits in different places: after the year for products, after
    // the "..." button for customers.
    combo_ = new QComboBox(this);
    if (!customers) {
        addLabel("품목분류");
        top->addWidget(combo_);
    }
    addLabel(customers ? "거래처" : "품목");
    box_ = new QLineEdit(this);
    box_->setMaxLength(32);
    box_->setMinimumWidth(200);
    if (customers) {
        // Enter that finds a customer views and moves on, as it does for a product.
        customer_ = new lookup::CustomerFilter(box_, this, [this] {
            view();
            focusNextChild();
        });
        customer_->keepTextWhenNothingPicked();
    } else {
        box_->installEventFilter(this);
        // Editing the text drops code_, so the next view() finds text without a code and searches
        // first.
        connect(box_, &QLineEdit::textEdited, this, [this] { code_.clear(); });
    }
    top->addWidget(box_);
    auto* pick = new QPushButton(QStringLiteral("..."), this);
    pick->setFixedWidth(28);
    connect(pick, &QPushButton::clicked, this, &YearTotalsWindow::pickFromList);
    top->addWidget(pick);
    if (customers) {
        combo_->addItems({kSalesChoice, kPurchaseChoice});
        top->addWidget(combo_);
    }
    // option_[1] sets byAmount in both filters; option_[0] starts checked.
    option_[0] = new QRadioButton(customers ? QStringLiteral("거래처 정렬") : QStringLiteral("품목"), this);
    option_[1] = new QRadioButton(customers ? QStringLiteral("금액 정렬") : QStringLiteral("매출액/수량 순서"), this);
    option_[0]->setChecked(true);
    top->addWidget(option_[0]);
    top->addWidget(option_[1]);
    quantities_ = new QCheckBox(QStringLiteral("수량보기"), this);
    // The switch is hidden in the customer form, but productFilter still reads it.
    quantities_->setVisible(!customers);
    top->addWidget(quantities_);
    top->addStretch();
    const char* caps[] = {"보기", "닫기", "인쇄", "그래프"};
    hv::addButtons(top, this, cmd_, caps, {0, 3, 2, 1});
    // The graph button is disabled and gets no handler.
    cmd_[3]->setEnabled(false);
    connect(cmd_[0], &QPushButton::clicked, this, &YearTotalsWindow::view);
    connect(cmd_[1], &QPushButton::clicked, this, &QWidget::close);
    connect(cmd_[2], &QPushButton::clicked, this, &YearTotalsWindow::print);
    return top;
}

// The two pages: the months and the quarters, the names first and the year's total last.
void YearTotalsWindow::buildTabs()
{
    const bool customers = report_ == Report::ByCustomer;
    tabs_ = new QTabWidget(this);
    // For products, the month page gets 15 columns: 품명, 규격, 1월 to 12월 and 합계. monthWidths gives 2
    // + 12 + 1 widths to match, and for customers 1 + 12 + 1. Both quarter pages have seven
    // columns: customers end with 합계 and 비고, products with 합계.
    QStringList months = customers ? QStringList{QStringLiteral("거래처")}
                                   : QStringList{QStringLiteral("품명"), QStringLiteral("규격")};
    QStringList quartersCaps = months;
    for (int m = 1; m <= 12; ++m)
        months << QString::number(m) + QStringLiteral("월");
    months << QStringLiteral("합계");
    for (int q = 1; q <= 4; ++q)
        quartersCaps << QString::number(q) + QStringLiteral("/4분기");
    quartersCaps << QStringLiteral("합계");
    std::vector<int> monthWidths = customers ? std::vector<int>{1560} : std::vector<int>{1560, 1920};
    monthWidths.insert(monthWidths.end(), 12, 1305);
    monthWidths.push_back(1365);
    std::vector<int> quarterWidths;
    if (customers) {
        quartersCaps << QStringLiteral("비고");
        quarterWidths = {2850, 1605, 1605, 1605, 1605, 2040, 900};
    } else {
        quarterWidths = {4095, 2460, 1500, 1500, 1500, 1500, 1965};
    }
    // The count of leading text columns, which setColumns leaves left-aligned and unformatted.
    const int names = customers ? 1 : 2;
    for (int p = 0; p < 2; ++p) {
        auto* view = new hv::GridView(tabs_);
        flex_[static_cast<size_t>(p)] = view;
        view->grid()->setTag(QStringLiteral("I"));
        setColumns(*view->grid(), p == 0 ? months : quartersCaps, p == 0 ? monthWidths : quarterWidths, names);
        ExportOnF12(view);
        tabs_->addTab(view, p == 0 ? QStringLiteral("연간별") : QStringLiteral("분기별"));
    }
}

hv::Grid& YearTotalsWindow::grid(int page) const
{
    return *flex_[static_cast<size_t>(page)]->grid();
}

QString YearTotalsWindow::boxCode() const
{
    // The customer form takes CustomerFilter's code; the product form takes code_.
    return customer_ ? customer_->code() : code_;
}

void YearTotalsWindow::setThisYear()
{
    year_->setDate(hv::clock::today());
}

bool YearTotalsWindow::quarters() const
{
    return tabs_->currentIndex() == 1;
}

CustomerYearFilter YearTotalsWindow::customerFilter() const
{
    CustomerYearFilter f;
    f.year = year_->date().toString(QStringLiteral("yyyy"));
    // In the product form the combo holds classes, so this is true there; view passes the customer
    // half only for Report::ByCustomer.
    f.purchases = combo_->currentText() != kSalesChoice;
    // A blank box sends an empty code even if one is still held.
    f.customerCode = box_->text().trimmed().isEmpty() ? QString() : boxCode();
    f.customerText = box_->text();
    f.byAmount = option_[1]->isChecked();
    f.quarters = quarters();
    return f;
}

ProductYearFilter YearTotalsWindow::productFilter() const
{
    ProductYearFilter f;
    f.year = year_->date().toString(QStringLiteral("yyyy"));
    f.quantities = quantities_->isChecked();
    f.productCode = box_->text().trimmed().isEmpty() ? QString() : code_;
    f.productText = box_->text();
    // Nothing chosen (a code book without groups) shows every group, as "전체보기" does.
    f.group = itemCode(combo_->currentText());
    f.groupName = f.group.isEmpty() ? QString() : itemName(combo_->currentText());
    f.byAmount = option_[1]->isChecked();
    f.quarters = quarters();
    return f;
}

void YearTotalsWindow::keepBoxCode()
{
    // The box keeps the stripped text, and code_ becomes its first space-separated word. For
    // example, "A100 Widget" gives "A100".
    const QString text = lookup::StripTaxMark(box_->text().trimmed());
    box_->setText(text);
    code_ = text.section(QLatin1Char(' '), 0, 0);
}

void YearTotalsWindow::view()
{
    // A box typed into since its last search is searched first; nothing found, nothing viewed.
    if (!box_->text().trimmed().isEmpty() && boxCode().isEmpty()) {
        searchBox();
        return;
    }
    const int page = tabs_->currentIndex();
    // Both halves are built whatever the form, so one ShownView<YearFilters> type serves both
    // forms; only the form's own half is read.
    const YearFilters f{customerFilter(), productFilter()};
    const ReportGrid rows = report_ == Report::ByCustomer ? customerYearTotals(f.customer) : productYearTotals(f.product);
    // The combo text is kept with the view; print passes it to the customer-form print in place of
    // the combo's current text.
    const bool ok = shown_[static_cast<size_t>(page)].record(f, hv::fillReportRows(grid(page), rows, this), rows.error,
                                                             combo_->currentText());
    // The year column stands out like the total row; "비고" after it does not.
    hv::Grid& g = grid(page);
    // The month pages and the product quarter page end with 합계, so the last column is painted. The
    // customer quarter page ends with 비고, so column cols - 2 is painted instead.
    const int yearCol = g.text(0, g.cols() - 1) == QStringLiteral("합계") ? g.cols() - 1 : g.cols() - 2;
    // ok in the loop condition means a failed read paints nothing.
    for (int r = g.fixedRows(); ok && r < g.rows(); ++r)
        hv::paintTotalCell(g, r, yearCol);
}

void YearTotalsWindow::print()
{
    // The current tab's slot; each tab prints its own last view.
    const ShownView<YearFilters>& shown = shown_[static_cast<size_t>(tabs_->currentIndex())];
    if (shown.refusedAfterFailure(this))
        return;
    const YearFilters f = shown.printed({customerFilter(), productFilter()});
    if (report_ == Report::ByCustomer)
        preview::ReportViewer::showPrint(
            customerYearTotalsPrint(f.customer, shown.printedText(combo_->currentText()), windowTitle()), this);
    else
        preview::ReportViewer::showPrint(productYearTotalsPrint(f.product, windowTitle()), this);
}

// True only after a code was found and the view ran; focus then moves on. On failure focus stays
// in the box, and the product form also drops code_.
bool YearTotalsWindow::searchBox()
{
    if (customer_) {
        if (!customer_->search()) {
            box_->setFocus();
            return false;
        }
        view();
        focusNextChild();
        return true;
    }
    if (!lookup::HELP_PR_SEARCH(box_)) {
        code_.clear();
        box_->setFocus();
        return false;
    }
    // The code is taken from the box text before view(), so view() sees a code and does not search
    // again.
    keepBoxCode();
    view();
    focusNextChild();
    return true;
}

void YearTotalsWindow::pickFromList()
{
    // A cancelled look-up leaves the box and its code as they were.
    if (customer_) {
        customer_->pick();
        return;
    }
    lookup::ProductPicker dialog(this);
    hv::MessageService::execDialog(&dialog);
    const QString code = lookup::StripTaxMark(dialog.PRCODE.trimmed()).trimmed();
    const QString name = dialog.PRNAME;
    // An empty code after stripping returns before the box or code_ is touched.
    if (code.isEmpty())
        return;
    // The box shows "code name", the same form keepBoxCode later splits at its first space.
    box_->setText((code + QLatin1Char(' ') + name).trimmed());
    code_ = code;
}

bool YearTotalsWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only the product form's box has this filter installed; Enter searches and is consumed.
    if (watched == box_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            searchBox();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void YearTotalsWindow::keyPressEvent(QKeyEvent* event)
{
    // F5 acts as "보기"; other keys go to the default handler.
    if (event->key() == Qt::Key_F5) {
        view();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace analysis
