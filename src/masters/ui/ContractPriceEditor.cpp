/*
 * Builds and drives the contract price dialog: a title, a product box with a look-up button, a
 * price grade, a fixed price, begin and end dates, and a memo. The first show fills the grade
 * list, resets the boxes and, when iCTPID is set, loads that contract. save gathers the boxes into
 * a Contract, lets CheckContract refuse it, and writes it with SaveContract. The product code is
 * kept apart in prCode_. Only setProduct sets it, from a search hit, a pick or the loaded
 * contract, and any edit of the product text clears it, so save sends the code picked and not the
 * box's text.
 */
#include "masters/ui/ContractPriceEditor.h"

#include "common/DbRead.h"
#include "data/Clock.h"
#include "lookup/ui/CodeCombos.h"
#include "lookup/ui/ProductPicker.h"
#include "masters/CustomerLists.h"
#include "masters/CustomerSubRecords.h"
#include "platform/ui/MessageService.h"
#include "widgets/FormInit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace masters {

namespace {
// Gives a focused line edit a highlight background; it is applied to the whole dialog through its
// style sheet.
const QString kFocusStyle = QStringLiteral("QLineEdit:focus { background: #FFC080; }");
}

ContractPriceEditor::ContractPriceEditor(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FRM_CTP_UNIT"));
    setWindowTitle(QStringLiteral("품목별 계약단가 적용"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setStyleSheet(kFocusStyle);
    // The default ignores the search text. A look-up closed without a pick returns false and
    // leaves code and name untouched; otherwise the first character of the code is dropped and
    // both are trimmed.
    pickProduct = [this](const QString&, QString& code, QString& name) {
        lookup::ProductPicker help(this);
        help.showModal();
        if (help.PRCODE.isEmpty())
            return false;
        code = help.PRCODE.mid(1).trimmed();  // without the tax mark
        name = help.PRNAME.trimmed();
        return true;
    };

    auto* grid = new QGridLayout(this);
    for (size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i] = new QLineEdit(this);
        boxes_[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        boxes_[i]->installEventFilter(this);
    }
    boxes_[0]->setReadOnly(true);
    boxes_[0]->setFrame(false);
    QFont bold = boxes_[0]->font();
    bold.setBold(true);
    boxes_[0]->setFont(bold);
    // The title is outside the focus chain, so Enter and focusNextChild never land on it.
    boxes_[0]->setFocusPolicy(Qt::NoFocus);
    boxes_[2]->setAlignment(Qt::AlignRight);
    // The price takes only digits and dots; the value itself is judged by CheckContract.
    boxes_[2]->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), this));
    boxes_[3]->setAlignment(Qt::AlignCenter);
    boxes_[4]->setAlignment(Qt::AlignCenter);
    grade_ = new QComboBox(this);
    grade_->installEventFilter(this);
    lookup_ = hv::pickButton(this);
    buttons_ = hv::makeSaveCloseRow(this, false);

    grid->addWidget(boxes_[0], 0, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("품    목"), this), 1, 0);
    grid->addWidget(boxes_[1], 1, 1, 1, 2);
    grid->addWidget(lookup_, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("단가등급"), this), 2, 0);
    grid->addWidget(grade_, 2, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("고정단가"), this), 3, 0);
    grid->addWidget(boxes_[2], 3, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("적용기간"), this), 4, 0);
    grid->addWidget(boxes_[3], 4, 1);
    grid->addWidget(boxes_[4], 4, 2, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("메    모"), this), 5, 0);
    grid->addWidget(boxes_[5], 5, 1, 1, 3);
    grid->addWidget(buttons_.status, 6, 0, 1, 2);
    grid->addWidget(buttons_.save, 6, 2);
    grid->addWidget(buttons_.close, 6, 3);
    grid->setColumnMinimumWidth(1, 150);
    grid->setColumnMinimumWidth(2, 150);

    connect(buttons_.save, &QPushButton::clicked, this, &ContractPriceEditor::save);
    connect(buttons_.close, &QPushButton::clicked, this, &QDialog::reject);
    // A pick from the button replaces the product; closing the look-up without a pick keeps the
    // current one.
    connect(lookup_, &QPushButton::clicked, this, [this] {
        QString code, name;
        if (pickProduct(QString(), code, name))
            setProduct(code, name);
    });
    // A product typed over the picked one no longer names it.
    connect(boxes_[1], &QLineEdit::textEdited, this, [this] { prCode_.clear(); });
}

void ContractPriceEditor::setTitle(const QString& text)
{
    boxes_[0]->setText(text);
}

void ContractPriceEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // loaded_ makes the set-up run only at the first show, so iCTPID and ctCode must be set before
    // it, and a later show keeps the boxes as they are.
    if (loaded_)
        return;
    loaded_ = true;
    FORM_INIT(this, 3);
    lookup::GET_BASCODE_COMBO(grade_, QStringLiteral("D1"), QStringLiteral("BS_M2"));
    clearFields();
    buttons_.status->clear();
    if (!iCTPID.isEmpty())
        load();
    boxes_[1]->setFocus();
}

// Boxes 1 to 5 and the product code are emptied; the period restarts at today and ends at
// ContractDefaultEnd of today, both written as yyyy-MM-dd.
void ContractPriceEditor::clearFields()
{
    for (int i = 1; i <= 5; ++i)
        boxes_[static_cast<size_t>(i)]->clear();
    prCode_.clear();
    const QDate begin = hv::clock::today();
    boxes_[3]->setText(begin.toString(QStringLiteral("yyyy-MM-dd")));
    boxes_[4]->setText(masters::ContractDefaultEnd(begin).toString(QStringLiteral("yyyy-MM-dd")));
}

void ContractPriceEditor::load()
{
    QString productName;
    const std::optional<masters::Contract> c = masters::LoadContract(iCTPID, &productName);
    // A contract that LoadContract does not return leaves the freshly emptied boxes.
    if (!c)
        return;
    setProduct(c->prCode, productName);
    // Grades are matched on the first two characters of each entry, trimmed; with no match the
    // selection stays as filled, and with several the last match wins.
    for (int i = 0; i < grade_->count(); ++i) {
        if (grade_->itemText(i).left(2).trimmed() == c->grade.trimmed())
            grade_->setCurrentIndex(i);
    }
    boxes_[2]->setText(c->price);
    boxes_[3]->setText(c->begin);
    boxes_[4]->setText(c->end);
    boxes_[5]->setText(c->memo);
}

void ContractPriceEditor::setProduct(const QString& code, const QString& name)
{
    prCode_ = code;
    // Code and name are joined by a space and trimmed, so an empty part leaves no stray space; for
    // example, code A01 and name Bolt show "A01 Bolt", and two empty values empty the box.
    boxes_[1]->setText((code + QLatin1Char(' ') + name).trimmed());
}

void ContractPriceEditor::searchProduct()
{
    const QString typed = boxes_[1]->text().trimmed();
    const hv::ReadRows r = hv::readRows(masters::ProductSearchSql(typed));
    // No row shows a notice and keeps the focus in the product box, with the product unchanged.
    if (r.rows == 0) {
        hv::MessageService::show(QStringLiteral("입력품목이 존재하지 않습니다."), QStringLiteral("품목입력오류"),
                                 hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
        boxes_[1]->setFocus();
        return;
    }
    if (r.rows == 1) {
        // One row binds column 0 as the code and column 1 as the name.
        setProduct(r.at(1, 0), r.at(1, 1));
    } else {
        QString code, name;
        // Several rows open pickProduct with the typed text; no pick empties the product, so save
        // cannot keep a half-typed one.
        if (pickProduct(typed, code, name))
            setProduct(code, name);
        else
            setProduct(QString(), QString());
    }
    grade_->setFocus();
}

void ContractPriceEditor::save()
{
    masters::Contract c;
    c.ctCode = ctCode;
    c.prCode = prCode_;
    // The grade stored is the first two characters of the selected entry, trimmed, which is the
    // same key load matches on.
    c.grade = grade_->currentText().left(2).trimmed();
    c.price = boxes_[2]->text();
    c.begin = boxes_[3]->text();
    c.end = boxes_[4]->text();
    c.memo = boxes_[5]->text();
    if (const auto refusal = masters::CheckContract(c)) {
        hv::MessageService::show(refusal->notice, this);
        using masters::Focus;
        // The refusal's focus picks the box: begin 3, end 4, price 2, and anything else the
        // product box 1.
        const int box = refusal->focus == Focus::Begin ? 3
                        : refusal->focus == Focus::End ? 4
                        : refusal->focus == Focus::Price ? 2
                                                         : 1;
        boxes_[static_cast<size_t>(box)]->setFocus();
        return;
    }
    const masters::WriteResult r = masters::SaveContract(c, iCTPID);
    if (!r.ok) {
        hv::showSaveFailed(r.error, this);
    } else {
        buttons_.showForAWhile(masters::kSavedText);
        clearFields();
        iCTPID.clear();
    }
    boxes_[1]->setFocus();
}

bool ContractPriceEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // F1 in the product box acts as the look-up button.
        if (watched == boxes_[1] && key == Qt::Key_F1) {
            lookup_->click();
            return true;
        }
        // Enter searches in the product box and moves to the next focusable widget anywhere else,
        // including the grade combo; it is consumed either way.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == boxes_[1])
                searchProduct();
            else
                focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace masters
