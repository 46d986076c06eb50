/*
 * Provides a dialog base that a concrete entry window assembles: the make* builders stack header
 * boxes, dates, the line grid, command buttons and status labels into the outer layout the
 * constructor creates, so each builder runs after construction and in the order the rows should
 * appear. Grid events (editor keys, committed edits, plain keys, double-clicks, current-cell
 * changes) are routed into the window's line handling. The Routines given at construction reset,
 * fill, total and reload the form. The first show runs routines_.activate once, and storeDone ends
 * a save by showing its result, recording kPEID and reloading.
 */
#include "vouchers/ui/DocumentEntryWindow.h"

#include "lookup/ui/CustomerPicker.h"
#include "lookup/ui/ProductPicker.h"
#include "lookup/ui/TextSearch.h"
#include "lookup/ui/WindowOpeners.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "vouchers/NumberCell.h"
#include "vouchers/TradeVoucher.h"
#include "vouchers/ui/EntryWindowParts.h"
#include "widgets/CellKeyDelegate.h"
#include "widgets/VoucherGrid.h"

#include <QBoxLayout>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace vouchers {

DocumentEntryWindow::DocumentEntryWindow(QWidget* parent, const QString& objectName, const LineCols& cols,
                                         Routines routines)
    : QDialog(parent), cols_(cols), routines_(std::move(routines))
{
    setObjectName(objectName);
    // A fixed-size dialog with only a title and a close button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    outer_ = new QVBoxLayout(this);
}

DocumentEntryWindow::~DocumentEntryWindow() = default;

hv::Grid& DocumentEntryWindow::grid() const
{
    // Valid only after makeGrid has created flex_.
    return *flex_->grid();
}

// ---- building ----

QGridLayout* DocumentEntryWindow::makeHeaderGrid(std::initializer_list<std::pair<int, int>> stretch, QWidget* frame)
{
    QGridLayout* head = nullptr;
    // With a frame, the header grid lives inside the frame and the frame joins the outer layout.
    // Without one, the grid layout is added directly. Each pair gives a column and its stretch
    // share.
    if (frame) {
        outer_->addWidget(frame);
        head = new QGridLayout(frame);
    } else {
        head = new QGridLayout;
        outer_->addLayout(head);
    }
    for (const auto& [col, share] : stretch)
        head->setColumnStretch(col, share);
    return head;
}

void DocumentEntryWindow::makeHeaderBoxes(int count, int maxLength)
{
    for (int i = 0; i < count; ++i) {
        QLineEdit* b = HeaderBox(this, i);
        // A maxLength of 0 or less leaves the box's own limit unchanged.
        if (maxLength > 0)
            b->setMaxLength(maxLength);
        boxes_.push_back(b);
    }
    // The document number is the engine's: it is shown, never typed.
    txBox(0)->setReadOnly(true);
    txBox(0)->setAlignment(Qt::AlignCenter);
}

void DocumentEntryWindow::makeHeaderDates(int count, const QString& format)
{
    for (int i = 0; i < count; ++i)
        dates_.push_back(HeaderDate(this, i, format));
}

hv::GridView* DocumentEntryWindow::makeGrid(std::function<bool(int col)> typedCol)
{
    // typedCol_ is kept for PAINT_CURSOR_MOVE on every cursor move.
    typedCol_ = std::move(typedCol);
    flex_ = new hv::GridView(this);
    flex_->setObjectName(QStringLiteral("FLEX"));
    // The delegate hands keys typed in a cell editor to editorKey, and reports the editor opening
    // and closing to setEditorOpen.
    flex_->setItemDelegate(new CellKeyDelegate(
        flex_, [this](int row, int col, int key, const QString& text) { return editorKey(row, col, key, text); },
        [this](bool open) { setEditorOpen(open); }));
    connect(flex_, &hv::GridView::cellEdited, this, [this](int r, int c) { afterEdit(r, c); });
    connect(flex_, &hv::GridView::keyPressed, this, [this](int key, Qt::KeyboardModifiers) { onGridKey(key); });
    connect(flex_, &hv::GridView::cellDoubleClicked, this, [this](int r, int c) {
        // Row 0 is the caption row, so only line rows open the depot picker.
        if (c == cols_.depot && r >= 1)
            pickDepot(r);
    });
    connect(flex_->grid(), &hv::Grid::currentChanged, this, [this](int r, int c) { onCurrentChanged(r, c); });
    return flex_;
}

