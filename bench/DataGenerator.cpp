#include "DataGenerator.h"

#include "data/Schema.h"
#include "data/VornDBPro.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <cmath>
#include <random>

namespace {

const QStringList kFamily = {"김", "이", "박", "최", "정", "강", "조", "윤", "장", "임", "한", "오", "서", "신", "권"};
const QStringList kWords = {"대한", "한빛", "우리", "동방", "새한", "미래", "태양", "푸른", "성진", "한결",
                            "제일", "금강", "동해", "서울", "부산", "나라", "하나", "보람", "신성", "청솔"};
const QStringList kKinds = {"상사", "유통", "산업", "무역", "상회", "물산", "식품", "전자", "기계", "화학"};
const QStringList kGoods = {"볼트", "너트", "와셔", "베어링", "케이블", "스위치", "모터", "펌프", "밸브", "필터",
                            "장갑", "테이프", "접착제", "페인트", "드릴", "렌치", "호스", "커넥터", "센서", "램프"};
const QStringList kUnits = {"EA", "BOX", "SET", "KG", "M"};

struct Gen {
    std::mt19937 rng;
    int pick(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
    int range(int lo, int hi) { return lo + pick(hi - lo + 1); }
};

bool run(QSqlQuery& q, const QVariantList& values, QString* error)
{
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    if (q.exec())
        return true;
    if (error)
        *error = q.lastError().text();
    return false;
}

}  // namespace

bool GenerateCompany(const QString& folder, const GeneratorSizes& sizes, QString* error)
{
    if (!CreateCompanyDatabase(folder, QStringLiteral("ADM"), QStringLiteral("관리자"), QStringLiteral("admin"), error))
        return false;
    VornDBPro db;
    if (!db.DBOpen(MainDbFile(folder))) {
        if (error)
            *error = db.Description();
        return false;
    }
    QSqlDatabase c = db.database();
    Gen g{std::mt19937(sizes.seed)};
    c.transaction();

    // Customers: codes of length 4 would run out, so the generated codes use 6 digits.
    QSqlQuery ct(c);
    ct.prepare(QStringLiteral("INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_NO, CT_CEO, CT_PHONE, CT_ADDR1, CT_CL, CT_CK, "
                              "CT_DANCK, CT_DANLE, CT_DATE, CT_FIX) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,'0')"));
    QStringList customers;
    for (int i = 0; i < sizes.customers; ++i) {
        const QString code = QString::number(200000 + i);
        const QString name = kWords.at(g.pick(kWords.size())) + kKinds.at(g.pick(kKinds.size())) + QString::number(i);
        const QString group = i < 5 ? QStringLiteral("A001") : (i % 2 ? QStringLiteral("A002") : QStringLiteral("A003"));
        if (!run(ct, {code, name, group, QStringLiteral("%1").arg(1000000000 + i), kFamily.at(g.pick(kFamily.size())) + "대표",
                      QStringLiteral("02-%1-%2").arg(g.range(200, 999)).arg(g.range(1000, 9999)), "서울시 중구",
                      static_cast<double>(g.range(0, 50) * 1000000), "1", "0", "0", "2022-01-01"},
                 error))
            return false;
        customers << code;
    }
    const QStringList depots = customers.mid(0, 5);

    QSqlQuery pr(c), up(c);
    pr.prepare(QStringLiteral("INSERT INTO PR (PR_CODE, PR_NAME, PR_STD, PR_UNT, PR_TAX, PR_CK, PR_OP0, PR_OP1, PR_OP2, PR_DATE) "
                              "VALUES (?,?,?,?,?,'1',?,?,?,'2022-01-01')"));
    up.prepare(QStringLiteral("INSERT INTO UP (UP_PRCODE, DP0, DP1, DP2, DP3, DP_DATE) VALUES (?,?,?,?,?,'2022-01-01')"));
    QStringList products;
    std::vector<double> prices;
    for (int i = 0; i < sizes.products; ++i) {
        const QString code = QString::number(10000000 + i);
        const double price = g.range(1, 500) * 100.0;
        if (!run(pr, {code, kGoods.at(g.pick(kGoods.size())) + QString::number(i), QStringLiteral("%1mm").arg(g.range(1, 200)),
                      kUnits.at(g.pick(kUnits.size())), g.pick(10) == 0 ? "1" : "0", price * 1.3, price * 1.2, price * 1.1},
                 error) ||
            !run(up, {code, price, price * 1.2, price * 1.15, price * 1.1}, error))
            return false;
        products << code;
        prices.push_back(price);
    }

    QSqlQuery pe(c), ps(c), iv(c), ac(c);
    pe.prepare(QStringLiteral("INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PDATE, PE_SDATE, PE_NO, PE_RCTCODE, PE_RCTNAME, "
                              "PE_CTCODE, PE_CTNAME, PE_AMT, PE_TAX, PE_TOT, PE_MISU, PE_EC, PE_DC, PE_PAYGU, PE_UCODE, PE_UNAME) "
                              "VALUES (?,?,?,?,?,?,?,'1000','우리회사',?,?,?,?,?,0,0,0,'1','ADM','관리자')"));
    ps.prepare(QStringLiteral("INSERT INTO PS (IV_ID, PE_ID, PS_NO, PS_DATE, PS_taxgu, PR_CODE, PR_NAME, PR_STD, PR_UNT, PS_SQTY, "
                              "PS_EQTY, PS_UP, PS_AMT, PS_TAX, PS_HCTCODE, PS_HCTNAME, PS_UCODE, PS_UNAME) "
                              "VALUES (?,?,?,?,'0',?,?,'','EA',?,0,?,?,?,?,'','ADM','관리자')"));
    iv.prepare(QStringLiteral("INSERT INTO IV (IV_ID, PE_ID, PS_NO, IV_GU, IV_JR, IV_DATE, IV_PRCODE, IV_PRNAME, IV_CTCODE, "
                              "IV_HCTCODE, IV_INQTY, IV_INUP, IV_INAMT, IV_OTQTY, IV_OTUP, IV_OTAMT, IV_CK, IV_IO, IV_UCODE, IV_UNAME) "
                              "VALUES (?,?,?,?,'J',?,?,?,?,?,?,?,?,?,?,?,'1',?,'ADM','관리자')"));
    ac.prepare(QStringLiteral("INSERT INTO AC (AC_ID, AC_NO, AC_CK, AC_GU, AC_DC, AC_PDATE, AC_SDATE, AC_RCTCODE, AC_CTCODE, "
                              "AC_CTNAME, AC_FNCD1, AC_FNCD2, AC_AMT, AC_UCODE, AC_UNAME) "
                              "VALUES (?,1,'1',?,?,?,?,'1000',?,'',?,'00',?,'ADM','관리자')"));
    const int days = sizes.years * 365;
    const QDate first(sizes.firstYear, 1, 1);
    std::vector<int> dailyNo(static_cast<size_t>(days) * 2, 0);
    for (int v = 0; v < sizes.vouchers; ++v) {
        const int day = g.pick(days);
        const QString date = first.addDays(day).toString(QStringLiteral("yyyy-MM-dd"));
        const bool sale = g.pick(3) != 0;
        const QString kind = sale ? QStringLiteral("13") : QStringLiteral("23");
        int& no = dailyNo[static_cast<size_t>(day) * 2 + (sale ? 0 : 1)];
        ++no;
        const QString id = QString(date).remove('-') + kind + QStringLiteral("%1").arg(no, 4, 10, QLatin1Char('0')) + "ADM";
        const QString cust = customers.at(5 + g.pick(customers.size() - 5));
        const bool confirmed = g.pick(10) != 0;
        const int lines = g.range(1, 30);
        struct Line {
            int product;
            double qty, unitPrice, amount;
            QString depot;
        };
        std::vector<Line> rows;
        double amt = 0;
        for (int l = 1; l <= lines; ++l) {
            const int p = g.pick(products.size());
            const double qty = g.range(1, 50);
            const double unitPrice = prices[static_cast<size_t>(p)] * (sale ? 1.2 : 1.0);
            rows.push_back({p, qty, unitPrice, qty * unitPrice, depots.at(g.pick(depots.size()))});
            amt += qty * unitPrice;
        }
        const double tax = std::floor(amt / 10);
        if (!run(pe, {id, kind, "J", confirmed ? "1" : "0", date, date, no, cust, QStringLiteral("거래처"), amt, tax, amt + tax},
                 error))
            return false;
        for (int l = 1; l <= lines; ++l) {
            const Line& r = rows[static_cast<size_t>(l - 1)];
            const QString lineId = id + QString::number(l);
            const QString& prCode = products.at(r.product);
            if (!run(ps, {lineId, id, l, date, prCode, QStringLiteral("품목"), r.qty, r.unitPrice, r.amount,
                          std::floor(r.amount / 10), r.depot},
                     error))
                return false;
            if (confirmed &&
                !run(iv, {lineId, id, l, kind, date, prCode, QStringLiteral("품목"), cust, r.depot, sale ? 0.0 : r.qty,
                          sale ? 0.0 : r.unitPrice, sale ? 0.0 : r.amount, sale ? r.qty : 0.0, sale ? r.unitPrice : 0.0,
                          sale ? r.amount : 0.0, sale ? "0" : "1"},
                     error))
                return false;
        }
        // About every third confirmed voucher is settled later.
        if (confirmed && g.pick(3) == 0) {
            const QString acDate = first.addDays(std::min(days - 1, day + g.range(0, 60))).toString(QStringLiteral("yyyy-MM-dd"));
            const QString acKind = sale ? QStringLiteral("15") : QStringLiteral("25");
            const QString acId = QString(acDate).remove('-') + acKind + QStringLiteral("%1").arg(v % 10000, 4, 10, QLatin1Char('0')) +
                                 QString::number(v);
            if (!run(ac, {acId, acKind, sale ? "C" : "D", acDate, acDate, cust, "111010", amt + tax}, error))
                return false;
        }
        if (v % 20000 == 19999) {
            c.commit();
            c.transaction();
        }
    }
    if (!c.commit()) {
        if (error)
            *error = c.lastError().text();
        return false;
    }
    QSqlQuery(c).exec(QStringLiteral("ANALYZE"));
    QSqlQuery(c).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return true;
}

QString GeneratedBook(const GeneratorSizes& sizes, QString* error)
{
    QString root = qEnvironmentVariable("HV_BENCH_BOOKS");
    if (root.isEmpty())
        root = QDir(QDir::tempPath()).filePath(QStringLiteral("halvane-bench-books"));
    const QByteArray schema = Schema::tableStatements().join(QLatin1Char('\n')).toUtf8();
    const QString name = QStringLiteral("%1-%2-%3-%4-%5-%6-%7")
                             .arg(QString::fromLatin1(QCryptographicHash::hash(schema, QCryptographicHash::Sha1).toHex().left(12)))
                             .arg(sizes.customers)
                             .arg(sizes.products)
                             .arg(sizes.vouchers)
                             .arg(sizes.firstYear)
                             .arg(sizes.years)
                             .arg(sizes.seed);
    const QString folder = QDir(root).filePath(name);
    if (QFileInfo::exists(MainDbFile(folder)))
        return folder;
    // Built aside and moved into place, so an interrupted run leaves no half book behind.
    const QString building = folder + QStringLiteral(".building");
    QDir(building).removeRecursively();
    if (!GenerateCompany(building, sizes, error))
        return QString();
    if (!QDir().rename(building, folder)) {
        if (error)
            *error = QStringLiteral("cannot move the generated book to ") + folder;
        return QString();
    }
    return folder;
}

QString GeneratedBookFile(int customers, int vouchers)
{
    GeneratorSizes s;
    s.customers = customers;
    s.vouchers = vouchers;
    QString error;
    const QString folder = GeneratedBook(s, &error);
    if (folder.isEmpty())
        qFatal("generator failed: %s", qPrintable(error));
    return MainDbFile(folder);
}
