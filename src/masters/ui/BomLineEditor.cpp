/*
 * Builds and drives the BOM line dialog: a read-only title, part-number, name and quantity boxes,
 * labels for the component's code, specification and unit, and save, close and delete buttons.
 * load fills the boxes from the line keyed by iPTID and locks the component of a stored line.
 * Enter in the part-number or name box runs findComponent, which fills the component from one hit
 * or from the product picker. save checks the line and then either inserts it or updates only the
 * quantity of a stored line. save and remove both end in lineDone, which empties the line and
 * clears iPTID so that the next save inserts.
 */
#include "masters/ui/BomLineEditor.h"

#include "masters/ui/EntryBoxes.h"

#include "common/DbRead.h"
#include "data/Session.h"
#include "lookup/ui/ProductPicker.h"
#include "masters/BillOfMaterials.h"
#include "platform/ui/GridView.h"
#include "platform/Twips.h"
#include "platform/ui/MessageService.h"
#include "widgets/FormInit.h"
#include "widgets/FormRows.h"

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

// Two carriage-return characters, which put a blank line between the delete-failure notice and its
// message.
QString twoCr()
{
    return QString(2, QChar(13));
}

}  // namespace

BomLineEditor::BomLineEditor(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FRM_PT_UNIT"));
    setWindowTitle(QStringLiteral("BOM 등록"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(px(7395), px(3990));
    // The boxes are made in index order, so Text1(i) and the object name Text1_i agree; each sends
    // its events to eventFilter, which gives the arrows and Enter their meaning.
    for (int i = 0; i < 4; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->installEventFilter(this);
        text1_[static_cast<size_t>(i)] = box;
    }
    // Box 0 is the title that load sets and save reads the finished product's code from, so it
    // cannot be edited.
    Text1(0)->setReadOnly(true);
    Text1(0)->setFrame(false);
    QFont title(QStringLiteral("굴림체"));
    title.setPointSize(12);
    title.setBold(true);
    Text1(0)->setFont(title);
    Text1(3)->setAlignment(Qt::AlignRight);
    // The quantity box takes only digits and dots; whether the number makes sense is left to
    // BomQtyRefusal in save.
    Text1(3)->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), Text1(3)));
    // The code label starts out showing its caption 코드, and save treats that caption as no
    // component chosen.
    code_ = new QLabel(QStringLiteral("코드"), this);
    std_ = new QLabel(QStringLiteral("규격"), this);
    unit_ = new QLabel(QStringLiteral("개"), this);

    auto* v = new QVBoxLayout(this);
    v->addWidget(Text1(0));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("파트넘버"), Text1(1));
    form->addRow(QStringLiteral("품    목"), Text1(2));
    form->addRow(QString(), code_);
    form->addRow(QString(), std_);
    auto* qty = new QHBoxLayout;
    qty->addWidget(Text1(3));
    qty->addWidget(unit_);
    qty->addStretch();
    form->addRow(QStringLiteral("구성수량"), qty);
    v->addLayout(form);
    auto* bottom = new QHBoxLayout;
    lblMsg_ = new QLabel(this);
    lblMsg_->setObjectName(QStringLiteral("LBL_MSG"));
    lblMsg_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192); font-weight: bold;"));
    bottom->addWidget(lblMsg_, 1);
    const char* captions[3] = {"저장", "닫기", "삭제"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        // Auto-default is off so that no button becomes the dialog's default, and Enter stays with
        // the boxes' eventFilter.
        b->setAutoDefault(false);
        command1_[static_cast<size_t>(i)] = b;
    }
    // Command1 indexes are save 0, close 1, delete 2, but the row shows save, delete, close.
    for (int i : {0, 2, 1})
        bottom->addWidget(Command1(i));
    v->addLayout(bottom);
    connect(Command1(0), &QPushButton::clicked, this, [this] { save(); });
    connect(Command1(1), &QPushButton::clicked, this, [this] { accept(); });
    connect(Command1(2), &QPushButton::clicked, this, [this] { remove(); });
}

