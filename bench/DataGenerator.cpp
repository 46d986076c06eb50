#include "DataGenerator.h"

#include "basecodes/OpeningBalances.h"
#include "basecodes/OpeningRules.h"
#include "basecodes/OpeningStockEntry.h"
#include "common/RegNo.h"
#include "data/Session.h"
#include "data/KeptBalances.h"
#include "data/KeptFigures.h"
#include "data/KeptStockMonths.h"
#include "data/PostingRows.h"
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
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <tuple>
#include <unordered_map>

namespace {

const QStringList kFamily = {"김", "이", "박", "최", "정", "강", "조", "윤", "장", "임", "한", "오", "서", "신", "권"};
const QStringList kWords = {"대한", "한빛", "우리", "동방", "새한", "미래", "태양", "푸른", "성진", "한결",
                            "제일", "금강", "동해", "서울", "부산", "나라", "하나", "보람", "신성", "청솔"};
const QStringList kKinds = {"상사", "유통", "산업", "무역", "상회", "물산", "식품", "전자", "기계", "화학"};
const QStringList kGoods = {"볼트", "너트", "와셔", "베어링", "케이블", "스위치", "모터", "펌프", "밸브", "필터",
                            "장갑", "테이프", "접착제", "페인트", "드릴", "렌치", "호스", "커넥터", "센서", "램프"};
const QStringList kUnits = {"EA", "BOX", "SET", "KG", "M"};
// Product classes (KIND_CODE): the two the code book starts with and six more.
const QStringList kClassNames = {"상품", "제품", "원자재", "부자재", "소모품", "공구", "전기자재", "포장재"};
// The product kind (PR_GU, a letter of the code book's C4 group) of each class: goods bought for
// resale, own products, raw materials; the rest bought as goods.
const char kClassKinds[] = "SJWWSSSS";

// Raised whenever the generator writes other rows, so that kept books are made again.
constexpr int kGeneratorVersion = 7;

// The proportions of a small trading company's year (bench/RESULTS-notes.md states them).
constexpr int kSalesInThree = 2;        // two vouchers of three are sales, one a purchase
constexpr int kReturnPct = 3;           // returns among the vouchers
constexpr int kEditingPct = 5;          // vouchers still being edited (not confirmed)
constexpr int kDiscountPct = 10;        // vouchers with a discount of 1-5 %
constexpr int kCashSalePct = 15;        // sales paid in cash on the spot (the posting's settlement row)
constexpr int kCashPurchasePct = 5;     // purchases paid so
constexpr int kSettledPct = 85;         // credit vouchers settled 10-60 days later
constexpr int kBillPct = 25;            // of those settlements: by bill
constexpr int kDepositPct = 50;         // by bank deposit; the rest in cash
constexpr int kSalesOrderPct = 20;      // normal sales delivering a sales order
constexpr int kPurchaseOrderPct = 30;   // normal purchases delivering a purchase order
constexpr int kFromQuotePct = 30;       // of those orders: made from an estimate or a purchase request
constexpr int kOpenOrderPct = 4;        // per voucher: an order not delivered (yet)
constexpr int kStockMovePct = 6;        // per voucher: a stock move
// Of each kind's confirmed vouchers of a year, the second, fifth and eighth of every ten wait for
// their invoice; the rest go on the monthly invoice of their customer. Counted by voucher, not by
// customer, so that a book of a single customer has both.
constexpr int kInvoiceRound = 10;
bool waitsForInvoice(int nth)
{
    return nth % kInvoiceRound % 3 == 1;
}
// The days a customer is given to pay, by customer: its orders' payment terms and the due date
// of each of its credit vouchers.
constexpr int kPaymentTerms[] = {30, 60, 15, 45};
// The own company's bank accounts as the customer window keeps them (six-character codes): the
// management number of a deposit names one.
const struct {
    const char *code, *number, *bank;
} kOwnAccounts[] = {{"100001", "123-45-678901", "국민은행"}, {"100002", "140-002-345678", "신한은행"}};
// The paying banks of the bills.
const QStringList kBanks = {"국민은행 본점", "신한은행 명동지점", "우리은행 종로지점", "하나은행 을지로지점", "기업은행 시청지점"};

constexpr int kBasket = 40;     // products a customer buys most of the time
constexpr int kDepots = GeneratorSizes::depots;  // the first customers are the depots
constexpr int kContracts = 10;  // contract prices of each customer, on products of its set
const QString kUser = kGeneratedAdminId;
const QString kUserName = QStringLiteral("관리자");
const QString kOwnCompany = QStringLiteral("1000");
const QString kOwnCompanyName = QStringLiteral("우리회사");  // as the new company's own row has it
const QString kAddress = QStringLiteral("서울시 중구");

struct Gen {
    std::mt19937 rng;
    int pick(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
    int range(int lo, int hi) { return lo + pick(hi - lo + 1); }
    bool percent(int p) { return pick(100) < p; }
};

QString text(double v)
{
    return QString::number(v, 'f', 2);
}

// The business number of a serial as the customer and company windows store it: the tax invoice
// finds its parties by that form, and its check digit is the one the program's own rule takes.
// Tax offices 100-180, the corporate mark 81 and four digits give every serial up to
// GeneratorSizes::maxCustomers + 1 a number of its own.
QString businessNumber(int serial)
{
    const QString stem =
        QString::number(100 + serial / 10000) + QStringLiteral("81") + QStringLiteral("%1").arg(serial % 10000, 4, 10, QLatin1Char('0'));
    for (int check = 0; check < 10; ++check)
        if (const std::optional<QString> stored = FormatRegNo(stem + QString::number(check)))
            return *stored;
    return QString();
}

// The own company's number lies past every customer's.
const int kOwnCompanySerial = GeneratorSizes::maxCustomers + 1;

// Runs statements with their bound values, each text prepared once. A dry writer runs nothing:
// the years before a book's first year are drawn only for what they carry into it.
class Writer {
public:
    explicit Writer(QSqlDatabase c) : c_(std::move(c)) {}

    bool dry = false;

