/*
 * Turns settlement lines into report grids and printable reports: a statement grouped by voucher,
 * one grouped by account head, a bill register and the settlement list print. statementLines
 * builds the one query both statements share, and their loops rely on its ORDER BY, walking runs
 * of consecutive rows that share a group key and closing each run with a subtotal, then a grand
 * total. Amounts are signed against the kind's normal side, except in the bill register, which
 * splits them into debit and credit columns. Each print function fills preview records and
 * captions only after its layout is found and its read succeeds.
 */
#include "settlement/SettlementReports.h"

#include "common/DbRead.h"
#include "data/Session.h"
#include "settlement/SettlementEntry.h"
#include "settlement/SettlementList.h"

namespace settlement {

namespace {

// The lines of a statement: the kind, the period on the stored ISO text, and the customer. The
// period picks the lines through the date index; an order by account is written "+column", so
// that the account index is never taken to walk the whole table in its order instead.
Sql statementLines(const ReportFilter& f, const QString& order)
{
    // The account name comes through a LEFT JOIN on the two head codes joined, so a line with no
    // FN row still appears with the name ''. Parameters follow the placeholders: from, the day
    // after to as an exclusive bound, then the kind.
    QString text = QStringLiteral(
        "SELECT SUBSTR(AC.AC_PDATE,1,10), AC.AC_ID, AC.AC_CTNAME, AC.AC_CTMAN, COALESCE(FN.FN_NAME,''), AC.AC_REM1, "
        "AC.AC_LINK, AC.AC_AMT, AC.AC_REM4, AC.AC_REM3, AC.AC_DC, AC.AC_FNCD1, AC.AC_FNCD2 "
        "FROM AC LEFT JOIN FN ON FN.FN_KEY = AC.AC_FNCD1 || AC.AC_FNCD2 "
        "WHERE AC.AC_PDATE >= ? AND AC.AC_PDATE < ? AND AC.AC_GU = ? ");
    QVariantList params = {f.from, hv::dayAfter(f.to), f.kind};
    if (!f.customerCode.isEmpty()) {
        text += QStringLiteral("AND AC.AC_CTCODE = ? ");
        params << f.customerCode;
    }
    return Sql(text + QStringLiteral("ORDER BY ") + order, params);
}

// Column positions of statementLines' SELECT; a change to either must keep the two in step.
enum Line { LDate, LId, LName, LMan, LAccountName, LRem1, LLink, LAmt, LRem4, LRem3, LDc, LFn1, LFn2 };

// The raw amount, negated unless the line's trimmed side is the normal one: for receipts (normal
// "D") a "C" line of 2500 gives -2500.
Amount signedAmount(const hv::ReadRows& r, int row, const QString& normal)
{
    const Amount a = readAmount(r.at(row, LAmt));
    return r.at(row, LDc).trimmed() == normal ? a : -a;
}

// Fills *r in any case; the error text is copied only on failure and only when a target is given.
bool read(const Sql& sql, hv::ReadRows* r, QString* error)
{
    *r = hv::readRows(sql);
    if (!r->ok && error)
        *error = r->error;
    return r->ok;
}

}  // namespace

// One data row per line in date, voucher and line order, a subtotal after each voucher and a grand
// total. Data rows show the unsigned amount while the subtotal signs it: a receipt with D 10000
// and C 2500 shows 10000 and 2500 and a subtotal of 7500.
hv::ReportGrid statementByVoucher(const ReportFilter& f)
{
    hv::ReportGrid rows;
    hv::ReadRows r;
    if (!read(statementLines(f, QStringLiteral("SUBSTR(AC.AC_PDATE,1,10), AC.AC_ID, AC.AC_NO")), &r, &rows.error))
        return rows;
    rows.ok = true;
    const QString normal = normalSide(f.kind);
    Amount total = 0;
    // The inner loop advances i; it always takes at least the row that opened the group, so the
    // outer loop always moves on.
    for (int i = 1; i <= r.rows;) {
        const QString date = r.at(i, LDate), id = r.at(i, LId);
        Amount settled = 0;
        // A group is a run of rows with the same date and voucher id, which the ORDER BY keeps
        // together.
        for (; i <= r.rows && r.at(i, LDate) == date && r.at(i, LId) == id; ++i) {
            rows.addData({date, id, QLatin1Char(' ') + r.at(i, LName), r.at(i, LMan), r.at(i, LAccountName),
                             r.at(i, LRem1), r.at(i, LLink), amountText(readAmount(r.at(i, LAmt))), r.at(i, LRem4),
                             r.at(i, LRem3)});
            settled += signedAmount(r, i, normal);
        }
        rows.addTotal({date, id, QStringLiteral("[소계]"), QString(), QString(), QString(), QString(),
                         amountText(settled), QString(), QString()});
        total += settled;
    }
    // A period with no line gets no grand total row, leaving the grid empty.
    if (!rows.rows.empty())
        rows.addTotal({QString(), QString(), QStringLiteral("총합계"), QString(), QString(), QString(), QString(),
                       amountText(total), QString(), QString()});
    return rows;
}

// Groups by account head pair and date, so an account with lines on two dates gets two subtotals,
// each carrying its line count; the grand total carries the count of all lines.
hv::ReportGrid statementByAccount(const ReportFilter& f)
{
    hv::ReportGrid rows;
    hv::ReadRows r;
    if (!read(statementLines(f, QStringLiteral("+AC.AC_FNCD1, +AC.AC_FNCD2, SUBSTR(AC.AC_PDATE,1,10), AC.AC_CTNAME, "
                                               "AC.AC_ID, AC.AC_NO")),
              &r, &rows.error))
        return rows;
    rows.ok = true;
    const QString normal = normalSide(f.kind);
    Amount total = 0;
    int count = 0;
    for (int i = 1; i <= r.rows;) {
        const QString fn1 = r.at(i, LFn1), fn2 = r.at(i, LFn2), date = r.at(i, LDate);
        const QString name = r.at(i, LAccountName);
        Amount settled = 0;
        int n = 0;
        for (; i <= r.rows && r.at(i, LFn1) == fn1 && r.at(i, LFn2) == fn2 && r.at(i, LDate) == date; ++i, ++n) {
            rows.addData({name, date, QLatin1Char(' ') + r.at(i, LName), r.at(i, LMan), r.at(i, LRem1),
                             r.at(i, LLink), amountText(readAmount(r.at(i, LAmt))), r.at(i, LRem4), r.at(i, LRem3)});
            settled += signedAmount(r, i, normal);
        }
        rows.addTotal({name, date, QStringLiteral("[소계]"), QString(), QString::number(n) + QStringLiteral("건"),
                         QString(), amountText(settled), QString(), QString()});
        total += settled;
        count += n;
    }
    if (!rows.rows.empty())
        rows.addTotal({QString(), QString(), QStringLiteral("총합계"), QString(),
                       QString::number(count) + QStringLiteral(" 건"), QString(), amountText(total), QString(),
                       QString()});
    return rows;
}

// Reads every line of one account head in the period, whatever its kind, optionally narrowed to
// one bill number in AC_LINK. Each amount lands in the debit or the credit column by its side; a
// side that is neither shows 0 in both and adds to neither total.
hv::ReportGrid billRegister(const ReportFilter& f)
{
    hv::ReportGrid rows;
    // The kind's serial is stored whole, so the whole code joins; a line of no known kind stays.
    // The period, not the account, picks the lines: a fixed period costs the same in any book.
    QString text = QStringLiteral(
        "SELECT SUBSTR(AC.AC_PDATE,1,10), AC.AC_ID, AC.AC_LINK, COALESCE(BAS.BS_NAME1,''), AC.AC_DC, AC.AC_AMT, "
        "AC.AC_REM4, AC.AC_REM2, AC.AC_BILLBAL, AC.AC_REM3, AC.AC_CTNAME, AC.AC_REM1 "
        "FROM AC LEFT JOIN BAS ON BAS.BAS_CODE = 'F5' || TRIM(AC.AC_BILLSPC) "
        "WHERE AC.AC_PDATE >= ? AND AC.AC_PDATE < ? AND +AC.AC_FNCD1 = ? ");
    QVariantList params = {f.from, hv::dayAfter(f.to), f.account};
    // The bill number is trimmed both for the test and for the compared value, so a number of
    // blanks only lists every bill.
    if (!f.billNumber.trimmed().isEmpty()) {
        text += QStringLiteral("AND AC.AC_LINK = ? ");
        params << f.billNumber.trimmed();
    }
    text += QStringLiteral("ORDER BY AC.AC_PDATE, AC.AC_ID, AC.AC_NO");
    hv::ReadRows r;
    if (!read(Sql(text, params), &r, &rows.error))
        return rows;
    rows.ok = true;
    Amount debit = 0, credit = 0;
    for (int i = 1; i <= r.rows; ++i) {
        const Amount a = readAmount(r.at(i, 5));
        const bool d = r.at(i, 4).trimmed() == QLatin1String("D");
        const bool c = r.at(i, 4).trimmed() == QLatin1String("C");
        rows.addData({r.at(i, 0), r.at(i, 1), r.at(i, 2), r.at(i, 3), amountText(d ? a : 0), amountText(c ? a : 0),
                         r.at(i, 6), r.at(i, 7), r.at(i, 8), r.at(i, 9), r.at(i, 10), r.at(i, 11)});
        debit += d ? a : 0;
        credit += c ? a : 0;
    }
    // Twelve empty cells, one per data column; only the label and the two sums are filled. Unlike
    // the statements, the total row is added even when no line was read.
    QStringList totalRow(12);
    totalRow[1] = QStringLiteral("[합계]");
    totalRow[4] = amountText(debit);
    totalRow[5] = amountText(credit);
    rows.addTotal(totalRow);
    return rows;
}

// Takes cell 5 of a grid row, trimmed, as a trade voucher id and looks up a PE voucher with that
// id and the kind's trade kind. An empty cell or a subtotal row gives ""; the grand total rows of
// both grids leave cell 5 empty, so they end there too.
QString tradeVoucherOfRow(const QString& kind, const QStringList& row)
{
    const QString link = row.value(5).trimmed();
    if (link.isEmpty() || row.value(2) == QStringLiteral("[소계]"))
        return QString();
    return hv::firstValue(
        Sql(QStringLiteral("SELECT PE_ID FROM PE WHERE PE_ID = ? AND PE_GU = ?"), {link, tradeKindOf(kind)}));
}

namespace {

// Field names are given as Latin-1 literals and set in the order listed.
preview::ReportRecord record(std::initializer_list<std::pair<const char*, QVariant>> fields)
{
    preview::ReportRecord r;
    for (const auto& f : fields)
        r.set(QString::fromLatin1(f.first), f.second);
    return r;
}

// The customer label of the statements: "전체", or the name after the code in the box.
QString customerLabel(const QString& filterText)
{
    const QString t = filterText.trimmed();
    // section(' ', 1) keeps everything after the first blank: "A01 North Store" gives "거래처: North
    // Store"; a text with no blank leaves the label with no name.
    return QStringLiteral("거래처: ") + (t.isEmpty() ? QStringLiteral("전체") : t.section(QLatin1Char(' '), 1).trimmed());
}

void finishStatement(preview::ReportPrint& p, const ReportFilter& f, const QString& pgid, const QString& ctLabel)
{
    // Landscape plus the period, program id, customer and company captions shared by both
    // statement prints; called after the records are set.
    p.report.landscape = true;
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblDate"),
                        QStringLiteral("(기간 :") + f.from + QStringLiteral(" ~ ") + f.to + QStringLiteral(")"));
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblPGID"), QStringLiteral("PGID :") + pgid);
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblCT"), ctLabel);
    p.report.setCaption(QStringLiteral("Section3"), QStringLiteral("lblRctname"), hv::session().gComName);
}

}  // namespace

