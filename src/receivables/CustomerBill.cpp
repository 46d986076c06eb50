/*
 * Builds a customer's bill print in two layouts. ReadBillSummary takes the net balances from
 * CT_BALANCE_AT on the day before the period and on its last day. From one union query it sums
 * sales and purchases, plus the receipts and payments derived from them, in and after the period.
 * ReadBillLines reads the period's sales lines, merged per day when the session asks for summing,
 * and LOAD_BILL_PARTY reads one CT row for the header. fillBill writes lines, fonts and header
 * captions into a print. BillPrintA adds the ten summary lines from its caller's summary;
 * BillPrintB reads its own summary and shows only the claimed amount and totals.
 */
#include "receivables/CustomerBill.h"

#include "common/Balances.h"
#include "common/DbRead.h"
#include "data/SchemaViews.h"
#include "data/Session.h"

#include <QStringList>
#include <algorithm>

namespace receivables {

namespace {

const QString kDay = QStringLiteral("yyyy-MM-dd");
// Padding written after a lone date in the opening and current balance lines; kAfter follows the
// end date in the after-period lines.
const QString kBlanks13 = QString(13, QLatin1Char(' '));
const QString kAfter = QStringLiteral(" 이후        ");
const QString kNumber = QStringLiteral("#,##0");

// The rows the eight sums come from, each with its kind K, its day D and its amount A, from the
// lower day on: the vouchers of each side ("S" sales, "P" purchases) at the amounts the balances
// count, the daily movements of each side ("R" receivable, "Q" payable) exactly as the balances
// add them up, and one row "C" when the customer is known. A side's settlements are its vouchers
// less its movements: so every settlement row counts as the balance counts it, whatever its
// account.
Sql summaryQuery(const QString& code, const QString& lower)
{
    // %1 becomes the kind letter, and the amount is the total less the discount, with a NULL in
    // either counting as 0. Each copy binds side, "0", code and lower day.
    const QString vouchers = QStringLiteral(
        "SELECT '%1' AS K, SUBSTR(PE_PDATE, 1, 10) AS D, COALESCE(PE_TOT, 0) - COALESCE(PE_DC, 0) AS A FROM PE "
        "WHERE PE_GU = ? AND PE_CK > ? AND PE_CTCODE = ? AND PE_PDATE >= ?");
    // The side's daily movements as the balances add them. %1 both tags the rows and names the
    // subquery, so the two copies get distinct aliases. Each copy binds code and lower day.
    const QString moves = QStringLiteral("SELECT '%1' AS K, IW_DATE AS D, IW_TOT AS A FROM (%2) AS M%1 "
                                         "WHERE IW_CTCODE = ? AND IW_PDATE >= ?");
    const QStringList parts = {vouchers.arg(QStringLiteral("S")), vouchers.arg(QStringLiteral("P")),
                               moves.arg(QStringLiteral("R"), SchemaViews::dailyMovementSelect(QStringLiteral("13"))),
                               moves.arg(QStringLiteral("Q"), SchemaViews::dailyMovementSelect(QStringLiteral("23"))),
                               QStringLiteral("SELECT 'C' AS K, '' AS D, 0 AS A FROM CT WHERE CT_CODE = ?")};
    const QString confirmed = QStringLiteral("0");
    // Thirteen values in placeholder order: four per voucher part, two per movement part and one
    // for the customer row.
    return Sql(parts.join(QStringLiteral(" UNION ALL ")),
               {QStringLiteral("13"), confirmed, code, lower, QStringLiteral("23"), confirmed, code, lower, code, lower,
                code, lower, code});
}

QString amountText(const hv::Decimal& v)
{
    return v.format(hv::session().gAmtFormat);
}

// A balance as CT_BALANCE_AT gives it, formatted; "" stays "".
QString balanceText(const QString& plain)
{
    return plain.isEmpty() ? QString() : amountText(hv::Decimal::value(plain));
}

bool sumLines()
{
    // Summing is on for any non-blank setting other than "0": " 1 " turns it on, while "" or "0"
    // leaves it off.
    const QString s = hv::session().gStmtSumLines.trimmed();
    return !s.isEmpty() && s != QLatin1String("0");
}

preview::ReportRecord lineRecord(const BillLine& l, bool formatQty)
{
    preview::ReportRecord rec;
    // The quantity is grouped for layout A and for lines of a summing read; otherwise it is the
    // plain decimal text.
    const QString qty = formatQty || l.summed ? l.qty.format(QStringLiteral("#,###")) : l.qty.toText();
    rec.set(QStringLiteral("COL0"), l.date);
    rec.set(QStringLiteral("COL1"), l.name);
    rec.set(QStringLiteral("COL2"), l.spec);
    rec.set(QStringLiteral("COL3"), qty + QLatin1Char(' ') + l.unit);
    rec.set(QStringLiteral("COL4"), l.price.format(kNumber));
    rec.set(QStringLiteral("COL5"), l.amount.format(kNumber));
    rec.set(QStringLiteral("COL6"), l.tax.format(kNumber));
    rec.set(QStringLiteral("COL7"), l.total().format(kNumber));
    return rec;
}

// What both layouts share: the lines, the title, the column caption, the header's fonts and its
// customer, period and own-company captions. False (with the print's state set) when there is
// nothing to show.
bool fillBill(preview::ReportPrint& p, const BillRequest& r, bool formatQty)
{
    if (!p.missingLayout.isEmpty())
        return false;
    std::vector<BillLine> lines;
    bool partyOk = false;
    QString error;
    // The party row is read only after the lines read succeeds. An error from either leaves the
    // print with that error and no lines.
    const BillParty party = ReadBillLines(r, &lines, &error) ? LOAD_BILL_PARTY(hv::session().gComCode, &partyOk, &error)
                                                             : BillParty{};
    if (!error.isEmpty()) {
        p.error = error;
        return false;
    }
    std::vector<preview::ReportRecord> recs;
    for (const BillLine& l : lines)
        recs.push_back(lineRecord(l, formatQty));
    // A bill with no lines marks the print empty. The header captions below are still set, but the
    // call answers false.
    p.empty = recs.empty();
    p.report.setRecords(std::move(recs));

    const QString head = QStringLiteral("Section4");
    // The column says "비고" only over the memos it shows: summed lines show the specification.
    if (hv::session().gBillSpecAsMemo == 1 && !sumLines())
        p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("Label39"), QStringLiteral("비고"));
    // Group i takes the session's font name and size at index i, from the title at 0 through the
    // phone labels at 5.
    const std::array<QStringList, 6> fonts = {
        QStringList{QStringLiteral("lblTitle")},
        QStringList{QStringLiteral("lblRctName")},
        QStringList{QStringLiteral("lblRctCEO"), QStringLiteral("lblTRctCEO")},
        QStringList{QStringLiteral("lblCTNO"), QStringLiteral("lblTCTNO")},
        QStringList{QStringLiteral("lblRctADDR"), QStringLiteral("lblTRctADDR")},
        QStringList{QStringLiteral("lblRctPhone"), QStringLiteral("lblTRctPhone")}};
    for (size_t i = 0; i < fonts.size(); ++i)
        for (const QString& name : fonts[i])
            p.report.setFont(head, name, hv::session().gPrintFontName[i], hv::session().gPrintFontSize[i]);
    p.report.setCaption(head, QStringLiteral("lblDATE"), QStringLiteral("청구기간 : ") + r.from + QStringLiteral(" ~ ") + r.to);
    p.report.setCaption(head, QStringLiteral("lblCTName"), r.customerName);
    p.report.setCaption(head, QStringLiteral("lblContents"),
                        QStringLiteral("당사와의 거래에 감사드리며  아래와 같이 청구합니다."));
    // The own-company captions come from the CT row read with the session's company code.
    p.report.setCaption(head, QStringLiteral("lblRctName"), party.name);
    p.report.setCaption(head, QStringLiteral("lblCTNO"), party.regNo);
    p.report.setCaption(head, QStringLiteral("lblRctPhone"), party.phone);
    p.report.setCaption(head, QStringLiteral("lblRctCEO"), party.ceo);
    p.report.setCaption(head, QStringLiteral("lblRctADDR"), party.address);
    return !p.empty;
}

const QString kTitle = QStringLiteral("청  구  서");

}  // namespace

