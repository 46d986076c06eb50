/*
 * Tests the lookup::LookupQueries reads against the LookupBook fixture's database. Most searches
 * are driven from one table of cases, and each case's first result column is compared with the
 * codes it should find. Other tests build their own customers to cover every Hangul name tab, and
 * check LIKE escaping, account headings and key prefixes, and the exact columns of sample rows.
 * Address joining is checked in both C++ and SQL, and a read on a closed database must report an
 * error rather than an empty result.
 */
#include "support/LookupBook.h"

#include "common/DbRead.h"
#include "data/VornDBPro.h"
#include "lookup/LookupQueries.h"
#include "support/TestSession.h"

#include <functional>
#include <map>

namespace {

using Queries = LookupBook;

// One search row of the table: what labels failure messages, and read defers the query so it runs
// inside the checking loop.
struct SearchCase {
    const char* what;
    std::function<lookup::LookupRows()> read;
    QStringList expected;  // column 0
    // When false, the query's row order is not checked: both the expected and the actual codes are
    // sorted before comparing.
    bool ordered;          // the read has a sort order
};

// Builds a QStringList from UTF-8 literals so the Hangul in the source is decoded correctly; an
// empty initializer gives an empty list.
QStringList L(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* s : items)
        out << QString::fromUtf8(s);
    return out;
}

}  // namespace

TEST_F(Queries, LikeWildcardsInTypedTextAreEscaped)
{
    // Percent, underscore and backslash each get a backslash in front, and the apostrophe is left
    // alone: "50%_a\b'" becomes "50\%\_a\\b'".
    EXPECT_EQ(lookup::LookupQueries::escapeLike(QStringLiteral("50%_a\\b'")), QStringLiteral("50\\%\\_a\\\\b'"));
    EXPECT_EQ(lookup::LookupQueries::likeContains(QStringLiteral("가")), QStringLiteral("%가%"));
    // likeStartsWith escapes first and then appends the wildcard, so a typed "%" becomes "\%%" and
    // matches only a literal percent sign at the start.
    EXPECT_EQ(lookup::LookupQueries::likeStartsWith(QStringLiteral("%")), QStringLiteral("\\%%"));
}

