#include "DataGenerator.h"

#include "data/KeptFigures.h"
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
#include <algorithm>
#include <map>
#include <random>

namespace {

const QStringList kFamily = {"김", "이", "박", "최", "정", "강", "조", "윤", "장", "임", "한", "오", "서", "신", "권"};
const QStringList kWords = {"대한", "한빛", "우리", "동방", "새한", "미래", "태양", "푸른", "성진", "한결",
                            "제일", "금강", "동해", "서울", "부산", "나라", "하나", "보람", "신성", "청솔"};
const QStringList kKinds = {"상사", "유통", "산업", "무역", "상회", "물산", "식품", "전자", "기계", "화학"};
const QStringList kGoods = {"볼트", "너트", "와셔", "베어링", "케이블", "스위치", "모터", "펌프", "밸브", "필터",
                            "장갑", "테이프", "접착제", "페인트", "드릴", "렌치", "호스", "커넥터", "센서", "램프"};
const QStringList kUnits = {"EA", "BOX", "SET", "KG", "M"};

// Raised whenever the generator writes other rows, so that kept books are made again.
constexpr int kGeneratorVersion = 3;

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

QString GeneratedCustomer(int i)
{
    // Codes of length 4 would run out, so the generated codes use 6 digits.
    return QString::number(200000 + i);
}

QString GeneratedProduct(int i)
{
    return QString::number(10000000 + i);
}

QString GeneratedBasketProduct(int customer, int k, const GeneratorSizes& sizes)
{
    const long long n = (static_cast<long long>(customer) * 7919 + static_cast<long long>(k) * 104729) % sizes.products;
    return GeneratedProduct(static_cast<int>(n));
}

namespace {

constexpr int kBasket = 40;     // products a customer buys most of the time
constexpr int kDepots = 5;      // the first customers are the depots
constexpr int kContracts = 10;  // contract prices of each customer, on products of its set

// A settlement written some days after its voucher, kept until the vouchers reach its date.
struct Settlement {
    QString kind, dc, customer;
    double amount = 0;
};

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
    // The history is loaded in bulk, as an older release's book has it; the kept figures are
    // then made the way the upgrade makes them for such a book.
    for (const QString& text : KeptFigures::dropTriggerStatements())
        QSqlQuery(c).exec(text);
    c.transaction();
    const int firstYear = sizes.firstYear();
    const QString firstDay = QStringLiteral("%1-01-01").arg(firstYear);

    QSqlQuery ct(c);
    ct.prepare(QStringLiteral("INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_NO, CT_CEO, CT_PHONE, CT_ADDR1, CT_CL, CT_CK, "
                              "CT_DANCK, CT_DANLE, CT_DATE, CT_FIX) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,'0')"));
    QStringList customers;
    for (int i = 0; i < sizes.customers; ++i) {
        const QString code = GeneratedCustomer(i);
        const QString name = kWords.at(g.pick(kWords.size())) + kKinds.at(g.pick(kKinds.size())) + QString::number(i);
        const QString group = i < kDepots ? QStringLiteral("A001") : (i % 2 ? QStringLiteral("A002") : QStringLiteral("A003"));
        if (!run(ct, {code, name, group, QStringLiteral("%1").arg(1000000000 + i), kFamily.at(g.pick(kFamily.size())) + "대표",
                      QStringLiteral("02-%1-%2").arg(g.range(200, 999)).arg(g.range(1000, 9999)), "서울시 중구",
                      static_cast<double>(g.range(0, 50) * 1000000), "1", "2", "2", firstDay},
                 error))
            return false;
        customers << code;
    }
    const QStringList depots = customers.mid(0, kDepots);

    QSqlQuery pr(c), up(c);
    pr.prepare(QStringLiteral("INSERT INTO PR (PR_CODE, PR_NAME, PR_STD, PR_UNT, PR_TAX, PR_CK, PR_OP0, PR_OP1, PR_OP2, PR_DATE, "
                              "PR_UPRCODE, PR_UPRQTY) VALUES (?,?,?,?,?,'1',?,?,?,?,?,?)"));
    up.prepare(QStringLiteral("INSERT INTO UP (UP_PRCODE, DP0, DP1, DP2, DP3, DP_DATE) VALUES (?,?,?,?,?,?)"));
    QStringList products;
    std::vector<double> prices;
    for (int i = 0; i < sizes.products; ++i) {
        const QString code = GeneratedProduct(i);
        const double price = g.range(1, 500) * 100.0;
        if (!run(pr, {code, kGoods.at(g.pick(kGoods.size())) + QString::number(i), QStringLiteral("%1mm").arg(g.range(1, 200)),
                      kUnits.at(g.pick(kUnits.size())), g.pick(10) == 0 ? "1" : "0", price * 1.3, price * 1.2, price * 1.1,
                      firstDay,
                      // Every fiftieth product is a box of ten of the next one.
                      i % 50 == 0 && i + 1 < sizes.products ? GeneratedProduct(i + 1) : QString(""),
                      i % 50 == 0 && i + 1 < sizes.products ? 10.0 : 0.0},
                 error) ||
            !run(up, {code, price, price * 1.2, price * 1.15, price * 1.1, firstDay}, error))
            return false;
        products << code;
        prices.push_back(price);
    }

