#include "stock/FifoValuation.h"

#include "common/DbRead.h"
#include "data/Recordset.h"
#include "data/SchemaViews.h"
#include "data/Session.h"
#include "data/Transaction.h"
#include "data/VornDBPro.h"
#include "stock/FifoLayers.h"

#include <QHash>
#include <vector>

namespace stock {

using hv::Decimal;

namespace {

// One row of the movements read: a receipt layer, a purchase return or an issue.
struct Move {
    qint64 rowId = 0;
    Decimal qty;    // received (receipts) or issued (issues)
    Decimal price;  // the receipt's unit price
    Decimal stored[3];  // the issue's cost columns as they stand
    bool issue = false;
    QString date, voucher, line;  // where an issue stands, to name one left uncovered
};

struct Product {
    QString code;
    QString line;  // "code - name"
    std::vector<Move> opening;  // the opening-stock layers
    std::vector<Move> moves;    // receipts and issues in the run's order
    qint64 issues = 0;
};

// What a value turns into once stored as a REAL: a column that already holds it needs no write.
Decimal asStored(Decimal v)
{
    return Decimal::fromReal(v.toDouble());
}

Sql productsQuery(const FifoChoice& choice)
{
    QString text = QStringLiteral(
        "SELECT PR.PR_CODE, PR.PR_NAME FROM PR INNER JOIN BAS ON PR.KIND_CODE = BAS.BAS_CODE WHERE PR.PR_CK = 'Y'");
    QVariantList values;
    if (!choice.group.isEmpty()) {
        text += QStringLiteral(" AND PR.KIND_CODE = ?");
        values << choice.group;
    }
    if (choice.periodOnly) {
        text += QStringLiteral(" AND PR.PR_CODE IN (SELECT DISTINCT IV_PRCODE FROM IV WHERE IV_IO = '2' "
                               "AND IV_GU IN ('13','82','33') AND SUBSTR(IV_DATE, 1, 10) BETWEEN ? AND ?");
        values << choice.from << choice.to;
        text += QStringLiteral(" AND ") + SchemaViews::countedMovements(QStringLiteral("IV_DATE")) + QLatin1Char(')');
    }
    text += QStringLiteral(" ORDER BY PR.PR_NAME, PR.PR_CODE");
    return Sql(text, values);
}

// An issue the layers could not cover, as the run's outcome names it.
QString uncoveredLine(const Product& p, const Move& m)
{
    return QStringLiteral("%1 전표 %2 %3번 줄 : %4 (수량 %5)").arg(m.date, m.voucher, m.line, p.line, m.qty.toText());
}

// Writes the changed cost columns of one product's issues in one transaction; "" or the reason.
QString writeProduct(const Product& p, const std::vector<std::pair<const Move*, FifoIssueCost>>& changed)
{
    Transaction tx(*hv::session().gDBPro);
    const QString update = QStringLiteral(
        "UPDATE IV SET IV_SLQTY = ?, IV_SLUP = ?, IV_SLAMT = ? WHERE rowid = ? AND IV_PRCODE = ? AND IV_IO = '2'");
    for (const auto& [move, cost] : changed) {
        int changes = 0;
        if (!tx.exec(Sql(update, {cost.qty.toDouble(), cost.unitCost.toDouble(), cost.amount.toDouble(), move->rowId, p.code}),
                     &changes))
            break;
        if (changes != 1) {
            // The movement went or changed product since the read: the run's figures are stale.
            tx.refuse(QStringLiteral("평가 중에 출고 자료가 바뀌었습니다. 다시 평가하세요."));
            break;
        }
    }
    if (tx.ok() && tx.commit())
        return QString();
    return tx.errorText().trimmed();
}

// Defers the disk sync of the run's commits to its end. Each product keeps its own transaction,
// so the write lock is free between products and a failing product takes back only its own
// rows; but a sync per commit would cost a run over thousands of products far more than its
// reads. In write-ahead-log mode a commit without its sync still leaves the database whole; at
// the end the log is synced and checkpointed once, so that all the run wrote is on disk before
// its outcome is shown. Another journal mode keeps its sync per commit.
class DeferredSync {
public:
    DeferredSync()
    {
        const hv::ReadRows mode = hv::readRows(Sql(QStringLiteral("PRAGMA journal_mode")));
        deferred_ = mode.ok && mode.rows == 1 && mode.at(1, 0).compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0 &&
                    hv::readRows(Sql(QStringLiteral("PRAGMA synchronous = NORMAL"))).ok;
    }
    ~DeferredSync()
    {
        if (!deferred_)
            return;
        hv::readRows(Sql(QStringLiteral("PRAGMA synchronous = FULL")));
        hv::readRows(Sql(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)")));
    }
    DeferredSync(const DeferredSync&) = delete;
    DeferredSync& operator=(const DeferredSync&) = delete;

private:
    bool deferred_ = false;
};

// The products of the run, in its order, found by their code.
struct Products {
    std::vector<Product> list;
    QHash<QString, qsizetype> byCode;

