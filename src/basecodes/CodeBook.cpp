/*
 * Reads and writes the BAS code book. It builds the tree of header groups and their codes, reads a
 * header's memo captions, proposes a group's next code, checks and saves rows from the editor and
 * the quick-add pop-up, and deletes codes after counting their uses. Single writes go through
 * runOne, which sends one statement in a one-item batch through the session's gDBPro and reports
 * its status. deleteCode instead runs its use counts and its delete in one Transaction. Every
 * function returns its outcome instead of showing it.
 */
#include "basecodes/CodeBook.h"

#include "common/DbRead.h"
#include "data/Session.h"
#include "data/Transaction.h"
#include "data/VornDBPro.h"
#include "lookup/CodeUses.h"

#include <set>

namespace basecodes {

namespace {

const QString kHeaderPrefix = QStringLiteral("AA");

// A Status of 0 after PUT_DATA is taken as failure, and Description supplies the reason that is
// returned.
WriteOutcome runOne(Sql statement)
{
    StatementList list;
    list.add(std::move(statement));
    hv::session().gDBPro->PUT_DATA(list);
    if (hv::session().gDBPro->Status() == 0)
        return {false, hv::session().gDBPro->Description()};
    return {true, QString()};
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

}  // namespace

// ---- groups and codes --------------------------------------------------------------------

CodeBookTree readCodeBookTree()
{
    CodeBookTree tree;
    const hv::ReadRows headers = hv::readRows(
        QStringLiteral(" SELECT  BAS_CODE, BS_NAME1 , substr(BAS_CODE,3) FROM   BAS WHERE substr(BAS_CODE,1,2) = 'AA' "
                       " ORDER BY BS_NAME1 "));
    // When the header rows cannot be read, ok stays false and the codes are not read at all.
    if (!headers.ok)
        return tree;
    tree.ok = true;
    std::set<QString> keys;
    for (int r = 1; r <= headers.rows; ++r) {
        // Keys are trimmed, so two header rows that differ only in trailing blanks fall into one
        // group.
        const QString key = headers.at(r, 0).trimmed();
        // Two header rows that differ only in blanks would be one group twice.
        if (!keys.insert(key).second)
            continue;
        tree.groups.push_back({key, headers.at(r, 1).trimmed()});
    }
    const hv::ReadRows codes = hv::readRows(
        QStringLiteral(" SELECT  BAS_CODE, BS_NAME1 , substr(BAS_CODE,1,3) FROM   BAS WHERE substr(BAS_CODE,1,2) <> 'AA' "
                       " ORDER BY BAS_CODE "));
    for (int r = 1; r <= codes.rows; ++r) {
        const QString code = codes.at(r, 0);
        // A code is matched to "AA" + its first two characters: B005 joins group AAB0 only if that
        // header was listed; codes of other prefixes are left out.
        const QString groupKey = kHeaderPrefix + code.left(2);
        if (keys.count(groupKey))
            tree.codes.push_back({code, codes.at(r, 1), groupKey});
    }
    return tree;
}

QString groupPrefixOf(const QString& headerKey)
{
    return headerKey.mid(2);
}

std::optional<std::array<QString, 4>> groupCaptions(const QString& headerKey)
{
    const hv::ReadRows header =
        hv::readRows(Sql(QStringLiteral(" SELECT BS_M1, BS_M2, BS_M3, BS_M4 FROM BAS WHERE BAS_CODE = ? "), {headerKey}));
    // No header row for the key gives nothing rather than the fallback captions.
    if (!header.ok || header.rows < 1)
        return std::nullopt;
    const char* const fallback[4] = {"적요A", "적요B", "적요C", "적요D"};
    std::array<QString, 4> captions;
    for (int i = 0; i < 4; ++i) {
        const QString c = header.at(1, i);
        // Only a truly empty memo is replaced; a memo of blanks is kept as it is.
        captions[static_cast<size_t>(i)] = c.isEmpty() ? QString::fromUtf8(fallback[i]) : c;
    }
    return captions;
}

Sql groupCodesSql(const QString& prefix)
{
    return Sql(QStringLiteral(" SELECT BAS_CODE AS 코드, BS_NAME1 AS 약명, BS_NAME2 AS 표준명, BS_M1 AS 적요A, "
                              "BS_M2 AS 적요B, BS_M3 AS 적요C, BS_M4 AS 적요D "
                              " FROM BAS WHERE substr(BAS_CODE,1,2) = ? ORDER BY BAS_CODE "),
               {prefix});
}

CodeDeleteOutcome deleteCode(const QString& code)
{
    using Result = CodeDeleteOutcome::Result;
    CodeDeleteOutcome out;
    // The use counts and the delete run in one transaction on the session's connection.
    Transaction tx(*hv::session().gDBPro);
    std::vector<lookup::CodeUseCount> uses;
    long long held = 0;
    for (const lookup::CodeUseQuery& q : lookup::CodeUseQueries(code)) {
        const int n = tx.firstInt(q.count);
        uses.push_back({q.holder, q.counter, n});
        // Values of zero or less add nothing, so only positive counts can block the delete.
        held += n > 0 ? n : 0;
    }
    // If a count failed, tx.ok() is false here, so the code goes on to the delete step, and its
    // own tx.ok() check decides the result.
    if (tx.ok() && held > 0) {
        out.result = Result::InUse;
        out.notice = {QStringLiteral("[%1] 코드는 %2에서 사용하고 있어 삭제할 수 없습니다.").arg(code, lookup::CodeUseText(uses)),
                      QStringLiteral("삭제불가"), hv::MsgIcon::Critical};
        return out;  // the transaction goes without a commit: nothing was written
    }
    // Deleting a code that is not there affects no rows but still commits, which counts as
    // Deleted.
    tx.exec(Sql(QStringLiteral("DELETE FROM BAS WHERE BAS_CODE = ? "), {code}));
    if (tx.ok() && tx.commit()) {
        out.result = Result::Deleted;
        return out;
    }
    // The failure text is the error number, " : " and the error text.
    out.description = QString::number(tx.errorNumber()) + QStringLiteral(" : ") + tx.errorText();
    return out;
}

QString NEXT_GROUP_CODE(const QString& prefix)
{
    bool ok = false;
    // MAX works in text order, so the highest code is the last one when sorted as text.
    const QString highest = hv::firstValue(
        Sql(QStringLiteral(" SELECT MAX(BAS_CODE) FROM BAS WHERE substr(BAS_CODE,1,2) = ? "), {prefix}), &ok);
    const QString first = prefix + QStringLiteral("01");
    // A code shorter than three characters gives no serial to count from, so the first serial is
    // proposed.
    if (!ok || highest.isEmpty() || highest.size() < 3)
        return first;

    const QString head = highest.left(2);
    const QString lastTwo = highest.right(2);
    // A two-digit serial counts on with zero padding: B009 gives 10, so B010.
    if (isDigit(lastTwo[0]) && isDigit(lastTwo[1])) {
        const int next = lastTwo.toInt() + 1;
        // A third digit would make a five-character code that sorts below the serial "99" and
        // is proposed again: the letter serials follow instead.
        if (next > 99)
            return head + QStringLiteral("A1");
        return head + QStringLiteral("%1").arg(next, 2, 10, QLatin1Char('0'));
    }
    // The last two characters are not both digits here; a digit in third place, as in B01A, leaves
    // no serial to count on.
    const QChar third = highest[2];
    if (isDigit(third))
        return QString();
    const QChar fourth = highest.size() > 3 ? highest[3] : QChar();
    // A letter serial: its last digit counts up (B0A5 gives B0A6). A non-digit end, as in B0AB or
    // the three-character B0A, gives "".
    if (fourth != QLatin1Char('9')) {
        const QChar last = highest.back();
        if (!isDigit(last))
            return QString();
        return highest.left(3) + QString::number(last.digitValue() + 1);
    }
    // After digit 9 the letter moves to the next character code and the digit restarts at 1: B0A9
    // gives B0B1.
    return head + QChar(third.unicode() + 1) + QLatin1Char('1');
}

// ---- the code editor ------------------------------------------------------------------------

std::optional<CodeRefusal> CHECK_CODE_INPUT(const CodeRow& row)
{
    const QString title = QStringLiteral("기초코드");
    // The checks run in column order and stop at the first failure; the refusal carries the box
    // that gets the focus.
    if (row[BAS_CODE].size() < 3)
        return CodeRefusal{{QStringLiteral("기초코드는 3자리이상 코드입니다.") + QString(5, QLatin1Char(' ')), title,
                            hv::MsgIcon::Critical},
                           BAS_CODE};
    if (row[BS_NAME1].isEmpty())
        return CodeRefusal{
            {QStringLiteral("약어는 필수코드입니다.") + QString(9, QLatin1Char(' ')), title, hv::MsgIcon::Critical},
            BS_NAME1};
    if (row[BS_NAME2].isEmpty())
        return CodeRefusal{
            {QStringLiteral("표준명은 필수코드입니다.") + QString(9, QLatin1Char(' ')), title, hv::MsgIcon::Critical},
            BS_NAME2};
    return std::nullopt;
}

std::optional<CodeRow> readCode(const QString& code)
{
    const hv::ReadRows read = hv::readRows(
        Sql(QStringLiteral(" SELECT BAS_CODE,BS_NAME1,BS_NAME2,BS_M1,BS_M2,BS_M3,BS_M4 FROM BAS WHERE BAS_CODE = ? "),
            {code}));
    if (!read.ok || read.rows < 1)
        return std::nullopt;
    CodeRow row;
    // The seven columns are copied in CodeRow order, matching the SELECT list.
    for (int c = 0; c < 7; ++c)
        row[static_cast<size_t>(c)] = read.at(1, c);
    return row;
}

WriteOutcome saveCode(const CodeRow& row, const QString& changedCode)
{
    // An empty changedCode inserts all seven values in column order. Otherwise the row is updated
    // by changedCode, and row[BAS_CODE] is not used.
    if (changedCode.isEmpty()) {
        QVariantList values;
        for (const QString& v : row)
            values << v;
        return runOne(Sql(QStringLiteral(" INSERT INTO BAS (BAS_CODE,BS_NAME1,BS_NAME2,BS_M1,BS_M2,BS_M3,BS_M4) "
                                         "VALUES (?,?,?,?,?,?,?) "),
                          values));
    }
    return runOne(Sql(QStringLiteral(" UPDATE BAS SET BS_NAME1 = ?, BS_NAME2 = ?, BS_M1 = ?, BS_M2 = ?, BS_M3 = ?, "
                                     "BS_M4 = ? WHERE BAS_CODE = ? "),
                      {row[BS_NAME1], row[BS_NAME2], row[BS_M1], row[BS_M2], row[BS_M3], row[BS_M4], changedCode}));
}

// ---- the quick-add pop-up ---------------------------------------------------------------

std::optional<hv::Notice> checkQuickCode(const QString& prefix, const QString& code, const QString& name,
                                         const QString& nameCaption)
{
    // left(2) compares case by case, so "b0" does not match the prefix "B0".
    if (code.left(2) != prefix)
        return hv::Notice{QStringLiteral("앞코드 2자리는 기존의 [ ") + prefix + QStringLiteral(" ]로 시작해야 합니다."),
                          QStringLiteral("코드생성오류"), hv::MsgIcon::Critical};
    if (name.trimmed().isEmpty())
        return hv::Notice{nameCaption + QStringLiteral("는 필수입력입니다.") + QString(5, QLatin1Char(' ')),
                          QStringLiteral("입력오류"), hv::MsgIcon::Critical};
    return std::nullopt;
}

WriteOutcome saveQuickCode(const QString& code, const QString& name, const QString& renamedCode)
{
    // A rename updates both names only, so the code argument is ignored on this path.
    if (!renamedCode.isEmpty())
        return runOne(Sql(QStringLiteral(" UPDATE BAS SET BS_NAME1 = ?, BS_NAME2 = ? WHERE BAS_CODE = ? "),
                          {name, name, renamedCode}));
    return runOne(Sql(QStringLiteral(" INSERT INTO BAS (BAS_CODE,BS_NAME1,BS_NAME2,BS_M1,BS_M2,BS_M3,BS_M4) "
                                     "VALUES (?,?,?,'','','','') "),
                      {code, name, name}));
}

hv::Notice quickCodeFailure(const QString& description)
{
    // Two carriage returns separate the database's text from the fixed failure message.
    return {description + QStringLiteral("\r\r") + QStringLiteral("저장이 실패하였습니다."), QStringLiteral("실패"),
            hv::MsgIcon::Critical};
}

}  // namespace basecodes
