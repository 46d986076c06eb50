#pragma once
// The work database "WORK.MDB" beside the company database (data/WorkFile.h: its tables, made with
// every new company and at the first start where missing, and anew on request), and the report
// jobs that run a print's statements there and hand back its rows.
// Each job opens its own connection and closes it before it returns, whatever happened.
#include "data/Recordset.h"
#include "data/Sql.h"
#include "platform/Notice.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace upkeep {

// The options window's question before the work database is made anew ("작업파일 재생성").
inline const QString kWorkDbQuestion = QStringLiteral("작업파일을 임의대로 생성하지 마세요\r\r 작업파일을 생성시키겠습니까? ");
inline const QString kWorkDbQuestionTitle = QStringLiteral("작업파일 재생성");

// The seven tables in their order of creation (WorkFile::tableNames).
QStringList WorkTableNames();

// CreateDatabase: builds the work database of `folder` anew and empty (WorkFile::create).
std::vector<hv::Notice> CreateWorkDatabase(const QString& folder);

struct WorkReport {
    enum class Outcome { Opened, UnknownJob, Failed };
    Outcome outcome = Outcome::Failed;
    Recordset rs;                     // the job's rows, readable after the connection has closed
    std::vector<Recordset> children;  // "재고2": the rows of REP2 under each parent row, by position
    std::vector<hv::Notice> notices;  // "확인" (no work database) and "오류확인" (a statement failed)
};

// OPEN_WORK_REPORT: runs elements 1.. of the list on the work database of `folder` one by one,
// without a transaction (the first that fails ends the call; those before it stay done), then
// opens the job's rows. A job name that is not known (compared exactly) runs the statements and
// hands back an unopened recordset.
WorkReport OPEN_WORK_REPORT(const StatementList& statements, const QString& job, const QString& folder);

// The same on the database folder gDBPath.
WorkReport OPEN_WORK_REPORT(const StatementList& statements, const QString& job);

}  // namespace upkeep
