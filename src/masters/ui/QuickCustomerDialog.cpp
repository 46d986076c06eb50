/*
 * Runs a small dialog that either edits an existing customer or enters a new one, steered by
 * CTCODE and CTPHONE as they stand when it is first shown, and leaving CTNAME behind for the
 * caller. On the first show, activate clears the boxes, copies CTPHONE into the phone boxes and,
 * unless CTCODE is the kNewCustomer marker, looks the customer up and fills boxes and choices
 * through kBoxColumns. save runs that mapping the other way into a Record, lets CheckRecord refuse
 * it and focus the offending box, then stores it with Save in quick scope. CTNAME is cleared on
 * close and before each save, and set only when a save succeeds and the dialog is accepted.
 */
#include "masters/ui/QuickCustomerDialog.h"

#include "data/Session.h"
#include "lookup/CodeNames.h"
#include "lookup/ui/CodeCombos.h"
#include "masters/CustomerRecord.h"
#include "masters/CustomerSubRecords.h"
#include "masters/ui/CustomerBoxes.h"
#include "platform/ui/MessageService.h"
#include "widgets/ComboFind.h"
#include "widgets/FormInit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace masters {

using namespace masters;

const QString QuickCustomerDialog::kNewCustomer = QStringLiteral("신규등록");

