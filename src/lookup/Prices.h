#pragma once
// Unit-price rules: the price proposed when a product is put on a line of a voucher or an order
// document, by the customer's price type, the voucher kind, the date and the variant.
//
// Sources: the customer's own earlier normal vouchers (last price), the customer's contract
// prices CTP, the product's price grades (PR_OP1, PR_OP2, then DP1.. of its UP row) and its
// purchase price PR_OP0. Every call reads afresh through gDBPro; nothing is cached. The newest
// line of a customer's (or any customer's) product is read from the row the database keeps for
// it (LPK, data/KeptFigures.h), whatever the length of the history.
//
// Every function takes an optional `ok`: false when one of its reads failed, true otherwise.
// A failed read gives the "nothing found" value (0, "0" or "") and no fallback to another
// source is taken after it, so a failure never passes for a price that was looked up. The
// reason stays in gDBPro->Description(); nothing is shown.
//
// A price is the exact decimal the stored column holds (a REAL as its shortest text reads it).
#include "data/Recordset.h"
#include "platform/Decimal.h"

#include <QString>

namespace lookup {

// The price type of the customer or the override, by voucher kind:
//   sales kinds "11", "12", "13" (last prices of sales "13"):
//     "0" last price; "1" contract price; "2" last price, else contract price; "3" contract price,
//     else last price; "4" last price after the release-price change, else contract price.
//   purchase kinds "21", "22", "23" (last prices of purchases "23"):
//     "0" last price; "1" purchase price; "2" and "4" last price, else purchase price;
//     "3" purchase price, else last price.
// "Else" applies only when the first source gives exactly 0. Any other type or kind gives 0.
// Variant "R" (return) negates the price. An empty override uses the customer's CT_DANCK.
hv::Decimal GET_PRICE(const QString& ctCode, const QString& prCode, const QString& date, const QString& priceType,
                      const QString& kind, const QString& variant, bool* ok = nullptr);

// The mode of GET_LAST_PRICE that counts only vouchers dated after the product's last change
// of its release price PR_DATEOP1.
inline const QString kLastPriceAfterChange = QStringLiteral("2_NoRule");

// PS_UP of the product's line in the customer's newest normal ("J") voucher of the kind, by
// PE_PDATE (vouchers of every state count); 0 when there is none. With the mode
// kLastPriceAfterChange only vouchers whose date and time ("YYYY-MM-DD HH:MM:SS", a bare date
// at 00:00:00) are after PR_DATEOP1 count; an empty PR_DATEOP1 lets every voucher count.
hv::Decimal GET_LAST_PRICE(const QString& ctCode, const QString& prCode, const QString& kind, const QString& mode,
                           bool* ok = nullptr);

// The same over every customer's normal vouchers of the kind, without a mode.
hv::Decimal GET_LAST_PRICE_ANY(const QString& prCode, const QString& kind, bool* ok = nullptr);

// PR_DATEOP1 of the product; "" without a row or a value.
QString GET_PR_DATEOP1(const QString& prCode, bool* ok = nullptr);

// The customer's contract price of the product valid on the date ("YYYY-MM-DD", CTP_BEGIN and
// CTP_END both included; of several valid rows the one that began last). A contract price of 0
// gives the price of the contract's own grade CTP_GU; without a contract, the price of the
// customer's default grade.
hv::Decimal GET_CONTRACT_PRICE(const QString& ctCode, const QString& prCode, const QString& date, bool* ok = nullptr);

// PR_OP0 of the product, 0 without a row; the customer and the date do not matter.
hv::Decimal GET_IN_PRICE(const QString& ctCode, const QString& prCode, const QString& date, bool* ok = nullptr);

// The grade text that stands for the customer's default grade CT_DANLE.
inline const QString kCustomerGrade = QStringLiteral("NONE");

// The product's price of a grade: grade 0 PR_OP1, grade 1 PR_OP2, grade g of 2 to 10 the
// column "DP" followed by g - 1 of its UP row; 0 without a row and for any other grade. The
// grade is read as a number (halves to even); kCustomerGrade stands for GET_CT_DANLE.
hv::Decimal GET_GRADE_PRICE(const QString& ctCode, const QString& prCode, const QString& grade, bool* ok = nullptr);

// CT_DANLE (default price grade) and CT_DANCK (price type) of the customer; "0" without a row.
QString GET_CT_DANLE(const QString& ctCode, bool* ok = nullptr);
QString GET_CT_DANCK(const QString& ctCode, bool* ok = nullptr);

// Every row of the contract prices CTP as a recordset, read through gDBPro; a closed recordset
// when the read failed.
Recordset ContractPriceRows();

}  // namespace lookup
