// Random sequences of postings on a small book: after every step the books must still agree
// with themselves. The seed is fixed so that a run repeats; HV_POSTING_SEED and
// HV_POSTING_STEPS choose others.
#include "data/Clock.h"
#include "data/VornDBPro.h"
#include "support/BookInvariants.h"
#include "support/PostedDocument.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <QDate>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <random>

namespace {

const QStringList kProducts{QStringLiteral("P001"), QStringLiteral("P002"), QStringLiteral("P003"),
                            QStringLiteral("P004")};
const QStringList kDepots{QStringLiteral("D001"), QStringLiteral("D002")};

// The book stays small: deletes make room for new documents.
constexpr size_t kMostDocuments = 40;
// When the number of stored orders reaches this cap, the new-order step does nothing and returns
// false.
constexpr size_t kMostOrders = 8;

using Form = DocForm;
using Doc = PostedDoc;

using LineSpec = DocLineSpec;

// Holds a model of each document as last written, with vouchers, moves and productions in docs_
// and orders in orders_. Each step picks one random action and carries it out through the shared
// posting helpers. The model changes only when Status() reports success, so later replaces and
// confirms start from what the database holds. Every action's tries and successes are counted in
// tally_.
class RandomBook {
public:
    // Every random choice comes from this single seeded generator, so the same seed repeats the
    // same sequence of steps.
    explicit RandomBook(quint64 seed) : rng_(seed) {}

    // One random step; its description, and whether the member reported success. marksCleared
    // is set when the step took invoice links away on purpose.
    bool step(QString* what, bool* marksCleared);
    // Maps each operation name to a pair of counts: tried, then succeeded.
    const std::map<QString, std::pair<int, int>>& tally() const { return tally_; }

private:
    // Gives a value in 0..n-1 by taking the draw modulo n, so n must be greater than zero. Callers
    // make sure their lists are not empty before picking.
    int pick(int n) { return static_cast<int>(rng_() % static_cast<quint64>(n)); }
    // Returns true for about percent out of 100 draws; for example, chance(50) is true about half
    // the time.
    bool chance(int percent) { return pick(100) < percent; }

    // For example, 1234 becomes "1,234" and 1005 becomes "1,005", because the remainder is
    // zero-padded to three digits. Quantities below 1000 always stay plain.
    QString quantityText(int qty)
    {
        // Now and then as a window shows it, with thousands separators.
        if (qty >= 1000 && chance(50))
            return QStringLiteral("%1,%2").arg(qty / 1000).arg(qty % 1000, 3, 10, QLatin1Char('0'));
        return QString::number(qty);
    }

    PE_HEAD_ARR head(const QString& id, const QString& gu, const QString& jr, const QString& ck, double cash,
                     const QString& link, const QString& counter = QStringLiteral("C001"))
    {
        PE_HEAD_ARR h;
        h[PeHead::PE_ID] = id;
        h[PeHead::PE_GU] = gu;
        h[PeHead::PE_JR] = jr;
        h[PeHead::PE_CK] = ck;
        // Over the months of the opening-stock year 2026 and the two before it, which the stock
        // keeps by month but counts in no stock.
        const int month = pick(14);
        // The month draw runs from 0 to 13: 0 and 1 give 2025-11 and 2025-12, and 2 to 13 give
        // 2026-01 to 2026-12. Days run only from 01 to 28, so every date exists.
        h[PeHead::PE_PDATE] = QStringLiteral("%1-%2-%3")
                                  .arg(month < 2 ? 2025 : 2026)
                                  .arg(month < 2 ? 11 + month : month - 1, 2, 10, QLatin1Char('0'))
                                  .arg(1 + pick(28), 2, 10, QLatin1Char('0'));
        // The saving date is the clock's today, unlike PE_PDATE, which is drawn at random.
        h[PeHead::PE_SDATE] = hv::clock::today().toString(QStringLiteral("yyyy-MM-dd"));
        h[PeHead::PE_NO] = QStringLiteral("1");
        // This is the same code as BIV_SAUP in the opening-stock rows that the test inserts.
        h[PeHead::PE_RCTCODE] = QStringLiteral("1000");
        h[PeHead::PE_CTCODE] = counter;
        h[PeHead::PE_CTNAME] = QStringLiteral("상대");
        h[PeHead::PE_EC] = QString::number(cash);
        h[PeHead::PE_UCODE] = QStringLiteral("ADM");
        h[PeHead::PE_UNAME] = QStringLiteral("관리자");
        h[PeHead::PE_LINK] = link;
        return h;
    }

