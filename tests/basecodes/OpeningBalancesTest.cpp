// The opening balances: rows built from entered values, the checks of a save, the balances they
// feed, the bulk grids written by each row's own key, and the level and start-year lock that
// every writer of opening balances and opening stock tests.
#include "basecodes/OpeningBalances.h"
#include "basecodes/OpeningStockEntry.h"

#include "common/Balances.h"
#include "basecodes/OpeningCompanyTest.h"
#include "support/TestSession.h"

#include <functional>

using namespace basecodes;

namespace {

// Fixture for the opening-balance tests. The base class clears BF and BIV, sets level "0" and
// company "1000", then calls SetUpOpening, which adds the customers and products below.
class OpeningBalancesTest : public OpeningCompanyTest {
protected:
    void SetUpOpening() override
    {
        // Customers 0001 and 0002 are the person codes the balance rows use; 0003 is not added.
        // Products P1 and P2 are in class B001 and P3 in B002, which the stock write paths and the
        // class replace depend on.
        run({"INSERT INTO CT (CT_CODE, CT_NAME) VALUES ('0001', '가나상사'), ('0002', '다라상회')",
             "INSERT INTO PR (PR_CODE, PR_NAME, PR_STD, PR_UNT, KIND_CODE) VALUES "
             "('P1', '볼트', 'M8', 'EA', 'B001'), ('P2', '너트', 'M8', 'EA', 'B001'), ('P3', '기계', '', '대', 'B002')"});
    }

    // Builds an entry as the form would fill it. The person and linked boxes count as shown
    // exactly when accountKind gives that caption, so checkEntry and saveEntry see the visibility
    // a user would. The linked code stays empty, so an account that needs one fails at the linked
    // check, as the 11103001 case below does. The names are set to fixed texts.
    BalanceEntry entry(const char* year, const char* account, const char* person, const char* amount)
    {
        BalanceEntry e;
        e.yearText = QString::fromUtf8(year);
        e.account = QString::fromUtf8(account);
        e.accountName = QStringLiteral("계정");
        const AccountKind kind = accountKind(e.account);
        e.personShown = !kind.personCaption.isEmpty();
        e.personCaption = kind.personCaption;
        e.personCode = QString::fromUtf8(person);
        e.personName = QStringLiteral("이름");
        e.linkedShown = !kind.linkedCaption.isEmpty();
        e.linkedCaption = kind.linkedCaption;
        e.amount = QString::fromUtf8(amount);
        return e;
    }

