/*
 * Builds the grids of the uninvoiced-lines ledger and turns its ticked lines into what the
 * tax-invoice window is handed. The customer grid wraps the uninvoiced-totals select in a subquery
 * joined to CT, then adds an optional search filter and group filter. The lines grid reads one
 * customer's uninvoiced lines in a period, with a last column picked by the remark item. A single
 * template sums the ticked lines, either from stored rows or from a live grid. handOverTicked uses
 * those sums either line by line or as one total split at the session VAT rate.
 */
#include "taxinvoices/UninvoicedLedger.h"

#include "common/DbRead.h"
#include "data/Session.h"
#include "data/SchemaViews.h"
#include "lookup/LookupQueries.h"
#include "platform/Decimal.h"
#include "platform/Grid.h"
#include "vouchers/VoucherMath.h"

#include <QCoreApplication>

namespace taxinvoices {

namespace {

// Any kind other than "23" is read as sales "13", so an empty or unknown kind lists sales lines.
QString kindOf(const QString& kind)
{
    return kind == QLatin1String("23") ? QStringLiteral("23") : QStringLiteral("13");
}

// The remark items and the line field each shows in the last column.
struct Remark {
    const char* item;
    const char* field;
};
// Matched against the chooser text exactly, blanks included (the last item ends in a blank). The
// field is pasted into the SQL text, so only these fixed fields can reach it.
const Remark kRemarks[] = {
    {"규    격                    /PR_STD", "PS.PR_STD"},
    {"단    가                    /PR_UP", "PS.PS_UP"},
    {"하 치 장                   /PR_HCTNAME", "PS.PS_HCTNAME"},
    {"비    고                    /PR_MEMO", "PS.PS_MEMO"},
    {"등 록 자                   /PR_UNAME ", "PS.PS_UNAME"},
};

}  // namespace

hv::ReportGrid uninvoicedCustomersGrid(const QString& kind, const QString& searchHeading, const QString& searchText,
                                       const QString& groupCode)
{
    QString text = QStringLiteral("SELECT T.TMS_CTCODE, CT.CT_NAME, T.TOT FROM (") +
                   SchemaViews::uninvoicedTotalsSelect(kindOf(kind)) +
                   QStringLiteral(") AS T LEFT JOIN CT ON T.TMS_CTCODE = CT.CT_CODE");
    QStringList where;
    QVariantList params;
    // Only these three headings filter; any other heading, "" included, leaves the search text
    // unused.
    static const QHash<QString, QString> columns = {{QStringLiteral("코드"), QStringLiteral("T.TMS_CTCODE")},
                                                    {QStringLiteral("거래처"), QStringLiteral("CT.CT_NAME")},
                                                    {QStringLiteral("금액"), QStringLiteral("T.TOT")}};
    if (columns.contains(searchHeading)) {
        where << columns.value(searchHeading) + QStringLiteral(" LIKE ? ESCAPE '\\'");
        params << lookup::LookupQueries::likeContains(searchText);
    }
    if (!groupCode.isEmpty()) {
        where << QStringLiteral("CT.GP_CODE = ?");
        params << groupCode;
    }
    if (!where.isEmpty())
        text += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    // The code follows the name so that customers of equal or missing name keep a fixed order.
    text += QStringLiteral(" ORDER BY CT.CT_NAME, T.TMS_CTCODE");
    return readLedgerGrid(Sql(text, params), 3);
}

QStringList remarkChoices()
{
    QStringList out;
    for (const Remark& r : kRemarks)
        out << QString::fromUtf8(r.item);
    return out;
}

hv::ReportGrid uninvoicedLinesGrid(const QString& kind, const QString& customerCode, const QString& from,
                                   const QString& to, const QString& remarkItem)
{
    // COALESCE makes a missing amount or tax count as 0 instead of turning the whole sum NULL.
    QString last = QStringLiteral("COALESCE(PS.PS_AMT,0) + COALESCE(PS.PS_TAX,0)");
    // An item that matches none of the entries keeps the supply-plus-VAT default.
    for (const Remark& r : kRemarks)
        if (remarkItem == QString::fromUtf8(r.item))
            last = QString::fromLatin1(r.field);
    // Ordered by voucher as well, so that the lines of one voucher stay together under its id.
    const QString text =
        QStringLiteral("SELECT PE.PE_ID, '0', SUBSTR(PS.PS_DATE,1,10), PS.PS_NO, PS.PR_NAME, PS.PR_STD, PS.PS_SQTY, "
                       "PS.PR_UNT, PS.PS_AMT, PS.PS_TAX, ") +
        last +
        QStringLiteral(" FROM PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID "
                       "WHERE PE.PE_GU = ? AND PE.PE_CK > '0' AND PE.PE_CTCODE = ? AND ") +
        SchemaViews::uninvoicedLine() +
        QStringLiteral(" AND PS.PS_DATE >= ? AND PS.PS_DATE < ? ORDER BY PE.PE_PDATE, PE.PE_ID, PS.PS_NO");
    // The day after `to` is an exclusive bound, so the whole end day counts, whatever follows the
    // date in PS_DATE.
    return readLedgerGrid(Sql(text, {kindOf(kind), customerCode, from, hv::dayAfter(to)}), LineCols);
}

namespace {

// The sums of rows first..end-1 whose tick cell reads as ticked; cell(row, col) reads a cell.
template <typename Cell>
TickedSums sumTicked(int first, int end, const Cell& cell)
{
    // Decimal sums stay exact; the total is supply plus VAT taken after both sums are complete.
    hv::Decimal supply, vat;
    for (int r = first; r < end; ++r) {
        // Only the exact text "-1" counts; "0", an empty cell or any other text is skipped.
        if (cell(r, LSel) != kTicked)
            continue;
        supply += hv::Decimal::fromText(cell(r, LAmt));
        vat += hv::Decimal::fromText(cell(r, LTax));
    }
    return {supply.toText(), vat.toText(), (supply + vat).toText()};
}

}  // namespace

TickedSums tickedSums(const LedgerRows& lines)
{
    return sumTicked(0, static_cast<int>(lines.size()), [&lines](int r, int c) { return lines[static_cast<size_t>(r)].value(c); });
}

TickedSums tickedSums(const hv::Grid& lines)
{
    // Starting at fixedRows skips the grid's heading rows.
    return sumTicked(lines.fixedRows(), lines.rows(), [&lines](int r, int c) { return lines.text(r, c); });
}

SplitAmounts splitTotal(const QString& total, const QString& vatRatePercent)
{
    const hv::VatSplit s =
        hv::SplitVatIncluded(hv::Decimal::value(total), hv::Decimal::value(vatRatePercent), hv::session().gAmtDecimals, hv::session().gVATDecimals);
    return {s.supply.toText(), s.vat.toText()};
}

QString supplyLabel(const TickedSums& s)
{
    return hv::formatNumber(s.supply, hv::session().gAmtFormat) + QLatin1Char(' ');
}

QString vatLabel(const TickedSums& s)
{
    return hv::formatNumber(s.vat, hv::session().gVATFormat) + QLatin1Char(' ');
}

QString totalLabel(const TickedSums& s)
{
    return hv::formatNumber(s.total, hv::session().gAmtFormat) + QLatin1Char(' ');
}

hv::Notice nothingTickedNotice()
{
    return {QStringLiteral("계산서처리할 자료를 선택하세요."), QCoreApplication::applicationName(),
            hv::MsgIcon::Question};
}

LedgerHandOver handOverTicked(const QString& kind, const QString& customerCode, const LedgerRows& lines, bool byTotal)
{
    LedgerHandOver h;
    // "PEID" goes first as the marker the receiving side looks for before the keys.
    h.lineKeys << QStringLiteral("PEID");
    for (const QStringList& l : lines)
        if (l.value(LSel) == kTicked)
            h.lineKeys << l.value(LPeId) + l.value(LNo);
    // Size 1 means only the marker is present, i.e. no line was ticked.
    if (h.lineKeys.size() == 1) {
        h.notice = nothingTickedNotice();
        return h;
    }
    h.ready = true;
    // Every kind except "13" opens the purchase window.
    h.salesWindow = kind == QLatin1String("13");
    h.CTCODE = customerCode;
    const TickedSums s = tickedSums(lines);
    if (byTotal) {
        // The summed total is split again, so supply and VAT can differ from the line sums; a
        // total of 11000 at rate 10 gives supply 10000 and VAT 1000.
        const SplitAmounts split = splitTotal(s.total, hv::session().gVATRate);
        h.TMAMT = split.supply;
        h.TMTAX = split.vat;
    } else {
        // These are the formatted label texts with their trailing blank, not plain numbers.
        h.TMAMT = supplyLabel(s);
        h.TMTAX = vatLabel(s);
    }
    return h;
}

}  // namespace taxinvoices
