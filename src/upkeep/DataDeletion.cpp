/*
 * Builds the ordered list of DELETE statements, runs it on the session database inside one
 * Transaction, and turns the result into the closing message. DELETE_BUSINESS_DATA first checks
 * that each table exists, then deletes from it and records the row count. The first query or
 * delete that fails ends the loop, and the commit check decides the outcome.
 */
#include "upkeep/DataDeletion.h"

#include "data/Session.h"
#include "data/Transaction.h"
#include "data/VornDBPro.h"

namespace upkeep {

std::vector<std::pair<QString, Sql>> DataDeletionBatch(bool keepBaseData, bool keepDailyReports)
{
    std::vector<std::pair<QString, Sql>> batch;
    // Each entry pairs the table name, used in the existence check and the message, with its
    // statement.
    auto add = [&batch](const char* table, const char* sql) {
        batch.emplace_back(QString::fromLatin1(table), Sql(QString::fromLatin1(sql)));
    };
    add("AC", "DELETE FROM AC ");
    add("BF", "DELETE FROM BF ");
    add("MPE", "DELETE FROM MPE ");  // their lines mPS and terms mPM go with them (cascade)
    add("PE", "DELETE FROM PE ");    // their lines PS go with them (cascade)
    add("IV", "DELETE FROM IV ");
    add("TM", "DELETE FROM TM ");
    add("BIV", "DELETE FROM BIV ");
    add("DL", "DELETE FROM DL ");
    if (!keepBaseData) {
        add("UP", "DELETE FROM UP ");
        add("CTP", "DELETE FROM CTP ");
        add("CTM", "DELETE FROM CTM ");
        add("CTB", "DELETE FROM CTB ");
        // The IS NULL test is needed because NULL <> '1' is not true, so rows without a CT_FIX
        // would otherwise survive. Only rows marked '1' are kept.
        add("CT", "DELETE FROM CT WHERE CT_FIX <> '1'  OR CT_FIX IS NULL ");
        add("PT", "DELETE FROM PT ");
        add("PR", "DELETE FROM PR ");
    }
    if (!keepDailyReports)
        add("DREPORT", "DELETE FROM DREPORT ");
    return batch;
}

DataDeletionResult DELETE_BUSINESS_DATA(bool keepBaseData, bool keepDailyReports)
{
    DataDeletionResult result;
    if (!hv::session().gDBPro || !hv::session().gDBPro->isOpen()) {
        result.description = QStringLiteral("0 : 데이터베이스가 열려 있지 않습니다.");
        return result;
    }
    Transaction tx(*hv::session().gDBPro);
    for (const auto& [table, sql] : DataDeletionBatch(keepBaseData, keepDailyReports)) {
        std::vector<QVariantList> rows;
        // COLLATE NOCASE finds the table whatever case its stored name has. A table that is not
        // there goes to `skipped` instead of making its DELETE fail.
        if (!tx.query(Sql(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                          {table}),
                      &rows))
            break;
        if (rows.empty()) {
            result.skipped << table;
            continue;
        }
        int changes = 0;
        if (!tx.exec(sql, &changes))
            break;
        result.deleted.emplace_back(table, changes);
    }
    // Status is 1 only when no step failed and the commit went through. Otherwise the counts are
    // dropped, so a failed run reports only the error number and text.
    if (tx.ok() && tx.commit()) {
        result.status = 1;
        return result;
    }
    result.deleted.clear();
    result.description = QString::number(tx.errorNumber()) + QStringLiteral(" : ") + tx.errorText().trimmed();
    return result;
}

QString DataDeletionMessage(const DataDeletionResult& result)
{
    if (result.status != 1)
        return kDeletionFailed + QStringLiteral("\r MSG: ") + result.description;
    QStringList lines;
    // Each table becomes a line such as "AC 12건", and the lines are joined with commas in run
    // order.
    for (const auto& [table, rows] : result.deleted)
        lines << QStringLiteral("%1 %2건").arg(table).arg(rows);
    QString text = kDeletionDone + QStringLiteral("\r\r삭제: ") + lines.join(QStringLiteral(", "));
    if (!result.skipped.isEmpty())
        text += QStringLiteral("\r없는 테이블(건너뜀): ") + result.skipped.join(QStringLiteral(", "));
    return text;
}

}  // namespace upkeep
