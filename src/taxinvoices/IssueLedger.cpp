/*
 * Builds the tax invoice issue ledger from TM. A single query builder serves both the grid and the
 * print, filtering by kind, own company, period and an optional customer. Grid rows show masked
 * invoice ids and resident numbers, and a total row is appended whenever there is data.
 * tickedInvoiceIds later reads those grid rows back, turning shown ids into stored ones with
 * invoiceIdOfText. Deletion sends the release of the PS lines and the TM delete together in one
 * statement list.
 */
#include "taxinvoices/IssueLedger.h"

#include "common/DbRead.h"
#include "common/Formats.h"
#include "data/Session.h"
#include "data/VornDBPro.h"
#include "platform/Decimal.h"
#include "platform/NumberText.h"

#include <QRegularExpression>

namespace taxinvoices {

namespace {

// These indices follow the SELECT column order. RAmt, RTax and RTot are consecutive, so the sums
// can loop over RAmt + c.
enum Read { RId, RDate, RGu, RKind, ROwn, RNo, RName, RAmt, RTax, RTot, RRemark, RCount };

Sql invoicesQuery(const IssueFilter& f, const QString& order)
{
    QString text = QStringLiteral(
        "SELECT TM_ID, SUBSTR(TM_PDATE,1,10), TM_GU, TM_KIND, TMA_NAME, TMB_NO, TMB_NAME, TM_AMT, TM_TAX, TM_TOT, "
        "TMA_M1 FROM TM WHERE TM_GU = ? AND TM_RCTCODE = ? AND TM_PDATE >= ? AND TM_PDATE < ?");
    // The upper bound is compared with "<" against hv::dayAfter(to). Stored dates that carry a
    // time on the last day therefore still fall inside the period.
    QVariantList params = {f.kind, hv::session().gComCode, f.from, hv::dayAfter(f.to)};
    if (!f.customerCode.isEmpty()) {
        text += QStringLiteral(" AND TM_CTCODE = ?");
        params << f.customerCode;
    }
    return Sql(text + QStringLiteral(" ORDER BY ") + order, params);
}

QString guWord(const QString& gu)
{
    // Any TM_GU other than "13" is shown as purchases.
    return gu == QLatin1String("13") ? QStringLiteral("매출") : QStringLiteral("매입");
}

QString amount(const QString& text)
{
    return hv::Decimal::fromText(text).toText();
}

}  // namespace

QString maskedInvoiceId(const QString& id)
{
    // Only 18-character ids are masked, split 8-2-4-4. For example, "ABCDEFGHIJKLMNOPQR" becomes
    // "ABCDEFGH-IJ-KLMN-OPQR".
    if (id.size() != 18)
        return id;
    return id.left(8) + QLatin1Char('-') + id.mid(8, 2) + QLatin1Char('-') + id.mid(10, 4) + QLatin1Char('-') +
           id.mid(14);
}

QString invoiceIdOfText(const QString& shown)
{
    return QString(shown).remove(QLatin1Char('-'));
}

QString maskResidentNumbers(const QString& text)
{
    // Six digits, an optional dash, seven digits, with no digit on either side.
    static const QRegularExpression rrn(QStringLiteral("(?<![0-9])([0-9]{6})-?([0-9])[0-9]{6}(?![0-9])"));
    QString out = text;
    // Group 1 holds the first six digits and group 2 the seventh. The dash is always written, so
    // "9001011234567" becomes "900101-1******".
    out.replace(rrn, QStringLiteral("\\1-\\2******"));
    return out;
}

hv::ReportGrid issueLedgerGrid(const IssueFilter& f)
{
    hv::ReportGrid g;
    const hv::ReadRows r = hv::readRows(invoicesQuery(f, QStringLiteral("TM_ID")));
    if (!r.ok) {
        g.error = r.error;
        return g;
    }
    g.ok = true;
    hv::Decimal sums[3];
    for (int i = 1; i <= r.rows; ++i) {
        // The counterparty's number and name are joined before masking, so a resident number in
        // either part is caught.
        g.addData({maskedInvoiceId(r.at(i, RId)), QStringLiteral("0"), r.at(i, RDate), guWord(r.at(i, RGu)),
                   r.at(i, RKind) == QLatin1String("TMS") ? QStringLiteral("연계") : QStringLiteral("일반"),
                   r.at(i, ROwn), maskResidentNumbers(r.at(i, RNo) + QLatin1Char(' ') + r.at(i, RName)),
                   amount(r.at(i, RAmt)), amount(r.at(i, RTax)), amount(r.at(i, RTot)), QString()});
        for (int c = 0; c < 3; ++c)
            sums[c] += hv::Decimal::fromText(r.at(i, RAmt + c));
    }
    // The total row is added only when at least one invoice was read. The sums array holds supply,
    // VAT and total, in that order.
    if (r.rows > 0) {
        QStringList total(IssueCols);
        total[ITmId] = QStringLiteral("[합계]");
        total[ISel] = QStringLiteral("0");
        for (int c = 0; c < 3; ++c)
            total[IAmt + c] = sums[c].toText();
        g.addTotal(total);
    }
    return g;
}

hv::Notice deleteQuestion(const QString& id)
{
    return {QStringLiteral("[") + id + QStringLiteral("] 을 삭제하시겠습니까?    "), QStringLiteral("삭제확인"),
            hv::MsgIcon::Question};
}

bool deleteInvoice(const QString& tmId, QString* error)
{
    // The lines are released before the invoice goes, in the same transaction.
    StatementList list;
    // The PS lines are released before their invoice row goes. Both statements are sent in one
    // list, and only a Status() of 1 counts as success.
    list.add(Sql(QStringLiteral("UPDATE PS SET PS_TMID = NULL WHERE PS_TMID = ?"), {tmId}));
    list.add(Sql(QStringLiteral("DELETE FROM TM WHERE TM_ID = ?"), {tmId}));
    hv::session().gDBPro->PUT_DATA(list);
    if (hv::session().gDBPro->Status() == 1)
        return true;
    if (error)
        *error = hv::session().gDBPro->Description();
    return false;
}

preview::ReportPrint issueLedgerPrint(const IssueFilter& f, const QString& boxText)
{
    const QString title = QStringLiteral("계산서 발행 대장");
    preview::ReportPrint p = preview::StartReportPrint(QStringLiteral("DR_TM1"), title, title);
    // When the layout is missing, the print returns before any query is run.
    if (!p.missingLayout.isEmpty())
        return p;
    const hv::ReadRows r = hv::readRows(invoicesQuery(f, QStringLiteral("TM_PDATE, TM_ID")));
    if (!r.ok) {
        p.error = r.error;
        return p;
    }
    std::vector<preview::ReportRecord> recs;
    for (int i = 1; i <= r.rows; ++i) {
        // The print has nine cells, COL0..COL8. Both the number and the remark are masked, and
        // names are printed as read.
        const QString cols[] = {r.at(i, RDate),
                                guWord(r.at(i, RGu)),
                                r.at(i, ROwn),
                                maskResidentNumbers(r.at(i, RNo)),
                                r.at(i, RName),
                                amount(r.at(i, RAmt)),
                                amount(r.at(i, RTax)),
                                amount(r.at(i, RTot)),
                                maskResidentNumbers(r.at(i, RRemark))};
        preview::ReportRecord rec;
        for (int c = 0; c < 9; ++c)
            rec.set(QStringLiteral("COL") + QString::number(c), cols[c]);
        recs.push_back(std::move(rec));
    }
    // The print is still finished when no rows were read; p.empty records that case.
    p.empty = recs.empty();
    p.report.setRecords(std::move(recs));
    finishLedgerPrint(p, boxText, f.from, f.to);
    return p;
}

bool tickIsOn(const QString& cell)
{
    // Any nonzero number counts as ticked, so both "1" and "-1" are on.
    return hv::numberValue(cell) != 0;
}

QStringList tickedInvoiceIds(const LedgerRows& rows)
{
    QStringList ids;
    for (const QStringList& row : rows)
        if (row.value(ITmId) != QStringLiteral("[합계]") && tickIsOn(row.value(ISel)))
            ids << invoiceIdOfText(row.value(ITmId));
    return ids;
}

}  // namespace taxinvoices