BillSummary ReadBillSummary(const BillRequest& r)
{
    BillSummary s;
    const QDate start = QDate::fromString(r.from, kDay);
    // The opening balance is taken at the end of the day before the period; an unparsable from
    // gives an empty day.
    s.openingDate = start.isValid() ? start.addDays(-1).toString(kDay) : QString();
    bool ok0 = false, ok1 = false;
    s.opening = CT_BALANCE_AT(s.openingDate, r.customerCode, QString(), &ok0);
    s.closing = CT_BALANCE_AT(r.to, r.customerCode, QString(), &ok1);
    // Rows are read from the earlier of the two ends, so a reversed period still reads every row
    // after its end.
    const hv::ReadRows rows = hv::readRows(summaryQuery(r.customerCode, qMin(r.from, r.to)));
    if (!ok0 || !ok1 || !rows.ok) {
        // A failed balance read gets a fixed message; a failed query gives its own error.
        s.error = rows.ok ? QStringLiteral("거래처 잔액을 읽지 못했습니다.") : rows.error;
        return s;
    }
    s.ok = true;
    bool known = false, moved = false;
    hv::Decimal moves[2][2] = {};  // [in, after][receivable, payable]
    for (int i = 1; i <= rows.rows; ++i) {
        const QString kind = rows.at(i, 0), day = rows.at(i, 1);
        if (kind == QLatin1String("C")) {
            known = true;
            continue;
        }
        // Days compare as yyyy-MM-dd text, and rows before from are ignored. When from lies after
        // to, no row falls in the period, only after it.
        const bool in = day >= r.from && day <= r.to;
        const bool after = day > r.to;
        if (!in && !after)
            continue;
        moved = true;
        const hv::Decimal a = hv::Decimal::fromText(rows.at(i, 2));
        // 0 for a row in the period and 1 for one after it; the index picks the In or After sum
        // and the row of moves.
        const int when = in ? 0 : 1;
        if (kind == QLatin1String("S"))
            s.sums[when ? SalesAfter : SalesIn] += a;
        else if (kind == QLatin1String("P"))
            s.sums[when ? PurchasesAfter : PurchasesIn] += a;
        else
            moves[when][kind == QLatin1String("R") ? 0 : 1] += a;
    }
    // A side's movements are its vouchers less its settlements.
    s.sums[ReceiptsIn] = s.sums[SalesIn] - moves[0][0];
    // For example, after-period sales of 1000000 with receivable movements of 700000 give
    // after-period receipts of 300000.
    s.sums[ReceiptsAfter] = s.sums[SalesAfter] - moves[1][0];
    s.sums[PaymentsIn] = s.sums[PurchasesIn] - moves[0][1];
    s.sums[PaymentsAfter] = s.sums[PurchasesAfter] - moves[1][1];
    // Found needs both a customer row and at least one row in or after the period; otherwise no
    // summary lines are built.
    s.found = known && moved;

    if (s.found) {
        const QString period = r.from + QStringLiteral(" ~ ") + r.to;
        const QString after = r.to + kAfter;
        auto sum = [&s](BillSum k) { return amountText(s.sums[k]); };
        // Ten lines in layout order: the opening balance, the four period sums, the four
        // after-period sums and the balance at the end date.
        s.lines = {{QStringLiteral("전  기  이  월"), s.openingDate + kBlanks13, balanceText(s.opening)},
                   {QStringLiteral("기 간 매 출 액"), period, sum(SalesIn)},
                   {QStringLiteral("기 간 입 금 액"), period, sum(ReceiptsIn)},
                   {QStringLiteral("기 간 매 입 액"), period, sum(PurchasesIn)},
                   {QStringLiteral("기 간 지 급 액"), period, sum(PaymentsIn)},
                   {QStringLiteral("기간이후매출액"), after, sum(SalesAfter)},
                   {QStringLiteral("기간이후입금액"), after, sum(ReceiptsAfter)},
                   {QStringLiteral("기간이후매입액"), after, sum(PurchasesAfter)},
                   {QStringLiteral("기간이후지급액"), after, sum(PaymentsAfter)},
                   // The balance is taken at the end date, and the line says so: dated today it
                   // would read as today's balance, which the lines after the period show it is not.
                   {QStringLiteral("현  재  잔  액"), r.to + kBlanks13, balanceText(s.closing)}};
    }
    // The claimed amount is the closing balance, unless the period-only setting is 1 and the
    // request does not carry forward. Then it is the period's sales, or "0" when nothing was
    // found.
    const bool periodOnly = hv::session().gBillPeriodOnly == 1;
    if (!periodOnly || r.carryForward)
        s.claimed = balanceText(s.closing);
    else
        s.claimed = s.found ? amountText(s.sums[SalesIn]) : QStringLiteral("0");
    return s;
}

