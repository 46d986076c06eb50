/*
 * Runs a print's prepared statements on a connection to the work database file, then picks the
 * job's fixed query by exact name and copies its rows into a Recordset that outlives the
 * connection. The connection is held by a unique_ptr, so it closes on every return path. For "재고2"
 * each parent row gets its own child query, and the children vector keeps one Recordset per parent
 * position. Failures become Critical notices; the outcome stays Failed unless a job name is
 * unknown or its rows were opened.
 */
#include "upkeep/WorkDatabase.h"

#include "data/Session.h"
#include "data/Schema.h"
#include "data/WorkFile.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>

namespace upkeep {

namespace {

// The rows of a query as a recordset that needs no connection.
bool readRows(QSqlQuery& q, Recordset& rs)
{
    // On a failed exec the recordset is left untouched; the caller reads the reason from the
    // query's lastError.
    if (!q.exec())
        return false;
    const QSqlRecord rec = q.record();
    QStringList names;
    std::vector<bool> numeric;
    for (int i = 0; i < rec.count(); ++i) {
        names << rec.fieldName(i);
        const int type = rec.field(i).metaType().id();
        // Only Int, LongLong and Double columns are flagged numeric; text, dates and any other
        // type count as non-numeric.
        numeric.push_back(type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Double);
    }
    std::vector<std::vector<QVariant>> rows;
    while (q.next()) {
        std::vector<QVariant> row;
        row.reserve(static_cast<size_t>(rec.count()));
        for (int i = 0; i < rec.count(); ++i) {
            const QVariant v = q.value(i);
            // A null value of any type is stored as an invalid QVariant, so the copied rows hold
            // no typed nulls.
            row.push_back(v.isNull() ? QVariant() : v);
        }
        rows.push_back(std::move(row));
    }
    rs.setup(names, numeric, std::move(rows), false);
    return true;
}

// One entry per report job: the name the caller passes and the SELECT run for it.
struct Job {
    const char* name;
    const char* command;
};

// The jobs and their commands ("재고2" is read in two levels below).
const Job kJobs[] = {
    {"핸디터미널", " select  KEYCODE,QTY from IVA "},
    {"재고1", " select col0,col1,col2,col3,col4,col5,col6,col7,col8,col9 from rep order by col0,col1"},
    {"거래처잔액", " select col0,col1,col2,col3,col4,col5,col6 from rep1 order by col0,col1"},
    {"합계잔액", " select col0,col1,col2,col3,col4,col5 from rep1 order by col5"},
    {"손익계산", " select col0,col1,col2,col3 from rep1 order by col3"},
    {"담당자별이익", " select col0,col1,col2,col3,col4,col5,col6,col7,col8,col9 from repST order by ID ASC "},
    {"재고2", " SELECT REP_CODE AS COL0,REP_NAME AS COL1,REP_STD AS COL2,SUM(REP_QTY) AS COL3,SUM(REP_AMT) AS COL20 "
              " FROM  REP2  GROUP BY REP_CODE,REP_NAME,REP_STD ORDER BY REP_NAME,REP_CODE "},
    {"담당자미수", " select col0,col1,col2,col3,col4,col5,col6,col7,col8 from stmisu order by col0 ASC "},
    {"월매출명세표", " select col0,col1,col2,col3,col4,col5,col6,col7,col8,col9,col10,col11,col12,col13,col14,col15,"
                     "col16,col17,col18,col19,col20 from reppe23 order by col0 asc "},
    {"월매출명세표엑셀",
     " select c0,c1,c2,c3,c4,c5,c6,c7,c8,c9,c10,key from ("
     " select col0 as c0,col1 as c1,col2 as c2,col3 as c3,col4 as c4,col5 as c5,col6 as c6,col7 as c7,col8 as c8,"
     "col9 as c9,col10 as c10,'1' as key from reppe23 "
     " Union All "
     " select col0 as c0,col11 as c1,col12 as c2,col13 as c3,col14 as c4,col15 as c5,col16 as c6,col17 as c7,"
     "col18 as c8,col19 as c9,col20 as c10,'2' as key from reppe23 "
     ") order by c0,key "},
};

// The child rows of "재고2": a product's rows, related by the product code alone.
const char* kStock2Children = " SELECT REP_CODE AS COL10,REP_QTY AS COL4,REP_UNT AS COL5,REP_QTY1 AS COL6,"
                              "REP_QTY2 AS COL7, REP_HCT AS COL8,REP_AMT AS COL9 FROM  REP2 WHERE REP_CODE IS ? "
                              "ORDER BY REP_NAME,REP_HCT";

}  // namespace

QStringList WorkTableNames()
{
    return WorkFile::tableNames();
}

std::vector<hv::Notice> CreateWorkDatabase(const QString& folder)
{
    return WorkFile::create(folder);
}

WorkReport OPEN_WORK_REPORT(const StatementList& statements, const QString& job, const QString& folder)
{
    WorkReport report;
    const QString file = WorkDbFile(folder);
    // A missing file is never made here: a new company and the first start make it, the options
    // window makes it anew.
    std::unique_ptr<WorkFile::Connection> conn;
    // A missing path or a folder under that name leaves conn empty, which takes the same notice
    // path as a failed open.
    if (QFileInfo(file).isFile())
        conn = std::make_unique<WorkFile::Connection>(file);
    if (!conn || !conn->isOpen()) {
        report.notices.push_back({QStringLiteral("작업DB에 연결할 수 없습니다.") + QString(16, QLatin1Char(' ')) +
                                      QStringLiteral("\r\r[보기]-[옵션]-[시스템] 에서 작업DB(WORK)를 생성하세요."),
                                  QStringLiteral("확인"), hv::MsgIcon::Critical});
        // The second notice comes only when there were statements to run, since the list is read
        // from index 1.
        if (statements.upperBound() >= 1)
            report.notices.push_back({QStringLiteral("작업DB가 열려 있지 않습니다."), QStringLiteral("오류확인"),
                                      hv::MsgIcon::Critical});
        return report;
    }
    QSqlDatabase db = conn->db();
    // Element 0 is never run; an upperBound below 1 runs nothing and goes straight to the job's
    // rows.
    for (int i = 1; i <= statements.upperBound(); ++i) {
        QSqlQuery q(db);
        bool ok = q.prepare(statements[i].text);
        // Values bind positionally, in the order they are stored.
        for (const QVariant& v : statements[i].params)
            q.addBindValue(v);
        ok = ok && q.exec();
        if (!ok) {
            // The driver's own text is preferred; Qt's combined text is the fallback when the
            // database gave none.
            report.notices.push_back({q.lastError().databaseText().isEmpty() ? q.lastError().text()
                                                                             : q.lastError().databaseText(),
                                      QStringLiteral("오류확인"), hv::MsgIcon::Critical});
            return report;
        }
    }
    const Job* found = nullptr;
    // Names are compared exactly, with no trimming or case folding.
    for (const Job& j : kJobs) {
        if (job == QString::fromUtf8(j.name))
            found = &j;
    }
    // Reached after every statement has already run, so an unknown name still leaves their effects
    // in the database.
    if (!found) {
        report.outcome = WorkReport::Outcome::UnknownJob;
        return report;
    }
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // A prepare failure and an exec failure both end here with the same lastError text.
    if (!q.prepare(QString::fromUtf8(found->command)) || !readRows(q, report.rs)) {
        report.notices.push_back({q.lastError().text(), QStringLiteral("오류확인"), hv::MsgIcon::Critical});
        return report;
    }
    if (job == QStringLiteral("재고2")) {
        // Walks the parent rows to eof; each parent adds exactly one child, so children[i] belongs
        // to parent row i.
        for (Recordset& parent = report.rs; !parent.eof(); parent.MoveNext()) {
            QSqlQuery c(db);
            c.setForwardOnly(true);
            // SQLite's IS also matches NULL to NULL, so parents without a product code still find
            // their rows.
            c.prepare(QString::fromLatin1(kStock2Children));
            // Column 0 of the parent query is REP_CODE, aliased COL0.
            c.addBindValue(parent.value(0));
            Recordset child;
            // A failed child query still pushes a default Recordset, which keeps positions
            // aligned.
            readRows(c, child);
            report.children.push_back(std::move(child));
        }
        // The walk left the parents at eof; the caller gets them from the first row.
        report.rs.MoveFirst();
    }
    report.outcome = WorkReport::Outcome::Opened;
    return report;
}

WorkReport OPEN_WORK_REPORT(const StatementList& statements, const QString& job)
{
    // Uses whatever database folder the session holds at the moment of the call.
    return OPEN_WORK_REPORT(statements, job, hv::session().gDBPath);
}

}  // namespace upkeep
