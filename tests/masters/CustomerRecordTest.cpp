// Customer record rules on a new company: automatic and manual codes, the business number, the
// own-company code rule, the save that reads its code back and the guarded delete.
#include "data/VornDBPro.h"
#include "lookup/Prices.h"
#include "masters/CustomerRecord.h"
#include "masters/CustomerSubRecords.h"
#include "support/DecimalCompare.h"
#include "support/CustomerBook.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

using namespace masters;

namespace {

// Sets the own-company code to 1000 after the base setup; the tests below treat 1000 as the own
// company, which already exists in CT.
class CustomerRecordTest : public CustomerBook {
protected:
    void SetUp() override
    {
        CustomerBook::SetUp();
        session->gComCode = QStringLiteral("1000");
    }

    // Builds a record that passes every check: a name, a group (A002 unless given), CT_CL 0 and
    // CT_CK 1.
    static Record named(const QString& code, const QString& name, const QString& group = QStringLiteral("A002"))
    {
        Record r;
        r[CT_CODE] = code;
        r[CT_NAME] = name;
        r[GP_CODE] = group;
        r[CT_CL] = QStringLiteral("0");
        r[CT_CK] = QStringLiteral("1");
        return r;
    }
    QString count(const QString& table, const QString& code)
    {
        // The table name is spliced into the text, while the code is bound as a parameter.
        return company.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CT_CODE = ?").arg(table), {code});
    }

};

TEST_F(CustomerRecordTest, AutomaticCodesFollowTheNumericMaximumAtTheConfiguredLength)
{
    // With only 1000 in CT, the next code is 1000 + 1 = 1001, four digits.
    EXPECT_EQ(NextAutoCode(), "1001");  // only the own company "1000"
    // Text comparison would call "999" the greatest; the numbers say 1000.
    ASSERT_TRUE(company.exec("INSERT INTO CT (CT_CODE, CT_NAME) VALUES ('999', 'x'), ('A77', 'letters')"));
    EXPECT_EQ(NextAutoCode(), "1001");
    ASSERT_TRUE(company.exec("INSERT INTO CT (CT_CODE, CT_NAME) VALUES ('9999', 'nines')"));
    // 9999 + 1 = 10000 needs five digits, so the code grows past the configured length instead of
    // wrapping.
    EXPECT_EQ(NextAutoCode(), "10000");  // one digit more once the digits run over
    ASSERT_TRUE(company.exec("DELETE FROM CT"));
    // An empty table starts from 1, padded with zeros to four digits.
    EXPECT_EQ(NextAutoCode(), "0001");
    session->gCTCodeLen = 5;
    ASSERT_TRUE(company.exec("INSERT INTO CT (CT_CODE, CT_NAME) VALUES ('00041', 'a'), ('00007', 'gap below')"));
    // At length 5 the maximum is 41, so the next code is 00042; the gap at 00007 is not reused.
    EXPECT_EQ(NextAutoCode(), "00042");
}

TEST_F(CustomerRecordTest, AnAutomaticInsertReadsItsCodeBackSoASecondSaveUpdatesThatRow)
{
    Record rec = named(AutoCodePlaceholder(), QStringLiteral("새거래처"));
    // A false result means no refusal; the same convention holds for each Check function below.
    ASSERT_FALSE(CheckRecord(rec, QString()));
    // An empty original code makes Save insert, and the result carries the code it assigned.
    const SaveResult first = Save(rec, QString());
    ASSERT_TRUE(first.ok) << first.error.toStdString();
    EXPECT_EQ(first.code, "1001");
    rec[CT_NAME] = QStringLiteral("바뀐이름");
    // Passing the returned code makes the second Save update that row, so CT holds one customer
    // besides 1000, with the new name.
    const SaveResult second = Save(rec, first.code);
    ASSERT_TRUE(second.ok) << second.error.toStdString();
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM CT WHERE CT_CODE <> '1000'"), "1");
    EXPECT_EQ(company.scalar("SELECT CT_NAME FROM CT WHERE CT_CODE = '1001'"), "바뀐이름");
}

TEST_F(CustomerRecordTest, ManualCodesAreCheckedForLengthAndUse)
{
    session->gCTCodeMode = QStringLiteral("수동");
    struct Case {
        const char* code;
        const char* title;  // "" when accepted
        bool clears;
    };
    // With manual codes the length is 4: blank codes fail as code errors, 3 and 5 digits fail as
    // length errors, and 1000 fails as already in use. Only the use refusal also clears the code.
    const Case cases[] = {
        {"", "코드오류", false}, {"  ", "코드오류", false}, {"123", "길이오류", false},
        {"12345", "길이오류", false}, {"1000", "중복오류", true}, {"1001", "", false},
    };
    for (const Case& c : cases) {
        const auto refusal = CheckCode(QString::fromUtf8(c.code));
        if (*c.title == 0) {
            EXPECT_FALSE(refusal) << c.code;
            continue;
        }
        ASSERT_TRUE(refusal) << c.code;
        EXPECT_EQ(refusal->notice.title, QString::fromUtf8(c.title)) << c.code;
        EXPECT_EQ(refusal->clearCode, c.clears) << c.code;
        EXPECT_EQ(refusal->focus, Focus::Code);
    }
    // The use refusal names the code and the name of the customer that holds it.
    EXPECT_EQ(CheckCode("1000")->notice.text, "[1000] 코드는 이미 [" + company.scalar("SELECT CT_NAME FROM CT WHERE CT_CODE = '1000'") + "] 에서 사용중입니다.");

    // A manual code is kept as typed, leading zeros included, but must be worth more than "1000".
    Record low = named(QStringLiteral("0999"), QStringLiteral("낮은코드"));
    // 0999 is kept as typed, but it is worth 999, below the own code 1000, so it is refused.
    const auto own = CheckRecord(low, QString());
    ASSERT_TRUE(own);
    EXPECT_EQ(own->notice.text, "거래처코드는 [1000] 보다 큰 코드로 생성되어야 합니다.");
    Record ok = named(QStringLiteral("2001"), QStringLiteral("수동"));
    ASSERT_FALSE(CheckRecord(ok, QString()));
    ASSERT_TRUE(Save(ok, QString()).ok);
    // Saving the same manual code a second time fails and reports an error text.
    const SaveResult dup = Save(ok, QString());
    EXPECT_FALSE(dup.ok);
    EXPECT_FALSE(dup.error.isEmpty());
    // Editing the own company passes the own-company rule.
    Record self = named(QStringLiteral("1000"), QStringLiteral("자사"));
    // When the record being edited is 1000 itself, the own-company rule does not apply.
    EXPECT_FALSE(CheckRecord(self, QStringLiteral("1000")));
}

TEST_F(CustomerRecordTest, BusinessNumbersAreValidatedAndStoredWithHyphens)
{
    struct Case {
        const char* typed;
        const char* stored;  // nullptr: refused
    };
    // Blank input is accepted and stored empty. Ten valid digits are stored in a 3-2-5 hyphen
    // pattern, whether typed with or without hyphens. A changed last digit, or nine or eleven
    // digits, is refused.
    const Case cases[] = {
        {"", ""},
        {"   ", ""},
        {"1018151311", "101-81-51311"},
        {"101-81-51311", "101-81-51311"},
        {"9999999999", "999-99-99999"},
        {"1018151312", nullptr},   // wrong check digit
        {"101815131", nullptr},    // nine digits
        {"10181513110", nullptr},  // eleven digits
    };
    for (const Case& c : cases) {
        Record rec = named(AutoCodePlaceholder(), QStringLiteral("번호"));
        rec[CT_NO] = QString::fromUtf8(c.typed);
        const auto refusal = CheckRecord(rec, QString());
        if (!c.stored) {
            ASSERT_TRUE(refusal) << c.typed;
            EXPECT_EQ(refusal->notice.text, "사업자등록번호가 올바르지 않습니다.");
            EXPECT_EQ(refusal->focus, Focus::RegNo);
        } else {
            EXPECT_FALSE(refusal) << c.typed;
            // CheckRecord rewrites CT_NO in the record to its stored form.
            EXPECT_EQ(rec[CT_NO], QString::fromUtf8(c.stored)) << c.typed;
        }
    }
    ASSERT_TRUE(company.exec("INSERT INTO CT (CT_CODE, CT_NAME, CT_NO) VALUES ('2002', '먼저', '101-81-51311')"));
    // A number already held by 2002 gives a notice that lists that code; a number no one holds
    // gives none.
    const auto dup = RegNoDuplicateNotice(QStringLiteral("101-81-51311"));
    ASSERT_TRUE(dup);
    EXPECT_EQ(dup->title, "중복사업자 확인");
    EXPECT_TRUE(dup->text.contains(QStringLiteral("  코   드 : 2002")));
    EXPECT_FALSE(RegNoDuplicateNotice(QStringLiteral("999-99-99999")));
}

TEST_F(CustomerRecordTest, RequiredValuesAndTheCreditLimit)
{
    // A name of blanks counts as missing.
    Record noName = named(AutoCodePlaceholder(), QStringLiteral("   "));
    EXPECT_EQ(CheckRecord(noName, QString())->notice.text, "거래처명은 필수입력코드입니다.");
    Record noGroup = named(AutoCodePlaceholder(), QStringLiteral("이름"), QString());
    EXPECT_EQ(CheckRecord(noGroup, QString())->notice.text, "거래처그룹은 필수입력코드입니다.");
    EXPECT_EQ(CreditLimitValue("1500000"), "1500000");
    // Text that is not a number gives 0; "12.5만" keeps its leading number, 12.5.
    EXPECT_EQ(CreditLimitValue("abc"), "0");
    EXPECT_EQ(CreditLimitValue("12.5만"), "12.5");
    // Status 0 and an empty status both map to 1; other values are kept.
    EXPECT_EQ(StatusNumber("0"), 1);
    EXPECT_EQ(StatusNumber(""), 1);
    EXPECT_EQ(StatusNumber("3"), 3);
}

TEST_F(CustomerRecordTest, ANameWithAQuoteIsStoredAsTyped)
{
    Record rec = named(AutoCodePlaceholder(), QStringLiteral("O'Neil 상사"));
    ASSERT_FALSE(CheckRecord(rec, QString()));
    const SaveResult r = Save(rec, QString());
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // The quote comes back unchanged, read with the code bound as a parameter.
    EXPECT_EQ(company.scalar("SELECT CT_NAME FROM CT WHERE CT_CODE = ?", {r.code}), "O'Neil 상사");
}

TEST_F(CustomerRecordTest, AnUpdateKeepsCodeAndRegistrationNumberAndTheQuickScopeKeepsLinks)
{
    ASSERT_TRUE(company.exec("INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_JN, CT_LINK, CT_DATE) "
                             "VALUES ('2003', '원래', 'A003', '1234', 'EXT', '2024-01-02')"));
    Record rec = *Load(QStringLiteral("2003"));
    rec[CT_CODE] = QStringLiteral("9998");
    rec[CT_JN] = QStringLiteral("changed");
    rec[CT_LINK] = QString();
    rec[CT_NAME] = QStringLiteral("새이름");
    // In the quick scope, only the name changes: the code, CT_JN, CT_LINK, CT_DATE and the group
    // keep their stored values.
    ASSERT_TRUE(Save(rec, QStringLiteral("2003"), Scope::Quick).ok);
    EXPECT_EQ(company.scalar("SELECT CT_NAME || CT_JN || CT_LINK || CT_DATE || GP_CODE FROM CT WHERE CT_CODE = '2003'"),
              "새이름1234EXT2024-01-02A003");
    // The window scope writes CT_LINK, so the emptied link is stored.
    ASSERT_TRUE(Save(rec, QStringLiteral("2003"), Scope::Window).ok);
    EXPECT_EQ(company.scalar("SELECT COALESCE(CT_LINK, '') FROM CT WHERE CT_CODE = '2003'"), "");
    // An original code that is not in CT makes the update fail with the not-found text.
    const SaveResult gone = Save(rec, QStringLiteral("7777"));
    EXPECT_FALSE(gone.ok);
    EXPECT_EQ(gone.error, "거래처가 존재하지 않습니다.");
}

TEST_F(CustomerRecordTest, DeleteIsRefusedWhileAnythingUsesTheCustomer)
{
    struct Case {
        const char* fixture;
        const char* use;
    };
    // Each fixture makes one table refer to 3000, and the label that Delete must report for it.
    // The last one refers to 3000's account BK0001 through AC_LINK only, while AC_CTCODE names
    // 1000.
    const Case cases[] = {
        {"INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_CTCODE) VALUES ('V1', '13', 'J', '0', '3000')", "매출·매입전표"},
        {"INSERT INTO mPE (PE_ID, PE_GU, PE_CTCODE) VALUES ('M1', '12', '3000')", "견적·발주서"},
        {"INSERT INTO AC (AC_ID, AC_NO, AC_CTCODE) VALUES ('A1', 1, '3000')", "결제전표"},
        {"INSERT INTO TM (TM_ID, TM_CTCODE) VALUES ('T1', '3000')", "세금계산서"},
        {"INSERT INTO BF (BF_KEY, BF_CUSTCODE) VALUES ('K1', '3000')", "기초이월"},
        {"INSERT INTO BIV (BIV_ID, BIV_CTCODE) VALUES ('B1', '3000')", "기초재고"},
        {"INSERT INTO BIV (BIV_ID, BIV_HACT) VALUES ('B2', '3000')", "기초재고"},  // a depot's opening stock
        {"INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE) VALUES ('V9', 1, '3000')", "재고"},
        {"INSERT INTO CTB (CT_CODE, CTB_CODE) VALUES ('3000', 'BK0001'); "
         "INSERT INTO AC (AC_ID, AC_NO, AC_CTCODE, AC_LINK) VALUES ('A2', 1, '1000', 'BK0001')", "결제전표(계좌)"},
    };
    for (const Case& c : cases) {
        // The customer and its CTP row are inserted again each round, because the cleanup at the
        // end of the loop deletes them.
        ASSERT_TRUE(company.exec("INSERT INTO CT (CT_CODE, CT_NAME) VALUES ('3000', '사용중')"));
        ASSERT_TRUE(company.exec("INSERT INTO CTP (CT_CODE, CTP_ID) VALUES ('3000', '3000P')"));
        // Fixtures with two statements are split on "; " and run one at a time.
        for (const QString& stmt : QString::fromUtf8(c.fixture).split(QStringLiteral("; ")))
            ASSERT_TRUE(company.exec(stmt)) << company.lastError().toStdString();
        const DeleteResult r = Delete(QStringLiteral("3000"));
        EXPECT_EQ(r.outcome, DeleteOutcome::InUse) << c.use;
        EXPECT_TRUE(r.uses.contains(QString::fromUtf8(c.use))) << c.use << " " << r.uses.join(",").toStdString();
        // A refused delete leaves both the customer and its CTP row.
        EXPECT_EQ(count("CT", "3000"), "1") << c.use;
        EXPECT_EQ(count("CTP", "3000"), "1") << c.use;
        EXPECT_TRUE(DeleteRefusedNotice(r).text.startsWith(QStringLiteral("전표구성중인 거래처는 삭제가 불가능합니다.")));
        // Empties every table a fixture can touch, so the next case starts with no use left over.
        for (const char* t : {"PE", "mPE", "AC", "TM", "BF", "BIV", "IV", "CTB", "CTP", "CT WHERE CT_CODE = '3000'"})
            ASSERT_TRUE(company.exec(QStringLiteral("DELETE FROM ") + QString::fromUtf8(t)));
    }
    // The own company is always in use; a code not in CT is NotFound.
    EXPECT_EQ(Delete(QStringLiteral("1000")).outcome, DeleteOutcome::InUse);  // the own company
    EXPECT_EQ(Delete(QStringLiteral("4040")).outcome, DeleteOutcome::NotFound);
}

TEST_F(CustomerRecordTest, DeleteTakesContractsAccountsCallersAndMemoAlong)
{
    ASSERT_TRUE(company.exec("INSERT INTO CT (CT_CODE, CT_NAME) VALUES ('3001', '정리'), ('3002', '이웃')"));
    for (const QString& code : {QStringLiteral("3001"), QStringLiteral("3002")}) {
        ASSERT_TRUE(company.exec("INSERT INTO CTP (CT_CODE, CTP_ID) VALUES (?, ?)", {code, code + "P"}));
        ASSERT_TRUE(company.exec("INSERT INTO CTB (CT_CODE, CTB_CODE) VALUES (?, ?)", {code, "B" + code + "X"}));
        ASSERT_TRUE(company.exec("INSERT INTO CTCALL (CT_CODE, CT_PNAME) VALUES (?, 'x')", {code}));
        ASSERT_TRUE(company.exec("INSERT INTO CTMEMO (CT_CODE, CT_MEMO1) VALUES (?, 'm')", {code}));
    }
    // Deleting 3001 removes its CT, CTP, CTB, CTCALL and CTMEMO rows, while the same rows for 3002
    // stay.
    ASSERT_EQ(Delete(QStringLiteral("3001")).outcome, DeleteOutcome::Deleted);
    for (const char* t : {"CT", "CTP", "CTB", "CTCALL", "CTMEMO"}) {
        EXPECT_EQ(count(QString::fromUtf8(t), "3001"), "0") << t;
        EXPECT_EQ(count(QString::fromUtf8(t), "3002"), "1") << t;
    }
}

TEST_F(CustomerRecordTest, ContractPricesFeedThePriceRuleAndAnEmptyEndIsOpen)
{
    ASSERT_TRUE(company.exec("INSERT INTO PR (PR_CODE, PR_NAME, PR_OP1, PR_OP2) VALUES ('P01', '볼펜', 1000, 900)"));
    ASSERT_TRUE(company.exec("INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_DANCK, CT_DANLE) "
                             "VALUES ('3003', '계약처', 'A002', '1', '0')"));
    Contract c{QStringLiteral("3003"), QStringLiteral("P01"), QStringLiteral("1"), QStringLiteral("850"),
               QStringLiteral("20240101"), QString(), QStringLiteral("메모'인용")};
    // CheckContract rewrites the begin date 20240101 as 2024-01-01.
    ASSERT_FALSE(CheckContract(c));
    EXPECT_EQ(c.begin, "2024-01-01");
    ASSERT_TRUE(SaveContract(c, QString()).ok);
    // From its begin, with no end, the contract price is 850. Before the begin, the grade-1 price
    // of 1000 applies.
    EXPECT_EQ(lookup::GET_PRICE("3003", "P01", "2031-06-30", "", "13", "J"), 850);
    EXPECT_EQ(lookup::GET_PRICE("3003", "P01", "2023-12-31", "", "13", "J"), 1000);  // before: the default grade
    // The contract is loaded by the customer code followed by the product code; an empty end stays
    // empty.
    EXPECT_EQ(LoadContract("3003P01")->end, "");
    // A fixed price of 0 prices by the contract's grade; a second contract for the product fails.
    c.price = QString();
    c.end = QStringLiteral("2024-12-31");
    ASSERT_TRUE(SaveContract(c, QStringLiteral("3003P01")).ok);
    EXPECT_EQ(lookup::GET_PRICE("3003", "P01", "2024-06-30", "", "13", "J"), 900);
    EXPECT_EQ(lookup::GET_PRICE("3003", "P01", "2025-01-01", "", "13", "J"), 1000);
    // An empty original key makes this an insert, and a second contract for P01 is refused.
    EXPECT_FALSE(SaveContract(c, QString()).ok);

    struct DateCase {
        const char* begin;
        const char* end;
        Focus refused;  // Focus::None: accepted
    };
    // 2024-02-29 is a leap day and is accepted. A single-digit month or day, an empty begin, and
    // 2023-02-29 are refused on Begin; a seven-digit end is refused on End.
    const DateCase dates[] = {
        {"2024-02-29", "", Focus::None}, {"2024-2-9", "", Focus::Begin}, {"", "", Focus::Begin},
        {"2023-02-29", "", Focus::Begin}, {"20240101", "2024133", Focus::End},
    };
    for (const DateCase& d : dates) {
        Contract x{QStringLiteral("3003"), QStringLiteral("P01"), QStringLiteral("0"), QString(),
                   QString::fromUtf8(d.begin), QString::fromUtf8(d.end), QString()};
        const auto refusal = CheckContract(x);
        EXPECT_EQ(refusal ? refusal->focus : Focus::None, d.refused) << d.begin << " " << d.end;
    }
    // The default end is one year on; from 2024-02-29 it is 2025-03-01 rather than February 28.
    EXPECT_EQ(ContractDefaultEnd(QDate(2024, 2, 29)), QDate(2025, 3, 1));
    EXPECT_EQ(ContractDefaultEnd(QDate(2024, 5, 6)), QDate(2025, 5, 6));
}

TEST_F(CustomerRecordTest, AccountsCallersAndMemo)
{
    Account a{QStringLiteral("3004"), QStringLiteral("BK001"), QStringLiteral("123"), QStringLiteral("은행"),
              QStringLiteral("x"), QString()};
    // BK001 is refused on the code field, while BK0001 is accepted.
    EXPECT_EQ(CheckAccount(a)->focus, Focus::AccountCode);
    a.code = QStringLiteral("BK0001");
    ASSERT_FALSE(CheckAccount(a));
    // CheckAccount rewrites the letter state "x" as "0", while a state of "2" is refused.
    EXPECT_EQ(a.state, "0");  // a letter is saved as 0
    a.state = QStringLiteral("2");
    EXPECT_EQ(CheckAccount(a)->notice.text, "거래상태는 필수입력코드입니다.");
    a.state = QStringLiteral("1");
    ASSERT_TRUE(SaveAccount(a, QString()).ok);
    EXPECT_FALSE(SaveAccount(a, QString()).ok);  // the code is unique over the table
    ASSERT_TRUE(company.exec("INSERT INTO AC (AC_ID, AC_NO, AC_LINK) VALUES ('A1', 1, 'BK0001')"));
    // An AC row linked to the account blocks its delete and keeps the CTB row; once AC is empty,
    // the delete goes through.
    const WriteResult kept = DeleteAccount(QStringLiteral("BK0001"));
    EXPECT_FALSE(kept.ok);
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM CTB"), "1");
    ASSERT_TRUE(company.exec("DELETE FROM AC"));
    EXPECT_TRUE(DeleteAccount(QStringLiteral("BK0001")).ok);
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM CTB"), "0");

    ASSERT_TRUE(company.exec("INSERT INTO CTCALL (CALLNO, CT_CODE, CT_PNAME) VALUES (7, '3004', 'x')"));
    // The caller number is trimmed, so " 7 " deletes the row with CALLNO 7.
    EXPECT_TRUE(DeleteCaller(QStringLiteral(" 7 ")).ok);
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM CTCALL"), "0");

    // A memo without a customer code is refused.
    EXPECT_FALSE(SaveMemo(QString(), {}).ok);
    ASSERT_TRUE(SaveMemo(QStringLiteral("3004"), {QStringLiteral("첫'메모"), QStringLiteral("긴")}).ok);
    ASSERT_TRUE(SaveMemo(QStringLiteral("3004"), {QStringLiteral("둘"), QString()}).ok);
    // The second save replaces the first, so 3004 keeps one memo row, holding the new text.
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM CTMEMO WHERE CT_CODE = '3004'"), "1");
    EXPECT_EQ(LoadMemo(QStringLiteral("3004")).memo1, "둘");
    // A memo of 256 characters is refused.
    EXPECT_FALSE(SaveMemo(QStringLiteral("3004"), {QString(256, QLatin1Char('m')), QString()}).ok);
}

}  // namespace