    // Reads the stored amount of one BF row by its key, as the text the database returns.
    QString amountOf(const QString& key)
    {
        return company.scalar(QStringLiteral("SELECT BF_AMT FROM BF WHERE BF_KEY = ?"), {key});
    }

};

// Each case traces one row. The key is year, account, person and linked code joined: "2024" +
// "11105001" + "0001" = "2024111050010001". The person " 0002 " is trimmed to "0002". Accounts
// starting with 1 go to side D; those starting with 2, 3 or 4 go to C. The amount drops commas and
// trailing zeros ("-1,234.50" becomes "-1234.5") and a unit suffix ("12원" becomes "12"), and text
// that is not a number becomes "0".
TEST_F(OpeningBalancesTest, RowsTakeKeySideAndHeadAccountFromTheirValues)
{
    const struct {
        const char* account;
        const char* person;
        const char* linked;
        const char* amount;
        const char* key;
        const char* side;
        const char* storedAmount;
    } cases[] = {
        {"11105001", "0001", "", "1500", "2024111050010001", "D", "1500"},
        {"21101001", "0001", "", "1,500", "2024211010010001", "C", "1500"},  // the number shown
        {"11103001", "", "B01", "-1,234.50", "202411103001B01", "D", "-1234.5"},
        {"40101000", "", "", "12원", "202440101000", "C", "12"},
        {"31101000", " 0002 ", "", "abc", "2024311010000002", "C", "0"},
    };
    for (const auto& c : cases) {
        // The year text "2024 년" is reduced to its digits, as the year check in the loop expects;
        // the two empty arguments stay empty in every case.
        const BfRow r = makeBfRow(QStringLiteral("2024 년"), QString::fromUtf8(c.account), QStringLiteral("이름"),
                                  QString::fromUtf8(c.amount), QString(), QString::fromUtf8(c.person), QString(),
                                  QString::fromUtf8(c.linked));
        EXPECT_EQ(r.key, QString::fromUtf8(c.key)) << c.account;
        EXPECT_EQ(r.side, QString::fromUtf8(c.side)) << c.account;
        EXPECT_EQ(r.amount, QString::fromUtf8(c.storedAmount)) << c.account;
        EXPECT_EQ(r.year, QStringLiteral("2024"));
    }
    // classTotals sums by the account's first digit: assets are 1000 + 250.5 = 1250.5 from both
    // 11105001 rows, liabilities 300 and capital 7, and the 40101000 row of 99 is in none of the
    // three totals checked.
    const std::vector<ListedBalance> listed = {
        {"11105001", "1000"}, {"11105001", "250.5"}, {"21101001", "300"}, {"31101000", "7"}, {"40101000", "99"}};
    const ClassTotals t = classTotals(listed);
    EXPECT_EQ(t.assets, "1250.5");
    EXPECT_EQ(t.liabilities, "300");
    EXPECT_EQ(t.capital, "7");
    // accountTotal adds every listed row of one account, here the same 1000 + 250.5.
    EXPECT_EQ(accountTotal(listed, "11105001"), "1250.5");
}

// accountKind gives a person caption for customer or staff accounts and a linked caption for
// bank-account or fixed-asset accounts; the cash account 11101000 is found with neither, and an
// unknown code reports found as false.
TEST_F(OpeningBalancesTest, AccountKindsAskForPersonAndLinkedCode)
{
    EXPECT_EQ(accountKind("11105001").personCaption, "거 래 처");
    EXPECT_EQ(accountKind("11111000").personCaption, "임 직 원");
    EXPECT_EQ(accountKind("11103001").linkedCaption, "계좌관리");
    EXPECT_EQ(accountKind("12201000").linkedCaption, "고정자산");
    const AccountKind cash = accountKind("11101000");
    EXPECT_TRUE(cash.found);
    EXPECT_TRUE(cash.personCaption.isEmpty());
    EXPECT_TRUE(cash.linkedCaption.isEmpty());
    EXPECT_FALSE(accountKind("99999999").found);
}

// Each case is valid up to the field it breaks, so the expected focus also pins the order: year,
// account, person, linked code, then amount. A two-digit year and a seven-digit account fail. A
// zero amount fails but a negative one passes, and 11106000 and 21102001 need no person. Notices
// are compared with their trailing spaces.
TEST_F(OpeningBalancesTest, ChecksOfASaveInTheirOrder)
{
    const struct {
        BalanceEntry e;
        EntryField focus;
        const char* text;
    } cases[] = {
        {entry("20", "11105001", "0001", "5"), EntryField::Year, "이월년도 입력오류입니다.             "},
        {entry("2024 년", "1110500", "0001", "5"), EntryField::Account, "계정코드 입력오류입니다.             "},
        {entry("2024 년", "11105001", "", "5"), EntryField::Person, "거 래 처 은 필수입력입니다.               "},
        {entry("2024 년", "11103001", "", "5"), EntryField::Linked, "계좌관리 은 필수입력입니다.               "},
        {entry("2024 년", "11105001", "0001", "0"), EntryField::Amount, "이월잔액은 필수입력입니다.                "},
        {entry("2024 년", "11106000", "", "5"), EntryField::None, ""},  // bills: no person needed
        {entry("2024 년", "21102001", "", "5"), EntryField::None, ""},
        {entry("2024 년", "11105001", "0001", "-5"), EntryField::None, ""},
    };
    for (const auto& c : cases) {
        const EntryCheck check = checkEntry(c.e);
        EXPECT_EQ(check.focus, c.focus) << c.e.account.toStdString();
        EXPECT_EQ(check.notice.text, QString::fromUtf8(c.text)) << c.e.account.toStdString();
    }
}

// Two saved rows of customer 0001, a receivable of 1500 on side D and a payable of 400 on side C,
// are read back through CT_BALANCE_AT. Filter "13" gives 1500, "23" gives 400, and an empty filter
// nets them to 1500 - 400 = 1100. BF_BASE_YEAR answers 2024 even for a 2026 date, since 2024 is
// the only year with rows.
TEST_F(OpeningBalancesTest, SavedBalancesFeedTheCustomerBalanceAndTheBaseYear)
{
    EXPECT_EQ(saveEntry(entry("2024 년", "11105001", "0001", "1,500"), QString()).result.outcome,
              WriteResult::Outcome::Written);
    EXPECT_EQ(saveEntry(entry("2024 년", "21101001", "0001", "400"), QString()).result.outcome,
              WriteResult::Outcome::Written);
    EXPECT_EQ(BF_BASE_YEAR("2024-06-30"), "2024");
    EXPECT_EQ(BF_BASE_YEAR("2026-01-01"), "2024");
    EXPECT_EQ(CT_BALANCE_AT("2024-06-30", "0001", "13"), "1500");
    EXPECT_EQ(CT_BALANCE_AT("2024-06-30", "0001", "23"), "400");
    EXPECT_EQ(CT_BALANCE_AT("2024-06-30", "0001", ""), "1100");

    // The bulk grids feed the same balances: 0002 gets a receivable, 0001's is replaced.
    ASSERT_TRUE(bulkApply(kReceivables, "2024 년", {{"0001", "가나상사", "2,000"}, {"0002", "다라상회", "300"},
                                                    {"0003", "없음", "0"}})
                    .written());
    // 0001's receivable reads 2000, not 1500 + 2000, so the grid replaced the saved row instead of
    // adding to it; 0002 gets its 300 as a new row.
    EXPECT_EQ(CT_BALANCE_AT("2024-12-31", "0001", "13"), "2000");
    EXPECT_EQ(CT_BALANCE_AT("2024-12-31", "0002", "13"), "300");
    // A row the grid creates carries the bulk-entry source text in BF_SA and the account's padded
    // name in BF_FNNAME.
    EXPECT_EQ(company.scalar("SELECT BF_SA || '|' || BF_FNNAME FROM BF WHERE BF_KEY = '2024111050010002'"),
              "이월잔액-일괄등록|내              수");
}

TEST_F(OpeningBalancesTest, TextLeftInAHiddenBoxIsNotSaved)
{
    // The cash account hides both boxes, yet the entry still carries person 0001 and linked code
    // OLD. The stored row has key 202411101000 and an empty customer code, name and BF_MA, so
    // hidden values reach neither the key nor the columns.
    BalanceEntry e = entry("2024 년", "11101000", "0001", "700");  // cash: no person, no linked code
    e.linkedCode = QStringLiteral("OLD");
    ASSERT_FALSE(e.personShown);
    ASSERT_TRUE(saveEntry(e, QString()).result.written());
    EXPECT_EQ(company.scalar("SELECT BF_KEY || '|' || BF_CUSTCODE || '|' || BF_CUSTNAME || '|' || BF_MA FROM BF"),
              "202411101000|||");
}

TEST_F(OpeningBalancesTest, AnUpdateReplacesTheSelectedRowAndReportsOneThatIsGone)
{
    ASSERT_TRUE(saveEntry(entry("2024 년", "11105001", "0001", "100"), QString()).result.written());
    // The second argument is the key of the row selected in the list. Saving 0001's row as 0002
    // writes key 2024111050010002 and leaves one row of 250, so the old key is removed, not kept
    // beside the new one.
    const EntrySave moved = saveEntry(entry("2024 년", "11105001", "0002", "250"), "2024111050010001");
    ASSERT_TRUE(moved.result.written());
    EXPECT_EQ(moved.result.key, "2024111050010002");
    EXPECT_EQ(company.scalar("SELECT COUNT(*) || '|' || MAX(BF_AMT) FROM BF"), "1|250.0");
    // Into a key that exists: the duplicate; from a key that is gone: a failure, nothing recreated.
    ASSERT_TRUE(saveEntry(entry("2024 년", "11105001", "0001", "9"), QString()).result.written());
    // Moving row 0002 onto 0001's key, which exists again, gives Duplicate. A selected key that no
    // row has gives Failed, and the count stays 2, so that save neither recreated the missing row
    // nor inserted 0003.
    EXPECT_EQ(saveEntry(entry("2024 년", "11105001", "0001", "9"), "2024111050010002").result.outcome,
              WriteResult::Outcome::Duplicate);
    const EntrySave gone = saveEntry(entry("2024 년", "11105001", "0003", "9"), "2024111050019999");
    EXPECT_EQ(gone.result.outcome, WriteResult::Outcome::Failed);
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM BF"), "2");
}

// bulkCellWrite takes the grid, year, customer code and name, the key of the row behind the cell
// (empty when there is none yet) and the typed text. The first write makes key 2024111050010001.
// The inserted row with BF_MA X gives 0001 a second receivable, and writing by its own key leaves
// the first row at 100.
TEST_F(OpeningBalancesTest, BulkCellsWriteByTheRowsOwnKey)
{
    // 0001 has two receivable rows of 2024: one from the bulk grid, one with a linked code.
    ASSERT_TRUE(bulkCellWrite(kReceivables, "2024 년", "0001", "가나상사", "", "100").written());
    run({"INSERT INTO BF (BF_YYYY, BF_FNKEY, BF_GUBUN, BF_AMT, BF_CUSTCODE, BF_MA, BF_KEY, BF_FN1) VALUES "
         "('2024', '11105001', 'D', 40, '0001', 'X', '2024111050010001X', '111050')"});
    EXPECT_EQ(bulkCellWrite(kReceivables, "2024 년", "0001", "가나상사", "2024111050010001X", "1,250").key,
              "2024111050010001X");
    EXPECT_EQ(amountOf("2024111050010001X"), "1250");
    EXPECT_EQ(amountOf("2024111050010001"), "100");
    // 0 deletes that row only; writing to a row deleted meanwhile is reported.
    ASSERT_TRUE(bulkCellWrite(kReceivables, "2024 년", "0001", "가나상사", "2024111050010001X", "0").written());
    // The "0" removed only the X row, leaving one. The later write to that key is Failed, and its
    // description names the customer code and name.
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM BF"), "1");
    const WriteResult gone = bulkCellWrite(kReceivables, "2024 년", "0001", "가나상사", "2024111050010001X", "5");
    EXPECT_EQ(gone.outcome, WriteResult::Outcome::Failed);
    EXPECT_TRUE(gone.description.contains("0001 가나상사")) << gone.description.toStdString();
    // An empty cell left empty writes nothing; a payable goes to the credit side.
    EXPECT_EQ(bulkCellWrite(kReceivables, "2024 년", "0002", "다라상회", "", "").outcome, WriteResult::Outcome::Nothing);
    ASSERT_TRUE(bulkCellWrite(kPayables, "2024 년", "0002", "다라상회", "", "70").written());
    EXPECT_EQ(company.scalar("SELECT BF_GUBUN || BF_FNNAME FROM BF WHERE BF_FNKEY = '21101001'"), "C원재료  및    상품");
    // Two non-zero rows of one customer make a replace fail as a whole.
    const WriteResult twice = bulkApply(kReceivables, "2024", {{"0001", "a", "1"}, {"0001", "a", "2"}});
    EXPECT_EQ(twice.outcome, WriteResult::Outcome::Duplicate);
    EXPECT_EQ(amountOf("2024111050010001"), "100");
}

// Every writer of opening balances and opening stock, run for one year.
struct WritePath {
    const char* name;
    std::function<WriteResult(const QString& year)> write;
};

// Nine paths over BF and BIV. Keys ending in SEED and P9 are the rows the lock test inserts, so
// the deletes and the own-key cell write target a row that exists. In the start-year run the typed
// save comes first and creates key 202411101000, which the next path then saves as the selected
// row.
std::vector<WritePath> writePaths()
{
    // A cash entry with no person or linked code, so it passes every field check and only the
    // level or the year lock can stop it.
    const auto entryOf = [](const QString& year) {
        BalanceEntry e;
        e.yearText = year + QStringLiteral(" 년");
        e.account = QStringLiteral("11101000");
        e.amount = QStringLiteral("10");
        return e;
    };
    return {
        {"BF save (typed year)", [=](const QString& y) { return saveEntry(entryOf(y), QString()).result; }},
        {"BF save of a selected row",
         [=](const QString& y) { return saveEntry(entryOf(y), y + QStringLiteral("11101000")).result; }},
        {"BF delete", [](const QString& y) { return deleteEntry(y + QStringLiteral("11105001SEED")); }},
        {"BF grid cell, new row", [](const QString& y) { return bulkCellWrite(kReceivables, y, "0002", "다라상회", "", "5"); }},
        {"BF grid cell, own key",
         [](const QString& y) { return bulkCellWrite(kReceivables, y, "0001", "가나", y + "11105001SEED", "5"); }},
        {"BF 적용", [](const QString& y) { return bulkApply(kPayables, y, {{"0001", "가나", "5"}}); }},
        {"BIV F4 save", [](const QString& y) { return saveStockLine(y, "1000", {"P1", "볼트", "", "3", "EA", "10", "", ""}); }},
        {"BIV delete", [](const QString& y) { return deleteStockLine(y + "10001000P9"); }},
        {"BIV 적용", [](const QString& y) {
             return applyClass(y + " 년", "1000", "B001", {{"P2", "너트", "", "4", "EA", "1", "", ""}});
         }},
    };
}

// Both books hold rows of 2024 and 2025, and the notice names 2024 as the start year, so 2025 is
// refused although rows of it exist. Each refused path must leave both tables exactly as in the
// snapshots taken before the loop.
TEST_F(OpeningBalancesTest, OnlyTheStartYearIsWrittenOnEveryWritePath)
{
    run({"INSERT INTO BF (BF_YYYY, BF_FNKEY, BF_GUBUN, BF_AMT, BF_CUSTCODE, BF_MA, BF_KEY, BF_FN1) VALUES "
         "('2024', '11105001', 'D', 1, '0001', 'SEED', '202411105001SEED', '111050'),"
         "('2025', '11105001', 'D', 1, '0001', 'SEED', '202511105001SEED', '111050')",
         "INSERT INTO BIV (BIV_ID, BIV_TYEAR, BIV_SAUP, BIV_HACT, PR_CODE, BIV_QTY) VALUES "
         "('202410001000P9', '2024', '1000', '1000', 'P9', 1), ('202510001000P9', '2025', '1000', '1000', 'P9', 1)"});
    const QString bf = company.scalar("SELECT GROUP_CONCAT(BF_KEY || BF_AMT) FROM BF");
    const QString biv = company.scalar("SELECT GROUP_CONCAT(BIV_ID || BIV_QTY) FROM BIV");
    for (const WritePath& p : writePaths()) {
        SCOPED_TRACE(p.name);
        const WriteResult later = p.write(QStringLiteral("2025"));
        EXPECT_EQ(later.outcome, WriteResult::Outcome::Refused);
        EXPECT_EQ(later.notice.title, "수기이월 불가");
        EXPECT_TRUE(later.notice.text.endsWith("정보화시작 이월년도는 [2024]년입니다.")) << later.notice.text.toStdString();
        EXPECT_EQ(company.scalar("SELECT GROUP_CONCAT(BF_KEY || BF_AMT) FROM BF"), bf);
        EXPECT_EQ(company.scalar("SELECT GROUP_CONCAT(BIV_ID || BIV_QTY) FROM BIV"), biv);
    }
    // For the start year the test asserts only that the lock lets the path through, so an outcome
    // such as Duplicate or Failed after earlier paths changed the tables still passes.
    for (const WritePath& p : writePaths()) {
        SCOPED_TRACE(p.name);
        const WriteResult start = p.write(QStringLiteral("2024"));
        EXPECT_NE(start.outcome, WriteResult::Outcome::Refused) << start.notice.text.toStdString();
    }
}

// With level "1" every path is refused with the permission notice, even for the start year, and
// both tables stay empty.
TEST_F(OpeningBalancesTest, EveryWritePathNeedsLevelZero)
{
    session->gWorkLevel = QStringLiteral("1");
    for (const WritePath& p : writePaths()) {
        SCOPED_TRACE(p.name);
        const WriteResult r = p.write(QStringLiteral("2024"));
        EXPECT_EQ(r.outcome, WriteResult::Outcome::Refused);
        EXPECT_EQ(r.notice.text, "기초관리부분은 [레벨 0]만 작업가능합니다. 권한을 변경바랍니다.            ");
        EXPECT_EQ(r.notice.title, "권한오류");
    }
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM BF"), "0");
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM BIV"), "0");
}

// While BF is empty no year is locked. After one 2031 row, 2030 is locked and 2031 is free with or
// without " 년". The Stock book for 2030 is still free because BIV has no rows, so each book is
// locked by its own table.
TEST_F(OpeningBalancesTest, AnyYearMayBeWrittenWhileTheTableIsEmpty)
{
    EXPECT_FALSE(yearLock(Book::Balances, "2031 년").has_value());
    ASSERT_TRUE(saveEntry(entry("2031 년", "11101000", "", "10"), QString()).result.written());
    EXPECT_TRUE(yearLock(Book::Balances, "2030 년").has_value());
    EXPECT_FALSE(yearLock(Book::Balances, "2031").has_value());
    EXPECT_FALSE(yearLock(Book::Stock, "2030").has_value());
}

}  // namespace