bool ReadBillLines(const BillRequest& r, std::vector<BillLine>* lines, QString* error)
{
    lines->clear();
    // Lines of the customer's GU "13" vouchers with PE_CK above "0" in the period. They are
    // ordered by day, item name, voucher and line, the order that summing merges into.
    const hv::ReadRows rows = hv::readRows(Sql(
        QStringLiteral("SELECT SUBSTR(PE.PE_PDATE, 1, 10), PS.PR_NAME, PS.PR_STD, PS.PS_MEMO, PS.PR_UNT, PS.PS_SQTY, "
                       "PE.PE_JR, PS.PS_UP, PS.PS_AMT, PS.PS_TAX "
                       "FROM PE INNER JOIN PS ON PS.PE_ID = PE.PE_ID "
                       "WHERE PE.PE_CTCODE = ? AND PE.PE_GU = ? AND PE.PE_CK > ? "
                       "AND SUBSTR(PE.PE_PDATE, 1, 10) BETWEEN ? AND ? "
                       "ORDER BY SUBSTR(PE.PE_PDATE, 1, 10), PS.PR_NAME, PE.PE_ID, PS.PS_NO"),
        {r.customerCode, QStringLiteral("13"), QStringLiteral("0"), r.from, r.to}));
    if (!rows.ok) {
        if (error)
            *error = rows.error;
        return false;
    }
    const bool summing = sumLines();
    const bool memo = hv::session().gBillSpecAsMemo == 1 && !summing;
    for (int i = 1; i <= rows.rows; ++i) {
        BillLine l;
        l.date = rows.at(i, 0);
        l.name = rows.at(i, 1);
        l.spec = memo ? rows.at(i, 3) : rows.at(i, 2);
        l.unit = rows.at(i, 4);
        l.qty = hv::Decimal::fromText(rows.at(i, 5));
        // A voucher whose JR is not "J" shows a negative quantity; price, amount and tax stay as
        // stored.
        if (rows.at(i, 6) != QLatin1String("J"))
            l.qty = -l.qty;
        l.price = hv::Decimal::fromText(rows.at(i, 7));
        l.amount = hv::Decimal::fromText(rows.at(i, 8));
        l.tax = hv::Decimal::fromText(rows.at(i, 9));
        if (summing) {
            // Equal lines of one day stand together; a line joins the first of its kind that day.
            auto same = std::find_if(lines->begin(), lines->end(), [&l](const BillLine& o) {
                return o.date == l.date && o.name == l.name && o.spec == l.spec && o.price == l.price &&
                       o.unit == l.unit;
            });
            if (same != lines->end()) {
                same->qty += l.qty;
                same->amount += l.amount;
                same->tax += l.tax;
                continue;
            }
            // Every line kept in a summing read is flagged, which makes lineRecord group its
            // quantity.
            l.summed = true;
        }
        lines->push_back(std::move(l));
    }
    return true;
}