preview::ReportPrint listPrint(const ReportFilter& f, const QString& caption)
{
    // The layout is looked up first; a missing layout or a failed read returns p as it stands,
    // with the reason in missingLayout or error.
    preview::ReportPrint p = preview::StartReportPrint(QStringLiteral("DR_FRM_PY"), caption, caption);
    hv::ReadRows r;
    if (!p.missingLayout.isEmpty() || !read(listQuery(f.kind, f.from, f.to, f.customerCode), &r, &p.error))
        return p;
    std::vector<preview::ReportRecord> recs;
    for (int i = 1; i <= r.rows; ++i)
        recs.push_back(record({{"COL0", r.at(i, 0)}, {"COL1", r.at(i, 1)}, {"COL2", r.at(i, 2)}, {"COL3", r.at(i, 3)},
                               {"COL4", amountText(readAmount(r.at(i, 4)))}, {"COL5", r.at(i, 5)}}));
    p.empty = recs.empty();
    p.report.setRecords(std::move(recs));
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblDate"),
                        QStringLiteral("(기간:") + f.from + QStringLiteral("~") + f.to + QStringLiteral(")"));
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblPGID"), QStringLiteral("PGID : DR_FRM_PY"));
    p.report.setCaption(QStringLiteral("Section3"), QStringLiteral("lblRctname"), hv::session().gComName);
    return p;
}

