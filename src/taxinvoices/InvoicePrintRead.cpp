/*
 * Reads the TM rows for a list of invoice ids, in TM_ID order, and turns each one into a print
 * sheet. Each row is first copied into a Record of kColumns fields, so that sheetOf can address it
 * by the TM_ column constants. Inside sheetOf, the invoice kind from TM_CHK decides how the VAT,
 * both total and per item, is filled.
 */
#include "taxinvoices/InvoicePrintRead.h"

#include "common/DbRead.h"
#include "common/IdList.h"
#include "taxinvoices/TaxInvoiceRecord.h"

namespace taxinvoices {
namespace {

QString plainNumber(const QString& text)
{
    // A blank field stays empty, so the sheet prints nothing there instead of a zero.
    return text.trimmed().isEmpty() ? QString() : hv::Decimal::fromText(text).toText();
}

printing::TaxInvoiceSheet sheetOf(const Record& row)
{
    const auto at = [&](int c) { return row[static_cast<size_t>(c)]; };
    // A blank TM_CHK is treated as taxable.
    const QString kind = at(TM_CHK).trimmed().isEmpty() ? kTaxable : at(TM_CHK).trimmed();
    printing::TaxInvoiceSheet s;
    s.id = at(TM_ID);
    s.claim = at(TM_DMCK) == kClaim;
    // Only the first ten characters of the stored date are kept.
    s.date = at(TM_PDATE).left(10);
    s.supply = plainNumber(at(TM_AMT));
    s.vat = kind == kTaxable ? plainNumber(at(TM_TAX)) : kind == kZeroRated ? QStringLiteral("0") : QString();
    for (int i = 0; i < 6; ++i) {
        // The supplier and buyer blocks are six consecutive columns each, starting at TMA_NO and
        // TMB_NO, so this depends on that column order.
        s.supplier[static_cast<size_t>(i)] = at(TMA_NO + i);
        s.buyer[static_cast<size_t>(i)] = at(TMB_NO + i);
    }
    s.remarks = at(TMA_M1);
    for (int k = 0; k < 4; ++k) {
        printing::TaxInvoiceItem& item = s.items[static_cast<size_t>(k)];
        item.name = at(TM_CM1 + k);
        item.spec = at(TM_STD1 + k);
        item.qty = hv::Decimal::fromText(at(TM_QTY1 + k));
        item.price = hv::Decimal::fromText(at(TM_DAN1 + k));
        item.amount = hv::Decimal::fromText(at(TM_AMT1 + k));
        // Per-item VAT follows the same rule as the total. For an exempt or other kind, item.vat
        // keeps its default.
        if (kind == kTaxable)
            item.vat = hv::Decimal::fromText(at(TM_TAX1 + k));
        else if (kind == kZeroRated)
            item.vat = hv::Decimal();
    }
    s.count = at(TM_CTCOUNT).trimmed();
    return s;
}

}  // namespace

InvoicePrintRead ReadInvoicesForPrint(const QStringList& ids)
{
    InvoicePrintRead out;
    const hv::IdList list = hv::IdList::of(ids);
    // An empty id list returns ok with no sheets and runs no query.
    if (list.isEmpty())
        return out;
    const hv::ReadRows r = hv::readRows(Sql(QStringLiteral("SELECT ") + ColumnNames().join(QLatin1Char(',')) +
                                                QStringLiteral(" FROM TM WHERE TM_ID IN (") + list.placeholders +
                                                QStringLiteral(") ORDER BY TM_ID"),
                                            list.values));
    if (!r.ok) {
        out.ok = false;
        out.error = r.error;
        return out;
    }
    for (int row = 1; row <= r.rows; ++row) {
        Record record;
        // Fields are copied by position, so ColumnNames must list the columns in the order of the
        // Record indices.
        for (int c = 0; c < kColumns; ++c)
            record[static_cast<size_t>(c)] = r.at(row, c);
        out.sheets.push_back(sheetOf(record));
    }
    return out;
}

}  // namespace taxinvoices
