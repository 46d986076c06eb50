/*
 * A dialog that enters or changes one bank account of a customer. Box 0 is a bold, read-only
 * heading set by setTitle, and boxes 1 to 5 hold the code, number, bank, state and memo. The
 * caller sets iCTBID, ctCode and the title before the first show: an empty iCTBID starts a new
 * account, while a set one loads that account with its code locked. Save checks and writes through
 * the masters account functions. A new entry stays open for the next account, and an edit closes.
 * Enter moves focus to the next box.
 */
#include "masters/ui/BankAccountEditor.h"

#include "masters/CustomerSubRecords.h"
#include "platform/ui/MessageService.h"
#include "widgets/FormInit.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace masters {

BankAccountEditor::BankAccountEditor(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FRM_CTB_UNIT"));
    setWindowTitle(QStringLiteral("거래처별 계좌등록"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setStyleSheet(QStringLiteral("QLineEdit:focus { background: #FFC080; }"));
    auto* grid = new QGridLayout(this);
    // These are the maximum lengths of boxes 0 to 5, and box 0 gets none. The state box takes one
    // character, matching the "0 정상 1폐좌" label.
    const int limits[] = {0, 6, 20, 36, 1, 40};
    const char* captions[] = {"", "계좌코드", "계좌번호", "거래은행", "거래상태", "메    모"};
    for (size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i] = new QLineEdit(this);
        boxes_[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        if (limits[i] > 0)
            boxes_[i]->setMaxLength(limits[i]);
        boxes_[i]->installEventFilter(this);
        if (i > 0) {
            grid->addWidget(new QLabel(QString::fromUtf8(captions[i]), this), static_cast<int>(i), 0);
            grid->addWidget(boxes_[i], static_cast<int>(i), 1);
        }
    }
    // The heading box cannot take focus, so Enter and Tab skip it.
    boxes_[0]->setReadOnly(true);
    boxes_[0]->setFrame(false);
    boxes_[0]->setFocusPolicy(Qt::NoFocus);
    QFont bold = boxes_[0]->font();
    bold.setBold(true);
    boxes_[0]->setFont(bold);
    boxes_[1]->setAlignment(Qt::AlignCenter);
    grid->addWidget(boxes_[0], 0, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("(0 정상  1폐좌)"), this), 4, 2);
    buttons_ = hv::makeSaveCloseRow(this, false);
    grid->addWidget(buttons_.status, 6, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(buttons_.save);
    buttons->addWidget(buttons_.close);
    grid->addLayout(buttons, 6, 2);
    grid->setColumnMinimumWidth(1, 220);
    connect(buttons_.save, &QPushButton::clicked, this, &BankAccountEditor::save);
    connect(buttons_.close, &QPushButton::clicked, this, &QDialog::reject);
}

void BankAccountEditor::setTitle(const QString& text)
{
    boxes_[0]->setText(text);
}

void BankAccountEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The fields are filled only on the first show. Showing the dialog again keeps what the boxes
    // hold.
    if (loaded_)
        return;
    loaded_ = true;
    FORM_INIT(this, 3);
    clearFields();
    buttons_.status->clear();
    // When LoadAccount finds nothing the boxes stay cleared and the code box stays editable, yet
    // focus still goes to the number box.
    if (!iCTBID.isEmpty()) {
        if (const auto a = masters::LoadAccount(iCTBID)) {
            boxes_[1]->setReadOnly(true);
            boxes_[1]->setText(a->code);
            boxes_[2]->setText(a->number);
            boxes_[3]->setText(a->bank);
            boxes_[4]->setText(a->state);
            boxes_[5]->setText(a->memo);
        }
    }
    boxes_[iCTBID.isEmpty() ? 1 : 2]->setFocus();
}

void BankAccountEditor::clearFields()
{
    for (int i = 1; i <= 5; ++i)
        boxes_[static_cast<size_t>(i)]->clear();
    // A new account starts in state "0", shown as normal by the label.
    boxes_[4]->setText(QStringLiteral("0"));
}

void BankAccountEditor::save()
{
    masters::Account a{ctCode, boxes_[1]->text(), boxes_[2]->text(), boxes_[3]->text(), boxes_[4]->text(),
                        boxes_[5]->text()};
    if (const auto refusal = masters::CheckAccount(a)) {
        hv::MessageService::show(refusal->notice, this);
        using masters::Focus;
        // Each refusal focuses the box it is about, and any other focus value falls back to the
        // code box.
        const int box = refusal->focus == Focus::AccountCode ? 1
                        : refusal->focus == Focus::AccountNo ? 2
                        : refusal->focus == Focus::Bank      ? 3
                        : refusal->focus == Focus::AccountState ? 4
                                                                : 1;
        boxes_[static_cast<size_t>(box)]->setFocus();
        return;
    }
    const masters::WriteResult r = masters::SaveAccount(a, iCTBID);
    if (!r.ok) {
        hv::showSaveFailed(r.error, this);
        boxes_[1]->setFocus();
        return;
    }
    // After a successful save the status line shows the saved text and the boxes are cleared, so
    // the state returns to "0".
    buttons_.showForAWhile(masters::kSavedText);
    clearFields();
    if (!iCTBID.isEmpty()) {
        accept();
        return;
    }
    boxes_[1]->setFocus();
}

bool BankAccountEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both Enter keys move focus to the next box, and the event is consumed so the dialog's
        // default button never fires.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace masters
