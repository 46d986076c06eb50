/*
 * Builds the SELECT statements behind the look-up windows, the text-box searches and the combo
 * fillers, and runs each through run, which copies the read into LookupRows as text. Typed text
 * reaches SQL only as bound parameters, shaped by likeContains or likeStartsWith and matched
 * through like's ESCAPE clause. Each function appends its parameters in the same order as its
 * placeholders. Table and column names are fixed in the code, and only basOrder picks a column
 * from outside, from a fixed list. The name tabs go from a tab index through kTabInitials and
 * tabRange to the range condition of tabCondition.
 */
#include "lookup/LookupQueries.h"

#include "data/DataArray.h"
#include "data/Sql.h"
#include "data/VornDBPro.h"
#include "common/DbRead.h"

#include <iterator>
#include <utility>

namespace lookup {

namespace {

// Hangul syllables are laid out by initial consonant: 19 initials of 21 vowels x 28 finals
// each, from U+AC00. A tab takes every syllable of its consonant and of the tense consonant
// that sorts after it (ㄲ under "가", ㄸ under "다", ...), as a dictionary does.
constexpr char16_t kFirstSyllable = 0xAC00;
// 588 syllables for each initial, the fixed layout of the Unicode Hangul syllable block.
constexpr int kSyllablesPerInitial = 21 * 28;
constexpr int kInitialCount = 19;
// The initial (as its index in the block) with which each tab "가" .. "하" begins.
constexpr int kTabInitials[] = {0, 2, 3, 5, 6, 7, 9, 11, 12, 14, 15, 16, 17, 18};
// Keeps the initials table and the tab count in step; changing one without the other stops the
// build.
static_assert(std::size(kTabInitials) == LookupQueries::kNameTabCount - 1);

// The syllable at the start of the given initial's run, plus offset. For example, syllable(2) is
// U+AC00 + 2 * 588 = U+B098, the first syllable that begins with the initial at index 2.
QChar syllable(int initial, int offset = 0)
{
    return QChar(static_cast<char16_t>(kFirstSyllable + initial * kSyllablesPerInitial + offset));
}

// The first and last syllable of a letter tab.
std::pair<QString, QString> tabRange(int tab)
{
    // Only tabs 0 to 13 are valid here. Tab 0 runs from syllable(0), U+AC00, to syllable(1, 587),
    // U+AC00 + 588 + 587 = U+B097, so it covers initials 0 and 1.
    const int first = kTabInitials[tab];
    // The last letter tab has no next entry, so it runs to the block's last initial, 18. Tab 13
    // therefore ends at U+AC00 + 18 * 588 + 587 = U+D7A3.
    const int next = tab + 1 < static_cast<int>(std::size(kTabInitials)) ? kTabInitials[tab + 1] : kInitialCount;
    return {QString(syllable(first)), QString(syllable(next - 1, kSyllablesPerInitial - 1))};
}

LookupRows run(const Sql& sql)
{
    const hv::ReadRows read = hv::readRows(sql);
    LookupRows out;
    out.ok = read.ok;
    out.error = read.error;
    out.rows.reserve(static_cast<size_t>(read.rows));
    // Row 0 of the read is skipped, and rows 1 to read.rows become rows 0 onward of the result.
    for (int r = 1; r <= read.rows; ++r) {
        std::vector<QString> row(static_cast<size_t>(read.cols));
        for (int c = 0; c < read.cols; ++c)
            row[static_cast<size_t>(c)] = read.at(r, c);
        out.rows.push_back(std::move(row));
    }
    return out;
}

// Each LIKE here names backslash as its escape, which is the form escapeLike produces.
QString like(const QString& column)
{
    return column + QStringLiteral(" LIKE ? ESCAPE '\\'");
}

// The range condition of a name tab on the first character of `column`, with its values
// appended to params; "" for an index outside the tabs.
QString tabCondition(const QString& column, int tab, QVariantList& params)
{
    // An out-of-range tab returns "" and adds no parameters; callers take "" to mean "return no
    // rows".
    if (tab < 0 || tab >= LookupQueries::kNameTabCount)
        return QString();
    // Text compares by code point (SQLite's binary collation over UTF-8).
    const QString first = QStringLiteral("SUBSTR(%1, 1, 1)").arg(column);
    // The catch-all tab takes first characters below tab 0's first syllable or above tab 13's
    // last. An empty name's SUBSTR is '', which sorts below U+AC00, so empty names land here.
    if (tab == LookupQueries::kNameTabCount - 1) {
        params << tabRange(0).first << tabRange(tab - 1).second;
        return QStringLiteral(" AND (%1 < ? OR %1 > ?)").arg(first);
    }
    // low and high are bound in that order, matching the >= and <= placeholders.
    const auto [low, high] = tabRange(tab);
    params << low << high;
    return QStringLiteral(" AND %1 >= ? AND %1 <= ?").arg(first);
}

// The fourth column joins the staff code and staff name with a blank. The LEFT JOIN keeps
// customers with no staff member or an unknown one, and their staff name becomes ''. The address
// lines are joined with a blank even when a line is empty.
const QString kCustomerColumns = QStringLiteral(
    "SELECT CT.CT_CODE, CT.CT_NAME, CT.CT_CEO, COALESCE(CT.CT_FMAN, '') || ' ' || COALESCE(ST.ST_NAME, ''), "
    "CT.CT_PHONE, COALESCE(CT.CT_ADDR1, '') || ' ' || COALESCE(CT.CT_ADDR2, '') "
    "FROM CT LEFT JOIN ST ON CT.CT_FMAN = ST.ST_CODE ");

// The tax mark is the one taxMark gives with a blank for taxable, put in front of PR_CODE: "*" +
// "P01" for PR_TAX '1'.
const QString kProductColumns = QStringLiteral(
    "SELECT PR_PTNO, CASE WHEN PR_TAX = '1' THEN '*' WHEN PR_TAX = '2' THEN '@' ELSE ' ' END || PR_CODE, "
    "PR_NAME, PR_STD, PR_UNT, PR_BCODE, PR_CHANG, PR_MG, PR_CK FROM PR ");

// The customers whose name contains the text, of the group when one is given; the values
// are appended to params.
QString customerWhere(const QString& text, const QString& group, QVariantList& params)
{
    // The name pattern comes first, so a LIKE on a NULL name never matches; empty text gives '%%',
    // which matches every other name.
    QString where = QStringLiteral("WHERE ") + like(QStringLiteral("CT.CT_NAME"));
    params << LookupQueries::likeContains(text);
    if (!group.isEmpty()) {
        where += QStringLiteral(" AND CT.GP_CODE = ?");
        params << group;
    }
    return where;
}

// The order column of the code-book look-up: one of BAS's own columns, else BAS_CODE.
QString basOrder(const QString& order)
{
    // ORDER BY cannot take a bound value, so only these fixed names reach the statement.
    static const QStringList kColumns = {QStringLiteral("BAS_CODE"), QStringLiteral("BS_NAME1"),
                                         QStringLiteral("BS_NAME2"), QStringLiteral("BS_M1"),
                                         QStringLiteral("BS_M2"),    QStringLiteral("BS_M3"),
                                         QStringLiteral("BS_M4")};
    // Case and surrounding blanks are ignored: " bs_name1 " orders by BS_NAME1, and "BS_M5" or ""
    // order by BAS_CODE.
    const QString wanted = order.trimmed().toUpper();
    return kColumns.contains(wanted) ? wanted : QStringLiteral("BAS_CODE");
}

// The "/" prefix switches a text-box search to its second column, such as phone or specification,
// and the rest of the text is searched there.
bool startsWithSlash(const QString& text)
{
    return text.startsWith(QLatin1Char('/'));
}

}  // namespace

QString LookupRows::at(int row, int field) const
{
    // A negative or too-large row, or a negative field, gives "", and so does a field past that
    // row's length.
    if (row < 0 || row >= count() || field < 0)
        return QString();
    const auto& r = rows[static_cast<size_t>(row)];
    return field < static_cast<int>(r.size()) ? r[static_cast<size_t>(field)] : QString();
}

namespace LookupQueries {

const QString kFailureText = QStringLiteral("자료 조회가 실패하였습니다.");
const QString kFailureTitle = QStringLiteral("조회오류");

// A backslash goes before each of the three LIKE special characters: "50%_a\b" becomes
// "50\%\_a\\b", which LIKE with ESCAPE '\' matches literally.
QString escapeLike(const QString& text)
{
    QString out;
    out.reserve(text.size() + 4);
    for (QChar ch : text) {
        if (ch == QLatin1Char('\\') || ch == QLatin1Char('%') || ch == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += ch;
    }
    return out;
}

QString likeContains(const QString& text)
{
    // Empty text gives "%%", which matches every non-NULL value.
    return QLatin1Char('%') + escapeLike(text) + QLatin1Char('%');
}

QString likeStartsWith(const QString& text)
{
    return escapeLike(text) + QLatin1Char('%');
}

QString joinAddress(const QString& line1, const QString& line2)
{
    // A blank goes in only when both lines are non-empty and neither has one at the join. "Main St
    // 5" and "Unit 2" give "Main St 5 Unit 2", while "Main St " and "Unit 2" give "Main St Unit
    // 2".
    const bool blank = !line1.isEmpty() && !line2.isEmpty() && !line1.endsWith(QLatin1Char(' ')) &&
                       !line2.startsWith(QLatin1Char(' '));
    return blank ? line1 + QLatin1Char(' ') + line2 : line1 + line2;
}

QString joinedAddressSql(const QString& line1Column, const QString& line2Column)
{
    const QString first = QStringLiteral("COALESCE(%1, '')").arg(line1Column);
    const QString second = QStringLiteral("COALESCE(%1, '')").arg(line2Column);
    // The SQL form of joinAddress: NULL columns count as '', and SUBSTR(x, -1) is the last
    // character. The multi-argument arg fills every %1 and %2 in one pass, so the two COALESCE
    // expressions are inserted as they are.
    return QStringLiteral("(%1 || CASE WHEN %1 <> '' AND %2 <> '' AND SUBSTR(%1, -1) <> ' ' AND SUBSTR(%2, 1, 1) <> ' ' "
                          "THEN ' ' ELSE '' END || %2)")
        .arg(first, second);
}

// Fourteen letter captions from kTabInitials plus the catch-all caption, so the list has
// kNameTabCount entries in tab order.
QStringList nameTabCaptions()
{
    QStringList tabs;
    for (int i = 0; i < kNameTabCount - 1; ++i)
        tabs << QString(syllable(kTabInitials[i]));
    tabs << QStringLiteral("기타");
    return tabs;
}

// Any PR_TAX other than exactly "1" or "2", including "" or NULL read as "", counts as taxable and
// gets the caller's mark.
QString taxMark(const QString& prTax, const QString& taxableMark)
{
    if (prTax == QLatin1String("1"))
        return QStringLiteral("*");
    if (prTax == QLatin1String("2"))
        return QStringLiteral("@");
    return taxableMark;
}

LookupRows customerSearch(const QString& text, const QString& group, bool hideStatus3)
{
    QVariantList params;
    QString where = customerWhere(text, group, params);
    // COALESCE keeps customers whose status is NULL.
    if (hideStatus3)
        where += QStringLiteral(" AND COALESCE(CT.CT_CK, '') <> '3'");
    return run(Sql(kCustomerColumns + where + QStringLiteral(" ORDER BY CT.CT_NAME"), params));
}

// An invalid tab returns an empty LookupRows without reading. Its ok is true, so it shows as no
// rows, not as a failure.
LookupRows customerTab(const QString& text, const QString& group, int tab)
{
    QVariantList params;
    const QString where = customerWhere(text, group, params);
    // The parameters go in this order: name pattern, then group if any, then the tab range, as the
    // WHERE text places them.
    const QString range = tabCondition(QStringLiteral("CT.CT_NAME"), tab, params);
    if (range.isEmpty())
        return {};
    return run(Sql(kCustomerColumns + where + range + QStringLiteral(" ORDER BY CT.CT_NAME"), params));
}

LookupRows basCodes(const QString& group, const QString& order)
{
    // The group is compared with the first two characters of BAS_CODE, so "B0" matches B001 and
    // B0A, and the group entry itself matches too.
    return run(Sql(QStringLiteral("SELECT BAS_CODE, BS_NAME1 FROM BAS WHERE SUBSTR(BAS_CODE, 1, 2) = ? ORDER BY ")
                       + basOrder(order),
                   {group}));
}

LookupRows basCodes(const QString& group, const QString& order, const QString& nameText)
{
    return run(Sql(QStringLiteral("SELECT BAS_CODE, BS_NAME1 FROM BAS WHERE SUBSTR(BAS_CODE, 1, 2) = ? AND ")
                       + like(QStringLiteral("BS_NAME1")) + QStringLiteral(" ORDER BY ") + basOrder(order),
                   {group, likeContains(nameText)}));
}

LookupRows zipCodes(const QString& dongText)
{
    // The second column carries the lot number (BUNJI) and the third does not. Each part is joined
    // with a blank even when it is empty.
    return run(Sql(QStringLiteral(
                       "SELECT ZIPCODE, "
                       "COALESCE(SIDO, '') || ' ' || COALESCE(GUGUN, '') || ' ' || COALESCE(DONG, '') || ' ' || "
                       "COALESCE(RI, '') || ' ' || COALESCE(BUNJI, ''), "
                       "COALESCE(SIDO, '') || ' ' || COALESCE(GUGUN, '') || ' ' || COALESCE(DONG, '') || ' ' || "
                       "COALESCE(RI, '') "
                       "FROM ZIP WHERE ")
                       + like(QStringLiteral("DONG")) + QStringLiteral(" ORDER BY SEQ"),
                   {likeStartsWith(dongText)}));
}

LookupRows bankAccounts(const QString& owner, const QString& text, bool cards)
{
    // An account without a memo is no card account.
    const QString cardCondition = cards ? QStringLiteral(" AND CTB_MSG = '카드'")
                                        : QStringLiteral(" AND COALESCE(CTB_MSG, '') <> '카드'");
    // The same pattern is bound twice, once for the account number and once for the code; the
    // owner is the first parameter.
    return run(Sql(QStringLiteral("SELECT CTB_CODE, CTB_NAME, CTB_BANK FROM CTB WHERE CT_CODE = ? AND ((")
                       + like(QStringLiteral("CTB_NAME")) + QStringLiteral(") OR (") + like(QStringLiteral("CTB_CODE"))
                       + QStringLiteral("))") + cardCondition + QStringLiteral(" ORDER BY CTB_CODE"),
                   {owner, likeContains(text), likeContains(text)}));
}

LookupRows accounts(const QString& text, const QString& keyPrefix)
{
    // The grouping reads ((name LIKE AND FN_SA set) OR item LIKE) AND optional key LIKE, so the
    // key prefix narrows both branches.
    QString sql = QStringLiteral("SELECT FN_KEY, FN_FIND, FN_NAME FROM FN WHERE ((") + like(QStringLiteral("FN_SNAME"))
                  + QStringLiteral(" AND FN_SA IS NOT NULL) OR (") + like(QStringLiteral("FN_FIND")) + QStringLiteral("))");
    QVariantList params{likeContains(text), likeContains(text)};
    if (!keyPrefix.isEmpty()) {
        sql += QStringLiteral(" AND ") + like(QStringLiteral("FN_KEY"));
        params << likeStartsWith(keyPrefix);
    }
    return run(Sql(sql + QStringLiteral(" ORDER BY FN_KEY"), params));
}

LookupRows staff(const QString& text)
{
    return run(Sql(QStringLiteral("SELECT ST_CODE, ST_NAME, ST_CP FROM ST WHERE ") + like(QStringLiteral("ST_NAME"))
                       + QStringLiteral(" ORDER BY ST_NAME"),
                   {likeContains(text)}));
}

LookupRows products(const QString& text)
{
    // Text "/" alone searches the remainder "", which matches every non-NULL specification.
    if (startsWithSlash(text))
        return run(Sql(kProductColumns + QStringLiteral("WHERE ") + like(QStringLiteral("PR_STD")),
                       {likeContains(text.mid(1))}));
    // Barcode and part number are compared with the full text, not a pattern, and the same value
    // is bound to both.
    return run(Sql(kProductColumns + QStringLiteral("WHERE (") + like(QStringLiteral("PR_NAME"))
                       + QStringLiteral(" OR PR_BCODE = ? OR PR_PTNO = ?)"),
                   {likeContains(text), text, text}));
}

LookupRows productTab(const QString& text, int tab)
{
    QVariantList params{likeContains(text)};
    const QString range = tabCondition(QStringLiteral("PR_NAME"), tab, params);
    if (range.isEmpty())
        return {};
    // The "/" prefix has no special meaning here: the whole text, slash included, is searched in
    // PR_NAME.
    return run(Sql(kProductColumns + QStringLiteral("WHERE ") + like(QStringLiteral("PR_NAME")) + range, params));
}

LookupRows productPicture(const QString& code)
{
    return run(Sql(QStringLiteral("SELECT PR_PIC, PR_NAME, PR_STD, PR_CODE FROM PR WHERE PR_CODE = ?"), {code}));
}

LookupRows customersByText(const QString& text)
{
    const QString columns = QStringLiteral(
        "SELECT CT_CODE, CT_NAME, CT_CEO, CT_PHONE, ") + joinedAddressSql(QStringLiteral("CT_ADDR1"), QStringLiteral("CT_ADDR2")) +
                            QStringLiteral(" FROM CT WHERE ");
    if (startsWithSlash(text))
        return run(Sql(columns + like(QStringLiteral("CT_PHONE")), {likeContains(text.mid(1))}));
    // No parentheses are needed, because the WHERE has only these two alternatives.
    return run(Sql(columns + like(QStringLiteral("CT_NAME")) + QStringLiteral(" OR CT_CODE = ?"),
                   {likeContains(text), text}));
}

LookupRows customersByName(const QString& text)
{
    const QString columns = QStringLiteral("SELECT CT_CODE, CT_NAME, CT_PHONE, CT_ADDR1, CT_ADDR2 FROM CT WHERE ");
    if (startsWithSlash(text))
        return run(Sql(columns + like(QStringLiteral("CT_PHONE")), {likeContains(text.mid(1))}));
    return run(Sql(columns + like(QStringLiteral("CT_NAME")), {likeContains(text)}));
}

LookupRows staffByText(const QString& text)
{
    return run(Sql(QStringLiteral("SELECT ST_CODE, ST_NAME, ST_CP FROM ST WHERE ") + like(QStringLiteral("ST_NAME"))
                       + QStringLiteral(" OR ST_CODE = ?"),
                   {likeContains(text), text}));
}

LookupRows accountsOfOwner(const QString& owner, const QString& text)
{
    // The parentheses keep the owner condition on both LIKE alternatives. The owner is bound last,
    // matching its placeholder's place.
    return run(Sql(QStringLiteral("SELECT CTB_CODE, CTB_NAME, CTB_BANK FROM CTB WHERE (")
                       + like(QStringLiteral("CTB_CODE")) + QStringLiteral(" OR ") + like(QStringLiteral("CTB_NAME"))
                       + QStringLiteral(") AND CT_CODE = ?"),
                   {likeContains(text), likeContains(text), owner}));
}

LookupRows productsByText(const QString& text)
{
    const QString columns =
        QStringLiteral("SELECT PR_CODE, PR_NAME, PR_STD, PR_UNT, PR_TAX, PR_PTNO FROM PR WHERE ");
    if (startsWithSlash(text))
        return run(Sql(columns + like(QStringLiteral("PR_STD")), {likeContains(text.mid(1))}));
    // The full text is also compared for equality with barcode, part number and product code, so
    // it is bound three times after the pattern.
    return run(Sql(columns + QStringLiteral("(") + like(QStringLiteral("PR_NAME"))
                       + QStringLiteral(" OR PR_BCODE = ? OR PR_PTNO = ? OR PR_CODE = ?)"),
                   {likeContains(text), text, text, text}));
}

LookupRows basComboRows(const QString& group, bool byName)
{
    // Sorting by name also sorts by BAS_CODE, so codes with equal names keep a fixed order.
    return run(Sql(QStringLiteral("SELECT BAS_CODE, BS_NAME1, BS_M2 FROM BAS WHERE SUBSTR(BAS_CODE, 1, 2) = ? ORDER BY ") +
                       (byName ? QStringLiteral("BS_NAME1, BAS_CODE") : QStringLiteral("BAS_CODE")),
                   {group}));
}

LookupRows depotRows()
{
    // The depot group A001 is bound as a fixed value.
    return run(Sql(QStringLiteral("SELECT CT_CODE, CT_NAME FROM CT WHERE GP_CODE = ? ORDER BY CT_NAME, CT_CODE"),
                   {QStringLiteral("A001")}));
}

LookupRows productGroupRows()
{
    return run(Sql(QStringLiteral("SELECT BAS_CODE, BS_NAME2 FROM BAS WHERE SUBSTR(BAS_CODE, 1, 2) = ? ORDER BY BAS_CODE"),
                   {QStringLiteral("B0")}));
}

hv::Notice failureNotice(const LookupRows& rows)
{
    // Two carriage returns put the database's reason below the fixed failure text.
    return {kFailureText + QStringLiteral("\r\r") + rows.error, kFailureTitle, hv::MsgIcon::Critical};
}

}  // namespace LookupQueries

}  // namespace lookup