    static PS_LINE_ARR lines(const QString& id, const std::vector<LineSpec>& specs) { return docLines(id, specs); }

    // 1 to 3 lines of products from the list (or any product when it is empty).
    std::vector<LineSpec> randomLines(const QStringList& from, int firstNo = 1)
    {
        // Each call makes one to three lines with prices from 10 to 500 in steps of 10 and a
        // random depot from kDepots. Line numbers count up from firstNo, and the last field is
        // left empty.
        std::vector<LineSpec> out;
        const int n = 1 + pick(3);
        for (int i = 0; i < n; ++i) {
            // When order products are given, most lines use them and about 15% use any product.
            const QStringList& pool = from.isEmpty() || chance(15) ? kProducts : from;
            // About one line in ten gets a quantity from 1000 to 2499, which lets quantityText
            // produce separators.
            const int qty = chance(10) ? 1000 + pick(1500) : 1 + pick(9);
            out.push_back({pool[pick(static_cast<int>(pool.size()))], quantityText(qty), double(10 * (1 + pick(50))),
                           kDepots[pick(2)], firstNo + i, QString()});
        }
        return out;
    }

    QStringList orderProducts(const QString& orderId)
    {
        QStringList out;
        // The lookup uses at(), so orderId must be a key of orders_; callers take it from there.
        const Doc& d = orders_.at(orderId);
        for (int i = 1; i <= d.lines.upperBound(); ++i)
            out << d.lines[i][PsLine::PR_CODE];
        return out;
    }

    // A random stored document of the forms; "" when there is none.
    QString anyOf(const std::map<QString, Doc>& docs, std::initializer_list<Form> forms)
    {
        // Ids are gathered in the map's key order, so the pick depends only on the generator and
        // the model.
        QStringList ids;
        for (const auto& [id, d] : docs)
            for (Form f : forms)
                if (d.form == f)
                    ids << id;
        return ids.isEmpty() ? QString() : ids[pick(static_cast<int>(ids.size()))];
    }

    QString scalar(const QString& sql, const QVariantList& p)
    {
        DataArray a;
        int rows = 0, cols = 0;
        session->gDBPro->GET_DATA(Sql(sql, p), a, rows, cols);
        // Returns the first column of the first result row, read at index 1, or an empty string
        // when no row comes back.
        return rows > 0 ? a.at(1, 0) : QString();
    }

    bool done(const char* op, bool ok)
    {
        auto& t = tally_[QLatin1String(op)];
        ++t.first;
        t.second += ok ? 1 : 0;
        // Returns ok unchanged, so a branch can count the attempt and return in one statement.
        return ok;
    }
    // Reads the status of the most recent database call; it must come right after the write it
    // judges.
    bool outcome(const char* op) { return done(op, session->gDBPro->Status() == 1); }

    // Runs a list's delete statements; the document is gone from the model when it is gone from
    // the table.
    bool runDelete(const char* op, const StatementList& list, const QString& table, const QString& id,
                   std::map<QString, Doc>& docs)
    {
        session->gDBPro->PUT_DATA(list);
        // The return value is whether the row is gone, not the status. A DELETE that matches
        // nothing because the document is confirmed returns false, and the loop then checks that
        // no row changed.
        const bool gone =
            scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PE_ID = ?").arg(table), {id}) == QLatin1String("0");
        // The document leaves the model only when the status succeeded and the row is gone.
        if (done(op, session->gDBPro->Status() == 1 && gone))
            docs.erase(id);
        return gone;
    }

    // The content of a new or replaced document of the form.
    Doc makeTrade(const QString& id, const QString& ck)
    {
        // Half the trades are kind 13 and half kind 23, and about a quarter are returns. Each kind
        // links only to orders of its matching order kind, 12 or 22.
        const QString gu = chance(50) ? QStringLiteral("13") : QStringLiteral("23");
        const QString jr = chance(25) ? QStringLiteral("R") : QStringLiteral("J");
        const QString orderKind = gu == QLatin1String("13") ? QStringLiteral("12") : QStringLiteral("22");
        QString link;
        QStringList products;
        // About 60% of trades try to link to an order. If no order of the right kind exists, the
        // trade has no link and draws its lines from all products.
        if (chance(60)) {
            QStringList ids;
            for (const auto& [oid, o] : orders_)
                if (o.head[PeHead::PE_GU] == orderKind)
                    ids << oid;
            if (!ids.isEmpty()) {
                link = ids[pick(static_cast<int>(ids.size()))];
                products = orderProducts(link);
            }
        }
        // Half the trades carry cash of 100 to 2000 in steps of 100, made negative for returns;
        // the rest carry no cash.
        const double cash = chance(50) ? 100.0 * (1 + pick(20)) * (jr == QLatin1String("R") ? -1 : 1) : 0;
        return {Form::Trade, head(id, gu, jr, ck, cash, link), lines(id, randomLines(products))};
    }

