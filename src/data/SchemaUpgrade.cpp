#include "data/SchemaUpgrade.h"

#include "data/DataArray.h"
#include "data/KeptBalances.h"
#include "data/KeptFigures.h"
#include "data/KeptStockMonths.h"
#include "data/Schema.h"
#include "data/SchemaCheck.h"
#include "data/SchemaViews.h"
#include "data/Transaction.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QtGlobal>

#include <algorithm>
#include <memory>
#include <sqlite3.h>

const QString SchemaUpgrade::kUserRightsFailed = QStringLiteral("사용자메뉴구성 오류발생(ST사용자메뉴)              ");
const QString SchemaUpgrade::kFnUpFailed = QStringLiteral("계정과목 FN_UP필드추가              ");
const QString SchemaUpgrade::kFnLinkFailed =
    QStringLiteral("계정과목 외부연결코드 추가관련 거래처 집계를 위한 필드확장              ");
const QString SchemaUpgrade::kDayFailed = QStringLiteral("일정관리(DAY) 테이블추가              ");
const QString SchemaUpgrade::kWorkFailed = QStringLiteral("임시테이블(WORK)관리 테이블추가");
const QString SchemaUpgrade::kCardFailed =
    QStringLiteral("거래내역카드 인쇄 테이블(CTCARD))을 위한 테이블추가              ");
const QString SchemaUpgrade::kJournalFailed = QStringLiteral("일계표(DL) 테이블추가              ");
const QString SchemaUpgrade::kJournalKindFailed = QStringLiteral("일계표(DL) 마감구분(DL_GUBUN) 필드추가              ");
const QString SchemaUpgrade::kDailyReportFailed = QStringLiteral("일일보고서(DREPORT)");
const QString SchemaUpgrade::kCustomerMemoFailed = QStringLiteral("거래처 메모장생성");
const QString SchemaUpgrade::kCallerFailed = QStringLiteral("발신자 추가정보 테이블");
const QString SchemaUpgrade::kContractGradeFailed = QStringLiteral("거래처 계약등급 자리수 2자리 고정");
const QString SchemaUpgrade::kLotColumnsFailed = QStringLiteral("LOT관리 필드추가(PS, IV)              ");
const QString SchemaUpgrade::kStockKeyFailed = QStringLiteral("재고테이블(IV) 기본키 설정              ");
const QString SchemaUpgrade::kSettlementLinkFailed = QStringLiteral("정산 전표연결 필드추가(AC_ELINK, AC_PEID)              ");
const QString SchemaUpgrade::kInvoiceCountFailed =
    QStringLiteral("세금계산서 거래처별 발행번호 필드추가(TM_CTCOUNT, TM_CHK)              ");
const QString SchemaUpgrade::kSettingsRowsFailed = QStringLiteral("기초코드 설정자료(BAS) 추가              ");
const QString SchemaUpgrade::kKeptFiguresFailed =
    QStringLiteral("재고·최근단가 집계테이블(IVK, LPK) 추가 및 색인 재생성              ");
const QString SchemaUpgrade::kCashEntryMarksFailed =
    QStringLiteral("자동 현금입금 전표연결 표시(AC_ELINK)              ");
const QString SchemaUpgrade::kVatSwitchFailed = QStringLiteral("부가세 계산방법 일치(Z103, Z404)              ");
const QString SchemaUpgrade::kPostingIndexesFailed =
    QStringLiteral("전표저장 색인 정리 및 재고·최근단가 집계테이블 재생성              ");
const QString SchemaUpgrade::kStockFromOpeningYearFailed =
    QStringLiteral("재고 집계기준(기초재고 연도부터) 적용 및 재고뷰 재생성              ");
const QString SchemaUpgrade::kKeptBalancesFailed =
    QStringLiteral("거래처 월별잔액 집계테이블(CBK) 추가              ");
const QString SchemaUpgrade::kReportIndexesFailed =
    QStringLiteral("입고단가·납기일 조회 색인 추가              ");
const QString SchemaUpgrade::kKeptAccountsFailed =
    QStringLiteral("거래처 누계잔액(CBK_CUM)·채권채무 월별합계(SBK)·계정 월별잔액(FBK) 집계테이블 추가              ");
const QString SchemaUpgrade::kKeptBalanceDecimalsFailed =
    QStringLiteral("거래처 누계잔액 정수·소수부 분리(CBK_CUM, CBK_CUMDEC) 및 재집계              ");
const QString SchemaUpgrade::kKeptStockMonthsFailed =
    QStringLiteral("품목·하치장 월별재고 집계테이블(IMK, IMP) 추가 및 재고 집계(IVK) 재생성              ");
const QString SchemaUpgrade::kKeptStockDecimalsFailed =
    QStringLiteral("품목·하치장 월별재고 정수·소수부 분리(IMK_NET, IMK_NETDEC) 및 재집계              ");
const QString SchemaUpgrade::kLinesByProductFailed =
    QStringLiteral("명세서 품목별 색인(IX_PS_PRCODE) 삭제 및 최근단가 집계(LPK) 재생성              ");
const QString SchemaUpgrade::kOwnObjectsFailed =
    QStringLiteral("뷰·트리거·색인을 현재 버전의 정의로 다시 생성              ");
