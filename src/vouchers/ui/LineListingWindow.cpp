/*
 * Builds a sales listing window in one of two kinds, by customer or by product, fixed by By at
 * construction. The kind decides the object name, caption, box label, columns and listing
 * function. "보기" gathers a filter from the period, box, rPEGU and check boxes, runs
 * CustomerLineListing or ProductLineListing and fills the grid; "인쇄" hands the grid and a header
 * to the report preview. rPEGU is read once, just after the first show: if it is still empty, a
 * stock-move combo appears to set it. layOut places the controls on construction, on each show and
 * on each resize.
 */
#include "vouchers/ui/LineListingWindow.h"

#include "data/Clock.h"
#include "data/Session.h"
#include "lookup/ui/CustomerPicker.h"
#include "lookup/ui/ProductPicker.h"
#include "lookup/ui/TextSearch.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "preview/ui/ReportHandOver.h"
#include "vouchers/LineListings.h"
#include "vouchers/ui/ListControls.h"
#include "widgets/ButtonRow.h"
#include "widgets/BusyCursor.h"
#include "widgets/FormInit.h"
#include "widgets/ReportRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace vouchers {

namespace {

using hv::px;

constexpr int kRowHeight = 330;

}  // namespace

void LineListingWindow::setPreviewShower(PreviewShower shower)
{
    // The shower is handed on to the preview module; this window does not keep it.
    preview::setPreviewShower(std::move(shower));
}

