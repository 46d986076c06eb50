#pragma once
// Code-to-name look-ups: one value of the row that a code names.
//
// Each getter reads through gDBPro and keeps no state. An empty code runs no query. A code that
// has no row gives the "not found" value ("" or 0); so does a failed read, but then the optional
// `ok` is set to false (true otherwise) and the reason stays in gDBPro->Description(). Of
// several matching rows the first counts. Nothing is shown.
#include "platform/Decimal.h"

#include <QString>
#include <optional>

namespace lookup {

// BS_NAME1 of the code-book row whose BAS_CODE is the whole code (group prefix and serial).
QString FIND_BAS_NAME(const QString& basCode, bool* ok = nullptr);
// The same look-up under the name some windows use.
QString GET_BAS_NAME(const QString& basCode, bool* ok = nullptr);

// CT_NAME of the customer.
QString FIND_CT_NAME(const QString& ctCode, bool* ok = nullptr);

// The customer's credit limit CT_CL: the number at the start of its text (an empty text is 0),
// kept to four decimals; 0 for an empty code or a customer without a row. std::nullopt when the
// read failed, so that a failure can never pass for "no credit limit".
std::optional<hv::Decimal> FIND_CT_CL(const QString& ctCode);

// ST_NAME of the staff member.
QString FIND_ST_NAME(const QString& stCode, bool* ok = nullptr);

// ST_NAME, one blank and ST_CP (the mobile phone) of the staff member; "" without a row.
QString GET_ST_NAME(const QString& stCode, bool* ok = nullptr);

// FN_NAME of the account whose FN_CD1 followed by FN_CD2 is the eight-character code.
QString FIND_FN_NAME(const QString& accountCode, bool* ok = nullptr);

// True when a bank-account row CTB has the code (the accounts of any customer, the own
// company's included); false when none has it, or when the read failed (then `ok` is false).
// Unlike the name getters it also reads for an empty code.
bool CTB_EXISTS(const QString& ctbCode, bool* ok = nullptr);

}  // namespace lookup
