/*
 * Shared helpers for the customer record boxes and their code-book choices. MakeRecordBoxes
 * creates the text boxes and sets their limits. CustomerChoices fills the four combos and copies
 * their values into and out of a Record. RecordBoxKey gives Enter, Down and Up their meaning, with
 * code, business-number and address steps on Enter. The pick helpers wrap the postal-code and
 * staff look-ups, and LookUpAddress fills a postal code and address pair from any pick function.
 */
#include "masters/ui/CustomerBoxes.h"

#include "lookup/ui/CodeCombos.h"
#include "lookup/ui/PostalCodePicker.h"
#include "lookup/ui/StaffPicker.h"
#include "platform/NumberText.h"
#include "platform/ui/MessageService.h"
#include "widgets/ComboFind.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace masters {

void MakeRecordBoxes(QLineEdit** boxes, int count, QWidget* parent, QObject* filter, int minWidth)
{
    // boxes must hold count entries, and count must be at least 23, since boxes up to 22 are set
    // up after the loop.
    for (int i = 0; i < count; ++i) {
        boxes[i] = new QLineEdit(parent);
        boxes[i]->setObjectName(QStringLiteral("txBox_%1").arg(i));
        boxes[i]->installEventFilter(filter);
        boxes[i]->setMinimumWidth(minWidth);
    }
    // The validator is parented to its box, so it is deleted along with it.
    boxes[0]->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9*]*")), boxes[0]));
    boxes[2]->setMaxLength(BoxLength(CT_NO));
    for (int i : {6, 17}) {
        boxes[i]->setMaxLength(BoxLength(CT_ZIP));
        boxes[i]->setReadOnly(true);
    }
    boxes[20]->setAlignment(Qt::AlignRight);
    boxes[21]->setMaxLength(BoxLength(CT_MSG));
    boxes[22]->setReadOnly(true);
}

QComboBox* ChoiceBox(QWidget* parent, const QString& objectName)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    return box;
}

void CustomerChoices::fill() const
{
    lookup::GET_BASCODE_COMBO(status, QStringLiteral("A5"), QString());
    lookup::GET_BASCODE_COMBO(priceType, QStringLiteral("D0"), QStringLiteral("BS_M2"));
    lookup::GET_BASCODE_COMBO(grade, QStringLiteral("D1"), QStringLiteral("BS_M2"));
    lookup::GET_BASCODE_COMBO(group, QStringLiteral("A0"), QString());
}

void CustomerChoices::show(const Record& r) const
{
    // An index outside the list leaves the box as it was.
    const auto at = [](QComboBox* box, int index) {
        if (index >= 0 && index < box->count())
            box->setCurrentIndex(index);
    };
    // Status numbers start at 1, so status 2 selects index 1. Price type and grade are used as
    // indexes as they stand, and the group is found by its code through COMBO_FIND.
    at(status, StatusNumber(r[CT_CK]) - 1);
    at(priceType, hv::wholeValue(r[CT_DANCK]));
    at(grade, hv::wholeValue(r[CT_DANLE]));
    COMBO_FIND(group, r[GP_CODE], QStringLiteral("L"));
}

void CustomerChoices::write(Record& r) const
{
    // Price type is the entry's first character, grade the number in its first two characters, and
    // status the number in its last two; the group is not written here.
    r[CT_DANCK] = priceType->currentText().left(1);
    r[CT_DANLE] = QString::number(hv::wholeValue(grade->currentText().left(2)));
    r[CT_CK] = QString::number(hv::wholeValue(status->currentText().right(2)));
}

bool CodeBoxAccepted(QLineEdit* codeBox, QWidget* parent)
{
    const auto refusal = CheckCode(codeBox->text());
    if (!refusal)
        return true;
    hv::MessageService::show(refusal->notice, parent);
    // The code box is emptied only when the refusal asks for it, and it keeps the focus either
    // way.
    if (refusal->clearCode)
        codeBox->clear();
    codeBox->setFocus();
    return false;
}

bool RecordBoxKey(QLineEdit* const* boxes, int count, int box, int key, bool newRecord, QWidget* parent)
{
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (box == 21)
        return false;  // the status memo takes its keys as text
    // The code is checked only for a new record outside automatic mode; a refused code consumes
    // Enter so the focus stays.
    if (enter && box == 0 && newRecord && !IsAutoMode() && !CodeBoxAccepted(boxes[0], parent))
        return true;
    // An invalid number consumes Enter and keeps the focus. For an existing record a valid number
    // is left as typed and no duplicate is looked for.
    if (enter && box == 2 && !boxes[2]->text().trimmed().isEmpty()) {
        const std::optional<QString> formatted = FormatRegNo(boxes[2]->text());
        if (!formatted) {
            hv::MessageService::show(RegNoInvalidNotice(), parent);
            return true;
        }
        if (newRecord) {
            boxes[2]->setText(*formatted);
            if (const auto dup = RegNoDuplicateNotice(*formatted))
                hv::MessageService::show(*dup, parent);
        }
    }
    // The address is copied into boxes 17 to 19 only while the mailing postal code is empty, so a
    // mailing address already entered is kept.
    if (enter && box == 8 && boxes[17]->text().isEmpty()) {
        boxes[17]->setText(boxes[6]->text());
        boxes[18]->setText(boxes[7]->text());
        boxes[19]->setText(boxes[8]->text());
    }
    if (enter || key == Qt::Key_Down) {
        int next = box;
        // The wrap goes to box 1, never back to the code box 0, and disabled boxes are skipped;
        // for example, with count 24, Enter in box 23 goes to box 1.
        do {
            next = next >= count - 1 ? 1 : next + 1;
        } while (!boxes[next]->isEnabled() && next != box);
        boxes[next]->setFocus();
        return true;
    }
    if (key == Qt::Key_Up) {
        // Up does not skip disabled boxes, and from box 0 or 1 it wraps to the last box.
        boxes[box <= 1 ? count - 1 : box - 1]->setFocus();
        return true;
    }
    return false;
}

bool PickZip(QWidget* parent, QString& zip, QString& address)
{
    lookup::PostalCodePicker help(parent);
    help.showModal();
    // The outputs are always overwritten with the picker's values, which are empty when nothing
    // was picked.
    zip = help.ZIPCODE;
    address = help.ZIPADDR;
    return !zip.isEmpty();
}

void LookUpAddress(QLineEdit* const* boxes, int zipBox, const std::function<bool(QString& zip, QString& address)>& pick)
{
    QString zip, address;
    // An empty pick function counts as no pick. The boxes zipBox + 1 and zipBox + 2 must exist.
    const bool picked = pick && pick(zip, address);
    if (picked) {
        boxes[zipBox]->setText(zip);
        boxes[zipBox + 1]->setText(address);
    }
    boxes[zipBox + (picked ? 2 : 1)]->setFocus();
}

bool PickStaff(QWidget* parent, QString& code, QString& name, QString& phone)
{
    lookup::StaffPicker help(parent);
    help.showModal();
    // Only the code decides the result; name and phone are copied as the picker holds them.
    code = help.KeyCode;
    name = help.KEYNAME;
    phone = help.KEYPHONE;
    return !code.isEmpty();
}

}  // namespace masters
