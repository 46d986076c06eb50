/*
 * Edits one sales or purchase tax invoice in a dialog whose line-edit boxes are addressed by the
 * B_* indices. The boxes and form_ mirror each other: user edits go into form_, and
 * form_.onChanged writes its texts back into the boxes. On first show the dialog either loads the
 * stored record named by FID or prepares a new one, and a linked invoice takes over the voucher
 * lines handed over through the session. Key handling for the date, total and remark boxes goes
 * through eventFilter to form_'s rules. "저장" checks the form and saves; after that FID names the
 * saved invoice.
 */
#include "taxinvoices/ui/TaxInvoiceWindow.h"

#include "data/Session.h"
#include "lookup/ui/CustomerPicker.h"
#include "lookup/ui/WindowOpeners.h"
#include "platform/ui/MessageService.h"
#include "platform/NumberText.h"
#include "preview/ui/ReportViewer.h"
#include "taxinvoices/PurchaseInvoicePrint.h"
#include "taxinvoices/TaxInvoiceSave.h"
#include "widgets/BusyCursor.h"
#include "widgets/DateTyping.h"
#include "widgets/FormInit.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace taxinvoices {

using namespace taxinvoices;
using hv::MessageService;

namespace {

// Ink for labels and frame borders, applied through the style sheet in build: red in the sales
// window, blue in the purchase one.
QString inkOf(bool sales)
{
    return sales ? QStringLiteral("#c8102e") : QStringLiteral("#1f3fb0");
}

QString paleOf(bool sales)
{
    return sales ? QStringLiteral("#ffe6e6") : QStringLiteral("#e6ecff");
}

// A box whose BoxFormat is non-empty counts as numeric and is right-aligned in makeBoxes.
bool isNumberBox(int box)
{
    return !BoxFormat(box).isEmpty();
}

// A block of the form in its frame, drawn in the ink of the window.
QFrame* framed(QWidget* parent, QGridLayout* grid)
{
    // The object name lets the style sheet draw the border in the window's ink. The vertical
    // Maximum policy keeps frames at their own height, leaving spare height to the final stretch
    // in build.
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("partyFrame"));
    grid->setContentsMargins(6, 4, 6, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    frame->setLayout(grid);
    frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return frame;
}

QLabel* centredCaption(QWidget* parent, const char* text)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// The fields of a date typed from its year as the date box holds them ("2026", "2026-1",
// "2026-11-3", ...); none for any other text. The field the text ends in may take more digits.
std::optional<hv::TypedDate> typedDate(const QString& text)
{
    // The pattern is a four-digit year, optionally followed by a dash and up to two digits, then
    // optionally another dash and up to two digits.
    static const QRegularExpression shape(QStringLiteral("^(\\d{4})(?:-(\\d{0,2})(?:-(\\d{0,2}))?)?$"));
    const QRegularExpressionMatch m = shape.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    hv::TypedDate date;
    for (int field = 0; field < 3; ++field) {
        const QString digits = m.captured(field + 1);
        // Each field keeps its digits and whether it is still open, that is, empty or ending the
        // text. For "2026-1" the year is closed, the month "1" is open and the day is empty and
        // open; for "2026-11-3" only the day is open.
        date[static_cast<size_t>(field)] = {digits, digits.isEmpty() || m.capturedEnd(field + 1) == text.size()};
    }
    return date;
}

// Whether a character typed into the date box makes a date that can no longer be one. The form's
// date rule is tried on a copy of the form; where the rule leaves the character to the box, the box
// puts it over the selection, or at the end of a text the rule began afresh. Digits typed over the
// month or the day alone are judged as that field from their second on: the first may begin a
// whole date.
bool refusedDateKey(const TaxInvoiceForm& form, const QString& typed, bool fresh, int from, int to)
{
    // The trial copy has no onChanged, so trying the key never writes into the window's boxes.
    TaxInvoiceForm trial = form;
    trial.onChanged = nullptr;
    const QString before = form.text(B_DATE);
    const bool used = trial.typeIntoDate(typed, fresh, from, to);
    QString after = trial.text(B_DATE);
    if (!used)
        after = after == before ? before.left(from) + typed + before.mid(to) : after + typed;
    const std::optional<hv::TypedDate> date = typedDate(after);
    // Text that is not shaped like a date is not refused here; it is left to the box and the save
    // check.
    if (!date)
        return false;
    const QDate first(1, 1, 1);
    const QDate last(9999, 12, 31);
    // Keys the rule left to the box, and non-digits, are judged by whether the whole date can
    // still be made within years 1 to 9999.
    if (!used || !typed.at(0).isDigit())
        return !hv::CanMakeDate(*date, first, last);
    // The field is the month when the month section changed and the day otherwise. It is refused
    // only once it has two digits, so a single digit may still begin a new date.
    const int field = before.section(QLatin1Char('-'), 1, 1) != after.section(QLatin1Char('-'), 1, 1) ? 1 : 2;
    return (*date)[static_cast<size_t>(field)].digits.size() == 2 && hv::RefusedOverField(*date, field, first, last);
}

}  // namespace

