/*
 * Turns a stored sheet into the table's 61 column texts and back. valuesOf lays out the save
 * order, columnList names COL0 to COL60 in that same order, and lineColumn gives the balance
 * cells' places when reading. A save appends one row through the session database's statement
 * batch; a load reads one row back by its rowid.
 */
#include "daily/DailyReportStore.h"

#include "common/DbRead.h"
#include "data/Clock.h"
#include "data/Session.h"
#include "data/VornDBPro.h"

#include <QStringList>

namespace daily {

namespace {

// 6 header texts, 5 blanks, 10 totals and 40 balance cells: 6 + 5 + 10 + 40 = 61.
constexpr int kColumns = 61;
constexpr int kMonthColumn = 11;
constexpr int kDayColumn = 16;

QStringList valuesOf(const StoredDailyReport& r)
{
    QStringList v;
    v << r.date << r.savedAt << r.userCode << r.userName << r.memoToday << r.memoNext;
    // Pads COL6 to COL10 so the month totals land on COL11.
    for (int i = 6; i < kMonthColumn; ++i)
        v << QString();
    for (const QString& cell : r.sheet.month)
        v << cell;
    for (const QString& cell : r.sheet.day)
        v << cell;
    for (const auto& line : r.sheet.lines)
        for (const QString& cell : line)
            v << cell;
    return v;
}

QString columnList()
{
    QStringList cols;
    for (int i = 0; i < kColumns; ++i)
        cols << QStringLiteral("COL%1").arg(i);
    return cols.join(QLatin1Char(','));
}

}  // namespace

bool saveDailyReport(StoredDailyReport* report, QString* error)
{
    VornDBPro* db = hv::session().gDBPro.get();
    if (!db || !db->isOpen()) {
        if (error)
            *error = QStringLiteral("데이터베이스가 열려 있지 않습니다.");
        return false;
    }
    // The stamp and user are written into *report before the insert, so they stay set even when
    // the insert then fails.
    report->savedAt = hv::clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    report->userCode = hv::session().gUserCode;
    report->userName = hv::session().gUserName;
    QVariantList params;
    for (const QString& v : valuesOf(*report))
        params << (v.isNull() ? QString(QLatin1String("")) : v);  // the empty text, never NULL
    QStringList marks;
    for (int i = 0; i < kColumns; ++i)
        marks << QStringLiteral("?");
    StatementList batch;
    batch.add(QStringLiteral("INSERT INTO DREPORT (%1) VALUES (%2)").arg(columnList(), marks.join(QLatin1Char(','))),
              params);
    db->PUT_DATA(batch);
    if (db->Status() != 1) {
        if (error)
            *error = db->Description();
        return false;
    }
    return true;
}

bool loadDailyReport(qint64 rowId, StoredDailyReport* report, QString* error)
{
    const hv::ReadRows r =
        hv::readRows(Sql(QStringLiteral("SELECT %1 FROM DREPORT WHERE rowid = ?").arg(columnList()), {rowId}));
    if (error)
        *error = r.ok ? QString() : r.error;
    // A missing row is not an error, since *error was just cleared. Data rows count from 1, so
    // r.at(1, ...) is the row the rowid picks.
    if (!r.ok || r.rows < 1)
        return false;
    *report = StoredDailyReport();
    report->rowId = rowId;
    report->date = r.at(1, 0);
    report->savedAt = r.at(1, 1);
    report->userCode = r.at(1, 2);
    report->userName = r.at(1, 3);
    report->memoToday = r.at(1, 4);
    report->memoNext = r.at(1, 5);
    for (int i = 0; i < DailyReportSheet::kTotals; ++i) {
        report->sheet.month[static_cast<size_t>(i)] = r.at(1, kMonthColumn + i);
        report->sheet.day[static_cast<size_t>(i)] = r.at(1, kDayColumn + i);
    }
    for (int l = 0; l < DailyReportSheet::kLines; ++l)
        for (int c = 0; c < DailyReportSheet::kLineCells; ++c)
            report->sheet.lines[static_cast<size_t>(l)][static_cast<size_t>(c)] = r.at(1, lineColumn(l, c));
    return true;
}

}  // namespace daily