void DocumentEntryWindow::makeCommands(QWidget* lead, std::initializer_list<Command> commands, int minWidth)
{
    auto* row = new QHBoxLayout;
    if (lead)
        row->addWidget(lead, 1);
    else
        row->addStretch(1);
    for (const Command& c : commands) {
        auto* b = new QPushButton(QString::fromUtf8(c.caption), this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(c.index));
        // With autoDefault off, Enter in a header box does not press a command button.
        b->setAutoDefault(false);
        if (minWidth > 0)
            b->setMinimumWidth(minWidth);
        // commands_ is indexed by each command's index and grows with null gaps, so indices need
        // not be contiguous or in order.
        if (commands_.size() <= static_cast<size_t>(c.index))
            commands_.resize(static_cast<size_t>(c.index) + 1, nullptr);
        commands_[static_cast<size_t>(c.index)] = b;
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, c.run);
    }
    outer_->addLayout(row);
}

QLabel* DocumentEntryWindow::makeStatus(const QString& word)
{
    status_ = new QLabel(word, this);
    status_->setObjectName(QStringLiteral("LBL_STATUS"));
    status_->setAlignment(Qt::AlignCenter);
    return status_;
}

QLabel* DocumentEntryWindow::makeStatusLine()
{
    msg_ = new QLabel(this);
    msg_->setObjectName(QStringLiteral("LBL_MSG"));
    msg_->setStyleSheet(QStringLiteral("QLabel { color: #0000c0; }"));
    timer_ = new QTimer(this);
    // The single-shot timer clears the message; setStatusLine restarts it, so the newest message
    // stays for 5 seconds.
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, msg_, &QLabel::clear);
    return msg_;
}

// ---- opening ----

void DocumentEntryWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (activated_)
        return;
    // Without deferral, activation runs inside the first show. With it, activation runs from the
    // event loop once the show has been handled. The flag is tested again there because another
    // path may have activated first.
    if (!deferActivation_) {
        firstActivation();
        return;
    }
    QTimer::singleShot(0, this, [this] {
        if (!activated_)
            firstActivation();
    });
}

void DocumentEntryWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys in droppedKeys_ are swallowed before the dialog's own key handling, such as Escape
    // closing it.
    if (std::find(droppedKeys_.begin(), droppedKeys_.end(), event->key()) != droppedKeys_.end())
        return;
    QDialog::keyPressEvent(event);
}

void DocumentEntryWindow::firstActivation()
{
    activated_ = true;
    routines_.activate();
}

void DocumentEntryWindow::restart()
{
    // The grid, form and document are reset first, and kPEID is cleared after them, so the window
    // stands on a new document with focus in the customer box.
    routines_.resetGrid();
    routines_.clearForm();
    routines_.initDocument();
    kPEID.clear();
    txBox(1)->setFocus();
}

// ---- the lines ----

DocumentEntryWindow::Cell DocumentEntryWindow::nextCell(int row, int col) const
{
    // Enter moves qty → price → VAT → depot → memo → the next row's name. A negative vat index
    // means there is no VAT column, and a hidden depot is skipped to memo. For example, with no
    // VAT column and a hidden depot, Enter goes from price to memo.
    const int afterVat = grid().colHidden(cols_.depot) ? cols_.memo : cols_.depot;
    if (col == cols_.qty)
        return {row, cols_.price};
    if (col == cols_.price)
        return {row, cols_.vat >= 0 ? cols_.vat : afterVat};
    if (col == cols_.vat && col >= 0)
        return {row, afterVat};
    if (col == cols_.depot)
        return {row, cols_.memo};
    if (col == cols_.memo)
        return {row + 1, cols_.name};
    // Any other column gives col -1, which the callers treat as no move.
    return {row, -1};
}

void DocumentEntryWindow::moveOn(int row, int col)
{
    const Cell next = nextCell(row, col);
    if (next.col >= 0)
        moveAfterEdit(next.row, next.col);
}

