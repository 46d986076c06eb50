/*
 * Reads the vouchers whose due date (the first ten characters of PE_ACCK) lies in a period. It
 * turns them either into a flat list with group subtotals and a total, or into a banded print of
 * parent records with child rows. dueQuery builds one parameterised statement whose ORDER BY puts
 * each group's rows next to each other. Both ReadDueList and DuePrint depend on that order,
 * because groupKey only compares neighbouring rows. DuePrint calls ReadDueList itself, so the
 * print and the list read the same rows.
 */
#include "receivables/PaymentDueDates.h"

#include "common/DbRead.h"
#include "data/Session.h"

namespace receivables {

namespace {

// Result column positions, in the order of the SELECT list in dueQuery; changing one without the
// other misreads every field.
enum Col { CDue, CCode, CName, CMan, CPhone, CAmount, CId, CMemo };

Sql dueQuery(const DueFilter& f, DueBy by)
{
    // The LEFT JOIN keeps vouchers whose customer code has no CT row, and COALESCE gives them an
    // empty phone instead of NULL.
    QString text = QStringLiteral(
        "SELECT SUBSTR(PE.PE_ACCK, 1, 10), PE.PE_CTCODE, PE.PE_CTNAME, PE.PE_CTMAN, COALESCE(CT.CT_PHONE, ''), "
        "PE.PE_MISU, PE.PE_ID, PE.PE_MEMO "
        "FROM PE LEFT JOIN CT ON CT.CT_CODE = PE.PE_CTCODE "
        "WHERE SUBSTR(PE.PE_ACCK, 1, 10) BETWEEN ? AND ? AND PE.PE_GU = ? AND PE.PE_PAYGU = ? AND PE.PE_CK > ? ");
    // Values bind in the order of the '?' marks: the period bounds, then the three fixed filter
    // values. A condition appended later must push its value after these.
    QVariantList params = {f.from, f.to, QStringLiteral("13"), QStringLiteral("1"), QStringLiteral("0")};
    // An empty customer code adds no condition, so every customer is selected.
    if (!f.customerCode.isEmpty()) {
        text += QStringLiteral("AND PE.PE_CTCODE = ? ");
        params << f.customerCode;
    }
    // The sort starts with the group key of the arrangement (the date, or customer name then code)
    // and ends with PE_ID, so rows within a group keep one order. Name comes before code, but rows
    // of one code still stay together, so two customers of one name form separate adjacent groups.
    text += by == DueBy::Date
                ? QStringLiteral("ORDER BY SUBSTR(PE.PE_ACCK, 1, 10), PE.PE_CTNAME, PE.PE_CTCODE, PE.PE_ID")
                : QStringLiteral("ORDER BY PE.PE_CTNAME, PE.PE_CTCODE, SUBSTR(PE.PE_ACCK, 1, 10), PE.PE_ID");
    return Sql(text, params);
}

// Decides where a group ends: the due date text or the customer code, never the name.
QString groupKey(const DueRow& r, DueBy by)
{
    return by == DueBy::Date ? r.due : r.customerCode;
}

// Builds a report record from name/value pairs whose names are Latin-1 literals.
preview::ReportRecord record(std::initializer_list<std::pair<const char*, QVariant>> fields)
{
    preview::ReportRecord r;
    for (const auto& f : fields)
        r.set(QString::fromLatin1(f.first), f.second);
    return r;
}

}  // namespace

DueList ReadDueList(const DueFilter& f, DueBy by)
{
    DueList out;
    const hv::ReadRows r = hv::readRows(dueQuery(f, by));
    out.ok = r.ok;
    out.error = r.error;
    if (!r.ok)
        return out;
    // ReadRows is indexed from 1 through r.rows inclusive.
    for (int i = 1; i <= r.rows; ++i) {
        DueRow row;
        row.due = r.at(i, CDue);
        row.customerCode = r.at(i, CCode);
        row.customerName = r.at(i, CName);
        row.contact = r.at(i, CMan);
        row.phone = r.at(i, CPhone);
        row.amount = hv::Decimal::fromText(r.at(i, CAmount));
        row.voucherId = r.at(i, CId);
        row.memo = r.at(i, CMemo);
        out.rows.push_back(std::move(row));
    }
    // Running sum of the current group, reset after each group's last row. Example by date: 100
    // and 50 on one date, then 30 on the next, give groupSum 150 on the second row, 30 on the
    // third, and total 180.
    hv::Decimal group = 0;
    for (size_t i = 0; i < out.rows.size(); ++i) {
        DueRow& row = out.rows[i];
        group += row.amount;
        out.total += row.amount;
        // A row closes its group when it is the last row or the next row has a different key. This
        // is correct only because the query sorted by that key first.
        if (i + 1 == out.rows.size() || groupKey(out.rows[i + 1], by) != groupKey(row, by)) {
            row.lastOfGroup = true;
            row.groupSum = group;
            group = 0;
        }
    }
    return out;
}

preview::ReportPrint DuePrint(const DueFilter& f, DueBy by, const QString& caption, const QString& boxText)
{
    const bool byDate = by == DueBy::Date;
    // The layout name and the title suffix both follow the arrangement.
    preview::ReportPrint p = preview::StartReportPrint(
        byDate ? QStringLiteral("DR_REP_PE_21_02") : QStringLiteral("DR_REP_PE_21_01"),
        caption + (byDate ? QStringLiteral("(일자별)") : QStringLiteral("(거래처별)")), caption);
    p.report.tag = caption;
    // Without a layout nothing is read from the database; the print is returned with only its
    // missing layout set.
    if (!p.missingLayout.isEmpty())
        return p;
    const DueList list = ReadDueList(f, by);
    if (!list.ok) {
        p.error = list.error;
        return p;
    }
    std::vector<preview::ReportRecord> recs;
    for (const DueRow& row : list.rows) {
        // A new parent starts whenever the key stored under KEY in the last parent differs from
        // this row's key. Keeping the key inside the record means no separate state is needed.
        if (recs.empty() || recs.back().value(QStringLiteral("KEY")).toString() != groupKey(row, by)) {
            recs.push_back(byDate ? record({{"PE_ACCK", row.due}})
                                  : record({{"PE_CTCODE", row.customerCode}, {"COL0", row.customerName},
                                            {"COL4", row.phone}}));
            recs.back().set(QStringLiteral("KEY"), groupKey(row, by));
        }
        preview::ReportRecord& parent = recs.back();
        // Each voucher becomes a child of the current parent, with its amount as decimal text.
        parent.children.push_back(
            byDate ? record({{"PE_ACCK", row.due}, {"PE_CTNAME", row.customerName}, {"PE_CTMAN", row.contact},
                             {"CT_PHONE", row.phone}, {"COL5", row.amount.toText()}, {"PE_MEMO", row.memo}})
                   : record({{"PE_CTCODE", row.customerCode}, {"COL2", row.due}, {"COL3", row.contact},
                             {"COL5", row.amount.toText()}, {"COL7", row.memo}}));
        // The group subtotal goes onto the parent as COL1 when the row that ReadDueList marked as
        // last is reached.
        if (row.lastOfGroup)
            parent.set(QStringLiteral("COL1"), row.groupSum.toText());
    }
    // empty is set when no voucher matched; the captions below are set either way.
    p.empty = recs.empty();
    p.report.setRecords(std::move(recs));
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblDate"),
                        QStringLiteral("(기간:") + f.from + QStringLiteral(" ~ ") + f.to + QStringLiteral(")"));
    // A blank box prints "전체보기"; otherwise the trimmed text as typed is printed, not the filter's
    // code.
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblCT"),
                        QStringLiteral("거래처 : ") +
                            (boxText.trimmed().isEmpty() ? QStringLiteral("전체보기") : boxText.trimmed()));
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblPGID"), QStringLiteral("PGID:REP_PE_21"));
    p.report.setCaption(QStringLiteral("Section3"), QStringLiteral("lblRctname"), hv::session().gComName);
    return p;
}

}  // namespace receivables