TaxInvoiceWindow::TaxInvoiceWindow(bool salesWindow, QWidget* parent) : QDialog(parent), sales_(salesWindow), form_(salesWindow)
{
    setObjectName(sales_ ? QStringLiteral("FRM_TMIN") : QStringLiteral("FRM_TMOT"));
    setWindowTitle(WindowCaption(sales_ ? kSales : kPurchase));
    build();
    // setText does not emit textEdited, so a value written here is not echoed back into form_. The
    // comparison leaves the cursor in place when nothing changed.
    form_.onChanged = [this](int box, const QString& text) {
        QLineEdit* e = boxes_[static_cast<size_t>(box)];
        if (e->text() != text)
            e->setText(text);
    };
    FORM_INIT(this, 3, true);
    combo_->setCurrentIndex(0);
    // Only a new invoice, with FID reading as zero, may change its tax class; firstActivation
    // reads FID again at first show.
    combo_->setEnabled(hv::readDecimal(FID).isZero());
}

TaxInvoiceWindow::~TaxInvoiceWindow() = default;

QWidget* TaxInvoiceWindow::partyBlock(bool own)
{
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("partyFrame"));
    auto* outer = new QHBoxLayout(frame);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The captions stay where the form has them: supplier on the left, buyer on the right.
    const bool left = own == sales_;
    auto* caption = new QLabel(left ? QStringLiteral("공\n급\n자") : QStringLiteral("공\n급\n받\n는\n자"), frame);
    caption->setAlignment(Qt::AlignCenter);
    caption->setFixedWidth(28);
    caption->setObjectName(QStringLiteral("sideCaption"));
    outer->addWidget(caption);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    // Each party owns six consecutive boxes from its base: registration number, name,
    // representative, address, business type and item.
    const int b = own ? B_OWN : B_OTHER;
    const auto cap = [frame](const QString& t) {
        auto* l = new QLabel(t, frame);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    grid->addWidget(cap(QStringLiteral("등록번호")), 0, 0);
    auto* reg = new QHBoxLayout;
    reg->addWidget(boxes_[static_cast<size_t>(b)], 1);
    // The customer look-up button goes only beside the other party's registration number.
    if (!own)
        reg->addWidget(lookup_);
    grid->addLayout(reg, 0, 1, 1, 3);
    grid->addWidget(cap(QStringLiteral("상    호\n(법인명)")), 1, 0);
    grid->addWidget(boxes_[static_cast<size_t>(b + 1)], 1, 1);
    grid->addWidget(cap(QStringLiteral("성 명")), 1, 2);
    grid->addWidget(boxes_[static_cast<size_t>(b + 2)], 1, 3);
    grid->addWidget(cap(QStringLiteral("사 업 장\n주    소")), 2, 0);
    grid->addWidget(boxes_[static_cast<size_t>(b + 3)], 2, 1, 1, 3);
    grid->addWidget(cap(QStringLiteral("업    태")), 3, 0);
    grid->addWidget(boxes_[static_cast<size_t>(b + 4)], 3, 1);
    grid->addWidget(cap(QStringLiteral("종 목")), 3, 2);
    grid->addWidget(boxes_[static_cast<size_t>(b + 5)], 3, 3);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(3, 2);
    outer->addLayout(grid, 1);
    return frame;
}