BillParty LOAD_BILL_PARTY(const QString& customerCode, bool* ok, QString* error)
{
    BillParty party;
    const hv::ReadRows rows = hv::readRows(
        Sql(QStringLiteral("SELECT CT_NAME, CT_NO, CT_PHONE, CT_CEO, CT_FAX, "
                           "TRIM(TRIM(COALESCE(CT_ADDR1, '')) || ' ' || TRIM(COALESCE(CT_ADDR2, ''))) FROM CT WHERE CT_CODE = ?"),
            {customerCode}));
    // ok reflects only the query: a code with no CT row returns the default party, found not set,
    // and no error.
    hv::setFlag(ok, rows.ok);
    if (!rows.ok && error)
        *error = rows.error;
    if (rows.rows < 1)
        return party;
    party.found = true;
    party.name = rows.at(1, 0);
    party.regNo = rows.at(1, 1);
    party.phone = rows.at(1, 2);
    party.ceo = rows.at(1, 3);
    party.fax = rows.at(1, 4);
    party.address = rows.at(1, 5);
    return party;
}

preview::ReportPrint BillPrintA(const BillRequest& r, const BillSummary& summary, const QString& caption)
{
    // Layout A relies on a summary read by its caller; a failed summary sets the error and nothing
    // is filled.
    preview::ReportPrint p = preview::StartReportPrint(QStringLiteral("DR_REP_PE_22"), kTitle, caption);
    if (!summary.ok) {
        p.error = summary.error;
        return p;
    }
    if (!fillBill(p, r, true))
        return p;
    // The lines exist but no summary was found, so the print is marked empty.
    if (!summary.found) {
        p.empty = true;
        return p;
    }
    const QString head = QStringLiteral("Section4");
    for (size_t i = 0; i < summary.lines.size(); ++i) {
        // Line numbers have two digits: the first line fills lblDate01 and lblAMT01, the tenth
        // lblDate10 and lblAMT10.
        const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        p.report.setCaption(head, QStringLiteral("lblDate") + n, summary.lines[i].dateText);
        p.report.setCaption(head, QStringLiteral("lblAMT") + n, summary.lines[i].amountText);
    }
    p.report.setCaption(head, QStringLiteral("lblAMT"), summary.claimed);
    return p;
}

preview::ReportPrint BillPrintB(const BillRequest& r, const QString& caption)
{
    preview::ReportPrint p = preview::StartReportPrint(QStringLiteral("DR_REP_PE_22_02"), kTitle, caption);
    if (!p.missingLayout.isEmpty())
        return p;
    // Layout B reads its own summary, only after the layout is known to exist.
    const BillSummary s = ReadBillSummary(r);
    if (!s.ok) {
        p.error = s.error;
        return p;
    }
    if (!fillBill(p, r, false))
        return p;
    // The period's sales fill lblTOT. With carryForward, lblAMT shows the closing balance and
    // lblIWAMT the opening; otherwise lblAMT shows the period sales and lblIWAMT nothing.
    const QString period = amountText(s.sums[SalesIn]);
    p.report.setCaption(QStringLiteral("Section4"), QStringLiteral("lblAMT"),
                        r.carryForward ? balanceText(s.closing) : period);
    p.report.setCaption(QStringLiteral("Section5"), QStringLiteral("lblTOT"), period);
    p.report.setCaption(QStringLiteral("Section5"), QStringLiteral("lblIWAMT"),
                        r.carryForward ? balanceText(s.opening) : QString());
    return p;
}

}  // namespace receivables
