#pragma once
// The 46 boxes of a tax invoice form and the rules that run on them, without windows: which box
// shows which column, the change rules that keep every item row's amount and VAT and the totals in
// step (nested, depth first), the key rules ("@" unit price with VAT, "/" split of the grand total,
// the resident number of the remarks), the leave formatting, the display of a record and the check
// that copies the boxes back into it.
//
// VAT is worked out from the number: amount x gVATRate / 100 at the VAT decimals and rounding
// (Z404), never by cutting the amount's text. Numbers are exact (hv::Decimal).
//
// A window binds one QLineEdit to each box: what the user types goes to setText(), and every box
// whose text a rule changed is reported through onChanged.
#include "platform/Notice.h"
#include "taxinvoices/TaxInvoiceRecord.h"
#include "vouchers/TaxInvoiceHandOff.h"
#include "vouchers/VoucherMath.h"

#include <QString>
#include <array>
#include <functional>

namespace taxinvoices {

// The boxes: 0..5 own company, 6..11 counterparty, 12 date, 13 supply total, 14 VAT total,
// 15 remarks, item row n (1..4) at 10 + 6n .. 15 + 6n (name, specification, quantity, unit price,
// amount, VAT), 40 grand total, 41..44 cash, cheque, bill, credit (never stored), 45 "청구"/"영수".
enum Box : int {
    B_OWN = 0, B_OTHER = 6, B_DATE = 12, B_AMT = 13, B_TAX = 14, B_REMARK = 15, B_ROW1 = 16,
    B_TOTAL = 40, B_CASH = 41, B_CLAIM = 45, kBoxes = 46
};
enum RowField : int { R_NAME, R_STD, R_QTY, R_DAN, R_AMT, R_TAX };
constexpr int RowBox(int row, int field) { return B_ROW1 + 6 * row + field; }  // row 0..3

inline const QString kClaimWord = QStringLiteral("청구");
inline const QString kReceiptWord = QStringLiteral("영수");

// What a refused check shows, and where the focus goes (-1 stays).
struct CheckResult {
    bool ok = false;
    hv::Notice notice;
    int focusBox = -1;
};

class TaxInvoiceForm {
public:
    explicit TaxInvoiceForm(bool salesWindow);

    bool salesWindow() const { return sales_; }
    const QString& text(int box) const { return boxes_[static_cast<size_t>(box)]; }
    // Sets a box's text (typed or set); when it differs, reports it and runs the box's change rule.
    void setText(int box, const QString& text);
    std::function<void(int box, const QString& text)> onChanged;

    // The tax class code of the class box ("TMS" taxable); a change runs no rule.
    QString taxClass = kTaxable;
    bool taxable() const { return taxClass == kTaxable; }

    // The number a box holds: its text read as a number (group separators allowed) rounded to
    // four decimals, else the number its leading digits make, else 0.
    hv::Decimal value(int box) const;
    static hv::Decimal ValueOf(const QString& text);
    // The VAT of an amount: amount x rate / 100 at the VAT decimals and rounding; 0 when not taxable.
    hv::Decimal vatOf(hv::Decimal amount) const;

    // TM_DISPLAY: the record's columns into boxes 0..39, box 40 supply + VAT, 41..44 empty,
    // 45 the claim or receipt word; the change rules run as the boxes are set.
    void display(const Record& record);

    // Key rules. Enter in the remarks (sales window): a valid resident number is written
    // "000000-0000000". Enter in a unit price that begins with "@": the gross price split into
    // supply and VAT (true when it ran). "/" in the grand total: the total split into row 1.
    void enterInRemarks();
    bool enterInUnitPrice(int box);
    void slashInTotal();
    // Leaving a box formats a number in its display format (a leading number of 0 is left alone).
    void leave(int box);
    // After a key in the date box: "-" appended at 4 or 7 characters; true when it was.
    bool dateDash();
    // Before a character typed into the date box, whose cursor or selection runs from `from` to
    // `to`. The digits typed first after the box was entered or clicked (`fresh`) replace the
    // month or the day of a whole date when the cursor stood in it or it was selected; a third
    // digit in a row there, or a first digit anywhere else (the year, the whole text), starts
    // the date afresh. A separator ("-", "/" or ".") where the box is empty or already ends with
    // the dash dateDash added is passed over, so that "2026-11-30" and "20261130" read alike
    // wherever they were typed. True when the character is used up.
    bool typeIntoDate(const QString& typed, bool fresh, int from, int to);
    // The claim/receipt toggle.
    void toggleClaim();

    // TM_CHECK without the id: copies the boxes into the record (date, amounts, texts, claim,
    // class) and checks the totals, the own and the counterparty's registration numbers (in the
    // sales window a counterparty without a known number needs a valid resident number in the
    // remarks) and the date; then every empty text becomes one blank.
    CheckResult check(Record& record);

    // The refusal of an id that is not 18 characters long; it says so when the log-in id
    // (userCode), which ends the id, is not four characters long.
    static hv::Notice IdNotice(const QString& userCode);

private:
    void changed(int box);
    void rowSourceChanged(int row);
    void rowAmountChanged(int row);
    void totals();
    void vatTotal();
    void grandTotal();
    QString amt(hv::Decimal m) const;

    bool sales_;
    std::array<QString, kBoxes> boxes_{};
    // The month (0) or the day (1) the digits typed since the date box was entered go over, -1
    // none; the date before them and those digits.
    int datePart_ = -1;
    QString dateBefore_;
    QString dateRun_;
};

// Which display format a box shows its number in (empty: a text box).
QString BoxFormat(int box);

// The item rows and public values an opener hands to a new invoice window.
struct NewInvoiceInput {
    QString gu;    // "13" / "23"
    QString TMGU;  // "TMS" / "TMT"
    QString CTCODE, TMAMT, TMTAX, TMCY;
};

// The four item rows of a new invoice into the record: the rows given, or without rows one row
// named gTMItemName that carries the record's supply value and VAT.
void PutItemRows(Record& r, const vouchers::TMItemRowArray* rows);

// TM_INIT of a new invoice: kind, making, claim or receipt, dates (today), the handed-in totals,
// the item rows (the rows of gTMItemRows when its first name is not blank, which are then
// cleared; else one row named gTMItemName with the totals), the own company's block and the
// counterparty's block.
Record PrepareNew(const NewInvoiceInput& in);

}  // namespace taxinvoices