QuickCustomerDialog::QuickCustomerDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("NEW_CT"));
    setWindowTitle(QStringLiteral("거래처 관리"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setStyleSheet(QStringLiteral("QLineEdit:focus { background: #FFC080; }"));
    // Kept as replaceable functions rather than direct calls; lookup skips the staff picker when
    // pickStaff is empty.
    pickZip = [this](QString& zip, QString& address) { return PickZip(this, zip, address); };
    pickStaff = [this](QString& code, QString& name, QString& phone) { return PickStaff(this, code, name, phone); };
    buildBoxes();
    placeRows();
    loadChoices();
}

QComboBox* QuickCustomerDialog::Combo2(int i) const
{
    // Index 0 to 3 maps to price type, grade, group and region; at() throws std::out_of_range for
    // any other index.
    const std::array<QComboBox*, 4> boxes = {choices_.priceType, choices_.grade, choices_.group, region_};
    return boxes.at(static_cast<size_t>(i));
}

void QuickCustomerDialog::buildBoxes()
{
    MakeRecordBoxes(boxes_.data(), kBoxCount, this, this, 80);
    // Centers the code, business number, both postal codes, main phone, fax and representative
    // phone boxes, as placeRows lays them out.
    for (int i : {0, 2, 6, 17, 9, 10, 11})
        boxes_[static_cast<size_t>(i)]->setAlignment(Qt::AlignCenter);
    choices_.status = ChoiceBox(this, QStringLiteral("Combo1"));
    choices_.status->setEditable(true);
    choices_.priceType = ChoiceBox(this, QStringLiteral("Combo2_0"));
    choices_.grade = ChoiceBox(this, QStringLiteral("Combo2_1"));
    choices_.group = ChoiceBox(this, QStringLiteral("Combo2_2"));
    region_ = ChoiceBox(this, QStringLiteral("Combo2_3"));
    // Button 0 and 1 are the postal lookups of the address and DM address rows, 2 the sales staff
    // lookup; the captured index tells lookup which.
    for (int i = 0; i < 3; ++i) {
        lookups_[static_cast<size_t>(i)] = hv::pickButton(this);
        connect(lookups_[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { lookup(i); });
    }
    buttons_ = hv::makeSaveCloseRow(this, true);
    buttons_.status->setWordWrap(true);
    staffName_ = new QLabel(this);
    connect(buttons_.save, &QPushButton::clicked, this, &QuickCustomerDialog::save);
    // Clearing CTNAME on close means a caller reading it after a rejected dialog gets no customer
    // name.
    connect(buttons_.close, &QPushButton::clicked, this, [this] {
        CTNAME.clear();
        reject();
    });
}

void QuickCustomerDialog::placeRows()
{
    auto* g = new QGridLayout(this);
    int r = 0;
    // r is captured by reference, so each row takes the next grid row and the status and button
    // row lands below the last one.
    const auto row = [g, &r](const QString& caption, std::initializer_list<hv::FormCell> cells) {
        hv::addFormRow(g, r++, caption, cells);
    };
    const auto label = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };
    row(QStringLiteral("코    드"), {{boxes_[0], 1}});
    row(QStringLiteral("거 래 처"), {{boxes_[1], 3}});
    row(QStringLiteral("사 업 자"), {{boxes_[2], 1}, {label("1018151311 / 101-81-51311"), 2}});
    row(QStringLiteral("대표이사"), {{boxes_[3], 3}});
    row(QStringLiteral("업    태"), {{boxes_[4], 1}, {label("종    목"), 1}, {boxes_[5], 1}});
    row(QStringLiteral("우    편"), {{boxes_[6], 1}, {lookups_[0], 1}});
    row(QStringLiteral("주    소"), {{boxes_[7], 1}, {boxes_[8], 2}});
    row(QStringLiteral("대표전화"), {{boxes_[9], 1}, {label("팩     스"), 1}, {boxes_[10], 1}});
    row(QStringLiteral("대표자폰"), {{boxes_[11], 1}});
    row(QStringLiteral("실담당자\n(이름/전화/메일)"), {{boxes_[12], 1}, {boxes_[13], 1}, {boxes_[14], 1}});
    row(QStringLiteral("홈페이지\n(홈페이지/ 메일)"), {{boxes_[15], 1}, {boxes_[16], 2}});
    row(QStringLiteral("DM 우편"), {{boxes_[17], 1}, {lookups_[1], 1}});
    row(QStringLiteral("DM 주소"), {{boxes_[18], 1}, {boxes_[19], 2}});
    row(QStringLiteral("여신한도"), {{boxes_[20], 1}});
    row(QStringLiteral("상태관리 메모"), {{boxes_[21], 3}});
    row(QStringLiteral("영업담당자"), {{boxes_[22], 1}, {lookups_[2], 1}, {staffName_, 1}});
    row(QStringLiteral("거래  상태"), {{choices_.status, 3}});
    row(QStringLiteral("단가 형태"), {{choices_.priceType, 3}});
    row(QStringLiteral("기본등급"), {{choices_.grade, 3}});
    row(QStringLiteral("업체 그룹"), {{choices_.group, 3}});
    row(QStringLiteral("관리 분류"), {{region_, 3}});
    g->addWidget(buttons_.status, r, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(buttons_.save);
    buttons->addWidget(buttons_.close);
    g->addLayout(buttons, r, 2, 1, 2);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
}

// Lengths, lists and the code box by mode.
void QuickCustomerDialog::loadChoices()
{
    // In auto-code mode the code box is disabled, because a new record gets a placeholder code
    // instead of a typed one.
    boxes_[0]->setMaxLength(BoxLength(CT_CODE));
    clearBoxes();
    choices_.fill();
    lookup::GET_BASCODE_COMBO(region_, QStringLiteral("ZN"), QString());
    boxes_[0]->setEnabled(!IsAutoMode());
}

void QuickCustomerDialog::clearBoxes()
{
    for (QLineEdit* b : boxes_)
        b->clear();
    // Also undoes loadCustomer, which locks the code box for an existing customer.
    boxes_[0]->setEnabled(!IsAutoMode());
}

void QuickCustomerDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // activated_ is never reset here, so the form is initialised and activated on the first show
    // only.
    if (!activated_) {
        activated_ = true;
        FORM_INIT(this, 8);
        activate();
    }
}

void QuickCustomerDialog::activate()
{
    clearBoxes();
    boxes_[0]->setFocus();
    // The telephone handed in prefills the main phone, representative phone and contact phone; a
    // found customer overwrites them.
    for (int i : {9, 11, 13})
        boxes_[static_cast<size_t>(i)]->setText(CTPHONE);
    // An empty curCode_ marks a new entry for the rest of the dialog, including save and boxKey.
    curCode_.clear();
    // The kNewCustomer marker skips the lookup and is emptied, so the dialog stays in new-entry
    // mode.
    if (CTCODE == kNewCustomer)
        CTCODE.clear();
    else
        loadCustomer();
    // A new entry in auto mode shows the placeholder code and starts typing at the name, since the
    // code box is disabled.
    if (curCode_.isEmpty() && IsAutoMode()) {
        boxes_[0]->setText(AutoCodePlaceholder());
        boxes_[1]->setFocus();
    }
}

void QuickCustomerDialog::loadCustomer()
{
    std::optional<Record> found = LoadForQuickDialog(CTCODE, CTPHONE);
    if (!found) {
        // The not-found notice appears only when a code was given; a miss on telephone alone
        // silently starts a new entry.
        if (!CTCODE.trimmed().isEmpty())
            buttons_.status->setText(QStringLiteral("거래처가 존재하지 않습니다. 신규로 등록합니다."));
        return;
    }
    // A customer found by telephone is edited like one handed in by code.
    clearBoxes();
    Record rec = *found;
    rec[CT_CL] = CreditLimitValue(rec[CT_CL]);
    curCode_ = rec[CT_CODE];
    // Only mappings whose box index is below kBoxCount are filled; the rest have no box in this
    // dialog.
    for (const auto& [box, col] : kBoxColumns) {
        if (box < kBoxCount)
            boxes_[static_cast<size_t>(box)]->setText(rec[static_cast<size_t>(col)]);
    }
    if (!rec[CT_FMAN].trimmed().isEmpty())
        staffName_->setText(lookup::GET_ST_NAME(rec[CT_FMAN]));
    choices_.show(rec);
    COMBO_FIND(region_, rec[CT_ZONE], QStringLiteral("L"));
    // Locking the code keeps an edit tied to curCode_, the code the save updates.
    boxes_[0]->setEnabled(false);
}

void QuickCustomerDialog::save()
{
    // A typed code for a new customer must pass CodeBoxAccepted first; existing customers and auto
    // mode skip this.
    if (curCode_.isEmpty() && !IsAutoMode() && !CodeBoxAccepted(boxes_[0], this))
        return;
    Record rec;
    for (const auto& [box, col] : kBoxColumns) {
        if (box < kBoxCount)
            rec[static_cast<size_t>(col)] = boxes_[static_cast<size_t>(box)]->text();
    }
    // Keeps the last four characters of the shown entry, so an entry "Seoul 0001" stores "0001";
    // no selection stores an empty string.
    const auto tail4 = [](const QComboBox* c) { return c->currentIndex() < 0 ? QString() : c->currentText().right(4); };
    rec[GP_CODE] = tail4(choices_.group);
    rec[CT_ZONE] = tail4(region_);
    choices_.write(rec);
    // The placeholder code goes through the check and the save for a new record in auto mode.
    if (curCode_.isEmpty() && IsAutoMode())
        rec[CT_CODE] = AutoCodePlaceholder();
    // On a refusal the notice is shown, the box RefusalBox maps to gets focus, and nothing is
    // saved.
    if (const auto refusal = CheckRecord(rec, curCode_)) {
        hv::MessageService::show(refusal->notice, this);
        boxes_[RefusalBox(refusal->focus)]->setFocus();
        return;
    }
    boxes_[2]->setText(rec[CT_NO]);
    // Cleared before saving so a failed save leaves no name behind.
    CTNAME.clear();
    const SaveResult r = Save(rec, curCode_, Scope::Quick);
    if (!r.ok) {
        buttons_.status->setText(FailureText(r.error));
        return;
    }
    buttons_.status->setText(kSavedText);
    CTNAME = rec[CT_NAME];
    accept();
}

void QuickCustomerDialog::lookup(int which)
{
    QString a, b, c;
    // 0 and 1 fill the address from postal box 6 or 17 through pickZip; 2 writes the staff code
    // into box 22 and name plus phone beside it.
    if (which < 2) {
        LookUpAddress(boxes_.data(), which == 0 ? 6 : 17, pickZip);
        return;
    }
    if (pickStaff) {
        pickStaff(a, b, c);
        boxes_[22]->setText(a);
        staffName_->setText(b + QLatin1Char(' ') + c);
    }
    // Focus moves on to the status choice even when no staff picker is set.
    choices_.status->setFocus();
}

bool QuickCustomerDialog::boxKey(int box, int key)
{
    // F1 in the postal box opens the address lookup; other keys go to RecordBoxKey, told whether
    // the entry is new.
    if (key == Qt::Key_F1 && box == 6) {
        lookup(0);
        return true;
    }
    return RecordBoxKey(boxes_.data(), kBoxCount, box, key, curCode_.isEmpty(), this);
}

void QuickCustomerDialog::keyPressEvent(QKeyEvent* event)
{
    // Keys the save and close row handles are consumed; the rest get default dialog handling.
    if (!buttons_.pressKey(event->key()))
        QDialog::keyPressEvent(event);
}

bool QuickCustomerDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Button keys are checked before box keys, so the save and close shortcuts still work
        // while typing in any box.
        if (buttons_.pressKey(key))
            return true;
        for (int i = 0; i < kBoxCount; ++i) {
            if (watched == boxes_[static_cast<size_t>(i)] && boxKey(i, key))
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace masters