    // The opening stock of the first year: every product in one or two depots.
    QSqlQuery biv(c);
    biv.prepare(QStringLiteral("INSERT INTO BIV (BIV_ID, BIV_TYEAR, BIV_HACT, PR_CODE, PR_NAME, BIV_QTY, BIV_UP) "
                               "VALUES (?,?,?,?,'품목',?,?)"));
    for (int i = 0; i < sizes.products; ++i) {
        const int first = g.pick(kDepots);
        const int count = 1 + g.pick(2);
        for (int d = 0; d < count; ++d) {
            const QString& depot = depots.at((first + d) % kDepots);
            if (!run(biv, {QStringLiteral("%1%2%3").arg(firstYear).arg(depot, products.at(i)), QString::number(firstYear), depot,
                           products.at(i), static_cast<double>(g.range(0, 500)), prices[static_cast<size_t>(i)]},
                     error))
                return false;
        }
    }

    // Contract prices on products of each customer's own set, valid over the whole book.
    QSqlQuery ctp(c);
    ctp.prepare(QStringLiteral("INSERT INTO CTP (CT_CODE, CTP_ID, CTP_PRCODE, CTP_GU, CTP_UP, CTP_BEGIN, CTP_END) "
                               "VALUES (?,?,?,'2',?,?,?)"));
    for (int i = kDepots; i < sizes.customers; ++i) {
        for (int k = 0; k < kContracts; ++k) {
            const QString product = GeneratedBasketProduct(i, k * 3, sizes);
            const double price = prices[static_cast<size_t>(product.toInt() - 10000000)];
            if (!run(ctp, {customers.at(i), customers.at(i) + product, product, price * 1.1, firstDay,
                           QStringLiteral("%1-12-31").arg(sizes.lastYear)},
                     error))
                return false;
        }
    }

    QSqlQuery pe(c), ps(c), iv(c), ac(c), bf(c);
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
    bf.prepare(QStringLiteral("INSERT INTO BF (BF_YYYY, BF_FNKEY, BF_FNNAME, BF_GUBUN, BF_AMT, BF_CUSTCODE, BF_CUSTNAME, BF_KEY, BF_FN1) "
                              "VALUES (?,?,?,?,?,?,'',?,?)"));

    // Opening balances of a year: what each customer owed (receivable) and was owed (payable)
    // at the end of the year before, as the year-end carry writes them.
    std::vector<double> receivable(static_cast<size_t>(sizes.customers)), payable(receivable);
    for (int i = kDepots; i < sizes.customers; ++i) {
        receivable[static_cast<size_t>(i)] = g.range(0, 200) * 10000.0;
        payable[static_cast<size_t>(i)] = g.range(0, 100) * 10000.0;
    }
    const auto carry = [&](int year) {
        for (int i = kDepots; i < sizes.customers; ++i) {
            const QString y = QString::number(year);
            const double r = receivable[static_cast<size_t>(i)], p = payable[static_cast<size_t>(i)];
            if (!run(bf, {y, QStringLiteral("11105000"), QStringLiteral("외상매출금"), r >= 0 ? "D" : "C", std::abs(r),
                          customers.at(i), y + QStringLiteral("R") + customers.at(i), QStringLiteral("111050")},
                     error) ||
                !run(bf, {y, QStringLiteral("21101000"), QStringLiteral("외상매입금"), p >= 0 ? "C" : "D", std::abs(p),
                          customers.at(i), y + QStringLiteral("P") + customers.at(i), QStringLiteral("211010")},
                     error))
                return false;
        }
        return true;
    };

    // The vouchers' days, in order: a steady number a year over the book's years.
    const QDate first(firstYear, 1, 1);
    const int days = static_cast<int>(first.daysTo(QDate(sizes.lastYear, 12, 31))) + 1;
    std::vector<int> voucherDays(static_cast<size_t>(sizes.vouchers));
    for (int& d : voucherDays)
        d = g.pick(days);
    std::sort(voucherDays.begin(), voucherDays.end());

