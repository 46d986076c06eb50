/*
 * A fixed-layout dialog for editing the four company entries. The constructor places a caption
 * box, folder box and picker button per entry at twip positions converted by px, filled from the
 * given list. A picker replaces its folder box's text with a chosen directory. 적용 builds a fresh
 * CompanyList from the boxes, checks every caption and writes the list to the path before
 * accepting; 취소 rejects without writing.
 */
#include "zestry/ui/EntryEditor.h"

#include "platform/Twips.h"
#include "platform/ui/MessageService.h"

#include <QDir>
#include <QFileDialog>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zestry {

using hv::px;

const QString EntryEditor::kPickerTitle = QStringLiteral("Tarvik2 다중연결 정보찾기");

namespace {

const QString kMessageTitle = QStringLiteral("다중 DB연결 관리자");

QFont gulimChe9()
{
    return QFont(QStringLiteral("굴림체"), 9);
}

}  // namespace

EntryEditor::EntryEditor(const CompanyList& list, QString path, QWidget* parent)
    : QDialog(parent)
    , path_(std::move(path))
{
    setObjectName(QStringLiteral("frm_ini"));
    setWindowTitle(QStringLiteral("Form1"));
    resize(px(6060), px(5130));

    auto* note = new QLabel(QStringLiteral("다중DB연결관리하는 프로그램입니다."), this);
    note->setObjectName(QStringLiteral("Label1_4"));
    note->setFont(gulimChe9());
    note->move(px(450), px(780));
    note->adjustSize();

    // Row tops in twips, 420 apart; entry n uses tops[n - 1].
    const int tops[CompanyList::kEntries] = {1740, 2160, 2580, 3000};
    QFont arial(QStringLiteral("Arial"), 9);
    arial.setBold(true);
    for (int n = 1; n <= CompanyList::kEntries; ++n) {
        const int top = tops[n - 1];
        auto* number = new QLabel(QStringLiteral("%1.").arg(n), this);
        number->setFont(arial);
        number->move(px(270), px(top + 30));
        number->adjustSize();

        auto* caption = new QLineEdit(list.entry(n).caption, this);
        // Names follow the text1_ index: entry 1 gives Text1_0 and Text1_1, entry 4 gives Text1_6
        // and Text1_7. The pickers are Command1_1, _3, _5 and _7.
        caption->setObjectName(QStringLiteral("Text1_%1").arg(2 * n - 2));
        caption->setFont(gulimChe9());
        caption->setGeometry(px(600), px(top), px(1875), px(345));
        // A free entry shows no folder.
        auto* folder = new QLineEdit(list.entry(n).used() ? list.entry(n).folder : QString(), this);
        folder->setObjectName(QStringLiteral("Text1_%1").arg(2 * n - 1));
        folder->setFont(gulimChe9());
        folder->setGeometry(px(2490), px(top), px(2805), px(345));
        auto* pick = new QPushButton(QStringLiteral("..."), this);
        pick->setObjectName(QStringLiteral("Command1_%1").arg(2 * n - 1));
        // A focused button does not become the dialog's default, so Enter in a box does not press
        // it.
        pick->setAutoDefault(false);
        pick->setGeometry(px(5370), px(top), px(405), px(375));
        // n is captured by value, so each picker serves its own entry.
        connect(pick, &QPushButton::clicked, this, [this, n] { onPick(n); });
        text1_[2 * n - 2] = caption;
        text1_[2 * n - 1] = folder;
        pick_[n - 1] = pick;
    }
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // A 2-pixel sunken rule centred on 4350 twips, running from 180 to 5860 twips across.
    line->setGeometry(px(180), px(4350) - 1, px(5860) - px(180), 2);

    command2_ = new QPushButton(QStringLiteral("적용"), this);
    command2_->setObjectName(QStringLiteral("Command2"));
    command2_->setFont(gulimChe9());
    command2_->setAutoDefault(false);
    command2_->setGeometry(px(3630), px(4530), px(1125), px(435));
    command3_ = new QPushButton(QStringLiteral("취소"), this);
    command3_->setObjectName(QStringLiteral("Command3"));
    command3_->setFont(gulimChe9());
    command3_->setAutoDefault(false);
    command3_->setGeometry(px(4830), px(4530), px(1125), px(435));
    connect(command2_, &QPushButton::clicked, this, &EntryEditor::onApply);
    connect(command3_, &QPushButton::clicked, this, &QDialog::reject);
}

void EntryEditor::onPick(int number)
{
    // The picker opens at the folder the box holds.
    QFileDialog picker(this, kPickerTitle, folder(number)->text());
    picker.setFileMode(QFileDialog::Directory);
    picker.setOption(QFileDialog::ShowDirsOnly);
    // Cancelled: the box keeps its text.
    if (hv::MessageService::execDialog(&picker) != QDialog::Accepted)
        return;
    // value(0) gives an empty string when nothing was selected; the box then keeps its text.
    const QString chosen = picker.selectedFiles().value(0);
    if (!chosen.isEmpty())
        folder(number)->setText(QDir::toNativeSeparators(chosen));
}

void EntryEditor::onApply()
{
    // A fresh list, so no read errors are carried over. Every entry is taken as typed: only a
    // caption typed as "미등록" marks an entry free.
    CompanyList list;
    for (int n = 1; n <= CompanyList::kEntries; ++n) {
        const QString problem = CompanyList::captionProblem(caption(n)->text());
        if (!problem.isEmpty()) {
            // Stops at the first bad caption in entry order and puts the focus on it. Nothing is
            // written.
            hv::MessageService::show(problem, kMessageTitle, hv::MsgIcon::Exclamation, hv::MsgButtons::Ok, this);
            caption(n)->setFocus();
            return;
        }
        list.setEntry(n, {caption(n)->text(), folder(n)->text()});
    }
    // A list that cannot be written is said so; the editor stays open with what was typed.
    QString error;
    if (!list.write(path_, &error)) {
        hv::MessageService::show(QStringLiteral("%1 을(를) 저장하지 못했습니다: %2").arg(path_, error), kMessageTitle,
                                 hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
        return;
    }
    // The dialog closes only after the list has been written.
    accept();
}

}  // namespace zestry
