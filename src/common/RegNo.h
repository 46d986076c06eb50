#pragma once
// Registration numbers: resident numbers (13 digits) and business numbers (10 digits).
#include "platform/Notice.h"

#include <QString>
#include <optional>

// The kind text that asks for the resident-number test; any other kind tests a business number.
inline const QString kRegKindResident = QStringLiteral("주민등록번호");

// Reduces the number to its digit characters, writes them back into the argument and tests the
// check digit: with the kind "주민등록번호" a 13-digit resident number, with any other kind a
// 10-digit business number ("9999999999", used for export customers, always passes). Any other
// count of digits fails. Shows no message.
bool CHECK_REG_NO(QString& number, const QString& kind);

// The business number as the customer and company windows store it: when it passes
// CHECK_REG_NO (ten digits with the right check digit, or ten nines) "000-00-00000", however it
// was typed. An empty (blank) number gives "". nullopt: invalid.
std::optional<QString> FormatRegNo(const QString& typed);
hv::Notice RegNoInvalidNotice();  // "사업자등록번호가 올바르지 않습니다."