bool DocumentEntryWindow::takeEditorMoving()
{
    // Reads and clears the flag, so each setting is taken once.
    const bool moving = editorMoving_;
    editorMoving_ = false;
    return moving;
}

void DocumentEntryWindow::nameEdited(int row, const std::function<bool(int row, const QString& text)>& find)
{
    const QString text = grid().text(row, cols_.name);
    // A blank name skips the lookup and moves on to qty. A name that find rejects leaves the
    // cursor where it is.
    if (!text.trimmed().isEmpty() && !find(row, text))
        return;
    moveAfterEdit(row, cols_.qty);
}

void DocumentEntryWindow::moveTo(int row, int col)
{
    MoveCursorTo(grid(), row, col);
}

// The move after an edit waits for the event loop: the edit may have been committed by the
// editor, which the view is still closing.
void DocumentEntryWindow::moveAfterEdit(int row, int col)
{
    MoveCursorAfterEdit(*flex_, row, col);
}

void DocumentEntryWindow::openEditorAt(int row, int col)
{
    OpenCellEditor(*flex_, row, col);
}

bool DocumentEntryWindow::takeNumberCell(int row, int col, const vouchers::NumberCell& cell)
{
    if (cell.notice)
        showNotice(*cell.notice);
    // A rejected value puts back the text the cell held when the cursor entered it, which
    // onCurrentChanged records. The notice shows whether or not the value was accepted.
    if (!cell.ok) {
        grid().setText(row, col, cellTextOnEntry_);
        return false;
    }
    vouchers::SetCellNumber(grid(), row, col, cell.value, cell.text);
    return true;
}

void DocumentEntryWindow::setLineColsEditable(bool open)
{
    for (int c : {cols_.name, cols_.qty, cols_.price, cols_.vat, cols_.depot, cols_.memo})
        if (c >= 0)
            flex_->setColEditable(c, open);
}

void DocumentEntryWindow::clearLine(int row)
{
    // Only the columns from the code column to the last are cleared; columns left of it keep their
    // text. The totals are then shown again.
    for (int c = cols_.code; c < grid().cols(); ++c)
        grid().setText(row, c, QString());
    routines_.showTotals();
}

void DocumentEntryWindow::resetLines(const std::function<void(hv::Grid&)>& setUp)
{
    const bool redraw = grid().redraw();
    // Drawing is off while setUp fills the grid and is then put back as it was. trail_ is reset
    // afterwards, so the next move is not measured from the old cursor.
    grid().setRedraw(false);
    setUp(grid());
    grid().setRedraw(redraw);
    trail_.reset(grid());
    if (msg_)
        msg_->clear();
    invoiced_ = false;
}

void DocumentEntryWindow::startDocument(const QDateTime& now)
{
    for (QDateTimeEdit* d : dates_)
        d->setDateTime(now);
    // Box 0, the document number, is left as it is, and boxes 1 to 4 are cleared.
    for (int i = 1; i <= 4; ++i)
        ClearBox(txBox(i));
    vouchers::CLEAR_LINE_ARR(lines_, vouchers::LineCapacity(grid()));
}

void DocumentEntryWindow::onCurrentChanged(int row, int col)
{
    // trail_ gives the previous cell and whether the cursor really moved. A first step from the
    // caption row (row 0) calls no leaveCell.
    const auto [oldRow, oldCol, moved] = trail_.step(row, col);
    if (!moved)
        return;
    cellTextOnEntry_ = grid().text(row, col);
    if (oldRow >= 1)
        leaveCell(oldRow, oldCol);
    PAINT_CURSOR_MOVE(grid(), oldRow, oldCol, row, col, typedCol_);
}

