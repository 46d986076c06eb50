/*
 * Lists orders of the kind rPEGU, which the opener sets, over a period for one customer. Three
 * state boxes filter the listing. The constructor hands DocumentListWindow the labels, columns and
 * callbacks for listing, opening, deleting and opening a clicked row. At the first show, applyKind
 * relabels the state boxes for the kind. Listing hides the id column and adds a total row, and
 * deletion is allowed only for orders in the open state.
 */
#include "vouchers/ui/OrderListWindow.h"

#include "platform/Grid.h"
#include "platform/Twips.h"
#include "platform/ui/MessageService.h"
#include "vouchers/OrderList.h"
#include "widgets/BusyCursor.h"
#include "widgets/GridFill.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace vouchers {

namespace {

using hv::px;

// The height of a control row, in twips.
constexpr int kRowHeight = 330;

}  // namespace

OrderListWindow::OrderListWindow(QWidget* parent)
    : DocumentListWindow(parent, OrderListCol::PE_ID, OrderListCol::STATE)
{
    setObjectName(QStringLiteral("FRM_mPE_LIST"));

    // These are default texts, which applyKind may replace for the kind.
    const QString stateTexts[3] = {QStringLiteral("일반"), QStringLiteral("연동"), QStringLiteral("연동")};
    for (int i = 0; i < 3; ++i) {
        auto* c = new QCheckBox(stateTexts[i], this);
        c->setObjectName(QStringLiteral("Check1_%1").arg(i));
        c->setChecked(true);
        states_[static_cast<size_t>(i)] = c;
    }
    // Labels 1 ("일자") and 3 ("보기") are made clickable. The callbacks are given in the order list,
    // open, delete and row.
    build({QStringLiteral("-"), QStringLiteral("일자"), QStringLiteral("거래처"), QStringLiteral("보기")}, {1, 3},
          OrderListColumns(),
          {[this] { listDocuments(); }, [this](bool newOne) { openSelected(newOne); }, [this] { deleteSelected(); },
           [this](int row) { openRow(row); }});
    makeStatusLine(font(), QStringLiteral("#000080"));
    // The controls are placed at once, so they have geometry even before the first resize.
    layOut();
}

void OrderListWindow::applyKind()
{
    const std::array<QString, 3> words = OrderStateWords(rPEGU);
    for (int i = 0; i < 3; ++i) {
        // An empty word keeps the box's current text.
        if (!words[static_cast<size_t>(i)].isEmpty())
            states_[static_cast<size_t>(i)]->setText(words[static_cast<size_t>(i)]);
    }
    // The hidden box keeps its tick, so orders in state '1' are always listed.
    states_[1]->setVisible(!OrderSecondStateHidden(rPEGU));
}

void OrderListWindow::listDocuments()
{
    BusyCursor busy;
    hv::Grid& g = grid();
    const std::array<bool, 3> ticked{states_[0]->isChecked(), states_[1]->isChecked(), states_[2]->isChecked()};
    QString customer;
    // When the customer code cannot be resolved, the grid keeps its previous listing.
    if (!customerCode(&customer))
        return;
    GET_GRID(OrderListQuery(dates_[0]->date(), dates_[1]->date(), rPEGU, customer, ticked), g, false, true);
    // A width of zero hides the id column, but its text stays readable for selectRow.
    g.setColWidth(OrderListCol::PE_ID, 0);
    // The count is taken before showTotalRow adds the total row, so that row is left out.
    const int count = g.rows() - g.fixedRows();
    showTotalRow(OrderListTotalRow(g), count);
    startStatusTimer();
}

void OrderListWindow::tickAllStates()
{
    for (QCheckBox* c : states_)
        c->setChecked(true);
}

void OrderListWindow::openRow(int row)
{
    selectRow(row);
    // A click on the caption row gives an empty id, so nothing opens.
    if (!selectedId_.trimmed().isEmpty())
        openSelected(false);
}

void OrderListWindow::openSelected(bool newDocument)
{
    const QString caption = OrderWindowCaption(rPEGU, rPEJR);
    if (caption.isEmpty() || !openDocument)
        return;
    // rPEUP is passed on only for kind "12"; every other kind gets an empty value.
    const QString peUp = rPEGU == QLatin1String("12") ? rPEUP : QString();
    openDocument(caption, rPEGU, rPEJR, peUp, newDocument ? QString() : selectedId_);
}

void OrderListWindow::deleteSelected()
{
    // The isEmpty check rejects an empty state even when OrderOpenWord returns an empty word for
    // the kind.
    if (selectedId_.isEmpty() || selectedState_ != OrderOpenWord(rPEGU) || selectedState_.isEmpty()) {
        hv::MessageService::show(OrderDeleteStateNotice(rPEGU), this);
        return;
    }
    const hv::Notice question = VoucherDeleteQuestion(selectedId_);
    // Any answer other than Yes cancels the deletion.
    if (hv::MessageService::show(question.text, question.title, question.icon, hv::MsgButtons::YesNo, this) !=
        hv::MsgAnswer::Yes)
        return;

    const VoucherDeleteOutcome outcome = DELETE_OPEN_ORDER(selectedId_, rPEGU);
    // A deleted document's state goes with its id.
    if (outcome.result == VoucherDeleteOutcome::Result::Deleted)
        selectedState_.clear();
    showDeletion(outcome, [this] { listDocuments(); });
}

bool OrderListWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A click on "보기" ticks all three boxes. Clicks on "일자" fall through to the base class, which
    // sets the current month.
    if (watched == labels_[3] && event->type() == QEvent::MouseButtonRelease) {
        tickAllStates();
        return true;
    }
    return DocumentListWindow::eventFilter(watched, event);
}

void OrderListWindow::layOut()
{
    // The state boxes stand in the top line, left of the buttons; the period and the customer
    // in the second line.
    const int h = px(kRowHeight);
    const int top = px(150);
    labels_[3]->setGeometry(px(100), top, px(500), h);
    for (int i = 0; i < 3; ++i)
        states_[static_cast<size_t>(i)]->setGeometry(px(650 + i * 1000), top, px(950), h);
    const int y = top + h + px(120);
    placePeriodRow(y, 3435);
    int gridTop = y + h + px(150);
    const int besideStates = px(3800);
    // When there is at least 3800 twips of room left of the panel (enough for the label and boxes,
    // which end at 3600), the panel joins the top line, raised 45 twips. Otherwise it drops below
    // the period row and pushes the grid down.
    if (width() - buttonPanel_->width() - px(250) >= besideStates) {
        buttonPanel_->move(width() - buttonPanel_->width() - px(250), top - px(45));
    } else {
        buttonPanel_->move(px(100), gridTop);
        gridTop = buttonPanel_->geometry().bottom() + px(120);
    }
    placeGridAndStatus(gridTop);
}

void OrderListWindow::firstShown()
{
    // This runs once, at the first show, so the kind set before then decides the texts; changing
    // rPEGU later does not relabel the boxes. The palettes are copied after FORM_INIT has coloured
    // the window.
    applyKind();
    for (QCheckBox* c : states_)
        c->setPalette(palette());
}

}  // namespace vouchers
