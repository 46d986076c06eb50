/*
 * Builds the modal editor for one code row: seven captioned line edits in a grid, above a strip
 * with a status line and the save and close buttons. On the first show, reset reads the row for
 * FRMID; if it exists, its texts fill the boxes, the code box is locked and the code is kept in
 * changedCode_. Otherwise the editor starts empty for a new code. save gathers the seven texts
 * into a CodeRow, lets CHECK_CODE_INPUT refuse it, and writes it through saveCode with
 * changedCode_. It then either closes (change mode) or resets for the next code.
 */
#include "basecodes/ui/CodeEditor.h"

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

#include <algorithm>

namespace basecodes {

using hv::px;

namespace {

// One box: its caption and the character limit handed to setMaxLength.
struct BoxLook {
    const char* caption;
    int maxLength;
};

// Index i is box TXT_i and column i of a CodeRow, which reset and save walk in this order; the
// code box takes at most 4 characters and the first memo up to 128.
const BoxLook kBoxes[7] = {{"기초코드", 4}, {"약    어", 30},  {"표 준 명", 60}, {"적요   A", 128},
                           {"적요   B", 30}, {"적요   C", 30}, {"적요   D", 30}};

}  // namespace

CodeEditor::CodeEditor(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FRM_BAS_UNIT"));
    setWindowTitle(QStringLiteral("기초 관리 (시스템 기초자료 셋팅)"));
    // With CustomizeWindowHint and only the title and close hints, the window gets no minimize or
    // maximize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // A box in focus turns light orange (red 255, green 192, blue 128).
    setStyleSheet(QStringLiteral("QLineEdit:focus { background: #FFC080; }"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // The label is kept only for the LaTitle accessor.
    title_ = codeparts::addTitleBand(outer, this, QStringLiteral("기초 관리"), QStringLiteral("LaTitle"));

    auto* body = new QWidget(this);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(px(300), px(240), px(300), px(120));
    grid->setHorizontalSpacing(px(150));
    grid->setVerticalSpacing(px(75));
    for (int i = 0; i < 7; ++i) {
        auto* caption = new QLabel(QString::fromUtf8(kBoxes[i].caption), body);
        caption->setObjectName(QStringLiteral("Label1_%1").arg(i));
        auto* box = new QLineEdit(body);
        box->setObjectName(QStringLiteral("TXT_%1").arg(i));
        box->setMaxLength(kBoxes[i].maxLength);
        // Focus and key events of every box pass through eventFilter below before the box sees
        // them.
        box->installEventFilter(this);
        boxes_[static_cast<size_t>(i)] = box;
        grid->addWidget(caption, i, 0);
        grid->addWidget(box, i, 1);
    }
    // The code box stays narrow and centred, while column 1 is held at least px(5400) wide for the
    // long names.
    boxes_[0]->setAlignment(Qt::AlignCenter);
    boxes_[0]->setFixedWidth(px(1200));
    grid->setColumnMinimumWidth(1, px(5400));
    outer->addWidget(body);

    const codeparts::ButtonStrip strip =
        codeparts::addButtonStrip(outer, this, {QStringLiteral("저장"), QStringLiteral("닫기")});
    msg_ = strip.status;
    // Buttons come back in caption order, so index 0 is save and 1 is close, as Command1(i)
    // expects.
    save_ = strip.buttons[0];
    close_ = strip.buttons[1];
    timer_ = codeparts::clearingTimer(msg_);
    connect(save_, &QPushButton::clicked, this, &CodeEditor::save);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
}

void CodeEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // showEvent runs on every show, and loaded_ limits FORM_INIT and reset to the first one, so
    // FRMID has to be set before the editor is first shown.
    if (loaded_)
        return;
    loaded_ = true;
    FORM_INIT(this, 3);
    msg_->clear();
    reset();
}

void CodeEditor::reset()
{
    for (QLineEdit* box : boxes_)
        box->clear();
    changedCode_.clear();
    boxes_[0]->setEnabled(true);
    // An empty FRMID, or one readCode no longer finds, falls through to empty boxes with the code
    // box enabled; changedCode_ stays empty, so changeMode() is false and the save adds a row.
    if (!FRMID.isEmpty()) {
        if (const std::optional<basecodes::CodeRow> row = basecodes::readCode(FRMID)) {
            for (int i = 0; i < 7; ++i)
                boxes_[static_cast<size_t>(i)]->setText((*row)[static_cast<size_t>(i)]);
            // The key of a changed row cannot be edited, so focus starts in the first name box.
            boxes_[0]->setEnabled(false);
            changedCode_ = FRMID;
            boxes_[1]->setFocus();
            return;
        }
    }
    boxes_[0]->setFocus();
}

void CodeEditor::save()
{
    basecodes::CodeRow row;
    for (int i = 0; i < 7; ++i)
        row[static_cast<size_t>(i)] = boxes_[static_cast<size_t>(i)]->text();
    // A refusal carries a notice and the index of the box to focus; nothing is written.
    if (const auto refusal = basecodes::CHECK_CODE_INPUT(row)) {
        hv::MessageService::show(refusal->notice, this);
        boxes_[static_cast<size_t>(refusal->box)]->setFocus();
        return;
    }
    const basecodes::WriteOutcome outcome = basecodes::saveCode(row, changedCode_);
    if (!outcome.ok) {
        // The boxes keep their texts so the save can be retried, and the timer is not started, so
        // this message stays.
        msg_->setText(QStringLiteral("저장이 실패하였습니다."));
        return;
    }
    msg_->setText(QStringLiteral("저장이 완료되었습니다."));
    if (changeMode()) {
        accept();
        return;
    }
    // Ready for the next code of the same sitting.
    FRMID.clear();
    reset();
    timer_->start();
}

bool CodeEditor::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // The selection is deferred to the event loop so it runs after the focus change has
        // finished and is not replaced by it.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Down:
            focusNextChild();
            // Returning true consumes the key, so Enter never reaches the dialog's default button.
            return true;
        case Qt::Key_Up: {
            // Back to the box above; never out of the first box that can be typed in.
            const auto at = std::find(boxes_.begin(), boxes_.end(), box);
            // The loop walks back past disabled boxes: in change mode, Up from box 1 finds box 0
            // disabled, reaches the start and leaves focus where it is.
            for (auto above = at; above != boxes_.begin();) {
                --above;
                if ((*above)->isEnabled()) {
                    (*above)->setFocus();
                    break;
                }
            }
            return true;
        }
        case Qt::Key_F4:
            save();
            return true;
        case Qt::Key_Escape:
            reject();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace basecodes
