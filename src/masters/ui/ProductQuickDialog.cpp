/*
 * Registers one product from a single form. The constructor builds the boxes, places them in the
 * form, adds the button row and then runs loadChoices, which fills the lists and restores the
 * remembered tax class. showModal runs activate once per dialog object: activate seeds a box from
 * PRNAME and, under automatic codes, fills the code with asterisks. save chains the code check,
 * PutEntryValues, CHECK_RECORD and InsertProduct, and only accepts after the insert succeeds.
 * PRNAME is the hand-off with the caller in both directions. Key handling goes through eventFilter
 * for boxes and choices, where the button row's keys are tried first.
 */
#include "masters/ui/ProductQuickDialog.h"

#include "masters/ui/EntryBoxes.h"

#include "data/Clock.h"
#include "data/Session.h"
#include "lookup/ui/CodeCombos.h"
#include "lookup/ui/CodePicker.h"
#include "lookup/ui/CustomerPicker.h"
#include "lookup/ui/TextSearch.h"
#include "masters/CustomerSubRecords.h"
#include "masters/ProductRecord.h"
#include "masters/ProductTable.h"
#include "platform/NumberText.h"
#include "platform/Twips.h"
#include "platform/Settings.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "widgets/FormInit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace masters {

namespace {

using hv::px;

// Settings section and key under which save stores the tax choice's index and loadChoices reads it
// back.
const QString kSection = QStringLiteral("품목");
const QString kTaxKey = QStringLiteral("과세구분");

}  // namespace

