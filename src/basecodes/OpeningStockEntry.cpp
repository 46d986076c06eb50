/*
 * Builds and writes opening stock rows (BIV) for one company, year and depot, one product line at
 * a time or as a whole product class. Each write tests the level, depot, year lock and numbers,
 * then hands a BIV_ROW to the session's writer (BAS_IVINS, BAS_IVUPT, BAS_IVDEL or BAS_IVINS_ARR).
 * afterWriter then reads that writer's status. stockAmount totals quantity times price in exact
 * decimal arithmetic for the window's sum.
 */
#include "basecodes/OpeningStockEntry.h"

#include "common/DbRead.h"
#include "data/Session.h"
#include "data/VornDBPro.h"
#include "lookup/LookupQueries.h"
#include "platform/Decimal.h"
#include "platform/NumberText.h"

namespace basecodes {

namespace {

WriteResult afterWriter(const QString& key)
{
    // The writer reports through its own Status and Description rather than a return value. Only
    // status 1 counts as success, and a description containing "이미등록된 자료" is classed as Duplicate.
    if (hv::session().gDBPro->Status() != 1) {
        const QString d = hv::session().gDBPro->Description();
        return WriteResult::failed(d, d.contains(QStringLiteral("이미등록된 자료")));
    }
    WriteResult r;
    r.outcome = WriteResult::Outcome::Written;
    r.key = key;
    return r;
}

// The refusal of a line whose quantity or unit price is no number, naming the product.
std::optional<hv::Notice> lineNumberRefusal(const StockLine& line)
{
    // The message names the product by its name, or by its code when the name is blank.
    const QString product = line.name.trimmed().isEmpty() ? line.code.trimmed() : line.name.trimmed();
    if (const auto refusal = numberRefusal(line.qty, product + QStringLiteral(" 수량")))
        return refusal;
    return numberRefusal(line.price, product + QStringLiteral(" 단가"));
}

}  // namespace

Sql depotListQuery()
{
    return Sql(QStringLiteral("SELECT CT_CODE, CT_NAME FROM CT WHERE GP_CODE = 'A001' ORDER BY CT_NAME"));
}

Sql stockRowsQuery(const QString& yearText, const QString& depot)
{
    return Sql(QStringLiteral("SELECT PR_CODE, PR_NAME, PR_STD, BIV_QTY, BIV_UNT, BIV_UP, BIV_MEMO, BIV_ID FROM BIV "
                              "WHERE BIV_TYEAR = ? AND BIV_SAUP = ? AND BIV_HACT = ? ORDER BY PR_CODE"),
               {yearOf(yearText), hv::session().gComCode, depot});
}

QString classYear(const QString& yearText)
{
    // Unlike yearOf, this takes the leading integer digits, so "2024 년" gives "2024" but "24"
    // gives "24", which applyClass then refuses.
    return hv::readDecimal(yearText).intDigits;
}

Sql classListQuery(const QString& yearText, const QString& depot, const QString& classCode)
{
    // The left join lists every product of the class even without stock in that year and depot;
    // the last column is an empty key.
    return Sql(QStringLiteral("SELECT PR.PR_CODE, PR.PR_NAME, PR.PR_STD, B.BIV_QTY, PR.PR_UNT, B.BIV_UP, B.BIV_MEMO, '' "
                              "FROM PR LEFT JOIN (SELECT PR_CODE, BIV_QTY, BIV_UP, BIV_MEMO FROM BIV "
                              "WHERE BIV_TYEAR = ? AND BIV_HACT = ?) AS B ON PR.PR_CODE = B.PR_CODE "
                              "WHERE PR.KIND_CODE = ? ORDER BY PR.PR_NAME, PR.PR_CODE"),
               {classYear(yearText), depot, classCode});
}

BIV_ROW bivRow(const QString& yearText, const QString& depot, const StockLine& line)
{
    BIV_ROW r;
    r[BivRow::BIV_TYEAR] = yearOf(yearText);
    r[BivRow::BIV_SAUP] = hv::session().gComCode;
    r[BivRow::BIV_HACT] = depot;
    r[BivRow::PR_CODE] = line.code;
    r[BivRow::PR_NAME] = line.name;
    r[BivRow::PR_STD] = line.std;
    // As typed: the writer reads thousands separators and refuses a text that is no number.
    r[BivRow::BIV_QTY] = line.qty.trimmed();
    r[BivRow::BIV_UP] = line.price.trimmed();
    r[BivRow::BIV_UNT] = line.unit;
    r[BivRow::BIV_MEMO] = line.memo;
    // BIV_ID is the year, company code, depot, the BIV_CTCODE cell as constructed and the product
    // code joined. Its first four characters are therefore the year, which deleteStockLine uses
    // for the lock.
    r[BivRow::BIV_ID] = r[BivRow::BIV_TYEAR] + r[BivRow::BIV_SAUP] + r[BivRow::BIV_HACT] + r[BivRow::BIV_CTCODE] +
                        r[BivRow::PR_CODE];
    return r;
}

QString stockAmount(const std::vector<StockLine>& lines)
{
    // Quantities and prices carry at most four decimals each; the product is exact in the
    // decimal digits of both.
    hv::Decimal sum;
    for (const StockLine& l : lines) {
        const hv::DecimalText q = hv::readDecimal(amountShown(l.qty));
        const hv::DecimalText p = hv::readDecimal(amountShown(l.price));
        // A line with a zero quantity or price adds nothing and is skipped.
        if (q.isZero() || p.isZero())
            continue;
        // Multiply as whole numbers of 10^-(decimals) and place the point after.
        const QString qd = q.intDigits + q.fracDigits, pd = p.intDigits + p.fracDigits;
        // Example: quantity "1.5" and price "2.25" give digit strings "15" and "225", the product
        // 3375, and a scale of 3, so the text becomes "3.375".
        const __int128 prod = static_cast<__int128>(qd.toLongLong()) * static_cast<__int128>(pd.toLongLong());
        const int scale = static_cast<int>(q.fracDigits.size() + p.fracDigits.size());
        QString digits;
        __int128 v = prod;
        do {
            digits.prepend(QChar('0' + static_cast<int>(v % 10)));
            v /= 10;
        } while (v > 0);
        // Zeros are padded so one digit stays before the point: "0.5" times "0.2" gives 10 with
        // scale 2, padded to "010", hence "0.10".
        while (digits.size() <= scale)
            digits.prepend(QLatin1Char('0'));
        QString text = scale > 0 ? digits.left(digits.size() - scale) + QLatin1Char('.') + digits.right(scale) : digits;
        // The sign is applied afterwards because the digit strings hold no sign.
        if (q.negative != p.negative)
            text.prepend(QLatin1Char('-'));
        sum += hv::Decimal::fromText(text);
    }
    return sum.toText();
}

std::vector<ProductHit> productsNamed(const QString& text, bool* ok)
{
    const hv::ReadRows read = hv::readRows(
        Sql(QStringLiteral("SELECT PR_CODE, PR_NAME, PR_STD, PR_UNT, PR_PTNO, '' FROM PR WHERE PR_NAME LIKE ? ESCAPE '\\'"),
            {lookup::LookupQueries::likeContains(text)}));
    hv::setFlag(ok, read.ok);
    std::vector<ProductHit> hits;
    for (int r = 1; r <= read.rows; ++r)
        hits.push_back({read.at(r, 0), read.at(r, 1), read.at(r, 2), read.at(r, 3)});
    return hits;
}

hv::Notice noDepotNotice()
{
    return {QStringLiteral("사업장(하치장)을 먼저선택하세요.") + QString(16, QLatin1Char(' ')),
            QStringLiteral("하치장선택오류"), hv::MsgIcon::Critical};
}

hv::Notice noDepotForListNotice()
{
    return {QStringLiteral("하치장을 먼저선택하세요.") + QString(16, QLatin1Char(' ')), QStringLiteral("하치장선택"),
            hv::MsgIcon::Critical};
}

hv::Notice productMissingNotice()
{
    return {QStringLiteral("입력품목이 존재하지 않습니다.") + QString(7, QLatin1Char(' ')), QStringLiteral("품목입력오류"),
            hv::MsgIcon::Critical};
}

hv::Notice badYearNotice()
{
    return {QStringLiteral("기준년을 입력하세요.") + QString(20, QLatin1Char(' ')), QStringLiteral("기준년오류"),
            hv::MsgIcon::Critical};
}

WriteResult saveStockLine(const QString& yearText, const QString& depot, const StockLine& line)
{
    if (!levelAllowsChanges())
        return WriteResult::refused(levelNotice());
    if (depot.isEmpty())
        return WriteResult::refused(noDepotNotice());
    // A line without a product code is an empty grid row and writes nothing, before the lock and
    // the number checks run.
    if (line.code.trimmed().isEmpty())
        return {};
    if (const auto lock = yearLock(Book::Stock, yearText))
        return WriteResult::refused(*lock);
    if (const auto refusal = lineNumberRefusal(line))
        return WriteResult::refused(*refusal);
    const BIV_ROW row = bivRow(yearText, depot, line);
    // An empty key inserts a new row; otherwise the row stored under the old key is replaced by
    // one whose BIV_ID is rebuilt.
    if (line.key.trimmed().isEmpty())
        hv::session().gDBPro->BAS_IVINS(row);
    else
        hv::session().gDBPro->BAS_IVUPT(row, line.key);
    return afterWriter(row[BivRow::BIV_ID]);
}

WriteResult deleteStockLine(const QString& key)
{
    if (!levelAllowsChanges())
        return WriteResult::refused(levelNotice());
    // A line that was never stored has nothing to delete and is reported as written.
    if (key.trimmed().isEmpty()) {
        WriteResult r;
        r.outcome = WriteResult::Outcome::Written;
        return r;
    }
    // The key is passed as the year text, so the lock is tested on the stored row's year taken
    // from its first four characters.
    if (const auto lock = yearLock(Book::Stock, key))
        return WriteResult::refused(*lock);
    hv::session().gDBPro->BAS_IVDEL(key);
    return afterWriter(QString());
}

WriteResult applyClass(const QString& yearText, const QString& depot, const QString& classCode,
                       const std::vector<StockLine>& lines)
{
    if (!levelAllowsChanges())
        return WriteResult::refused(levelNotice());
    if (lines.empty())
        return {};
    const QString year = classYear(yearText);
    if (year.size() != 4)
        return WriteResult::refused(badYearNotice());
    if (depot.isEmpty())
        return WriteResult::refused(noDepotForListNotice());
    // The lock is tested on the year read by classYear, the same year written into the rows and
    // the WHERE.
    if (const auto lock = yearLock(Book::Stock, year))
        return WriteResult::refused(*lock);
    for (const StockLine& l : lines) {
        if (const auto refusal = lineNumberRefusal(l))
            return WriteResult::refused(*refusal);
    }
    BIV_ROWS rows(static_cast<int>(lines.size()));
    int n = 0;
    for (const StockLine& l : lines)
        if (!isZeroAmount(l.qty))
            rows[++n] = bivRow(year, depot, l);
    const Sql where(QStringLiteral("WHERE BIV.BIV_TYEAR = ? AND BIV.BIV_HACT = ? AND "
                                   "BIV.PR_CODE IN (SELECT PR.PR_CODE FROM PR WHERE KIND_CODE = ?)"),
                    {year, depot, classCode});
    // The WHERE picks every stock row of the year, depot and product class, so the writer receives
    // the class's existing rows together with the new ones.
    hv::session().gDBPro->BAS_IVINS_ARR(rows, where);
    return afterWriter(QString());
}

}  // namespace basecodes