void TaxInvoiceWindow::build()
{
    makeBoxes();
    auto* root = new QVBoxLayout(this);
    root->setSpacing(8);
    root->addLayout(makeHead());
    // The two party blocks: the sales window has the own company as supplier on the left.
    auto* parties = new QHBoxLayout;
    parties->setSpacing(6);
    // partyBlock(sales_) comes first, so the supplier block is always on the left.
    parties->addWidget(partyBlock(sales_), 1);
    parties->addWidget(partyBlock(!sales_), 1);
    root->addLayout(parties);
    root->addWidget(makeSums());
    root->addWidget(makeItems());
    root->addWidget(makeTotals());
    root->addStretch(1);
    root->addLayout(makeButtons());

    const QString ink = inkOf(sales_);
    setStyleSheet(QStringLiteral("QLabel { color: %1; } QFrame#partyFrame { border: 2px solid %1; } "
                                 "QLabel#sideCaption { border-right: 1px solid %1; font-weight: bold; } "
                                 "QLabel#LBL_TMID, QLabel#LBL_CTCOUNT { color: black; font-weight: bold; }")
                      .arg(ink));
    // The width is fixed at 1000 and the height follows the laid-out contents.
    resize(1000, sizeHint().height());
}

void TaxInvoiceWindow::makeBoxes()
{
    for (int i = 0; i < kBoxes; ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Text1_%1").arg(i));
        if (isNumberBox(i))
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->installEventFilter(this);
        // Every user edit goes into form_, so form_ always holds what the box shows.
        connect(e, &QLineEdit::textEdited, this, [this, i](const QString& t) { form_.setText(i, t); });
        boxes_[static_cast<size_t>(i)] = e;
    }
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 1.25);
    big.setBold(true);
    // Registration numbers are large and centred, and the name box right after each one is bold.
    for (int b : {int(B_OWN), int(B_OTHER)}) {
        boxes_[static_cast<size_t>(b)]->setFont(big);
        boxes_[static_cast<size_t>(b)]->setAlignment(Qt::AlignCenter);
        QFont bold = font();
        bold.setBold(true);
        boxes_[static_cast<size_t>(b + 1)]->setFont(bold);
    }
    for (int b : {int(B_AMT), int(B_TAX)})
        boxes_[static_cast<size_t>(b)]->setFont(big);
    boxes_[B_CLAIM]->setAlignment(Qt::AlignCenter);
    boxes_[B_CLAIM]->setFixedWidth(60);

    lookup_ = new QPushButton(QStringLiteral("..."), this);
    lookup_->setFixedWidth(32);
    lookup_->setObjectName(sales_ ? QStringLiteral("Command1_0") : QStringLiteral("Command1_7"));
    lookup_->setAutoDefault(false);
    connect(lookup_, &QPushButton::clicked, this, &TaxInvoiceWindow::chooseCustomer);
}

QHBoxLayout* TaxInvoiceWindow::makeHead()
{
    // Title, mode, number and tax class.
    auto* head = new QHBoxLayout;
    auto* title = new QLabel(sales_ ? QStringLiteral("세금계산서 (매출분)") : QStringLiteral("세금계산서 (매입분)"), this);
    QFont titleFont = font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setObjectName(QStringLiteral("formTitle"));
    lblMode_ = new QLabel(this);
    lblMode_->setObjectName(QStringLiteral("Label3_37"));
    lblId_ = new QLabel(this);
    lblId_->setObjectName(QStringLiteral("LBL_TMID"));
    // The label is wide enough for an 18-character id plus margin, so the layout does not shift
    // when an id appears.
    lblId_->setMinimumWidth(lblId_->fontMetrics().horizontalAdvance(QStringLiteral("00000000000000WWWW")) + 24);
    lblCount_ = new QLabel(this);
    lblCount_->setObjectName(QStringLiteral("LBL_CTCOUNT"));
    lblCount_->setMinimumWidth(30);
    combo_ = new QComboBox(this);
    combo_->addItems(TaxClassItems());
    combo_->setObjectName(QStringLiteral("Combo1"));
    combo_->setStyleSheet(QStringLiteral("QComboBox { background: %1; }").arg(paleOf(sales_)));
    combo_->setMinimumContentsLength(12);
    combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // setCurrentIndex(0) in the constructor already fires this before activation; classChosen then
    // only records the class.
    connect(combo_, &QComboBox::currentTextChanged, this, &TaxInvoiceWindow::classChosen);
    head->addWidget(lblMode_);
    head->addStretch(1);
    head->addWidget(title);
    head->addStretch(1);
    head->addWidget(new QLabel(QStringLiteral("번호"), this));
    head->addWidget(lblId_);
    head->addWidget(lblCount_);
    head->addWidget(combo_);
    return head;
}

