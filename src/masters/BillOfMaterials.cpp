/*
 * Builds the statements behind the bill-of-materials screens and performs their writes. Inserts
 * and copies run inside one Transaction on gDBPro, and each line is checked with the recursive
 * reachability query before it is inserted, so the check sees the same data as the write. Single
 * updates and deletes go through PutOneStatement without that check. The transaction's state is
 * turned into a BomWrite by finish, which fills the description from the transaction's error
 * number and text.
 */
#include "masters/BillOfMaterials.h"

#include "common/DbRead.h"
#include "data/Session.h"
#include "data/Transaction.h"
#include "data/VornDBPro.h"
#include "lookup/LookupQueries.h"
#include "masters/ProductTable.h"
#include "platform/NumberText.h"

#include <vector>

namespace masters {

namespace {

// Every product reachable from the start through bill-of-materials lines, the start included.
const QString kReachable = QStringLiteral(
    "WITH RECURSIVE sub(code) AS (SELECT ? UNION SELECT PT.PT_PRCODE FROM PT JOIN sub ON PT.PR_CODE = sub.code) "
    "SELECT 1 FROM sub WHERE code = ? LIMIT 1");

const QString kInsert = QStringLiteral(
    "INSERT INTO PT (PR_CODE,PT_PRPTNO,PT_PRCODE,PT_PRNAME,PT_PRSTD,PT_PRUNT,PT_QTY) VALUES (?,?,?,?,?,?,?)");

// A transaction that is no longer ok, or whose commit fails, yields ok false with a description
// such as "19 : constraint failed". Otherwise it yields ok true.
BomWrite finish(Transaction& tx)
{
    BomWrite out;
    if (!tx.ok() || !tx.commit()) {
        out.description = QString::number(tx.errorNumber()) + QStringLiteral(" : ") + tx.errorText().trimmed();
        return out;
    }
    out.ok = true;
    return out;
}

// The component is bound as the start and the product as the target. Example: to insert B into A's
// bill where B holds C and C holds A, sub grows to {B, C, A}, finds A, and reports a circle. UNION
// discards repeats, so an existing cycle still ends.
bool closesCircle(Transaction& tx, const QString& product, const QString& component)
{
    std::vector<QVariantList> rows;
    // Returns false both when no path exists and when the query itself fails.
    return tx.query(Sql(kReachable, {component, product}), &rows) && !rows.empty();
}

BomWrite runOne(const Sql& sql)
{
    BomWrite out;
    out.ok = PutOneStatement(sql, &out.description);
    return out;
}

}  // namespace

QString BomCircleText()
{
    return QStringLiteral("완제품 자신이 포함되는 BOM은 구성할 수 없습니다.");
}

// The first column is the line key. Example: PR_CODE "P01" with PT_PRCODE "C7" gives "P01C7", the
// value the update and delete statements match.
Sql BomListSql(const QString& prCode)
{
    return Sql(QStringLiteral("SELECT PR_CODE || PT_PRCODE, PT_PRPTNO, PT_PRNAME, PT_PRSTD, PT_PRUNT, PT_QTY "
                              "FROM PT WHERE PR_CODE = ? ORDER BY PT_PRNAME"),
               {prCode});
}

Sql BomLineSql(const QString& lineKey)
{
    return Sql(QStringLiteral("SELECT PR_CODE, PT_PRPTNO, PT_PRCODE, PT_PRNAME, PT_PRSTD, PT_PRUNT, PT_QTY FROM PT "
                              "WHERE PR_CODE || PT_PRCODE = ?"),
               {lineKey});
}

// A part-number search matches anywhere in the part number; a name search matches only at the
// start of the name.
Sql BomComponentSearchSql(const QString& text, bool byPartNumber)
{
    const QString select = QStringLiteral("SELECT PR_CODE, PR_NAME, PR_STD, PR_UNT, PR_TAX, PR_PTNO FROM PR ");
    if (byPartNumber)
        return Sql(select + QStringLiteral("WHERE PR_PTNO LIKE ? ESCAPE '\\' ORDER BY PR_PTNO"),
                   {lookup::LookupQueries::likeContains(text)});
    return Sql(select + QStringLiteral("WHERE PR_NAME LIKE ? ESCAPE '\\' ORDER BY PR_NAME"),
               {lookup::LookupQueries::likeStartsWith(text)});
}

// COL4 is the component quantity for one finished unit. COL6 treats missing stock as 0 while COL5
// stays null. Example: quantity 3 with stock 10 gives COL6 7; with no IVA rows it gives COL5 null
// and COL6 -3.
Sql BomRequirementSql(const QString& prCode)
{
    return Sql(QStringLiteral(
                   "SELECT PT.PT_PRCODE AS COL0, PT.PT_PRPTNO AS COL1, PT.PT_PRNAME AS COL2, PT.PT_PRSTD AS COL3, "
                   "PT.PT_QTY * 1 AS COL4, IVA.IVA_QTY1 AS COL5, IFNULL(IVA.IVA_QTY1, 0) - PT.PT_QTY * 1 AS COL6, "
                   "PR.PR_STD, PR.PR_UNT, PR.PR_CODE || ' ' || PR.PR_NAME AS PRNAME, "
                   "(SELECT PRU.PR_OP0 * PT.PT_QTY * 1 FROM PR AS PRU WHERE PRU.PR_CODE = PT.PT_PRCODE) AS COL7 "
                   "FROM PT INNER JOIN PR ON PT.PR_CODE = PR.PR_CODE "
                   "LEFT JOIN (SELECT IVA_PRCODE, SUM(IVA_QTY) AS IVA_QTY1 FROM IVA GROUP BY IVA_PRCODE) AS IVA "
                   "ON PT.PT_PRCODE = IVA.IVA_PRCODE WHERE PR.PR_CODE = ? ORDER BY PT.PT_PRNAME"),
               {prCode});
}

// Runs outside any transaction; a failed read returns false, as if no circle existed.
bool BomWouldContainItself(const QString& product, const QString& component)
{
    const hv::ReadRows r = hv::readRows(Sql(kReachable, {component, product}));
    return r.ok && r.rows > 0;
}

// The number test comes first. "abc" gets the not-a-number notice, while "0" or "-2" get the
// required-input notice.
std::optional<hv::Notice> BomQtyRefusal(const QString& qty)
{
    if (!IsBoxNumber(qty))
        return hv::notANumberNotice(QStringLiteral("구성수량"));
    if (BoxNumberValue(qty) <= 0)
        return hv::Notice{QStringLiteral("구성수량은 필수입력자료입니다.          "), QStringLiteral("구성수량"),
                          hv::MsgIcon::Critical};
    return std::nullopt;
}

BomWrite InsertBomLine(const BomLine& line)
{
    Transaction tx(*hv::session().gDBPro);
    if (closesCircle(tx, line.prCode, line.component))
        tx.refuse(BomCircleText());
    tx.exec(Sql(kInsert, {line.prCode, line.ptno, line.component, line.name, line.std, line.unit,
                          BoxNumberValue(line.qty).toDouble()}));
    return finish(tx);
}

// No circle check is made because only the quantity changes, not the component.
BomWrite UpdateBomQty(const QString& lineKey, const QString& qty)
{
    return runOne(Sql(QStringLiteral("UPDATE PT SET PT_QTY = ? WHERE PR_CODE || PT_PRCODE = ?"),
                      {BoxNumberValue(qty).toDouble(), lineKey}));
}

BomWrite DeleteBomLine(const QString& lineKey)
{
    return runOne(Sql(QStringLiteral("DELETE FROM PT WHERE PR_CODE || PT_PRCODE = ?"), {lineKey}));
}

BomWrite DeleteAllBomLines(const QString& prCode)
{
    return runOne(Sql(QStringLiteral("DELETE FROM PT WHERE PR_CODE = ?"), {prCode}));
}

// Source lines are read inside the same transaction as the inserts, ordered by name, and each is
// checked against the target before its insert. The first circle found stops the loop.
BomWrite CopyBomLines(const QString& target, const QString& source)
{
    Transaction tx(*hv::session().gDBPro);
    std::vector<QVariantList> rows;
    tx.query(Sql(QStringLiteral("SELECT PT_PRPTNO,PT_PRCODE,PT_PRNAME,PT_PRSTD,PT_PRUNT,PT_QTY FROM PT "
                                "WHERE PR_CODE = ? ORDER BY PT_PRNAME"),
                 {source}),
             &rows);
    // An empty source with a successful read returns the default BomWrite. A failed read also
    // leaves rows empty, but then falls through to finish, which reports the error.
    if (tx.ok() && rows.empty())
        return {};
    for (const QVariantList& r : rows) {
        // r[1] is the source line's PT_PRCODE, the component to be placed under the target.
        if (closesCircle(tx, target, r[1].toString())) {
            tx.refuse(BomCircleText());
            break;
        }
        // The part number, name, specification, unit and quantity are copied unchanged; only the
        // product code becomes the target.
        tx.exec(Sql(kInsert, {target, r[0], r[1], r[2], r[3], r[4], r[5]}));
    }
    BomWrite out = finish(tx);
    // count is set only on success, to the number of source lines read.
    if (out.ok)
        out.count = static_cast<int>(rows.size());
    return out;
}

}  // namespace masters