preview::ReportPrint voucherStatementPrint(const ReportFilter& f, const QString& caption, const QString& filterText)
{
    preview::ReportPrint p = preview::StartReportPrint(QStringLiteral("DR_REP_AC_01"), caption, caption);
    hv::ReadRows r;
    if (!p.missingLayout.isEmpty() ||
        !read(statementLines(f, QStringLiteral("SUBSTR(AC.AC_PDATE,1,10), AC.AC_ID, AC.AC_NO")), &r, &p.error))
        return p;
    const QString normal = normalSide(f.kind);
    std::vector<preview::ReportRecord> recs;
    for (int i = 1; i <= r.rows;) {
        const QString date = r.at(i, LDate), id = r.at(i, LId);
        // One parent per voucher, taking the customer name and person of its first line, with a
        // child per line; AC_AMT01 receives the signed sum once the children are in.
        preview::ReportRecord parent = record({{"AC_ID", id}, {"DATE01", date}, {"AC_CTNAME", r.at(i, LName)},
                                          {"AC_CTMAN", r.at(i, LMan)}});
        Amount settled = 0;
        for (; i <= r.rows && r.at(i, LDate) == date && r.at(i, LId) == id; ++i) {
            parent.children.push_back(record({{"AC_ID", id}, {"COL4", r.at(i, LRem1)}, {"COL5", r.at(i, LLink)},
                                              {"COL6", amountText(readAmount(r.at(i, LAmt)))},
                                              {"COL7", r.at(i, LRem4)}, {"COL8", r.at(i, LRem3)},
                                              {"COL9", r.at(i, LAccountName)}}));
            settled += signedAmount(r, i, normal);
        }
        parent.set(QStringLiteral("AC_AMT01"), amountText(settled));
        recs.push_back(std::move(parent));
    }
    p.empty = recs.empty();
    p.report.setRecords(std::move(recs));
    finishStatement(p, f, QStringLiteral("DR_REP_AC_01"), customerLabel(filterText));
    return p;
}