TEST_F(Queries, SearchesFindWhatWasTyped)
{
    using namespace lookup::LookupQueries;
    // Each wildcard-character case expects exactly one customer, which shows that the typed
    // character was matched literally. The "1; DROP TABLE BAS" order is not a recognised column,
    // and it yields the same rows in code order as "BAS_CODE".
    const SearchCase cases[] = {
        // Customer look-up: name fragment, ordered by name.
        {"korean fragment", [] { return customerSearch("가", "", false); }, L({"C001", "C002"}), true},
        {"empty text lists all", [] { return customerSearch("", "A001", false); }, L({"1000", "D001"}), true},
        {"percent is a character", [] { return customerSearch("%", "", false); }, L({"C004"}), true},
        {"underscore is a character", [] { return customerSearch("_", "", false); }, L({"C005"}), true},
        {"apostrophe", [] { return customerSearch("O'B", "", false); }, L({"C006"}), true},
        {"backslash", [] { return customerSearch("\\", "", false); }, L({"C011"}), true},
        {"group filter", [] { return customerSearch("", "A003", false); }, L({"C006", "C003"}), true},
        {"status 3 hidden, no status kept", [] { return customerSearch("나", "", true); }, L({"C001", "C003"}), true},
        {"status 3 shown without E", [] { return customerSearch("가람", "", false); }, L({"C002"}), true},
        // Name tabs: the status filter is not applied.
        {"tab 가", [] { return customerTab("", "", 0); }, L({"C001", "C002"}), true},
        {"tab 하 includes 희", [] { return customerTab("", "", 13); }, L({"C007"}), true},
        {"tab 기타", [] { return customerTab("", "A002", 14); }, L({"C004", "C005", "C010", "C009", "C008"}), true},
        {"tab with text", [] { return customerTab("람", "", 0); }, L({"C002"}), true},
        // Code book.
        {"group by name", [] { return basCodes("ZN", "BS_NAME1", "광"); }, L({"ZN05"}), true},
        {"group order by code", [] { return basCodes("F5", "BAS_CODE"); }, L({"F51", "F52", "F53", "F54", "F5Z"}), true},
        {"unknown order falls back to code", [] { return basCodes("F5", "1; DROP TABLE BAS"); },
         L({"F51", "F52", "F53", "F54", "F5Z"}), true},
        // Combo fillers.
        {"combo code book by code", [] { return basComboRows("F5", false); }, L({"F51", "F52", "F53", "F54", "F5Z"}), true},
        {"combo depots by name", [] { return depotRows(); }, L({"1000", "D001"}), true},
        // Postal codes: the district begins with the text.
        {"zip prefix", [] { return zipCodes("산"); }, L({"463-010"}), true},
        {"zip all", [] { return zipCodes(""); }, L({"135-080", "135-081", "463-010", "445-100"}), true},
        // Bank accounts of one owner: cards apart; an account without memo is no card.
        {"accounts no cards", [] { return bankAccounts("1000", "", false); }, L({"B01", "B03"}), true},
        {"accounts cards", [] { return bankAccounts("1000", "", true); }, L({"B02"}), true},
        {"account number fragment", [] { return bankAccounts("1000", "_1%", false); }, L({"B03"}), true},
        {"account code fragment", [] { return bankAccounts("1000", "B0", false); }, L({"B01", "B03"}), true},
        // Staff by name.
        {"staff", [] { return staff("김"); }, L({"S002", "S001"}), true},
        {"staff underscore", [] { return staff("_"); }, L({"S003"}), true},
        // Products: name fragment, barcode and part number whole; "/" searches specifications.
        {"product name", [] { return products("사과"); }, L({"PT-1", "PT-2"}), false},
        {"product part number", [] { return products("PT-3"); }, L({"PT-3"}), false},
        {"product partial part number", [] { return products("PT"); }, L({}), false},
        {"product code not compared", [] { return products("P001"); }, L({}), false},
        {"product specification", [] { return products("/box"); }, L({"PT-1"}), false},
        {"product percent", [] { return products("%"); }, L({""}), false},
        {"product tab 하 includes 희", [] { return productTab("", 13); }, L({""}), false},
        {"product tab 바", [] { return productTab("", 5); }, L({"PT-3"}), false},
        // Text-box searches.
        {"customer text: name or code", [] { return customersByText("C001"); }, L({"C001", "C009"}), false},
        {"customer text: phone", [] { return customersByText("/555"); }, L({"C002"}), false},
        {"customer text: status 3 found", [] { return customersByText("가람"); }, L({"C002"}), false},
        {"customer by name: no code", [] { return customersByName("C001"); }, L({"C009"}), false},
        {"staff text: code", [] { return staffByText("S002"); }, L({"S002"}), false},
        {"staff text: name", [] { return staffByText("영업"); }, L({"S001"}), false},
        {"owner accounts, cards too", [] { return accountsOfOwner("1000", "-"); }, L({"B01", "B02"}), false},
        {"other owner", [] { return accountsOfOwner("C001", ""); }, L({"B10"}), false},
        {"product text: code", [] { return productsByText("P003"); }, L({"P003"}), false},
        {"product text: barcode", [] { return productsByText("8802"); }, L({"P002"}), false},
        {"product text: apostrophe", [] { return productsByText("'"); }, L({}), false},
    };
    // ASSERT_TRUE ends the whole test at the first failed read and names that case. Wrong rows
    // only fail the case through EXPECT_EQ.
    for (const SearchCase& c : cases) {
        const lookup::LookupRows rows = c.read();
        ASSERT_TRUE(rows.ok) << c.what << ": " << rows.error.toStdString();
        QStringList expected = c.expected;
        // Only unordered cases are sorted; sortedFirstColumn sorts the actual side the same way.
        if (!c.ordered)
            expected.sort();
        EXPECT_EQ(c.ordered ? firstColumn(rows) : sortedFirstColumn(rows), expected) << c.what;
    }
}

