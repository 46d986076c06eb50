// Posting a confirmed 20-line sales voucher with a cash part and an order link:
//   PostVoucher_PE_INS100k   PE_INS on a copy of the 100,000-voucher book
//   PostVoucher_Raw100k      raw SQLite prepared statements writing the same rows (header,
//                            lines, stock rows, settlement row, order state and delivered
//                            quantities) in one transaction, on another copy (the baseline)
//   PostVoucher_PE_INS10k    PE_INS on a copy of the 10,000-voucher book: the cost should
//                            not grow with the book
#include "BenchMain.h"
#include "DataGenerator.h"
#include "RawReplay.h"

#include "data/DocumentArrays.h"
#include "data/Globals.h"
#include "data/Schema.h"
#include "data/VornDBPro.h"

#include <QDate>
#include <QHash>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int kLines = 20;
const QString kOrder = QStringLiteral("BENCH-ORDER");

struct Books {
    QTemporaryDir dir;
    QString small, large, largeRaw;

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
        largeRaw = copy(100000, QStringLiteral("raw"));
    }
};

Books& books()
{
    static Books b;
    return b;
}

// The products of the order and the voucher: the first 20 of the book.
QStringList products()
{
    DataArray a;
    int rows = 0, cols = 0;
    gDBPro->GET_DATA(Sql("SELECT PR_CODE FROM PR ORDER BY PR_CODE LIMIT 20"), a, rows, cols);
    QStringList out;
    for (int r = 1; r <= rows; ++r)
        out << a(r, 0);
    return out;
}

