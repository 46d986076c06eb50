/*
 * Builds and writes BF rows of opening balances, one row at a time or as whole customer grids for
 * one account. Every writer first passes the level and year-lock tests, then runs its statements
 * in a Transaction, and finish commits it. finish turns an earlier failed statement, or a refusal
 * raised after an update touched no row, into a WriteResult. Rows are made by makeBfRow, which
 * derives the side, the plain amount and the BF_KEY from the entered values. Because the key is
 * rebuilt from those values, an edited row may end up under a new key.
 */
#include "basecodes/OpeningBalances.h"

#include "common/DbRead.h"
#include "data/Session.h"
#include "data/Transaction.h"
#include "data/VornDBPro.h"
#include "lookup/CodeNames.h"
#include "platform/Decimal.h"

namespace basecodes {

namespace {

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The failure of a transaction as PUT_DATA words it: the number, " : " and the text.
WriteResult failure(const Transaction& tx)
{
    // A refusal raised by this code keeps its own text. A database error is worded as its number
    // and text, and it is flagged Duplicate when the transaction reports one.
    if (tx.refused())
        return WriteResult::failed(tx.errorText());
    return WriteResult::failed(QString::number(tx.errorNumber()) + QStringLiteral(" : ") + tx.errorText().trimmed(),
                               tx.isDuplicate());
}

WriteResult finish(Transaction& tx, const QString& key)
{
    // Nothing is committed once any statement failed or the transaction was refused, so one bad
    // step in a bulk write reports the whole write as failed.
    if (!tx.ok() || !tx.commit())
        return failure(tx);
    WriteResult r;
    r.outcome = WriteResult::Outcome::Written;
    r.key = key;
    return r;
}

// Level, then a year of four characters, then the lock of that year.
std::optional<hv::Notice> writeRefusal(const QString& yearText)
{
    if (!levelAllowsChanges())
        return levelNotice();
    // The year is trimmed before its length is counted, so "20 4" passes as four characters while
    // "24" is refused.
    if (yearOf(yearText).trimmed().size() < 4)
        return hv::Notice{QStringLiteral("이월년도 입력오류입니다.") + blanks(13), QStringLiteral("이월년도확인"),
                          hv::MsgIcon::Critical};
    return yearLock(Book::Balances, yearText);
}

QString notFoundText()
{
    return QStringLiteral("선택된 자료를을 찾을수 없습니다.");
}

bool exempt(const QString& account)
{
    // Bills receivable and bills payable are kept without a person or a linked code.
    return account == QLatin1String("11106000") || account.startsWith(QLatin1String("211020"));
}

}  // namespace

BfRow makeBfRow(const QString& yearText, const QString& account, const QString& accountName, const QString& amount,
                const QString& memo, const QString& personCode, const QString& personName, const QString& linkedCode)
{
    BfRow r;
    r.year = yearOf(yearText);
    r.account = account.trimmed();
    // The side comes from the first digit only: "11105001" gives "D", and "21101001" or any
    // account not starting with "1" gives "C".
    r.side = r.account.startsWith(QLatin1Char('1')) ? QStringLiteral("D") : QStringLiteral("C");
    r.accountName = accountName.trimmed();
    r.amount = amountShown(amount);
    r.memo = memo;
    r.personCode = personCode.trimmed();
    r.personName = personName.trimmed();
    r.linkedCode = linkedCode.trimmed();
    // Example: year "2024", account "11105001", person "C001" and no linked code give the key
    // "202411105001C001". The first four characters are therefore always the year, which
    // deleteEntry and bulkCellWrite rely on.
    r.key = r.year + r.account + r.personCode + r.linkedCode;
    return r;
}

Sql bfInsert(const BfRow& r)
{
    // BF_FN1 receives the first six characters of the account; balanceListQuery joins on it with
    // FN_CD2 '00' to name the head account.
    return Sql(QStringLiteral("INSERT INTO BF (BF_YYYY,BF_FNKEY,BF_FNNAME,BF_GUBUN,BF_AMT,BF_SA,BF_SB,BF_SC,BF_SD,BF_SE,"
                              "BF_CUSTCODE,BF_CUSTNAME,BF_MA,BF_KEY,BF_FN1) VALUES (?,?,?,?,?,?,'','','','',?,?,?,?,?)"),
               {r.year, r.account, r.accountName, r.side, r.amount.toDouble(), r.memo, r.personCode, r.personName,
                r.linkedCode, r.key, r.account.left(6)});
}

Sql bfDelete(const QString& key)
{
    return Sql(QStringLiteral("DELETE FROM BF WHERE BF_KEY = ?"), {key});
}

Sql balanceListQuery(const QString& yearText)
{
    // The join is an inner join, so a row whose six-character head has no FN row with FN_CD2 '00'
    // is left out of the list.
    return Sql(QStringLiteral("SELECT BF_FNKEY, FN.FN_NAME, BF_CUSTNAME, BF_AMT, BF_KEY FROM BF "
                              "INNER JOIN FN ON FN.FN_CD1 = BF.BF_FN1 AND FN.FN_CD2 = '00' "
                              "WHERE BF_YYYY = ? ORDER BY BF_FNKEY, BF_KEY"),
               {yearOf(yearText)});
}

ClassTotals classTotals(const std::vector<ListedBalance>& rows)
{
    hv::Decimal sums[3];
    for (const ListedBalance& r : rows) {
        // A first character that is not a digit converts to 0, and accounts of class 4 and above
        // fall outside 1 to 3. Neither is added to any total.
        const int cls = r.account.left(1).toInt();
        if (cls >= 1 && cls <= 3)
            sums[cls - 1] += hv::Decimal::fromText(amountShown(r.amount));
    }
    return {sums[0].toText(), sums[1].toText(), sums[2].toText()};
}

QString accountTotal(const std::vector<ListedBalance>& rows, const QString& account)
{
    hv::Decimal sum;
    for (const ListedBalance& r : rows)
        if (r.account == account)
            sum += hv::Decimal::fromText(amountShown(r.amount));
    return sum.toText();
}

AccountKind accountKind(const QString& account, bool* ok)
{
    const hv::ReadRows read = hv::readRows(Sql(QStringLiteral("SELECT FN_MA, FN_CUST FROM FN WHERE FN_KEY = ?"), {account}));
    // ok reports only whether the read worked; an account without an FN row still gives ok true
    // but found false with empty captions.
    hv::setFlag(ok, read.ok);
    AccountKind kind;
    if (!read.ok || read.rows == 0)
        return kind;
    kind.found = true;
    const QString ma = read.at(1, 0).trimmed();
    const QString cust = read.at(1, 1).trimmed();
    // FN_CUST "5" asks for a staff member, any other non-empty value asks for a customer, and an
    // empty one hides the person box.
    if (cust == QLatin1String("5"))
        kind.personCaption = QStringLiteral("임 직 원");
    else if (!cust.isEmpty())
        kind.personCaption = QStringLiteral("거 래 처");
    if (!ma.isEmpty())
        kind.linkedCaption = lookup::FIND_BAS_NAME(QStringLiteral("WR") + ma);
    return kind;
}

hv::Notice accountMissingNotice()
{
    return {QStringLiteral("계정과목을 선택하여주세요.") + blanks(14), QStringLiteral("선택오류"), hv::MsgIcon::Critical};
}

EntryCheck checkEntry(const BalanceEntry& e)
{
    const QString account = e.account.trimmed();
    const auto problem = [](const QString& text, const QString& title, EntryField focus) {
        return EntryCheck{{text, title, hv::MsgIcon::Critical}, focus};
    };
    // Checks run in the window's order and stop at the first problem; the returned field tells the
    // window which box to focus.
    if (yearOf(e.yearText).size() < 4)
        return problem(QStringLiteral("이월년도 입력오류입니다.") + blanks(13), QStringLiteral("이월년도확인"),
                       EntryField::Year);
    if (account.size() != 8)
        return problem(QStringLiteral("계정코드 입력오류입니다.") + blanks(13), QStringLiteral("계정코드확인"),
                       EntryField::Account);
    // For the bill accounts exempt() accepts, a shown but empty person or linked box is allowed.
    if (!exempt(account) && e.personShown && e.personCode.trimmed().isEmpty())
        return problem(e.personCaption + QStringLiteral(" 은 필수입력입니다.") + blanks(15), QStringLiteral("입력오류"),
                       EntryField::Person);
    if (!exempt(account) && e.linkedShown && e.linkedCode.trimmed().isEmpty())
        return problem(e.linkedCaption + QStringLiteral(" 은 필수입력입니다.") + blanks(15), QStringLiteral("입력오류"),
                       EntryField::Linked);
    // A non-number is refused before the zero test, so "abc" gets the number message rather than
    // the required-amount one.
    if (const auto refusal = numberRefusal(e.amount, QStringLiteral("이월잔액")))
        return EntryCheck{*refusal, EntryField::Amount};
    if (isZeroAmount(e.amount))
        return problem(QStringLiteral("이월잔액은 필수입력입니다.") + blanks(16), QStringLiteral("이월잔액"),
                       EntryField::Amount);
    return {};
}

BfRow rowOfEntry(const BalanceEntry& e)
{
    // A hidden box is not part of the entry: its text belongs to an account chosen earlier.
    return makeBfRow(e.yearText, e.account, e.accountName, e.amount, e.memo, e.personShown ? e.personCode : QString(),
                     e.personShown ? e.personName : QString(), e.linkedShown ? e.linkedCode : QString());
}

EntrySave saveEntry(const BalanceEntry& entry, const QString& selectedKey)
{
    if (!levelAllowsChanges())
        return {WriteResult::refused(levelNotice())};
    const EntryCheck check = checkEntry(entry);
    if (!check.ok())
        return {WriteResult::refused(check.notice), check.focus};
    if (const auto lock = yearLock(Book::Balances, entry.yearText))
        return {WriteResult::refused(*lock), EntryField::Year};
    const BfRow row = rowOfEntry(entry);
    Transaction tx(*hv::session().gDBPro);
    // An empty selectedKey means a new row. A duplicate key on insert surfaces through failure()
    // as Duplicate.
    if (selectedKey.isEmpty()) {
        tx.exec(bfInsert(row));
    } else {
        int changes = 0;
        tx.exec(Sql(QStringLiteral("UPDATE BF SET BF_YYYY = ?, BF_FNKEY = ?, BF_FNNAME = ?, BF_GUBUN = ?, BF_AMT = ?, "
                                   "BF_SA = ?, BF_CUSTCODE = ?, BF_CUSTNAME = ?, BF_MA = ?, BF_KEY = ?, BF_FN1 = ? "
                                   "WHERE BF_KEY = ?"),
                    {row.year, row.account, row.accountName, row.side, row.amount.toDouble(), row.memo, row.personCode,
                     row.personName, row.linkedCode, row.key, row.account.left(6), selectedKey}),
                &changes);
        // When the update touched no row, the original row was deleted meanwhile; refusing keeps
        // finish from committing and reports it instead of inserting it again.
        if (tx.ok() && changes == 0)
            tx.refuse(notFoundText());
    }
    // The returned key is the rebuilt one, which differs from selectedKey when the year, account,
    // person or linked code changed.
    return {finish(tx, row.key)};
}

std::optional<StoredEntry> loadEntry(const QString& key)
{
    const hv::ReadRows read = hv::readRows(
        Sql(QStringLiteral("SELECT BF_KEY, BF_FNKEY, BF_FNNAME, BF_CUSTCODE, BF_CUSTNAME, BF_MA, BF_SA, BF_AMT "
                           "FROM BF WHERE BF_KEY = ?"),
            {key}));
    if (!read.ok || read.rows == 0)
        return std::nullopt;
    return StoredEntry{read.at(1, 0), read.at(1, 1), read.at(1, 2), read.at(1, 3),
                       read.at(1, 4), read.at(1, 5), read.at(1, 6), read.at(1, 7)};
}

WriteResult deleteEntry(const QString& key)
{
    // The key is passed as the year text: its first four characters are the row's year, so the
    // lock is tested on the year being deleted.
    if (const auto refusal = writeRefusal(key))
        return WriteResult::refused(*refusal);
    Transaction tx(*hv::session().gDBPro);
    tx.exec(bfDelete(key));
    return finish(tx, QString());
}

hv::Notice duplicateNotice()
{
    return {QStringLiteral("이미등록된 계정명칭이 있습니다. 확인후 수정하세요.") + blanks(8), QStringLiteral("중복등록"),
            hv::MsgIcon::Critical};
}

BulkAccount bulkAccount(const QString& account)
{
    if (account.startsWith(QLatin1Char('1')))
        return {account, QStringLiteral("내              수"), QStringLiteral("D"), QStringLiteral("외상매출금")};
    return {account, QStringLiteral("원재료  및    상품"), QStringLiteral("C"), QStringLiteral("외상매입금")};
}

Sql bulkListQuery(const QString& account, const QString& yearText)
{
    // The left join lists every customer once even without a row, with an empty amount and key; a
    // customer with several rows of the account and year is listed once per row.
    return Sql(QStringLiteral("SELECT CT.CT_CODE, CT.CT_NAME, W.BF_AMT, W.BF_KEY FROM CT LEFT JOIN "
                              "(SELECT * FROM BF WHERE BF_YYYY = ? AND BF_FNKEY = ?) AS W ON CT.CT_CODE = W.BF_CUSTCODE "
                              "ORDER BY CT.CT_NAME, CT.CT_CODE, W.BF_KEY"),
               {yearOf(yearText), account});
}

namespace {

BfRow bulkRow(const BulkAccount& a, const QString& yearText, const QString& code, const QString& name,
              const QString& amount)
{
    return makeBfRow(yearText, a.account, a.accountName, amount, QStringLiteral("이월잔액-일괄등록"), code, name,
                     QString());
}

}  // namespace

WriteResult bulkCellWrite(const QString& account, const QString& yearText, const QString& customerCode,
                          const QString& customerName, const QString& rowKey, const QString& amount)
{
    // An existing row is tested against its own stored year, taken from its key, not against the
    // year box, which may have changed since the grid was filled.
    const QString year = rowKey.isEmpty() ? yearText : rowKey.left(4);
    if (const auto refusal = writeRefusal(year))
        return WriteResult::refused(*refusal);
    if (const auto refusal = numberRefusal(amount, customerName.trimmed() + QStringLiteral(" 잔액")))
        return WriteResult::refused(*refusal);
    const bool zero = isZeroAmount(amount);
    // A zero typed into a customer who has no row changes nothing and writes nothing.
    if (rowKey.isEmpty() && zero)
        return {};
    Transaction tx(*hv::session().gDBPro);
    if (rowKey.isEmpty()) {
        const BfRow row = bulkRow(bulkAccount(account), year, customerCode, customerName, amount);
        tx.exec(bfInsert(row));
        return finish(tx, row.key);
    }
    int changes = 0;
    // With a key, zero removes the row and any other amount updates only BF_AMT; the key stays,
    // since account, person and year do not change.
    if (zero)
        tx.exec(bfDelete(rowKey), &changes);
    else
        tx.exec(Sql(QStringLiteral("UPDATE BF SET BF_AMT = ? WHERE BF_KEY = ?"), {amountShown(amount).toDouble(), rowKey}),
                &changes);
    // A missing row names the customer in brackets, for example "[C001 name]", so the grid row can
    // be found.
    if (tx.ok() && changes == 0)
        tx.refuse(notFoundText() + QStringLiteral(" [") + customerCode.trimmed() + QLatin1Char(' ') +
                  customerName.trimmed() + QLatin1Char(']'));
    // After a delete the result key is empty, so the grid cell no longer points at a row.
    return finish(tx, zero ? QString() : rowKey);
}

WriteResult bulkApply(const QString& account, const QString& yearText, const std::vector<BulkLine>& lines)
{
    if (const auto refusal = writeRefusal(yearText))
        return WriteResult::refused(*refusal);
    // An empty grid returns Nothing before the delete, so an empty list never clears the account's
    // rows.
    if (lines.empty())
        return {};
    // Every line is checked before anything is written, so one bad amount leaves the stored rows
    // untouched.
    for (const BulkLine& l : lines) {
        if (const auto refusal = numberRefusal(l.amount, l.customerName.trimmed() + QStringLiteral(" 잔액")))
            return WriteResult::refused(*refusal);
    }
    const BulkAccount a = bulkAccount(account);
    Transaction tx(*hv::session().gDBPro);
    // All rows of the account and year are removed first, including rows not listed in the grid;
    // then only non-zero lines are inserted, in the same transaction.
    tx.exec(Sql(QStringLiteral("DELETE FROM BF WHERE BF_FNKEY = ? AND BF_YYYY = ?"), {account, yearOf(yearText)}));
    for (const BulkLine& l : lines)
        if (!isZeroAmount(l.amount))
            tx.exec(bfInsert(bulkRow(a, yearText, l.customerCode, l.customerName, l.amount)));
    return finish(tx, QString());
}

}  // namespace basecodes
