/*
 * Reads, checks, numbers, saves and deletes rows of the customer table CT, holding each customer
 * as a Record of 32 texts ordered as ColumnNames and the Col enum. CheckCode checks a typed code
 * for length and reuse. Automatic codes are the greatest all-digit code plus one, read either
 * alone (NextAutoCode) or inside the writer's transaction (NextAutoNumber), so that the number and
 * the insert share one transaction. CheckRecord trims and normalises the record in place and is
 * meant to run before Save, which binds the values it leaves. Delete counts every use in kUses
 * within its transaction and deletes only when none is found.
 */
#include "masters/CustomerRecord.h"

#include "common/DbRead.h"
#include "common/RegNo.h"
#include "data/Session.h"
#include "data/Transaction.h"
#include "data/VornDBPro.h"
#include "platform/NumberText.h"

namespace masters {

namespace {

// The GLOB pattern matches any code holding a non-digit, so only all-digit codes count: with
// "00012", "00015" and "A001" stored, the maximum is 15. Empty codes are excluded before the cast.
const QString kCodeQuery = QStringLiteral(
    "SELECT MAX(CAST(CT_CODE AS INTEGER)) FROM CT WHERE CT_CODE <> '' AND CT_CODE NOT GLOB '*[^0-9]*'");

// The columns an update sets, by scope: every column but the code and CT_JN; the quick dialog
// also leaves the link codes and the registration date alone.
QList<int> updatedColumns(Scope scope)
{
    // For Scope::Window this yields the 30 columns from CT_NAME to CT_DATE without CT_JN; Quick
    // drops three more, leaving 27.
    QList<int> cols;
    for (int c = CT_NAME; c < ColCount; ++c) {
        if (c == CT_JN)
            continue;
        if (scope == Scope::Quick && (c == CT_LINK || c == CT_HCT || c == CT_DATE))
            continue;
        cols << c;
    }
    return cols;
}

// The credit limit is bound as a number, converted through CreditLimitValue's text; every other
// column is bound as its text.
QVariant boundValue(const Record& rec, int col)
{
    if (col == CT_CL)
        return CreditLimitValue(rec[CT_CL]).toDouble();
    return rec[static_cast<size_t>(col)];
}

// What may keep a customer: a caption for the user and the count query on the code.
struct Use {
    const char* caption;
    const char* sql;
};
// Each query binds the code once per '?', so both stock queries check the depot column and the
// customer column.
const Use kUses[] = {
    {"매출·매입전표", "SELECT COUNT(*) FROM PE WHERE PE_CTCODE = ?"},
    {"전표 품목(창고)", "SELECT COUNT(*) FROM PS WHERE PS_HCTCODE = ?"},
    {"견적·발주서", "SELECT COUNT(*) FROM mPE WHERE PE_CTCODE = ?"},
    {"견적·발주서 품목(창고)", "SELECT COUNT(*) FROM mPS WHERE PS_HCTCODE = ?"},
    {"결제전표", "SELECT COUNT(*) FROM AC WHERE AC_CTCODE = ?"},
    {"결제전표(계좌)", "SELECT COUNT(*) FROM AC WHERE AC_LINK IN (SELECT CTB_CODE FROM CTB WHERE CT_CODE = ?)"},
    {"세금계산서", "SELECT COUNT(*) FROM TM WHERE TM_CTCODE = ?"},
    {"기초이월", "SELECT COUNT(*) FROM BF WHERE BF_CUSTCODE = ?"},
    // A depot holds its opening stock in BIV_HACT.
    {"기초재고", "SELECT COUNT(*) FROM BIV WHERE BIV_HACT = ? OR BIV_CTCODE = ?"},
    {"재고", "SELECT COUNT(*) FROM IV WHERE IV_HCTCODE = ? OR IV_CTCODE = ?"},
};

}  // namespace

const QStringList& ColumnNames()
{
    static const QStringList names = {
        QStringLiteral("CT_CODE"),    QStringLiteral("CT_NAME"),    QStringLiteral("GP_CODE"),
        QStringLiteral("CT_NO"),      QStringLiteral("CT_JN"),      QStringLiteral("CT_CEO"),
        QStringLiteral("CT_CEOPHONE"), QStringLiteral("CT_MAIL"),   QStringLiteral("CT_ZIP"),
        QStringLiteral("CT_ADDR1"),   QStringLiteral("CT_ADDR2"),   QStringLiteral("CT_ST"),
        QStringLiteral("CT_KD"),      QStringLiteral("CT_PHONE"),   QStringLiteral("CT_FAX"),
        QStringLiteral("CT_WEB"),     QStringLiteral("CT_CL"),      QStringLiteral("CT_FMAN"),
        QStringLiteral("CT_TMAN"),    QStringLiteral("CT_TPHONE"),  QStringLiteral("CT_TMAIL"),
        QStringLiteral("CT_DANCK"),   QStringLiteral("CT_DANLE"),   QStringLiteral("CT_DMZIP"),
        QStringLiteral("CT_DMADDR1"), QStringLiteral("CT_DMADDR2"), QStringLiteral("CT_CK"),
        QStringLiteral("CT_MSG"),     QStringLiteral("CT_LINK"),    QStringLiteral("CT_HCT"),
        QStringLiteral("CT_ZONE"),    QStringLiteral("CT_DATE"),
    };
    return names;
}

std::optional<Record> Load(const QString& code, bool* ok)
{
    // Selecting by ColumnNames keeps result column c equal to record index c.
    const hv::ReadRows r = hv::readRows(Sql(QStringLiteral("SELECT %1 FROM CT WHERE CT_CODE = ?")
                                                .arg(ColumnNames().join(QLatin1Char(','))),
                                            {code}));
    // `ok` reports the read itself; a read that succeeds with no row also gives nullopt, so only
    // `ok` tells a missing customer from a failed read.
    hv::setFlag(ok, r.ok);
    if (r.rows < 1)
        return std::nullopt;
    Record rec;
    for (int c = 0; c < ColCount; ++c)
        rec[static_cast<size_t>(c)] = r.at(1, c);
    // The credit limit reads back as a plain number ("1500000", not "1500000.0").
    rec[CT_CL] = CreditLimitValue(rec[CT_CL]);
    return rec;
}

bool IsAutoMode()
{
    return hv::session().gCTCodeMode == QStringLiteral("자동");
}

QString AutoCodePlaceholder()
{
    // qMax keeps a negative configured length from being used as a count; a length of 0 gives an
    // empty placeholder.
    return QString(qMax(hv::session().gCTCodeLen, 0), QLatin1Char('*'));
}

QString CodeHint()
{
    return QStringLiteral("(%1자리 코드 %2 생성)").arg(hv::session().gCTCodeLen).arg(hv::session().gCTCodeMode);
}

QString NextAutoCode(bool* ok)
{
    const hv::ReadRows r = hv::readRows(Sql(kCodeQuery));
    hv::setFlag(ok, r.ok);
    if (!r.ok)
        return QString();
    // An empty maximum means no all-digit code exists yet, so numbering starts at 1; otherwise 15
    // becomes 16, which AutoCodeText writes as "00016" for a length of 5.
    return AutoCodeText(r.at(1, 0).isEmpty() ? 1 : r.at(1, 0).toLongLong() + 1);
}

qlonglong NextAutoNumber(Transaction& tx)
{
    std::vector<QVariantList> rows;
    // A failed query is not reported here: like no row or a NULL maximum, it gives 1.
    if (!tx.query(Sql(kCodeQuery), &rows) || rows.empty() || rows.front().value(0).isNull())
        return 1;
    return rows.front().value(0).toLongLong() + 1;
}

QString AutoCodeText(qlonglong n)
{
    // rightJustified pads but never truncates: with a length of 3, the number 1000 stays "1000".
    return QString::number(n).rightJustified(qMax(hv::session().gCTCodeLen, 1), QLatin1Char('0'));
}

std::optional<Refusal> CheckCode(const QString& code)
{
    // Every refusal here puts the focus on the code box; only the duplicate case also asks for the
    // box to be emptied.
    const auto critical = [](const QString& text, const QString& title, bool clear = false) {
        return Refusal{hv::Notice{text, title, hv::MsgIcon::Critical}, Focus::Code, clear};
    };
    if (code.trimmed().isEmpty())
        return critical(QStringLiteral("거래처코드는 필수입력입니다."), QStringLiteral("코드오류"));
    // Blanks count toward the length: with gCTCodeLen 5, "123" is refused here and " 1234" passes
    // this step.
    if (code.size() != hv::session().gCTCodeLen)
        return critical(QStringLiteral("거래처코드의 기본자릿수가 맞지않습니다."), QStringLiteral("길이오류"));
    const hv::ReadRows r = hv::readRows(Sql(QStringLiteral("SELECT CT_CODE, CT_NAME FROM CT WHERE CT_CODE = ?"), {code}));
    if (!r.ok)
        return critical(QStringLiteral("거래처코드를 확인할 수 없습니다.\r MSG: ") + r.error, QStringLiteral("코드오류"));
    if (r.rows > 0) {
        return critical(QStringLiteral("[%1] 코드는 이미 [%2] 에서 사용중입니다.").arg(r.at(1, 0), r.at(1, 1)),
                        QStringLiteral("중복오류"), true);
    }
    return std::nullopt;
}

std::optional<hv::Notice> RegNoDuplicateNotice(const QString& formatted)
{
    const hv::ReadRows r = hv::readRows(Sql(
        QStringLiteral("SELECT CT_CODE,CT_NAME,CT_NO,CT_CEO,CT_ZIP,CT_ADDR1,CT_ADDR2,CT_PHONE FROM CT WHERE CT_NO = ?"),
        {formatted}));
    // A row whose code reads as the number 0 counts as no duplicate; when several rows match, only
    // the first is described.
    if (r.rows < 1 || hv::numberValue(r.at(1, 0)) == 0)
        return std::nullopt;
    const QString cr2 = QStringLiteral("\r\r");
    QString text = QStringLiteral("이미등록된 사업자번호가 있습니다.    아래정보를 참고바랍니다.\r\r\r");
    text += QStringLiteral("  코   드 : ") + r.at(1, 0) + cr2;
    text += QStringLiteral("  상   호 : ") + r.at(1, 1) + cr2;
    text += QStringLiteral("  사업자 : ") + r.at(1, 2) + cr2;
    text += QStringLiteral("  대표자 : ") + r.at(1, 3) + cr2;
    text += QStringLiteral("  우   편 : ") + r.at(1, 4) + cr2;
    text += QStringLiteral("  주   소 : ") + r.at(1, 5) + cr2;
    // The second address line is indented 14 blanks so it sits under the first.
    text += QString(14, QLatin1Char(' ')) + r.at(1, 6) + QLatin1Char('\r');
    return hv::Notice{text, QStringLiteral("중복사업자 확인"), hv::MsgIcon::Information};
}

int BoxLength(Col column)
{
    switch (column) {
    // A code box is never shorter than one character, even when gCTCodeLen is 0 or less.
    case CT_CODE: return qMax(hv::session().gCTCodeLen, 1);
    case CT_NO: return 13;
    case CT_ZIP:
    case CT_DMZIP: return 7;
    case CT_MSG: return 128;
    case CT_LINK:
    case CT_HCT: return 10;
    default: return 32767;  // a line box's own limit
    }
}

QString CreditLimitValue(const QString& text)
{
    return hv::readDecimal(text).toString();
}

int StatusNumber(const QString& stored)
{
    const int n = hv::wholeValue(stored);
    // A stored 0 is read as status 1, so the two mean the same state; "2" stays 2.
    return n == 0 ? 1 : n;
}

std::optional<Refusal> CheckRecord(Record& rec, const QString& curCode)
{
    const auto critical = [](const QString& text, const QString& title, Focus focus) {
        return Refusal{hv::Notice{text, title, hv::MsgIcon::Critical}, focus, false};
    };
    // The name and zone are trimmed in place, so the caller's record holds the trimmed values that
    // Save will store.
    rec[CT_NAME] = rec[CT_NAME].trimmed();
    rec[CT_ZONE] = rec[CT_ZONE].trimmed();
    if (rec[CT_NAME].isEmpty())
        return critical(QStringLiteral("거래처명은 필수입력코드입니다."), QStringLiteral("거래처명"), Focus::Name);
    if (rec[GP_CODE].trimmed().isEmpty())
        return critical(QStringLiteral("거래처그룹은 필수입력코드입니다."), QStringLiteral("거래처명"), Focus::Name);
    // A number FormatRegNo rejects refuses the record; an accepted one replaces the typed text, so
    // Save stores the formatted form.
    const std::optional<QString> regNo = FormatRegNo(rec[CT_NO]);
    if (!regNo) {
        const hv::Notice n = RegNoInvalidNotice();
        return critical(n.text, n.title, Focus::RegNo);
    }
    rec[CT_NO] = *regNo;
    // The credit limit is replaced by the text of the number readTypedNumber found.
    const std::optional<hv::DecimalText> creditLimit = hv::readTypedNumber(rec[CT_CL]);
    if (!creditLimit) {
        const hv::Notice n = hv::notANumberNotice(QStringLiteral("여신한도"));
        return critical(n.text, n.title, Focus::CreditLimit);
    }
    rec[CT_CL] = creditLimit->toString();
    const double own = hv::numberValue(hv::session().gComCode);
    const QString& code = rec[CT_CODE];
    // A code must be numerically greater than gComCode, except when the own company itself is
    // being edited or the code is still the asterisk placeholder. The message shows 1 followed by
    // gCTCodeLen−1 zeros, for example "[10000]" for a length of 5.
    if (own != hv::numberValue(curCode) && !code.startsWith(QLatin1Char('*')) && own >= hv::numberValue(code)) {
        return critical(QStringLiteral("거래처코드는 [1%1] 보다 큰 코드로 생성되어야 합니다.")
                            .arg(QString(qMax(hv::session().gCTCodeLen - 1, 0), QLatin1Char('0'))),
                        QStringLiteral("거래처코드"), Focus::Code);
    }
    return std::nullopt;
}

SaveResult Save(const Record& rec, const QString& curCode, Scope scope)
{
    SaveResult out;
    if (!hv::session().gDBPro) {
        out.error = QStringLiteral("데이터베이스가 열려 있지 않습니다.");
        return out;
    }
    // The writes and the automatic numbering below all share this transaction; nothing is kept
    // unless the commit succeeds.
    Transaction tx(*hv::session().gDBPro);
    if (curCode.isEmpty()) {
        // An insert: every column of the scope, the code from the box or numbered here.
        QString code = rec[CT_CODE];
        // In automatic mode the code in the record is ignored and a number is taken inside this
        // transaction.
        if (IsAutoMode())
            code = AutoCodeText(NextAutoNumber(tx));
        QStringList names{QStringLiteral("CT_CODE")};
        QVariantList values{code};
        // CT_JN is written only here, on insert; updatedColumns never includes it.
        names << QStringLiteral("CT_JN");
        values << rec[CT_JN];
        for (int c : updatedColumns(scope)) {
            names << ColumnNames().at(c);
            values << boundValue(rec, c);
        }
        // There is one "?" per column name: 32 for the window scope, 29 for the quick one.
        const QString marks = QStringList(QList<QString>(names.size(), QStringLiteral("?"))).join(QLatin1Char(','));
        tx.exec(Sql(QStringLiteral("INSERT INTO CT (%1) VALUES (%2)").arg(names.join(QLatin1Char(',')), marks), values));
        out.code = code;
    } else {
        QStringList sets;
        QVariantList values;
        for (int c : updatedColumns(scope)) {
            sets << ColumnNames().at(c) + QStringLiteral(" = ?");
            values << boundValue(rec, c);
        }
        // The current code is bound last for the WHERE clause; an update never rewrites CT_CODE.
        values << curCode;
        int changed = 0;
        // A statement that ran but matched no row means no customer has curCode any more, and the
        // save is refused with that text.
        if (tx.exec(Sql(QStringLiteral("UPDATE CT SET %1 WHERE CT_CODE = ?").arg(sets.join(QLatin1Char(','))), values),
                    &changed)
            && changed == 0)
            tx.refuse(QStringLiteral("거래처가 존재하지 않습니다."));
        out.code = curCode;
    }
    // The commit is tried only while the transaction is still ok; on any failure the error text
    // comes from the transaction.
    out.ok = tx.ok() && tx.commit();
    if (!out.ok)
        out.error = tx.errorText();
    return out;
}

DeleteResult Delete(const QString& code)
{
    DeleteResult out;
    if (!hv::session().gDBPro) {
        out.error = QStringLiteral("데이터베이스가 열려 있지 않습니다.");
        return out;
    }
    Transaction tx(*hv::session().gDBPro);
    std::vector<QVariantList> rows;
    // COALESCE turns a NULL CT_FIX into "", so only the stored text "1" marks the own company. A
    // failed read returns with the outcome still at its default, Failed.
    if (!tx.query(Sql(QStringLiteral("SELECT COALESCE(CT_FIX, '') FROM CT WHERE CT_CODE = ?"), {code}), &rows)) {
        out.error = tx.errorText();
        return out;
    }
    if (rows.empty()) {
        out.outcome = DeleteOutcome::NotFound;
        return out;
    }
    if (rows.front().value(0).toString() == QLatin1String("1"))
        out.uses << QStringLiteral("자사정보");
    // Every use is counted before deciding, so `uses` lists all holders, not only the first one
    // found.
    for (const Use& use : kUses) {
        const QString sql = QString::fromUtf8(use.sql);
        QVariantList params(sql.count(QLatin1Char('?')), code);
        if (!tx.query(Sql(sql, params), &rows)) {
            out.error = tx.errorText();
            return out;
        }
        if (!rows.empty() && rows.front().value(0).toLongLong() > 0)
            out.uses << QString::fromUtf8(use.caption);
    }
    if (!out.uses.isEmpty()) {
        out.outcome = DeleteOutcome::InUse;
        return out;  // the transaction goes without a commit: nothing was written
    }
    // Dependent rows are deleted first and the customer row last. A failing statement is seen
    // through tx.ok() afterwards, and the commit is tried only when all of them succeeded.
    for (const char* table : {"CTP", "CTB", "CTCALL", "CTMEMO", "CT"})
        tx.exec(Sql(QStringLiteral("DELETE FROM %1 WHERE CT_CODE = ?").arg(QLatin1String(table)), {code}));
    if (tx.ok() && tx.commit()) {
        out.outcome = DeleteOutcome::Deleted;
    } else {
        out.outcome = DeleteOutcome::Failed;
        out.error = tx.errorText();
    }
    return out;
}

hv::Notice DeleteRefusedNotice(const DeleteResult& result)
{
    QString text = QStringLiteral("전표구성중인 거래처는 삭제가 불가능합니다.");
    // Uses take precedence: the database text is added only when no use was found.
    if (!result.uses.isEmpty())
        text += QStringLiteral("\r\r사용중: ") + result.uses.join(QStringLiteral(", "));
    else if (!result.error.isEmpty())
        text += QStringLiteral("\r\r MSG: ") + result.error;
    return {text, QStringLiteral("삭제불가"), hv::MsgIcon::Critical};
}

std::optional<Record> LoadForQuickDialog(const QString& code, const QString& phone)
{
    // The first CT_LINK names run from CT_CODE to CT_MSG, and CT_ZONE is appended, so the zone
    // arrives as result column CT_LINK.
    const QString columns = ColumnNames().mid(0, CT_LINK).join(QLatin1Char(',')) + QStringLiteral(",CT_ZONE");
    hv::ReadRows r;
    // Without a code, the phone is searched in three columns; with neither a code nor a phone,
    // nothing is read.
    if (code.trimmed().isEmpty()) {
        if (phone.trimmed().isEmpty())
            return std::nullopt;
        r = hv::readRows(Sql(QStringLiteral("SELECT %1 FROM CT WHERE CT_CEOPHONE = ? OR CT_PHONE = ? OR CT_TPHONE = ?")
                                 .arg(columns),
                             {phone, phone, phone}));
    } else {
        r = hv::readRows(Sql(QStringLiteral("SELECT %1 FROM CT WHERE CT_CODE = ?").arg(columns), {code}));
    }
    // When several customers share the phone, the first row returned is taken.
    if (r.rows < 1)
        return std::nullopt;
    Record rec;
    for (int c = 0; c < CT_LINK; ++c)
        rec[static_cast<size_t>(c)] = r.at(1, c);
    // CT_LINK, CT_HCT and CT_DATE stay empty in the returned record.
    rec[CT_ZONE] = r.at(1, CT_LINK);
    return rec;
}

}  // namespace masters