    Product* of(const QString& code)
    {
        const auto it = byCode.constFind(code);
        return it == byCode.constEnd() ? nullptr : &list[static_cast<size_t>(*it)];
    }
};

bool readChosen(const FifoChoice& choice, Products& products, QString* error)
{
    const hv::ReadRows chosen = hv::readRows(productsQuery(choice));
    if (!chosen.ok) {
        *error = chosen.error;
        return false;
    }
    products.list.resize(static_cast<size_t>(chosen.rows));
    products.byCode.reserve(chosen.rows);
    for (int i = 1; i <= chosen.rows; ++i) {
        Product& p = products.list[static_cast<size_t>(i - 1)];
        p.code = chosen.at(i, 0);
        p.line = p.code + QStringLiteral(" - ") + chosen.at(i, 1);
        products.byCode.insert(p.code, i - 1);
    }
    return true;
}

// The opening stock of the latest opening-stock year: the first layers.
bool readOpening(VornDBPro& db, Products& products, QString* error)
{
    Recordset rs = db.GET_RS(Sql(QStringLiteral("SELECT PR_CODE, BIV_QTY, BIV_UP FROM BIV "
                                                "WHERE BIV_TYEAR = (SELECT MAX(BIV_TYEAR) FROM BIV) ORDER BY BIV_ID")));
    if (!rs.isOpen()) {
        *error = db.Description();
        return false;
    }
    for (; !rs.eof(); rs.MoveNext()) {
        if (Product* p = products.of(rs.text(0))) {
            Move m;
            m.qty = Decimal::fromSql(rs.value(1));
            m.price = Decimal::fromSql(rs.value(2));
            p->opening.push_back(m);
        }
    }
    return true;
}

bool readMovements(VornDBPro& db, Products& products, QString* error)
{
    Recordset rs = db.GET_RS(Sql(FifoMovementsQuery()));
    if (!rs.isOpen()) {
        *error = db.Description();
        return false;
    }
    for (; !rs.eof(); rs.MoveNext()) {
        Product* p = products.of(rs.text(1));
        if (!p)
            continue;
        Move m;
        m.rowId = rs.value(0).toLongLong();
        m.issue = rs.text(2) == QLatin1String("2");
        m.qty = Decimal::fromSql(rs.value(3));
        if (m.issue) {
            for (int c = 0; c < 3; ++c)
                m.stored[c] = Decimal::fromSql(rs.value(5 + c));
            m.date = rs.text(8);
            m.voucher = rs.text(9);
            m.line = rs.text(10);
            ++p->issues;
        } else {
            m.price = Decimal::fromSql(rs.value(4));
        }
        p->moves.push_back(m);
    }
    return true;
}

// Costs the product's issues on its layers and writes the costs that changed.
void valueProduct(const Product& p, const FifoRounding& rounding, FifoOutcome& out)
{
    FifoLayers layers;
    for (const Move& m : p.opening)
        layers.add(m.qty, m.price);
    for (const Move& m : p.moves) {
        if (!m.issue)
            layers.add(m.qty, m.price);
    }
    std::vector<std::pair<const Move*, FifoIssueCost>> changed;
    for (const Move& m : p.moves) {
        if (!m.issue)
            continue;
        const FifoIssueCost cost = layers.costIssue(m.qty, rounding);
        if (!cost.covered)
            out.uncoveredLines << uncoveredLine(p, m);
        if (asStored(cost.qty) != m.stored[0] || asStored(cost.unitCost) != m.stored[1] ||
            asStored(cost.amount) != m.stored[2])
            changed.emplace_back(&m, cost);
    }
    out.issues += p.issues;
    if (changed.empty())
        return;
    const QString failure = writeProduct(p, changed);
    if (failure.isEmpty())
        out.issuesWritten += static_cast<qint64>(changed.size());
    else
        out.failedProducts << p.line + QStringLiteral(" : ") + failure;
}

}  // namespace

QString FifoMovementsQuery()
{
    // One pass over the movements gives both the layers and the issues; the order within a day
    // is the voucher's and its line's, so that a run repeated on unchanged data gives the same
    // costs.
    return QStringLiteral(
               "SELECT rowid, IV_PRCODE, IV_IO, CASE WHEN IV_IO = '1' THEN IV_INQTY ELSE IV_OTQTY END, IV_INUP, "
               "IV_SLQTY, IV_SLUP, IV_SLAMT, SUBSTR(IV_DATE, 1, 10), PE_ID, PS_NO FROM IV "
               "WHERE ((IV_IO = '1' AND IV_GU IN ('23','82','33')) OR (IV_IO = '2' AND IV_GU IN ('13','82','33'))) AND ") +
           SchemaViews::countedMovements(QStringLiteral("IV_DATE")) + QStringLiteral(" ORDER BY IV_DATE, PE_ID, PS_NO, IV_HCTCODE");
}

FifoOutcome RunFifoValuation(const FifoChoice& choice, const FifoProgress& progress)
{
    FifoOutcome out;
    VornDBPro* db = hv::session().gDBPro.get();
    if (!db || !db->isOpen()) {
        out.readError = QStringLiteral("데이터베이스가 열려 있지 않습니다.");
        return out;
    }
    Products products;
    if (!readChosen(choice, products, &out.readError) || products.list.empty())
        return out;
    if (!readOpening(*db, products, &out.readError) || !readMovements(*db, products, &out.readError))
        return out;

    const DeferredSync sync;
    const FifoRounding rounding = FifoRounding::fromSession();
    const qint64 count = static_cast<qint64>(products.list.size());
    out.products = count;
    for (qint64 index = 0; index < count; ++index) {
        Product& p = products.list[static_cast<size_t>(index)];
        if (progress.starting)
            progress.starting(index, count, p.line, p.issues);
        valueProduct(p, rounding, out);
        p.moves = {};
        p.opening = {};
        if (progress.done)
            progress.done(index, count);
    }
    return out;
}

}  // namespace stock
