/*
 * Builds and reads the entry widgets that the product windows share. Each box index stands for one
 * product column: kColumns and kBoxLabels are parallel, so box i gets its length limit from column
 * kColumns[i] and its caption from kBoxLabels[i]. Each choice index is likewise tied to a
 * code-book group in kCombos. PutEntryValues turns boxes and choices back into a product row. The
 * owning window's eventFilter calls MarkBoxFocus and ArrowTarget for each event on its boxes, so
 * the same focus colouring and Up/Down walk apply wherever these boxes are used.
 */
#include "masters/ui/EntryBoxes.h"

#include "data/Clock.h"
#include "data/Session.h"
#include "lookup/ui/CodeCombos.h"
#include "masters/ProductRecord.h"
#include "masters/ProductTable.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>

#include <iterator>

namespace masters {

namespace {

// The captions of the record's boxes and choices, in tab order, and the code-book group of each
// choice.
const char* const kBoxLabels[12] = {"코    드", "품 목 명", "규    격", "파트넘버", "관리번호", "적정재고",
                                    "주발주처", "입 고 가", "소비자가", "출 고 가", "마 진 율", "외부연결"};
// Indexed by the choice number passed to MakeEntryCombo, EntryComboLabel and FillEntryCombo, so 0
// is 기본단위 with group C3 and 1 is 과세구분 with group C1.
const struct {
    const char* label;
    const char* group;
} kCombos[7] = {{"기본단위", "C3"}, {"과세구분", "C1"}, {"재고구분", "C4"}, {"재고평가", "C6"},
                {"재고취급", "C7"}, {"단위모듈", "U5"}, {"관리구분", "MG"}};

}  // namespace

QLineEdit* MakeEntryBox(QWidget* parent, int index, QObject* filter)
{
    // Parallel to kBoxLabels: entry i is the product column that box i edits.
    static const int kColumns[] = {kPrCode, kPrName, kPrStd, kPrPtno, kPrBcode, kPrMin,
                                   kPrCtcode, kPrOp0, kPrOp1, kPrOp2, kPrMarjin, kPrLink};
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("txBox_%1").arg(index));
    // Box 0 is skipped because its length follows the code length, which the window sets itself.
    // Indices of 12 and above get no limit.
    if (index > 0 && index < static_cast<int>(std::size(kColumns)))
        box->setMaxLength(PrBoxLength(kColumns[index]));
    box->installEventFilter(filter);
    if (index == 0) {
        box->setAlignment(Qt::AlignCenter);
        // Typing gives digits only; the asterisks of an automatic code are set, not typed.
        box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
    }
    return box;
}

QString EntryBoxLabel(int index)
{
    // The index must be 0 .. 11, the size of kBoxLabels.
    return QString::fromUtf8(kBoxLabels[index]);
}

QComboBox* MakeEntryCombo(QWidget* parent, int index, QObject* filter)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("Combo1_%1").arg(index));
    combo->installEventFilter(filter);
    return combo;
}

QString EntryComboLabel(int index)
{
    return QString::fromUtf8(kCombos[index].label);
}

void FillEntryCombo(QComboBox* combo, int index)
{
    lookup::GET_BASCODE_COMBO(combo, QString::fromLatin1(kCombos[index].group), QString());
}

QPushButton* EntryPickButton(QWidget* parent)
{
    auto* button = new QPushButton(QStringLiteral("..."), parent);
    // Fixed narrow width, so the box beside it in EntryRow (stretch 1) takes the spare room.
    button->setFixedWidth(hv::px(400));
    return button;
}

QHBoxLayout* EntryRow(QWidget* input, QWidget* extra, const QString& note)
{
    auto* row = new QHBoxLayout;
    // Stretch 1 lets the input take all spare width, while the extra widget and the note keep
    // their natural size.
    row->addWidget(input, 1);
    if (extra)
        row->addWidget(extra);
    if (!note.isEmpty())
        row->addWidget(new QLabel(note, input->parentWidget()));
    return row;
}

QString CodeInfoText()
{
    // With gPRCodeLen 5 and gPRCodeMode "자동", this gives "(5자리 코드 자동 생성)".
    return QStringLiteral("(") + QString::number(hv::session().gPRCodeLen) + QStringLiteral("자리 코드 ")
           + hv::session().gPRCodeMode + QStringLiteral(" 생성)");
}

void PutEntryValues(QStringList& v, const QLineEdit* const* boxes, const QComboBox* const* combos)
{
    // The choices follow kCombos order: tail(2) is 재고구분 into kPrGu, tail(4) is 재고취급 into kPrCk,
    // tail(1) is 과세구분 into kPrTax and tail(3) is 재고평가 into kPrVm. Choice 0 goes through ItemUnit
    // instead. The list must already hold every column written here.
    const auto tail = [combos](int combo) { return ItemCodeTail(combos[combo]->currentText(), 1); };
    v[kPrCode] = boxes[0]->text();
    v[kPrName] = boxes[1]->text();
    v[kPrGu] = tail(2);
    v[kPrPtno] = boxes[3]->text();
    // The date is always today, as yyyy-MM-dd, and is not read from any box.
    v[kPrDate] = hv::clock::today().toString(QStringLiteral("yyyy-MM-dd"));
    v[kPrBcode] = boxes[4]->text();
    v[kPrStd] = boxes[2]->text();
    v[kPrUnt] = ItemUnit(combos[0]->currentText());
    v[kPrMin] = boxes[5]->text();
    v[kPrCk] = tail(4);
    v[kPrTax] = tail(1);
    v[kPrVm] = tail(3);
    // Box 6 holds the supplier's code and name, and only the code part goes into the row.
    v[kPrCtcode] = SupplierCode(boxes[6]->text());
    v[kPrOp0] = boxes[7]->text();
    v[kPrOp1] = boxes[8]->text();
    v[kPrOp2] = boxes[9]->text();
}

void MarkBoxFocus(QLineEdit* box, const QEvent* event, bool selectAll)
{
    if (event->type() == QEvent::FocusIn) {
        box->setStyleSheet(QStringLiteral("background-color: #FFC080;"));
        // After the focus has settled, or the click that brought it would undo the selection.
        if (selectAll)
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
    } else if (event->type() == QEvent::FocusOut) {
        // An empty style sheet takes the orange off again.
        box->setStyleSheet(QString());
    }
}

// Box 0 is left out of the round. With last 9, Up from 1 gives 9, Down from 9 gives 1, Up from 0
// gives 9 and Down from 0 gives 1.
int ArrowTarget(int index, int key, int last)
{
    if (key == Qt::Key_Up)
        return index <= 1 ? last : index - 1;
    if (key == Qt::Key_Down)
        return index >= last ? 1 : index + 1;
    return -1;
}

}  // namespace masters
