/*
 * Checks and writes the rows a customer owns besides its CT row: contract prices in CTP, accounts
 * in CTB, caller numbers in CTCALL and the memo in CTMEMO. Every write goes through run, which
 * opens one transaction per statement and commits only when the statement succeeded. The Check
 * functions normalise their structs in place and are meant to run before the matching Save. A
 * contract stores an open end as kOpenEndDate, and LoadContract turns it back into an empty end.
 */
#include "masters/CustomerSubRecords.h"

#include "common/DbRead.h"
#include "data/Session.h"
#include "data/Transaction.h"
#include "data/VornDBPro.h"
#include "platform/NumberText.h"

namespace masters {

namespace {

// Runs one statement in its own transaction. `mustChange`: a statement that changes no row is a
// refusal with that text.
WriteResult run(const Sql& sql, const QString& mustChange = QString())
{
    WriteResult out;
    if (!hv::session().gDBPro) {
        out.error = QStringLiteral("데이터베이스가 열려 있지 않습니다.");
        return out;
    }
    Transaction tx(*hv::session().gDBPro);
    int changed = 0;
    // Only updates pass mustChange: when the statement ran but touched no row, the key is gone and
    // the write is refused with that text. Inserts and deletes pass none, so deleting a missing
    // key still succeeds.
    if (tx.exec(sql, &changed) && changed == 0 && !mustChange.isEmpty())
        tx.refuse(mustChange);
    out.ok = tx.ok() && tx.commit();
    if (!out.ok)
        out.error = tx.errorText();
    return out;
}

Refusal critical(const QString& text, const QString& title, Focus focus)
{
    return Refusal{hv::Notice{text, title, hv::MsgIcon::Critical}, focus, false};
}

}  // namespace

QString FailureText(const QString& error)
{
    return QStringLiteral("저장이 실패하였습니다.\r MSG: ") + error;
}

QDate ContractDefaultEnd(const QDate& begin)
{
    // QDate::addYears would give 28 February of the next, non-leap year; here the contract runs to
    // 1 March instead.
    if (begin.month() == 2 && begin.day() == 29)
        return QDate(begin.year() + 1, 3, 1);
    return begin.addYears(1);
}

std::optional<QString> NormalizeDate(const QString& typed)
{
    QString digits = typed;
    digits.remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    // An empty text is a valid answer meaning no date, which is different from nullopt.
    if (digits.isEmpty())
        return QString();
    if (digits.size() != 8)
        return std::nullopt;
    // fromString rejects impossible days, such as the 31st of a 30-day month, as well as text that
    // is not digits.
    const QDate d = QDate::fromString(digits, QStringLiteral("yyyyMMdd"));
    if (!d.isValid())
        return std::nullopt;
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

std::optional<Refusal> CheckContract(Contract& c)
{
    c.ctCode = c.ctCode.trimmed();
    c.prCode = c.prCode.trimmed();
    c.grade = c.grade.trimmed();
    if (c.ctCode.isEmpty())
        return critical(QStringLiteral("거래처명은 필수입력코드입니다."), QStringLiteral("거래처명"), Focus::Product);
    if (c.prCode.isEmpty())
        return critical(QStringLiteral("품목명은 필수입력코드입니다."), QStringLiteral("품목명"), Focus::Product);
    const auto dateRefusal = [](Focus f) {
        return critical(QStringLiteral("일자형식이 맞지 않습니다."), QStringLiteral("일자오류"), f);
    };
    const std::optional<QString> begin = NormalizeDate(c.begin);
    // A begin date is required; an end may be empty, and then the contract is open-ended.
    if (!begin || begin->isEmpty())
        return dateRefusal(Focus::Begin);
    const std::optional<QString> end = NormalizeDate(c.end);
    if (!end)
        return dateRefusal(Focus::End);
    // The normalised dates are written back only once both have passed, so a refusal leaves them
    // as typed.
    c.begin = *begin;
    c.end = *end;
    const std::optional<hv::DecimalText> price = hv::readTypedNumber(c.price);
    if (!price) {
        const hv::Notice n = hv::notANumberNotice(QStringLiteral("고정단가"));
        return critical(n.text, n.title, Focus::Price);
    }
    c.price = price->toString();
    return std::nullopt;
}

WriteResult SaveContract(const Contract& c, const QString& ctpId)
{
    // An empty end is stored as kOpenEndDate, which LoadContract maps back to empty.
    const QString end = c.end.isEmpty() ? kOpenEndDate : c.end;
    const QString price = hv::readDecimal(c.price).toString();
    // An insert builds CTP_ID from the customer code followed by the product code: "00012" and
    // "P7" give "00012P7". An update never changes the customer, the product or the key.
    if (ctpId.isEmpty()) {
        return run(Sql(QStringLiteral("INSERT INTO CTP (CT_CODE, CTP_ID, CTP_PRCODE, CTP_GU, CTP_UP, CTP_BEGIN, "
                                      "CTP_END, CTP_MEMO) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                       {c.ctCode, c.ctCode + c.prCode, c.prCode, c.grade, price.toDouble(), c.begin, end, c.memo}));
    }
    return run(Sql(QStringLiteral("UPDATE CTP SET CTP_GU = ?, CTP_UP = ?, CTP_BEGIN = ?, CTP_END = ?, CTP_MEMO = ? "
                                  "WHERE CTP_ID = ?"),
                   {c.grade, price.toDouble(), c.begin, end, c.memo, ctpId}),
               QStringLiteral("계약이 존재하지 않습니다."));
}

std::optional<Contract> LoadContract(const QString& ctpId, QString* productName)
{
    // Because of the INNER JOIN, a contract whose product has no PR row is not found.
    const hv::ReadRows r = hv::readRows(
        Sql(QStringLiteral("SELECT CT_CODE, CTP_PRCODE, PR_NAME, CTP_GU, CTP_UP, CTP_BEGIN, CTP_END, CTP_MEMO "
                           "FROM CTP INNER JOIN PR ON CTP_PRCODE = PR_CODE WHERE CTP_ID = ?"),
            {ctpId}));
    if (r.rows < 1)
        return std::nullopt;
    Contract c;
    c.ctCode = r.at(1, 0);
    c.prCode = r.at(1, 1);
    if (productName)
        *productName = r.at(1, 2);
    c.grade = r.at(1, 3);
    c.price = hv::readDecimal(r.at(1, 4)).toString();
    c.begin = r.at(1, 5);
    c.end = r.at(1, 6) == kOpenEndDate ? QString() : r.at(1, 6);
    c.memo = r.at(1, 7);
    return c;
}

WriteResult DeleteContract(const QString& ctpId)
{
    return run(Sql(QStringLiteral("DELETE FROM CTP WHERE CTP_ID = ?"), {ctpId}));
}

std::optional<Refusal> CheckAccount(Account& a)
{
    // The state is reduced to its whole number before the checks, so only texts whose whole value
    // is 0 or 1 pass.
    a.state = QString::number(hv::wholeValue(a.state));
    if (a.ctCode.trimmed().isEmpty())
        return critical(QStringLiteral("거래처명은 필수입력코드입니다."), QStringLiteral("거래처명"), Focus::None);
    // The length is taken on the untrimmed text and must be exactly 6.
    if (a.code.size() != 6)
        return critical(QStringLiteral("계좌코드는 6자리코드입니다."), QStringLiteral("계좌코드"), Focus::AccountCode);
    if (a.number.isEmpty())
        return critical(QStringLiteral("계좌번호는 필수입력코드입니다."), QStringLiteral("계좌번호"), Focus::AccountNo);
    if (a.bank.isEmpty())
        return critical(QStringLiteral("거래은행은 필수입력코드입니다."), QStringLiteral("거래은행"), Focus::Bank);
    if (a.state != QLatin1String("0") && a.state != QLatin1String("1"))
        return critical(QStringLiteral("거래상태는 필수입력코드입니다."), QStringLiteral("거래상태"), Focus::AccountState);
    return std::nullopt;
}

WriteResult SaveAccount(const Account& a, const QString& ctbId)
{
    if (ctbId.isEmpty()) {
        return run(Sql(QStringLiteral("INSERT INTO CTB (CT_CODE, CTB_CODE, CTB_NAME, CTB_BANK, CTB_CK, CTB_MSG) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       {a.ctCode, a.code, a.number, a.bank, a.state, a.memo}));
    }
    return run(Sql(QStringLiteral("UPDATE CTB SET CTB_NAME = ?, CTB_BANK = ?, CTB_CK = ?, CTB_MSG = ? "
                                  "WHERE CTB_CODE = ?"),
                   {a.number, a.bank, a.state, a.memo, ctbId}),
               QStringLiteral("계좌가 존재하지 않습니다."));
}

std::optional<Account> LoadAccount(const QString& ctbId)
{
    const hv::ReadRows r = hv::readRows(Sql(
        QStringLiteral("SELECT CT_CODE, CTB_CODE, CTB_NAME, CTB_BANK, CTB_CK, CTB_MSG FROM CTB WHERE CTB_CODE = ?"),
        {ctbId}));
    if (r.rows < 1)
        return std::nullopt;
    return Account{r.at(1, 0), r.at(1, 1), r.at(1, 2), r.at(1, 3), r.at(1, 4), r.at(1, 5)};
}

WriteResult DeleteAccount(const QString& ctbId)
{
    // A failed count refuses the delete with the database's text.
    const hv::ReadRows used = hv::readRows(Sql(QStringLiteral("SELECT COUNT(*) FROM AC WHERE AC_LINK = ?"), {ctbId}));
    if (!used.ok)
        return WriteResult{false, used.error};
    if (hv::numberValue(used.at(1, 0)) > 0)
        return WriteResult{false, QStringLiteral("결제전표에서 사용중인 계좌입니다.")};
    // The statement repeats the count, so the row is removed only if it is still unused when the
    // statement runs.
    return run(Sql(QStringLiteral("DELETE FROM CTB WHERE CTB_CODE = ? AND "
                                  "(SELECT COUNT(AC_LINK) FROM AC WHERE AC_LINK = ?) = 0"),
                   {ctbId, ctbId}));
}

WriteResult DeleteCaller(const QString& callNo)
{
    // A caller number that is not a whole number binds as 0, since toLongLong gives 0 on failure.
    return run(Sql(QStringLiteral("DELETE FROM CTCALL WHERE CALLNO = ?"), {callNo.trimmed().toLongLong()}));
}

Memo LoadMemo(const QString& ctCode)
{
    const hv::ReadRows r =
        hv::readRows(Sql(QStringLiteral("SELECT CT_MEMO1, CT_MEMO2 FROM CTMEMO WHERE CT_CODE = ?"), {ctCode}));
    // No row, or a failed read, gives an empty memo.
    if (r.rows < 1)
        return {};
    return Memo{r.at(1, 0), r.at(1, 1)};
}

WriteResult SaveMemo(const QString& ctCode, const Memo& memo)
{
    if (ctCode.trimmed().isEmpty())
        return WriteResult{false, QStringLiteral("거래처를 선택하세요.")};
    // The limit counts the QString characters (UTF-16 units) of memo1 only; memo2 has no limit
    // here.
    if (memo.memo1.size() > 255)
        return WriteResult{false, QStringLiteral("명세서 메모는 255자까지 입력할 수 있습니다.")};
    // ON CONFLICT(CT_CODE) replaces both memos of an existing row with the new values ("excluded"
    // is the row being inserted), keeping one memo row per customer. It relies on CT_CODE being
    // unique in CTMEMO.
    return run(Sql(QStringLiteral("INSERT INTO CTMEMO (CT_CODE, CT_MEMO1, CT_MEMO2) VALUES (?, ?, ?) "
                                  "ON CONFLICT(CT_CODE) DO UPDATE SET CT_MEMO1 = excluded.CT_MEMO1, "
                                  "CT_MEMO2 = excluded.CT_MEMO2"),
                   {ctCode, memo.memo1, memo.memo2}));
}

}  // namespace masters