preview::ReportPrint accountStatementPrint(const ReportFilter& f, const QString& caption, const QString& filterText)
{
    preview::ReportPrint p = preview::StartReportPrint(QStringLiteral("DR_REP_AC_02"), caption, caption);
    hv::ReadRows r;
    if (!p.missingLayout.isEmpty() ||
        !read(statementLines(f, QStringLiteral("+AC.AC_FNCD1, +AC.AC_FNCD2, AC.AC_PDATE, AC.AC_CTNAME, AC.AC_ID, AC.AC_NO")),
              &r, &p.error))
        return p;
    const QString normal = normalSide(f.kind);
    std::vector<preview::ReportRecord> recs;
    for (int i = 1; i <= r.rows;) {
        // Unlike statementByAccount, the print groups on the head codes joined into one key and
        // not on the date, so each account yields one parent. pCOL1 counts only the lines that
        // carry a customer name, not every line.
        const QString key = r.at(i, LFn1) + r.at(i, LFn2), name = r.at(i, LAccountName);
        preview::ReportRecord parent = record({{"FN_NAME", name}, {"pCOL0", key}});
        Amount settled = 0;
        int named = 0;
        for (; i <= r.rows && r.at(i, LFn1) + r.at(i, LFn2) == key; ++i) {
            parent.children.push_back(record({{"FN_NAME", name}, {"COL0", r.at(i, LDate)}, {"COL1", r.at(i, LName)},
                                              {"COL2", r.at(i, LMan)}, {"COL3", r.at(i, LRem1)},
                                              {"COL4", r.at(i, LLink)}, {"COL5", amountText(readAmount(r.at(i, LAmt)))},
                                              {"COL6", r.at(i, LRem4)}, {"COL7", r.at(i, LRem3)}, {"COL8", key}}));
            settled += signedAmount(r, i, normal);
            named += r.at(i, LName).isEmpty() ? 0 : 1;
        }
        parent.set(QStringLiteral("pCOL1"), named);
        parent.set(QStringLiteral("pCOL2"), amountText(settled));
        recs.push_back(std::move(parent));
    }
    p.empty = recs.empty();
    p.report.setRecords(std::move(recs));
    finishStatement(p, f, QStringLiteral("DR_REP_AC_02"), customerLabel(filterText));
    return p;
}

