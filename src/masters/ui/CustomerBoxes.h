#pragma once
// The record boxes txBox(0..23) that the customer window and the quick customer dialog share:
// the customer column each one holds, and what their keys do.
#include "masters/CustomerRecord.h"
#include "widgets/WidgetForwards.h"

#include <QString>
#include <array>
#include <functional>
#include <utility>

class QObject;

namespace masters {

inline constexpr std::array<std::pair<int, int>, 24> kBoxColumns = {{
    {0, CT_CODE},     {1, CT_NAME},     {2, CT_NO},     {3, CT_CEO},    {4, CT_ST},     {5, CT_KD},
    {6, CT_ZIP},      {7, CT_ADDR1},    {8, CT_ADDR2},  {9, CT_PHONE},  {10, CT_FAX},   {11, CT_CEOPHONE},
    {12, CT_TMAN},    {13, CT_TPHONE},  {14, CT_TMAIL}, {15, CT_WEB},   {16, CT_MAIL},  {17, CT_DMZIP},
    {18, CT_DMADDR1}, {19, CT_DMADDR2}, {20, CT_CL},    {21, CT_MSG},   {22, CT_FMAN},  {23, CT_ZONE},
}};

// The record boxes txBox_0 .. txBox_{count - 1}, children of `parent`, each at least `minWidth`
// wide, their events going through `filter`, and limited as their columns are: the code takes
// digits and the asterisks of an automatic code; the postal codes (6, 17) and the salesman (22)
// come from their look-ups only.
void MakeRecordBoxes(QLineEdit** boxes, int count, QWidget* parent, QObject* filter, int minWidth);

// The record's choices from the code book: 거래 상태 ("Combo1", A5), 단가 형태 ("Combo2_0", D0),
// 기본등급 ("Combo2_1", D1) and 업체 그룹 ("Combo2_2", A0). Each window makes the boxes where it
// shows them (ChoiceBox); these fill them and carry a record's values in and out.
struct CustomerChoices {
    QComboBox* status = nullptr;
    QComboBox* priceType = nullptr;
    QComboBox* grade = nullptr;
    QComboBox* group = nullptr;

    void fill() const;
    // A value the list does not hold leaves the box as it was.
    void show(const Record& r) const;
    // CT_CK, CT_DANCK and CT_DANLE; the group's code the window reads from the box its own way.
    void write(Record& r) const;
};
QComboBox* ChoiceBox(QWidget* parent, const QString& objectName);

// The record box a refused record puts the focus in: the code, the business number, the credit
// limit, else the name.
inline int RefusalBox(Focus focus)
{
    switch (focus) {
    case Focus::Code:
        return 0;
    case Focus::RegNo:
        return 2;
    case Focus::CreditLimit:
        return 20;
    default:
        return 1;
    }
}

// The code check of a new customer on the code box: false after showing the refusal (the box is
// emptied for a code in use and keeps the focus).
bool CodeBoxAccepted(QLineEdit* codeBox, QWidget* parent);

// A key in record box `box` of `count` boxes (the status memo 21 keeps its keys): Enter in the
// code box checks a new customer's code; Enter in the business-number box refuses an invalid
// number and, for a new customer, writes it as "000-00-00000" and tells of a customer that
// already has it; Enter in the second address line copies the address into empty mailing boxes;
// Enter and Down move to the next enabled box (after the last to the name box), Up to the one
// before. True when the key was used.
bool RecordBoxKey(QLineEdit* const* boxes, int count, int box, int key, bool newRecord, QWidget* parent);

// The postal-code and staff look-ups; false when closed without a pick (the outputs then empty).
bool PickZip(QWidget* parent, QString& zip, QString& address);

// The postal look-up of the record boxes from `zipBox` (6, or 17 for the mailing address): a pick
// fills the postal code and the first address line and puts the focus on the second; nothing
// picked (a new company's postal table is empty) leaves both and puts the focus on the first
// line, where the address is typed.
void LookUpAddress(QLineEdit* const* boxes, int zipBox, const std::function<bool(QString& zip, QString& address)>& pick);
bool PickStaff(QWidget* parent, QString& code, QString& name, QString& phone);

}  // namespace masters
