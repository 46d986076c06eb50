/*
 * Edits one day's five schedule memos for the session user. load reads them through
 * ReadDayEditorEntry when the dialog opens, and save writes them through SaveDayEditorEntry. memo
 * and setMemo map indices 0–3 to the line edits and 4 to the multi-line editor, so both loops run
 * over 0–4. An Updated save closes the dialog with accept, any other successful save reloads the
 * day, and a failure keeps the dialog open with the error in the status line.
 */
#include "daily/ui/DayEditorDialog.h"

#include "daily/DayEditorEntry.h"
#include "data/Session.h"
#include "platform/ui/MessageService.h"
#include "widgets/FormInit.h"
#include "widgets/StatusTimer.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace daily {

DayEditorDialog::DayEditorDialog(const QString& day, QWidget* parent) : QDialog(parent), day_(day)
{
    setObjectName(QStringLiteral("FRM_DAY_UNIT"));
    setWindowTitle(QStringLiteral("일정관리"));
    // Shows a title bar without the window's own buttons, so the dialog closes through 닫기 or a key
    // rather than a close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* root = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("일정등록  ") + day_, this);
    QFont f = title->font();
    f.setBold(true);
    f.setPointSizeF(12);
    title->setFont(f);
    root->addWidget(title);

    auto* form = new QGridLayout;
    // Five captions: the first four label the line edits, and the last labels memo4_.
    const char* captions[] = {"공휴일", "메모1", "메모2", "메모3", "메모4"};
    for (int i = 0; i < 4; ++i) {
        lines_[static_cast<size_t>(i)] = new QLineEdit(this);
        lines_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("TXT%1").arg(i));
        lines_[static_cast<size_t>(i)]->setStyleSheet(i == 0 ? QStringLiteral("color: red") : QStringLiteral("color: blue"));
        // Only the line edits get the filter, so Enter and Down move focus there while the
        // multi-line memo keeps Enter for new lines.
        lines_[static_cast<size_t>(i)]->installEventFilter(this);
        form->addWidget(new QLabel(QString::fromUtf8(captions[i]), this), i, 0);
        form->addWidget(lines_[static_cast<size_t>(i)], i, 1);
    }
    memo4_ = new QPlainTextEdit(this);
    memo4_->setObjectName(QStringLiteral("TXT4"));
    memo4_->setStyleSheet(QStringLiteral("color: blue"));
    form->addWidget(new QLabel(QString::fromUtf8(captions[4]), this), 4, 0, Qt::AlignTop);
    form->addWidget(memo4_, 4, 1);
    root->addLayout(form);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("LBL_MSG"));
    timer_ = hv::clearingTimer(status_, this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(status_, 1);
    ok_ = new QPushButton(QStringLiteral("확인"), this);
    auto* close = new QPushButton(QStringLiteral("닫기"), this);
    // Neither button is auto-default, so Enter does not press 확인 or 닫기.
    ok_->setAutoDefault(false);
    close->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &DayEditorDialog::save);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(ok_);
    buttons->addWidget(close);
    root->addLayout(buttons);
    FORM_INIT(this, 3);
    load();
}

QString DayEditorDialog::memo(int i) const
{
    return i < 4 ? lines_[static_cast<size_t>(i)]->text() : memo4_->toPlainText();
}

void DayEditorDialog::setMemo(int i, const QString& text)
{
    if (i < 4)
        lines_[static_cast<size_t>(i)]->setText(text);
    else
        memo4_->setPlainText(text);
}

QString DayEditorDialog::status() const
{
    return status_->text();
}

void DayEditorDialog::load()
{
    const DayEditorRead r = ReadDayEditorEntry(day_, hv::session().gUserCode);
    if (!r.ok) {
        hv::MessageService::show(r.error, windowTitle(), hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
        ok_->setEnabled(false);  // a day that could not be read is not overwritten blindly
        return;
    }
    found_ = r.entry.found;
    for (int i = 0; i < 5; ++i)
        setMemo(i, r.entry.memos[static_cast<size_t>(i)]);
    // Focus goes to the holiday field only after a successful read.
    lines_[0]->setFocus();
}

void DayEditorDialog::save()
{
    std::array<QString, 5> memos;
    for (int i = 0; i < 5; ++i)
        memos[static_cast<size_t>(i)] = memo(i);
    QString error;
    const DayEditorSaved saved =
        SaveDayEditorEntry(day_, hv::session().gUserCode, hv::session().gUserName, memos, &error);
    if (saved == DayEditorSaved::Failed) {
        status_->setText(QStringLiteral("저장이 실패하였습니다.\n MSG: ") + error);
        // The failure text is started on the same five-second timer as the success text.
        timer_->start(5000);
        return;
    }
    status_->setText(QStringLiteral("저장이 완료되었습니다."));
    timer_->start(5000);
    if (saved == DayEditorSaved::Updated) {
        accept();
        return;
    }
    // Any success other than an update reloads, so the fields and found_ show what is now stored.
    load();
}

bool DayEditorDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return, Enter and Down all move to the next field and are swallowed here.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace daily