    Doc makeMove(const QString& id, const QString& ck)
    {
        // Kinds 81 to 86 are drawn evenly, and only 81 gets a depot counterpart. That is D003 90%
        // of the time and D001 otherwise, while the lines draw D001 or D002 at random.
        const QString gu = QStringLiteral("8%1").arg(1 + pick(6));
        const QString jr = chance(50) ? QStringLiteral("I") : QStringLiteral("O");
        std::vector<LineSpec> specs = randomLines({});
        QString counter = QStringLiteral("C001");
        if (gu == QLatin1String("81")) {
            counter = chance(90) ? QStringLiteral("D003") : kDepots[0];
            for (LineSpec& s : specs)
                s.depot = kDepots[pick(2)];
        }
        return {Form::Move, head(id, gu, jr, ck, 0, QString(), counter), lines(id, specs)};
    }

    Doc makeProduction(const QString& id, const QString& ck, Form form)
    {
        std::vector<LineSpec> specs = randomLines({});
        // ProductionB adds a second batch of lines numbered from 1001. Half of these get an empty
        // typeA, and the rest get a parts-depot text naming D001 or D002.
        if (form == Form::ProductionB) {
            for (LineSpec& s : randomLines({}, 1001)) {
                s.typeA = chance(50) ? QString() : QStringLiteral("부품창고 ") + kDepots[pick(2)];
                specs.push_back(s);
            }
        }
        return {form, head(id, QStringLiteral("33"), QStringLiteral("J"), ck, 0, QString()), lines(id, specs)};
    }

    Doc makeOrder(const QString& id, const QString& gu)
    {
        // Orders are always written with PE_CK 0.
        return {Form::Order, head(id, gu, QStringLiteral("J"), QStringLiteral("0"), 0, QString()),
                lines(id, randomLines({}))};
    }

    // Posts a new document or replaces a stored one through its member.
    static void write(const Doc& d, bool replace) { writeDoc(d, replace); }

    // ProductionA and ProductionB both go through the default case. Orders are never passed here,
    // because they are built by makeOrder.
    Doc makeDoc(Form form, const QString& id, const QString& ck)
    {
        switch (form) {
        case Form::Trade:
            return makeTrade(id, ck);
        case Form::Move:
            return makeMove(id, ck);
        default:
            return makeProduction(id, ck, form);
        }
    }

    // The name is used only in the step descriptions that failure messages print.
    static const char* name(Form f)
    {
        switch (f) {
        case Form::Trade:
            return "voucher";
        case Form::Move:
            return "stock move";
        case Form::ProductionA:
            return "production";
        case Form::ProductionB:
            return "production (components as lines)";
        case Form::Order:
            return "order";
        }
        return "";
    }