ProductQuickDialog::ProductQuickDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("NEW_PR"));
    setWindowTitle(QStringLiteral("품목등록"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    resize(px(6495), px(7845));
    // The boxes must exist before buildForm places them, and loadChoices comes last because it
    // uses the combos and the status label.
    buildBoxes();
    QWidget* form = buildForm();
    auto* v = new QVBoxLayout(this);
    v->addWidget(form, 1);
    v->addLayout(buildButtons());
    loadChoices();
}

void ProductQuickDialog::buildBoxes()
{
    for (int i = 0; i < 10; ++i)
        txBox_[static_cast<size_t>(i)] = MakeEntryBox(this, i, this);
    // The number boxes, 적정재고 and the three prices, are right-aligned.
    for (int i : {5, 7, 8, 9})
        txBox(i)->setAlignment(Qt::AlignRight);
    for (int i = 0; i < 5; ++i)
        combo_[static_cast<size_t>(i)] = MakeEntryCombo(this, i, this);
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setReadOnly(true);
    command2_ = EntryPickButton(this);
    command3_ = EntryPickButton(this);
    // Without this, a focused look-up button could become the dialog's default and catch Enter.
    for (QPushButton* b : {command2_, command3_})
        b->setAutoDefault(false);
    connect(command2_, &QPushButton::clicked, this, [this] { lookUpSupplier(); });
    connect(command3_, &QPushButton::clicked, this, [this] { lookUpGroup(); });
}

// The boxes and choices in one framed column, the product group second.
QWidget* ProductQuickDialog::buildForm()
{
    auto* codeInfo = new QLabel(this);
    codeInfo->setObjectName(QStringLiteral("LaCodeinformation"));
    codeInfo->setStyleSheet(QStringLiteral("color: palette(highlight);"));
    codeInfo->setText(CodeInfoText());
    auto* form = new QFormLayout;
    form->addRow(EntryBoxLabel(0), EntryRow(txBox(0), codeInfo));
    form->addRow(QStringLiteral("품목분류"), EntryRow(text1_, command3_));
    form->addRow(EntryBoxLabel(1), txBox(1));
    form->addRow(EntryBoxLabel(2), txBox(2));
    form->addRow(EntryComboLabel(0), Combo1(0));
    for (int i : {3, 4, 5})
        form->addRow(EntryBoxLabel(i), txBox(i));
    form->addRow(EntryBoxLabel(6), EntryRow(txBox(6), command2_));
    for (int i : {7, 8, 9})
        form->addRow(EntryBoxLabel(i), txBox(i));
    auto* check = new QCheckBox(QStringLiteral("기본값설정"), this);
    check->setObjectName(QStringLiteral("Check1_0"));
    form->addRow(EntryComboLabel(1), EntryRow(Combo1(1), check));
    for (int i = 2; i < 5; ++i)
        form->addRow(EntryComboLabel(i), Combo1(i));
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setLayout(form);
    return frame;
}

QLayout* ProductQuickDialog::buildButtons()
{
    buttons_ = hv::makeSaveCloseRow(this, true);
    buttons_.status->setStyleSheet(QStringLiteral("color: #0000C0; font-weight: bold;"));
    buttons_.status->setWordWrap(true);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(buttons_.status, 1);
    bottom->addWidget(buttons_.save);
    bottom->addWidget(buttons_.close);
    connect(buttons_.save, &QPushButton::clicked, this, [this] { save(); });
    connect(buttons_.close, &QPushButton::clicked, this, [this] { closeWithout(); });
    return bottom;
}

// The set-up on load: the code's length, the lists, and the tax class chosen last.
void ProductQuickDialog::loadChoices()
{
    FORM_INIT(this, 8);
    // qMax keeps at least one character even when the session's code length is 0 or less.
    txBox(0)->setMaxLength(qMax(1, hv::session().gPRCodeLen));
    buttons_.status->clear();
    resetBoxes();
    for (int i = 0; i < 5; ++i)
        FillEntryCombo(Combo1(i), i);
    // 재고취급 starts on its second entry whenever the list has more than one.
    if (Combo1(4)->count() > 1)
        Combo1(4)->setCurrentIndex(1);
    const int tax = hv::wholeValue(hv::Settings::get(kSection, kTaxKey, QString()));
    // An index outside the tax list leaves the choice as filling set it.
    if (tax >= 0 && tax < Combo1(1)->count())
        Combo1(1)->setCurrentIndex(tax);
    // Under automatic codes the code is never typed; activate writes asterisks into it.
    if (PrAutomaticCodes())
        txBox(0)->setReadOnly(true);
}

void ProductQuickDialog::resetBoxes()
{
    for (QLineEdit* box : txBox_)
        box->clear();
    txBox(0)->setEnabled(true);
    txBox(0)->setFocus();
}

void ProductQuickDialog::activate()
{
    // Runs only once per dialog object, so a second showModal neither clears the boxes nor rereads
    // PRNAME.
    if (activated_)
        return;
    activated_ = true;
    resetBoxes();
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    // PRNAME "12345" goes into box 4, 관리번호, while "볼트" goes into box 1, the name. An empty PRNAME
    // empties the name box.
    if (!PRNAME.isEmpty() && digits.match(PRNAME).hasMatch())
        txBox(4)->setText(PRNAME);
    else
        txBox(1)->setText(PRNAME);
    if (PrAutomaticCodes()) {
        // A code length of 5 gives "*****", and focus skips to the name.
        txBox(0)->setText(QString(hv::session().gPRCodeLen, QLatin1Char('*')));
        txBox(1)->setFocus();
    }
}

int ProductQuickDialog::showModal()
{
    activate();
    return hv::MessageService::execDialog(this);
}

void ProductQuickDialog::closeWithout()
{
    // The caller sees an empty PRNAME after a close without saving.
    PRNAME.clear();
    reject();
}

bool ProductQuickDialog::codeAccepted()
{
    const ProductCheck code = CHECK_PR_CODE(txBox(0)->text());
    if (!code.refused)
        return true;
    hv::MessageService::show(code.notice, this);
    if (code.clearCode)
        txBox(0)->clear();
    txBox(0)->setFocus();
    return false;
}

void ProductQuickDialog::save()
{
    if (!codeAccepted())
        return;
    // Starts with kPrShortColumns empty strings; PutEntryValues fills its columns and the rest
    // stay empty.
    QStringList v(kPrShortColumns);
    PutEntryValues(v, txBox_.data(), combo_.data());
    // Takes the code part of the group text written by lookUpGroup; "A001 볼트" gives "A001".
    v[kKindCode] = text1_->text().left(4).trimmed();
    const ProductCheck record = CHECK_RECORD(v);
    if (record.refused) {
        hv::MessageService::show(record.notice, this);
        // The number boxes of the dialog: the minimum stock (box 5) and the three prices (7 to 9).
        int box = 1;
        if (record.focus == ProductFocus::Code)
            box = 0;
        else if (record.focus == ProductFocus::Number)
            box = record.column == kPrMin ? 5 : 7 + record.column - kPrOp0;
        txBox(box)->setFocus();
        return;
    }
    // PRNAME is cleared before the insert, so a failed insert leaves it empty.
    PRNAME.clear();
    const ProductWrite w = InsertProduct(v);
    if (!w.ok) {
        // On failure the dialog stays open, showing the reason in the status line.
        buttons_.status->setText(FailureText(w.description));
        return;
    }
    buttons_.status->setText(QStringLiteral("저장이 완료되었습니다."));
    PRNAME = v[kPrName];
    // With no selection the index is -1, which is stored as 0.
    hv::Settings::put(kSection, kTaxKey, QString::number(qMax(0, Combo1(1)->currentIndex())));
    accept();
}

void ProductQuickDialog::lookUpSupplier()
{
    lookup::CustomerPicker help(this);
    help.showModal();
    // The box gets the code, two spaces and the name; PutEntryValues later reads the code back
    // through SupplierCode.
    txBox(6)->setText(help.CTCODE + QStringLiteral("  ") + help.CTNAME);
}

void ProductQuickDialog::lookUpGroup()
{
    lookup::CodePicker help(this);
    help.BASORD = QStringLiteral("BS_NAME1");
    help.BASAA = QStringLiteral("B0");
    help.showModal();
    text1_->setText(help.BASCODE + QLatin1Char(' ') + help.BASNAME);
}

void ProductQuickDialog::keyPressEvent(QKeyEvent* event)
{
    // The button row's keys (저장 and 닫기) are tried first, and anything else gets the dialog's
    // default handling.
    if (!buttons_.pressKey(event->key()))
        QDialog::keyPressEvent(event);
}

bool ProductQuickDialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Any other widget, including Text1, gets 10 and skips the box handling.
    const int i = box ? static_cast<int>(std::find(txBox_.begin(), txBox_.end(), box) - txBox_.begin()) : 10;
    if (i < 10) {
        // Called for every event; MarkBoxFocus reacts only to focus in and focus out.
        MarkBoxFocus(box, event);
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (buttons_.pressKey(key->key()))
                return true;
            // Up and Down walk boxes 1 .. 9, and box 0 is only reached by other means.
            if (const int to = ArrowTarget(i, key->key(), 9); to >= 0) {
                txBox(to)->setFocus();
                return true;
            }
            if (key->key() == Qt::Key_F1 && i == 6) {
                lookUpSupplier();
                return true;
            }
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // Enter on the code box runs the code check, and a refused code keeps the focus
                // there.
                if (i == 0 && !codeAccepted())
                    return true;
                if (i == 6)
                    lookup::HELP_CT_SEARCH(txBox(6));
                focusNextChild();
                return true;
            }
        }
    }
    auto* combo = qobject_cast<QComboBox*>(watched);
    if (combo && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // In a choice, Enter moves to the next field instead of reaching the combo box.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        if (buttons_.pressKey(key->key()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace masters
