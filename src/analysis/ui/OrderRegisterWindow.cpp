/*
 * Register of order documents of one kind. The constructor builds the period and customer row,
 * three text filters and a grid whose first column is hidden. FILL_REGISTER resolves the customer,
 * reads the register, shades each document's row, adds a total row, and shows the document count
 * for five seconds. Print and history both work from the view on screen: printRegister uses the
 * filter recorded in shown_, and openHistory uses the order number in column 3.
 */
#include "analysis/ui/OrderRegisterWindow.h"

#include "common/Formats.h"
#include "lookup/ui/CustomerFilter.h"
#include "analysis/ui/OrderHistoryHook.h"
#include "data/Session.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "preview/ui/ReportViewer.h"
#include "widgets/BusyCursor.h"
#include "widgets/ButtonRow.h"
#include "widgets/FormInit.h"
#include "widgets/ReportPeriod.h"
#include "widgets/ReportRows.h"
#include "widgets/StatusTimer.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace analysis {

namespace {

using A = hv::GridAlign;
// Column 0 has width 0, so it is hidden. Columns 5 and 6 carry two captions each, and get the
// quantity and price formats.
const std::vector<GridColumn> kColumns = {
    {"", 0, A::Left},           {"일자", 1350, A::Center},        {"순번", 585, A::Center},
    {"전표번호", 1530, A::Center}, {"거래처", 2430, A::Left},     {"결제조건/수량", 1530, A::Left},
    {"납기일/단가", 1290, A::Center}, {"공급가액", 1200, A::Right}, {"부가세액", 1200, A::Right},
    {"합계", 1200, A::Right},    {"문서상태", 900, A::Center},     {"메모", 900, A::Left}};

}  // namespace

OrderRegisterWindow::OrderRegisterWindow(QWidget* parent) : PeriodCustomerWindow(parent)
{
    setObjectName(QStringLiteral("REP_PE_11"));
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    addPeriodAndCustomer(top, [this] { FILL_REGISTER(); });
    box_->setMinimumWidth(0);
    top->setStretchFactor(box_, 1);
    root->addLayout(top);

    auto* second = new QHBoxLayout;
    const char* labels[] = {"참조", "납품장소", "납품형태"};
    for (int i = 0; i < 3; ++i) {
        texts_[i] = new QLineEdit(this);
        // Each text filter accepts at most 32 characters.
        texts_[i]->setMaxLength(32);
        second->addWidget(new QLabel(QString::fromUtf8(labels[i]), this));
        second->addWidget(texts_[i], 1);
    }
    second->addStretch();
    hv::addViewPrintClose(second, this, cmd_, [this] { FILL_REGISTER(); }, [this] { printRegister(); });
    root->addLayout(second);

    flex_ = new hv::GridView(this);
    hv::setUpReportGrid(flex_, kColumns, false);
    hv::onDrillDown(flex_, [this](int row, int) { openHistory(row); });
    root->addWidget(flex_, 1);
    msg_ = new QLabel(this);
    root->addWidget(msg_);
    timer_ = hv::clearingTimer(msg_, this);

    FORM_INIT(this, 2);
}

hv::Grid& OrderRegisterWindow::grid() const
{
    return *flex_->grid();
}

void OrderRegisterWindow::FILL_REGISTER()
{
    OrderRegisterFilter f;
    // An unresolved customer stops the view before the grid is touched.
    if (!customer_->resolve(&f.customerCode))
        return;
    f.kind = rPEGU;
    f.from = from_->date().toString(QStringLiteral("yyyy-MM-dd"));
    f.to = to_->date().toString(QStringLiteral("yyyy-MM-dd"));
    f.memo = texts_[0]->text();
    f.place = texts_[1]->text();
    f.form = texts_[2]->text();

    BusyCursor busy;
    hv::Grid& g = grid();
    g.setRedraw(false);
    g.clearData();
    // Dropping the record before the read means a failed read cannot be printed.
    shown_.filter.reset();
    msg_->clear();
    const OrderRegister r = readOrderRegister(f);
    if (!r.ok) {
        g.setRedraw(true);
        hv::showReadFailed(r.error, this, windowTitle());
        return;
    }
    const QColor document(204, 230, 255);
    for (const OrderRegisterRow& row : r.rows) {
        g.addRow(std::vector<QString>(row.cells.begin(), row.cells.end()));
        // Document rows are light blue and all other rows are white.
        g.setRowBackColor(g.rows() - 1, row.document ? document : QColor(Qt::white));
    }
    // The total row is added even when there are no rows.
    hv::addTotalRow(g, orderRegisterTotalRow(r));
    g.setColFormat(5, hv::session().gQtyFormat);
    g.setColFormat(6, hv::session().gPriceFormat);
    for (int c = 7; c <= 9; ++c)
        g.setColFormat(c, QStringLiteral("#,###"));
    g.setRedraw(true);
    shown_.record(f, true, {}, box_->text());
    msg_->setText(FoundText(static_cast<int>(r.documents)));
    // The count message is cleared after 5000 ms by the clearing timer.
    timer_->start(5000);
}

void OrderRegisterWindow::printRegister()
{
    shown_.print(this, [this](const OrderRegisterFilter& f, const QString& customer) {
        return orderRegisterPrint(f, windowTitle(), customer);
    });
}

void OrderRegisterWindow::openHistory(int row)
{
    // Only the order kinds "12" and "22" open a history; any other kind does nothing.
    if (rPEGU != QLatin1String("12") && rPEGU != QLatin1String("22"))
        return;
    // This skips the header row and the last row, which is the total row.
    if (row < 1 || row >= grid().rows() - 1)
        return;
    // Column 3 holds the order number.
    openOrderHistory(this, rPEGU, grid().text(row, 3));
}

}  // namespace analysis