    std::multimap<int, Settlement> settlements;  // by day
    std::map<std::pair<int, QString>, int> dailyNo;  // (day, kind) -> last number
    int settledDay = -1;
    // Writes the settlements due up to and including the day.
    const auto settle = [&](int upTo) {
        while (!settlements.empty() && settlements.begin()->first <= upTo) {
            const auto it = settlements.begin();
            const int day = it->first;
            const Settlement& st = it->second;
            const QString date = first.addDays(day).toString(QStringLiteral("yyyy-MM-dd"));
            const int no = ++dailyNo[{day, st.kind}];
            const QString id = QString(date).remove('-') + st.kind + QStringLiteral("%1").arg(no, 4, 10, QLatin1Char('0')) + "ADM";
            if (!run(ac, {id, st.kind, st.dc, date, date, st.customer, "111010", st.amount}, error))
                return false;
            const size_t ci = static_cast<size_t>(st.customer.toInt() - 200000);
            (st.kind == QLatin1String("15") ? receivable : payable)[ci] -= st.amount;
            settlements.erase(it);
        }
        settledDay = upTo;
        return true;
    };
    if (!carry(firstYear))
        return false;
    int year = firstYear;
    for (int v = 0; v < sizes.vouchers; ++v) {
        const int day = voucherDays[static_cast<size_t>(v)];
        const QDate when = first.addDays(day);
        while (when.year() > year) {
            if (!settle(static_cast<int>(first.daysTo(QDate(year, 12, 31)))) || !carry(++year))
                return false;
        }
        if (day > settledDay && !settle(day - 1))
            return false;
        const QString date = when.toString(QStringLiteral("yyyy-MM-dd"));
        const bool sale = g.pick(3) != 0;
        const QString kind = sale ? QStringLiteral("13") : QStringLiteral("23");
        const int no = ++dailyNo[{day, kind}];
        const QString id = QString(date).remove('-') + kind + QStringLiteral("%1").arg(no, 4, 10, QLatin1Char('0')) + "ADM";
        const int customer = kDepots + g.pick(sizes.customers - kDepots);
        const QString& cust = customers.at(customer);
        const bool confirmed = g.pick(10) != 0;
        const int lines = g.range(1, 30);
        struct Line {
            QString product;
            double qty, unitPrice, amount;
            QString depot;
        };
        std::vector<Line> rows;
        double amt = 0;
        for (int l = 1; l <= lines; ++l) {
            // Most lines come from the customer's own set of products.
            const QString product = g.pick(5) != 0 ? GeneratedBasketProduct(customer, g.pick(kBasket), sizes)
                                                   : products.at(g.pick(products.size()));
            const double qty = g.range(1, 50);
            const double unitPrice = prices[static_cast<size_t>(product.toInt() - 10000000)] * (sale ? 1.2 : 1.0);
            rows.push_back({product, qty, unitPrice, qty * unitPrice, depots.at(g.pick(depots.size()))});
            amt += qty * unitPrice;
        }
        const double tax = std::floor(amt / 10);
        if (!run(pe, {id, kind, "J", confirmed ? "1" : "0", date, date, no, cust, QStringLiteral("거래처"), amt, tax, amt + tax},
                 error))
            return false;
        for (int l = 1; l <= lines; ++l) {
            const Line& r = rows[static_cast<size_t>(l - 1)];
            const QString lineId = id + QString::number(l);
            if (!run(ps, {lineId, id, l, date, r.product, QStringLiteral("품목"), r.qty, r.unitPrice, r.amount,
                          std::floor(r.amount / 10), r.depot},
                     error))
                return false;
            if (confirmed &&
                !run(iv, {lineId, id, l, kind, date, r.product, QStringLiteral("품목"), cust, r.depot, sale ? 0.0 : r.qty,
                          sale ? 0.0 : r.unitPrice, sale ? 0.0 : r.amount, sale ? r.qty : 0.0, sale ? r.unitPrice : 0.0,
                          sale ? r.amount : 0.0, sale ? "0" : "1"},
                     error))
                return false;
        }
        if (confirmed) {
            (sale ? receivable : payable)[static_cast<size_t>(customer)] += amt + tax;
            // About every third confirmed voucher is settled within two months.
            if (g.pick(3) == 0)
                settlements.insert({std::min(days - 1, day + g.range(0, 60)),
                                    Settlement{sale ? QStringLiteral("15") : QStringLiteral("25"), sale ? "C" : "D", cust, amt + tax}});
        }
        if (v % 20000 == 19999) {
            c.commit();
            c.transaction();
        }
    }
    if (!settle(days - 1))
        return false;
    if (!c.commit()) {
        if (error)
            *error = c.lastError().text();
        return false;
    }
    db.PUT_DATA(KeptFigures::rebuildStatements());
    if (db.Status() != 1) {
        if (error)
            *error = db.Description();
        return false;
    }
    QSqlQuery(c).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return true;
}

QString GeneratedBook(const GeneratorSizes& sizes, QString* error)
{
    QString root = qEnvironmentVariable("HV_BENCH_BOOKS");
    if (root.isEmpty())
        root = QDir(QDir::tempPath()).filePath(QStringLiteral("halvane-bench-books"));
    const QByteArray schema = Schema::tableStatements().join(QLatin1Char('\n')).toUtf8();
    const QString name = QStringLiteral("%1-g%2-%3-%4-%5-%6-%7-%8")
                             .arg(QString::fromLatin1(QCryptographicHash::hash(schema, QCryptographicHash::Sha1).toHex().left(12)))
                             .arg(kGeneratorVersion)
                             .arg(sizes.customers)
                             .arg(sizes.products)
                             .arg(sizes.vouchers)
                             .arg(sizes.vouchersPerYear)
                             .arg(sizes.lastYear)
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

QString GeneratedBookFile(int vouchers)
{
    GeneratorSizes s;
    s.vouchers = vouchers;
    QString error;
    const QString folder = GeneratedBook(s, &error);
    if (folder.isEmpty())
        qFatal("generator failed: %s", qPrintable(error));
    return MainDbFile(folder);
}
