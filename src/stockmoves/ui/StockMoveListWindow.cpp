#include "stockmoves/ui/StockMoveListWindow.h"

#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "platform/Twips.h"
#include "platform/ui/MessageService.h"
#include "stockmoves/StockMoveList.h"
#include "stockmoves/ui/StockMoveWindow.h"
#include "widgets/GridFill.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace stockmoves {

namespace {

using hv::px;

constexpr int kRowHeight = 330;
const QString kEditing = QStringLiteral("편집");

}  // namespace

StockMoveListWindow::StockMoveListWindow(QWidget* parent)
    : DocumentListWindow(parent, MoveListCol::PE_ID, MoveListCol::STATE)
{
    setObjectName(QStringLiteral("FRM_MV"));
    setWindowTitle(QStringLiteral("재고자산 입출관리"));
    build({QStringLiteral("-"), QStringLiteral("일자"), QStringLiteral("거래처")}, {1}, MoveListColumns(),
          {[this] { LOAD_MV_LIST(); }, [this](bool newOne) { openEntry(newOne); }, [this] { deleteSelected(); },
           [this](int row) { openRow(row); }});
    QFont statusFont(QStringLiteral("굴림"));
    statusFont.setPointSizeF(9.75);
    makeStatusLine(statusFont, QStringLiteral("#0000c0"));
    layOut();
}

void StockMoveListWindow::setKind(const QString& kind, const QString& caption)
{
    const bool first = rPEGU.isEmpty();
    rPEGU = kind;
    setWindowTitle(caption);
    // The heading of the direction column is the kind's when the window opens; a later switch
    // of kind keeps what is listed until the user lists again.
    if (first)
        grid().setText(0, MoveListCol::DIRECTION, MoveDirectionCaption(kind));
}

void StockMoveListWindow::LOAD_MV_LIST()
{
    QString counterpart;
    if (!customerCode(&counterpart))
        return;
    GET_GRID(MoveListQuery(dates_[0]->date(), dates_[1]->date(), rPEGU, counterpart), grid(), false, true);
    // The direction column names the listed kind.
    grid().setText(0, MoveListCol::DIRECTION, MoveDirectionCaption(rPEGU));
    status_->setText(vouchers::VoucherListCountText(grid().rows() - grid().fixedRows()));
    startStatusTimer();
}

void StockMoveListWindow::openRow(int row)
{
    selectRow(row);
    if (hv::numberValue(selectedId_) != 0)
        openEntry(false);
}

void StockMoveListWindow::openEntry(bool newVoucher)
{
    {
        StockMoveWindow entry(this);
        entry.rPEGU = rPEGU;
        entry.setWindowTitle(windowTitle());
        entry.applyKind();
        entry.kPEID = newVoucher ? QString() : selectedId_;
        hv::MessageService::execDialog(&entry);
    }
    // What was saved, completed or unconfirmed there shows at once.
    LOAD_MV_LIST();
}

void StockMoveListWindow::deleteSelected()
{
    if (selectedState_ != kEditing) {
        hv::MessageService::show(vouchers::VoucherDeleteStateNotice(), this);
        return;
    }
    if (hv::MessageService::show(QStringLiteral("[") + selectedId_ + QStringLiteral("] 을 삭제하시겠습니까?    "),
                                 QStringLiteral("삭제확인"), hv::MsgIcon::Question, hv::MsgButtons::YesNo,
                                 this) != hv::MsgAnswer::Yes)
        return;
    showDeletion(DELETE_EDITING_MOVE(selectedId_, rPEGU), [this] { LOAD_MV_LIST(); });
}

void StockMoveListWindow::layOut()
{
    const int h = px(kRowHeight);
    const int y = px(150);
    placePeriodRow(y, 3255);
    // The buttons keep to the right edge; a window too narrow for them beside the box gets them
    // on a row of their own.
    int gridTop = px(700);
    if (width() - buttonPanel_->width() - px(250) >= px(8600)) {
        buttonPanel_->move(width() - buttonPanel_->width() - px(250), y - px(45));
    } else {
        buttonPanel_->move(px(100), y + h + px(120));
        gridTop = buttonPanel_->geometry().bottom() + px(120);
    }
    placeGridAndStatus(gridTop);
}

}  // namespace stockmoves