TEST_F(Queries, EveryHangulSyllableIsUnderTheTabOfItsConsonant)
{
    // The tab of each of the 19 initial consonants in the order of the syllable block
    // (ㄱ ㄲ ㄴ ㄷ ㄸ ㄹ ㅁ ㅂ ㅃ ㅅ ㅆ ㅇ ㅈ ㅉ ㅊ ㅋ ㅌ ㅍ ㅎ): a tense consonant goes with its plain one.
    const QString tabOfInitial = QStringLiteral("가가나다다라마바바사사아자자차카타파하");
    const QStringList captions = lookup::LookupQueries::nameTabCaptions();
    ASSERT_EQ(captions.size(), lookup::LookupQueries::kNameTabCount);
    // The first 14 captions are the plain-consonant tabs in order. Index 14 is used elsewhere as
    // 기타.
    ASSERT_EQ(captions.mid(0, 14).join(QString()), QStringLiteral("가나다라마바사아자차카타파하"));

    // Per initial its first and last syllable (가 and 깋 for ㄱ), named "<syllable>상사".
    std::map<QString, QStringList> expected;  // tab caption -> customer codes
    // Running number that makes customer codes unique across both loops.
    int n = 0;
    for (int initial = 0; initial < 19; ++initial) {
        // Each initial spans 21 vowels × 28 finals = 588 syllables, so offset 0 is the first and
        // 587 the last. For initial 0 that gives 0xAC00 (가) and 0xAE4B (깋). For initial 18 it
        // gives 0xD558 (하) and 0xD7A3 (힣), the end of the block.
        for (int offset : {0, 21 * 28 - 1}) {
            const QChar first(static_cast<char16_t>(0xAC00 + initial * 21 * 28 + offset));
            // Zero-pads n to three digits: n = 1 gives "K001".
            const QString code = QStringLiteral("K%1").arg(++n, 3, 10, QLatin1Char('0'));
            // Every customer built here goes into group A009, and customerTab below filters on
            // A009, so fixture customers in other groups stay out of the counts.
            ASSERT_TRUE(customer(code, QString(first) + QStringLiteral("상사"), QStringLiteral("A009"), "1", ""));
            expected[QString(tabOfInitial.at(initial))] << code;
        }
    }
    // 기타: loose jamo, a hanja, the jamo after the block, a leading blank.
    for (const QString& other : {QStringLiteral("ㄱ상사"), QStringLiteral("韓상사"), QString(QChar(0xD7B0)) + "상사",
                                 QStringLiteral(" 상사")}) {
        const QString code = QStringLiteral("K%1").arg(++n, 3, 10, QLatin1Char('0'));
        ASSERT_TRUE(customer(code, other, QStringLiteral("A009"), "1", ""));
        expected[QStringLiteral("기타")] << code;
    }

    // expected[...] inserts an empty list for any caption that got no customers, so such a tab
    // must return no rows at all.
    for (int tab = 0; tab < lookup::LookupQueries::kNameTabCount; ++tab) {
        const lookup::LookupRows rows = lookup::LookupQueries::customerTab(QString(), QStringLiteral("A009"), tab);
        ASSERT_TRUE(rows.ok) << rows.error.toStdString();
        QStringList want = expected[captions.at(tab)];
        want.sort();
        EXPECT_EQ(sortedFirstColumn(rows), want) << captions.at(tab).toStdString();
    }
}

TEST_F(Queries, AccountSearchSkipsHeadingsByNameAndHonoursTheKeyPrefix)
{
    // "당좌자산" is a heading: not found by its name, but its accounts are found by their item.
    const lookup::LookupRows byItem = lookup::LookupQueries::accounts(QStringLiteral("당좌자산"), QString());
    // The heading's own name is searched, so any rows found come from its accounts matching by
    // item.
    ASSERT_TRUE(byItem.ok);
    ASSERT_GT(byItem.count(), 0);
    // 11100000 is the heading itself and must be left out; 11101000 is one of its accounts.
    EXPECT_FALSE(firstColumn(byItem).contains(QStringLiteral("11100000")));
    EXPECT_TRUE(firstColumn(byItem).contains(QStringLiteral("11101000")));

    const lookup::LookupRows all = lookup::LookupQueries::accounts(QStringLiteral("예금"), QString());
    // The second argument keeps only account codes that begin with "111030".
    const lookup::LookupRows prefixed = lookup::LookupQueries::accounts(QStringLiteral("예금"), QStringLiteral("111030"));
    ASSERT_TRUE(all.ok && prefixed.ok);
    EXPECT_EQ(firstColumn(prefixed), QStringList({QStringLiteral("11103000"), QStringLiteral("11103001")}));
    // Shows the prefix really narrows the search rather than the name alone giving two rows.
    EXPECT_GT(all.count(), prefixed.count());
}

