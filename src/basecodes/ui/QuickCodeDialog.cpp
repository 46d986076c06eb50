/*
 * Builds the pop-up that adds a code to a code-book group or renames one, fills it on its first
 * showing and writes it on save. The caller sets FRMGU and FRMID, directly or through apply(),
 * before showing it, because showEvent reads them once through firstActivation. That step either
 * loads the code to rename or proposes the group's next code, and it leaves renamed_ set only when
 * the old code was read. save() checks the entries, writes them with renamed_ as the code being
 * renamed, and accepts only on success. An event filter on both edit boxes moves focus on Enter
 * and puts the caret at the end on focus.
 */
#include "basecodes/ui/QuickCodeDialog.h"

#include "basecodes/CodeBook.h"
#include "basecodes/ui/CodeDialogParts.h"

#include "platform/Twips.h"
#include "platform/ui/MessageService.h"
#include "widgets/FormInit.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace basecodes {

using hv::px;

namespace {

// FORM_INIT's code for the top-left corner of the screen, and one that leaves the place alone.
constexpr int kTopLeftOfScreen = 8;
constexpr int kKeepPlace = 99;

}  // namespace

QuickCodeDialog::QuickCodeDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FRM_BAS_NEW"));
    setWindowTitle(QStringLiteral("기초관리"));
    // CustomizeWindowHint with only the title hint leaves the title bar without a close box, so
    // the buttons are the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    title_ = codeparts::addTitleBand(outer, this, QString(), QStringLiteral("LaTitle"));

    auto* body = new QWidget(this);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(px(240), px(180), px(240), px(120));
    grid->setHorizontalSpacing(px(120));
    codeCaption_ = new QLabel(body);
    codeCaption_->setObjectName(QStringLiteral("Label1_0"));
    nameCaption_ = new QLabel(body);
    nameCaption_->setObjectName(QStringLiteral("Label1_1"));
    code_ = new QLineEdit(body);
    code_->setObjectName(QStringLiteral("Text1_0"));
    // NEXT_GROUP_CODE's proposal goes into this box too; QLineEdit cuts any longer text to these
    // four characters.
    code_->setMaxLength(4);
    code_->setAlignment(Qt::AlignCenter);
    QFont bold = code_->font();
    bold.setBold(true);
    code_->setFont(bold);
    code_->setFixedWidth(px(1000));
    name_ = new QLineEdit(body);
    name_->setObjectName(QStringLiteral("Text1_1"));
    name_->setMinimumWidth(px(3000));
    // Both boxes report their focus and key events to eventFilter before they handle them.
    for (QLineEdit* box : {code_, name_})
        box->installEventFilter(this);
    grid->addWidget(codeCaption_, 0, 0);
    grid->addWidget(code_, 0, 1, Qt::AlignLeft);
    grid->addWidget(nameCaption_, 1, 0);
    grid->addWidget(name_, 1, 1);
    outer->addWidget(body);

    const codeparts::ButtonStrip strip =
        codeparts::addButtonStrip(outer, this, {QStringLiteral("저장"), QStringLiteral("닫기")}, false);
    // The buttons come back in the order of the captions passed, which is also the order
    // Command1(i) maps.
    save_ = strip.buttons[0];
    close_ = strip.buttons[1];

    connect(save_, &QPushButton::clicked, this, &QuickCodeDialog::save);
    // Closing rejects, so a caller can tell a saved code (Accepted) from a dismissed one.
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
}

// Only stores the values: the edit boxes are filled from FRMGU and FRMID on the first showing, so
// this must come before show() to affect them.
void QuickCodeDialog::apply(const lookup::CodeDialogRequest& request)
{
    FRMGU = request.FRMGU;
    FRMID = request.FRMID;
    title_->setText(request.LaTitle);
    codeCaption_->setText(request.Label1_0);
    nameCaption_->setText(request.Label1_1);
}

void QuickCodeDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // showEvent also runs on later showings; only the first one places the dialog and fills the
    // boxes, so later showings keep what was typed.
    if (activated_)
        return;
    activated_ = true;
    // The move comes first so that kKeepPlace has FORM_INIT leave that position; without placeAt_
    // FORM_INIT puts the dialog at the top-left of the screen.
    if (placeAt_)
        move(*placeAt_);
    FORM_INIT(this, placeAt_ ? kKeepPlace : kTopLeftOfScreen);
    firstActivation();
}

void QuickCodeDialog::firstActivation()
{
    code_->clear();
    name_->clear();
    // Cleared first so that a code that cannot be read falls through to add mode and renameMode()
    // stays false.
    renamed_.clear();
    if (!FRMID.isEmpty()) {
        if (const std::optional<basecodes::CodeRow> row = basecodes::readCode(FRMID)) {
            code_->setText((*row)[basecodes::BAS_CODE]);
            name_->setText((*row)[basecodes::BS_NAME1]);
            renamed_ = FRMID;
            name_->setFocus();
            return;
        }
    }
    // Reached when FRMID is empty or its row is gone; the code box gets focus since the proposal
    // may be edited.
    code_->setText(basecodes::NEXT_GROUP_CODE(FRMGU));
    code_->setFocus();
}

void QuickCodeDialog::save()
{
    // An engaged refusal is shown and the dialog stays open with the entries kept; the name
    // caption is passed along with the group, code and name.
    if (const auto refusal = basecodes::checkQuickCode(FRMGU, code_->text(), name_->text(), nameCaption_->text())) {
        hv::MessageService::show(*refusal, this);
        return;
    }
    // An empty renamed_ writes a new code; otherwise it names the code that the entries replace.
    const basecodes::WriteOutcome outcome = basecodes::saveQuickCode(code_->text(), name_->text(), renamed_);
    if (!outcome.ok) {
        hv::MessageService::show(basecodes::quickCodeFailure(outcome.description), this);
        return;
    }
    accept();
}

bool QuickCodeDialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // The caret goes after the last character, nothing selected.
        QTimer::singleShot(0, box, [box] {
            box->deselect();
            box->end(false);
        });
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Consuming Enter moves along the tab order and keeps the key from the dialog's
            // default-button handling, so Enter never saves by itself.
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace basecodes
