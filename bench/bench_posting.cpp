// Posting a confirmed 20-line sales voucher as a company enters them: each voucher goes to a
// customer drawn at random from the book, its lines name products drawn as the book's own
// vouchers draw them (four in five from the customer's own set, the rest from every product),
// each line from one of the five depots at random, with a cash part and an order document that
// the voucher delivers against (stored beforehand, outside the timing and the page count).
//   PostVoucher_PE_INS100k   PE_INS on a copy of the 100,000-voucher book
//   PostVoucher_Replay100k   raw SQLite replaying the statements PE_INS ran (reads, writes,
//                            the transaction; captured from the engine posting the same voucher
//                            on another copy, see RawReplay.h) on a third copy, whose schema,
//                            indexes and triggers are the book's own
//   PostVoucher_PE_INS10k    PE_INS on a copy of the 10,000-voucher book: the cost should
//                            not grow with the book
// Counter "pages": pages written to the database's write-ahead log per voucher (SQLite's
// count of the connection's page writes). bench/lean_posting.c is the lean reference beside them.
#include "BenchMain.h"
#include "DataGenerator.h"
#include "RawReplay.h"

#include "data/DocumentArrays.h"
#include "data/Session.h"
#include "data/Schema.h"
#include "data/VornDBPro.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>
#include <sqlite3.h>
#include <unistd.h>

namespace {

constexpr int kLines = 20;
constexpr int kDepots = 5;   // the book's first customers are its depots
constexpr int kBasket = 40;  // the products a customer of the book buys most of the time
const QString kDate = QStringLiteral("2026-12-12");

struct Books {
    QTemporaryDir dir;
    QString small, large, replay, capture;

    // A private copy of a generated book, since the benchmarks write.
    QString copy(int vouchers, const QString& name)
    {
        QDir().mkpath(dir.filePath(name));
        const QString file = MainDbFile(dir.filePath(name));
        if (!QFile::copy(GeneratedBookFile(vouchers), file))
            qFatal("copy failed");
        return file;
    }

    Books()
    {
        small = copy(10000, QStringLiteral("small"));
        large = copy(100000, QStringLiteral("large"));
        replay = copy(100000, QStringLiteral("replay"));
        capture = copy(100000, QStringLiteral("capture"));
        // The copies reach the disk before anything is timed: otherwise the write-back of their
        // four gigabytes runs under the postings' syncs (the lean reference syncs its copy too).
        ::sync();
    }
};

Books& books()
{
    static Books b;
    return b;
}

// The customer, products and depots of one voucher.
struct Draw {
    QString customer;
    QStringList products, depots;
};

// The same sequence of draws for every book (one seed), so that the books are compared on the
// same vouchers.
class Draws {
public:
    Draw next()
    {
        const GeneratorSizes sizes;
        Draw d;
        const int customer = kDepots + pick(sizes.customers - kDepots);
        d.customer = GeneratedCustomer(customer);
        for (int i = 0; i < kLines; ++i) {
            d.products << (pick(5) != 0 ? GeneratedBasketProduct(customer, pick(kBasket), sizes)
                                        : GeneratedProduct(pick(sizes.products)));
            d.depots << GeneratedCustomer(pick(kDepots));
        }
        return d;
    }

private:
    int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    std::mt19937 rng_{20261212};
};

PE_HEAD_ARR header(const QString& id, const QString& gu, const QString& ck, double cash, const QString& link,
                   const QString& customer)
{
    PE_HEAD_ARR h;
    h[PeHead::PE_ID] = id;
    h[PeHead::PE_GU] = gu;
    h[PeHead::PE_JR] = QStringLiteral("J");
    h[PeHead::PE_CK] = ck;
    h[PeHead::PE_PDATE] = kDate;
    h[PeHead::PE_SDATE] = kDate;
    h[PeHead::PE_NO] = QStringLiteral("1");
    h[PeHead::PE_RCTCODE] = QStringLiteral("1000");
    h[PeHead::PE_CTCODE] = customer;
    h[PeHead::PE_CTNAME] = QStringLiteral("거래처");
    h[PeHead::PE_AMT] = QString::number(cash / 1.1);
    h[PeHead::PE_TOT] = QString::number(cash);
    h[PeHead::PE_EC] = QString::number(cash);
    h[PeHead::PE_PAYGU] = QStringLiteral("0");
    h[PeHead::PE_UCODE] = QStringLiteral("ADM");
    h[PeHead::PE_UNAME] = QStringLiteral("관리자");
    h[PeHead::PE_LINK] = link;
    return h;
}

PS_LINE_ARR lines(const QString& id, const Draw& d, const QString& qty)
{
    PS_LINE_ARR a(kLines);
    for (int i = 1; i <= kLines; ++i) {
        PS_LINE& l = a[i];
        l[PsLine::IV_ID] = id + QString::number(i);
        l[PsLine::PE_ID] = id;
        l[PsLine::PS_NO] = QString::number(i);
        l[PsLine::PS_DATE] = kDate;
        l[PsLine::PS_taxgu] = QStringLiteral("-");
        l[PsLine::PR_CODE] = d.products.at(i - 1);
        l[PsLine::PR_NAME] = QStringLiteral("품목");
        l[PsLine::PS_SQTY] = qty;
        l[PsLine::PS_UP] = QStringLiteral("1000");
        l[PsLine::PS_AMT] = QStringLiteral("2000");
        l[PsLine::PS_TAX] = QStringLiteral("200");
        l[PsLine::PS_HCTCODE] = d.depots.at(i - 1);
        l[PsLine::PS_HCTNAME] = QStringLiteral("창고");
    }
    return a;
}

void open(const QString& file)
{
    hv::session().gDBPro = std::make_unique<VornDBPro>();
    if (!hv::session().gDBPro->DBOpen(file))
        qFatal("open failed");
    hv::session().gUserCode = QStringLiteral("ADM");
    hv::session().gUserName = QStringLiteral("관리자");
}

// Stores the order document that the voucher delivers against, for the voucher's customer and products.
void storeOrder(const QString& order, const Draw& d)
{
    mPM_TERM_ARR t;
    t[MpmTerm::PE_ID] = order;
    PE_HEAD_ARR h = header(order, QStringLiteral("12"), QStringLiteral("0"), 0, QString(), d.customer);
    hv::session().gDBPro->mPE_INS(h, t, lines(order, d, QStringLiteral("100")));
    if (hv::session().gDBPro->Status() != 1)
        qFatal("order failed: %s", qPrintable(hv::session().gDBPro->Description()));
}

// The voucher posted in iteration n of a benchmark, with its order.
struct Posting {
    QString id, order;
    PE_HEAD_ARR head;
    PS_LINE_ARR lines;

