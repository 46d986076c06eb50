// A real crash test of the posting: a child process posts whole documents through the posting
// members (headers, lines, stock rows, settlement entries, order deliveries) with a page cache so
// small that the open transaction's pages reach the write-ahead log before its commit, and is
// killed half-way through a chosen document. After each kill the database, reopened, must be
// intact and every document whole or absent: the ones committed before whole, the cut one absent.
#include "data/DataArray.h"
#include "data/DocumentArrays.h"
#include "data/Schema.h"
#include "data/VornDBPro.h"
#include "support/BookInvariants.h"
#include "support/QStringPrint.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <csignal>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int kLines = 120;
constexpr int kProducts = 100;

QString product(int i)
{
    return QStringLiteral("P%1").arg(i % kProducts + 1, 3, 10, QLatin1Char('0'));
}

// The documents a child posts, in order; the n-th of a run has the run's prefix in its id.
enum class Doc { Order, Sale, Transfer, Production, SaleReturn, Purchase };
const Doc kDocs[] = {Doc::Order, Doc::Sale, Doc::Transfer, Doc::Production, Doc::SaleReturn, Doc::Purchase};

QString docId(const QString& run, int n)
{
    return run + QStringLiteral("-%1").arg(n);
}

PS_LINE_ARR makeLines(const QString& id, int count, double qty, double up, const QString& depot, int firstNo = 1)
{
    PS_LINE_ARR a(count);
    for (int i = 1; i <= count; ++i) {
        PS_LINE& l = a[i];
        const QString no = QString::number(firstNo + i - 1);
        l[PsLine::IV_ID] = id + no;
        l[PsLine::PE_ID] = id;
        l[PsLine::PS_NO] = no;
        l[PsLine::PS_DATE] = QStringLiteral("2026-12-01");
        l[PsLine::PR_CODE] = product(i);
        l[PsLine::PR_NAME] = QStringLiteral("품목") + product(i);
        l[PsLine::PS_SQTY] = QString::number(qty);
        l[PsLine::PS_EQTY] = QStringLiteral("0");
        l[PsLine::PS_UP] = QString::number(up);
        l[PsLine::PS_AMT] = QString::number(qty * up);
        l[PsLine::PS_HCTCODE] = depot;
        l[PsLine::PS_HCTNAME] = QStringLiteral("창고");
        l[PsLine::PS_UCODE] = QStringLiteral("ADM");
    }
    return a;
}

PE_HEAD_ARR makeHead(const QString& id, const char* gu, const char* jr, double amount, double cash,
                     const QString& link = QString(), const QString& counterpart = QStringLiteral("C001"))
{
    PE_HEAD_ARR h;
    h[PeHead::PE_ID] = id;
    h[PeHead::PE_GU] = QLatin1String(gu);
    h[PeHead::PE_JR] = QLatin1String(jr);
    h[PeHead::PE_CK] = QStringLiteral("1");
    h[PeHead::PE_PDATE] = QStringLiteral("2026-12-01");
    h[PeHead::PE_SDATE] = QStringLiteral("2026-12-01");
    h[PeHead::PE_NO] = QStringLiteral("1");
    h[PeHead::PE_CTCODE] = counterpart;
    h[PeHead::PE_CTNAME] = QStringLiteral("상대");
    h[PeHead::PE_AMT] = QString::number(amount);
    h[PeHead::PE_EC] = QString::number(cash);
    h[PeHead::PE_UCODE] = QStringLiteral("ADM");
    h[PeHead::PE_UNAME] = QStringLiteral("관리자");
    h[PeHead::PE_LINK] = link;
    return h;
}

// Posts the n-th document of a run; the sales and the return deliver against the run's order.
void post(VornDBPro& db, const QString& run, int n)
{
    const QString id = docId(run, n);
    const QString order = docId(run, 1);
    switch (kDocs[n - 1]) {
    case Doc::Order: {
        PE_HEAD_ARR h = makeHead(id, "12", "J", kLines * 10 * 100.0, 0);
        h[PeHead::PE_CK] = QStringLiteral("0");
        mPM_TERM_ARR t;
        t[MpmTerm::PE_ID] = id;
        db.mPE_INS(h, t, makeLines(id, kLines, 10, 100, QStringLiteral("D01")));
        break;
    }
    case Doc::Sale:
        db.PE_INS(makeHead(id, "13", "J", kLines * 3 * 100.0, 5000, order), makeLines(id, kLines, 3, 100, QStringLiteral("D01")));
        break;
    case Doc::Transfer:
        db.PE_INS80(makeHead(id, "81", "O", kLines * 2 * 50.0, 0, QString(), QStringLiteral("D02")),
                    makeLines(id, kLines, 2, 50, QStringLiteral("D01")));
        break;
    case Doc::Production:
        db.PE_INS33(makeHead(id, "33", "J", kLines * 50.0, 0), makeLines(id, kLines, 1, 50, QStringLiteral("D01")),
                    makeLines(id, kLines, 2, 10, QStringLiteral("D02")));
        break;
    case Doc::SaleReturn:
        db.PE_INS(makeHead(id, "13", "R", -kLines * 1 * 100.0, -1000, order),
                  makeLines(id, kLines, 1, -100, QStringLiteral("D01")));
        break;
    case Doc::Purchase:
        db.PE_INS(makeHead(id, "23", "J", kLines * 4 * 70.0, 2000), makeLines(id, kLines, 4, 70, QStringLiteral("D01")));
        break;
    }
}

