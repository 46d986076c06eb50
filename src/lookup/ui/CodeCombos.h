#pragma once
// Combo fillers: the codes of a code-book group, the depots and the product groups.
//
// Each filler empties the box, adds the first item when it is not empty (the windows pass
// "전체보기" for "all"), then one item per row, and selects entry 0, which the box reports
// once as a change of its current entry. An item holds its code exactly as stored.
// A failed read is handled as a read without rows; the filler then returns false (the reason
// stays in gDBPro->Description()), true otherwise.
#include "widgets/WidgetForwards.h"

#include <QString>

namespace lookup {

// The rows of the code-book group `prefix` (the first two characters of BAS_CODE). The order
// argument chooses the sort and the item text:
//   "BS_M2"     by the number value of BS_M2: BS_M2, two blanks, BS_NAME1
//   "F"         by BAS_CODE: BAS_CODE, two blanks, BS_NAME1
//   "X"         by BAS_CODE: BS_NAME1 alone
//   "BS_NAME1"  by BS_NAME1: BS_NAME1, 25 blanks, a Tab, BAS_CODE
//   otherwise   by BAS_CODE: BS_NAME1, 25 blanks, a Tab, BAS_CODE (the code reads back after the Tab)
// A group without rows other than "MG" shows the critical message "거래처상태코드가 존재하지
// 않습니다.       " titled "시스템코드:" and the prefix, and leaves the first item unselected.
bool GET_BASCODE_COMBO(QComboBox* combo, const QString& prefix, const QString& order,
                       const QString& firstItem = QString());

// The depots (customers of group "A001") by CT_NAME: CT_CODE, a blank, CT_NAME.
bool GET_DEPOT_COMBO(QComboBox* combo, const QString& firstItem = QString());

// The product groups (code-book group "B0") by BAS_CODE: BAS_CODE, a blank, BS_NAME2.
bool GET_PRGROUP_COMBO(QComboBox* combo, const QString& firstItem = QString());

}  // namespace lookup