    Posting(const QString& tag, int n, const Draw& d)
    {
        id = QStringLiteral("B%1%2").arg(tag).arg(n, 8, 10, QLatin1Char('0'));
        order = QStringLiteral("O%1%2").arg(tag).arg(n, 8, 10, QLatin1Char('0'));
        head = header(id, QStringLiteral("13"), QStringLiteral("1"), 44000, order, d.customer);
        lines = ::lines(id, d, QStringLiteral("2"));
    }
};

void postWithEngine(benchmark::State& state, const QString& file, const QString& tag)
{
    open(file);
    sqlite3* db = EngineHandle();
    // Numbers and draws go on across repetitions, which post into the same copy.
    static QHash<QString, int> last;
    static QHash<QString, Draws> draws;
    int& n = last[tag];
    long long orderPages = 0;
    const long long start = PagesWritten(db);
    for (auto _ : state) {
        state.PauseTiming();
        const Draw d = draws[tag].next();
        const Posting p(tag, ++n, d);
        const long long before = PagesWritten(db);
        storeOrder(p.order, d);
        orderPages += PagesWritten(db) - before;
        state.ResumeTiming();
        hv::session().gDBPro->PE_INS(p.head, p.lines);
        if (hv::session().gDBPro->Status() != 1) {
            state.SkipWithError(qPrintable(hv::session().gDBPro->Description()));
            break;
        }
    }
    state.counters["pages"] =
        static_cast<double>(PagesWritten(db) - start - orderPages) / static_cast<double>(state.iterations());
    hv::session().gDBPro.reset();
}

void PostVoucher_PE_INS100k(benchmark::State& s) { postWithEngine(s, books().large, QStringLiteral("L")); }
void PostVoucher_PE_INS10k(benchmark::State& s) { postWithEngine(s, books().small, QStringLiteral("S")); }

void PostVoucher_Replay100k(benchmark::State& state)
{
    open(books().capture);
    RawReplay raw(books().replay, EnginePragmas());
    static int n = 0;
    static Draws draws;
    long long pages = 0;
    QString error;
    for (auto _ : state) {
        state.PauseTiming();
        // The engine stores the order and posts the voucher on the capture copy; the replay copy
        // gets the order's statements untimed and the posting's timed.
        const Draw d = draws.next();
        const Posting p(QStringLiteral("R"), ++n, d);
        const CapturedCall order = CaptureStatements([&] { storeOrder(p.order, d); });
        const CapturedCall post = CaptureStatements([&] { hv::session().gDBPro->PE_INS(p.head, p.lines); });
        if (hv::session().gDBPro->Status() != 1 || !raw.run(order, &error)) {
            state.SkipWithError(qPrintable(error.isEmpty() ? hv::session().gDBPro->Description() : error));
            break;
        }
        const long long before = PagesWritten(raw.handle());
        state.ResumeTiming();
        if (!raw.run(post, &error)) {
            state.SkipWithError(qPrintable(error));
            break;
        }
        pages += PagesWritten(raw.handle()) - before;
    }
    state.counters["pages"] = static_cast<double>(pages) / static_cast<double>(state.iterations());
    hv::session().gDBPro.reset();
}

}  // namespace

BENCHMARK(PostVoucher_PE_INS100k)->Unit(benchmark::kMicrosecond)->Iterations(500);
BENCHMARK(PostVoucher_Replay100k)->Unit(benchmark::kMicrosecond)->Iterations(500);
BENCHMARK(PostVoucher_PE_INS10k)->Unit(benchmark::kMicrosecond)->Iterations(500);

void PrepareBenchmarks()
{
    books();
}
