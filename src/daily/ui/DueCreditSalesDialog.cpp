/*
 * Shows the confirmed credit sales falling due on one day, one grid row per customer, with a total
 * row at the end. The constructor builds the header, the three-column grid, the status label and
 * the close button, sizes the dialog, runs FORM_INIT and then calls fill. fill reads the day's
 * list through ReadDueCreditSales and writes it into the grid.
 */
#include "daily/ui/DueCreditSalesDialog.h"

#include "common/Formats.h"
#include "daily/DueCreditSales.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "widgets/FormInit.h"
#include "widgets/GridColumns.h"
#include "widgets/StatusTimer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace daily {

DueCreditSalesDialog::DueCreditSalesDialog(const QString& day, QWidget* parent) : QDialog(parent), day_(day)
{
    setObjectName(QStringLiteral("FRM_DAY_PE_UNIT"));
    setWindowTitle(QStringLiteral("결제금액"));
    // With CustomizeWindowHint and only WindowTitleHint, the title bar has no system buttons, so
    // the dialog closes only through "닫기" (reject).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* root = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("거래처별 수금예정일 현황"), this);
    QFont f = title->font();
    f.setBold(true);
    f.setPointSizeF(12);
    title->setFont(f);
    auto* dayLabel = new QLabel(day_, this);
    dayLabel->setObjectName(QStringLiteral("Label1"));
    dayLabel->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    head->addWidget(title);
    head->addStretch();
    head->addWidget(dayLabel);
    root->addLayout(head);

    flex_ = new hv::GridView(this);
    using A = hv::GridAlign;
    SetGridColumns(grid(), {{"거래처", 3075, A::Left}, {"담당자", 1425, A::Center}, {"결제금액", 3150, A::Right}});
    // Column 2 is the amount. Amounts are added as text from toText and shown with grouping by
    // this format.
    grid().setColFormat(2, QStringLiteral("#,###"));
    // The grid's minimum width is the sum of its column widths, so the layout never narrows it
    // below its columns.
    flex_->setMinimumWidth(flex_->widthForColumns());
    root->addWidget(flex_, 1);

    auto* bottom = new QHBoxLayout;
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("LBL_MSG"));
    bottom->addWidget(status_, 1);
    auto* close = new QPushButton(QStringLiteral("닫기"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(close);
    root->addLayout(bottom);
    // Sized before it is centred, so that it opens as wide as its columns.
    adjustSize();
    FORM_INIT(this, 3);
    fill();
}

hv::Grid& DueCreditSalesDialog::grid() const
{
    return *flex_->grid();
}

QString DueCreditSalesDialog::status() const
{
    return status_->text();
}

void DueCreditSalesDialog::fill()
{
    hv::Grid& g = grid();
    // The grid is emptied before the read, so a failed read leaves no rows behind.
    g.clearData();
    const DueCreditSales list = ReadDueCreditSales(day_);
    // On a failed read only the message box shows: no rows, no status text and no total row.
    if (!list.ok) {
        hv::MessageService::show(list.error, windowTitle(), hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
        return;
    }
    for (const DueCreditSalesRow& r : list.rows)
        g.addRow({r.customer, r.contact, r.amount.toText()});
    status_->setText(FoundText(static_cast<int>(list.rows.size())));
    // The status count is taken from list.rows before the total row is added, so the total row is
    // not counted.
    hv::clearingTimer(status_, this)->start(5000);
    // The total row stands also under an empty list, showing 0.
    g.addRow({QStringLiteral("[합계]"), QString(), list.total.toText()});
}

}  // namespace daily
