/*
 * Defines the column layout of the stored invoice record and its database reads. ColumnNames fixes
 * each column's position: LoadRecord selects the columns in that order, and IsNumberColumn tests
 * ranges of it. ReadParty and RegNoKnown query the CT table, and MakeId composes invoice ids. The
 * combo helpers pair each tax-class label with its code.
 */
#include "taxinvoices/TaxInvoiceRecord.h"
#include "lookup/LookupQueries.h"

#include "common/DbRead.h"
#include "platform/NumberText.h"
#include "vouchers/VoucherMath.h"

namespace taxinvoices {

const QStringList& ColumnNames()
{
    // Built once. It holds 32 fixed names, then for each prefix its rows 1..4 (TM_CM1..4,
    // TM_STD1..4 and so on), then TM_CTCOUNT and TM_CHK.
    static const QStringList names = [] {
        QStringList n{"TM_ID",    "TM_KIND",    "TM_GU",    "TM_DMCK",  "TM_PDATE", "TM_SDATE", "TM_AMT",
                      "TM_TAX",   "TM_TOT",     "SINGO_Y",  "SINGO_Q",  "SINGO_N",  "TM_RCTCODE", "TM_CTCODE",
                      "TMA_NO",   "TMA_NAME",   "TMA_CEO",  "TMA_ADDR", "TMA_ST",   "TMA_KD",   "TMA_M1",
                      "TMA_M2",   "TMA_M3",     "TMB_NO",   "TMB_NAME", "TMB_CEO",  "TMB_ADDR", "TMB_ST",
                      "TMB_KD",   "TMB_M1",     "TMB_M2",   "TMB_M3"};
        for (const char* prefix : {"TM_CM", "TM_STD", "TM_QTY", "TM_DAN", "TM_AMT", "TM_TAX"})
            for (int r = 1; r <= 4; ++r)
                n << QString::fromLatin1(prefix) + QString::number(r);
        n << QStringLiteral("TM_CTCOUNT") << QStringLiteral("TM_CHK");
        return n;
    }();
    return names;
}

bool IsNumberColumn(int col)
{
    // By ColumnNames' order, the range covers the quantity, unit price, amount and VAT rows and
    // TM_CTCOUNT; item names and specifications stay text.
    return col == TM_AMT || col == TM_TAX || col == TM_TOT || col == SINGO_N || (col >= TM_QTY1 && col <= TM_CTCOUNT);
}

// Each label is followed by 22 spaces and its code; TaxClassOf reads the code back from the last
// three characters.
QStringList TaxClassItems()
{
    const QString gap(22, QLatin1Char(' '));
    return {QStringLiteral("일반계산서") + gap + kTaxable, QStringLiteral("영세계산서") + gap + kZeroRated,
            QStringLiteral("면세계산서") + gap + kExempt};
}

QString TaxClassOf(const QString& item)
{
    return item.right(3).trimmed();
}

QString WindowCaption(const QString& gu)
{
    return gu == kSales ? QStringLiteral("매출세금계산서 - 영업") : QStringLiteral("매입세금계산서 - 영업");
}

// The date loses its dashes (8 digits), then come the two-character gu, the sequence padded to at
// least four digits (7 gives "0007") and the user code. A four-character user code makes the 18
// characters that IdNotice expects.
QString MakeId(const QString& isoDate, const QString& gu, int sequence, const QString& userCode)
{
    QString date = isoDate;
    date.remove(QLatin1Char('-'));
    return date + gu + QStringLiteral("%1").arg(sequence, 4, 10, QLatin1Char('0')) + userCode;
}

bool ReadParty(const QString& ctCode, Party& party)
{
    // Only the first row is used, and its six values fill the party in the SELECT's order.
    const hv::ReadRows read = hv::readRows(
        Sql(QStringLiteral("SELECT CT_NO, CT_NAME, CT_CEO, ") +
                lookup::LookupQueries::joinedAddressSql(QStringLiteral("CT_ADDR1"), QStringLiteral("CT_ADDR2")) +
                QStringLiteral(", CT_ST, CT_KD FROM CT WHERE CT_CODE = ?"),
            {ctCode}));
    if (!read.ok || read.rows < 1)
        return false;
    for (int i = 0; i < 6; ++i)
        party[static_cast<size_t>(i)] = read.at(1, i);
    return true;
}

// In the sales window an empty number is refused without a query, and ok stays true. Otherwise ok
// reports whether the query ran.
bool RegNoKnown(const QString& number, bool salesWindow, bool* ok)
{
    hv::setFlag(ok, true);
    if (salesWindow && number.trimmed().isEmpty())
        return false;
    QString digits = number;
    digits.remove(QLatin1Char('-'));
    digits = digits.trimmed();
    // "000-00-00000": the digits right-aligned into ten places.
    const QString padded = digits.rightJustified(10, QLatin1Char('0'));
    const QString formatted = padded.left(3) + QLatin1Char('-') + padded.mid(3, 2) + QLatin1Char('-') + padded.mid(5);
    bool read = false;
    const QString hit =
        hv::firstValue(Sql(QStringLiteral("SELECT CT_NO FROM CT WHERE CT_NO = ? LIMIT 1"), {formatted}), &read);
    hv::setFlag(ok, read);
    return read && !hit.isEmpty();
}

bool LoadRecord(const QString& id, Record& record)
{
    // The columns are selected in ColumnNames' order, so result column c goes into record[c].
    const hv::ReadRows read = hv::readRows(Sql(
        QStringLiteral("SELECT ") + ColumnNames().join(QLatin1Char(',')) + QStringLiteral(" FROM TM WHERE TM_ID = ?"),
        {id}));
    if (!read.ok || read.rows < 1)
        return false;
    for (int c = 0; c < kColumns; ++c)
        record[static_cast<size_t>(c)] = read.at(1, c);
    return true;
}

// Number columns are normalised through readDecimal. An empty text becomes a single space,
// matching the blank fill that check applies.
QVariant StoredValue(const Record& record, int col)
{
    const QString& text = record[static_cast<size_t>(col)];
    if (IsNumberColumn(col)) {
        const hv::DecimalText d = hv::readDecimal(text);
        return hv::Decimal::value(d.toString()).toText();
    }
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

}  // namespace taxinvoices
