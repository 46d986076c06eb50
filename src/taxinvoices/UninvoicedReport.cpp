/*
 * Reads the uninvoiced voucher lines of one kind in a period, optionally for a single customer. It
 * shows them either as a grid ending in a grand-total row or as records of the printed report
 * DR_TM2. Both paths share readLines, which runs the query, turns the payment code into a word and
 * rewrites the three amounts as exact plain number texts. The Col enum fixes where the query's
 * nine fields sit for both paths.
 */
#include "taxinvoices/UninvoicedReport.h"

#include "common/DbRead.h"
#include "data/SchemaViews.h"
#include "platform/Decimal.h"

namespace taxinvoices {

namespace {

// Count (9) is both the number of fields read and the index of the remark column that the grid
// appends.
enum Col { Date, Voucher, Customer, User, PayGu, PayDate, Amt, Tax, Tot, Count };

// One row per uninvoiced line: nothing groups them, so two lines of equal date, voucher and
// amounts stay two rows. The period is compared on the stored ISO text, so the date index serves.
Sql linesQuery(const UninvoicedFilter& f)
{
    QString text = QStringLiteral(
        "SELECT SUBSTR(PS.PS_DATE,1,10), PS.PE_ID, PE.PE_CTNAME, PE.PE_UNAME, PE.PE_PAYGU, PE.PE_ACCK, "
        "PS.PS_AMT, PS.PS_TAX, COALESCE(PS.PS_AMT,0) + COALESCE(PS.PS_TAX,0) "
        "FROM PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID "
        "WHERE PS.PS_DATE >= ? AND PS.PS_DATE < ? AND PE.PE_GU = ? AND PE.PE_CK > '0' AND ");
    text += SchemaViews::uninvoicedLine();
    // The day after `to` is an exclusive bound, so lines on the end day are included.
    QVariantList params = {f.from, hv::dayAfter(f.to), f.kind};
    if (!f.customerCode.isEmpty()) {
        text += QStringLiteral(" AND PE.PE_CTCODE = ?");
        params << f.customerCode;
    }
    text += QStringLiteral(" ORDER BY SUBSTR(PS.PS_DATE,1,10), PS.PE_ID, PS.PS_NO");
    return Sql(text, params);
}

bool readLines(const UninvoicedFilter& f, LedgerRows* rows, QString* error)
{
    if (!readLedgerRows(linesQuery(f), Count, rows, error))
        return false;
    for (QStringList& row : *rows) {
        // "0" reads as cash, "1" as credit, and anything else, empty included, as other.
        row[PayGu] = paymentWord(row[PayGu]);
        for (int c : {Amt, Tax, Tot})
            row[c] = hv::Decimal::fromText(row[c]).toText();
    }
    return true;
}

}  // namespace

QString paymentWord(const QString& payGu)
{
    if (payGu == QLatin1String("0"))
        return QStringLiteral("현금");
    if (payGu == QLatin1String("1"))
        return QStringLiteral("외상");
    return QStringLiteral("기타");
}

hv::ReportGrid uninvoicedReportGrid(const UninvoicedFilter& f)
{
    hv::ReportGrid g;
    LedgerRows rows;
    g.ok = readLines(f, &rows, &g.error);
    // A failed read or an empty result returns without a total row.
    if (!g.ok || rows.empty())
        return g;
    // Amt + c walks Amt, Tax and Tot, which relies on these three staying adjacent in Col.
    hv::Decimal sums[3];
    for (QStringList& row : rows) {
        for (int c = 0; c < 3; ++c)
            sums[c] += hv::Decimal::fromText(row[Amt + c]);
        // This makes each data row Count + 1 wide, matching the total row.
        row << QString();  // 비고
        g.addData(std::move(row));
    }
    QStringList total(Count + 1);
    total[Customer] = QStringLiteral("[총합계]");
    for (int c = 0; c < 3; ++c)
        total[Amt + c] = sums[c].toText();
    g.addTotal(total);
    return g;
}

preview::ReportPrint uninvoicedReportPrint(const UninvoicedFilter& f, const QString& boxText)
{
    const QString title = QStringLiteral("계산서 미처리 보고서");
    preview::ReportPrint p = preview::StartReportPrint(QStringLiteral("DR_TM2"), title, title);
    LedgerRows rows;
    // A missing layout returns before any lines are read.
    if (!p.missingLayout.isEmpty() || !readLines(f, &rows, &p.error))
        return p;
    std::vector<preview::ReportRecord> recs;
    for (const QStringList& row : rows) {
        preview::ReportRecord rec;
        for (int c = 0; c < Count; ++c)
            rec.set(QStringLiteral("COL") + QString::number(c), row[c]);
        recs.push_back(std::move(rec));
    }
    p.empty = recs.empty();
    p.report.setRecords(std::move(recs));
    finishLedgerPrint(p, boxText, f.from, f.to);
    return p;
}

}  // namespace taxinvoices
