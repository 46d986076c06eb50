#pragma once
// The settings loaders of the start-up and of the options window: they fill the
// session (data/Session.h) from the settings rows of BAS, the own
// company's CT row and the per-user settings store. Reads go through gDBPro; a
// failed read counts as no rows.
#include "platform/Notice.h"

#include <optional>
#include <QString>

// Settings of the groups ZY, Z4, TM, ZZ, Z2, M5, ZA, PP, U5, BO, GD and PR. With no row it changes
// nothing. Otherwise it first resets the decimals to 0, the rounding modes to 3 and the extra
// statement copies to 1, then sets the value of every row read (a value whose row is missing keeps
// what it held), the print offsets of Z201..Z203 from the section "양식" of the settings store,
// gGridFocusNext from "명세서"/"포커스", the lot defaults when there is no M501 row and the
// statement title "거 래 명 세 표" when the title is blank.
void LOAD_BAS_SETTINGS();

// Option values of the group Z1 (fiscal period, payment types, VAT, first carried-forward year,
// memo column, lots, credit limit), copied as text. With no row nothing changes.
void LOAD_OPTION_VALUES();

// Voucher-grid columns of the group ZF: gGridColCount = number of rows; gGridColWidth element n
// (n from the code's characters 3 and 4) = BS_M2 when BS_M1 is "Y", else 0. The list is sized from
// the rows read (at least up to element gGridColCount). gGridMinusKey is 45 when BS_M3 of the fifth
// ZF row is "-", else 0.
void LOAD_GRID_COLUMNS();

// The own company, the CT row with CT_FIX = '1': gComCode, gComName, gComRegNo, gComPhone, gComFax.
// Without such a row it keeps the values and returns the message kOwnCompanyMissing titled
// "기본사용자오류" for the caller to show.
std::optional<hv::Notice> LOAD_OWN_COMPANY();

inline const QString kOwnCompanyMissing = QStringLiteral("기본사용자를 등록하세요.              ");
inline const QString kStmtTitleDefault = QStringLiteral("거 래 명 세 표");