    bool run(const Sql& sql, QString* error)
    {
        if (dry)
            return true;
        std::unique_ptr<QSqlQuery>& q = queries_[sql.text];
        if (!q) {
            q = std::make_unique<QSqlQuery>(c_);
            if (!q->prepare(sql.text))
                return fail(*q, error);
        }
        for (int i = 0; i < sql.params.size(); ++i)
            q->bindValue(i, sql.params.at(i));
        return q->exec() || fail(*q, error);
    }

private:
    static bool fail(const QSqlQuery& q, QString* error)
    {
        if (error)
            *error = q.lastError().text() + QStringLiteral(" / ") + q.lastQuery();
        return false;
    }

    QSqlDatabase c_;
    std::unordered_map<QString, std::unique_ptr<QSqlQuery>> queries_;
};

}  // namespace

// The first automatic customer code after the own company's 1000.
constexpr int kFirstCustomerCode = 1001;

QString GeneratedCustomer(int i)
{
    return QString::number(kFirstCustomerCode + i);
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

struct Product {
    QString code, name, std, unit;
    double price = 0;
    bool exempt = false;  // PR_TAX "1": its lines carry the mark "*" and no VAT
};

struct Line {
    int product;
    double qty, price;
    int depot;
};

// A receipt or payment due on a day.
struct Settlement {
    bool receipt;
    int customer;
    double amount;
};

// The number of customer i, read back from its code.
int customerIndex(const QString& code)
{
    return code.toInt() - kFirstCustomerCode;
}

int termDays(int customer)
{
    return kPaymentTerms[static_cast<size_t>(customer) % std::size(kPaymentTerms)];
}

// One company's history, drawn year by year and written from the book's first year on.
class History {
public:
    History(VornDBPro& db, const GeneratorSizes& sizes) : db_(db), c_(db.database()), w_(c_), s_(sizes) {}

    bool generate(QString* error);

private:
    int productIndex(const QString& code) const { return code.toInt() - 10000000; }
    QString dateText(const QDate& d) const { return d.toString(QStringLiteral("yyyy-MM-dd")); }
    // A document's id as the windows make it: date, kind, the day's number in four digits, user.
    QString documentId(const QDate& d, const QString& kind, int no) const
    {
        return d.toString(QStringLiteral("yyyyMMdd")) + kind + QStringLiteral("%1").arg(no, 4, 10, QLatin1Char('0')) + kUser;
    }
    int nextNo(const QDate& d, const QString& kind) { return ++dailyNo_[dateText(d) + kind]; }
    // The stored date of a document entered on day d as its number-th of the kind: a time of day.
    QString stamp(const QDate& d, int no) const
    {
        const int minutes = 9 * 60 + std::min(no * 3, 9 * 60);
        return dateText(d) + QStringLiteral(" %1:%2:00").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }

    bool masters(QString* error);
    bool ownCompany(QString* error);
    bool customers(const QString& firstDay, QString* error);
    bool products(const QString& firstDay, QString* error);
    bool contracts(const QString& firstDay, QString* error);
    void startingFigures();
    bool openings(int year, QString* error);
    bool voucher(const QDate& day, QString* error);
    std::vector<Line> voucherLines(int customer, bool sale, bool ret);
    bool cashSettlement(const QDate& day, const PE_HEAD_ARR& h, bool sale, double due, QString* error);
    void takeForInvoice(const QString& kind, int customer, const PE_HEAD_ARR& h, const PS_LINE_ARR& a);
    bool order(const QDate& day, const QString& kind, int customer, const std::vector<Line>& lines, double delivered,
               const QString& link, const QString& state, QString* id, QString* error);
    bool stockMove(const QDate& day, QString* error);
    bool settle(const QDate& upTo, QString* error);
    bool invoices(QString* error);
    bool invoiceBlanks(QString* error);

    PE_HEAD_ARR head(const QDate& day, const QString& kind, const QString& variant, int no, int customer) const;
    // A trade document's lines carry their products' tax marks and VAT; a stock move's carry
    // the mark "-" and no VAT, as the stock move window writes them.
    PS_LINE_ARR linesOf(const PE_HEAD_ARR& h, const std::vector<Line>& lines, double delivered, bool trade = true) const;
    bool stockRows(const PE_HEAD_ARR& h, const PS_LINE_ARR& lines, bool in, double sign, QString* error);

    VornDBPro& db_;
    QSqlDatabase c_;
    Writer w_;
    const GeneratorSizes s_;
    Gen g_{std::mt19937(0)};
    QStringList customers_, customerNames_, customerNumbers_, customerCeos_;
    QString ownNumber_, staffCode_;
    std::vector<Product> products_;
    std::vector<double> receivable_, payable_;
    std::vector<double> stock_;  // product * kDepots + depot
    std::map<QString, int> dailyNo_;
    int bills_ = 0;  // the bills written so far: each takes the next number
    std::multimap<QDate, Settlement> settlements_;
    // The confirmed vouchers of the month that its tax invoices will take, by kind, customer and
    // tax class (an invoice takes the lines of one class: exempt or taxable).
    struct Invoiced {
        std::vector<QString> vouchers;
        double amt = 0, tax = 0;
        QString item;
    };
    std::map<std::tuple<QString, int, bool>, Invoiced> month_;
    std::map<QString, int> confirmedOfKind_;  // the year's confirmed vouchers so far, by kind
    QDate monthEnd_;
    int founded_ = 0;  // the first year drawn
};

PE_HEAD_ARR History::head(const QDate& day, const QString& kind, const QString& variant, int no, int customer) const
{
    PE_HEAD_ARR h;
    h[PeHead::PE_ID] = documentId(day, kind, no);
    h[PeHead::PE_GU] = kind;
    h[PeHead::PE_JR] = variant;
    h[PeHead::PE_CK] = QStringLiteral("1");
    h[PeHead::PE_PDATE] = stamp(day, no);
    h[PeHead::PE_SDATE] = dateText(day);
    h[PeHead::PE_NO] = QString::number(no);
    h[PeHead::PE_RCTCODE] = kOwnCompany;
    h[PeHead::PE_RCTNAME] = kOwnCompanyName;
    h[PeHead::PE_CTCODE] = customers_.at(customer);
    h[PeHead::PE_CTNAME] = customerNames_.at(customer);
    h[PeHead::PE_SLST] = QStringLiteral("0");
    h[PeHead::PE_UCODE] = kUser;
    h[PeHead::PE_UNAME] = kUserName;
    return h;
}

// The lines with their amounts (a line's tax a tenth of its amount), and the header's totals.
PS_LINE_ARR History::linesOf(const PE_HEAD_ARR& h, const std::vector<Line>& lines, double delivered, bool trade) const
{
    PS_LINE_ARR a(static_cast<int>(lines.size()));
    for (int i = 1; i <= a.upperBound(); ++i) {
        const Line& l = lines[static_cast<size_t>(i - 1)];
        const Product& p = products_[static_cast<size_t>(l.product)];
        PS_LINE& L = a[i];
        const double amt = l.qty * l.price;
        L[PsLine::IV_ID] = h[PeHead::PE_ID] + QString::number(i);
        L[PsLine::PE_ID] = h[PeHead::PE_ID];
        L[PsLine::PS_NO] = QString::number(i);
        L[PsLine::PS_DATE] = h[PeHead::PE_PDATE];
        const bool exempt = trade && p.exempt;
        L[PsLine::PS_taxgu] = exempt ? QStringLiteral("*") : QStringLiteral("-");
        L[PsLine::PR_CODE] = p.code;
        L[PsLine::PR_NAME] = p.name;
        L[PsLine::PR_STD] = p.std;
        L[PsLine::PR_UNT] = p.unit;
        L[PsLine::PS_SQTY] = text(l.qty);
        L[PsLine::PS_EQTY] = text(delivered * l.qty);
        L[PsLine::PS_UP] = text(l.price);
        L[PsLine::PS_AMT] = text(amt);
        L[PsLine::PS_TAX] = text(trade && !exempt ? std::trunc(amt / 10) : 0);
        L[PsLine::PS_HCTCODE] = customers_.at(l.depot);
        L[PsLine::PS_HCTNAME] = customerNames_.at(l.depot);
        L[PsLine::PS_UCODE] = kUser;
        L[PsLine::PS_UNAME] = kUserName;
    }
    return a;
}

// The stock rows the posting writes for a confirmed document's lines, kept in the company's stock.
bool History::stockRows(const PE_HEAD_ARR& h, const PS_LINE_ARR& lines, bool in, double sign, QString* error)
{
    for (int i = 1; i <= lines.upperBound(); ++i) {
        posting::StockRow r = posting::lineStock(h, lines[i], posting::figuresOf(lines[i]), in);
        if (sign < 0) {
            r.qty = -r.qty;
            r.up = -r.up;
        }
        if (!w_.run(posting::ivInsert(r), error))
            return false;
        const int depot = customerIndex(r.depotCode);
        stock_[static_cast<size_t>(productIndex(lines[i][PsLine::PR_CODE]) * kDepots + depot)] += (in ? r.qty : -r.qty).toDouble();
        if (h[PeHead::PE_GU] == QLatin1String("81")) {
            // The counter depot of a transfer moves the other way.
            r.in = !in;
            r.depotCode = h[PeHead::PE_CTCODE];
            r.depotName = h[PeHead::PE_CTNAME];
            if (!w_.run(posting::ivInsert(r), error))
                return false;
            const int counter = customerIndex(r.depotCode);
            stock_[static_cast<size_t>(productIndex(lines[i][PsLine::PR_CODE]) * kDepots + counter)] += (in ? -r.qty : r.qty).toDouble();
        }
    }
    return true;
}

bool History::masters(QString* error)
{
    const QString firstDay = QStringLiteral("%1-01-01").arg(founded_);
    if (!ownCompany(error) || !customers(firstDay, error) || !products(firstDay, error) || !contracts(firstDay, error))
        return false;
    startingFigures();
    return true;
}

// The product classes, the own company's business number and bank accounts, and the staff code
// of the administrator.
bool History::ownCompany(QString* error)
{
    for (int k = 2; k < kClassNames.size(); ++k)
        if (!w_.run(Sql(QStringLiteral("INSERT OR IGNORE INTO BAS (BAS_CODE, BS_NAME1, BS_NAME2) VALUES (?, ?, ?)"),
                        {QStringLiteral("B%1").arg(k + 1, 3, 10, QLatin1Char('0')), kClassNames.at(k), kClassNames.at(k)}),
                    error))
            return false;
    // The own company's profile holds its business number, which every tax invoice it issues needs.
    ownNumber_ = businessNumber(kOwnCompanySerial);
    if (!w_.run(Sql(QStringLiteral("UPDATE CT SET CT_NO = ? WHERE CT_CODE = ?"), {ownNumber_, kOwnCompany}), error))
        return false;
    for (const auto& account : kOwnAccounts)
        if (!w_.run(Sql(QStringLiteral("INSERT INTO CTB (CT_CODE, CTB_CODE, CTB_NAME, CTB_BANK, CTB_CK, CTB_MSG) "
                                       "VALUES (?, ?, ?, ?, '0', '')"),
                        {kOwnCompany, QString::fromUtf8(account.code), QString::fromUtf8(account.number),
                         QString::fromUtf8(account.bank)}),
                    error))
            return false;
    // The order documents name the administrator as the staff member in charge, as the order
    // window asks one of the staff.
    QSqlQuery staff(c_);
    staff.prepare(QStringLiteral("SELECT ST_CODE FROM ST WHERE ST_ID = ?"));
    staff.addBindValue(kUser);
    if (!staff.exec() || !staff.next()) {
        if (error)
            *error = QStringLiteral("the administrator is not among the staff");
        return false;
    }
    staffCode_ = staff.value(0).toString();
    return true;
}

bool History::customers(const QString& firstDay, QString* error)
{
    const Sql ct(QStringLiteral("INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_NO, CT_CEO, CT_PHONE, CT_ADDR1, CT_CL, CT_CK, "
                                "CT_DANCK, CT_DANLE, CT_DATE, CT_FIX) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,'0')"));
    for (int i = 0; i < s_.customers; ++i) {
        const QString code = GeneratedCustomer(i);
        const QString name = kWords.at(g_.pick(kWords.size())) + kKinds.at(g_.pick(kKinds.size())) + QString::number(i);
        const QString group = i < kDepots ? QStringLiteral("A001") : (i % 2 ? QStringLiteral("A002") : QStringLiteral("A003"));
        const QString number = businessNumber(i);
        const QString ceo = kFamily.at(g_.pick(kFamily.size())) + QStringLiteral("대표");
        Sql row = ct;
        row.params = {code, name, group, number, ceo,
                      QStringLiteral("02-%1-%2").arg(g_.range(200, 999)).arg(g_.range(1000, 9999)), kAddress,
                      static_cast<double>(g_.range(0, 50) * 1000000), "1", "2", "2", firstDay};
        if (!w_.run(row, error))
            return false;
        customers_ << code;
        customerNames_ << name;
        customerNumbers_ << number;
        customerCeos_ << ceo;
    }
    return true;
}

bool History::products(const QString& firstDay, QString* error)
{
    // As the product window and upload store a product: handled ("Y"), valued by the total
    // average ("T"), its purchase, consumer and sales prices (입고가, 소비자가, 출고가).
    const Sql pr(QStringLiteral("INSERT INTO PR (PR_CODE, PR_NAME, PR_STD, PR_UNT, PR_TAX, PR_CK, PR_VM, PR_OP0, PR_OP1, "
                                "PR_OP2, PR_DATE, PR_UPRCODE, PR_UPRQTY, KIND_CODE, PR_GU) "
                                "VALUES (?,?,?,?,?,'Y','T',?,?,?,?,?,?,?,?)"));
    const Sql up(QStringLiteral("INSERT INTO UP (UP_PRCODE, DP0, DP1, DP2, DP3, DP_DATE) VALUES (?,?,?,?,?,?)"));
    for (int i = 0; i < s_.products; ++i) {
        Product p;
        p.code = GeneratedProduct(i);
        p.name = kGoods.at(g_.pick(kGoods.size())) + QString::number(i);
        p.std = QStringLiteral("%1mm").arg(g_.range(1, 200));
        p.unit = kUnits.at(g_.pick(kUnits.size()));
        // Every fiftieth product is a box of ten of the next one: its unit is BOX, the unit under
        // which the product window keeps a box's contents.
        const bool box = i % 50 == 0 && i + 1 < s_.products;
        if (box)
            p.unit = QStringLiteral("BOX");
        p.price = g_.range(1, 500) * 100.0;
        // Most goods are bought for resale; the other classes in falling shares.
        const int draw = g_.pick(100);
        const int cls = draw < 55 ? 0 : draw < 70 ? 1 : 2 + (draw - 70) / 5;
        p.exempt = g_.pick(10) == 0;
        Sql row = pr;
        row.params = {p.code, p.name, p.std, p.unit, p.exempt ? "1" : "0", p.price, p.price * 1.3, p.price * 1.2, firstDay,
                      box ? GeneratedProduct(i + 1) : QString(""), box ? 10.0 : 0.0, QStringLiteral("B%1").arg(cls + 1, 3, 10, QLatin1Char('0')),
                      QString(QLatin1Char(kClassKinds[cls]))};
        Sql prices = up;
        prices.params = {p.code, p.price, p.price * 1.2, p.price * 1.15, p.price * 1.1, firstDay};
        if (!w_.run(row, error) || !w_.run(prices, error))
            return false;
        products_.push_back(p);
    }
    return true;
}

bool History::contracts(const QString& firstDay, QString* error)
{
    // Contract prices on products of each customer's own set, valid over the whole history.
    const Sql ctp(QStringLiteral("INSERT INTO CTP (CT_CODE, CTP_ID, CTP_PRCODE, CTP_GU, CTP_UP, CTP_BEGIN, CTP_END) "
                                 "VALUES (?,?,?,'2',?,?,?)"));
    for (int i = kDepots; i < s_.customers; ++i) {
        QStringList contracted;
        for (int k = 0; k < kContracts; ++k) {
            const QString product = GeneratedBasketProduct(i, k * 3, s_);
            // Among few products the set names some twice: one contract each.
            if (contracted.contains(product))
                continue;
            contracted << product;
            Sql row = ctp;
            row.params = {customers_.at(i), customers_.at(i) + product, product,
                          products_[static_cast<size_t>(productIndex(product))].price * 1.1, firstDay,
                          QStringLiteral("%1-12-31").arg(s_.lastYear)};
            if (!w_.run(row, error))
                return false;
        }
    }
    return true;
}

void History::startingFigures()
{
    // What the company starts with: every product in one or two depots, and what each customer
    // owes and is owed.
    stock_.assign(static_cast<size_t>(s_.products * kDepots), 0.0);
    for (int i = 0; i < s_.products; ++i) {
        const int first = g_.pick(kDepots);
        const int count = 1 + g_.pick(2);
        for (int d = 0; d < count; ++d)
            stock_[static_cast<size_t>(i * kDepots + (first + d) % kDepots)] = g_.range(0, 500);
    }
    receivable_.assign(static_cast<size_t>(s_.customers), 0.0);
    payable_ = receivable_;
    for (int i = kDepots; i < s_.customers; ++i) {
        receivable_[static_cast<size_t>(i)] = g_.range(0, 200) * 10000.0;
        payable_[static_cast<size_t>(i)] = g_.range(0, 100) * 10000.0;
    }
}

// The opening balances and opening stock of the book's first year, written as the opening
// windows write them: one balance row per customer and side, one stock row per product and
// depot (a depot's stock that ran below nothing opens at nothing).
bool History::openings(int year, QString* error)
{
    const QString y = QString::number(year);
    for (int i = kDepots; i < s_.customers; ++i) {
        const struct {
            const char* account;
            const char* name;
            double amount;
        } sides[] = {{"11105000", "외상매출금", receivable_[static_cast<size_t>(i)]},
                     {"21101000", "외상매입금", payable_[static_cast<size_t>(i)]}};
        for (const auto& side : sides) {
            const QString amount = QString::number(std::round(side.amount));
            if (basecodes::isZeroAmount(amount))
                continue;
            const basecodes::BfRow row = basecodes::makeBfRow(y, QLatin1String(side.account), QString::fromUtf8(side.name), amount,
                                                          QStringLiteral("이월잔액-일괄등록"), customers_.at(i),
                                                          customerNames_.at(i), QString());
            if (!w_.run(basecodes::bfInsert(row), error))
                return false;
        }
    }
    if (!c_.commit()) {
        if (error)
            *error = c_.lastError().text();
        return false;
    }
    for (int d = 0; d < kDepots; ++d) {
        std::vector<BIV_ROW> rows;
        for (int p = 0; p < s_.products; ++p) {
            const double qty = stock_[static_cast<size_t>(p * kDepots + d)];
            if (qty <= 0)
                continue;
            const Product& pr = products_[static_cast<size_t>(p)];
            rows.push_back(basecodes::bivRow(y, customers_.at(d),
                                           {pr.code, pr.name, pr.std, text(qty), pr.unit, text(pr.price), QString(), QString()}));
        }
        BIV_ROWS all(static_cast<int>(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i)
            all[static_cast<int>(i) + 1] = rows[i];
        db_.BAS_IVINS_ARR(all, Sql(QStringLiteral("WHERE BIV_TYEAR = ? AND BIV_HACT = ?"), {y, customers_.at(d)}));
        if (db_.Status() != 1) {
            if (error)
                *error = db_.Description();
            return false;
        }
    }
    c_.transaction();
    return true;
}

bool History::order(const QDate& day, const QString& kind, int customer, const std::vector<Line>& lines, double delivered,
                    const QString& link, const QString& state, QString* id, QString* error)
{
    PE_HEAD_ARR h = head(day, kind, QStringLiteral("J"), nextNo(day, kind), customer);
    h[PeHead::PE_CK] = state;
    h[PeHead::PE_LINK] = link;
    const PS_LINE_ARR a = linesOf(h, lines, delivered);
    double amt = 0, tax = 0;
    for (int i = 1; i <= a.upperBound(); ++i) {
        amt += a[i][PsLine::PS_AMT].toDouble();
        tax += a[i][PsLine::PS_TAX].toDouble();
    }
    // As the order window saves: on credit, the whole total in the cash part, no discount.
    h[PeHead::PE_AMT] = text(amt);
    h[PeHead::PE_TAX] = text(tax);
    h[PeHead::PE_TOT] = text(amt + tax);
    h[PeHead::PE_EC] = text(amt + tax);
    h[PeHead::PE_MISU] = text(0);
    h[PeHead::PE_DC] = text(0);
    h[PeHead::PE_PAYGU] = QStringLiteral("1");
    *id = h[PeHead::PE_ID];
    if (!w_.run(posting::headerInsert("mPE", h), error) ||
        !w_.run(Sql(QStringLiteral("INSERT INTO mPM (PE_ID,ST_CODE,mPM_COND,mPM_GRDAY,mPM_CSDAY,mPM_CSCT,mPM_TYPE,"
                                   "mPM_MEMO1,mPM_MEMO2,mPM_MEMO3) VALUES (?,?,?,?,?,?,?,?,?,?)"),
                    {*id, staffCode_, QStringLiteral("%1일").arg(termDays(customer)), day.addDays(7).toString(Qt::ISODate),
                     day.addDays(g_.range(3, 28)).toString(Qt::ISODate), QStringLiteral("본사"), QStringLiteral("1"),
                     QString(), QString(), QString()}),
                error))
        return false;
    for (int i = 1; i <= a.upperBound(); ++i)
        if (!w_.run(posting::mpsInsert(a[i], posting::figuresOf(a[i])), error))
            return false;
    return true;
}

bool History::voucher(const QDate& day, QString* error)
{
    const bool sale = g_.pick(3) < kSalesInThree;
    const QString kind = sale ? QStringLiteral("13") : QStringLiteral("23");
    const bool ret = g_.percent(kReturnPct);
    const int customer = kDepots + g_.pick(s_.customers - kDepots);
    const bool confirmed = !g_.percent(kEditingPct);
    const std::vector<Line> lines = voucherLines(customer, sale, ret);
    // A normal voucher may deliver an order, made a few days before (from an estimate or a request).
    QString link;
    if (!ret && confirmed && g_.percent(sale ? kSalesOrderPct : kPurchaseOrderPct)) {
        const QDate ordered = std::max(day.addDays(-g_.range(1, 10)), QDate(founded_, 1, 1));
        QString quote;
        if (g_.percent(kFromQuotePct)) {
            const QDate asked = std::max(ordered.addDays(-g_.range(1, 10)), QDate(founded_, 1, 1));
            if (!order(asked, sale ? QStringLiteral("11") : QStringLiteral("21"), customer, lines, 0, QString(),
                       QStringLiteral("1"), &quote, error))
                return false;
        }
        if (!order(ordered, sale ? QStringLiteral("12") : QStringLiteral("22"), customer, lines, 1, quote,
                   QStringLiteral("2"), &link, error))
            return false;
    }
    const int no = nextNo(day, kind);
    PE_HEAD_ARR h = head(day, kind, ret ? QStringLiteral("R") : QStringLiteral("J"), no, customer);
    h[PeHead::PE_CK] = confirmed ? QStringLiteral("1") : QStringLiteral("0");
    h[PeHead::PE_LINK] = link;
    const PS_LINE_ARR a = linesOf(h, lines, 0);
    double amt = 0, tax = 0;
    for (int i = 1; i <= a.upperBound(); ++i) {
        amt += a[i][PsLine::PS_AMT].toDouble();
        tax += a[i][PsLine::PS_TAX].toDouble();
    }
    const double total = amt + tax;
    const double discount = !ret && g_.percent(kDiscountPct) ? std::round(total * g_.range(1, 5) / 100 / 100) * 100 : 0;
    const bool cash = !ret && g_.percent(sale ? kCashSalePct : kCashPurchasePct);
    const double due = total - discount;
    h[PeHead::PE_AMT] = text(amt);
    h[PeHead::PE_TAX] = text(tax);
    h[PeHead::PE_TOT] = text(total);
    h[PeHead::PE_DC] = text(discount);
    h[PeHead::PE_PAYGU] = cash ? QStringLiteral("0") : QStringLiteral("1");
    h[PeHead::PE_MISU] = text(cash ? 0 : due);
    h[PeHead::PE_EC] = text(cash ? due : 0);
    // A credit voucher falls due after its customer's payment term, a date the voucher window
    // keeps as it differs from the voucher's own; a cash voucher keeps none.
    if (!cash)
        h[PeHead::PE_ACCK] = dateText(day.addDays(termDays(customer)));
    if (!w_.run(posting::headerInsert("PE", h), error))
        return false;
    for (int i = 1; i <= a.upperBound(); ++i)
        if (!w_.run(posting::psInsert(a[i], posting::figuresOf(a[i])), error))
            return false;
    if (!confirmed)
        return true;
    if (cash) {
        if (!cashSettlement(day, h, sale, due, error))
            return false;
    } else {
        (sale ? receivable_ : payable_)[static_cast<size_t>(customer)] += due;
        if (!ret && g_.percent(kSettledPct))
            settlements_.insert({day.addDays(g_.range(10, 60)), Settlement{sale, customer, due}});
    }
    if (!stockRows(h, a, !sale, ret ? -1 : 1, error))
        return false;
    // The customer's tax invoices of the month take the voucher's lines, one invoice per class;
    // some vouchers wait for theirs.
    if (waitsForInvoice(confirmedOfKind_[kind]++))
        return true;
    takeForInvoice(kind, customer, h, a);
    return true;
}

std::vector<Line> History::voucherLines(int customer, bool sale, bool ret)
{
    std::vector<Line> lines(static_cast<size_t>(g_.range(1, 30)));
    for (Line& l : lines) {
        // Most lines come from the customer's own set of products.
        const QString product = g_.pick(5) != 0 ? GeneratedBasketProduct(customer, g_.pick(kBasket), s_)
                                                : products_[static_cast<size_t>(g_.pick(s_.products))].code;
        l.product = productIndex(product);
        // Purchases come in larger lots, so that the stock turns over rather than runs out.
        l.qty = sale ? g_.range(1, 30) : g_.range(1, 61);
        l.price = products_[static_cast<size_t>(l.product)].price * (sale ? 1.2 : 1.0);
        l.depot = g_.pick(kDepots);
        if (ret) {
            l.qty = g_.range(1, 5);
            l.price = -l.price;  // a return: the quantity taken positive, the price negative
        }
    }
    return lines;
}

bool History::cashSettlement(const QDate& day, const PE_HEAD_ARR& h, bool sale, double due, QString* error)
{
    // The posting's own settlement row of the cash part, under the day's next settlement number.
    const QString acGu = sale ? QStringLiteral("15") : QStringLiteral("25");
    const QString acId = documentId(day, acGu, nextNo(day, acGu));
    const QString e;
    return w_.run(Sql(QStringLiteral(
                        "INSERT INTO AC (AC_ID,AC_NO,AC_CK,AC_GU,AC_DC,AC_PDATE,AC_SDATE,AC_RCTCODE,AC_CTCODE,"
                        "AC_CTNAME,AC_CTMAN,AC_FNCD1,AC_FNCD2,AC_AMT,AC_REM1,AC_REM2,AC_REM3,AC_REM4,AC_REM5,"
                        "AC_LINK,AC_BILLSRC,AC_BILLSPC,AC_BILLENDGU,AC_BILLENDCT,AC_BILLBAL,AC_UCODE,AC_UNAME,"
                        "AC_PEID,AC_CARDCK,AC_ELINK) "
                        "VALUES (?,1,'1',?,?,?,?,?,?,?,?,'111010','00',?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                    {acId, acGu, sale ? QStringLiteral("D") : QStringLiteral("C"), h[PeHead::PE_PDATE],
                     h[PeHead::PE_SDATE], kOwnCompany, h[PeHead::PE_CTCODE], h[PeHead::PE_CTNAME], e, due,
                     QStringLiteral("물품대"), e, e, e, e, h[PeHead::PE_ID], e, e, e, e, e, kUser, kUserName,
                     h[PeHead::PE_ID], e, h[PeHead::PE_ID]}),
                error);
}

void History::takeForInvoice(const QString& kind, int customer, const PE_HEAD_ARR& h, const PS_LINE_ARR& a)
{
    for (int i = 1; i <= a.upperBound(); ++i) {
        Invoiced& inv = month_[{kind, customer, a[i][PsLine::PS_taxgu] == QLatin1String("*")}];
        if (inv.vouchers.empty() || inv.vouchers.back() != h[PeHead::PE_ID])
            inv.vouchers.push_back(h[PeHead::PE_ID]);
        inv.amt += a[i][PsLine::PS_AMT].toDouble();
        inv.tax += a[i][PsLine::PS_TAX].toDouble();
        if (inv.item.isEmpty())
            inv.item = a[i][PsLine::PR_NAME];
    }
}

bool History::stockMove(const QDate& day, QString* error)
{
    // Transfers most, then adjustments; after-sales, borrowing, lending and samples a tenth each.
    static const char* const kMoveKinds[] = {"81", "81", "81", "81", "82", "82", "83", "84", "85", "86"};
    const QString kind = QLatin1String(kMoveKinds[g_.pick(10)]);
    const bool transfer = kind == QLatin1String("81");
    const bool in = !transfer && g_.pick(2) == 0;
    std::vector<Line> lines(static_cast<size_t>(g_.range(1, 5)));
    const int depot = g_.pick(kDepots);
    for (Line& l : lines) {
        l.product = g_.pick(s_.products);
        l.qty = g_.range(1, 20);
        l.price = products_[static_cast<size_t>(l.product)].price;
        l.depot = depot;
    }
    const int counter = transfer ? (depot + 1 + g_.pick(kDepots - 1)) % kDepots : kDepots + g_.pick(s_.customers - kDepots);
    PE_HEAD_ARR h = head(day, kind, in ? QStringLiteral("I") : QStringLiteral("O"), nextNo(day, kind), counter);
    const PS_LINE_ARR a = linesOf(h, lines, 0, false);
    double amt = 0;
    for (int i = 1; i <= a.upperBound(); ++i)
        amt += a[i][PsLine::PS_AMT].toDouble();
    h[PeHead::PE_AMT] = text(amt);
    h[PeHead::PE_TOT] = text(amt);
    for (const int zero : {PeHead::PE_TAX, PeHead::PE_MISU, PeHead::PE_EC, PeHead::PE_DC, PeHead::PE_PAYGU})
        h[zero] = QStringLiteral("0");
    if (!w_.run(posting::headerInsert("PE", h), error))
        return false;
    for (int i = 1; i <= a.upperBound(); ++i)
        if (!w_.run(posting::psInsert(a[i], posting::figuresOf(a[i])), error))
            return false;
    return stockRows(h, a, in, 1, error);
}

// Receipts and payments due up to the day, as the settlement window writes them: a line on the
// means of payment (cash, a deposit account or a bill) with the management number its tab asks
// (a deposit names one of the own company's bank accounts, a bill a number no other bill has). No receipt names
// a sale: the book keeps ZA60 at "0", under which the window offers no sale to link. A bill's boxes go where the window puts them: the due date in AC_REM4,
// the paying bank in AC_REM3, the issue date in AC_REM2, the kind (약속어음) in AC_BILLSPC, the
// issuer in AC_BILLBAL and the endorsements in AC_REM5.
bool History::settle(const QDate& upTo, QString* error)
{
    while (!settlements_.empty() && settlements_.begin()->first <= upTo) {
        const auto it = settlements_.begin();
        const QDate day = it->first;
        const Settlement st = it->second;
        settlements_.erase(it);
        const QString kind = st.receipt ? QStringLiteral("15") : QStringLiteral("25");
        const int means = g_.pick(100);
        const bool bill = means < kBillPct;
        const bool deposit = !bill && means < kBillPct + kDepositPct;
        const QString account = bill ? (st.receipt ? QStringLiteral("111060") : QStringLiteral("211020"))
                                     : deposit ? QStringLiteral("111030") : QStringLiteral("111010");
        const QString sub = account == QLatin1String("111010") || account == QLatin1String("111060") ? QStringLiteral("00")
                                                                                                    : QStringLiteral("01");
        const QString id = documentId(day, kind, nextNo(day, kind));
        const QString e;
        QString link, rem2, rem3, rem4, rem5, billKind, issuer;
        if (bill) {
            link = QStringLiteral("가%1").arg(++bills_, 8, 10, QLatin1Char('0'));
            rem2 = dateText(day);
            rem3 = kBanks.at(g_.pick(kBanks.size()));
            rem4 = dateText(day.addDays(90));
            rem5 = QStringLiteral("0");
            billKind = QStringLiteral("1");
            issuer = st.receipt ? customerNames_.at(st.customer) : kOwnCompanyName;
        } else if (deposit) {
            link = QString::fromUtf8(kOwnAccounts[static_cast<size_t>(g_.pick(static_cast<int>(std::size(kOwnAccounts))))].code);
        }
        if (!w_.run(Sql(QStringLiteral(
                            "INSERT INTO AC (AC_ID,AC_NO,AC_CK,AC_GU,AC_DC,AC_PDATE,AC_SDATE,AC_RCTCODE,AC_CTCODE,"
                            "AC_CTNAME,AC_CTMAN,AC_FNCD1,AC_FNCD2,AC_AMT,AC_REM1,AC_REM2,AC_REM3,AC_REM4,AC_REM5,"
                            "AC_LINK,AC_BILLSRC,AC_BILLSPC,AC_BILLENDGU,AC_BILLENDCT,AC_BILLBAL,AC_UCODE,AC_UNAME,"
                            "AC_PEID,AC_ELINK) VALUES (?,1,'1',?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                        {id, kind, st.receipt ? QStringLiteral("D") : QStringLiteral("C"), dateText(day), dateText(day),
                         kOwnCompany, customers_.at(st.customer), customerNames_.at(st.customer), e, account, sub, st.amount,
                         st.receipt ? QStringLiteral("외상대 수금") : QStringLiteral("외상대 지급"), rem2, rem3, rem4, rem5,
                         link, e, billKind, e, e, issuer, kUser, kUserName, e, e}),
                    error))
            return false;
        (st.receipt ? receivable_ : payable_)[static_cast<size_t>(st.customer)] -= st.amount;
    }
    return true;
}

// The month's tax invoices, one per invoiced customer, kind and tax class, dated the month's last
// day and numbered as the invoice save numbers them (the day's invoices of both kinds in one
// sequence, each the customer's next of the kind in the month), and the lines they take marked
// as the save marks them.
bool History::invoices(QString* error)
{
    std::map<std::pair<QString, int>, int> counts;
    for (const auto& [key, inv] : month_) {
        const auto& [kind, customer, exempt] = key;
        const QString id = documentId(monthEnd_, kind, nextNo(monthEnd_, QStringLiteral("TM")));
        const int count = ++counts[{kind, customer}];
        // The parties as the invoice window reads them from the customers (the own company's row
        // names no representative or address), and one combined item row of the whole amount.
        if (!w_.run(Sql(QStringLiteral("INSERT INTO TM (TM_ID, TM_KIND, TM_GU, TM_DMCK, TM_PDATE, TM_SDATE, TM_AMT, TM_TAX, "
                                       "TM_TOT, TM_RCTCODE, TM_CTCODE, TMA_NO, TMA_NAME, TMB_NO, TMB_NAME, TMB_CEO, TMB_ADDR, "
                                       "TM_CM1, TM_AMT1, TM_TAX1, TM_CTCOUNT, TM_CHK) "
                                       "VALUES (?, 'TMS', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {id, kind, kind == QLatin1String("13") ? QStringLiteral("1") : QStringLiteral("0"),
                         dateText(monthEnd_), dateText(monthEnd_), inv.amt, inv.tax, inv.amt + inv.tax, kOwnCompany,
                         customers_.at(customer), ownNumber_, kOwnCompanyName, customerNumbers_.at(customer),
                         customerNames_.at(customer), customerCeos_.at(customer), kAddress, inv.item + QStringLiteral(" 외"),
                         inv.amt, inv.tax, count, exempt ? QStringLiteral("TMX") : QStringLiteral("TMS")}),
                    error))
            return false;
        for (const QString& voucher : inv.vouchers)
            if (!w_.run(Sql(QStringLiteral("UPDATE PS SET PS_TMID = ? WHERE PE_ID = ? AND PS_taxgu = ?"),
                            {id, voucher, exempt ? QStringLiteral("*") : QStringLiteral("-")}),
                        error))
                return false;
    }
    month_.clear();
    return true;
}

// The invoice window stores no field empty: an empty text as one blank, an empty number as 0. The
// invoices of the year get the same, column by column as TM's definition types them.
bool History::invoiceBlanks(QString* error)
{
    if (w_.dry)
        return true;
    QSqlQuery columns(c_);
    if (!columns.exec(QStringLiteral("SELECT name, type FROM pragma_table_info('TM')"))) {
        *error = columns.lastError().text();
        return false;
    }
    while (columns.next()) {
        const QString name = columns.value(0).toString();
        const bool number = columns.value(1).toString().compare(QLatin1String("REAL"), Qt::CaseInsensitive) == 0;
        // The name is TM's own, read from the book's definition, never a typed text.
        if (!w_.run(Sql(QStringLiteral("UPDATE TM SET \"%1\" = ? WHERE \"%1\" IS NULL").arg(name),
                        {number ? QVariant(0) : QVariant(QStringLiteral(" "))}),
                    error))
            return false;
    }
    return true;
}

bool History::generate(QString* error)
{
    // A book longer than the company's years starts the company earlier.
    founded_ = std::min(s_.foundedYear, s_.firstYear());
    const int firstYear = s_.firstYear();
    g_.rng.seed(s_.seed);
    w_.dry = false;
    if (!masters(error))
        return false;
    // A book of no vouchers writes none of its years: it holds the masters only.
    if (s_.years() == 0)
        return true;
    for (int year = founded_; year <= s_.lastYear; ++year) {
        // Each year is its own draw, so that it is the same whichever years are written.
        g_.rng.seed(s_.seed * 7919u + static_cast<unsigned>(year));
        w_.dry = year < firstYear;
        if (year == firstYear && !openings(year, error))
            return false;
        const QDate first(year, 1, 1);
        std::vector<int> days(static_cast<size_t>(s_.vouchersPerYear));
        for (int& d : days)
            d = g_.pick(first.daysInYear());
        std::sort(days.begin(), days.end());
        monthEnd_ = QDate(year, 1, 31);
        confirmedOfKind_.clear();
        for (const int d : days) {
            const QDate day = first.addDays(d);
            if (!settle(day, error))
                return false;
            while (day > monthEnd_) {
                if (!invoices(error))
                    return false;
                monthEnd_ = monthEnd_.addDays(1);
                monthEnd_ = QDate(monthEnd_.year(), monthEnd_.month(), monthEnd_.daysInMonth());
            }
            if (!voucher(day, error))
                return false;
            if (g_.percent(kOpenOrderPct)) {
                const bool sale = g_.pick(3) < kSalesInThree;
                const int customer = kDepots + g_.pick(s_.customers - kDepots);
                std::vector<Line> lines(static_cast<size_t>(g_.range(1, 10)));
                for (Line& l : lines) {
                    l.product = productIndex(GeneratedBasketProduct(customer, g_.pick(kBasket), s_));
                    l.qty = g_.range(1, 30);
                    l.price = products_[static_cast<size_t>(l.product)].price * (sale ? 1.2 : 1.0);
                    l.depot = g_.pick(kDepots);
                }
                QString id;
                if (!order(day, sale ? QStringLiteral("12") : QStringLiteral("22"), customer, lines, 0, QString(),
                           QStringLiteral("0"), &id, error))
                    return false;
            }
            if (g_.percent(kStockMovePct) && !stockMove(day, error))
                return false;
        }
        if (!settle(QDate(year, 12, 31), error) || !invoices(error) || !invoiceBlanks(error))
            return false;
        if (!w_.dry) {
            c_.commit();
            c_.transaction();
        }
    }
    return true;
}

}  // namespace

bool GenerateCompany(const QString& folder, const GeneratorSizes& sizes, QString* error)
{
    if (!sizes.valid()) {
        if (error)
            *error = QStringLiteral("the generator makes no book of %1 customers, %2 products and %3 vouchers")
                         .arg(sizes.customers)
                         .arg(sizes.products)
                         .arg(sizes.vouchers);
        return false;
    }
    if (!CreateCompanyDatabase(folder, kUser, kUserName, kGeneratedAdminPassword, error))
        return false;
    VornDBPro db;
    if (!db.DBOpen(MainDbFile(folder))) {
        if (error)
            *error = db.Description();
        return false;
    }
    // The rows carry the user and the own company as the windows would.
    const QString user = hv::session().gUserCode, userName = hv::session().gUserName, company = hv::session().gComCode;
    hv::session().gUserCode = kUser;
    hv::session().gUserName = kUserName;
    hv::session().gComCode = kOwnCompany;
    QSqlDatabase c = db.database();
    // The history is loaded in bulk, as an older release's book has it; the kept figures are
    // then made the way the upgrade makes them for such a book.
    for (const QString& text : KeptFigures::dropTriggerStatements() + KeptBalances::dropTriggerStatements() +
                              KeptStockMonths::dropTriggerStatements())
        QSqlQuery(c).exec(text);
    c.transaction();
    bool ok = History(db, sizes).generate(error);
    if (ok && !c.commit()) {
        if (error)
            *error = c.lastError().text();
        ok = false;
    }
    hv::session().gUserCode = user;
    hv::session().gUserName = userName;
    hv::session().gComCode = company;
    if (!ok) {
        c.rollback();
        return false;
    }
    StatementList kept = KeptFigures::rebuildStatements();
    const StatementList balances = KeptBalances::rebuildStatements();
    for (int i = 1; i <= balances.upperBound(); ++i)
        kept.add(balances[i]);
    const StatementList months = KeptStockMonths::rebuildStatements();
    for (int i = 1; i <= months.upperBound(); ++i)
        kept.add(months[i]);
    db.PUT_DATA(kept);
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
    const QString name = QStringLiteral("%1-g%2-%3-%4-%5-%6-%7-%8-%9")
                             .arg(QString::fromLatin1(QCryptographicHash::hash(schema, QCryptographicHash::Sha1).toHex().left(12)))
                             .arg(kGeneratorVersion)
                             .arg(sizes.customers)
                             .arg(sizes.products)
                             .arg(sizes.vouchers)
                             .arg(sizes.vouchersPerYear)
                             .arg(sizes.lastYear)
                             .arg(sizes.foundedYear)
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
