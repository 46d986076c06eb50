#include "vouchers/ui/VoucherListWindow.h"

#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "platform/Twips.h"
#include "platform/ui/MessageService.h"
#include "vouchers/VoucherList.h"
#include "widgets/GridFill.h"
#include "widgets/ReportRows.h"

#include <QDateEdit>
#include <QFrame>
#include <QLineEdit>

namespace vouchers {

namespace {

using hv::px;

constexpr int kTop = 190;
constexpr int kRowHeight = 330;

}  // namespace

VoucherListWindow::VoucherListWindow(QWidget* parent)
    : DocumentListWindow(parent, VoucherListCol::PE_ID, VoucherListCol::STATE)
{
    setObjectName(QStringLiteral("FRM_PE_LIST"));
    build({QStringLiteral("-"), QStringLiteral("일자"), QStringLiteral("거래처")}, {1}, VoucherListColumns(),
          {[this] { listVouchers(); }, [this](bool newOne) { openSelected(newOne); }, [this] { deleteSelected(); },
           [this](int row) { openRow(row); }});
    makeStatusLine(font(), QStringLiteral("#000080"));

    // The placement waits for the first show, when the window stands in its child frame of the
    // main window.
    layOut();
}

void VoucherListWindow::listVouchers()
{
    hv::Grid& g = grid();
    QString customer;
    if (!customerCode(&customer))
        return;
    GET_GRID(VoucherListQuery(dates_[0]->date(), dates_[1]->date(), rPEGU, rPEJR, customer), g, false, true);
    // The voucher number and the sequence widen to show their whole text in the grid's font (the
    // amounts the view widens itself).
    hv::fitColumns(g, {VoucherListCol::SEQ, VoucherListCol::PE_ID}, 150,
                   [](int c) { return VoucherListColumns()[static_cast<size_t>(c)].width; });
    const int count = g.rows() - g.fixedRows();
    showTotalRow(VoucherListTotalRow(g), count);
    startStatusTimer();
    listed_ = true;
}

void VoucherListWindow::openRow(int row)
{
    selectRow(row);
    if (hv::numberValue(selectedId_) != 0)
        openSelected(false);
}

void VoucherListWindow::openSelected(bool newVoucher)
{
    const QString caption = VoucherWindowCaption(rPEGU, rPEJR);
    if (caption.isEmpty() || !openVoucher)
        return;
    openVoucher(caption, rPEGU, rPEJR, newVoucher ? QString() : selectedId_);
    // What was saved, confirmed or unconfirmed there changes the rows and the totals.
    if (listed_)
        listVouchers();
}

void VoucherListWindow::deleteSelected()
{
    if (selectedState_ != QStringLiteral("편집")) {
        hv::MessageService::show(VoucherDeleteStateNotice(), this);
        return;
    }
    const hv::Notice question = VoucherDeleteQuestion(selectedId_);
    if (hv::MessageService::show(question.text, question.title, question.icon, hv::MsgButtons::YesNo, this) !=
        hv::MsgAnswer::Yes)
        return;

    showDeletion(DELETE_EDITING_VOUCHER(selectedId_), [this] { listVouchers(); });
}

void VoucherListWindow::layOut()
{
    const int y = px(kTop);
    const int h = px(kRowHeight);
    placePeriodRow(y, 3200);
    // The buttons keep to the right edge; a window too narrow for them beside the customer box
    // gets them on a row of their own, so that nothing is covered or cut off.
    const int besideBox = px(8500);
    int gridTop = px(700);
    if (width() - buttonPanel_->width() - px(250) >= besideBox) {
        buttonPanel_->move(width() - buttonPanel_->width() - px(250), y - px(45));
    } else {
        buttonPanel_->move(std::max(px(100), width() - buttonPanel_->width() - px(100)), y + h + px(120));
        gridTop = buttonPanel_->geometry().bottom() + px(120);
    }
    placeGridAndStatus(gridTop);
}

}  // namespace vouchers
