/*
 * Builds the daily sales summary in stages over one DailySummary, each stage stopping on a failed
 * read that read() has already recorded in it. dailyRows lists the day-and-customer records,
 * fillBalances adds each record's end-of-day receivable balance, the loop in ComputeDailySummary
 * interleaves the [일계] and [누계] rows, and fillClasses and fillSideTotal fill the panel.
 * DailySummaryPrint works apart from these: it copies the grid into WORK and builds the
 * DR_REP_DAY_02 print from it.
 */
#include "daily/DailySummary.h"

#include "common/Balances.h"
#include "common/DbRead.h"
#include "data/Session.h"
#include "data/VornDBPro.h"
#include "lookup/DailySummaryWork.h"
#include "platform/Grid.h"

#include <QDate>
#include <map>

namespace daily {

namespace {

// The captions of the total rows; totalRow picks the row kind by comparing against kDayTotal.
const QString kDayTotal = QStringLiteral("[일계]");
const QString kCumulative = QStringLiteral("[누계]");

hv::Decimal number(const QString& text)
{
    return hv::Decimal::fromText(text);
}

// Reads into *r and, on failure, marks out failed with the read's error; callers return as soon as
// this is false.
bool read(const Sql& sql, hv::ReadRows* r, DailySummary* out)
{
    *r = hv::readRows(sql);
    if (!r->ok) {
        out->ok = false;
        out->error = r->error;
    }
    return r->ok;
}

// One record per day and customer of the period: the day, the name, the product text, the two
// classes' sales, the receipts and the customer code.
Sql dailyRows(const DailySummaryFilter& f)
{
    // The product text is the greatest COL2 of the group plus "  외 n" for the other n lines, so
    // three lines give the name and "  외 2". The rows come sorted by day, which fillBalances and
    // the total loop rely on.
    QString text = QStringLiteral(
        "SELECT SUBSTR(L.COL0,1,10), CT.CT_NAME, "
        "MAX(L.COL2) || CASE WHEN COUNT(*) <> 1 THEN '  외 ' || (COUNT(*) - 1) ELSE '' END, "
        "SUM(CASE WHEN L.COL1 = '매    출' THEN L.COL3 ELSE 0 END), "
        "SUM(CASE WHEN L.COL1 = '매    출' THEN L.COL4 ELSE 0 END), "
        "SUM(CASE WHEN L.COL1 = '매출정산' THEN L.COL5 ELSE 0 END), L.COL7 "
        "FROM PeAC_List13_SUM AS L INNER JOIN CT ON L.COL7 = CT.CT_CODE "
        "WHERE SUBSTR(L.COL0,1,10) BETWEEN ? AND ? ");
    QVariantList params = {f.from, f.to};
    // An empty code leaves out the customer condition, so every customer is listed.
    if (!f.customerCode.isEmpty()) {
        text += QStringLiteral("AND L.COL7 = ? ");
        params << f.customerCode;
    }
    text += QStringLiteral("GROUP BY SUBSTR(L.COL0,1,10), CT.CT_NAME, L.COL7 ORDER BY SUBSTR(L.COL0,1,10), CT.CT_NAME, L.COL7");
    return Sql(text, params);
}

// The receivable balances of the listed customers at the end of each listed day: per base year
// of the days, the opening amounts with the movements before the first listed day in one read,
// then the movements through the last day in another, run forward in order.
bool fillBalances(const DailySummaryFilter& f, std::vector<DailySummaryRow>& rows, DailySummary* out)
{
    std::vector<DailySummaryRow*> details;
    for (DailySummaryRow& r : rows)
        details.push_back(&r);
    // details is in date order, so each pass takes the run of consecutive rows of one calendar
    // year and reads once for it; rows of 2023-12-31 and 2024-01-02 make two passes, each with its
    // own base.
    size_t at = 0;
    while (at < details.size()) {
        const QString year = details[at]->date.left(4);
        bool ok = true;
        // A failed base lookup reports the database's own description.
        const QString base = BF_BASE_YEAR(details[at]->date, &ok);
        if (!ok) {
            out->ok = false;
            out->error = hv::session().gDBPro->Description();
            return false;
        }
        size_t end = at;
        while (end < details.size() && details[end]->date.left(4) == year)
            ++end;
        const QString firstDay = details[at]->date;
        const QString lastDay = details[end - 1]->date;
        QString customer;
        // Opening is the base year's amounts in IW13 plus every toPEAC13 movement from the base up
        // to, but not including, the first listed day. The customer parameter goes last because
        // its condition follows the inner selects.
        QVariantList openParams = {base.left(4), base, firstDay};
        if (!f.customerCode.isEmpty())
            customer = QStringLiteral(" AND C = ?");
        QString openText = QStringLiteral(
            "SELECT C, SUM(A) FROM (SELECT IW_CTCODE AS C, IW_AMT AS A FROM IW13 WHERE IW_YYYY = ? "
            "UNION ALL SELECT IW_CTCODE, IW_TOT FROM toPEAC13 WHERE IW_DATE >= ? AND IW_DATE < ?) "
            "WHERE 1 = 1") + customer + QStringLiteral(" GROUP BY C");
        // Movements from the first through the last listed day, sorted by date so that one cursor
        // can walk them.
        QVariantList moveParams = {firstDay, lastDay};
        QString moveText = QStringLiteral("SELECT IW_DATE, IW_CTCODE, IW_TOT FROM toPEAC13 "
                                          "WHERE IW_DATE >= ? AND IW_DATE <= ?");
        if (!f.customerCode.isEmpty()) {
            openParams << f.customerCode;
            moveText += QStringLiteral(" AND IW_CTCODE = ?");
            moveParams << f.customerCode;
        }
        moveText += QStringLiteral(" ORDER BY IW_DATE");
        hv::ReadRows opening, moves;
        if (!read(Sql(openText, openParams), &opening, out) || !read(Sql(moveText, moveParams), &moves, out))
            return false;
        // counted marks customers that have an opening amount or a movement so far; a customer
        // with neither keeps its balance empty rather than zero.
        std::map<QString, hv::Decimal> balance;
        std::map<QString, bool> counted;
        for (int i = 1; i <= opening.rows; ++i) {
            balance[opening.at(i, 0)] = number(opening.at(i, 1));
            counted[opening.at(i, 0)] = true;
        }
        int m = 1;
        for (size_t k = at; k < end; ++k) {
            DailySummaryRow& r = *details[k];
            // m never goes back: each row takes the movements dated up to and including its day.
            // With movements on 03 and 05, a row of 04 takes only the 03 one, and a later row of
            // 05 then adds the 05 one. Dates compare as YYYY-MM-DD text.
            for (; m <= moves.rows && moves.at(m, 0).left(10) <= r.date; ++m) {
                balance[moves.at(m, 1)] += number(moves.at(m, 2));
                counted[moves.at(m, 1)] = true;
            }
            if (counted[r.customerCode])
                r.balance = balance[r.customerCode];
        }
        at = end;
    }
    return true;
}

bool fillClasses(const DailySummaryFilter& f, DailySummaryPanel& panel, DailySummary* out)
{
    const QString month = f.to.left(7);
    // Per side (13 sales, 23 purchases), columns 1-2 cover the range from the start of the
    // from-year through to, columns 3-4 only to's month, and columns 5-6 only to itself. The lower
    // bound f.from.left(4), such as "2024", sorts before every date of that year.
    const Sql sql(QStringLiteral(
                      "SELECT PE.PE_GU, "
                      "SUM(CASE WHEN PR.KIND_CODE = 'B001' THEN PS_AMT + PS_TAX ELSE 0 END), "
                      "SUM(CASE WHEN PR.KIND_CODE = 'B002' THEN PS_AMT + PS_TAX ELSE 0 END), "
                      "SUM(CASE WHEN SUBSTR(PE.PE_PDATE,1,7) = ? AND PR.KIND_CODE = 'B001' THEN PS_AMT + PS_TAX ELSE 0 END), "
                      "SUM(CASE WHEN SUBSTR(PE.PE_PDATE,1,7) = ? AND PR.KIND_CODE = 'B002' THEN PS_AMT + PS_TAX ELSE 0 END), "
                      "SUM(CASE WHEN SUBSTR(PE.PE_PDATE,1,10) = ? AND PR.KIND_CODE = 'B001' THEN PS_AMT + PS_TAX ELSE 0 END), "
                      "SUM(CASE WHEN SUBSTR(PE.PE_PDATE,1,10) = ? AND PR.KIND_CODE = 'B002' THEN PS_AMT + PS_TAX ELSE 0 END) "
                      "FROM (PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID) INNER JOIN PR ON PS.PR_CODE = PR.PR_CODE "
                      "WHERE PE.PE_GU IN ('13','23') AND PE.PE_CK > '0' "
                      "AND SUBSTR(PE.PE_PDATE,1,10) BETWEEN ? AND ? GROUP BY PE.PE_GU"),
                  {month, month, f.to, f.to, f.from.left(4), f.to});
    hv::ReadRows r;
    if (!read(sql, &r, out))
        return false;
    for (int i = 1; i <= r.rows; ++i) {
        // Reordered so that [0] is the day, [1] the month and [2] the year, as DailySummaryPanel
        // documents.
        std::array<ClassPair, 3> figures = {ClassPair{number(r.at(i, 5)), number(r.at(i, 6))},
                                            ClassPair{number(r.at(i, 3)), number(r.at(i, 4))},
                                            ClassPair{number(r.at(i, 1)), number(r.at(i, 2))}};
        // The WHERE admits only 13 and 23, so anything other than 13 is purchases; a side with no
        // lines keeps its optional empty.
        if (r.at(i, 0) == QLatin1String("13"))
            panel.sales = figures;
        else
            panel.purchases = figures;
    }
    return true;
}

// The opening amounts of every customer for the base year plus their movements through the end
// date, on one side.
bool fillSideTotal(const QString& base, const QString& to, const QString& side, std::optional<hv::Decimal>& total,
                   DailySummary* out)
{
    // side picks the tables, IW13/toPEAC13 or IW23/toPEAC23; the movements run from the base
    // through the end date inclusive.
    const Sql sql(QStringLiteral("SELECT SUM(A) FROM (SELECT IW_AMT AS A FROM IW%1 WHERE IW_YYYY = ? "
                                 "UNION ALL SELECT IW_TOT FROM toPEAC%1 WHERE IW_DATE BETWEEN ? AND ?)")
                      .arg(side),
                  {base.left(4), base, to});
    hv::ReadRows r;
    if (!read(sql, &r, out))
        return false;
    // An empty sum text leaves the total unset rather than zero.
    if (r.rows > 0 && !r.at(1, 0).isEmpty())
        total = number(r.at(1, 0));
    return true;
}

DailySummaryRow totalRow(const QString& caption, const hv::Decimal& a, const hv::Decimal& b, const hv::Decimal& c)
{
    DailySummaryRow t;
    t.kind = caption == kDayTotal ? DailySummaryRowKind::DayTotal : DailySummaryRowKind::Cumulative;
    t.date = caption;
    t.first = a;
    t.second = b;
    t.receipts = c;
    return t;
}

}  // namespace

DailySummary ComputeDailySummary(const DailySummaryFilter& f)
{
    DailySummary out;
    hv::ReadRows r;
    if (!read(dailyRows(f), &r, &out))
        return out;
    std::vector<DailySummaryRow> details;
    for (int i = 1; i <= r.rows; ++i) {
        DailySummaryRow d;
        d.date = r.at(i, 0);
        d.customer = r.at(i, 1);
        d.product = r.at(i, 2);
        d.first = number(r.at(i, 3));
        d.second = number(r.at(i, 4));
        d.receipts = number(r.at(i, 5));
        d.customerCode = r.at(i, 6);
        details.push_back(d);
    }
    // Counts the detail rows only, before any total row is added.
    out.panel.count = static_cast<long long>(details.size());
    if (!fillBalances(f, details, &out))
        return out;

    hv::Decimal cum[3];
    hv::Decimal day[3];
    // Adds a [일계] row whenever the next detail has another date or the list ends, then rolls the
    // day sums into cum. Receipts of 100 and 50 on day 05 and 30 on day 06 give [일계] 150, [일계] 30
    // and [누계] 180.
    for (size_t i = 0; i < details.size(); ++i) {
        const DailySummaryRow& d = details[i];
        day[0] += d.first;
        day[1] += d.second;
        day[2] += d.receipts;
        out.rows.push_back(d);
        if (i + 1 == details.size() || details[i + 1].date != d.date) {
            out.rows.push_back(totalRow(kDayTotal, day[0], day[1], day[2]));
            for (int k = 0; k < 3; ++k) {
                cum[k] += day[k];
                day[k] = 0;
            }
        }
    }
    if (!details.empty()) {
        // The last row pushed is the final [일계], so this is the last day's receipts, 30 in that
        // example; with no details it stays unset and no [누계] row is added.
        out.panel.lastDayReceipts = out.rows.back().receipts;
        out.rows.push_back(totalRow(kCumulative, cum[0], cum[1], cum[2]));
    }

    // Failures from here on return the rows already built, with ok false.
    if (!fillClasses(f, out.panel, &out))
        return out;
    bool ok = true;
    // The panel totals use the base of the end date, not the base of each listed day.
    const QString base = BF_BASE_YEAR(f.to, &ok);
    if (!ok) {
        out.ok = false;
        out.error = hv::session().gDBPro->Description();
        return out;
    }
    if (!fillSideTotal(base, f.to, QStringLiteral("13"), out.panel.receivables, &out) ||
        !fillSideTotal(base, f.to, QStringLiteral("23"), out.panel.payables, &out))
        return out;
    return out;
}

preview::ReportPrint DailySummaryPrint(const hv::Grid& grid, const DailySummaryPrintHead& head)
{
    const QString layout = QStringLiteral("DR_REP_DAY_02");
    preview::ReportPrint p = preview::StartReportPrint(layout, QStringLiteral("일일 판매내역 집계"));
    p.whenEmpty = {preview::kNothingToPrint, QStringLiteral("확인"), hv::MsgIcon::Information};
    // A missing layout returns at once, with the empty-print message already set.
    if (!p.missingLayout.isEmpty())
        return p;
    QString error;
    // The grid is copied into WORK first, and the print reads its rows back from there.
    if (!lookup::FillDailySummaryWork(grid, lookup::DailySummaryWorkColumns(), &error)) {
        p.whenEmpty = {QStringLiteral("임시파일생성에 실패해습니다.\r\r") + error, QStringLiteral("오류"),
                       hv::MsgIcon::Critical};
        return p;
    }
    // COL11 gives the print's row order; row 0 of the read holds the column names, which become
    // each record's field names.
    const hv::ReadRows r =
        hv::readRows(Sql(QStringLiteral(" SELECT COL0,COL1,COL2,COL7,COL8,COL9,COL10 FROM WORK ORDER BY COL11 ")));
    if (!r.ok) {
        p.error = r.error;
        return p;
    }
    std::vector<preview::ReportRecord> records;
    for (int i = 1; i <= r.rows; ++i) {
        preview::ReportRecord rec;
        for (int c = 0; c < r.cols; ++c)
            rec.set(r.at(0, c), r.at(i, c));
        records.push_back(std::move(rec));
    }
    p.empty = records.empty();
    p.report.setRecords(std::move(records));
    p.report.landscape = true;
    const QString s4 = QStringLiteral("Section4");
    p.report.setCaption(s4, QStringLiteral("lblDate"), QStringLiteral("일자 : ") + head.from + QStringLiteral(" ~ ") + head.to);
    p.report.setCaption(s4, QStringLiteral("lblCT"),
                        head.customerBox.isEmpty() ? QString() : QStringLiteral("거래처:") + head.customerBox);
    p.report.setCaption(s4, QStringLiteral("lblPGID"), QStringLiteral("PGID:") + layout);
    p.report.setCaption(QStringLiteral("Section3"), QStringLiteral("lblRctname"), hv::session().gComName);
    // Section5 labels lbl1 to lbl16 take the panel texts in order, with k = 0 giving lbl1.
    for (size_t k = 0; k < head.panelTexts.size(); ++k)
        p.report.setCaption(QStringLiteral("Section5"), QStringLiteral("lbl%1").arg(k + 1), head.panelTexts[k]);
    return p;
}

}  // namespace daily
