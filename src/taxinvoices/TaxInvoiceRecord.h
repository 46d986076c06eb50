#pragma once
// One tax invoice as the invoice windows hold it (TM_REC): 58 texts in the column order of TM,
// with the codes, the id and the two party blocks. TMA_* is always the own company and TMB_*
// the counterparty, in sales and purchase invoices alike; only the windows place them apart.
//
// Numbers are held as plain number texts; empty texts are stored as one blank, empty numbers
// as 0 (TM_MAKE_VALUES).
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>

namespace taxinvoices {

enum Col : int {
    TM_ID, TM_KIND, TM_GU, TM_DMCK, TM_PDATE, TM_SDATE, TM_AMT, TM_TAX, TM_TOT, SINGO_Y, SINGO_Q, SINGO_N,
    TM_RCTCODE, TM_CTCODE,
    TMA_NO, TMA_NAME, TMA_CEO, TMA_ADDR, TMA_ST, TMA_KD, TMA_M1, TMA_M2, TMA_M3,
    TMB_NO, TMB_NAME, TMB_CEO, TMB_ADDR, TMB_ST, TMB_KD, TMB_M1, TMB_M2, TMB_M3,
    TM_CM1, TM_STD1 = TM_CM1 + 4, TM_QTY1 = TM_STD1 + 4, TM_DAN1 = TM_QTY1 + 4, TM_AMT1 = TM_DAN1 + 4,
    TM_TAX1 = TM_AMT1 + 4, TM_CTCOUNT = TM_TAX1 + 4, TM_CHK,
    kColumns
};
static_assert(kColumns == 58);

// The column names in table order.
const QStringList& ColumnNames();
// Number columns (TM_AMT, TM_TAX, TM_TOT, SINGO_N, the item numbers, TM_CTCOUNT).
bool IsNumberColumn(int col);

using Record = std::array<QString, kColumns>;

// Kinds (TM_GU), making (TM_KIND), claim or receipt (TM_DMCK), tax classes (TM_CHK).
inline const QString kSales = QStringLiteral("13");
inline const QString kPurchase = QStringLiteral("23");
inline const QString kLinked = QStringLiteral("TMS");   // made from voucher lines
inline const QString kGeneral = QStringLiteral("TMT");  // entered freely
inline const QString kClaim = QStringLiteral("1");
inline const QString kReceipt = QStringLiteral("0");
inline const QString kTaxable = QStringLiteral("TMS");
inline const QString kZeroRated = QStringLiteral("TM0");
inline const QString kExempt = QStringLiteral("TMX");

// The items of the tax-class box: the class name, 22 blanks and the code; in this order.
QStringList TaxClassItems();
// The code of an item (its last three characters, trimmed).
QString TaxClassOf(const QString& item);

// The window captions by kind: "매출세금계산서 - 영업" / "매입세금계산서 - 영업".
QString WindowCaption(const QString& gu);

// TM_ID: date "YYYYMMDD" + kind + the daily sequence in four digits + the user code. A valid id
// has exactly 18 characters.
QString MakeId(const QString& isoDate, const QString& gu, int sequence, const QString& userCode);
constexpr int kIdLength = 18;
constexpr int kUserCodeLength = 4;

// A party block: registration number, name, representative, address, business type, item.
using Party = std::array<QString, 6>;
// The block of a customer (the own company is the customer gComCode); the address joins
// CT_ADDR1 and CT_ADDR2 with a missing part read as empty. False when the customer is not found
// or the read failed.
bool ReadParty(const QString& ctCode, Party& party);

// True when some customer carries the number written "000-00-00000" (dashes in the text are
// dropped first). In the sales window a blank number is never known.
bool RegNoKnown(const QString& number, bool salesWindow, bool* ok = nullptr);

// Reads a stored invoice into the record (NULL as ""); false when not found or the read failed.
bool LoadRecord(const QString& id, Record& record);

// The value written for a column: a text column its text, a blank one as one blank; a number
// column the plain number its text begins with (0 for none).
QVariant StoredValue(const Record& record, int col);

}  // namespace taxinvoices