    std::mt19937_64 rng_;
    std::map<QString, Doc> docs_;    // PE documents as last written
    std::map<QString, Doc> orders_;  // mPE documents as last written
    std::map<QString, std::pair<int, int>> tally_;  // per step: tried, succeeded
    // One counter numbers the D, O and TM ids alike, so ids never repeat across the different
    // kinds.
    int serial_ = 0;
};

// A roll from 0 to 99 chooses the branch through cumulative limits. About 25% post, 12% replace,
// 12% confirm, 14% unconfirm, 7% delete, 7% add an order, 6% replace an order, 3% delete an order,
// 4% invoice, 3% delete an invoice and 7% mark a card. When a branch finds nothing to act on, it
// returns false without writing.
bool RandomBook::step(QString* what, bool* marksCleared)
{
    // Trade is listed three times out of six, so about half of new documents are trades.
    static const Form kForms[] = {Form::Trade, Form::Trade, Form::Trade, Form::Move, Form::ProductionA,
                                  Form::ProductionB};
    const int roll = pick(100);
    // The state is drawn on every step, and only the post and replace branches use it.
    const QString ck = chance(50) ? QStringLiteral("1") : QStringLiteral("0");

    if (roll < 25) {  // post a new document, while the book is small
        if (docs_.size() >= kMostDocuments)
            return false;
        const Form form = kForms[pick(6)];
        const QString id = QStringLiteral("D%1").arg(++serial_, 5, 10, QLatin1Char('0'));
        const Doc d = makeDoc(form, id, ck);
        *what = QStringLiteral("post %1 %2 %3%4 state %5 link '%6'")
                    .arg(QLatin1String(name(form)), id, d.head[PeHead::PE_GU], d.head[PeHead::PE_JR], ck,
                         d.head[PeHead::PE_LINK]);
        // Each branch returns the status, so a refused write is followed in the loop by a check
        // that every row is unchanged.
        write(d, false);
        if (outcome("post"))
            docs_[id] = d;
        return session->gDBPro->Status() == 1;
    }
    if (roll < 37) {  // replace with new content
        const QString id = anyOf(docs_, {Form::Trade, Form::Move, Form::ProductionA, Form::ProductionB});
        if (id.isEmpty())
            return false;
        // A replacement keeps the stored form and id but draws new content, so its kind,
        // direction, link and state can all change.
        const Doc d = makeDoc(docs_.at(id).form, id, ck);
        *what = QStringLiteral("replace %1 %2 as %3%4 state %5 link '%6'")
                    .arg(QLatin1String(name(d.form)), id, d.head[PeHead::PE_GU], d.head[PeHead::PE_JR], ck,
                         d.head[PeHead::PE_LINK]);
        write(d, true);
        if (outcome("replace"))
            docs_[id] = d;
        return session->gDBPro->Status() == 1;
    }
    if (roll < 49) {  // confirm: the document as last written, saved confirmed
        const QString id = anyOf(docs_, {Form::Trade, Form::Move, Form::ProductionA, Form::ProductionB});
        if (id.isEmpty())
            return false;
        // The document is copied, so the model is updated only when the write succeeds.
        Doc d = docs_.at(id);
        d.head[PeHead::PE_CK] = QStringLiteral("1");
        *what = QStringLiteral("confirm %1 %2").arg(QLatin1String(name(d.form)), id);
        write(d, true);
        if (outcome("confirm"))
            docs_[id] = d;
        return session->gDBPro->Status() == 1;
    }
    if (roll < 63) {  // unconfirm
        const QString id = anyOf(docs_, {Form::Trade, Form::Move, Form::ProductionA, Form::ProductionB});
        if (id.isEmpty())
            return false;
        // The model entry is taken by reference, so its PE_CK is changed in place and only on
        // success.
        Doc& d = docs_.at(id);
        *what = QStringLiteral("unconfirm %1 %2").arg(QLatin1String(name(d.form)), id);
        unconfirmDoc(d);
        if (outcome("unconfirm"))
            d.head[PeHead::PE_CK] = QStringLiteral("0");
        return session->gDBPro->Status() == 1;
    }
    if (roll < 70) {  // delete as the lists do: only in the editing state, the sole voucher of an order reopens it
        const QString id = anyOf(docs_, {Form::Trade, Form::Move, Form::ProductionA, Form::ProductionB});
        if (id.isEmpty())
            return false;
        *what = QStringLiteral("delete %1").arg(id);
        StatementList list;
        // Counts the documents that share this document's PE_LINK, itself included. A count of 1
        // means it is the only document under that link.
        const int siblings =
            scalar(QStringLiteral("SELECT COUNT(*) FROM PE WHERE PE_LINK IN (SELECT PE_LINK FROM PE WHERE PE_ID = ?)"),
                   {id})
                .toInt();
        // The order is reopened only when the document itself is still in the editing state, the
        // same condition the DELETE below uses.
        if (siblings == 1)
            list.add(Sql(QStringLiteral("UPDATE mPE SET PE_CK = '0' WHERE PE_ID IN "
                                        "(SELECT PE_LINK FROM PE WHERE PE_ID = ? AND PE_CK = '0')"),
                         {id}));
        list.add(Sql(QStringLiteral("DELETE FROM PE WHERE PE_ID = ? AND PE_CK = '0'"), {id}));
        return runDelete("delete", list, QStringLiteral("PE"), id, docs_);
    }
    if (roll < 77) {  // a new order
        if (orders_.size() >= kMostOrders)
            return false;
        const QString id = QStringLiteral("O%1").arg(++serial_, 5, 10, QLatin1Char('0'));
        // Orders are kind 12 or 22, the two kinds that makeTrade links to.
        const Doc d = makeOrder(id, chance(50) ? QStringLiteral("12") : QStringLiteral("22"));
        *what = QStringLiteral("post order %1 kind %2").arg(id, d.head[PeHead::PE_GU]);
        write(d, false);
        if (outcome("post order"))
            orders_[id] = d;
        return session->gDBPro->Status() == 1;
    }
    if (roll < 83) {  // replace an order, as loaded before (its delivered quantities as they were then)
        const QString id = anyOf(orders_, {Form::Order});
        if (id.isEmpty())
            return false;
        // Half the time the stored content is kept and half the time new lines are drawn. Either
        // way each line's delivered quantity is set to a value from 0 to 4.
        Doc d = chance(50) ? orders_.at(id) : makeOrder(id, orders_.at(id).head[PeHead::PE_GU]);
        for (int i = 1; i <= d.lines.upperBound(); ++i)
            d.lines[i][PsLine::PS_EQTY] = QString::number(pick(5));
        *what = QStringLiteral("replace order %1").arg(id);
        write(d, true);
        if (outcome("replace order"))
            orders_[id] = d;
        return session->gDBPro->Status() == 1;
    }
    if (roll < 86) {  // delete an order as its list does: only while open
        const QString id = anyOf(orders_, {Form::Order});
        if (id.isEmpty())
            return false;
        *what = QStringLiteral("delete order %1").arg(id);
        StatementList list;
        // An order is deleted only while it is open (PE_CK 0); otherwise nothing is deleted and
        // runDelete returns false.
        list.add(Sql(QStringLiteral("DELETE FROM mPE WHERE PE_ID = ? AND PE_CK = '0'"), {id}));
        return runDelete("delete order", list, QStringLiteral("mPE"), id, orders_);
    }
    if (roll < 90) {  // a tax invoice takes the lines of a confirmed voucher
        const QString id = anyOf(docs_, {Form::Trade});
        // The confirmed state is read from the database rather than the model.
        if (id.isEmpty() || scalar(QStringLiteral("SELECT PE_CK FROM PE WHERE PE_ID = ?"), {id}) != QLatin1String("1"))
            return false;
        *what = QStringLiteral("invoice %1").arg(id);
        StatementList list;
        // The invoice takes only lines that no other invoice holds yet, and its id comes from the
        // shared serial.
        list.add(Sql(QStringLiteral("UPDATE PS SET PS_TMID = ? WHERE PE_ID = ? AND COALESCE(PS_TMID, '') = ''"),
                     {QStringLiteral("TM%1").arg(++serial_), id}));
        session->gDBPro->PUT_DATA(list);
        return done("invoice", session->gDBPro->Status() == 1);
    }
    if (roll < 93) {  // a tax invoice is deleted and gives its lines free
        // The offset from 0 to 3 counts line rows sorted by invoice id, so an invoice that holds
        // several lines fills several offsets. An offset past the last row returns empty, and the
        // step does nothing.
        const QString tm = scalar(QStringLiteral("SELECT PS_TMID FROM PS WHERE COALESCE(PS_TMID, '') <> '' "
                                                 "ORDER BY PS_TMID LIMIT 1 OFFSET ?"),
                                  {pick(4)});
        if (tm.isEmpty())
            return false;
        *what = QStringLiteral("delete invoice %1").arg(tm);
        *marksCleared = true;
        StatementList list;
        // Every line of that invoice is freed, and marksCleared makes the loop take a new baseline
        // of marks.
        list.add(Sql(QStringLiteral("UPDATE PS SET PS_TMID = NULL WHERE PS_TMID = ?"), {tm}));
        session->gDBPro->PUT_DATA(list);
        return done("delete invoice", session->gDBPro->Status() == 1);
    }
    // A line of a confirmed sale printed on the customer's ledger card.
    const QString id = anyOf(docs_, {Form::Trade});
    // The joined value is "113" only for a confirmed (1) sale (13).
    if (id.isEmpty() || scalar(QStringLiteral("SELECT PE_CK || PE_GU FROM PE WHERE PE_ID = ?"), {id}) != QLatin1String("113"))
        return false;
    const Doc& d = docs_.at(id);
    // The line number comes from the model's lines, which always number from 1 to at least 1.
    const int line = 1 + pick(d.lines.upperBound());
    *what = QStringLiteral("card %1 line %2").arg(id).arg(line);
    StatementList list;
    list.add(Sql(QStringLiteral("UPDATE PS SET PS_CARDCK = 'Y' WHERE PE_ID = ? AND PS_NO = ?"), {id, line}));
    session->gDBPro->PUT_DATA(list);
    return done("card", session->gDBPro->Status() == 1);
}

quint64 envNumber(const char* name, quint64 fallback)
{
    bool ok = false;
    const quint64 v = qEnvironmentVariable(name).toULongLong(&ok);
    // An unset or non-numeric variable falls back, because toULongLong then reports failure.
    return ok ? v : fallback;
}

TEST(PostingRandom, EveryStepKeepsTheBooksInAgreement)
{
    TestCompany co;
    ASSERT_TRUE(co.ok()) << co.error().toStdString();
    session->gUserCode = QStringLiteral("ADM");
    session->gUserName = QStringLiteral("관리자");
    session->gCTCodeLen = 4;
    session->gLotMode.clear();
    for (const QString& p : kProducts)
        ASSERT_TRUE(co.exec(QStringLiteral("INSERT INTO PR (PR_CODE, PR_NAME) VALUES (?, ?)"), {p, p}));
    // Sets up opening stock for 2026: 50 units of P001 in D001 and 7 units of P002 in D002.
    ASSERT_TRUE(co.exec(QStringLiteral("INSERT INTO BIV (BIV_ID, BIV_TYEAR, BIV_SAUP, BIV_HACT, PR_CODE, BIV_QTY) "
                                       "VALUES ('2026D001P001', '2026', '1000', 'D001', 'P001', 50), "
                                       "('2026D002P002', '2026', '1000', 'D002', 'P002', 7)")));

    const quint64 seed = envNumber("HV_POSTING_SEED", 20261212);
    const int steps = static_cast<int>(envNumber("HV_POSTING_STEPS", 2000));
    // The trace is attached to every failure, so the seed shown is enough to repeat the run.
    SCOPED_TRACE(QStringLiteral("seed %1 (HV_POSTING_SEED=%1 repeats this run)").arg(seed).toStdString());
    RandomBook book(seed);
    // This is the baseline of line marks that each step's marks are compared with.
    invariants::LineMarks marks = invariants::lineMarks(*session->gDBPro);
    for (int i = 1; i <= steps; ++i) {
        QString what;
        bool cleared = false;
        // The digest is taken before the step, so a refused step can be checked to have left every
        // row exactly as it was.
        const QString before = invariants::digest(*session->gDBPro);
        const bool ok = book.step(&what, &cleared);
        // A refused step (or one that found nothing to do) leaves every row as it was.
        if (!ok) {
            ASSERT_EQ(invariants::digest(*session->gDBPro), before) << "step " << i << ": " << what.toStdString() << " changed rows ("
                                               << session->gDBPro->Description().toStdString() << ")";
        }
        // Deleting an invoice takes marks away on purpose, so the baseline is taken again before
        // the comparison.
        if (cleared)
            marks = invariants::lineMarks(*session->gDBPro);
        invariants::LineMarks now;
        // The general checks run only when the marks held. The first message from either check
        // stops the run with the step and its description.
        QString broken = invariants::marksKept(*session->gDBPro, marks, &now);
        if (broken.isEmpty())
            broken = invariants::firstBroken(*session->gDBPro);
        ASSERT_TRUE(broken.isEmpty()) << "step " << i << ": " << what.toStdString() << " (" << session->gDBPro->Status()
                                      << " " << session->gDBPro->Description().toStdString() << ")\n  " << broken.toStdString();
        // The marks seen after this step become the baseline for the next one.
        marks = std::move(now);
    }
    // Every kind of step got through some of the time, so the checks saw each of them.
    for (const char* op : {"post", "replace", "confirm", "unconfirm", "delete", "post order", "replace order",
                           "delete order", "invoice", "delete invoice", "card"}) {
        // Every operation must be in the tally and succeed at least once. With a small
        // HV_POSTING_STEPS, a rare operation may never be tried.
        const auto it = book.tally().find(QLatin1String(op));
        ASSERT_NE(it, book.tally().end()) << op;
        EXPECT_GT(it->second.second, 0) << op << " never succeeded in " << it->second.first << " tries";
    }
}

}  // namespace
