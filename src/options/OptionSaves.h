#pragma once
// The saves of the options window's pages: each page's values go to their settings rows of the
// code book BAS (and a few per-user values of the settings store) in one transaction, all or
// nothing, every value bound. An UPDATE of a settings row that the database lacks changes
// nothing; the save then still keeps the rest but says which rows were not stored.
//
// The VAT rule is kept in one place: Z404 (decimals and rounding mode of the VAT) governs the
// arithmetic, and the switch of Z103 ("0" cut, "1" rounded) follows it. Saving page "일반" sets
// Z404 to whole units, cut for "0" and rounded for "1" (a stored rounding-up stays); saving page
// "자리수" sets the switch of Z103 from the mode of Z404 ("1" for rounding up or half up, "0"
// for anything that cuts).
//
// A number box that holds no number ("12개") refuses the page's save with a message naming the
// field; numbers are stored as plain decimal text ("1,500" as "1500").
//
// The values reach the program when the window closes with "닫기": ReloadSettings.
#include "platform/Notice.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <array>
#include <optional>

namespace options {

// The outcome of a page's save: the message to show (confirmation, confirmation with the rows
// that were not stored, or the failure) and, for the VAT rule, what the other page now holds.
struct SaveOutcome {
    bool ok = false;
    hv::Notice notice;
    QStringList missingRows;   // codes whose UPDATE found no row
    QString vatMode;           // page "일반": the Z404 mode written; page "자리수": the Z103 switch
};

// Page "일반" (Z101, Z102, Z103, Z110, TMS; Z404 follows the VAT switch).
struct GeneralPage {
    QString fiscalTerm, fiscalFrom, fiscalTo;  // Text1(0..2)
    QString salesPayType, purchasePayType;     // Combo1(0), Combo1(1) texts
    QString vatRate;                           // Text1(3)
    QString vatSwitch;                         // Combo1(2) text
    QString firstCarryYear;                    // Text1(4)
    QString tmItemName;                        // Text1(5)
    QString smsId;                             // Text1(6)
};
SaveOutcome SaveGeneral(const GeneralPage& page);

// Page "양식지" (Z201..Z203, ZA01, ZA03, ZA06..ZA08, ZA10..ZA14, BO01; section "양식").
struct FormPage {
    std::array<QString, 3> formNo;    // txtZ2(0..2): statement, tax invoice, accounting voucher
    std::array<QString, 6> offsets;   // txtZ2(3..8): left and top of each form
    QString acctMemo;                 // Text2
    bool sumLines = false, memoLine = false, listTotal = false, stmtSupplier = false, taxSupplier = false;
    bool stockUnit = false, zeroBlank = false, hideBalance = false, custMemo = false, taxNoDate = false;
};
SaveOutcome SaveForms(const FormPage& page, bool billSpecAsMemoTicked);

// Page "명세서" (ZF02..ZF14, Z121, Z123, ZA09, ZA04).
struct EntryGridPage {
    std::array<bool, 13> columns{};  // voucher-grid columns 1..13 (ZF02..ZF14)
    QString lineMemoUse;             // Combo3
    QString creditLimitMode;         // Combo4
    bool billPeriodOnly = false, balanceAllKinds = false, billSpecAsMemo = false;
    bool stockShortMsg = false, stockShowQty = false, boxStockLink = false;
};
SaveOutcome SaveEntryGrid(const EntryGridPage& page, bool sumLinesTicked);

// Page "자리수" (Z401..Z404; Z103 follows the VAT mode). The stored stock view, which rounds to
// the quantity decimals, is made again with the new ones in the same transaction.
struct DecimalsPage {
    QString qtyDigits, qtyDecimals, qtyMode;        // txtZ4(0), txtZ4(1), Combo2(0)
    QString priceDigits, priceDecimals, priceMode;  // txtZ4(2), txtZ4(3), Combo2(1)
    QString amtMode, vatMode;                       // Combo2(2), Combo2(3)
};
SaveOutcome SaveDecimals(const DecimalsPage& page);

// Page "설정문구": the sixteen footer lines P101..P104, P201.., P301.., P401..P404.
constexpr int kFooterLines = 16;
QString FooterCode(int index);  // 0 -> "P101", 15 -> "P404"
SaveOutcome SaveFooters(const std::array<QString, kFooterLines>& lines);
// The stored footer lines by their codes ("" for a missing row).
std::array<QString, kFooterLines> FooterTexts();

// Page "LOTNO" (M501, M503).
struct LotPage {
    QString initials;     // txtLot(0)
    QString use;          // cbLot(0) text
    QString datePattern;  // cbLot(1) text
    bool asSerial = false;  // Check10
};
SaveOutcome SaveLots(const LotPage& page);
// The example lot number of the page: initials, "1000" when the part is used, "-" when either
// is there, today's date by the pattern ("YYYY", "YY", "MM", "DD", "HH" as "00"), "-" when the
// date part is there, "0001".
QString LotPreview(const QString& initials, const QString& use, const QString& datePattern, const QDate& today);

// Page "시스템" (ZY02 BS_M3, ZA50, ZA30; "UPDATE"/"CHK" and "명세서"/"포커스").
struct SystemPage {
    bool noUpdate = false, barcodeAuto = false, callerId = false, rightHelp = false, focusNext = false;
};
SaveOutcome SaveSystem(const SystemPage& page);

// Pages "양식지" and "명세서" are not saved while both the summing of lines (양식지 Check1)
// and the specification as memo (명세서 Check12) are ticked.
std::optional<hv::Notice> CombinationRefusal(bool sumLines, bool billSpecAsMemo);

// The number a payment-type or VAT-switch combo stands for: its first character when a digit,
// else "0".
QString LeadingDigit(const QString& comboText);
// What the VAT switch shows for a Z404 mode: "0" for a mode that cuts, "1" otherwise.
QString VatSwitchFor(int vatRoundMode);

// The "닫기" of the options window: LOAD_BAS_SETTINGS, then LOAD_OPTION_VALUES.
void ReloadSettings();

// The outside SMS service's pages, under the address kept in the settings store (section "SMS",
// key "URL"): the sign-up page and the payment page of an id (its parameter encoded). An empty
// URL when no address is kept.
QUrl SmsSignUpUrl();
QUrl SmsPaymentUrl(const QString& smsId);
hv::Notice SmsIdMissingNotice();
hv::Notice SmsAddressMissingNotice();

}  // namespace options
