/*
 * Sets up a modal dialog that lists documents for a customer and hands one document id back to its
 * caller. The constructor builds a customer box with its search button, a hidden check box, a
 * result grid and a copy button, and connects them. On the first show, firstActivation fills the
 * box from iCTCODE and iCTNAME and searches at once when a code was given. A pick stores the
 * chosen row's id in iPEID and accepts the dialog. A copy instead stores the id that COPY_DOCUMENT
 * returns and sets iCOPY, so the caller reads iPEID and iCOPY only after the dialog closes.
 */
#include "vouchers/ui/DocumentFinderWindow.h"

#include "data/Session.h"
#include "lookup/ui/TextSearch.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "vouchers/DocumentFinder.h"
#include "widgets/BusyCursor.h"
#include "widgets/FormInit.h"
#include "widgets/GridFill.h"
#include "widgets/ReportRows.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vouchers {

namespace {

using hv::px;

}  // namespace

DocumentFinderWindow::DocumentFinderWindow(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FIND_PEID"));
    setWindowTitle(QStringLiteral("전표 도움창"));
    // The height is 8700 twips less 400 twips, each converted to pixels by px.
    setFixedSize(px(11595), px(8700) - px(400));

    label_ = new QLabel(QStringLiteral("거래처"), this);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->setGeometry(px(150), px(180), px(700), px(330));
    box_ = new QLineEdit(this);
    box_->setObjectName(QStringLiteral("Text1"));
    QFont boxFont(QStringLiteral("굴림체"));
    boxFont.setPointSizeF(9.75);
    box_->setFont(boxFont);
    box_->setGeometry(px(900), px(180), px(3300), px(330));
    // The filter selects the whole text whenever the box gets focus, so typing replaces the
    // previous customer.
    box_->installEventFilter(this);
    connect(box_, &QLineEdit::returnPressed, this, &DocumentFinderWindow::searchCustomer);
    search_ = new QPushButton(QStringLiteral("찾기"), this);
    search_->setObjectName(QStringLiteral("Command1"));
    search_->setAutoDefault(false);
    search_->setGeometry(px(4300), px(150), px(900), px(390));
    connect(search_, &QPushButton::clicked, this, &DocumentFinderWindow::search);
    carried_ = new QCheckBox(QStringLiteral("미종결된 연결처리된 문서포함"), this);
    carried_->setObjectName(QStringLiteral("Check1"));
    carried_->setGeometry(px(5400), px(180), px(3600), px(330));
    carried_->hide();

    flex_ = new hv::GridView(this);
    flex_->setObjectName(QStringLiteral("FLEX"));
    // The grid starts 700 twips down and keeps a 150-twip margin on each side. It leaves 700 twips
    // at the bottom for the copy button row.
    flex_->setGeometry(px(150), px(700), width() - px(300), height() - px(700) - px(700));
    hv::setUpReportGrid(flex_, GridColumnsOf(FinderColumns()), false);
    connect(flex_, &hv::GridView::cellDoubleClicked, this, [this](int, int) { pick(); });
    connect(flex_, &hv::GridView::keyPressed, this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Consuming Enter stops the grid from handling the key as well, such as moving the
            // cursor, before the pick runs.
            flex_->consumeKey();
            pick();
        }
    });

    copy_ = new QPushButton(QStringLiteral("문서복사"), this);
    copy_->setObjectName(QStringLiteral("Command3"));
    copy_->setAutoDefault(false);
    copy_->setGeometry(px(150), height() - px(600), px(1300), px(420));
    connect(copy_, &QPushButton::clicked, this, &DocumentFinderWindow::copyDocument);
}

hv::Grid& DocumentFinderWindow::grid() const
{
    return *flex_->grid();
}

void DocumentFinderWindow::firstActivation()
{
    // Cleared on every show, so a dialog shown again does not report an earlier copy.
    iCOPY = false;
    if (activated_)
        return;
    activated_ = true;
    // Code and name are joined by a space, so with both empty the box holds " ". The search trims
    // that to an empty customer.
    box_->setText(iCTCODE.trimmed() + QLatin1Char(' ') + iCTNAME);
    // Without a code nothing is listed until the user searches.
    if (!iCTCODE.isEmpty())
        search();
}

void DocumentFinderWindow::search()
{
    BusyCursor busy;
    hv::Grid& g = grid();
    GET_GRID(FinderQuery(iPEGU, iPEJR, carried_->isChecked(), box_->text().trimmed(), hv::session().gCTCodeLen), g, false, true);
    hv::fitColumns(g, {FinderCol::PE_ID, FinderCol::PDATE}, 150,
                   [](int c) { return FinderColumns()[static_cast<size_t>(c)].width; });
    // A row is selected and the grid focused only when the result has data rows, so Enter can pick
    // at once.
    if (g.rows() > g.fixedRows()) {
        g.setCurrent(1, 1);
        flex_->setFocus();
    }
}

void DocumentFinderWindow::searchCustomer()
{
    const QString typed = box_->text().trimmed();
    // An empty box searches every customer. Typed text must first resolve through HELP_CT_SEARCH;
    // if that fails or leaves the box empty, focus returns to the box and no search runs.
    if (!typed.isEmpty()) {
        box_->setText(typed);
        if (!lookup::HELP_CT_SEARCH(box_) || box_->text().trimmed().isEmpty()) {
            box_->setFocus();
            return;
        }
    }
    search();
}

bool DocumentFinderWindow::onDocumentRow() const
{
    const hv::Grid& g = grid();
    const int row = g.row();
    // Only data rows with a non-empty id count, which keeps fixed rows and blank rows from being
    // picked or copied.
    return row >= g.fixedRows() && row < g.rows() && !g.text(row, FinderCol::PE_ID).isEmpty();
}

void DocumentFinderWindow::pick()
{
    if (!onDocumentRow())
        return;
    iPEID = grid().text(grid().row(), FinderCol::PE_ID);
    accept();
}

void DocumentFinderWindow::copyDocument()
{
    if (!onDocumentRow())
        return;
    const DocumentCopyOutcome copied =
        COPY_DOCUMENT(grid().text(grid().row(), FinderCol::PE_ID), FinderSearchesOrders(iPEGU));
    // On failure the notice is shown, iPEID and iCOPY stay unchanged and the dialog stays open.
    if (!copied.ok) {
        hv::MessageService::show(copied.notice, this);
        return;
    }
    iCOPY = true;
    iPEID = copied.newId;
    accept();
}

void DocumentFinderWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!activated_)
        FORM_INIT(this, 3);
    firstActivation();
}

bool DocumentFinderWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The base filter is still called, so the focus event continues on its normal path.
    if (watched == box_ && event->type() == QEvent::FocusIn)
        box_->selectAll();
    return QDialog::eventFilter(watched, event);
}

}  // namespace vouchers