QFrame* TaxInvoiceWindow::makeSums()
{
    // Date, totals and remarks.
    auto* sums = new QGridLayout;
    const char* sumCaptions[] = {"작성년월일", "공  급  가  액", "세    액", "비          고"};
    for (int c = 0; c < 4; ++c) {
        sums->addWidget(centredCaption(this, sumCaptions[c]), 0, c);
        // The date, amount, tax and remark boxes are taken as four consecutive indices from
        // B_DATE.
        sums->addWidget(boxes_[static_cast<size_t>(B_DATE + c)], 1, c);
    }
    sums->setColumnStretch(0, 2);
    sums->setColumnStretch(1, 3);
    sums->setColumnStretch(2, 3);
    sums->setColumnStretch(3, 4);
    return framed(this, sums);
}

QFrame* TaxInvoiceWindow::makeItems()
{
    // The four item rows.
    auto* items = new QGridLayout;
    const char* itemCaptions[] = {"품          명", "규   격", "수   량", "단    가", "공    급    가    액", "세     액"};
    const int stretch[] = {5, 3, 2, 3, 4, 3};
    for (int f = 0; f < 6; ++f) {
        items->addWidget(centredCaption(this, itemCaptions[f]), 0, f);
        items->setColumnStretch(f, stretch[f]);
        for (int r = 0; r < 4; ++r)
            items->addWidget(boxes_[static_cast<size_t>(RowBox(r, f))], r + 1, f);
    }
    return framed(this, items);
}

QFrame* TaxInvoiceWindow::makeTotals()
{
    // Grand total and the payment parts.
    auto* bottom = new QGridLayout;
    const char* bottomCaptions[] = {"합 계 금 액", "현     금", "수     표", "어     음", "외상미수금"};
    for (int c = 0; c < 5; ++c) {
        bottom->addWidget(centredCaption(this, bottomCaptions[c]), 0, c);
        // The total and the four payment boxes are five consecutive indices from B_TOTAL.
        bottom->addWidget(boxes_[static_cast<size_t>(B_TOTAL + c)], 1, c);
        bottom->setColumnStretch(c, 1);
    }
    auto* claim = new QVBoxLayout;
    auto* claimLine = new QHBoxLayout;
    claimLine->addWidget(new QLabel(QStringLiteral("이 금액을"), this));
    claimLine->addWidget(boxes_[B_CLAIM]);
    claimLine->addWidget(new QLabel(QStringLiteral("함."), this));
    claim->addLayout(claimLine);
    lblToggle_ = new QLabel(QStringLiteral("☞ (청구/영수 클릭)"), this);
    lblToggle_->setObjectName(QStringLiteral("Label3_38"));
    lblToggle_->setCursor(Qt::PointingHandCursor);
    lblToggle_->installEventFilter(this);
    claim->addWidget(lblToggle_);
    bottom->addLayout(claim, 0, 5, 2, 1);
    return framed(this, bottom);
}

QHBoxLayout* TaxInvoiceWindow::makeButtons()
{
    auto* buttons = new QHBoxLayout;
    delete_ = new QPushButton(QStringLiteral("삭제"), this);
    delete_->setObjectName(QStringLiteral("Command1_0"));
    // "삭제" stays hidden until firstActivation shows it for a purchase invoice that is not linked.
    delete_->setVisible(false);
    save_ = new QPushButton(QStringLiteral("저장"), this);
    print_ = new QPushButton(QStringLiteral("인쇄"), this);
    close_ = new QPushButton(QStringLiteral("닫기"), this);
    // No button becomes the dialog's default, so Enter is left to the boxes' key handling.
    for (QPushButton* b : {save_, print_, close_}) {
        b->setMinimumWidth(90);
        b->setAutoDefault(false);
    }
    delete_->setAutoDefault(false);
    buttons->addWidget(delete_);
    buttons->addStretch(1);
    buttons->addWidget(save_);
    buttons->addWidget(print_);
    buttons->addWidget(close_);
    connect(save_, &QPushButton::clicked, this, &TaxInvoiceWindow::saveInvoice);
    connect(print_, &QPushButton::clicked, this, &TaxInvoiceWindow::printInvoice);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    return buttons;
}

void TaxInvoiceWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The set-up runs once per window; later shows keep what was typed.
    if (!activated_)
        firstActivation();
}

void TaxInvoiceWindow::firstActivation()
{
    if (activated_)
        return;
    activated_ = true;
    BusyCursor busy;
    combo_->setEnabled(hv::readDecimal(FID).isZero());
    lblId_->clear();
    const bool linked = TMGU == kLinked;
    lblMode_->setText(linked ? QStringLiteral("영업연계") : QStringLiteral("일반등록"));
    // The sales look-up and the purchase "삭제" are the button Command1(0): hidden on a linked invoice.
    if (sales_)
        lookup_->setVisible(!linked);
    else
        delete_->setVisible(!linked);
    // On a linked invoice every box is read-only except the date, the remark, the first item-row
    // box and the claim word.
    for (int b = 0; b < kBoxes; ++b) {
        boxes_[static_cast<size_t>(b)]->clear();
        const bool open = b == B_DATE || b == B_REMARK || b == B_ROW1 || b == B_CLAIM;
        boxes_[static_cast<size_t>(b)]->setReadOnly(linked && !open);
    }
    record_ = Record{};
    // A stored invoice is loaded by its trimmed id, and its number is shown only when the stored
    // id is not blank.
    if (!hv::readDecimal(FID).isZero()) {
        LoadRecord(FID.trimmed(), record_);
        if (!record_[TM_ID].trimmed().isEmpty())
            lblId_->setText(record_[TM_ID]);
    } else {
        // Records whether the session handed over item rows (the first cell is not blank);
        // TakeSelection uses this later.
        handedItemRows_ = !hv::session().gTMItemRows[0][0].trimmed().isEmpty();
        record_ = PrepareNew({sales_ ? kSales : kPurchase, TMGU, CTCODE, TMAMT, TMTAX, TMCY});
        // The lines of a linked invoice are taken once; the list is emptied so that no later
        // window finds them again.
        if (linked) {
            lineKeys_ = HandedLineKeys(hv::session().gTMLineKeys);
            handed_ = ReadHandedLines(lineKeys_);
            // A new invoice starts on the class of its first line.
            record_[TM_CHK] = handed_.firstClass();
        }
        // The handed line keys are cleared for every new invoice, linked or not.
        hv::session().gTMLineKeys.clear();
    }
    lblCount_->setText(record_[TM_CTCOUNT].trimmed());
    // The stored class; any other value, the empty one included, leaves the selection.
    const QStringList classes = TaxClassItems();
    {
        // Signals are blocked so that setting the stored class does not run classChosen before the
        // form is filled. If more than one item matches, the last one wins; if none matches, the
        // current selection stays.
        const QSignalBlocker quiet(combo_);
        for (int i = 0; i < classes.size(); ++i)
            if (TaxClassOf(classes[i]) == record_[TM_CHK].trimmed())
                combo_->setCurrentIndex(i);
    }
    form_.taxClass = TaxClassOf(combo_->currentText());
    form_.display(record_);
    // Runs after display, so a mixed hand-over is first shown whole and then cut to the chosen
    // class.
    takeClassLines();
    boxes_[B_OTHER]->setFocus();
}

void TaxInvoiceWindow::classChosen(const QString& item)
{
    const bool exemptBefore = TakesExempt(form_.taxClass);
    form_.taxClass = TaxClassOf(item);
    // Lines are re-chosen only after activation, and only when the new class differs from the old
    // one in taking exempt lines. Switching between two classes on the same side keeps the current
    // lines.
    if (activated_ && TakesExempt(form_.taxClass) != exemptBefore)
        takeClassLines();
}

void TaxInvoiceWindow::takeClassLines()
{
    // Only a new invoice whose hand-over mixes both classes chooses among its lines; any other
    // keeps what was handed over, and the save refuses a line of the other class.
    if (!handed_.mixed() || !hv::readDecimal(FID).isZero())
        return;
    const ClassSelection taken = SelectClass(handed_, form_.taxClass);
    lineKeys_ = taken.keys;
    // The record is rebuilt from the chosen lines, and their keys become the ones the save will
    // mark as invoiced.
    TakeSelection(record_, taken, handedItemRows_);
    // What the user typed into the open boxes stays.
    const int kept[] = {B_DATE, B_REMARK, B_CLAIM};
    QStringList typed;
    for (int b : kept)
        typed << form_.text(b);
    form_.display(record_);
    // Only non-empty typed texts are put back, so an empty remark does not blank the remark of the
    // chosen lines. A typed date such as "2026-03-05" survives the redisplay.
    for (size_t i = 0; i < std::size(kept); ++i)
        if (!typed[static_cast<int>(i)].isEmpty())
            form_.setText(kept[i], typed[static_cast<int>(i)]);
    if (!taken.notice.text.isEmpty())
        MessageService::show(taken.notice, this);
}

