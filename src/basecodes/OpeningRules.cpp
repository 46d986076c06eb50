/*
 * Holds the shared rules of the opening balance and opening stock windows. Typed amounts are
 * turned into plain decimal text, the earliest year of BF or BIV is read as the only year open to
 * hand entry, and changes are limited to work level "0". The writers call levelAllowsChanges, then
 * yearLock, before touching a table.
 */
#include "basecodes/OpeningRules.h"

#include "common/DbRead.h"
#include "data/Session.h"
#include "platform/Decimal.h"
#include "platform/NumberText.h"

namespace basecodes {

QString amountShown(const QString& text)
{
    // A comma between digits groups thousands; any other comma ends the number as it always did.
    QString plain;
    plain.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A comma is dropped only when digits stand on both sides: "1,500" becomes "1500", while
        // in ",5" or "12,a" it stays and ends the number.
        const bool grouping = c == QLatin1Char(',') && i > 0 && text.at(i - 1).isDigit() && i + 1 < text.size()
                              && text.at(i + 1).isDigit();
        if (!grouping)
            plain += c;
    }
    // readDecimal stops at the first non-number character, so "12개" gives 12 and text without a
    // leading number gives 0.
    return hv::Decimal::fromText(hv::readDecimal(plain).toString()).toText();
}

bool isZeroAmount(const QString& text)
{
    return hv::Decimal::fromText(amountShown(text)).isZero();
}

std::optional<hv::Notice> numberRefusal(const QString& text, const QString& field)
{
    if (hv::readTypedNumber(text))
        return std::nullopt;
    return hv::notANumberNotice(field);
}

QString yearOf(const QString& yearText)
{
    return yearText.left(4);
}

QString startYear(Book book, bool* ok)
{
    // MIN over the year column gives the earliest stored year, which is empty while the table has
    // no rows.
    const Sql sql(book == Book::Balances ? QStringLiteral("SELECT MIN(BF_YYYY) FROM BF")
                                         : QStringLiteral("SELECT MIN(BIV_TYEAR) FROM BIV"));
    return hv::firstValue(sql, ok).trimmed();
}

hv::Notice startYearNotice(const QString& start)
{
    return {QStringLiteral("[정보화시작년도만 수동입력가능하며 그이후는 자동으로 이월됩니다.] \n\n정보화시작 이월년도는 [") + start +
                QStringLiteral("]년입니다."),
            QStringLiteral("수기이월 불가"), hv::MsgIcon::Question};
}

std::optional<hv::Notice> yearLock(Book book, const QString& yearText)
{
    bool ok = false;
    const QString start = startYear(book, &ok);
    // A failed read and an empty table both return no lock. Only the first four characters of the
    // box are compared, so "2024 년" matches a start year "2024".
    if (!ok || start.isEmpty() || start == yearOf(yearText))
        return std::nullopt;
    return startYearNotice(start);
}

bool levelAllowsChanges()
{
    return hv::session().gWorkLevel == QLatin1String("0");
}

hv::Notice levelNotice()
{
    return {QStringLiteral("기초관리부분은 [레벨 0]만 작업가능합니다. 권한을 변경바랍니다.") + QString(12, QLatin1Char(' ')),
            QStringLiteral("권한오류"), hv::MsgIcon::Critical};
}

QString savedText()
{
    return QStringLiteral("저장이 완료되었습니다.");
}

QString failedText()
{
    return QStringLiteral("저장이 실패하였습니다.");
}

}  // namespace basecodes