TEST_F(Queries, RowsCarryTheColumnsTheWindowsShow)
{
    // The expected row is code, name, representative, the staff code and name joined by a blank,
    // phone, and both address lines joined.
    const lookup::LookupRows ct = lookup::LookupQueries::customerSearch(QStringLiteral("가나"), QString(), false);
    ASSERT_EQ(ct.count(), 1);
    EXPECT_EQ(ct.rows[0], (std::vector<QString>{"C001", "가나상사", "김대표", "S001 김영업", "02-111-2222",
                                                "서울 강남구 역삼동 1"}));

    const lookup::LookupRows zip = lookup::LookupQueries::zipCodes(QStringLiteral("역삼2"));
    ASSERT_EQ(zip.count(), 1);
    EXPECT_EQ(zip.rows[0], (std::vector<QString>{"135-081", "서울 강남구 역삼2동  20", "서울 강남구 역삼2동 "}));

    const lookup::LookupRows pr = lookup::LookupQueries::products(QStringLiteral("사과"));
    ASSERT_EQ(pr.count(), 2);
    // Column 1 carries a one-character mark before the product code (" ", "*" or "@"). The codes
    // are sorted because products has no order.
    QStringList codes = {pr.at(0, 1), pr.at(1, 1)};
    codes.sort();
    EXPECT_EQ(codes, QStringList({QStringLiteral(" P001"), QStringLiteral("*P002")}));
    EXPECT_EQ(lookup::LookupQueries::products(QStringLiteral("배")).at(0, 1), QStringLiteral("@P003"));

    const lookup::LookupRows text = lookup::LookupQueries::customersByText(QStringLiteral("가나"));
    ASSERT_EQ(text.count(), 1);
    EXPECT_EQ(text.at(0, 4), QStringLiteral("서울 강남구 역삼동 1"));  // the two lines, one blank between
}

// Address line 1 is typed now, not only filled from the postal look-up with its trailing blank:
// a blank goes between the lines where neither brings one, in C++ and in SQL alike.
TEST_F(Queries, AddressLinesJoinWithABlankBetween)
{
    const struct {
        const char *line1, *line2, *joined;
    } cases[] = {
        {"서울특별시 중구 세종대로 110", "3층", "서울특별시 중구 세종대로 110 3층"},
        {"서울 강남구 역삼2동 ", "20", "서울 강남구 역삼2동 20"},  // as the postal look-up fills it
        {"서울 강남구", " 역삼동", "서울 강남구 역삼동"},
        {"서울 강남구 ", "", "서울 강남구 "},
        {"", "3층", "3층"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const QString line1 = QString::fromUtf8(c.line1), line2 = QString::fromUtf8(c.line2);
        // Labels any failure inside this iteration with the expected joined text.
        SCOPED_TRACE(c.joined);
        EXPECT_EQ(lookup::LookupQueries::joinAddress(line1, line2), QString::fromUtf8(c.joined));
        // Runs the SQL form over the same two values, bound as parameters and named a and b by the
        // inner SELECT, so both forms must agree on every case.
        const hv::ReadRows r = hv::readRows(
            Sql(QStringLiteral("SELECT ") + lookup::LookupQueries::joinedAddressSql(QStringLiteral("a"), QStringLiteral("b")) +
                    QStringLiteral(" FROM (SELECT ? AS a, ? AS b)"),
                {line1, line2}));
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(r.at(1, 0), QString::fromUtf8(c.joined));
    }
}

TEST_F(Queries, AFailedReadIsNotAnEmptyResult)
{
    // Closing the session's database makes the following reads fail.
    session->gDBPro->DBClose();
    const lookup::LookupRows rows = lookup::LookupQueries::customerSearch(QString(), QString(), false);
    // A failed read must be told apart from an empty result: ok is false, the error text is set
    // and no rows come back.
    EXPECT_FALSE(rows.ok);
    EXPECT_FALSE(rows.error.isEmpty());
    EXPECT_EQ(rows.count(), 0);
    // The text-box product search reports the failure the same way.
    EXPECT_FALSE(lookup::LookupQueries::productsByText(QStringLiteral("x")).ok);
}