PE_HEAD_ARR header(const QString& id, const QString& gu, const QString& ck, double cash, const QString& link)
{
    PE_HEAD_ARR h;
    h[PeHead::PE_ID] = id;
    h[PeHead::PE_GU] = gu;
    h[PeHead::PE_JR] = QStringLiteral("J");
    h[PeHead::PE_CK] = ck;
    h[PeHead::PE_PDATE] = QStringLiteral("2026-12-12");
    h[PeHead::PE_SDATE] = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    h[PeHead::PE_NO] = QStringLiteral("1");
    h[PeHead::PE_RCTCODE] = QStringLiteral("1000");
    h[PeHead::PE_CTCODE] = QStringLiteral("200005");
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

PS_LINE_ARR lines(const QString& id, const QStringList& prs)
{
    PS_LINE_ARR a(kLines);
    for (int i = 1; i <= kLines; ++i) {
        PS_LINE& l = a[i];
        l[PsLine::IV_ID] = id + QString::number(i);
        l[PsLine::PE_ID] = id;
        l[PsLine::PS_NO] = QString::number(i);
        l[PsLine::PS_DATE] = QStringLiteral("2026-12-12");
        l[PsLine::PS_taxgu] = QStringLiteral("-");
        l[PsLine::PR_CODE] = prs.value(i - 1);
        l[PsLine::PR_NAME] = QStringLiteral("품목");
        l[PsLine::PS_SQTY] = QStringLiteral("2");
        l[PsLine::PS_UP] = QStringLiteral("1000");
        l[PsLine::PS_AMT] = QStringLiteral("2000");
        l[PsLine::PS_TAX] = QStringLiteral("200");
        l[PsLine::PS_HCTCODE] = QStringLiteral("1000");
        l[PsLine::PS_HCTNAME] = QStringLiteral("본사");
    }
    return a;
}

// Opens the book and stores the order that the vouchers deliver against.
QStringList prepare(const QString& file)
{
    gDBPro = std::make_unique<VornDBPro>();
    if (!gDBPro->DBOpen(file))
        qFatal("open failed");
    gUserCode = QStringLiteral("ADM");
    gUserName = QStringLiteral("관리자");
    const QStringList prs = products();
    DataArray a;
    int rows = 0, cols = 0;
    gDBPro->GET_DATA(Sql("SELECT PE_ID FROM mPE WHERE PE_ID = ?", {kOrder}), a, rows, cols);
    if (rows == 0) {
        mPM_TERM_ARR t;
        t[MpmTerm::PE_ID] = kOrder;
        PS_LINE_ARR l = lines(kOrder, prs);
        for (int i = 1; i <= kLines; ++i)
            l[i][PsLine::PS_SQTY] = QStringLiteral("1000000");
        gDBPro->mPE_INS(header(kOrder, QStringLiteral("12"), QStringLiteral("0"), 0, QString()), t, l);
        if (gDBPro->Status() != 1)
            qFatal("order failed: %s", qPrintable(gDBPro->Description()));
    }
    return prs;
}

void postWithEngine(benchmark::State& state, const QString& file, const QString& tag)
{
    const QStringList prs = prepare(file);
    // Numbers go on across repetitions, which post into the same copy.
    static QHash<QString, int> last;
    int& n = last[tag];
    for (auto _ : state) {
        state.PauseTiming();
        const QString id = QStringLiteral("B%1%2").arg(tag).arg(++n, 8, 10, QLatin1Char('0'));
        const PE_HEAD_ARR h = header(id, QStringLiteral("13"), QStringLiteral("1"), 44000, kOrder);
        const PS_LINE_ARR l = lines(id, prs);
        state.ResumeTiming();
        gDBPro->PE_INS(h, l);
        if (gDBPro->Status() != 1) {
            state.SkipWithError(qPrintable(gDBPro->Description()));
            break;
        }
    }
    gDBPro.reset();
}

// The same rows through raw prepared statements.
struct RawStatements {
    sqlite3* db = nullptr;
    sqlite3_stmt *pe = nullptr, *ps = nullptr, *iv = nullptr, *ac = nullptr, *mpe = nullptr, *mps = nullptr;

    QByteArray error;  // SQLite's text of the first refusal

    // Opened with the pragmas of the engine's connection (synchronous and cache size included).
    RawStatements(const QString& file, const QByteArray& pragmas)
    {
        if (sqlite3_open(file.toUtf8().constData(), &db) != SQLITE_OK ||
            sqlite3_exec(db, pragmas.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            qFatal("raw open: %s", sqlite3_errmsg(db));
        prep(&pe, "INSERT INTO PE (PE_ID,PE_GU,PE_JR,PE_CK,PE_PDATE,PE_SDATE,PE_NO,PRJ_ID,PE_RCTCODE,PE_RCTNAME,"
                  "PE_CTCODE,PE_CTNAME,PE_AMT,PE_TAX,PE_TOT,PE_MISU,PE_EC,PE_DC,PE_PAYGU,PE_ACCK,PE_SLST,PE_TMID,"
                  "PE_CTMAN,PE_MEMO,PE_UCODE,PE_UNAME,PE_LINK) VALUES (?,'13','J','1','2026-12-12','2026-12-12',1,'',"
                  "'1000','','200005','거래처',40000,4000,44000,0,44000,0,'0','',0,'','','','ADM','관리자',?)");
        prep(&ps, "INSERT INTO PS (IV_ID,PE_ID,PS_NO,PS_DATE,PS_PRPTNO,PS_taxgu,PR_CODE,PR_NAME,PR_STD,PR_UNT,PS_SQTY,"
                  "PS_EQTY,PS_UP,PS_AMT,PS_TAX,PS_HCTCODE,PS_HCTNAME,PS_MEMO,PS_UCODE,PS_UNAME,PS_LOTNO) VALUES "
                  "(?,?,?,'2026-12-12','','-',?,'품목','','',2,0,1000,2000,200,'1000','본사','','','','')");
        prep(&iv, "INSERT INTO IV (IV_ID,PE_ID,PS_NO,IV_GU,IV_JR,IV_DATE,IV_PRCODE,IV_PRNAME,IV_PRSTD,IV_RCTCODE,"
                  "IV_RCTNAME,IV_CTCODE,IV_CTNAME,IV_HCTCODE,IV_HCTNAME,IV_INQTY,IV_INUP,IV_INAMT,IV_OTQTY,IV_OTUP,"
                  "IV_OTAMT,IV_SLQTY,IV_SLUP,IV_SLAMT,IV_CK,IV_IO,IV_UCODE,IV_UNAME,IV_LOTNO) VALUES "
                  "(?,?,?,'13','J','2026-12-12',?,'품목','','1000','','200005','거래처','1000','본사',0,0,0,2,1000,"
                  "2000,0,0,0,'0','2','ADM','관리자','')");
        prep(&ac, "INSERT INTO AC (AC_ID,AC_NO,AC_CK,AC_GU,AC_DC,AC_PDATE,AC_SDATE,AC_RCTCODE,AC_CTCODE,AC_CTNAME,"
                  "AC_FNCD1,AC_FNCD2,AC_AMT,AC_REM1,AC_LINK,AC_UCODE,AC_UNAME,AC_PEID,AC_ELINK) VALUES "
                  "(?,1,'1','15','D','2026-12-12','2026-12-12','1000','200005','거래처','111010','00',44000,"
                  "'물품대',?,'ADM','관리자',?,?)");
        prep(&mpe, "UPDATE mPE SET PE_CK = '2' WHERE PE_ID = ?");
        prep(&mps, "UPDATE mPS SET PS_EQTY = PS_EQTY + 2 WHERE PE_ID = ? AND PS_NO = ?");
    }
    ~RawStatements()
    {
        for (sqlite3_stmt* s : {pe, ps, iv, ac, mpe, mps})
            sqlite3_finalize(s);
        sqlite3_close(db);
    }
    void prep(sqlite3_stmt** st, const char* sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, st, nullptr) != SQLITE_OK)
            qFatal("prepare failed: %s", sqlite3_errmsg(db));
    }
    static void text(sqlite3_stmt* st, int i, const QByteArray& v)
    {
        sqlite3_bind_text(st, i, v.constData(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    }
    bool step(sqlite3_stmt* st)
    {
        const int rc = sqlite3_step(st);
        if (rc != SQLITE_DONE && error.isEmpty())
            error = sqlite3_errmsg(db);
        sqlite3_reset(st);
        return rc == SQLITE_DONE;
    }

    bool post(const QByteArray& id, const QByteArray& acId, const QList<QByteArray>& prs)
    {
        error.clear();
        bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!ok)
            error = sqlite3_errmsg(db);
        text(pe, 1, id);
        text(pe, 2, kOrder.toUtf8());
        ok = ok && step(pe);
        text(mpe, 1, kOrder.toUtf8());
        ok = ok && step(mpe);
        text(ac, 1, acId);
        text(ac, 2, id);
        text(ac, 3, id);
        text(ac, 4, id);
        ok = ok && step(ac);
        for (int i = 1; i <= kLines && ok; ++i) {
            const QByteArray lineId = id + QByteArray::number(i);
            text(ps, 1, lineId);
            text(ps, 2, id);
            sqlite3_bind_int(ps, 3, i);
            text(ps, 4, prs.at(i - 1));
            ok = step(ps);
        }
        for (int i = 1; i <= kLines && ok; ++i) {
            text(mps, 1, kOrder.toUtf8());
            sqlite3_bind_int(mps, 2, i);
            ok = step(mps);
        }
        for (int i = 1; i <= kLines && ok; ++i) {
            const QByteArray lineId = id + QByteArray::number(i);
            text(iv, 1, lineId);
            text(iv, 2, id);
            sqlite3_bind_int(iv, 3, i);
            text(iv, 4, prs.at(i - 1));
            ok = step(iv);
        }
        if (!ok) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(db);
            return false;
        }
        return true;
    }
};

void PostVoucher_PE_INS100k(benchmark::State& s) { postWithEngine(s, books().large, QStringLiteral("L")); }
void PostVoucher_PE_INS10k(benchmark::State& s) { postWithEngine(s, books().small, QStringLiteral("S")); }

void PostVoucher_Raw100k(benchmark::State& state)
{
    QList<QByteArray> prs;
    for (const QString& p : prepare(books().largeRaw))
        prs << p.toUtf8();
    const QByteArray pragmas = EnginePragmas();
    gDBPro.reset();
    RawStatements raw(books().largeRaw, pragmas);
    static int n = 0;
    const QByteArray day = QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toUtf8();
    for (auto _ : state) {
        ++n;
        const QByteArray id = "BR" + QByteArray::number(n).rightJustified(8, '0');
        const QByteArray acId = day + "15" + QByteArray::number(n).rightJustified(4, '0') + "ADM";
        if (!raw.post(id, acId, prs)) {
            state.SkipWithError(raw.error.constData());
            break;
        }
    }
}

}  // namespace

BENCHMARK(PostVoucher_PE_INS100k)->Unit(benchmark::kMicrosecond)->Iterations(1000);
BENCHMARK(PostVoucher_Raw100k)->Unit(benchmark::kMicrosecond)->Iterations(1000);
BENCHMARK(PostVoucher_PE_INS10k)->Unit(benchmark::kMicrosecond)->Iterations(1000);

void PrepareBenchmarks()
{
    books();
}
