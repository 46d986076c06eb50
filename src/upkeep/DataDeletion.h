#pragma once
// Deleting all business data of the company database (the window "자료삭제"): vouchers with
// their lines, stock movements, settlements, tax invoices, order documents, opening balances and
// opening stock, and on request the base data and the daily reports. One transaction on gDBPro:
// all or nothing. A table named in the list that the database does not hold is passed over, not
// a failure; the outcome says how many rows each table gave up.
#include "data/Sql.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace upkeep {

inline const QString kDeletionQuestion = QStringLiteral("자료를 삭제하시겠습니까?") + QString(20, QLatin1Char(' ')) +
                                         QStringLiteral("\r\r 등록된 모든자료가 삭제됩니다.") +
                                         QString(24, QLatin1Char(' '));
inline const QString kDeletionQuestionTitle = QStringLiteral("삭제확인");
inline const QString kDeletionDone = QStringLiteral("저장이 완료되었습니다.") + QString(23, QLatin1Char(' '));
inline const QString kDeletionFailed = QStringLiteral("저장이 실패하였습니다.");

// The statements in the order they run, each with the table it empties: AC, BF, MPE, PE, IV, TM,
// BIV, DL always; UP, CTP, CTM, CTB, CT (all but the own company), PT, PR unless the base data are
// kept; DREPORT unless the daily reports are kept.
std::vector<std::pair<QString, Sql>> DataDeletionBatch(bool keepBaseData, bool keepDailyReports);

struct DataDeletionResult {
    int status = 0;                                  // 1 done, 0 rolled back
    QString description;                             // the failure, as PUT_DATA words it
    std::vector<std::pair<QString, int>> deleted;    // table and rows deleted, in order
    QStringList skipped;                             // tables the database does not hold
};

// Runs the batch in one transaction on gDBPro.
DataDeletionResult DELETE_BUSINESS_DATA(bool keepBaseData, bool keepDailyReports);

// The message after a run: the done or failed text, then what was deleted.
QString DataDeletionMessage(const DataDeletionResult& result);

}  // namespace upkeep