void TaxInvoiceWindow::boxKeyPressed(int box, int key, const QString& text, bool* consumed)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (box == B_REMARK)
            form_.enterInRemarks();
        else
            form_.enterInUnitPrice(box);
        *consumed = true;
        return;
    }
    if (box == B_DATE) {
        const bool fresh = dateFresh_;
        // The fresh flag lasts for one key only: the first key after a click or focus may start
        // the date anew.
        dateFresh_ = false;
        const QLineEdit* e = boxes_[B_DATE];
        const int from = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
        const int to = e->hasSelectedText() ? e->selectionEnd() : from;
        // A date that can no longer be one is refused as it is typed; the save checks it again.
        if (text.size() == 1 && refusedDateKey(form_, text, fresh, from, to)) {
            QApplication::beep();
            *consumed = true;
            return;
        }
        // The form's date rule may take the key itself, for example to insert dashes; then the box
        // must not add it again.
        if (form_.typeIntoDate(text, fresh, from, to)) {
            *consumed = true;
            return;
        }
    }
    // "/" in the total box is taken by the form's slashInTotal rule instead of being typed.
    if (box == B_TOTAL && text == QLatin1String("/")) {
        form_.slashInTotal();
        *consumed = true;
    }
}

void TaxInvoiceWindow::boxKeyReleased(int box, int key)
{
    // Backspace release moves nothing, so deleting in the date box never jumps the cursor or
    // focus.
    if (key == Qt::Key_Backspace)
        return;
    if (key == Qt::Key_F1) {
        if (box == B_OTHER)
            chooseCustomer();
        return;
    }
    // Return, Enter and Down move forward in box index order up to B_CLAIM; Up moves back down to
    // box 0.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) && box < B_CLAIM)
        boxes_[static_cast<size_t>(box + 1)]->setFocus();
    else if (key == Qt::Key_Up && box > 0)
        boxes_[static_cast<size_t>(box - 1)]->setFocus();
    // Once the form has added a dash to the date, the cursor is put at the end so typing continues
    // after it.
    if (box == B_DATE && form_.dateDash())
        boxes_[B_DATE]->setCursorPosition(static_cast<int>(form_.text(B_DATE).size()));
}

bool TaxInvoiceWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblToggle_) {
        // The sales window toggles the claim word on a double-click, the purchase window on a
        // single press.
        const bool toggles = sales_ ? event->type() == QEvent::MouseButtonDblClick
                                    : event->type() == QEvent::MouseButtonPress;
        if (toggles) {
            toggleClaim();
            return true;
        }
        return QDialog::eventFilter(watched, event);
    }
    const auto it = std::find(boxes_.begin(), boxes_.end(), watched);
    if (it == boxes_.end())
        return QDialog::eventFilter(watched, event);
    const int box = static_cast<int>(it - boxes_.begin());
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(event);
        bool consumed = false;
        boxKeyPressed(box, k->key(), k->text(), &consumed);
        if (consumed)
            return true;
        break;
    }
    case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(event);
        // Auto-repeat releases are skipped, so holding a key moves focus only once.
        if (!k->isAutoRepeat())
            boxKeyReleased(box, k->key());
        break;
    }
    case QEvent::MouseButtonPress:
        if (box == B_DATE)
            dateFresh_ = true;
        break;
    case QEvent::FocusIn: {
        if (box == B_DATE)
            dateFresh_ = true;
        QLineEdit* e = boxes_[static_cast<size_t>(box)];
        // Selecting is deferred until the event is finished, so the box's own focus and click
        // handling runs first and does not undo the selection.
        QTimer::singleShot(0, e, [e] { e->selectAll(); });
        break;
    }
    case QEvent::FocusOut:
        form_.leave(box);
        break;
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}

void TaxInvoiceWindow::toggleClaim()
{
    form_.toggleClaim();
}

