#include "settlement/ui/SettlementListWindow.h"

#include "common/Formats.h"
#include "data/Clock.h"
#include "data/Session.h"
#include "lookup/ui/CustomerPicker.h"
#include "lookup/ui/TextSearch.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "preview/ui/ReportViewer.h"
#include "settlement/SettlementEntry.h"
#include "settlement/SettlementList.h"
#include "settlement/ui/GridColumns.h"
#include "settlement/ui/SettlementEntryWindow.h"
#include "settlement/ui/SettlementReportWindow.h"
#include "widgets/ButtonRow.h"
#include "widgets/ColorNumber.h"
#include "widgets/FormInit.h"
#include "widgets/GridExport.h"
#include "widgets/GridFill.h"
#include "widgets/StatusTimer.h"

#include <QColor>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace settlement {

SettlementListWindow::SettlementListWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRM_PY"));
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* dateLabel = new QPushButton(QStringLiteral("일자"), this);
    dateLabel->setFlat(true);
    connect(dateLabel, &QPushButton::clicked, this, &SettlementListWindow::setCurrentMonth);
    from_ = new QDateEdit(this);
    to_ = new QDateEdit(this);
    for (auto* d : {from_, to_}) {
        d->setDisplayFormat(QStringLiteral("   yyyy-MM-dd"));
        d->setCalendarPopup(true);
    }
    ct_ = new QLineEdit(this);
    ct_->setMaxLength(32);
    ct_->installEventFilter(this);
    auto* pick = new QPushButton(QStringLiteral("..."), this);
    pick->setFixedWidth(28);
    connect(pick, &QPushButton::clicked, this, &SettlementListWindow::chooseCustomer);
    top->addWidget(dateLabel);
    top->addWidget(from_);
    top->addWidget(new QLabel(QStringLiteral("-"), this));
    top->addWidget(to_);
    top->addSpacing(12);
    top->addWidget(new QLabel(QStringLiteral("거래처"), this));
    top->addWidget(ct_, 1);
    top->addWidget(pick);
    top->addStretch();
    const struct {
        int index;
        const char* caption;
    } buttons[] = {{0, "보기 &V"}, {2, "신규"}, {3, "변경"}, {5, "인쇄"}, {1, "닫기"}};
    for (const auto& b : buttons) {
        cmd_[b.index] = new QPushButton(QString::fromUtf8(b.caption), this);
        top->addWidget(cmd_[b.index]);
    }
    connect(cmd_[0], &QPushButton::clicked, this, [this] { AC_LIST_VIEW(0); });
    connect(cmd_[2], &QPushButton::clicked, this, [this] { openVoucher(QString()); });
    connect(cmd_[3], &QPushButton::clicked, this, [this] { openVoucher(selectedId); });
    connect(cmd_[1], &QPushButton::clicked, this, &QWidget::close);
    connect(cmd_[5], &QPushButton::clicked, this, [this] { AC_LIST_VIEW(5); });
    root->addLayout(top);

    flex_ = new hv::GridView(this);
    using A = hv::GridAlign;
    SetSettlementColumns(grid(), {{"일자", 1500, A::Center}, {"전표번호", 2295, A::Center}, {"거래처", 3870, A::Left},
                                  {"담당자", 1500, A::Left}, {"금액", 1305, A::Right}, {"비고", 900, A::Left}});
    connect(flex_, &hv::GridView::cellClicked, this, [this](int row, int) {
        selectedId.clear();
        if (row >= 1)
            selectedId = grid().text(row, 1);
    });
    connect(flex_, &hv::GridView::cellDoubleClicked, this, [this](int row, int) {
        selectedId.clear();
        if (row >= 1)
            selectedId = grid().text(row, 1);
        if (selectedId.left(8).toLongLong() != 0)
            openVoucher(selectedId);
    });
    ExportOnF12(flex_);
    root->addWidget(flex_, 1);
    msg_ = new QLabel(this);
    root->addWidget(msg_);
    timer_ = hv::clearingTimer(msg_, this);

    FORM_INIT(this, 2);
    RESET_AC_LIST();
}

hv::Grid& SettlementListWindow::grid() const
{
    return *flex_->grid();
}

void SettlementListWindow::RESET_AC_LIST()
{
    ct_->clear();
    msg_->clear();
    from_->setDate(hv::clock::today());
    to_->setDate(hv::clock::today());
    grid().clearData();
}

void SettlementListWindow::setCurrentMonth()
{
    hv::setCurrentMonth(from_, to_, hv::clock::today());
}

void SettlementListWindow::AC_LIST_VIEW(int index)
{
    const QString f = QStringLiteral("yyyy-MM-dd");
    const QString code = ct_->text().trimmed().isEmpty() ? QString() : settlement::filterCode(ct_->text());
    if (index != 0) {
        settlement::ReportFilter filter;
        filter.kind = rACGU;
        filter.from = from_->date().toString(f);
        filter.to = to_->date().toString(f);
        filter.customerCode = code;
        preview::ReportViewer::showPrint(settlement::listPrint(filter, windowTitle()), this);
        return;
    }
    hv::Grid& g = grid();
    GET_GRID(settlement::listQuery(rACGU, from_->date().toString(f), to_->date().toString(f), code), g, false, true);
    const int listed = g.rows() - 1;
    if (listed >= 1) {
        settlement::Amount sum = 0;
        for (int r = 1; r <= listed; ++r)
            sum += settlement::readAmount(g.text(r, 4));
        g.addRow({QStringLiteral("[합계]"), QString(), QString(),
                  QStringLiteral("*") + QString::number(listed) + QStringLiteral(" 건*"),
                  hv::formatNumber(settlement::amountText(sum), hv::session().gAmtFormat), QString()});
        const QColor color = colorFromNumber(hv::session().gTotalRowColor);
        if (color.isValid())
            g.setRowBackColor(g.rows() - 1, color);
        msg_->setText(FoundText(listed));
    }
    timer_->start(5000);
}

void SettlementListWindow::openVoucher(const QString& id)
{
    if (rACGU != settlement::kReceipt && rACGU != settlement::kPayment && id.isEmpty())
        return;
    SettlementEntryWindow entry(this);
    entry.rACGU = rACGU == settlement::kReceipt ? settlement::kReceipt : settlement::kPayment;
    entry.kACID = id;
    entry.setWindowTitle(SettlementEntryWindow::captionFor(entry.rACGU));
    hv::MessageService::execDialog(&entry);
}

void SettlementListWindow::searchCustomer()
{
    if (lookup::HELP_CT_SEARCH(ct_)) {
        AC_LIST_VIEW(0);
        focusNextChild();
    }
}

void SettlementListWindow::chooseCustomer()
{
    lookup::PickCustomerCodeAndName(ct_, this);
}

bool SettlementListWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ct_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            searchCustomer();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace settlement