QLabel* BomLineEditor::Label1(int i) const
{
    // Only indexes 3, 4 and 6 name a label; any other index gives nullptr.
    return i == 3 ? code_ : i == 4 ? std_ : i == 6 ? unit_ : nullptr;
}

void BomLineEditor::load(const QString& titleText)
{
    // FORM_INIT runs on every load, before the boxes are emptied; the title is shown even when no
    // line is found.
    FORM_INIT(this, 3);
    clearLine();
    lblMsg_->clear();
    Text1(0)->setText(titleText);
    // An empty iPTID, a failed read or an empty result all leave the dialog as a blank new line.
    if (iPTID.isEmpty())
        return;
    // Rows are counted from 1; the columns read are part number 1, code 2, name 3, specification
    // 4, unit 5 and quantity 6.
    const hv::ReadRows r = hv::readRows(BomLineSql(iPTID));
    if (!r.ok || r.rows == 0)
        return;
    Text1(1)->setText(r.at(1, 1));
    Text1(2)->setText(r.at(1, 3));
    Text1(3)->setText(r.at(1, 6));
    code_->setText(r.at(1, 2));
    std_->setText(r.at(1, 4));
    unit_->setText(r.at(1, 5));
    // A stored line with a component name keeps its component: disabling boxes 1 and 2 leaves only
    // the quantity open, which is all save writes for a stored line.
    if (!Text1(2)->text().isEmpty()) {
        Text1(1)->setEnabled(false);
        Text1(2)->setEnabled(false);
    }
}

int BomLineEditor::showModal()
{
    return hv::MessageService::execDialog(this);
}

void BomLineEditor::clearLine()
{
    // Only boxes 1 to 3 are emptied; the title in box 0 and the three labels keep their text.
    for (int i = 1; i < 4; ++i)
        Text1(i)->clear();
}