preview::ReportPrint billRegisterPrint(const ReportFilter& f, const QString& caption, const QString& filterText)
{
    preview::ReportPrint p = preview::StartReportPrint(QStringLiteral("DR_REP_AC_10"), caption, caption);
    if (!p.missingLayout.isEmpty())
        return p;
    // Reuses the billRegister grid, so the print and the screen read the same lines; a failed read
    // surfaces as p.error.
    const hv::ReportGrid rows = billRegister(f);
    if (!rows.ok) {
        p.error = rows.error;
        return p;
    }
    std::vector<preview::ReportRecord> recs;
    for (size_t i = 0; i < rows.rows.size(); ++i) {
        if (rows.totalRow[i])
            continue;  // the grid's total row; the layout sums for itself
        const QStringList& row = rows.rows[i];
        preview::ReportRecord rec;
        // Each cell becomes COL0 to COL11 by its grid position.
        for (int c = 0; c < row.size(); ++c)
            rec.set(QStringLiteral("COL") + QString::number(c), row[c]);
        recs.push_back(std::move(rec));
    }
    p.empty = recs.empty();
    p.report.setRecords(std::move(recs));
    p.report.landscape = true;
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblDate"),
                        QStringLiteral("( 기간 : ") + f.from + QStringLiteral(" ~ ") + f.to + QStringLiteral(" )"));
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblPGID"), QStringLiteral("PGID : REP_AC_10"));
    // The bill number shows as typed when not blank, while the query compared it trimmed.
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblBILL"),
                        QStringLiteral("어음번호 : ") + (filterText.trimmed().isEmpty() ? QStringLiteral("전체") : filterText));
    p.report.setCaption(QStringLiteral("Section3"), QStringLiteral("lblRctname"), hv::session().gComName);
    return p;
}

}  // namespace settlement