void TaxInvoiceWindow::fillCounterparty(const QString& code)
{
    Party p;
    // A cancelled picker (empty code) or a failed read leaves the record and the boxes untouched.
    if (code.isEmpty() || !ReadParty(code, p))
        return;
    record_[TM_CTCODE] = code;
    for (int i = 0; i < 6; ++i) {
        // The six party fields go both into the record from TMB_NO on and into the six boxes from
        // B_OTHER on.
        record_[static_cast<size_t>(TMB_NO + i)] = p[static_cast<size_t>(i)];
        form_.setText(B_OTHER + i, p[static_cast<size_t>(i)]);
    }
}

void TaxInvoiceWindow::chooseCustomer()
{
    lookup::CustomerPicker dialog(this);
    MessageService::execDialog(&dialog);
    fillCounterparty(dialog.CTCODE);
    // Focus moves to the first item row whether or not a customer was chosen.
    boxes_[B_ROW1]->setFocus();
}

void TaxInvoiceWindow::saveInvoice()
{
    const bool isNew = hv::readDecimal(FID).isZero();
    // A new linked invoice is refused when any of its handed lines has been invoiced since the
    // window took them.
    if (isNew && record_[TM_KIND] == kLinked && CountInvoiced(lineKeys_) > 0) {
        MessageService::show(QStringLiteral("현재 다른사용자에의해 계산서가처리 되었습니다.") + QString(9, QLatin1Char(' ')),
                             QStringLiteral("처리오류"), hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
        return;
    }
    // A new invoice needs a provisional id of exactly kIdLength characters for the session user;
    // otherwise it beeps and shows the id notice.
    if (isNew && ProvisionalId(sales_ ? kSales : kPurchase, hv::session().gUserCode).size() != kIdLength) {
        QApplication::beep();
        MessageService::show(TaxInvoiceForm::IdNotice(hv::session().gUserCode), this);
        return;
    }
    Record checked = record_;
    const CheckResult c = form_.check(checked);
    // The checked copy replaces record_ even when the check fails, so whatever the check wrote
    // into it is kept.
    record_ = checked;
    if (!c.ok) {
        MessageService::show(c.notice, this);
        if (c.focusBox >= 0)
            boxes_[static_cast<size_t>(c.focusBox)]->setFocus();
        return;
    }
    // An existing invoice is saved under its trimmed FID with no line keys; only a new one passes
    // the keys of its lines.
    const SaveOutcome out = SaveInvoice({record_, isNew ? QString() : FID.trimmed(),
                                         isNew ? lineKeys_ : QStringList(), hv::session().gUserCode, sales_});
    if (out.result == SaveOutcome::Result::Saved) {
        record_ = out.record;
        // The window goes on with the invoice it saved: a further "저장" updates it.
        FID = record_[TM_ID];
        lineKeys_.clear();
        combo_->setEnabled(false);
        lblId_->setText(record_[TM_ID]);
        lblCount_->setText(record_[TM_CTCOUNT]);
    }
    // The outcome's notice is shown whether the save succeeded or not.
    MessageService::show(out.notice, this);
}

void TaxInvoiceWindow::printInvoice()
{
    if (sales_) {
        // A sales invoice is printed by the registered printTM opener using the shown id; without
        // an opener nothing happens.
        const auto& print = lookup::windowOpeners().printTM;
        if (!print)
            return;
        BusyCursor busy;
        print({lblId_->text()});
        return;
    }
    printPurchase();
}

void TaxInvoiceWindow::printPurchase()
{
    const QString id = lblId_->text().trimmed();
    // A purchase invoice must be saved before printing, since the print reads the stored record by
    // its id.
    if (id.isEmpty()) {
        MessageService::show(SaveBeforePrintNotice(), this);
        return;
    }
    Record row;
    if (!LoadRecord(id, row))
        return;
    // An amount longer than 11 characters or a tax longer than 10 does not fit the printed form,
    // so printing is refused.
    if (row[TM_AMT].trimmed().size() > 11 || row[TM_TAX].trimmed().size() > 10) {
        MessageService::show(QStringLiteral("공급가액 또는 세액이 양식의 칸보다 길어 인쇄할 수 없습니다."),
                             QStringLiteral("인쇄정보"), hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
        return;
    }
    preview::ReportViewer::printWithDialog(PurchaseInvoiceReport(row), this);
}

}  // namespace taxinvoices