LineListingWindow::LineListingWindow(By by, QWidget* parent)
    : QWidget(parent)
    , by_(by)
{
    const bool byCustomer = by == By::Customer;
    setObjectName(byCustomer ? QStringLiteral("FRM_PE_01") : QStringLiteral("FRM_PE_02"));
    setWindowTitle(byCustomer ? QStringLiteral("거래처별 매출현황") : QStringLiteral("품목별 매출현황"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(px(15600), px(9000));

    labels_ = listcontrols::makeLabels(this, {QStringLiteral("-"), QStringLiteral("일자"),
                                              byCustomer ? QStringLiteral("거래처") : QStringLiteral("품목")});
    // Only "일자" is clickable here; a click sets the period to the current month.
    labels_[1]->setCursor(Qt::PointingHandCursor);
    labels_[1]->installEventFilter(this);
    dates_ = listcontrols::makePeriod(this, hv::clock::today());
    box_ = listcontrols::makeCodeBox(this);
    // Enter in the box runs searchBox, which looks the text up and then lists.
    connect(box_, &QLineEdit::returnPressed, this, &LineListingWindow::searchBox);
    lookup_ = new QPushButton(QStringLiteral("..."), this);
    lookup_->setObjectName(QStringLiteral("Command2"));
    connect(lookup_, &QPushButton::clicked, this, &LineListingWindow::pickBox);

    returns_ = new QCheckBox(QStringLiteral("반품"), this);
    returns_->setObjectName(QStringLiteral("Check1"));
    returns_->setToolTip(QStringLiteral("반품리스트 보기"));
    // Only the by-customer kind gets the voucher-totals box; it stays null for products, and each
    // use checks it.
    if (byCustomer) {
        voucherTotals_ = new QCheckBox(QStringLiteral("전표계"), this);
        voucherTotals_->setObjectName(QStringLiteral("Check2"));
    }
    moveKind_ = new QComboBox(this);
    moveKind_->setObjectName(QStringLiteral("Combo1"));
    moveKind_->addItems(StockMoveItems());
    // The combo stays hidden unless firstActivation finds rPEGU empty.
    moveKind_->hide();
    connect(moveKind_, &QComboBox::activated, this,
            [this](int i) { rPEGU = StockMoveKind(moveKind_->itemText(i)); });

    // The panel shows 보기, 인쇄, 닫기 from left to right, and buttons_ is indexed by each button's
    // number.
    buttonPanel_ = listcontrols::makeButtonPanel(this, {{0, "보기 &V"}, {2, "인쇄"}, {1, "닫기"}}, buttons_);
    connect(buttons_[0], &QPushButton::clicked, this, &LineListingWindow::listLines);
    connect(buttons_[1], &QPushButton::clicked, this, &LineListingWindow::close);
    connect(buttons_[2], &QPushButton::clicked, this, &LineListingWindow::printList);

    flex_ = new hv::GridView(this);
    flex_->setObjectName(QStringLiteral("FLEX"));
    hv::setUpReportGrid(flex_, GridColumnsOf(byCustomer ? CustomerListingColumns() : ProductListingColumns()));
    // A customer's (or product's) name and a day show once over their run of rows.
    grid().setMergeMode(hv::GridMergeMode::RestrictRows);
    grid().setColMerge(0, true);
    grid().setColMerge(1, true);
    layOut();
}

hv::Grid& LineListingWindow::grid() const
{
    return *flex_->grid();
}

void LineListingWindow::listLines()
{
    BusyCursor busy;
    const bool byCustomer = by_ == By::Customer;
    LineListingFilter f;
    f.from = dates_[0]->date();
    f.to = dates_[1]->date();
    f.peGu = rPEGU;
    f.box = box_->text();
    f.codeLength = byCustomer ? hv::session().gCTCodeLen : hv::session().gPRCodeLen;
    f.returnsOnly = returns_->isChecked();
    // False in the by-product kind, where the box does not exist.
    f.voucherTotals = voucherTotals_ && voucherTotals_->isChecked();
    ListingResult listed = byCustomer ? CustomerLineListing(f) : ProductLineListing(f);
    const bool anyRow = !listed.rows.empty();

    hv::Grid& g = grid();
    // On a failed read the grid is emptied rather than left with old rows, and the error is shown.
    if (!listed.ok) {
        g.clearData();
        hv::showReadFailed(listed.error, this);
        return;
    }
    g.setRedraw(false);
    g.clearData();
    g.appendRows(std::move(listed.rows));  // the typed rows, taken over as they are
    // The grand total of the listing by customer stands out in the total-row colour.
    if (byCustomer && anyRow)
        hv::paintTotalRow(g, g.rows() - 1);
    // The dates and voucher numbers keep at least their design widths and widen to show their
    // whole text in the grid's font.
    const std::vector<VoucherListColumn>& cols = byCustomer ? CustomerListingColumns() : ProductListingColumns();
    // The date column is always fitted. The voucher-number column is fitted by product, or by
    // customer when voucher totals are on.
    std::vector<int> widened{CustomerListingCol::DATE};
    if (!byCustomer || f.voucherTotals)
        widened.push_back(CustomerListingCol::PE_ID);
    // The lambda supplies each column's design width from the column table, and the fitting keeps
    // that width as the minimum.
    hv::fitColumns(g, widened, 150, [&cols](int c) { return cols[static_cast<size_t>(c)].width; });
    // By customer without voucher totals, the voucher-number column is hidden at width 0; with
    // them it gets at least 2000.
    if (byCustomer && !f.voucherTotals)
        g.setColWidth(CustomerListingCol::PE_ID, 0);
    else if (byCustomer && g.colWidth(CustomerListingCol::PE_ID) < 2000)
        g.setColWidth(CustomerListingCol::PE_ID, 2000);
    g.setRedraw(true);
}

void LineListingWindow::printList()
{
    const hv::Grid& g = grid();
    // A grid holding only its fixed rows shows an information notice instead of a preview.
    if (g.rows() <= g.fixedRows()) {
        hv::MessageService::show(NothingToPrintText(), NothingToPrintTitle(), hv::MsgIcon::Information,
                                 hv::MsgButtons::Ok, this);
        return;
    }
    BusyCursor busy;
    const QStringList head = LineListingPreviewHead(by_ == By::Customer, windowTitle(), dates_[0]->date(),
                                                    dates_[1]->date(), box_->text());
    preview::showReportPreview(head, g);
}

void LineListingWindow::setCurrentMonth()
{
    hv::setCurrentMonth(dates_[0], dates_[1], hv::clock::today());
}

void LineListingWindow::firstActivation()
{
    // The activated_ flag makes the rest run only once per window.
    if (activated_)
        return;
    activated_ = true;
    // An rPEGU set by the opener keeps the combo hidden.
    if (!rPEGU.isEmpty())
        return;
    rPEGU = QStringLiteral("81");
    moveKind_->show();
    moveKind_->setCurrentIndex(0);
}

void LineListingWindow::searchBox()
{
    if (by_ == By::Customer) {
        // A failed customer search returns without listing, leaving the box as typed.
        if (!lookup::HELP_CT_SEARCH(box_))
            return;
    } else {
        if (!lookup::HELP_PR_SEARCH(box_))
            return;
        // A found product's text has its tax mark stripped before the listing uses it.
        box_->setText(lookup::StripTaxMark(box_->text()));
    }
    listLines();
    focusNextChild();
}

void LineListingWindow::pickBox()
{
    if (by_ == By::Customer) {
        // The customer picker fills the box itself; the product path below handles its own result.
        lookup::pickCustomerInto(box_, this);
        return;
    }
    lookup::ProductPicker help(this);
    help.showModal();
    // The first character of PRCODE is dropped.
    const QString code = help.PRCODE.mid(1);
    // Closed without a pick: the box stays as it was.
    if (code.isEmpty() && help.PRNAME.isEmpty())
        return;
    // Code and name are joined and trimmed: code "P10" with name "Pen" gives "P10 Pen", and a name
    // alone gives "Pen".
    box_->setText((code + QLatin1Char(' ') + help.PRNAME).trimmed());
}

bool LineListingWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == labels_[1] && event->type() == QEvent::MouseButtonRelease) {
        setCurrentMonth();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void LineListingWindow::layOut()
{
    const int y = px(190);
    const int h = px(kRowHeight);
    listcontrols::placePeriodRow(labels_, dates_, box_, lookup_, y, 3000);
    returns_->setGeometry(px(8300), y, px(900), h);
    // The right end of the filter row, in twips: 9200 after the returns box (8300 + 900), 10300
    // with voucher totals (9200 + 1100), and 2000 more when the combo is shown.
    int right = 9200;
    if (voucherTotals_) {
        voucherTotals_->setGeometry(px(9200), y, px(1100), h);
        right = 10300;
    }
    moveKind_->setGeometry(px(right + 50), y, px(1900), h);
    if (moveKind_->isVisible())
        right += 2000;
    int gridTop = px(700);
    // The panel stays on the filter row, 250 twips from the right edge, while its left edge clears
    // that row's end by 100. Otherwise it wraps to x 100 under the row, and the grid starts 120
    // twips below the panel.
    if (width() - buttonPanel_->width() - px(250) >= px(right + 100)) {
        buttonPanel_->move(width() - buttonPanel_->width() - px(250), y - px(45));
    } else {
        buttonPanel_->move(px(100), y + h + px(120));
        gridTop = buttonPanel_->geometry().bottom() + px(120);
    }
    // This comes to the window height less gridTop less 400 twips, and is never under 600; the
    // width is never under 1000.
    const int gridHeight = std::max(px(600), height() - gridTop - px(900) + px(500));
    flex_->setGeometry(px(60), gridTop, std::max(px(1000), width() - px(60) - px(250)), gridHeight);
}

void LineListingWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!placed_) {
        placed_ = true;
        FORM_INIT(this, 2);
        // The palettes are set after FORM_INIT so the panel and check boxes take the window's
        // colours.
        buttonPanel_->setPalette(palette());
        returns_->setPalette(palette());
        if (voucherTotals_)
            voucherTotals_->setPalette(palette());
    }
    // The menus give the window its kind just after showing it (an open window is reused and only
    // comes to the front), so the kind is read once the event loop runs again, as an activation
    // would come after the show.
    if (!activated_)
        QTimer::singleShot(0, this, [this] {
            firstActivation();
            layOut();
        });
    // layOut runs now and again after the deferred activation, since the combo may have appeared
    // and pushed the button panel.
    layOut();
}

void LineListingWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Every resize re-places the controls, which may move the button panel between the row and its
    // wrapped place.
    layOut();
}

}  // namespace vouchers
