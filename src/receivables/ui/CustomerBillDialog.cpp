/*
 * Builds the customer bill dialog: a customer filter and a period on top, the customer's block of
 * name, CEO, phone, fax and address beside the amount claimed, and a three-column summary grid.
 * Finishing or picking a customer fills the block and lists the bill. request() gathers the
 * customer, the period and the carry-forward flag, which SHOW_BILL and PRINT_BILL_B both use.
 * SHOW_BILL in PrintA mode lists first and then prints layout A from the same summary, while
 * layout B is printed from the request alone.
 */
#include "receivables/ui/CustomerBillDialog.h"

#include "data/Clock.h"
#include "data/Session.h"
#include "lookup/ui/CustomerFilter.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "preview/ui/ReportViewer.h"
#include "receivables/CustomerBill.h"
#include "receivables/CustomerBox.h"
#include "widgets/BusyCursor.h"
#include "widgets/ButtonRow.h"
#include "widgets/FormInit.h"
#include "widgets/ReportPeriod.h"
#include "widgets/ReportRows.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace receivables {

namespace {

// Serves as the window title, the caption of a read error and the caption handed to both prints.
const QString kCaption = QStringLiteral("거래처별 청구서");
const QString kDay = QStringLiteral("yyyy-MM-dd");

}  // namespace

CustomerBillDialog::CustomerBillDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("REP_PE_22"));
    setWindowTitle(kCaption);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    resize(12090 / 15, 6450 / 15);

    auto* root = new QVBoxLayout(this);
    root->addLayout(buildFilters());
    root->addLayout(buildParty());
    flex_ = new hv::GridView(this);
    using A = hv::GridAlign;
    hv::setUpReportGrid(flex_, {{"구분", 2715, A::Center}, {"기간", 4995, A::Center}, {"금액", 1995, A::Right}}, false);
    root->addWidget(flex_, 1);

    FORM_INIT(this, 3, true);
}

QHBoxLayout* CustomerBillDialog::buildFilters()
{
    auto* top = new QHBoxLayout;
    // When the filter finishes, the dialog fills the customer block, lists the bill and moves
    // focus on.
    const lookup::CustomerFilterRow customer = lookup::addCustomerFilter(top, this, [this] {
        showParty();
        SHOW_BILL(View);
        focusNextChild();
    });
    box_ = customer.box;
    customer_ = customer.filter;
    // "..." also shows the customer's block.
    disconnect(customer.pick, nullptr, customer_, nullptr);
    connect(customer.pick, &QPushButton::clicked, this, &CustomerBillDialog::chooseCustomer);
    const hv::PeriodStrip period = hv::addPeriodStrip(top, this, hv::PeriodKind::Range);
    period.dateButton->setText(QStringLiteral("일  자"));
    from_ = period.from;
    to_ = period.to;
    check_ = new QCheckBox(QStringLiteral("이월포함"), this);
    // The check shows only when gBillPeriodOnly is 1. request() counts the check only while it is
    // visible, so a ticked but hidden box adds no carry-forward.
    check_->setVisible(hv::session().gBillPeriodOnly == 1);
    top->addWidget(check_);
    top->addStretch();
    const char* caps[] = {"보기 &V", "닫기", "청구양식A", "청구양식B"};
    // cmd_ is indexed in the order of caps, as the connects below assume.
    hv::addButtons(top, this, cmd_, caps, {0, 2, 3, 1});
    connect(cmd_[0], &QPushButton::clicked, this, [this] { SHOW_BILL(View); });
    connect(cmd_[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(cmd_[2], &QPushButton::clicked, this, [this] { SHOW_BILL(PrintA); });
    connect(cmd_[3], &QPushButton::clicked, this, &CustomerBillDialog::PRINT_BILL_B);
    return top;
}

QGridLayout* CustomerBillDialog::buildParty()
{
    auto* partyBox = new QGridLayout;
    const char* captions[] = {"거래처", "대  표", "전  화", "팩  스", "주  소"};
    for (int i = 0; i < 5; ++i) {
        // The five caption/value pairs run two to a row: i/2 gives the row and (i%2)*2 the column.
        // So "주소" (i=4) lands at row 2, column 0, which leaves columns 2 and 3 of row 2 for
        // "청구금액".
        partyBox->addWidget(new QLabel(QString::fromUtf8(captions[i]), this), i / 2, (i % 2) * 2);
        party_[i] = new QLabel(this);
        partyBox->addWidget(party_[i], i / 2, (i % 2) * 2 + 1);
    }
    partyBox->addWidget(new QLabel(QStringLiteral("청구금액"), this), 2, 2);
    claim_ = new QLabel(QStringLiteral("0"), this);
    claim_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    partyBox->addWidget(claim_, 2, 3);
    return partyBox;
}

hv::Grid& CustomerBillDialog::grid() const
{
    return *flex_->grid();
}

BillRequest CustomerBillDialog::request() const
{
    BillRequest r;
    // The code and the name are both taken from the same box text.
    r.customerCode = CodeOfBox(box_->text());
    r.customerName = NameOfBox(box_->text());
    r.from = from_->date().toString(kDay);
    r.to = to_->date().toString(kDay);
    r.carryForward = check_->isVisibleTo(this) && check_->isChecked();
    return r;
}

void CustomerBillDialog::SHOW_BILL(int mode)
{
    // The claim is reset before any check, so an empty customer or a failed read leaves "0"
    // instead of the last customer's amount.
    claim_->setText(QStringLiteral("0"));
    if (box_->text().trimmed().isEmpty())
        return;
    BusyCursor busy;
    const BillRequest r = request();
    const BillSummary s = ReadBillSummary(r);
    hv::Grid& g = grid();
    // The grid is cleared before the ok check, so after a failed read it keeps only its header
    // row.
    g.clearData();
    if (!s.ok) {
        hv::showReadFailed(s.error, this, kCaption);
        return;
    }
    for (const BillSummaryLine& l : s.lines)
        g.addRow({l.caption, l.dateText, l.amountText});
    claim_->setText(s.claimed);
    // Layout A is printed only after the grid and the claim are shown, and it uses the same
    // summary s.
    if (mode == PrintA)
        preview::ReportViewer::showPrint(BillPrintA(r, s, kCaption), this, true);
}

void CustomerBillDialog::PRINT_BILL_B()
{
    // Layout B needs only the request; it neither lists anything nor changes the grid or the
    // claim.
    if (box_->text().trimmed().isEmpty())
        return;
    BusyCursor busy;
    preview::ReportViewer::showPrint(BillPrintB(request(), kCaption), this, true);
}

void CustomerBillDialog::showParty()
{
    if (box_->text().trimmed().isEmpty())
        return;
    const BillParty p = LOAD_BILL_PARTY(CodeOfBox(box_->text()));
    // When the code is not found, the block keeps its earlier text.
    if (!p.found)
        return;
    party_[0]->setText(p.name);
    party_[1]->setText(p.ceo);
    party_[2]->setText(p.phone);
    party_[3]->setText(p.fax);
    party_[4]->setText(p.address);
}

void CustomerBillDialog::chooseCustomer()
{
    customer_->pick();
    showParty();
}

void CustomerBillDialog::setCurrentMonth()
{
    hv::setCurrentMonth(from_, to_, hv::clock::today());
}

}  // namespace receivables
