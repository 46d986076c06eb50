/*
 * Checks and writes rows of the staff table ST, and reads them for the log-in. Save checks the
 * typed fields, reads the stored row through Load and checks the log-in fields. It then opens one
 * Transaction for the rules about other users, the insert or update, and the commit; a refusal at
 * any step returns before the commit. Delete checks the writer's level and the chosen code, then,
 * in one transaction, refuses a member counted in AC or mPM or the last level "0" user before
 * deleting. ColumnNames fixes the column order that Record, Load, the insert and the update all
 * index by Col.
 */
#include "options/StaffRecord.h"

#include "common/DbRead.h"
#include "common/RegNo.h"
#include "data/PasswordHash.h"
#include "data/Session.h"
#include "data/Transaction.h"
#include "data/VornDBPro.h"
#include "platform/NumberText.h"

#include <vector>

namespace options {

namespace {

// Padding appended after the example date in DateExample.
const QString kTenBlanks = QString(10, QLatin1Char(' '));

// A user who can log in with every right: a log-in id and level "0".
const QString kAdministratorCount =
    QStringLiteral("SELECT COUNT(*) FROM ST WHERE TRIM(IFNULL(ST_LVL, '')) = '0' AND TRIM(IFNULL(ST_ID, '')) <> '' "
                   "AND ST_CODE <> ?");

// Pairs a Critical notice with the box the window should focus.
Refusal refusal(const QString& text, const QString& title, Focus focus)
{
    return Refusal{hv::Notice{text, title, hv::MsgIcon::Critical}, focus};
}

// Digits set into a pattern of "0" places and literal characters, from the right: missing digits
// become "0", digits beyond the pattern go in front.
QString intoPattern(const QString& digits, const QString& pattern)
{
    // Worked examples: "19900101" into "0000-00-00" gives "1990-01-01"; "900101" gives
    // "0090-01-01"; "123456789" gives "12345-67-89".
    QString out;
    // d points at the next unused digit from the right; it moves only when a "0" place takes a
    // digit, so literal characters consume none.
    int d = digits.size() - 1;
    for (int p = pattern.size() - 1; p >= 0; --p) {
        if (pattern.at(p) == QLatin1Char('0'))
            out.prepend(d >= 0 ? digits.at(d--) : QLatin1Char('0'));
        else
            out.prepend(pattern.at(p));
    }
    // Digits left after every place is filled go in front unchanged, so the result is longer than
    // the pattern, and IsDate then rejects it by its length.
    if (d >= 0)
        out.prepend(digits.left(d + 1));
    return out;
}

// Hyphens are removed before trimming, so " 1990-01-01" becomes "19900101" before it is set into
// the pattern.
QString patternForm(const QString& typed, const QString& pattern)
{
    QString plain = typed;
    plain.remove(QLatin1Char('-'));
    plain = plain.trimmed();
    if (plain.isEmpty())
        return QString();
    // A non-digit or a non-ASCII digit returns the text as it stands. For example, "1990.01.01"
    // stays as typed and, as a date, then fails IsDate.
    for (const QChar c : plain) {
        if (!c.isDigit() || c.unicode() > 127)
            return plain;
    }
    return intoPattern(plain, pattern);
}

// Uses the same test as kAdministratorCount (trimmed id not blank, trimmed level "0"), so the
// in-memory check and the count agree on who is an administrator.
bool isAdministratorRow(const QString& id, const QString& level)
{
    return !id.trimmed().isEmpty() && level.trimmed() == QLatin1String("0");
}

// The next code of the day: its six digits and one more than the highest serial of that day;
// "" when the day already holds 99 codes.
QString nextCode(Transaction& tx, const QDate& day, bool* full)
{
    // Takes yyyyMMdd and drops the century, leaving the six digits yyMMdd that start every code of
    // that day.
    const QString prefix = day.toString(QStringLiteral("yyyyMMdd")).mid(2, 6);
    std::vector<QVariantList> rows;
    // Only 8-character codes of the day count. The two-digit serial is zero-padded, so MAX over
    // the text gives the numerically highest.
    tx.query(Sql(QStringLiteral("SELECT MAX(SUBSTR(ST_CODE, 7, 2)) FROM ST WHERE SUBSTR(ST_CODE, 1, 6) = ? "
                                "AND LENGTH(ST_CODE) = 8"),
                 {prefix}),
             &rows);
    // With no row or an empty row the highest serial is 0, so the day's first code ends in "01".
    const int highest = rows.empty() || rows.front().isEmpty() ? 0 : hv::wholeValue(rows.front().front().toString());
    *full = highest >= 99;
    // Pads the serial to two digits: a highest of 7 gives "08". The caller checks *full before it
    // uses the code.
    return prefix + QStringLiteral("%1").arg(highest + 1, 2, 10, QLatin1Char('0'));
}

}  // namespace

// Index c is the column of Col value c. Load's SELECT, insertRow and updateRow all rely on this,
// so a new column must be added here and in Col at the same place.
const QStringList& ColumnNames()
{
    static const QStringList names = {
        QStringLiteral("ST_CODE"),   QStringLiteral("ST_NAME"),   QStringLiteral("ST_ID"),    QStringLiteral("ST_PWD"),
        QStringLiteral("ST_HANJA"),  QStringLiteral("ST_NO"),     QStringLiteral("ST_INDATE"), QStringLiteral("ST_OTDATE"),
        QStringLiteral("ST_POST"),   QStringLiteral("ST_DUTY"),   QStringLiteral("ST_ZIP"),   QStringLiteral("ST_ADDR1"),
        QStringLiteral("ST_ADDR2"),  QStringLiteral("ST_PHONE"),  QStringLiteral("ST_CP"),    QStringLiteral("ST_BIRTH"),
        QStringLiteral("ST_SECT"),   QStringLiteral("ST_LVL"),    QStringLiteral("ST_MENU"),  QStringLiteral("ST_TOOL"),
    };
    return names;
}

// Examples: " 3 " gives 3, "" gives 9, "10" and "a" give -1.
int LevelNumber(const QString& level)
{
    const QString t = level.trimmed();
    if (t.isEmpty())
        return 9;
    if (t.size() != 1 || t.at(0) < QLatin1Char('0') || t.at(0) > QLatin1Char('9'))
        return -1;
    return t.at(0).unicode() - '0';
}

// An empty level counts as 9, so only a level that trims to "0" qualifies.
bool IsAdministrator(const QString& workLevel)
{
    return LevelNumber(workLevel) == 0;
}

QString ResidentNoForm(const QString& typed)
{
    return patternForm(typed, QStringLiteral("000000-0000000"));
}

QString DateForm(const QString& typed)
{
    return patternForm(typed, QStringLiteral("0000-00-00"));
}

// The length test rejects forms with extra leading digits; QDate rejects a month of 13 or a day
// past the month's end.
bool IsDate(const QString& form)
{
    return form.size() == 10 && QDate::fromString(form, QStringLiteral("yyyy-MM-dd")).isValid();
}

// One character per box, in box order: {true, false, true} gives "101".
QString RightsString(const QList<bool>& ticked)
{
    QString s;
    for (bool t : ticked)
        s += t ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

QList<bool> RightsBoxes(const QString& stored, int count)
{
    // A blank stored string clears every box.
    const QString s = stored.trimmed().isEmpty() ? QStringLiteral("0000000000") : stored;
    QList<bool> out;
    for (int i = 0; i < count; ++i)
        out << (i < s.size() && hv::numberValue(s.mid(i, 1)) != 0);
    return out;
}

// Reads the row by code into a Record in ColumnNames order.
std::optional<Loaded> Load(const QString& code, bool* ok)
{
    const hv::ReadRows read =
        hv::readRows(Sql(QStringLiteral("SELECT ") + ColumnNames().join(QLatin1Char(',')) +
                             QStringLiteral(" FROM ST WHERE ST_CODE = ?"),
                         {code}));
    hv::setFlag(ok, read.ok);
    // No row (not found, or a failed read) gives nullopt; ok tells the two apart for the caller.
    if (read.rows < 1)
        return std::nullopt;
    Loaded l;
    for (int c = 0; c < ColCount; ++c)
        l.record[static_cast<size_t>(c)] = read.at(1, c);
    // Only whether a hash exists is kept; the hash itself is cleared so it never reaches the
    // window.
    l.hasPassword = !l.record[ST_PWD].trimmed().isEmpty();
    l.record[ST_PWD].clear();
    return l;
}

QString DateExample(const QDate& today)
{
    return QStringLiteral("예) ") + today.toString(QStringLiteral("yyyy-MM-dd")) + kTenBlanks;
}

hv::Notice RightsNotice()
{
    return hv::Notice{QStringLiteral("기초관리부분은 [레벨 0]만 작업가능합니다. 권한을 변경바랍니다.") + QString(12, QLatin1Char(' ')),
                      QStringLiteral("권한오류"), hv::MsgIcon::Critical};
}

hv::Notice NoStaffChosenNotice()
{
    return hv::Notice{QStringLiteral("삭제할 사원을 선택하세요         "), QStringLiteral("선택오류"), hv::MsgIcon::Information};
}

hv::Notice RegNoNotice()
{
    return hv::Notice{QStringLiteral("주민등록번호가 올바르지 않습니다.         "), QStringLiteral("등록번호오류"),
                      hv::MsgIcon::Critical};
}

namespace {

// The log-in fields of an entry as they are checked and stored, and whether the writer may set them.
struct Login {
    // Set when the writer's level is "0". Every log-in check and every log-in column depends on
    // it.
    bool admin = false;
    QString id;
    QString level;
    QString password;
};

// The fields every writer fills: name, resident number, department and the three dates.
std::optional<Refusal> checkFields(const Record& in, const QDate& today)
{
    // Checks run in order: name, resident number, department, then the dates. The first failure is
    // the only one reported.
    if (in[ST_NAME].trimmed().isEmpty())
        return refusal(QStringLiteral("성명은 필수입력코드입니다.         "), QStringLiteral("성명"), Focus::Name);
    QString regNo = ResidentNoForm(in[ST_NO]);
    // An empty resident number is allowed; only a non-empty stored form goes through CHECK_REG_NO.
    if (!regNo.trimmed().isEmpty() && !CHECK_REG_NO(regNo, kRegKindResident))
        return Refusal{RegNoNotice(), Focus::RegNo};
    if (in[ST_POST].trimmed().isEmpty())
        return refusal(QStringLiteral("부서는 필수입력코드입니다.       "), QStringLiteral("부서"), Focus::None);
    // The order of this table decides which date message comes first when several dates are wrong.
    const struct {
        Col col;
        const char* text;
        Focus focus;
    } kDates[] = {{ST_INDATE, "입사일자 형식오류입니다.         ", Focus::InDate},
                  {ST_OTDATE, "퇴사일자 형식오류입니다.         ", Focus::OutDate},
                  {ST_BIRTH, "생년월일 형식오류입니다.         ", Focus::Birth}};
    for (const auto& d : kDates) {
        const QString form = DateForm(in[d.col]);
        // Empty dates are allowed; only a non-empty form must be a real day.
        if (!form.trimmed().isEmpty() && !IsDate(form))
            return refusal(QString::fromUtf8(d.text) + DateExample(today), QStringLiteral("일자형식오류"), d.focus);
    }
    return std::nullopt;
}

// The id, password and level an administrator sets; other writers leave them as they are.
std::optional<Refusal> checkLogin(const Login& login, const std::optional<Loaded>& stored)
{
    // For other writers these fields are never written (writableColumns drops them), so nothing in
    // them needs checking.
    if (!login.admin)
        return std::nullopt;
    // An id stored before (such as the administrator's of a new company) stays as it is.
    const bool keptId = stored && stored->record[ST_ID].trimmed() == login.id;
    // A new or changed id needs exactly kIdLength characters. A stored id of another length passes
    // only while it is left unchanged.
    if (!login.id.isEmpty() && login.id.size() != kIdLength && !keptId)
        return refusal(QStringLiteral("사용자아이디는 4자리 숫자또는 영문자로 구성됩니다.                       "),
                       QStringLiteral("아이디오류"), Focus::Id);
    if (login.password.size() > kPasswordLength)
        return refusal(QStringLiteral("암호는 10자리까지 입력가능합니다."), QStringLiteral("암호오류"), Focus::Password);
    // A user with an id needs a password. For a stored row that already holds a hash, the box may
    // stay empty and the hash is kept.
    if (!login.id.isEmpty() && login.password.isEmpty() && !(stored && stored->hasPassword))
        return refusal(QStringLiteral("암호는필수 입력사항입니다.                                               "),
                       QStringLiteral("암호오류"), Focus::Password);
    // An id needs a level. A level that is not one digit is refused even without an id, while an
    // empty level without an id passes as 9.
    if ((!login.id.isEmpty() && login.level.isEmpty()) || LevelNumber(login.level) < 0)
        return refusal(QStringLiteral("사용레벨은 0 ~ 9 까지만 입력가능합니다.                                  "),
                       QStringLiteral("레벨오류"), Focus::Level);
    return std::nullopt;
}

// The rules that look at the other users: an id used once, and one user of level "0" left.
std::optional<Refusal> checkAgainstOtherUsers(Transaction& tx, const Login& login, const std::optional<Loaded>& stored,
                                              const QString& curCode)
{
    // Only an administrator changes ids or levels, so only then can either rule be broken.
    if (!login.admin)
        return std::nullopt;
    if (!login.id.isEmpty()) {
        // Compares without regard to case and skips the row being saved. For a new row curCode is
        // "", so every coded row is compared.
        const int taken = tx.firstInt(Sql(QStringLiteral("SELECT COUNT(*) FROM ST WHERE UPPER(TRIM(ST_ID)) = UPPER(?) "
                                                         "AND ST_CODE <> ?"),
                                          {login.id, curCode}));
        if (taken > 0)
            return refusal(QStringLiteral("이미등록된 아이디가 있습니다. 다른아이디를 입력하세요.         "),
                           QStringLiteral("아이디중복"), Focus::Id);
    }
    // The last user of level "0" keeps the id and the level that let the administrator in.
    if (stored && isAdministratorRow(stored->record[ST_ID], stored->record[ST_LVL])
        && !isAdministratorRow(login.id, login.level) && tx.firstInt(Sql(kAdministratorCount, {curCode})) == 0)
        return refusal(QStringLiteral("마지막 [레벨 0] 사용자의 아이디와 레벨은 바꿀 수 없습니다."),
                       QStringLiteral("권한오류"), Focus::Level);
    return std::nullopt;
}

// The values of the row as they are stored.
Record storedRow(const Entry& entry, const Login& login)
{
    // Starts from the window's values, then replaces the normalized and log-in columns.
    const Record& in = entry.record;
    Record row = in;
    row[ST_NO] = ResidentNoForm(in[ST_NO]);
    row[ST_INDATE] = DateForm(in[ST_INDATE]);
    row[ST_OTDATE] = DateForm(in[ST_OTDATE]);
    row[ST_BIRTH] = DateForm(in[ST_BIRTH]);
    row[ST_SECT] = entry.lunar ? QStringLiteral("2") : QStringLiteral("1");
    row[ST_ID] = login.id;
    row[ST_LVL] = login.level;
    // An empty new password gives "" here, but writableColumns then leaves ST_PWD out, so the
    // stored hash stays.
    row[ST_PWD] = login.password.isEmpty() ? QString() : PasswordHash::hash(login.password);
    return row;
}

// The columns this writer may set.
QList<int> writableColumns(const Login& login)
{
    // ST_CODE is never written from the entry: the loop starts at ST_NAME.
    QList<int> cols;
    for (int c = ST_NAME; c < ColCount; ++c) {
        const bool loginCol = c == ST_ID || c == ST_PWD || c == ST_LVL || c == ST_MENU || c == ST_TOOL;
        if (loginCol && !login.admin)
            continue;
        if (c == ST_PWD && login.password.isEmpty())
            continue;
        cols << c;
    }
    return cols;
}

std::optional<Refusal> insertRow(Transaction& tx, Record row, const QList<int>& cols, const QDate& today, QString* code)
{
    // The code comes from today's date, so codes are unique per day only through the MAX read
    // inside this transaction.
    bool full = false;
    const QString next = nextCode(tx, today, &full);
    if (full)
        return refusal(QStringLiteral("하루에 등록할 수 있는 사원은 99명까지입니다."), QStringLiteral("입력오류"),
                       Focus::None);
    row[ST_CODE] = next;
    QStringList names{QStringLiteral("ST_CODE")};
    QVariantList values{next};
    // Every column is listed. A column this writer may not set gets "", so a new row from a
    // non-administrator has no id, password, level or rights.
    for (int c = ST_NAME; c < ColCount; ++c) {
        names << ColumnNames().at(c);
        values << (cols.contains(c) ? row[static_cast<size_t>(c)] : QString());
    }
    // One "?" per name: ST_CODE plus the 19 columns from ST_NAME to ST_TOOL.
    tx.exec(Sql(QStringLiteral("INSERT INTO ST (") + names.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                    QStringList(QList<QString>(names.size(), QStringLiteral("?"))).join(QLatin1Char(',')) +
                    QStringLiteral(")"),
                values));
    *code = next;
    return std::nullopt;
}

std::optional<Refusal> updateRow(Transaction& tx, const Record& row, const QList<int>& cols, const QString& curCode,
                                 QString* code)
{
    // Only writable columns appear in SET, so the others keep their stored values. curCode is
    // bound last for the WHERE.
    QStringList sets;
    QVariantList values;
    for (int c : cols) {
        sets << ColumnNames().at(c) + QStringLiteral(" = ?");
        values << row[static_cast<size_t>(c)];
    }
    values << curCode;
    int changes = 0;
    tx.exec(Sql(QStringLiteral("UPDATE ST SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ST_CODE = ?"),
                values),
            &changes);
    // A row deleted meanwhile is not saved over in silence.
    if (tx.ok() && changes == 0)
        return refusal(QStringLiteral("저장할 사원이 없습니다. 새로고침 후 사원정보를 다시 입력하세요."),
                       QStringLiteral("입력오류"), Focus::None);
    *code = curCode;
    return std::nullopt;
}

}  // namespace

// Order: field checks, stored row, log-in checks, then in one transaction the other-user rules,
// the write and the commit.
SaveResult Save(const Entry& entry, const QString& curCode, const QString& workLevel, const QDate& today)
{
    SaveResult result;
    // A refusal leaves ok false and no code.
    const auto refuse = [&result](Refusal r) {
        result.refusal = std::move(r);
        return result;
    };
    if (auto r = checkFields(entry.record, today))
        return refuse(std::move(*r));

    // Id, level and password are trimmed once here; every later check and the stored row use these
    // values.
    const Login login{IsAdministrator(workLevel), entry.record[ST_ID].trimmed(), entry.record[ST_LVL].trimmed(),
                      entry.newPassword.trimmed()};

    // What is stored before the save: the password that stays, the user it was.
    std::optional<Loaded> stored;
    // A new row (curCode "") has no stored row, so it has no kept id or password.
    if (!curCode.isEmpty()) {
        bool readOk = false;
        stored = Load(curCode, &readOk);
        // A failed read returns with no refusal; only the description says why.
        if (!readOk) {
            result.description = hv::session().gDBPro ? hv::session().gDBPro->Description() : QString();
            return result;
        }
    }
    if (auto r = checkLogin(login, stored))
        return refuse(std::move(*r));

    if (!hv::session().gDBPro) {
        result.description = QStringLiteral("no database");
        return result;
    }
    // The other-user checks and the write run in the same transaction.
    Transaction tx(*hv::session().gDBPro);
    if (auto r = checkAgainstOtherUsers(tx, login, stored, curCode))
        return refuse(std::move(*r));

    const Record row = storedRow(entry, login);
    const QList<int> cols = writableColumns(login);
    // An empty curCode inserts; any other value updates that row.
    if (auto r = curCode.isEmpty() ? insertRow(tx, row, cols, today, &result.code)
                                   : updateRow(tx, row, cols, curCode, &result.code))
        return refuse(std::move(*r));
    // A failed commit clears the code so the caller never sees a row as saved.
    if (!tx.commit()) {
        result.code.clear();
        result.description = QString::number(tx.errorNumber()) + QStringLiteral(" : ") + tx.errorText().trimmed();
        return result;
    }
    result.ok = true;
    return result;
}

// Checked in order: the writer's level, a chosen code, then, inside the transaction, rows naming
// the member and the last-administrator rule.
DeleteResult Delete(const QString& code, const QString& workLevel)
{
    DeleteResult result;
    if (!IsAdministrator(workLevel)) {
        result.state = DeleteState::Refused;
        result.notice = RightsNotice();
        return result;
    }
    if (code.trimmed().isEmpty()) {
        result.state = DeleteState::Refused;
        result.notice = NoStaffChosenNotice();
        return result;
    }
    if (!hv::session().gDBPro) {
        result.description = QStringLiteral("no database");
        return result;
    }
    Transaction tx(*hv::session().gDBPro);
    std::vector<QVariantList> rows;
    tx.query(Sql(QStringLiteral("SELECT ST_ID, ST_LVL, "
                                "(SELECT COUNT(*) FROM AC WHERE AC_CTCODE = ST.ST_CODE), "
                                "(SELECT COUNT(*) FROM mPM WHERE mPM.ST_CODE = ST.ST_CODE) "
                                "FROM ST WHERE ST_CODE = ?"),
                 {code}),
             &rows);
    // When the row is not found or the read failed, the guards are skipped and the DELETE runs;
    // the commit decides the result.
    if (tx.ok() && !rows.empty()) {
        const QVariantList& r = rows.front();
        // Columns 2 and 3 count the AC and mPM rows that name this code.
        if (r.at(2).toInt() > 0 || r.at(3).toInt() > 0) {
            result.state = DeleteState::Refused;
            result.notice = hv::Notice{QStringLiteral("정산 또는 주문서에 등록된 사원은 삭제할 수 없습니다."),
                                       QStringLiteral("삭제불가"), hv::MsgIcon::Critical};
            return result;
        }
        // Counts the other administrators with this code excluded; zero means this member is the
        // last one.
        if (isAdministratorRow(r.at(0).toString(), r.at(1).toString()) && tx.firstInt(Sql(kAdministratorCount, {code})) == 0) {
            result.state = DeleteState::Refused;
            result.notice = hv::Notice{QStringLiteral("마지막 [레벨 0] 사용자는 삭제할 수 없습니다."),
                                       QStringLiteral("삭제불가"), hv::MsgIcon::Critical};
            return result;
        }
    }
    tx.exec(Sql(QStringLiteral("DELETE FROM ST WHERE ST_CODE = ?"), {code}));
    if (!tx.commit()) {
        result.description = QString::number(tx.errorNumber()) + QStringLiteral(" : ") + tx.errorText().trimmed();
        return result;
    }
    result.state = DeleteState::Deleted;
    return result;
}

// Runs on the given connection, not the session's, and reports failure through ok and error.
LoginRows ReadLoginRows(VornDBPro& db, const QString& typedId)
{
    LoginRows out;
    int cols = 0;
    db.GET_DATA(Sql(QStringLiteral("SELECT ST_CODE, ST_ID, ST_PWD, ST_NAME, ST_LVL, ST_MENU, ST_TOOL "
                                   "FROM ST WHERE UPPER(ST_ID) = UPPER(?)"),
                    {typedId}),
                out.arr, out.rows, cols);
    // Status 1 is read as success, here and in StorePasswordHash.
    out.ok = db.Status() == 1;
    if (!out.ok)
        out.error = db.Description();
    return out;
}

// A single-statement list sent with PUT_DATA.
bool StorePasswordHash(VornDBPro& db, const QString& stCode, const QString& hash)
{
    StatementList list;
    list.add(Sql(QStringLiteral("UPDATE ST SET ST_PWD = ? WHERE ST_CODE = ?"), {hash, stCode}));
    db.PUT_DATA(list);
    return db.Status() == 1;
}

}  // namespace options