void DocumentEntryWindow::onGridKey(int key)
{
    // Keys the cell editor passed on belong to the edit, which moves the cursor itself.
    if (editorOpen_)
        return;
    const int row = grid().row();
    const int col = grid().col();
    if (row < 1)
        return;
    switch (key) {
    case Qt::Key_Delete:
        // Delete is consumed only when lineKey handles it. F1 is consumed before lineKey runs.
        if (lineKey(key, row, col))
            flex_->consumeKey();
        break;
    case Qt::Key_F1:
        flex_->consumeKey();
        lineKey(key, row, col);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // In the depot column with enterStaysInDepot set, Enter does not move. In every case the
        // grid never sees the Enter key.
        if (col != cols_.depot || !cols_.enterStaysInDepot) {
            const Cell next = nextCell(row, col);
            if (next.col >= 0)
                moveTo(next.row, next.col);
        }
        flex_->consumeKey();
        break;
    default: break;
    }
}

// ---- the header ----

QString DocumentEntryWindow::editingWord()
{
    return QStringLiteral("편집");
}

QString DocumentEntryWindow::stateWord() const
{
    return status_->text();
}

bool DocumentEntryWindow::editing() const
{
    // The editing state is read from the status label's text, so it follows whatever word was last
    // put there.
    return stateWord() == editingWord();
}

bool DocumentEntryWindow::headerFocus(QObject* watched, QEvent* event)
{
    return SelectAllOnFocusIn(watched, event);
}

