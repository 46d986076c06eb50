#include "maintenance/ViewRebuild.h"

#include "data/DataArray.h"
#include "data/Session.h"
#include "data/KeptBalances.h"
#include "data/KeptFigures.h"
#include "data/KeptStockMonths.h"
#include "data/Recordset.h"
#include "data/Schema.h"
#include "data/SchemaViews.h"
#include "data/VornDBPro.h"

#include <QMap>
#include <QRegularExpression>

namespace maintenance {

namespace {

const QStringList kIvKey = {QStringLiteral("PE_ID"), QStringLiteral("PS_NO"), QStringLiteral("IV_HCTCODE")};

// The views the rebuild drops and creates again, in the order of their creation: the ledger and
// lot-stock views before the key of IV is rebuilt, the summary and stock views that read IV
// after it, and the stock view IVA last, in the form the caller chose.
const QStringList kViewsBeforeIvKey = {
    QStringLiteral("PEAC_LIST"), QStringLiteral("PeAC_List13"), QStringLiteral("PeAC_List23"),
    QStringLiteral("toAC"),      QStringLiteral("toAC15"),      QStringLiteral("toAC25"),
    QStringLiteral("sumAC15"),   QStringLiteral("sumAC25"),     QStringLiteral("toPE"),
    QStringLiteral("LOT_IVA")};
const QStringList kViewsAfterIvKey = {QStringLiteral("PeAC_List13_SUM"), QStringLiteral("IVASTD"),
                                      QStringLiteral("TINUP"),           QStringLiteral("IVIN"),
                                      QStringLiteral("IVIN23"),          QStringLiteral("YYCT23")};
const QString kStockView = QStringLiteral("IVA");
// Views dropped and created one after the other at the end of the list.
const QStringList kViewsRecreatedLast = {QStringLiteral("ZIPD"), QStringLiteral("YYPR13B")};

void add(const QString& text, const QString& label, ViewBatch& batch)
{
    batch.statements.add(Sql(text));
    batch.labels << label;
}

void addDrop(const QString& view, ViewBatch& batch)
{
    add(SchemaViews::dropStatement(view), view + QStringLiteral(" 뷰 삭제"), batch);
}

void addCreate(const QString& view, ViewBatch& batch)
{
    add(SchemaViews::createStatement(view), view + QStringLiteral(" 뷰 생성"), batch);
}

// A table dropped to be emptied is created again at once, in the shape of a new company: the
// upgrade runs only the steps a database has not passed, and the prints read the table.
void addDropAndCreate(const QString& table, ViewBatch& batch)
{
    add(QStringLiteral("DROP TABLE IF EXISTS ") + table, table + QStringLiteral(" 테이블 삭제"), batch);
    for (const QString& s : Schema::createStatements(table))
        add(s, table + QStringLiteral(" 테이블 생성"), batch);
}

// Number of key values of IV held by more than one row; -1 when the count cannot be read.
// Rows with an empty key column are left out, as a unique index lets them be.
int duplicateIvKeys()
{
    Recordset rs = hv::session().gDBPro->GET_RS(Sql(QStringLiteral(
        "SELECT COUNT(*) FROM (SELECT PE_ID, PS_NO, IV_HCTCODE FROM IV "
        "WHERE PE_ID IS NOT NULL AND PS_NO IS NOT NULL AND IV_HCTCODE IS NOT NULL "
        "GROUP BY PE_ID, PS_NO, IV_HCTCODE HAVING COUNT(*) > 1) AS D")));
    if (hv::session().gDBPro->Status() != 1 || !rs.isOpen() || rs.eof())
        return -1;
    return rs.value(0).toInt();
}

// True when IV carries a unique key on exactly (PE_ID, PS_NO, IV_HCTCODE), as its primary key
// or as a unique index.
bool ivHasKey()
{
    DataArray arr;
    int rows = 0, cols = 0;
    hv::session().gDBPro->GET_DATA(Sql(QStringLiteral("SELECT il.name, ii.name FROM pragma_index_list('IV') AS il "
                                        "JOIN pragma_index_info(il.name) AS ii "
                                        "WHERE il.\"unique\" = 1 ORDER BY il.name, ii.seqno")),
                     arr, rows, cols);
    if (hv::session().gDBPro->Status() != 1)
        return false;
    QMap<QString, QStringList> indexes;
    for (int r = 1; r <= rows; ++r)
        indexes[arr.at(r, 0)] << arr.at(r, 1).toUpper();
    for (const QStringList& columns : indexes)
        if (columns == kIvKey)
            return true;
    return false;
}

// Rows of DL; -1 when the table cannot be read (it was dropped by an earlier run).
int dlRowCount()
{
    Recordset rs = hv::session().gDBPro->GET_RS(Sql(QStringLiteral("SELECT COUNT(*) FROM DL")));
    if (hv::session().gDBPro->Status() != 1 || !rs.isOpen() || rs.eof())
        return -1;
    const int n = rs.value(0).toInt();
    rs.Close();
    return n;
}

// The key step: rebuilt from the rows when IV has its key, created when it lacks one, and left
// out when duplicate rows would make the key impossible.
void addIvKey(ViewBatch& batch)
{
    const int duplicates = duplicateIvKeys();
    if (duplicates < 0) {
        batch.refusals << kIvCheckRefusal;
        return;
    }
    if (duplicates > 0) {
        batch.refusals << kIvDuplicateRefusal.arg(duplicates);
        return;
    }
    if (ivHasKey())
        add(QStringLiteral("REINDEX IV"), QStringLiteral("IV 기본키 재생성"), batch);
    else
        add(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS IV_PrimaryKey ON IV (PE_ID, PS_NO, IV_HCTCODE)"),
            QStringLiteral("IV 기본키 생성"), batch);
}

}  // namespace

QStringList RebuiltViewOrder()
{
    return kViewsBeforeIvKey + kViewsAfterIvKey + QStringList{kStockView} + kViewsRecreatedLast;
}

ViewBatch BUILD_VIEW_BATCH(bool listZeroStock)
{
    ViewBatch batch;
    batch.labels << QString();
    if (!hv::session().gDBPro || !hv::session().gDBPro->isOpen())
        return batch;

    // Decided before any statement runs.
    const int dlRows = dlRowCount();

    addDropAndCreate(QStringLiteral("WORK"), batch);
    for (const QString& view : kViewsBeforeIvKey + kViewsAfterIvKey + QStringList{kStockView})
        addDrop(view, batch);
    for (const QString& view : kViewsBeforeIvKey)
        addCreate(view, batch);
    addIvKey(batch);
    for (const QString& view : kViewsAfterIvKey)
        addCreate(view, batch);
    add(QStringLiteral("CREATE INDEX IF NOT EXISTS IV_IDX_IV_GU ON IV (IV_GU)"),
        QStringLiteral("IV_IDX_IV_GU 인덱스 생성"), batch);
    add(SchemaViews::ivaStatement(listZeroStock, hv::session().gQtyFormat), kStockView + QStringLiteral(" 뷰 생성"), batch);
    // Text columns of SQLite hold any length: PR_PIC needs no widening.
    for (const QString& view : kViewsRecreatedLast) {
        addDrop(view, batch);
        addCreate(view, batch);
    }
    if (dlRows == 0)
        addDropAndCreate(QStringLiteral("DL"), batch);
    return batch;
}

ViewRebuildResult REBUILD_VIEWS(bool listZeroStock)
{
    ViewRebuildResult result;
    if (!hv::session().gDBPro || !hv::session().gDBPro->isOpen()) {
        result.status = 0;
        result.description = QStringLiteral("데이터베이스가 열려 있지 않습니다.");
        return result;
    }
    const ViewBatch batch = BUILD_VIEW_BATCH(listZeroStock);
    result.statements = batch.statements.upperBound();
    hv::session().gDBPro->PUT_DATA_NOTR(batch.statements, 1);

    QStringList problems = batch.refusals;
    if (hv::session().gDBPro->Status() != 1) {
        // Each failure reads "[i] <number> : <text>"; name the work of element i.
        static const QRegularExpression line(QStringLiteral("^\\[(\\d+)\\]\\s*(.*)$"));
        const QStringList failures = hv::session().gDBPro->Description().split(QRegularExpression(QStringLiteral("[\r\n]+")),
                                                                 Qt::SkipEmptyParts);
        for (const QString& failure : failures) {
            const QRegularExpressionMatch m = line.match(failure);
            const int i = m.hasMatch() ? m.captured(1).toInt() : -1;
            if (i > 0 && i < batch.labels.size())
                problems << batch.labels.at(i) + QStringLiteral(" 실패: ") + m.captured(2);
            else
                problems << failure;
        }
        if (failures.isEmpty())
            problems << hv::session().gDBPro->Description();
    }
    // The kept stock and newest lines recomputed from the history, all or nothing: a half-filled
    // table would give wrong figures where an old one gives the figures of before.
    StatementList kept = KeptFigures::rebuildStatements();
    const StatementList balances = KeptBalances::rebuildStatements();
    for (int i = 1; i <= balances.upperBound(); ++i)
        kept.add(balances[i]);
    const StatementList months = KeptStockMonths::rebuildStatements();
    for (int i = 1; i <= months.upperBound(); ++i)
        kept.add(months[i]);
    hv::session().gDBPro->PUT_DATA(kept);
    if (hv::session().gDBPro->Status() != 1)
        problems << QStringLiteral("재고·최근단가·거래처잔액 집계 재계산 실패: ") + hv::session().gDBPro->Description();
    // A view is created even over a missing table or column; only reading it shows the fault.
    for (const QString& view : SchemaViews::rebuiltViewNames()) {
        DataArray arr;
        int rows = 0, cols = 0;
        hv::session().gDBPro->GET_DATA(Sql(QStringLiteral("SELECT * FROM ") + view + QStringLiteral(" LIMIT 0")), arr, rows, cols);
        if (hv::session().gDBPro->Status() != 1)
            problems << view + QStringLiteral(" 뷰 확인 실패: ") + hv::session().gDBPro->Description().section(QStringLiteral("\r\n"), -1);
    }
    result.status = problems.isEmpty() ? 1 : 0;
    result.description = problems.join(QStringLiteral("\r\n"));
    return result;
}

}  // namespace maintenance