qint64 walSize(const QString& file)
{
    return QFileInfo(file + QStringLiteral("-wal")).size();
}

// The child's watch on its own writes: counts the rows the open document changed and, at the
// chosen change, reports where it stands and waits for the kill.
struct Watch {
    int document = 0;
    int changes = 0;
    int stopDocument = 0;
    int stopChange = 0;
    QString file;
};

void onChange(void* p, int, const char*, const char*, sqlite3_int64)
{
    auto* w = static_cast<Watch*>(p);
    if (w->document != w->stopDocument || ++w->changes != w->stopChange)
        return;
    std::printf("MID %d %d %lld\n", w->document, w->changes, static_cast<long long>(walSize(w->file)));
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}

// The child side: runs only when the crash test starts it.
TEST(PostingCrashChild, PostUntilKilled)
{
    const QByteArray path = qgetenv("HV_CRASH_DB");
    if (path.isEmpty())
        GTEST_SKIP() << "runs only as the child of the crash test";
    Watch watch;
    watch.file = QString::fromLocal8Bit(path);
    watch.stopDocument = qEnvironmentVariableIntValue("HV_CRASH_DOC");
    watch.stopChange = qEnvironmentVariableIntValue("HV_CRASH_CHANGE");
    const QString run = qEnvironmentVariable("HV_CRASH_RUN");
    session->gUserCode = QStringLiteral("ADM");
    session->gUserName = QStringLiteral("관리자");

    VornDBPro db;
    ASSERT_TRUE(db.DBOpen(watch.file)) << db.Description().toStdString();
    DataArray a;
    int rows = 0, cols = 0;
    // A page cache of a few pages spills the open transaction into the log; without checkpoints
    // the log only grows, so its size shows the spill.
    db.GET_DATA(Sql("PRAGMA cache_size = 10"), a, rows, cols);
    db.GET_DATA(Sql("PRAGMA wal_autocheckpoint = 0"), a, rows, cols);
    ASSERT_EQ(db.Status(), 1);
    const QVariant handle = db.database().driver()->handle();
    ASSERT_STREQ(handle.typeName(), "sqlite3*");
    sqlite3_update_hook(*static_cast<sqlite3* const*>(handle.data()), onChange, &watch);

    for (int n = 1; n <= watch.stopDocument; ++n) {
        watch.document = n;
        watch.changes = 0;
        std::printf("BEGIN %d %lld\n", n, static_cast<long long>(walSize(watch.file)));
        std::fflush(stdout);
        post(db, run, n);
        ASSERT_EQ(db.Status(), 1) << n << ": " << db.Description().toStdString();
        std::printf("END %d\n", n);
        std::fflush(stdout);
    }
}

struct KillPoint {
    int document;  // 1-based, in kDocs
    int change;    // the row change within it at which the child is killed
    bool spilled;  // pages of the open document have reached the log by then
};