const QString SchemaUpgrade::kBookBusy = QStringLiteral(
    "다른 프로그램이 데이터베이스를 사용하고 있어 데이터베이스 구조를 갱신하지 못했습니다.\r\r"
    "다른 프로그램을 종료한 후 다시 실행하세요.");
const QString SchemaUpgrade::kBookNotLocked =
    QStringLiteral("데이터베이스를 잠그지 못해 데이터베이스 구조를 갱신하지 못했습니다.");
const QString SchemaUpgrade::kUpgradeNotSaved =
    QStringLiteral("데이터베이스 구조 갱신을 저장하지 못했습니다.");
const QString SchemaUpgrade::kAllRights = QStringLiteral("1111111111");
const QString SchemaUpgrade::kLotColumnsNotice =
    QStringLiteral("LOT관리를 위하여 명세서(PS)와 재고(IV) 테이블에 필드를 추가합니다.              ");

namespace {

const QString kErrorTitle = QStringLiteral("오류");

// How many busy timeouts the upgrade waits for another program's hold on the book.
constexpr int kLockAttempts = 30;

// --- the statements of a new company database, looked up by table ---------------------------

struct IndexStatement {
    QString text;
    QStringList columns;
};

// The tables of a new company database by upper-case name: the CREATE TABLE and the indexes.
struct NewTable {
    QString create;
    std::vector<IndexStatement> indexes;
};

const QHash<QString, NewTable>& newSchema()
{
    static const QHash<QString, NewTable> tables = [] {
        static const QRegularExpression table(
            QStringLiteral("^\\s*CREATE\\s+TABLE\\s+IF\\s+NOT\\s+EXISTS\\s+(\\w+)\\s*\\("),
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression index(
            QStringLiteral("^\\s*CREATE\\s+(?:UNIQUE\\s+)?INDEX\\s+IF\\s+NOT\\s+EXISTS\\s+\\w+\\s+ON\\s+(\\w+)\\s*\\(([^)]*)\\)"),
            QRegularExpression::CaseInsensitiveOption);
        QHash<QString, NewTable> out;
        for (const QString& s : Schema::tableStatements()) {
            QRegularExpressionMatch m = table.match(s);
            if (m.hasMatch()) {
                out[m.captured(1).toUpper()].create = s;
                continue;
            }
            m = index.match(s);
            if (m.hasMatch()) {
                IndexStatement is{s, {}};
                for (const QString& c : m.captured(2).split(QLatin1Char(',')))
                    is.columns << c.trimmed();
                out[m.captured(1).toUpper()].indexes.push_back(is);
            }
        }
        return out;
    }();
    return tables;
}

QString createStatementOf(const QString& table)
{
    return newSchema().value(table.toUpper()).create;
}

std::vector<IndexStatement> indexStatementsOf(const QString& table)
{
    return newSchema().value(table.toUpper()).indexes;
}

// The CREATE TABLE of a table known to be missing, without IF NOT EXISTS: another object of the
// same name (a view) must make the step fail, not let it pass without a table.
QString createWithoutGuard(const QString& table)
{
    static const QRegularExpression guard(QStringLiteral("\\bIF\\s+NOT\\s+EXISTS\\b"), QRegularExpression::CaseInsensitiveOption);
    QString s = createStatementOf(table);
    s.replace(guard, QString());
    return s;
}

// The declared type of a column in a new company database ("TEXT" when not found).
QString columnTypeOf(const QString& table, const QString& column)
{
    const QString create = createStatementOf(table);
    const QRegularExpression re(QStringLiteral("\\b") + QRegularExpression::escape(column) +
                                    QStringLiteral("\\s+([A-Za-z]+)"),
                                QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(create);
    return m.hasMatch() ? m.captured(1).toUpper() : QStringLiteral("TEXT");
}

// The settings rows of the code book among the seed rows: the rows whose group has no header row
// "AA" + group (the options window and the loaders only update them, so they must exist).
struct SeedRow {
    QString code;
    Sql insert;
};

std::vector<SeedRow> basSeedRows()
{
    std::vector<SeedRow> rows;
    for (const Sql& s : Schema::seedRows()) {
        if (!s.text.trimmed().startsWith(QLatin1String("INSERT INTO BAS"), Qt::CaseInsensitive) || s.params.isEmpty())
            continue;
        rows.push_back({s.params.at(0).toString(), s});
    }
    return rows;
}

// Marks the automatic cash entries that carry no origin mark yet as the posting's own. Only the
// posting writes a line 1 on account 111010/00 with the remark "물품대" whose management number is
// a confirmed trade voucher's id and whose kind, dates, customer, amount and user are that
// voucher's kind plus 2, dates, customer, cash part and user. An entry already marked is left as
// it is, so the statement may run on any book again.
Sql markPostingCashEntries()
{
    return Sql(QStringLiteral("UPDATE AC SET AC_ELINK = AC_LINK WHERE COALESCE(AC_ELINK, '') = '' AND AC_NO = 1 "
                              "AND AC_CK = '1' AND AC_FNCD1 = '111010' "
                              "AND AC_FNCD2 = '00' AND AC_REM1 = ? AND COALESCE(AC_LINK, '') <> '' AND EXISTS ("
                              "SELECT 1 FROM PE WHERE PE.PE_ID = AC.AC_LINK AND COALESCE(PE.PE_CK, '0') <> '0' "
                              "AND AC.AC_GU = CASE PE.PE_GU WHEN '13' THEN '15' WHEN '23' THEN '25' END "
                              "AND COALESCE(AC.AC_PDATE, '') = COALESCE(PE.PE_PDATE, '') "
                              "AND COALESCE(AC.AC_SDATE, '') = COALESCE(PE.PE_SDATE, '') "
                              "AND COALESCE(AC.AC_CTCODE, '') = COALESCE(PE.PE_CTCODE, '') "
                              "AND COALESCE(AC.AC_UCODE, '') = COALESCE(PE.PE_UCODE, '') "
                              "AND CAST(AC.AC_AMT AS REAL) = CAST(PE.PE_EC AS REAL) "
                              "AND COALESCE(AC.AC_PEID, '') IN ('', PE.PE_ID))"),
               {QStringLiteral("물품대")});
}

// As SQLite matches names: ASCII letters without case, every other character as it is.
bool containsNoCase(const QStringList& list, const QString& value)
{
    const QString key = SchemaCheck::nameKey(value);
    return std::any_of(list.begin(), list.end(), [&key](const QString& n) { return SchemaCheck::nameKey(n) == key; });
}

}  // namespace

// --- probes -------------------------------------------------------------------------------------

bool SchemaUpgrade::schemaObjectExists(const QString& type, const QString& name)
{
    DataArray arr;
    int rows = 0, cols = 0;
    db_.GET_DATA(Sql(QStringLiteral("SELECT name FROM sqlite_master WHERE type = ? AND name = ? COLLATE NOCASE"),
                     {type, name}),
                 arr, rows, cols);
    return rows > 0;
}

bool SchemaUpgrade::tableExists(const QString& table)
{
    return schemaObjectExists(QStringLiteral("table"), table);
}

bool SchemaUpgrade::indexExists(const QString& index)
{
    return schemaObjectExists(QStringLiteral("index"), index);
}

bool SchemaUpgrade::columnExists(const QString& table, const QString& column)
{
    DataArray arr;
    int rows = 0, cols = 0;
    db_.GET_DATA(Sql(QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"),
                     {table, column}),
                 arr, rows, cols);
    return rows > 0;
}

bool SchemaUpgrade::hasUniqueKey(const QString& table, const QStringList& columns)
{
    QSet<QString> wanted;
    for (const QString& c : columns)
        wanted.insert(SchemaCheck::nameKey(c));
    DataArray idx;
    int rows = 0, cols = 0;
    // A primary key of a table without rowid order shows here too, as its automatic index.
    db_.GET_DATA(Sql(QStringLiteral("SELECT name FROM pragma_index_list(?) WHERE \"unique\" = 1"), {table}), idx, rows,
                 cols);
    for (int r = 1; r <= rows; ++r) {
        DataArray info;
        int n = 0, c = 0;
        db_.GET_DATA(Sql(QStringLiteral("SELECT name FROM pragma_index_info(?)"), {idx.at(r, 0)}), info, n, c);
        QSet<QString> have;
        for (int i = 1; i <= n; ++i)
            have.insert(SchemaCheck::nameKey(info.at(i, 0)));
        if (have == wanted)
            return true;
    }
    // A rowid table's primary key over several columns is such an index as well; a single-column
    // INTEGER PRIMARY KEY is not, so look at table_info for that case.
    if (columns.size() == 1) {
        DataArray info;
        int n = 0, c = 0;
        db_.GET_DATA(Sql(QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk > 0"), {table}), info, n, c);
        return n == 1 && SchemaCheck::nameKey(info.at(1, 0)) == SchemaCheck::nameKey(columns.first());
    }
    return false;
}

// --- running steps ------------------------------------------------------------------------------

void SchemaUpgrade::report(const QString& text)
{
    ++failures_;
    notices_.push_back({text, kErrorTitle, hv::MsgIcon::Critical});
}

bool SchemaUpgrade::runStep(const StatementList& list, const QString& failureText)
{
    if (list.upperBound() < 1)
        return true;
    db_.PUT_DATA(list);
    if (db_.Status() == 1)
        return true;
    qWarning("schema upgrade step failed: %s", qUtf8Printable(db_.Description()));
    report(failureText);
    return false;
}

QStringList SchemaUpgrade::addMissingColumns(StatementList& list, const QString& table, const QStringList& columns)
{
    QStringList missing;
    for (const QString& c : columns) {
        if (!columnExists(table, c))
            missing << c;
    }
    for (const QString& c : missing)
        list.add(Sql(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, c, columnTypeOf(table, c))));
    if (!missing.isEmpty()) {
        for (const IndexStatement& is : indexStatementsOf(table)) {
            for (const QString& c : is.columns) {
                if (containsNoCase(missing, c)) {
                    list.add(Sql(is.text));
                    break;
                }
            }
        }
    }
    return missing;
}

// The steps in order, each with its number. A database records in user_version the number of the
// last step it has passed, and the upgrade runs the steps above it. Every step still probes for
// its table or column: a database of a release from before the numbers records 0 however far its
// schema came. A new step takes the next number, and Schema::kVersion becomes that number.
const std::vector<SchemaUpgrade::Step>& SchemaUpgrade::steps()
{
    static const std::vector<Step> list = {
        {1, &SchemaUpgrade::stepFnUp, kNoRebuild},
        {2, &SchemaUpgrade::stepFnLink, kNoRebuild},
        {3, &SchemaUpgrade::stepDay, kNoRebuild},
        {4, &SchemaUpgrade::stepWork, kNoRebuild},
        {5, &SchemaUpgrade::stepLotColumns, kNoRebuild},
        {6, &SchemaUpgrade::stepStockKey, kNoRebuild},
        {7, &SchemaUpgrade::stepLedgerCard, kNoRebuild},
        {8, &SchemaUpgrade::stepJournal, kNoRebuild},
        {9, &SchemaUpgrade::stepDailyReport, kNoRebuild},
        {10, &SchemaUpgrade::stepCustomerMemo, kNoRebuild},
        {11, &SchemaUpgrade::stepCaller, kNoRebuild},
        {12, &SchemaUpgrade::stepContractGrade, kNoRebuild},
        {13, &SchemaUpgrade::stepSettlementLink, kNoRebuild},
        {14, &SchemaUpgrade::stepInvoiceCount, kNoRebuild},
        {15, &SchemaUpgrade::stepSettingsRows, kNoRebuild},
        {16, &SchemaUpgrade::stepKeptFigures, kLines | kStock},
        {17, &SchemaUpgrade::stepCashEntryMarks, kNoRebuild},
        {18, &SchemaUpgrade::stepVatSwitch, kNoRebuild},
        {19, &SchemaUpgrade::stepKeptBalances, kBalances},
        {20, &SchemaUpgrade::stepPostingIndexes, kLines | kStock},
        {21, &SchemaUpgrade::stepStockFromOpeningYear, kStock},
        {22, &SchemaUpgrade::stepReportIndexes, kNoRebuild},
        {23, &SchemaUpgrade::stepKeptAccounts, kBalances},
        {24, &SchemaUpgrade::stepKeptBalanceDecimals, kBalances},
        {25, &SchemaUpgrade::stepKeptStockMonths, kStock},
        {26, &SchemaUpgrade::stepKeptStockDecimals, kStock},
        {27, &SchemaUpgrade::stepLinesByProduct, kLines},
    };
    return list;
}

int SchemaUpgrade::version()
{
    DataArray arr;
    int rows = 0, cols = 0;
    db_.GET_DATA(Sql(QStringLiteral("PRAGMA user_version")), arr, rows, cols);
    if (db_.Status() != 1 || rows < 1)
        return -1;
    return arr.at(1, 0).toInt();
}

int SchemaUpgrade::run()
{
    failures_ = 0;
    lockOrSaveFailed_ = false;
    keptBalancesMade_ = false;
    keptStockMade_ = false;
    keptLinesMade_ = false;
    if (!db_.isOpen())
        return 0;
    Q_ASSERT(steps().back().number == Schema::kVersion);
    // A book of this release takes no lock: the other programs keep writing.
    if (version() >= Schema::kVersion)
        return 0;
    // The book's write lock for every step: a second program starting on the same book waits
    // here and then finds the steps done, instead of probing a schema the first is changing and
    // recording a version over the first one's. Each wait is the connection's busy timeout.
    std::unique_ptr<Transaction> lock;
    for (int attempt = 1;; ++attempt) {
        lock = std::make_unique<Transaction>(db_);
        if (lock->ok() || (lock->errorNumber() & 0xff) != SQLITE_BUSY || attempt >= kLockAttempts)
            break;
    }
    if (!lock->ok()) {
        qWarning("schema upgrade: the book could not be locked: %s", qUtf8Printable(lock->errorText()));
        // Only another connection's hold is another program's doing; a lock that fails on the disk
        // (its shared memory or journal cannot grow) says so with SQLite's words.
        const int cause = lock->errorNumber() & 0xff;
        lockOrSaveFailed_ = true;
        report(cause == SQLITE_BUSY || cause == SQLITE_LOCKED
                   ? kBookBusy
                   : kBookNotLocked + QStringLiteral(" (") + lock->errorText() + QLatin1Char(')'));
        return failures_;
    }
    // A version that cannot be read counts as none: every step probes.
    const int from = qMax(version(), 0);
    int reached = from;
    bool allPassed = true;
    const std::vector<Foreseen> work = stepBegins_ ? foreseenWork(from) : std::vector<Foreseen>();
    StepWork now;
    for (const Foreseen& w : work)
        now.total += w.time;
    size_t at = 0;
    // Tells the listener the next step begins, or that all is done.
    const auto next = [&] {
        if (!stepBegins_)
            return;
        now.begun = now.ends;
        now.ends = at < work.size() ? now.begun + work[at].time : now.total;
        now.sqliteSteps = at < work.size() ? work[at++].sqliteSteps : 1;
        stepBegins_(now);
    };
    for (const Step& step : steps()) {
        if (step.number <= from)
            continue;
        next();
        const bool passed = (this->*step.run)();
        allPassed = allPassed && passed;
        // The version stops below the first failed step, so that the next start tries it again.
        if (allPassed)
            reached = step.number;
    }
    // The steps change only what they need: a view or trigger of an earlier release that no step
    // named would stay as that release made it.
    next();
    remakeOwnObjects();
    next();
    // Read inside the lock, the version only ever rises.
    if (reached > from)
        lock->exec(Sql(QStringLiteral("PRAGMA user_version = %1").arg(reached)));
    if (!lock->commit()) {
        qWarning("schema upgrade: not saved: %s", qUtf8Printable(lock->errorText()));
        lockOrSaveFailed_ = true;
        report(kUpgradeNotSaved);
    }
    return failures_;
}

qint64 SchemaUpgrade::rowsOf(const QString& table)
{
    DataArray arr;
    int rows = 0, cols = 0;
    db_.GET_DATA(Sql(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)), arr, rows, cols);
    return db_.Status() == 1 && rows > 0 ? arr.at(1, 0).toLongLong() : 0;
}

std::vector<SchemaUpgrade::Foreseen> SchemaUpgrade::foreseenWork(int from)
{
    // Making kept figures anew takes about so many thousands of SQLite's steps for a thousand rows
    // it reads, on a book of a dozen vouchers as on one of 100,000: the newest lines read the
    // voucher lines, the stock months the stock movements, the balances the settlements and the
    // vouchers. The newest lines take some three times as long for their steps as the others:
    // they are written in no order of their key.
    struct Kind {
        Rebuild kind;
        qint64 sqliteSteps;
        qint64 slowness;
        QStringList tables;
    };
    const Kind kinds[] = {{kLines, 165, 3, {QStringLiteral("PS")}},
                          {kStock, 295, 1, {QStringLiteral("IV")}},
                          {kBalances, 140, 1, {QStringLiteral("AC"), QStringLiteral("PE")}}};
    // Any other step mostly probes and changes the schema, as does the remaking of views,
    // triggers and indexes after the steps.
    const Foreseen schemaWork{1, 1};
    std::vector<Foreseen> work;
    int made = 0;
    for (const Step& step : steps()) {
        if (step.number <= from)
            continue;
        Foreseen w = schemaWork;
        for (const Kind& k : kinds) {
            if (!(step.rebuilds & k.kind) || (made & k.kind))
                continue;
            made |= k.kind;
            for (const QString& table : k.tables) {
                const qint64 sqliteSteps = rowsOf(table) * k.sqliteSteps / 1000;
                w.sqliteSteps += sqliteSteps;
                w.time += sqliteSteps * k.slowness;
            }
        }
        work.push_back(w);
    }
    work.push_back(schemaWork);
    return work;
}

bool SchemaUpgrade::remakeOwnObjects()
{
    StatementList remake;
    if (!SchemaCheck::remakeStatements(db_, remake)) {
        report(kOwnObjectsFailed);
        return false;
    }
    return runStep(remake, kOwnObjectsFailed);
}

std::vector<hv::Notice> UpgradeCompanyDatabase(VornDBPro& db)
{
    SchemaUpgrade upgrade(db);
    upgrade.run();
    return upgrade.notices();
}

bool SchemaUpgrade::upgradeUserRights()
{
    if (!db_.isOpen())
        return false;
    StatementList list;
    const QStringList added = addMissingColumns(list, QStringLiteral("ST"), {QStringLiteral("ST_MENU"), QStringLiteral("ST_TOOL")});
    if (added.isEmpty())
        return true;
    // Users of a release without rights strings had every right.
    QStringList sets;
    QVariantList values;
    for (const QString& c : added) {
        sets << c + QStringLiteral(" = ?");
        values << kAllRights;
    }
    list.add(Sql(QStringLiteral("UPDATE ST SET ") + sets.join(QStringLiteral(", ")), values));
    return runStep(list, kUserRightsFailed);
}

// --- the steps ----------------------------------------------------------------------------------

bool SchemaUpgrade::stepFnUp()
{
    if (columnExists(QStringLiteral("FN"), QStringLiteral("FN_UP")))
        return true;
    StatementList list;
    addMissingColumns(list, QStringLiteral("FN"), {QStringLiteral("FN_UP")});
    QStringList marks;
    QVariantList keys;
    for (const QString& k : Schema::headingAccounts()) {
        marks << QStringLiteral("?");
        keys << k;
    }
    list.add(Sql(QStringLiteral("UPDATE FN SET FN_UP = 1 WHERE FN_KEY IN (") + marks.join(QLatin1Char(',')) +
                     QLatin1Char(')'),
                 keys));
    return runStep(list, kFnUpFailed);
}

bool SchemaUpgrade::stepFnLink()
{
    return stepAddColumns(QStringLiteral("FN"), {QStringLiteral("FN_LINK")}, kFnLinkFailed);
}

bool SchemaUpgrade::stepDay()
{
    return stepCreateTable(QStringLiteral("DAY"), kDayFailed);
}

bool SchemaUpgrade::stepWork()
{
    return stepCreateTable(QStringLiteral("WORK"), kWorkFailed);
}

bool SchemaUpgrade::stepDailyReport()
{
    return stepCreateTable(QStringLiteral("DREPORT"), kDailyReportFailed);
}

bool SchemaUpgrade::stepCustomerMemo()
{
    return stepCreateTable(QStringLiteral("CTMEMO"), kCustomerMemoFailed);
}

bool SchemaUpgrade::stepCaller()
{
    return stepCreateTable(QStringLiteral("CTCALL"), kCallerFailed);
}

// The link of a settlement line to its voucher. Automatic cash entries written before AC_ELINK
// existed are marked as the posting's own when the column comes, so that unconfirming their
// voucher removes them as it removes later ones (else the cash of a voucher confirmed again
// would count twice).
bool SchemaUpgrade::stepSettlementLink()
{
    StatementList list;
    const QStringList added =
        addMissingColumns(list, QStringLiteral("AC"), {QStringLiteral("AC_ELINK"), QStringLiteral("AC_PEID")});
    if (containsNoCase(added, QStringLiteral("AC_ELINK")) && tableExists(QStringLiteral("PE")))
        list.add(markPostingCashEntries());
    return runStep(list, kSettlementLinkFailed);
}

// The automatic cash entries of a book whose AC_ELINK came with an earlier build that marked
// nothing, or only some: every unmarked one is marked now, whether or not the column is new.
bool SchemaUpgrade::stepCashEntryMarks()
{
    if (!columnExists(QStringLiteral("AC"), QStringLiteral("AC_ELINK")) || !tableExists(QStringLiteral("PE")))
        return true;
    StatementList list;
    list.add(markPostingCashEntries());
    return runStep(list, kCashEntryMarksFailed);
}

// The VAT switch of Z103 that the options window shows follows the VAT rounding mode of Z404,
// which the arithmetic uses: rounding up ("1") and half up ("3") show as rounding, any other mode
// as cutting. Books whose two rows disagree are brought in step with Z404.
bool SchemaUpgrade::stepVatSwitch()
{
    if (!tableExists(QStringLiteral("BAS")))
        return true;
    StatementList list;
    list.add(Sql(QStringLiteral(
        "UPDATE BAS SET BS_M4 = (SELECT CASE WHEN CAST(TRIM(COALESCE(Z.BS_M4, '')) AS INTEGER) IN (1, 3) "
        "THEN '1' ELSE '0' END FROM BAS AS Z WHERE Z.BAS_CODE = 'Z404') "
        "WHERE BAS_CODE = 'Z103' AND EXISTS (SELECT 1 FROM BAS AS Z WHERE Z.BAS_CODE = 'Z404')")));
    return runStep(list, kVatSwitchFailed);
}

bool SchemaUpgrade::stepInvoiceCount()
{
    return stepAddColumns(QStringLiteral("TM"), {QStringLiteral("TM_CTCOUNT"), QStringLiteral("TM_CHK")},
                          kInvoiceCountFailed);
}

// The stock per product and depot and the newest voucher lines, kept from now on and filled from
// the history; and the indexes of the per-line look-ups whose columns changed made again in the
// new company's form, so that a book made by an older release gets the same plans.
bool SchemaUpgrade::stepKeptFigures()
{
    StatementList list = KeptFigures::rebuildStatements();
    const QStringList names = {QStringLiteral("IX_AC_CTCODE"),
                               QStringLiteral("IX_BIV_YEAR"), QStringLiteral("IX_BIV_PRCODE")};
    if (!remakeChangedIndexes(list, names, kKeptFiguresFailed))
        return false;
    keptLinesMade_ = runStep(list, kKeptFiguresFailed);
    return keptLinesMade_ && rebuildKeptStock(kKeptFiguresFailed);
}

bool SchemaUpgrade::remakeChangedIndexes(StatementList& list, const QStringList& names, const QString& failureText)
{
    for (const QString& table : newSchema().keys()) {
        for (const IndexStatement& is : indexStatementsOf(table)) {
            const QString name = is.text.section(QLatin1Char(' '), 5, 5);
            if (!containsNoCase(names, name))
                continue;
            DataArray arr;
            int rows = 0, cols = 0;
            db_.GET_DATA(Sql(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ?"), {name}),
                         arr, rows, cols);
            if (db_.Status() != 1) {
                report(failureText);
                return false;
            }
            if (rows > 0 && SchemaCheck::normalized(arr.at(1, 0)) == SchemaCheck::normalized(is.text))
                continue;
            list.add(Sql(QStringLiteral("DROP INDEX IF EXISTS ") + name));
            list.add(Sql(is.text));
        }
    }
    return true;
}

// What a posting writes, gathered: the kept figures made anew where a book has them in the form
// of before (the product leading the newest lines' key, the number of movements beside the
// stock); the indexes of the movements by product and by depot and of the kept lines by line
// dropped (the kept figures serve what they served), and those no read uses (the movements by
// line id, a voucher's lines by product: its key serves); the tax invoice's index of the lines
// without the lines on none. Each index costs a posting a page or more per line or per voucher.
// (The lines' index by product, which this step once made without the price, goes in step 27.)
bool SchemaUpgrade::stepPostingIndexes()
{
    DataArray arr;
    int rows = 0, cols = 0;
    db_.GET_DATA(Sql(QStringLiteral("SELECT pk FROM pragma_table_info('LPK') WHERE name = 'LPK_PRCODE'")), arr, rows,
                 cols);
    if (db_.Status() != 1) {
        report(kPostingIndexesFailed);
        return false;
    }
    const bool keptCurrent = rows == 1 && arr.at(1, 0) == QLatin1String("1") &&
                             ((columnExists(QStringLiteral("IVK"), QStringLiteral("IVK_COUNT")) &&
                               indexExists(QStringLiteral("IX_IVK_DEPOT"))) ||
                              indexExists(QStringLiteral("IX_IMP_DEPOT"))) &&
                             !indexExists(QStringLiteral("IX_LPK_LINE"));
    StatementList list;
    if (!keptCurrent)
        list = KeptFigures::rebuildStatements();
    for (const QString& name : {QStringLiteral("IX_IV_PRCODE"), QStringLiteral("IX_IV_HCTCODE"), QStringLiteral("IX_IV_IVID"),
                                QStringLiteral("IX_PS_VOUCHER_PRODUCT")})
        if (indexExists(name))
            list.add(Sql(QStringLiteral("DROP INDEX ") + name));
    if (!remakeChangedIndexes(list, {QStringLiteral("IX_PS_TMID")}, kPostingIndexesFailed))
        return false;
    if (!runStep(list, kPostingIndexesFailed))
        return false;
    keptLinesMade_ = keptLinesMade_ || !keptCurrent;
    return keptCurrent || rebuildKeptStock(kPostingIndexesFailed);
}

// The customers' balances by month, kept from now on and filled from the history.
bool SchemaUpgrade::stepKeptBalances()
{
    return rebuildKeptBalances(kKeptBalancesFailed);
}

bool SchemaUpgrade::rebuildKeptBalances(const QString& failureText)
{
    // Every later step of the kind finds them in this release's form.
    if (keptBalancesMade_)
        return true;
    StatementList list;
    if (tableExists(QStringLiteral("CBK")))
        for (const QString& column : {QStringLiteral("CBK_CUM"), QStringLiteral("CBK_CUMDEC")})
            if (!columnExists(QStringLiteral("CBK"), column))
                list.add(Sql(QStringLiteral("ALTER TABLE CBK ADD COLUMN %1 INTEGER NOT NULL DEFAULT 0").arg(column)));
    keptBalancesMade_ = runRebuild(list, KeptBalances::rebuildStatements(), failureText);
    return keptBalancesMade_;
}

// The indexes of the latest receipt price and of the orders by due date.
bool SchemaUpgrade::stepReportIndexes()
{
    StatementList list;
    for (const QString& table : {QStringLiteral("IV"), QStringLiteral("mPM")})
        for (const IndexStatement& is : indexStatementsOf(table))
            if (is.text.contains(QLatin1String(" IX_IV_RECEIPT ")) || is.text.contains(QLatin1String(" IX_MPM_DUE ")))
                list.add(Sql(is.text));
    return runStep(list, kReportIndexesFailed);
}

// The customers' running totals and the accounts' months, kept from now on and filled from the
// history.
bool SchemaUpgrade::stepKeptAccounts()
{
    return rebuildKeptBalances(kKeptAccountsFailed);
}

// The running totals as whole units and ten-thousandths, recomputed: kept in ten-thousandths
// alone, an amount of 15 digits overflowed them.
bool SchemaUpgrade::stepKeptBalanceDecimals()
{
    return rebuildKeptBalances(kKeptBalanceDecimalsFailed);
}

// The stock movements by month with their running sums, kept from now on and filled from the
// history; the kept stock becomes their view.
bool SchemaUpgrade::stepKeptStockMonths()
{
    return rebuildKeptStock(kKeptStockMonthsFailed);
}

// The stock months' figures as whole units and fractions, recomputed: kept in millionths and
// ten-thousandths alone, a 15-digit amount or the sum of a few 12-digit quantities overflowed
// them.
bool SchemaUpgrade::stepKeptStockDecimals()
{
    return rebuildKeptStock(kKeptStockDecimalsFailed);
}

// The lines' index by product dropped: it cost a posting a page per line, and the kept newest
// lines serve what it served once they keep the lines of no customer too, so they are made anew.
bool SchemaUpgrade::stepLinesByProduct()
{
    // Made in this release's form by an earlier step of this run already, or made anew here.
    StatementList list = keptLinesMade_ ? StatementList() : KeptFigures::rebuildStatements();
    list.add(Sql(QStringLiteral("DROP INDEX IF EXISTS IX_PS_PRCODE")));
    return runStep(list, kLinesByProductFailed);
}

bool SchemaUpgrade::rebuildKeptStock(const QString& failureText)
{
    // Every later step of the kind finds it in this release's form.
    if (keptStockMade_)
        return true;
    StatementList list;
    // A release before kept the stock in a table of that name, which the view takes the place of.
    if (tableExists(QStringLiteral("IVK")))
        list.add(Sql(QStringLiteral("DROP TABLE IVK")));
    keptStockMade_ = runRebuild(list, KeptStockMonths::rebuildStatements(), failureText);
    return keptStockMade_;
}

bool SchemaUpgrade::runRebuild(StatementList list, const StatementList& rebuild, const QString& failureText)
{
    for (const Sql& sql : rebuild.items())
        if (!sql.isEmpty())
            list.add(sql);
    return runStep(list, failureText);
}

bool SchemaUpgrade::stepAddColumns(const QString& table, const QStringList& columns, const QString& failureText)
{
    StatementList list;
    addMissingColumns(list, table, columns);
    return runStep(list, failureText);
}

bool SchemaUpgrade::stepCreateTable(const QString& table, const QString& failureText)
{
    if (tableExists(table))
        return true;
    StatementList list;
    list.add(Sql(createWithoutGuard(table)));
    for (const IndexStatement& is : indexStatementsOf(table))
        list.add(Sql(is.text));
    return runStep(list, failureText);
}

// The customer ledger card: its position table and the printed marks of voucher and settlement lines.
bool SchemaUpgrade::stepLedgerCard()
{
    StatementList list;
    if (!tableExists(QStringLiteral("CTCARD")))
        list.add(Sql(createWithoutGuard(QStringLiteral("CTCARD"))));
    addMissingColumns(list, QStringLiteral("PS"), {QStringLiteral("PS_CARDCK")});
    addMissingColumns(list, QStringLiteral("AC"), {QStringLiteral("AC_CARDCK")});
    return runStep(list, kCardFailed);
}

// The daily journal: the table, and its closing-entry marker on a table from before the marker.
bool SchemaUpgrade::stepJournal()
{
    if (!tableExists(QStringLiteral("DL")))
        return stepCreateTable(QStringLiteral("DL"), kJournalFailed);
    return stepAddColumns(QStringLiteral("DL"), {QStringLiteral("DL_GUBUN")}, kJournalKindFailed);
}

// Contract grades of two characters. Text columns of this database have no length limit, so the
// step only has work when the column itself is missing.
bool SchemaUpgrade::stepContractGrade()
{
    if (!tableExists(QStringLiteral("CTP")))
        return true;
    return stepAddColumns(QStringLiteral("CTP"), {QStringLiteral("CTP_GU")}, kContractGradeFailed);
}

// Lot numbers and type columns of voucher lines and stock rows.
bool SchemaUpgrade::stepLotColumns()
{
    StatementList list;
    addMissingColumns(list, QStringLiteral("IV"),
                      {QStringLiteral("IV_LOTNO"), QStringLiteral("IV_TYPEA"), QStringLiteral("IV_TYPEB")});
    addMissingColumns(list, QStringLiteral("PS"), {QStringLiteral("PS_LOTNO"), QStringLiteral("PS_TYPEA")});
    if (list.upperBound() < 1)
        return true;
    // The posting writes these columns, so the change is announced rather than offered.
    notices_.push_back({kLotColumnsNotice, QStringLiteral("확인"), hv::MsgIcon::Information});
    return runStep(list, kLotColumnsFailed);
}

// The key of the stock rows: one row per voucher line and depot. An existing table cannot be given
// a primary key afterwards; a unique index on the same columns keeps the same rule.
bool SchemaUpgrade::stepStockKey()
{
    const QStringList key = {QStringLiteral("PE_ID"), QStringLiteral("PS_NO"), QStringLiteral("IV_HCTCODE")};
    if (!tableExists(QStringLiteral("IV")) || hasUniqueKey(QStringLiteral("IV"), key))
        return true;
    StatementList list;
    list.add(Sql(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS PK_IV ON IV (PE_ID, PS_NO, IV_HCTCODE)")));
    return runStep(list, kStockKeyFailed);
}

// Settings rows of the code book that the database lacks; the product window's option row PR01
// comes with its group header AAPR.
bool SchemaUpgrade::stepSettingsRows()
{
    DataArray arr;
    int rows = 0, cols = 0;
    db_.GET_DATA(Sql(QStringLiteral("SELECT BAS_CODE FROM BAS")), arr, rows, cols);
    if (db_.Status() != 1)
        return true;  // no code book to complete
    QSet<QString> have;
    for (int r = 1; r <= rows; ++r)
        have.insert(arr.at(r, 0));

    const std::vector<SeedRow> seeds = basSeedRows();
    QSet<QString> headers;
    for (const SeedRow& s : seeds) {
        if (s.code.startsWith(QLatin1String("AA")))
            headers.insert(s.code.mid(2, 2));
    }
    StatementList list;
    const bool productOptionMissing = !have.contains(QStringLiteral("PR01"));
    for (const SeedRow& s : seeds) {
        if (have.contains(s.code))
            continue;
        const bool productOption = s.code == QLatin1String("PR01") || s.code == QLatin1String("AAPR");
        const bool settingsRow = !s.code.startsWith(QLatin1String("AA")) && !headers.contains(s.code.left(2));
        if ((productOption && productOptionMissing) || (!productOption && settingsRow))
            list.add(s.insert);
    }
    return runStep(list, kSettingsRowsFailed);
}

// Every stock figure counts the movements from the first day of the latest opening-stock year:
// the stock views made anew where the book has them, the kept stock and its triggers made anew
// and recomputed by that rule.
bool SchemaUpgrade::stepStockFromOpeningYear()
{
    StatementList list;
    const QStringList views = {QStringLiteral("IVA"),  QStringLiteral("LOT_IVA"), QStringLiteral("IVASTD"),
                               QStringLiteral("IVIN"), QStringLiteral("IVIN23"),  QStringLiteral("IVD")};
    for (const QString& view : views) {
        DataArray arr;
        int rows = 0, cols = 0;
        db_.GET_DATA(Sql(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'view' AND name = ? COLLATE NOCASE"),
                         {view}),
                     arr, rows, cols);
        if (db_.Status() != 1) {
            report(kStockFromOpeningYearFailed);
            return false;
        }
        if (rows < 1)
            continue;
        list.add(Sql(SchemaViews::dropStatement(view)));
        if (view == QLatin1String("IVA")) {
            // The settings are not loaded yet: the view keeps the decimals it was made with.
            db_.GET_DATA(Sql(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'view' AND name = 'IVA'")), arr,
                         rows, cols);
            list.add(Sql(SchemaViews::ivaStatement(false, SchemaViews::ivaQtyFormat(rows > 0 ? arr.at(1, 0) : QString()))));
        } else {
            list.add(Sql(SchemaViews::createStatement(view)));
        }
    }
    return runStep(list, kStockFromOpeningYearFailed) && rebuildKeptStock(kStockFromOpeningYearFailed);
}
