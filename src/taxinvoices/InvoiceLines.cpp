/*
 * Reads the voucher lines handed to a new invoice by their IV_ID keys, marks each one exempt or
 * taxable from its tax mark, and then picks the lines that match the invoice's tax class.
 * ReadHandedLines runs first. SelectClass works on its result, counting the lines of the other
 * class and summing the supply value and VAT of the taken ones. TakeSelection then writes that
 * selection into the invoice record. Lines of the other class are reported in a notice rather than
 * dropped without a word.
 */
#include "taxinvoices/InvoiceLines.h"

#include "common/DbRead.h"
#include "platform/Decimal.h"
#include "taxinvoices/TaxInvoiceForm.h"

#include <QHash>

namespace taxinvoices {

bool IsExemptMark(const QString& taxMark)
{
    return taxMark.startsWith(QLatin1Char('*'));
}

bool TakesExempt(const QString& taxClass)
{
    return taxClass.trimmed() == kExempt;
}

bool HandedLines::mixed() const
{
    // Every line is compared with the first. Exempt flags true, true, false give true at the third
    // line, and an empty list gives false.
    for (const HandedLine& l : lines)
        if (l.exempt != lines.front().exempt)
            return true;
    return false;
}

QString HandedLines::firstClass() const
{
    if (lines.empty())
        return QString();
    return lines.front().exempt ? kExempt : kTaxable;
}

HandedLines ReadHandedLines(const QStringList& keys)
{
    HandedLines out;
    // No query is built for an empty key list, since "IN ()" would be invalid SQL. The result is a
    // successful read with no lines.
    if (keys.isEmpty()) {
        out.ok = true;
        return out;
    }
    // One "?" placeholder is added per key and bound in the same order, so three keys give "IN (?,
    // ?, ?)".
    QStringList marks;
    QVariantList values;
    for (const QString& k : keys) {
        marks << QStringLiteral("?");
        values << k;
    }
    const hv::ReadRows read = hv::readRows(
        Sql(QStringLiteral("SELECT IV_ID, PS_taxgu, PR_NAME, PR_STD, PS_SQTY, PS_UP, PS_AMT, PS_TAX FROM PS "
                           "WHERE IV_ID IN (") +
                marks.join(QStringLiteral(", ")) + QLatin1Char(')'),
            values));
    if (!read.ok) {
        out.error = read.error;
        return out;
    }
    // The database returns rows in its own order, and the hash lets the loop below restore
    // hand-over order. If two rows share an IV_ID, the later row read replaces the earlier one.
    QHash<QString, HandedLine> byKey;
    for (int r = 1; r <= read.rows; ++r) {
        HandedLine l;
        l.key = read.at(r, 0);
        l.exempt = IsExemptMark(read.at(r, 1));
        // stored[0..5] take the six columns after IV_ID and PS_taxgu, PR_NAME through PS_TAX, in
        // select order.
        for (int f = 0; f < 6; ++f)
            l.stored[static_cast<size_t>(f)] = read.at(r, 2 + f);
        byKey.insert(l.key, l);
    }
    // A key listed twice is pushed twice. A key with no row is skipped.
    for (const QString& k : keys)
        if (byKey.contains(k))
            out.lines.push_back(byKey.value(k));
    out.ok = true;
    return out;
}

ClassSelection SelectClass(const HandedLines& handed, const QString& taxClass)
{
    ClassSelection out;
    const bool exempt = TakesExempt(taxClass);
    std::vector<vouchers::TMItemRow> stored;
    hv::Decimal supply, vat;
    for (const HandedLine& l : handed.lines) {
        if (l.exempt != exempt) {
            ++out.left;
            continue;
        }
        out.keys << l.key;
        stored.push_back(l.stored);
        // stored[4] and stored[5] are PS_AMT and PS_TAX. Taken lines of 1000/100 and 2000/200 sum
        // to a supply of 3000 and a VAT of 300.
        supply += hv::Decimal::fromText(l.stored[4]);
        vat += hv::Decimal::fromText(l.stored[5]);
    }
    out.supply = supply.toText();
    out.vat = vat.toText();
    out.rows = vouchers::TM_ITEM_ROWS_FROM(stored);
    // The notice is set only when some lines were left out; otherwise it keeps its default.
    if (out.left > 0) {
        const QString taken = exempt ? QStringLiteral("면세") : QStringLiteral("과세");
        const QString other = exempt ? QStringLiteral("과세") : QStringLiteral("면세");
        const QString otherInvoice = exempt ? QStringLiteral("일반계산서") : QStringLiteral("면세계산서");
        out.notice = {QStringLiteral("이 계산서에는 %1 품목만 처리합니다.").arg(taken) + QStringLiteral("\r\r") +
                          QStringLiteral("%1 품목 %2건은 계산서에서 빠지고 미발행으로 남습니다. %3로 따로 처리하세요.")
                              .arg(other)
                              .arg(out.left)
                              .arg(otherInvoice),
                      QStringLiteral("계산서처리"), hv::MsgIcon::Information};
    }
    return out;
}

void TakeSelection(Record& record, const ClassSelection& taken, bool itemRows)
{
    record[TM_AMT] = taken.supply;
    record[TM_TAX] = taken.vat;
    // When the hand-over brought no item rows, a null pointer is passed instead of the taken rows.
    PutItemRows(record, itemRows ? &taken.rows : nullptr);
}

}  // namespace taxinvoices