TEST(PostingCrash, KilledMidDocumentLeavesEveryDocumentWholeOrAbsent)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString error;
    ASSERT_TRUE(CreateCompanyDatabase(dir.path(), QStringLiteral("ADM"), QStringLiteral("관리자"), QStringLiteral("admin"),
                                      &error))
        << error.toStdString();
    const QString file = MainDbFile(dir.path());
    {
        VornDBPro db;
        ASSERT_TRUE(db.DBOpen(file));
        StatementList products;
        for (int i = 0; i < kProducts; ++i)
            products.add(Sql(QStringLiteral("INSERT INTO PR (PR_CODE, PR_NAME) VALUES (?, ?)"), {product(i), product(i)}));
        db.PUT_DATA(products);
        ASSERT_EQ(db.Status(), 1) << db.Description().toStdString();
    }

    // Early and late in an order, a sale (its cash entry, its lines, its deliveries), a transfer,
    // a production voucher and a return.
    // At the second change of the sale its pages are still all in the cache.
    const KillPoint points[] = {{1, 60, true},  {2, 2, false},   {2, 300, true},
                                {3, 200, true}, {4, 340, true}, {5, 150, true}};
    int run = 0;
    for (const KillPoint& point : points) {
        const QString prefix = QStringLiteral("K%1").arg(++run);
        SCOPED_TRACE(prefix.toStdString());
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HV_CRASH_DB"), file);
        env.insert(QStringLiteral("HV_CRASH_RUN"), prefix);
        env.insert(QStringLiteral("HV_CRASH_DOC"), QString::number(point.document));
        env.insert(QStringLiteral("HV_CRASH_CHANGE"), QString::number(point.change));
        child.setProcessEnvironment(env);
        child.start(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")),
                    {QStringLiteral("--gtest_filter=PostingCrashChild.*")});
        ASSERT_TRUE(child.waitForStarted());

        // Progress: "BEGIN n wal", "END n", and "MID n change wal" where the child waits.
        QStringList progress;
        QByteArray pending;
        while (!(progress.size() && progress.last().startsWith(QLatin1String("MID"))) && child.waitForReadyRead(30000)) {
            pending += child.readAllStandardOutput();
            int nl;
            while ((nl = pending.indexOf('\n')) >= 0) {
                const QString line = QString::fromUtf8(pending.left(nl)).trimmed();
                pending.remove(0, nl + 1);
                if (line.startsWith(QLatin1String("BEGIN")) || line.startsWith(QLatin1String("END")) ||
                    line.startsWith(QLatin1String("MID")))
                    progress << line;
            }
        }
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        child.waitForFinished();
        ASSERT_FALSE(progress.isEmpty()) << child.readAllStandardError().toStdString();
        const QStringList mid = progress.last().split(QLatin1Char(' '));
        ASSERT_EQ(mid.value(0), QStringLiteral("MID")) << progress.join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(mid.value(1).toInt(), point.document);
        // Pages of the open document had reached the log when it died.
        const QStringList begun = progress.at(progress.size() - 2).split(QLatin1Char(' '));
        ASSERT_EQ(begun.value(0), QStringLiteral("BEGIN"));
        if (point.spilled) {
            EXPECT_GT(mid.value(3).toLongLong(), begun.value(2).toLongLong()) << "nothing of the document reached the log";
        }

        VornDBPro db;
        ASSERT_TRUE(db.DBOpen(file)) << db.Description().toStdString();
        const QStringList broken = invariants::wholeBooks(db);
        EXPECT_TRUE(broken.isEmpty()) << broken.join(QLatin1Char('\n')).toStdString();
        // The documents committed before the kill are there, the cut one is not.
        for (int n = 1; n <= point.document; ++n) {
            DataArray a;
            int rows = 0, cols = 0;
            db.GET_DATA(Sql(QStringLiteral("SELECT (SELECT COUNT(*) FROM PE WHERE PE_ID = ?) + "
                                           "(SELECT COUNT(*) FROM mPE WHERE PE_ID = ?)"),
                            {docId(prefix, n), docId(prefix, n)}),
                        a, rows, cols);
            EXPECT_EQ(a.at(1, 0), n < point.document ? QStringLiteral("1") : QStringLiteral("0")) << "document " << n;
        }
    }
}

// The checks see a document that is not whole: each case takes one part of a posted sale away
// (statements run outside a transaction, so that relations can be switched off).
TEST(BookInvariantsTest, EachCheckSeesAPartMissing)
{
    const struct {
        std::vector<const char*> change;
        QStringList (*check)(VornDBPro&);
    } cases[] = {
        {{"DELETE FROM PS WHERE PE_ID = 'T-2' AND PS_NO = 7"}, invariants::linesAgreeWithHeaders},
        {{"DELETE FROM IV WHERE PE_ID = 'T-2' AND PS_NO = 7"}, invariants::stockRowsAgreeWithLines},
        {{"UPDATE PE SET PE_CK = '0' WHERE PE_ID = 'T-2'"}, invariants::stockRowsAgreeWithLines},
        {{"DELETE FROM AC"}, invariants::cashEntriesAgreeWithVouchers},
        {{"UPDATE mPS SET PS_EQTY = 0 WHERE PE_ID = 'T-1' AND PS_NO = 3"}, invariants::deliveredAgreesWithVouchers},
        {{"PRAGMA foreign_keys = OFF", "DELETE FROM PE WHERE PE_ID = 'T-2'"}, invariants::databaseIntact},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change.back());
        TestCompany co;
        ASSERT_TRUE(co.ok()) << co.error().toStdString();
        StatementList setup;
        for (int i = 0; i < kProducts; ++i)
            setup.add(Sql(QStringLiteral("INSERT INTO PR (PR_CODE, PR_NAME) VALUES (?, ?)"), {product(i), product(i)}));
        session->gDBPro->PUT_DATA(setup);
        post(*session->gDBPro, QStringLiteral("T"), 1);
        post(*session->gDBPro, QStringLiteral("T"), 2);
        ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
        ASSERT_TRUE(invariants::wholeBooks(*session->gDBPro).isEmpty());
        StatementList change;
        for (const char* s : c.change)
            change.add(Sql(QString::fromLatin1(s)));
        session->gDBPro->PUT_DATA_NOTR(change);
        ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
        EXPECT_FALSE(c.check(*session->gDBPro).isEmpty());
    }
}

}  // namespace
