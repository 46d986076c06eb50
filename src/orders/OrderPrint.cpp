/*
 * Builds the print of one stored order document and the header facts it needs. BuildOrderPrint
 * picks layout, code-book group and title by kind from kKinds, reads the lines of that id and
 * kind, and only when a line exists fills the report: records, group texts, fonts, the two
 * parties, then the document facts. StoredPrintInput rebuilds the header facts from the stored
 * head and terms when a document is printed without the window's values. The kind chooses the
 * arrangement: estimates and purchase requests place the own company on the right and address the
 * customer, orders show the customer's full details. Master rows that cannot be read print as
 * empty text.
 */
#include "orders/OrderPrint.h"

#include "common/BasGroups.h"
#include "common/DbRead.h"
#include "common/Formats.h"
#include "data/Session.h"
#include "platform/Decimal.h"
#include "platform/Grid.h"
#include "vouchers/TradeVoucher.h"
#include "vouchers/VoucherMath.h"

#include <array>

namespace orders {
namespace {

// Header captions go to this band, the memo lines to kFoot.
const QString kHead = QStringLiteral("Section2");
const QString kFoot = QStringLiteral("Section3");

struct KindPrint {
    const char* kind;
    const char* layout;
    const char* group;
    const char* title;
};
// An unknown kind finds no entry here, and BuildOrderPrint then returns before any read.
constexpr std::array<KindPrint, 4> kKinds{{
    {"11", "DR_REP_mPE_01", "P1", "견   적   서"},
    {"12", "DR_REP_mPE_02", "P2", "수   주   서"},
    {"21", "DR_REP_mPE_03", "P3", "구매 의뢰서"},
    {"22", "DR_REP_mPE_04", "P4", "발   주   서"},
}};

const KindPrint* kindPrint(const QString& kind)
{
    // Returns a pointer into the static table, valid for the life of the program; the kind is
    // trimmed before comparing.
    for (const KindPrint& k : kKinds)
        if (kind.trimmed() == QLatin1String(k.kind))
            return &k;
    return nullptr;
}

// One row of a master read by its code; every value "" when there is no row.
struct Row {
    QStringList values;
    QString at(int i) const { return values.value(i); }
};

Row readRow(const QString& sql, const QString& code, int cols)
{
    Row r;
    // Pre-filled with cols empty strings so at(i) works for every column even without a row; a
    // blank code skips the read.
    for (int i = 0; i < cols; ++i)
        r.values << QString();
    if (code.trimmed().isEmpty())
        return r;
    const hv::ReadRows read = hv::readRows(Sql(sql, {code}));
    // Only the first row is used; a failed read gives the same empty row as a missing one.
    if (read.ok && read.rows >= 1)
        for (int i = 0; i < cols; ++i)
            r.values[i] = read.at(1, i);
    return r;
}

// Enumerators follow the SELECT order of customerRow; CtCols is the column count, as StCols is for
// staffRow.
enum Ct { CT_CODE, CT_NAME, CT_CEO, CT_ADDR1, CT_ADDR2, CT_ST, CT_KD, CT_PHONE, CT_FAX, CT_NO, CtCols };

Row customerRow(const QString& code)
{
    return readRow(QStringLiteral("SELECT CT_CODE, CT_NAME, CT_CEO, CT_ADDR1, CT_ADDR2, CT_ST, CT_KD, CT_PHONE, "
                                  "CT_fax, CT_NO FROM CT WHERE CT_CODE = ?"),
                   code, CtCols);
}

enum St { ST_CODE, ST_NAME, ST_CP, StCols };

Row staffRow(const QString& code)
{
    return readRow(QStringLiteral("SELECT ST_CODE, ST_NAME, ST_CP FROM ST WHERE ST_CODE = ?"), code, StCols);
}

// Estimates and purchase requests put the issuer on the right and address the customer; orders
// received and placed show the customer's full details.
bool issuerOnRight(const QString& kind)
{
    // Compared untrimmed; the callers pass kinds already trimmed.
    return kind == QLatin1String("11") || kind == QLatin1String("21");
}

// The print fonts PP01..PP08 (index 0..7) and the labels that take them, by arrangement.
void applyFonts(preview::BandedReport& r, const QString& kind)
{
    // For orders no label takes slots 3 and 7; slot 3 is used only by estimates.
    std::array<QStringList, 8> labels;
    labels[0] = {QStringLiteral("lblTitle")};
    if (issuerOnRight(kind)) {
        labels[1] = {QStringLiteral("lblRctName")};
        labels[2] = {QStringLiteral("lblRctCEO"), QStringLiteral("lblTRctCEO")};
        if (kind == QLatin1String("11"))
            labels[3] = {QStringLiteral("lblCTNO"), QStringLiteral("lblTCTNO")};
        labels[4] = {QStringLiteral("lblRctAddr1"), QStringLiteral("lblRctAddr2"), QStringLiteral("lblTRctAddr")};
        labels[5] = {QStringLiteral("lblRctPhone"), QStringLiteral("lblTRctPhone")};
        labels[6] = {QStringLiteral("lblRctFMan"), QStringLiteral("lblTRctFMan")};
        labels[7] = {QStringLiteral("lblRctFManPhone1")};
    } else {
        labels[1] = {QStringLiteral("lblCTName")};
        labels[2] = {QStringLiteral("lblCTCEO"), QStringLiteral("lblTCTCEO")};
        labels[4] = {QStringLiteral("lblCTAddr1"), QStringLiteral("lblCTAddr2"), QStringLiteral("lblTCTAddr")};
        labels[5] = {QStringLiteral("lblCTPhone"), QStringLiteral("lblTCTPhone"), QStringLiteral("lblTxBox6")};
        labels[6] = {QStringLiteral("lblTTxBox6")};
    }
    // Slot i takes the session's font name and size at the same index; a slot without labels
    // leaves its font unused.
    for (size_t i = 0; i < labels.size(); ++i)
        for (const QString& name : labels[i])
            r.setFont(kHead, name, hv::session().gPrintFontName[i], hv::session().gPrintFontSize[i]);
}

// A stored number as the fields print it: the plain value, without trailing zeros.
QString plain(const QString& stored)
{
    return hv::Decimal::value(stored).toText();
}

}  // namespace

QString PrintDateText(const QDateTime& t)
{
    // An invalid time gives empty text rather than a formatted placeholder.
    if (!t.isValid())
        return QString();
    return t.toString(QStringLiteral("yyyy-MM-dd"));
}

bool StoredPrintInput(const QString& kind, const QString& id, OrderPrintInput* out)
{
    // The LEFT JOIN keeps a head without terms, whose fields then read as empty; PE_GU must equal
    // kind, so an id of another kind is not found.
    const hv::ReadRows read = hv::readRows(
        Sql(QStringLiteral("SELECT mPE.PE_PDATE, mPE.PE_TOT, mPM.ST_CODE, mPM.mPM_COND, mPM.mPM_GRDAY, "
                           "mPM.mPM_CSDAY, mPM.mPM_CSCT, mPM.mPM_TYPE, mPM.mPM_MEMO1 "
                           "FROM mPE LEFT JOIN mPM ON mPM.PE_ID = mPE.PE_ID WHERE mPE.PE_ID = ? AND mPE.PE_GU = ?"),
            {id, kind}));
    if (!read.ok || read.rows < 1)
        return false;
    OrderPrintInput in;
    in.kind = kind;
    in.id = id;
    const QString staff = read.at(1, 2);
    // Padded to eight so the text has the window box's shape, whose first eight characters are the
    // code: "S001" becomes "S001" and four blanks.
    in.staffBox = staff.isEmpty() ? QString() : staff.leftJustified(8, QLatin1Char(' '));
    in.payTerms = read.at(1, 3);
    in.place = read.at(1, 6);
    in.form = read.at(1, 7);
    in.reference = read.at(1, 8);
    // The stored text is parsed and printed again as a date only.
    auto stored = [](const QString& text) { return PrintDateText(vouchers::StoredDateTime(text)); };
    in.documentDate = stored(read.at(1, 0));
    in.validDate = stored(read.at(1, 4));
    in.deliveryDate = stored(read.at(1, 5));
    // Formatted with gAmtFormat, the same shape the window's total text has.
    in.totalText = hv::Decimal::value(read.at(1, 1)).format(hv::session().gAmtFormat);
    *out = in;
    return true;
}

namespace {

void setHead(preview::BandedReport& r, const char* name, const QString& text)
{
    r.setCaption(kHead, QString::fromLatin1(name), text);
}

// The document's lines as COL0..COL12 of the layout.
std::vector<preview::ReportRecord> lineRecords(const hv::ReadRows& lines)
{
    std::vector<preview::ReportRecord> records;
    // ReadRows rows start at 1; columns follow the SELECT of BuildOrderPrint.
    for (int row = 1; row <= lines.rows; ++row) {
        preview::ReportRecord rec;
        for (int c = 0; c <= 12; ++c) {
            const QString field = QStringLiteral("COL%1").arg(c);
            const QString stored = lines.at(row, c);
            if (c == 4 || c == 5 || c == 6)  // unit price, amount and VAT: formatted "#,##0" by the layout
                rec.set(field, hv::Decimal::fromText(stored).toText());
            else if (c == 2 || c == 10)  // quantity and line number print as they are
                rec.set(field, plain(stored));
            else
                rec.set(field, stored);
        }
        records.push_back(std::move(rec));
    }
    return records;
}

// The own company and the customer, as the kind arranges them.
void setParties(preview::BandedReport& r, const OrderPrintInput& in, const Row& own, const Row& customer)
{
    const QString kind = in.kind.trimmed();
    // The own company is read by PE_RCTCODE and the customer by PE_CTCODE of the first line; the
    // own name prints in both arrangements.
    setHead(r, "lblRctName", own.at(CT_NAME));
    if (issuerOnRight(kind)) {
        setHead(r, "lblRctCEO", own.at(CT_CEO));
        if (kind == QLatin1String("11"))
            setHead(r, "lblCTNO", own.at(CT_NO));
        setHead(r, "lblRctAddr1", own.at(CT_ADDR1));
        setHead(r, "lblRctAddr2", own.at(CT_ADDR2));
        // Phone and fax are joined as phone, " / F)", fax; an empty fax still prints the
        // separator.
        setHead(r, "lblRctPhone", own.at(CT_PHONE) + QStringLiteral(" / F)") + own.at(CT_FAX));
        // The customer name takes the addressing suffix only in this arrangement.
        setHead(r, "lblCTName", customer.at(CT_NAME) + QStringLiteral(" 귀중"));
        setHead(r, "lblTxBox3", in.payTerms);
    } else {
        setHead(r, "lblCTName", customer.at(CT_NAME));
        setHead(r, "lblCTCEO", customer.at(CT_CEO));
        setHead(r, "lblCTAddr1", customer.at(CT_ADDR1));
        setHead(r, "lblCTAddr2", customer.at(CT_ADDR2));
        setHead(r, "lblCTPhone", customer.at(CT_PHONE) + QStringLiteral(" / F)") + customer.at(CT_FAX));
        setHead(r, "lblTxBox4", in.place);
        setHead(r, "lblTxBox5", in.form);
    }
}

// The number, the staff member in charge, the dates, the reference and the total in words.
void setDocumentFacts(preview::BandedReport& r, const OrderPrintInput& in, const QString& docNo)
{
    const QString kind = in.kind.trimmed();
    const bool issuerRight = issuerOnRight(kind);
    // Only the first eight characters go to the lookup; a blank box skips the read, so name and
    // phone print empty.
    const Row staff = staffRow(in.staffBox.left(8));
    setHead(r, "lblDocNo", QStringLiteral("No:") + docNo);
    setHead(r, "lblRctFMan", staff.at(ST_NAME));
    setHead(r, "lblRctFManPhone1", staff.at(ST_CP));
    // Only estimates can hide their dates; for other kinds hideDates has no effect.
    if (kind == QLatin1String("11") && in.hideDates) {
        setHead(r, "lblDate0", QStringLiteral("    -  -  "));
        setHead(r, "lblDate1", QStringLiteral("    -  -  "));
    } else {
        setHead(r, "lblDate0", in.documentDate);
        // The second date is the validity date for estimates and requests, the delivery date for
        // orders.
        setHead(r, "lblDate1", issuerRight ? in.validDate : in.deliveryDate);
    }
    setHead(r, "lblTxBox6", in.reference);
    const QString total = in.totalText.trimmed();
    // The trimmed total is written in Korean words with "-" as the second argument, then the
    // figure after the won sign in parentheses.
    setHead(r, "lblTot", AMOUNT_IN_KOREAN(total, QStringLiteral("-")) + QStringLiteral("원정(") + hv::kWonSign + total +
                             QStringLiteral(")"));
    // The label's name differs only in case between the two arrangements.
    setHead(r, issuerRight ? "lblVat" : "lblVAT", QStringLiteral("(V.A.T 포함)"));
}

// The kind's code-book group: four memo lines, then the title and the contents line that replace the layout's.
void setGroupTexts(preview::BandedReport& r, const QString& group)
{
    // Six empty slots, so value(4) and value(5) read empty when the group fills fewer.
    QStringList texts;
    for (int i = 0; i < 6; ++i)
        texts << QString();
    GET_BAS_GROUP(group, texts);
    // Title and contents are replaced only when slot 4 has text; otherwise the layout keeps its
    // own and slot 5 is ignored.
    if (!texts.value(4).isEmpty()) {
        r.title = texts.value(4);
        r.setCaption(kHead, QStringLiteral("lblContents"), texts.value(5));
    }
    // Memo captions are always written, so blank slots clear the footer's lines.
    for (int i = 0; i < 4; ++i)
        r.setCaption(kFoot, QStringLiteral("lblMemo%1").arg(i + 1), texts.value(i));
}

}  // namespace

preview::ReportPrint BuildOrderPrint(const OrderPrintInput& in)
{
    const KindPrint* k = kindPrint(in.kind);
    preview::ReportPrint p;
    // Without a kind entry p stays default-constructed.
    if (k)
        p = preview::StartReportPrint(QString::fromLatin1(k->layout), QString::fromUtf8(k->title));
    p.whenEmpty = {};  // a document with no stored line prints nothing and says nothing
    // No kind, a blank id or a missing layout returns before any read.
    if (!k || in.id.trimmed().isEmpty() || !p.missingLayout.isEmpty())
        return p;
    const hv::ReadRows lines = hv::readRows(
        Sql(QStringLiteral("SELECT mPS.PR_NAME, mPS.PR_STD, mPS.PS_SQTY, mPS.PR_UNT, mPS.PS_UP, mPS.PS_AMT, "
                           "mPS.PS_TAX, mPS.PS_MEMO, mPE.PE_RCTCODE, mPE.PE_LINK, mPS.PS_NO, mPE.PE_ID, mPE.PE_CTCODE "
                           "FROM mPE INNER JOIN mPS ON mPE.PE_ID = mPS.PE_ID "
                           "WHERE mPE.PE_ID = ? AND mPE.PE_GU = ? ORDER BY mPS.PS_NO"),
            {in.id.trimmed(), in.kind.trimmed()}));
    if (!lines.ok) {
        p.error = lines.error;
        return p;
    }
    // No stored line returns before p.empty is cleared; with whenEmpty empty nothing is shown.
    if (lines.rows < 1)
        return p;
    p.empty = false;
    preview::BandedReport& r = p.report;
    r.setRecords(lineRecords(lines));
    setGroupTexts(r, QString::fromLatin1(k->group));
    applyFonts(r, in.kind.trimmed());
    setParties(r, in, customerRow(lines.at(1, 8)), customerRow(lines.at(1, 12)));
    // The number printed is the stored PE_ID of the first line, not the untrimmed in.id.
    setDocumentFacts(r, in, lines.at(1, 11));
    return p;
}

}  // namespace orders