bool DocumentEntryWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A focus-in selects the box's text and still passes on to the widget. Key presses that
    // headerKey handles go no further.
    if (headerFocus(watched, event))
        return false;
    if (event->type() == QEvent::KeyPress && headerKey(watched, static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void DocumentEntryWindow::clearHeaderBoxes()
{
    kPEID.clear();
    // Box 0 is enabled again, and kPEID is cleared so the form holds no stored voucher.
    txBox(0)->setEnabled(true);
    for (QLineEdit* b : boxes_)
        ClearBox(b);
}

void DocumentEntryWindow::showHeadBoxes(const QString& maskedId, QDateTimeEdit* date)
{
    txBox(0)->setText(maskedId);
    const QDateTime stored = vouchers::StoredDateTime(head_[PeHead::PE_PDATE]);
    // A stored date that cannot be read leaves the date widget as it was.
    if (stored.isValid())
        date->setDateTime(stored);
    txBox(1)->setText(head_[PeHead::PE_CTNAME]);
    lookup::SetBoxTag(txBox(1), head_[PeHead::PE_CTCODE]);
}

bool DocumentEntryWindow::findCounterpart(QLineEdit* box, const vouchers::CustomerSearch& found,
                                          const std::function<void(lookup::CustomerPicker&)>& prepare,
                                          const std::function<void(const vouchers::CustomerHit&)>& taken,
                                          const std::function<void(const lookup::CustomerPicker&)>& picked)
{
    // Exactly one hit is taken without asking. No hit, several hits or a failed search opens the
    // picker with the typed text. The result is true only when both the name and the code tag are
    // set.
    if (found.ok && found.hits.size() == 1) {
        const vouchers::CustomerHit& h = found.hits.front();
        box->setText(h.name);
        lookup::SetBoxTag(box, h.code);
        taken(h);
    } else {
        const QString typed = box->text();
        const bool chosen = chooseCounterpartInto(box, [&](lookup::CustomerPicker& w) {
            w.text1()->setText(typed);
            prepare(w);
        }, picked);
        if (!chosen)
            return false;
    }
    return !box->text().isEmpty() && !lookup::BoxTag(box).isEmpty();
}

bool DocumentEntryWindow::chooseCounterpartInto(QLineEdit* box, const std::function<void(lookup::CustomerPicker&)>& prepare,
                                                const std::function<void(const lookup::CustomerPicker&)>& picked)
{
    lookup::CustomerPicker w(this);
    prepare(w);
    w.showModal();
    // Closed without a pick: the box stays as it was.
    if (w.CTCODE.isEmpty() && w.CTNAME.isEmpty())
        return false;
    box->setText(w.CTNAME);
    lookup::SetBoxTag(box, w.CTCODE);
    picked(w);
    return true;
}

void DocumentEntryWindow::takePickedProduct(int row, const lookup::ProductPicker& w)
{
    grid().setText(row, cols_.name, w.PRNAME);
    grid().setText(row, cols_.std, w.PRSTD);
    grid().setText(row, cols_.unit, w.PRUNT);
    // A product with no code clears the line's depot.
    if (w.PRCODE.isEmpty())
        grid().setText(row, cols_.depot, QString());
}

QString DocumentEntryWindow::chooseDepotInto(int row, bool keepOnNone)
{
    lookup::CustomerPicker w(this);
    w.CTGPSTR = QStringLiteral("A001");
    w.showModal();
    // With keepOnNone false the depot cell is always rewritten, even to a lone blank when nothing
    // was picked. The returned code is empty when nothing was picked.
    if (!keepOnNone || !w.CTNAME.isEmpty())
        grid().setText(row, cols_.depot, w.CTNAME + QLatin1Char(' ') + w.CTCODE);
    return w.CTCODE;
}

lookup::DocumentFinderRequest DocumentEntryWindow::finderRequest(const QString& kind, const QString& variant) const
{
    lookup::DocumentFinderRequest req;
    // The customer code comes from the box's tag, not from its text.
    req.ctCode = lookup::BoxTag(txBox(1));
    req.ctName = txBox(1)->text();
    req.kind = kind;
    req.variant = variant;
    return req;
}

bool DocumentEntryWindow::finderSet() const
{
    return static_cast<bool>(lookup::windowOpeners().finder);
}

QString DocumentEntryWindow::findDocument(const lookup::DocumentFinderRequest& request)
{
    const auto& finder = lookup::windowOpeners().finder;
    // Without a registered finder the result is empty, as it is for no choice.
    return finder ? finder(request, this).id.trimmed() : QString();
}

bool DocumentEntryWindow::takeCalledCustomer()
{
    // No called customer needs no lookup. A called customer that cannot be found shows the notice,
    // closes the window and returns false.
    if (call_ctcode.trimmed().isEmpty())
        return true;
    txBox(1)->setText(call_ctcode);
    if (FRM_CT_FIND(txBox(1)))
        return true;
    showNotice(vouchers::CalledCustomerNotice());
    close();
    return false;
}

// ---- notices and the flow of a store ----

void DocumentEntryWindow::showNotice(const hv::Notice& notice)
{
    hv::MessageService::show(notice, this);
}

void DocumentEntryWindow::setStatusLine(const QString& text)
{
    msg_->setText(text);
    // Restarts the 5-second clear, so an earlier message's timer cannot wipe this one early.
    timer_->start(5000);
}

bool DocumentEntryWindow::askYes(const QString& question, hv::MsgAnswer enterAnswers)
{
    return hv::MessageService::show(question, QStringLiteral("확인"), hv::MsgIcon::Question, hv::MsgButtons::YesNo,
                                    enterAnswers, this) == hv::MsgAnswer::Yes;
}

void DocumentEntryWindow::refuseInState(const QString& text)
{
    hv::MessageService::show(text, QStringLiteral("상태오류"), hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
}

void DocumentEntryWindow::refuse(const hv::Notice& notice, QWidget* focus)
{
    showNotice(notice);
    if (focus)
        focus->setFocus();
}

bool DocumentEntryWindow::unconfirmRefused()
{
    const std::optional<hv::Notice> refusal = vouchers::UnconfirmRightRefusal();
    if (refusal)
        showNotice(*refusal);
    // True means the unconfirm is refused and its notice has already been shown.
    return refusal.has_value();
}

bool DocumentEntryWindow::unconfirmStateRefused(const QString& confirmedWord)
{
    if (stateWord() == confirmedWord)
        return false;
    showNotice(vouchers::UnconfirmStateNotice());
    return true;
}

bool DocumentEntryWindow::unconfirmAsked(const QString& question)
{
    // A yes answer is not enough: the voucher must also have a stored id.
    return askYes(question) && !kPEID.trimmed().isEmpty();
}

bool DocumentEntryWindow::storeDone(bool stored, const QString& failure, bool savedBox)
{
    if (!stored) {
        showNotice(vouchers::SaveFailedNotice(failure));
        return false;
    }
    if (savedBox)
        showNotice(vouchers::SavedNotice());
    // kPEID is taken from the stored head before routines_.reload runs, so the reload runs with
    // the saved voucher's id in place.
    kPEID = head_[PeHead::PE_ID];
    routines_.reload();
    return true;
}

}  // namespace vouchers
