/*
 * Holds the texts of the 46 form boxes and keeps them consistent without any window. Every write
 * goes through setText, which stores the text, reports it through onChanged and then runs
 * changed(). A quantity or price change recomputes the row amount and VAT, the totals, and then
 * the grand total, each by further setText calls, depth first. The recursion ends because setText
 * ignores a text equal to the one already stored. display fills the boxes from a record through
 * columnOfBox, and check copies them back and validates them. PutItemRows and PrepareNew build a
 * new record from session data.
 */
#include "taxinvoices/TaxInvoiceForm.h"

#include "common/RegNo.h"
#include "common/TMItemRows.h"
#include "data/Clock.h"
#include "data/Session.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"

#include <QDate>
#include <QRegularExpression>

namespace taxinvoices {

using hv::Decimal;

namespace {

// For example, box 24 gives (24 - 16) % 6 = 2, which is R_QTY.
bool isRowField(int box, int field)
{
    return box >= B_ROW1 && box < B_TOTAL && (box - B_ROW1) % 6 == field;
}

// Only meaningful for boxes 16..39; for example, box 39 is row 3.
int rowOf(int box)
{
    return (box - B_ROW1) / 6;
}

// The boxes of the record, in the order TM_DISPLAY sets them: box -> column.
int columnOfBox(int box)
{
    // Boxes 0..5 map to TMA_NO.., 6..11 to TMB_NO... Boxes 41..45 have no column and get -1;
    // display and check stop at or before B_TOTAL, so they never index with it.
    if (box < 6)
        return TMA_NO + box;
    if (box < 12)
        return TMB_NO + box - 6;
    switch (box) {
    case B_DATE: return TM_PDATE;
    case B_AMT: return TM_AMT;
    case B_TAX: return TM_TAX;
    case B_REMARK: return TMA_M1;
    default: break;
    }
    if (box >= B_ROW1 && box < B_TOTAL) {
        const int row = rowOf(box);
        static const int first[] = {TM_CM1, TM_STD1, TM_QTY1, TM_DAN1, TM_AMT1, TM_TAX1};
        // For example, box 29: 29 - 16 = 13, so field 13 % 6 = 1 gives TM_STD1, and row 13 / 6 = 2
        // makes it TM_STD3.
        return first[(box - B_ROW1) % 6] + row;
    }
    if (box == B_TOTAL)
        return TM_TOT;
    return -1;
}

// Inserts one dash after the sixth character and keeps the rest as it is.
QString resident(const QString& digits)
{
    return digits.left(6) + QLatin1Char('-') + digits.mid(6);
}

hv::Notice critical(const QString& text, const QString& title)
{
    return {text, title, hv::MsgIcon::Critical};
}

}  // namespace

// Boxes 41..44 use the amount format. An empty result marks a text box, which display and leave
// then pass through untouched.
QString BoxFormat(int box)
{
    if (box == B_AMT || box == B_TOTAL || (box >= B_CASH && box < B_CLAIM) || isRowField(box, R_AMT))
        return hv::session().gAmtFormat;
    if (box == B_TAX || isRowField(box, R_TAX))
        return hv::session().gVATFormat;
    if (isRowField(box, R_QTY))
        return hv::session().gQtyFormat;
    if (isRowField(box, R_DAN))
        return hv::session().gPriceFormat;
    return QString();
}

TaxInvoiceForm::TaxInvoiceForm(bool salesWindow) : sales_(salesWindow) {}

// An exact parse comes first; otherwise the leading number that readDecimal finds is used. Either
// is rounded half up to four places, so "12.34567" gives 12.3457.
Decimal TaxInvoiceForm::ValueOf(const QString& text)
{
    const std::optional<Decimal> exact = Decimal::parse(text);
    const Decimal v = exact ? *exact : Decimal::value(hv::readDecimal(text).toString());
    return hv::RoundTo(v, 4, hv::RoundHalfUp);
}

Decimal TaxInvoiceForm::value(int box) const
{
    return ValueOf(text(box));
}

// For example, at a rate of 10 an amount of 12345 gives 1234.5, which is then rounded at the
// session's VAT decimals and mode.
Decimal TaxInvoiceForm::vatOf(Decimal amount) const
{
    if (!taxable())
        return Decimal();
    return hv::RoundRatio(amount, Decimal::value(hv::session().gVATRate), Decimal::whole(100), hv::session().gVATDecimals, hv::session().gVATRoundMode);
}

QString TaxInvoiceForm::amt(Decimal m) const
{
    return m.format(hv::session().gAmtFormat);
}

// The equality test is what stops the change rules from looping, since a rule that rewrites the
// same text runs nothing. onChanged fires before the dependent boxes are updated.
void TaxInvoiceForm::setText(int box, const QString& text)
{
    if (box < 0 || box >= kBoxes || boxes_[static_cast<size_t>(box)] == text)
        return;
    boxes_[static_cast<size_t>(box)] = text;
    if (onChanged)
        onChanged(box, text);
    changed(box);
}

// Only row boxes and the two total boxes have rules. Names, specifications, dates and the grand
// total run none.
void TaxInvoiceForm::changed(int box)
{
    if (isRowField(box, R_QTY) || isRowField(box, R_DAN))
        rowSourceChanged(rowOf(box));
    else if (isRowField(box, R_AMT))
        rowAmountChanged(rowOf(box));
    else if (isRowField(box, R_TAX))
        vatTotal();
    else if (box == B_AMT || box == B_TAX)
        grandTotal();
}

// The amount is quantity × price, rounded at the amount decimals. Setting it may already run
// rowAmountChanged; the explicit VAT line still covers the case where the amount text did not
// change and setText returned early.
void TaxInvoiceForm::rowSourceChanged(int row)
{
    const Decimal amount =
        hv::RoundTo(value(RowBox(row, R_QTY)) * value(RowBox(row, R_DAN)), hv::session().gAmtDecimals, hv::session().gAmtRoundMode);
    setText(RowBox(row, R_AMT), amt(amount));
    // The VAT is taken from the amount as now displayed and read back, not from the unrounded
    // product.
    setText(RowBox(row, R_TAX), amt(vatOf(value(RowBox(row, R_AMT)))));
    totals();
}

void TaxInvoiceForm::rowAmountChanged(int row)
{
    setText(RowBox(row, R_TAX), amt(vatOf(value(RowBox(row, R_AMT)))));
    totals();
}

// Setting B_TAX runs grandTotal through changed().
void TaxInvoiceForm::vatTotal()
{
    Decimal sum;
    for (int r = 0; r < 4; ++r)
        sum += value(RowBox(r, R_TAX));
    setText(B_TAX, amt(sum));
}

// Setting B_AMT already runs grandTotal; vatTotal then runs it again after the VAT total.
void TaxInvoiceForm::totals()
{
    Decimal supply;
    for (int r = 0; r < 4; ++r)
        supply += value(RowBox(r, R_AMT));
    setText(B_AMT, amt(supply));
    vatTotal();
}

void TaxInvoiceForm::grandTotal()
{
    setText(B_TOTAL, amt(value(B_AMT) + value(B_TAX)));
}

// Boxes are set in box order and each set runs its rule. A row's quantity and price therefore
// recompute its amount, VAT and totals before the stored amount and VAT texts overwrite them, and
// the supply and VAT totals end as the last row left them. The grand total then comes from the
// record's TM_AMT + TM_TAX.
void TaxInvoiceForm::display(const Record& record)
{
    for (int box = 0; box < B_TOTAL; ++box) {
        const QString& stored = record[static_cast<size_t>(columnOfBox(box))];
        const QString format = BoxFormat(box);
        setText(box, format.isEmpty() || stored.trimmed().isEmpty() ? stored : ValueOf(stored).format(format));
    }
    setText(B_TOTAL, amt(ValueOf(record[TM_AMT]) + ValueOf(record[TM_TAX])));
    // Cash, cheque, bill and credit are never stored, so they always start empty.
    for (int box = B_CASH; box < B_CLAIM; ++box)
        setText(box, QString());
    setText(B_CLAIM, record[TM_DMCK] == kClaim ? kClaimWord : kReceiptWord);
}

// Runs only in the sales window. A number that fails CHECK_REG_NO leaves the remarks as typed.
void TaxInvoiceForm::enterInRemarks()
{
    if (!sales_)
        return;
    QString number = text(B_REMARK);
    number.remove(QLatin1Char('-'));
    number = number.trimmed();
    if (CHECK_REG_NO(number, kRegKindResident))
        setText(B_REMARK, resident(number));
}

namespace {

// A gross amount, taken at the amount decimals, split into supply and VAT at the rate as every
// VAT-included amount is (hv::SplitVatIncluded); an invoice without VAT keeps it whole as supply.
hv::VatSplit splitGross(Decimal gross, bool taxable)
{
    // Rounded at the amount decimals before the split, so supply + VAT add up to the rounded
    // gross.
    const Decimal amount = hv::RoundTo(gross, hv::session().gAmtDecimals, hv::session().gAmtRoundMode);
    if (!taxable)
        return {amount, Decimal()};
    return hv::SplitVatIncluded(amount, Decimal::value(hv::session().gVATRate), hv::session().gAmtDecimals, hv::session().gVATDecimals);
}

}  // namespace

// Setting the price box runs rowSourceChanged with quantity × the new price. The following two
// lines then overwrite the amount and VAT with the split values, so rounding the per-unit price
// does not shift them. A zero quantity becomes 1 first, so the division by qty never divides by
// zero.
bool TaxInvoiceForm::enterInUnitPrice(int box)
{
    if (!isRowField(box, R_DAN) || !text(box).startsWith(QLatin1Char('@')))
        return false;
    const int row = rowOf(box);
    const int qtyBox = RowBox(row, R_QTY);
    if (value(qtyBox).isZero())
        setText(qtyBox, QStringLiteral("1"));
    const Decimal qty = value(qtyBox);
    const Decimal gross = ValueOf(text(box).mid(1)) * qty;
    const hv::VatSplit s = splitGross(gross, taxable());
    // The per-unit supply: the split supply divided by the quantity, at the amount decimals.
    setText(box, hv::RoundRatio(s.supply, Decimal::whole(1), qty, hv::session().gAmtDecimals, hv::session().gAmtRoundMode).format(hv::session().gAmtFormat));
    setText(RowBox(row, R_AMT), amt(s.supply));
    // Unlike the change rules, which use the amount format for VAT, this line writes the VAT in
    // the VAT format.
    setText(RowBox(row, R_TAX), s.vat.format(hv::session().gVATFormat));
    return true;
}

// The whole grand total goes into row 1 as quantity 1. Each setText runs its rules, and the later
// lines overwrite what those rules computed with the split values. B_TOTAL is rewritten last
// because setting B_AMT and B_TAX recomputed it.
void TaxInvoiceForm::slashInTotal()
{
    const hv::VatSplit s = splitGross(value(B_TOTAL), taxable());
    setText(RowBox(0, R_QTY), QStringLiteral("1"));
    setText(RowBox(0, R_DAN), amt(s.supply));
    setText(RowBox(0, R_AMT), amt(s.supply));
    setText(RowBox(0, R_TAX), amt(s.vat));
    setText(B_AMT, amt(s.supply));
    setText(B_TAX, amt(s.vat));
    setText(B_TOTAL, value(B_TOTAL).format(QStringLiteral("#,###")));
}

// Empty, non-numeric and zero texts are left as typed. Reformatting a row box runs its change rule
// when the text changes.
void TaxInvoiceForm::leave(int box)
{
    const QString format = BoxFormat(box);
    if (format.isEmpty() || hv::readDecimal(text(box)).isZero())
        return;
    setText(box, value(box).format(format));
}

// For example, four typed digits become "yyyy-" and seven characters become "yyyy-MM-".
bool TaxInvoiceForm::dateDash()
{
    const QString t = text(B_DATE);
    if (t.size() != 4 && t.size() != 7)
        return false;
    setText(B_DATE, t + QLatin1Char('-'));
    return true;
}

namespace {

// Where the month and the day of a whole date "yyyy-MM-dd" begin; each has two digits.
constexpr int kDatePartStart[] = {5, 8};

// The part (0 the month, 1 the day) of a whole date that the cursor or the selection from..to
// lies in; -1 for the year, more than one part or a text that is no whole date.
int monthOrDayWithin(const QString& date, int from, int to)
{
    // For example, with a whole date a cursor at 6 or 7 gives the month. A selection from 5 to 10
    // covers both parts and gives -1, and so does a cursor at 4 or before.
    static const QRegularExpression whole(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!whole.match(date).hasMatch())
        return -1;
    for (int part : {0, 1})
        if (from >= kDatePartStart[part] && to <= kDatePartStart[part] + 2)
            return part;
    return -1;
}

}  // namespace

// A false return leaves the character to the editor. A fresh digit outside the month or day clears
// the box and returns false, so the digit starts the new text.
bool TaxInvoiceForm::typeIntoDate(const QString& typed, bool fresh, int from, int to)
{
    const QChar c = typed.size() == 1 ? typed.at(0) : QChar();
    if (!c.isDigit())
        datePart_ = -1;
    if (typed.size() != 1)
        return false;
    if (c.isDigit()) {
        if (fresh) {
            datePart_ = monthOrDayWithin(text(B_DATE), from, to);
            dateBefore_ = text(B_DATE);
            dateRun_.clear();
            if (datePart_ < 0)
                setText(B_DATE, QString());
        }
        if (datePart_ < 0)
            return false;
        // The run is spliced over the part's two places. The first digit of a month therefore
        // shortens the date by one character until the second digit is typed.
        dateRun_ += c;
        if (dateRun_.size() > 2) {
            // More digits than a month or a day has: a whole date, typed afresh.
            datePart_ = -1;
            setText(B_DATE, dateRun_.left(2));
            return false;
        }
        const int start = kDatePartStart[datePart_];
        setText(B_DATE, dateBefore_.left(start) + dateRun_ + dateBefore_.mid(start + 2));
        return true;
    }
    // Any other character is left to the editor untouched.
    if (c != QLatin1Char('-') && c != QLatin1Char('/') && c != QLatin1Char('.'))
        return false;
    const QString t = text(B_DATE);
    if (t.isEmpty() || t.endsWith(QLatin1Char('-')))
        return true;
    // A "-" after text that does not end in a dash is typed normally; "/" and "." are turned into
    // a "-".
    if (c == QLatin1Char('-'))
        return false;
    setText(B_DATE, t + QLatin1Char('-'));
    return true;
}

void TaxInvoiceForm::toggleClaim()
{
    // Any text other than the claim word becomes the claim word.
    setText(B_CLAIM, text(B_CLAIM) == kClaimWord ? kReceiptWord : kClaimWord);
}

// The message ends in "\r\r" line breaks and the explanation only when the log-in id has the wrong
// length; the icon is None.
hv::Notice TaxInvoiceForm::IdNotice(const QString& userCode)
{
    QString text = QStringLiteral("계산서번호 생성오류.") + QString(12, QLatin1Char(' '));
    // The log-in id ends every invoice id: an id of another length can never make one.
    if (userCode.size() != kUserCodeLength)
        text += QStringLiteral("\r\r계산서를 발행하려면 로그인 아이디가 %1자리여야 합니다. (현재 아이디: %2, %3자리)")
                    .arg(QString::number(kUserCodeLength), userCode, QString::number(userCode.size()));
    return {text, QStringLiteral("키생성"), hv::MsgIcon::None};
}

// Copies boxes 0..40 back into their columns: number columns as value().toText() and the date
// trimmed. A refused check returns with the record already changed but without the final blank
// fill.
CheckResult TaxInvoiceForm::check(Record& record)
{
    CheckResult out;
    for (int box = 0; box <= B_TOTAL; ++box) {
        const int col = columnOfBox(box);
        if (box == B_DATE) {
            record[static_cast<size_t>(col)] = text(box).trimmed();
        } else if (IsNumberColumn(col)) {
            record[static_cast<size_t>(col)] = value(box).toText();
        } else {
            record[static_cast<size_t>(col)] = text(box);
        }
    }
    record[TM_DMCK] = text(B_CLAIM) == kClaimWord ? kClaim : kReceipt;
    // The class box is written only for a new record (empty id) or an empty class, so an existing
    // invoice keeps its stored class.
    if (record[TM_CHK].trimmed().isEmpty() || record[TM_ID].trimmed().isEmpty())
        record[TM_CHK] = taxClass;

    // Totals: the grand total is supply + VAT and the sum of the rows, exactly.
    Decimal rows;
    // In ColumnNames' order, these columns are TM_AMT1..4 followed by TM_TAX1..4, so rows is all
    // row amounts plus all row VATs.
    for (int col = TM_AMT1; col < TM_CTCOUNT; ++col)
        rows += Decimal::value(record[static_cast<size_t>(col)]);
    const Decimal total = Decimal::value(record[TM_TOT]);
    // Exact comparisons: with a supply of 10000 and VAT of 1000, the total must be 11000, and so
    // must the sum of the row amounts and VATs.
    if (total != Decimal::value(record[TM_AMT]) + Decimal::value(record[TM_TAX]) || total != rows) {
        out.notice = critical(QStringLiteral("금액입력오류입니다.") + QString(22, QLatin1Char(' ')) +
                                  QStringLiteral("\r\r합계금액과 리스트금액이 일치하는지 확인하세요."),
                              QStringLiteral("금액오류"));
        return out;
    }

    // Named by the form's captions: the own side supplies on a sales invoice and receives on a
    // purchase invoice.
    const auto regNo = [this](bool own) {
        // When own equals sales_, the party is the supplier; otherwise it is the receiver. For
        // example, on a purchase invoice the counterparty (own false, sales_ false) is the
        // supplier.
        const QString party = own == sales_ ? QStringLiteral("공급자") : QStringLiteral("공급받는자");
        return critical(party + QStringLiteral(" 사업자번호 오류입니다.") + QString(12, QLatin1Char(' ')),
                        QStringLiteral("입력오류"));
    };
    if (!RegNoKnown(text(B_OWN), sales_)) {
        out.notice = regNo(true);
        out.focusBox = B_OWN;
        return out;
    }
    // Only the sales window may accept an unknown counterparty, and only when the remarks hold a
    // valid resident number. The number is then stored dashed, the registration number becomes the
    // "000-00-00000" placeholder, and the boxes show both.
    if (!RegNoKnown(text(B_OTHER), sales_)) {
        QString number = text(B_REMARK);
        number.remove(QLatin1Char('-'));
        if (!sales_ || !CHECK_REG_NO(number, kRegKindResident)) {
            out.notice = regNo(false);
            out.focusBox = B_OTHER;
            return out;
        }
        record[TMA_M1] = resident(number);
        record[TMB_NO] = QStringLiteral("000-00-00000");
        setText(B_OTHER, record[TMB_NO]);
        setText(B_REMARK, record[TMA_M1]);
    }

    const QString date = record[TM_PDATE];
    // Requires exactly ten characters and a real calendar date in yyyy-MM-dd form.
    if (date.size() != 10 || !QDate::fromString(date, QStringLiteral("yyyy-MM-dd")).isValid()) {
        out.notice = critical(QStringLiteral("일자 오류입니다.") + QString(19, QLatin1Char(' ')), QStringLiteral("확인"));
        out.focusBox = B_DATE;
        return out;
    }

    // Runs only after every check has passed: empty number columns become "0" and empty texts a
    // single space.
    for (int col = 0; col < kColumns; ++col) {
        QString& v = record[static_cast<size_t>(col)];
        if (v.isEmpty())
            v = IsNumberColumn(col) ? QStringLiteral("0") : QStringLiteral(" ");
    }
    out.ok = true;
    return out;
}

// Columns are filled by field and row, at first[f] + row. Without rows, every item cell is cleared
// and row 1 takes the session's item name and the record's TM_AMT and TM_TAX, so these must be set
// before the call.
void PutItemRows(Record& r, const vouchers::TMItemRowArray* rows)
{
    static const int first[] = {TM_CM1, TM_STD1, TM_QTY1, TM_DAN1, TM_AMT1, TM_TAX1};
    for (int row = 0; row < 4; ++row)
        for (int f = 0; f < 6; ++f)
            r[static_cast<size_t>(first[f] + row)] =
                rows ? (*rows)[static_cast<size_t>(row)][static_cast<size_t>(f)] : QString();
    if (!rows) {
        r[TM_CM1] = hv::session().gTMItemName;
        r[TM_AMT1] = r[TM_AMT];
        r[TM_TAX1] = r[TM_TAX];
    }
}

// Any TMCY other than the receipt code becomes a claim. Both dates are today in ISO form.
Record PrepareNew(const NewInvoiceInput& in)
{
    Record r{};
    const QString today = hv::clock::today().toString(Qt::ISODate);
    r[TM_KIND] = in.TMGU;
    r[TM_GU] = in.gu;
    r[TM_DMCK] = in.TMCY == kReceipt ? kReceipt : kClaim;
    r[TM_PDATE] = today;
    r[TM_SDATE] = today;
    r[TM_AMT] = in.TMAMT;
    r[TM_TAX] = in.TMTAX;
    if (hv::session().gTMItemRows[0][0].trimmed().isEmpty()) {
        PutItemRows(r, nullptr);
    } else {
        PutItemRows(r, &hv::session().gTMItemRows);
        // The session rows are cleared once they have been copied, so that a later new invoice
        // does not take them again.
        CLEAR_TM_ITEM_ROWS();
    }
    Party own;
    // A party that is not found leaves its block and code column empty, with no error.
    if (ReadParty(hv::session().gComCode, own)) {
        r[TM_RCTCODE] = hv::session().gComCode;
        for (int i = 0; i < 6; ++i)
            r[static_cast<size_t>(TMA_NO + i)] = own[static_cast<size_t>(i)];
    }
    Party other;
    if (!in.CTCODE.isEmpty() && ReadParty(in.CTCODE, other)) {
        r[TM_CTCODE] = in.CTCODE;
        for (int i = 0; i < 6; ++i)
            r[static_cast<size_t>(TMB_NO + i)] = other[static_cast<size_t>(i)];
    }
    return r;
}

}  // namespace taxinvoices