// byPartNumber chooses which search BomComponentSearchSql builds; the result columns are code 0,
// name 1, specification 2, unit 3 and part number 5.
void BomLineEditor::findComponent(const QString& text, bool byPartNumber)
{
    const hv::ReadRows r = hv::readRows(BomComponentSearchSql(text, byPartNumber));
    // No hit or a failed read shows a notice and sends the focus back to the part-number box,
    // leaving the boxes as they were.
    if (!r.ok || r.rows == 0) {
        hv::MessageService::show(QStringLiteral("입력품목이 존재하지 않습니다.       "), QStringLiteral("품목입력오류"),
                                 hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
        Text1(1)->setFocus();
        return;
    }
    if (r.rows == 1) {
        Text1(2)->setText(r.at(1, 1));
        code_->setText(r.at(1, 0));
        std_->setText(r.at(1, 2));
        unit_->setText(r.at(1, 3));
        Text1(1)->setText(r.at(1, 5));
    } else {
        lookup::ProductPicker help(this);
        // Each hit goes to the picker as one tab-joined row, part number first.
        for (int i = 1; i <= r.rows; ++i)
            help.addCandidate(QStringList{r.at(i, 5), r.at(i, 0), r.at(i, 1), r.at(i, 2), r.at(i, 3)}.join('\t'));
        help.showModal();
        Text1(2)->setText(help.PRNAME);
        // A picked code longer than gPRCodeLen loses its first character; for example, with
        // gPRCodeLen 8, a 9-character code keeps its last 8.
        code_->setText(help.PRCODE.size() > hv::session().gPRCodeLen ? help.PRCODE.mid(1) : help.PRCODE);
        std_->setText(help.PRSTD);
        unit_->setText(help.PRUNT);
        Text1(1)->setText(help.PRPTNO);
    }
    focusNextChild();
}

void BomLineEditor::save()
{
    // The finished product's code is the first gPRCodeLen characters of the title, which load sets
    // as "code name".
    BomLine line{Text1(0)->text().left(hv::session().gPRCodeLen), Text1(1)->text(), code_->text(), Text1(2)->text(),
                 std_->text(),                      unit_->text(),    Text1(3)->text()};
    // A code display still showing its caption holds no component.
    if (line.component == QStringLiteral("코드"))
        line.component.clear();
    // The checks run in order: product code, then name and component, then quantity. The first one
    // that fails puts the focus in the box to correct and saves nothing.
    if (line.prCode.isEmpty()) {
        hv::MessageService::show(QStringLiteral("완제품명은 필수입력코드입니다.         "), QStringLiteral("완제품명"),
                                 hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
        Text1(0)->setFocus();
        return;
    }
    if (line.name.isEmpty() || line.component.isEmpty()) {
        hv::MessageService::show(QStringLiteral("품목명은 필수입력코드입니다.          "), QStringLiteral("품목명"),
                                 hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
        Text1(2)->setFocus();
        return;
    }
    if (const auto refusal = BomQtyRefusal(line.qty)) {
        hv::MessageService::show(*refusal, this);
        Text1(3)->setFocus();
        return;
    }
    // An empty iPTID inserts the whole line; otherwise only the quantity of the stored line is
    // written.
    const BomWrite w = iPTID.isEmpty() ? InsertBomLine(line) : UpdateBomQty(iPTID, line.qty);
    if (!w.ok) {
        hv::showSaveFailed(w.description, this);
    } else {
        lineDone(QStringLiteral("저장이 완료되었습니다."));
    }
    // Whatever the outcome, the focus returns to the part-number box for the next line.
    Text1(1)->setFocus();
}

void BomLineEditor::lineDone(const QString& status)
{
    // The editor stays open for the next new line.
    lblMsg_->setText(status);
    // The status clears after five seconds; the timer's context is the label, so the clear is
    // dropped if the label is gone first.
    QTimer::singleShot(5000, lblMsg_, [this] { lblMsg_->clear(); });
    clearLine();
    // Clearing iPTID makes the next save an insert, and re-enabling boxes 1 and 2 undoes load's
    // lock.
    iPTID.clear();
    Text1(1)->setEnabled(true);
    Text1(2)->setEnabled(true);
}

void BomLineEditor::remove()
{
    // The confirmation names the component in the name box; any answer but Yes leaves everything
    // as it is.
    if (hv::MessageService::show(QStringLiteral("[") + Text1(2)->text() + QStringLiteral("] 을 삭제하시겠습니까?    "),
                                 QStringLiteral("삭제확인"), hv::MsgIcon::Question, hv::MsgButtons::YesNo, this)
        != hv::MsgAnswer::Yes)
        return;
    // With an empty iPTID nothing is deleted from the database, but the boxes are still emptied
    // and the delete message shown.
    if (!iPTID.isEmpty()) {
        const BomWrite w = DeleteBomLine(iPTID);
        if (!w.ok) {
            // A failed delete keeps the line and iPTID, so the delete can be tried again.
            hv::MessageService::show(QStringLiteral("삭제가 실패하였습니다") + twoCr() + QStringLiteral(" MSG: ") + w.description,
                                     QString(), hv::MsgIcon::None, hv::MsgButtons::Ok, this);
            Text1(1)->setFocus();
            return;
        }
    }
    lineDone(QStringLiteral("삭제가 완료되었습니다"));
    Text1(1)->setFocus();
}

bool BomLineEditor::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    // i is the box's position in text1_, or 4 for any other watched object, so only the four boxes
    // are handled below.
    const int i = box ? static_cast<int>(std::find(text1_.begin(), text1_.end(), box) - text1_.begin()) : 4;
    if (i < 4) {
        MarkBoxFocus(box, event);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // ArrowTarget gives the box an arrow key moves to among boxes 0 to 3; a negative
            // result lets the key pass on.
            if (const int to = ArrowTarget(i, key, 3); to >= 0) {
                Text1(to)->setFocus();
                return true;
            }
            // Enter searches by part number in box 1 and by name in box 2, and moves on elsewhere;
            // it is consumed in every case.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (i == 1)
                    findComponent(Text1(1)->text(), true);
                else if (i == 2)
                    findComponent(Text1(2)->text(), false);
                else
                    focusNextChild();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace masters
