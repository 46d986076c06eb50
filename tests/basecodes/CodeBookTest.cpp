/*
 * Tests the base-code book kept in table BAS. The tests cover proposing the next code of a group,
 * checking editor input, writing and changing codes, building the group tree from header rows,
 * reading grid captions, refusing to delete codes that other tables still hold, and the quick-add
 * path. The fixture adds helpers that insert codes, count a code's rows and read its seven columns
 * back. In that read-back, NULL shows as "<null>", so an empty text and NULL stay apart. The tests
 * rely on CompanyTest's seeded data, such as customer groups A001 to A004 and header rows like
 * AAA0.
 */
#include "basecodes/CodeBook.h"

#include "lookup/CodeNames.h"
#include "support/CompanyTest.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using namespace basecodes;

class CodeBookTest : public CompanyTest {
protected:
    void addCodes(const QStringList& codes)
    {
        // An ASSERT inside a void helper ends only this helper, not the calling test. Each code
        // gets the names "이름" and "표준" followed by the code, so every name pair differs.
        for (const QString& code : codes)
            ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO BAS (BAS_CODE, BS_NAME1, BS_NAME2) VALUES (?, ?, ?)"),
                                     {code, QStringLiteral("이름") + code, QStringLiteral("표준") + code}))
                << company.lastError().toStdString();
    }

    int count(const QString& code)
    {
        return company.scalar(QStringLiteral("SELECT COUNT(*) FROM BAS WHERE BAS_CODE = ?"), {code}).toInt();
    }

    // The stored columns of a code, NULL shown as "<null>".
    QStringList stored(const QString& code)
    {
        QStringList out;
        // The seven columns in stored order, so a list comparison checks every column at once.
        for (const char* col : {"BAS_CODE", "BS_NAME1", "BS_NAME2", "BS_M1", "BS_M2", "BS_M3", "BS_M4"})
            out << company.scalar(QStringLiteral("SELECT COALESCE(%1, '<null>') FROM BAS WHERE BAS_CODE = ?")
                                      .arg(QString::fromLatin1(col)),
                                  {code});
        return out;
    }
};

// The cases show the rule. The highest code of the group in text order is taken and its last
// character stepped. After 9, the third character steps and the last restarts at 1, as in "Q0A9"
// giving "Q0B1" and "Q099" giving "Q0A1". A letter in the last place gives no proposal. After 'Z'
// comes '[' in character order.
TEST_F(CodeBookTest, NextGroupCodeFollowsTheHighestSerial)
{
    const struct {
        const char* existing;  // codes of group Q0 (and of neighbouring groups), blank-separated
        const char* proposal;
    } cases[] = {
        {"", "Q001"},
        {"Q001 Q002 Q003 Q004 Q005 Q006 Q007 Q008 Q009 Q010 Q011 Q012", "Q013"},
        {"Q009", "Q010"},
        {"Q005 Q0A5", "Q0A6"},  // a letter serial is the highest in text order
        {"Q0A9", "Q0B1"},
        {"Q0Z9", "Q0[1"},
        {"Q0AB", ""},
        {"Q01A", ""},
        {"Q099", "Q0A1"},  // after the serial 99 the letter serials follow, still four characters
        {"Q105 Q199 QZ01", "Q001"},  // other groups do not count
        {"Q01", "Q002"},  // a three-character code
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.existing);
        // Each case starts from its own Q codes only, with the other seeded groups left in place.
        ASSERT_TRUE(company.exec(QStringLiteral("DELETE FROM BAS WHERE BAS_CODE LIKE 'Q%'")));
        addCodes(QString::fromLatin1(c.existing).split(QLatin1Char(' '), Qt::SkipEmptyParts));
        EXPECT_EQ(NEXT_GROUP_CODE(QStringLiteral("Q0")), QString::fromLatin1(c.proposal));
    }
    // The seeded customer groups A001..A004.
    EXPECT_EQ(NEXT_GROUP_CODE(QStringLiteral("A0")), QStringLiteral("A005"));
}

TEST_F(CodeBookTest, EditorInputChecks)
{
    const struct {
        const char* code;
        const char* name1;
        const char* name2;
        // The box given back for focus; the text is compared exactly, including its trailing
        // blanks.
        int refusedBox;  // -1: may be saved
        const char* text;
    } cases[] = {
        {"A0", "이름", "표준", BAS_CODE, "기초코드는 3자리이상 코드입니다.     "},
        {"", "", "", BAS_CODE, "기초코드는 3자리이상 코드입니다.     "},
        {"C13", "", "표준", BS_NAME1, "약어는 필수코드입니다.         "},
        {"C13", "이름", "", BS_NAME2, "표준명은 필수코드입니다.         "},
        {"C13", " ", " ", -1, ""},  // blanks count as text
        {"AAQ9", "새그룹", "새그룹", -1, ""},  // header rows are codes like any other
        {"TMS", "이름", "표준", -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        CodeRow row{QString::fromUtf8(c.code), QString::fromUtf8(c.name1), QString::fromUtf8(c.name2)};
        const auto refusal = CHECK_CODE_INPUT(row);
        if (c.refusedBox < 0) {
            EXPECT_FALSE(refusal.has_value());
            continue;
        }
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->box, c.refusedBox);
        EXPECT_EQ(refusal->notice.text, QString::fromUtf8(c.text));
        EXPECT_EQ(refusal->notice.title, QStringLiteral("기초코드"));
        EXPECT_EQ(refusal->notice.icon, hv::MsgIcon::Critical);
    }
}

TEST_F(CodeBookTest, EditorWritesNewCodesAndChangesAllButTheCode)
{
    // The abbreviation is padded with blanks and the memo holds a quote, so both must be stored
    // exactly as typed.
    const CodeRow added{QStringLiteral("Q001"), QStringLiteral(" 약어 "), QStringLiteral("표준명"),
                        QStringLiteral("메모 A's"), QString(), QString(), QStringLiteral("D")};
    ASSERT_TRUE(saveCode(added, QString()).ok);
    // As typed, blanks and quotes kept; empty boxes as "", never NULL.
    EXPECT_EQ(stored(QStringLiteral("Q001")),
              QStringList({"Q001", " 약어 ", "표준명", "메모 A's", "", "", "D"}));
    // Reading the code back gives an equal row, empty memos included.
    ASSERT_EQ(readCode(QStringLiteral("Q001")), added);

    // A duplicate code is refused by the key, with the database's reason.
    const WriteOutcome duplicate = saveCode(added, QString());
    EXPECT_FALSE(duplicate.ok);
    EXPECT_FALSE(duplicate.description.isEmpty());

    // A change writes the six other columns of the code it was opened on.
    const CodeRow changed{QStringLiteral("ZZZZ"), QStringLiteral("새약어"), QStringLiteral("새표준"),
                          QString(), QStringLiteral("B"), QStringLiteral("C"), QString()};
    // The second argument names the row to change; the code typed in the row, ZZZZ, is ignored and
    // never written.
    ASSERT_TRUE(saveCode(changed, QStringLiteral("Q001")).ok);
    EXPECT_EQ(stored(QStringLiteral("Q001")), QStringList({"Q001", "새약어", "새표준", "", "B", "C", ""}));
    EXPECT_EQ(count(QStringLiteral("ZZZZ")), 0);
    EXPECT_FALSE(readCode(QStringLiteral("ZZZZ")).has_value());
}

TEST_F(CodeBookTest, TreeListsGroupsWithHeaderRowsOnly)
{
    addCodes({QStringLiteral("Q001"), QStringLiteral("Q002")});
    // A group is a header row whose code is "AA" followed by the two-character prefix, as AAC1
    // collects C10 to C12. Codes under that prefix are its leaves.
    CodeBookTree tree = readCodeBookTree();
    ASSERT_TRUE(tree.ok);
    const auto hasGroup = [&tree](const QString& key) {
        return std::any_of(tree.groups.begin(), tree.groups.end(), [&](const CodeGroup& g) { return g.key == key; });
    };
    const auto codesOf = [&tree](const QString& key) {
        QStringList out;
        for (const CodeLeaf& c : tree.codes) {
            if (c.groupKey == key)
                out << c.code;
        }
        return out;
    };
    // A code without a header row is shown nowhere.
    EXPECT_FALSE(hasGroup(QStringLiteral("AAQ0")));
    EXPECT_TRUE(codesOf(QStringLiteral("AAQ0")).isEmpty());
    // Header rows are groups, never codes; the groups come in name order.
    EXPECT_TRUE(hasGroup(QStringLiteral("AAA0")));
    EXPECT_EQ(codesOf(QStringLiteral("AAA0")), QStringList({"A001", "A002", "A003", "A004"}));
    EXPECT_EQ(codesOf(QStringLiteral("AAC1")), QStringList({"C10", "C11", "C12"}));
    // Neighbouring groups must be in name order, whatever their codes.
    for (size_t i = 1; i < tree.groups.size(); ++i)
        EXPECT_LE(tree.groups[i - 1].name, tree.groups[i].name);

    // Adding the header row makes the group and its codes reachable.
    ASSERT_TRUE(saveCode({QStringLiteral("AAQ0"), QStringLiteral("  새 그룹 "), QStringLiteral("새 그룹")}, QString()).ok);
    tree = readCodeBookTree();
    ASSERT_TRUE(hasGroup(QStringLiteral("AAQ0")));
    EXPECT_EQ(codesOf(QStringLiteral("AAQ0")), QStringList({"Q001", "Q002"}));
    for (const CodeGroup& g : tree.groups) {
        if (g.key == QLatin1String("AAQ0")) {
            EXPECT_EQ(g.name, QStringLiteral("새 그룹"));  // trimmed
        }
    }

    // Deleting the header row hides the group again; its codes stay in the table.
    ASSERT_EQ(deleteCode(QStringLiteral("AAQ0")).result, CodeDeleteOutcome::Result::Deleted);
    tree = readCodeBookTree();
    EXPECT_FALSE(hasGroup(QStringLiteral("AAQ0")));
    EXPECT_EQ(count(QStringLiteral("Q001")), 1);
}

TEST_F(CodeBookTest, GridCaptionsComeFromTheHeaderRow)
{
    // The four memo columns of the header row give the grid captions. Empty memos fall back to a
    // default caption with the column's letter.
    run({"INSERT INTO BAS VALUES ('AAQ0','시험','시험','수량단위','','비고','')"});
    const auto captions = groupCaptions(QStringLiteral("AAQ0"));
    ASSERT_TRUE(captions.has_value());
    EXPECT_EQ(*captions, (std::array<QString, 4>{"수량단위", "적요B", "비고", "적요D"}));
    // A group without a header row has no captions at all.
    EXPECT_FALSE(groupCaptions(QStringLiteral("AAQ1")).has_value());
    EXPECT_EQ(groupPrefixOf(QStringLiteral("AAQ0")), QStringLiteral("Q0"));
}

TEST_F(CodeBookTest, ACodeThatRowsHoldIsNotDeletedAndTheNoticeCountsThem)
{
    addCodes({"WR09", "Q001"});
    // Each insert makes rows in another table that hold one of the codes below.
    run({"INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE) VALUES ('2001','가나','A002'), ('2002','다라','A002'), "
         "('2003','마바','A002')",
         "INSERT INTO CT (CT_CODE, CT_NAME, CT_DANLE, CT_ZONE) VALUES ('2004','사아','2','ZN02')",
         "INSERT INTO CTP (CT_CODE, CTP_ID, CTP_GU) VALUES ('2004', '2004P', '2')",
         "INSERT INTO PR (PR_CODE, PR_NAME, KIND_CODE, PR_TAX, PR_UNT) VALUES ('P1','볼펜','B001','1','KG')",
         "INSERT INTO ST (ST_CODE, ST_NAME, ST_POST) VALUES ('S0000009', '김사원', 'C503')",
         "INSERT INTO AC (AC_ID, AC_NO, AC_BILLSPC) VALUES ('A1', 1, '2')",
         "INSERT INTO FN (FN_KEY, FN_NAME, FN_MA) VALUES ('K9', '계정', '09')"});
    const struct {
        const char* code;
        // Holders are counted per table in that table's own unit, and several holders are joined
        // with a comma, as D103 shows.
        const char* holders;  // as the notice names them
    } cases[] = {
        {"A002", "거래처 3곳"},       {"B001", "품목 1개"},     {"C503", "사원 1명"},
        {"C11", "품목 1개"},          {"C304", "품목 1개"},     {"D103", "거래처 1곳, 계약단가 1건"},
        {"F52", "정산자료(어음) 1건"}, {"WR09", "계정과목 1개"}, {"ZN02", "거래처 1곳"},
    };
    for (const auto& c : cases) {
        const QString code = QString::fromLatin1(c.code);
        SCOPED_TRACE(c.code);
        ASSERT_EQ(count(code), 1);
        const CodeDeleteOutcome out = deleteCode(code);
        EXPECT_EQ(out.result, CodeDeleteOutcome::Result::InUse);
        EXPECT_EQ(out.notice.text, QStringLiteral("[%1] 코드는 %2에서 사용하고 있어 삭제할 수 없습니다.")
                                       .arg(code, QString::fromUtf8(c.holders)));
        EXPECT_EQ(out.notice.title, QStringLiteral("삭제불가"));
        // The refused code is still there after the attempt.
        EXPECT_EQ(count(code), 1);
    }
    // Codes that no row holds go: a code of a group without holders, a settings row, and one that
    // is not there (no failure).
    for (const char* code : {"Q001", "TMS", "C303", "Q999"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(deleteCode(QString::fromLatin1(code)).result, CodeDeleteOutcome::Result::Deleted);
        EXPECT_EQ(count(QString::fromLatin1(code)), 0);
        EXPECT_EQ(lookup::FIND_BAS_NAME(QString::fromLatin1(code)), QString());
    }
}

// Quick add needs the code to start with the group's prefix, compared case by case, so "a005" and
// an empty code are refused. Unlike the editor, a name of blanks only is refused here. The caption
// is built into the refusal text.
TEST_F(CodeBookTest, QuickAddInputChecks)
{
    const struct {
        const char* prefix;
        const char* code;
        const char* name;
        const char* caption;
        const char* text;  // "" may be saved
        const char* title;
    } cases[] = {
        {"A0", "A005", "대리점", "그룹명칭", "", ""},
        {"A0", "a005", "대리점", "그룹명칭", "앞코드 2자리는 기존의 [ A0 ]로 시작해야 합니다.", "코드생성오류"},
        {"A0", "B005", "대리점", "그룹명칭", "앞코드 2자리는 기존의 [ A0 ]로 시작해야 합니다.", "코드생성오류"},
        {"B0", "", "원자재", "분류명칭", "앞코드 2자리는 기존의 [ B0 ]로 시작해야 합니다.", "코드생성오류"},
        {"B0", "B003", "   ", "분류명칭", "분류명칭는 필수입력입니다.     ", "입력오류"},
        {"C5", "C505", "", "부서명칭", "부서명칭는 필수입력입니다.     ", "입력오류"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const auto refusal = checkQuickCode(QString::fromLatin1(c.prefix), QString::fromLatin1(c.code),
                                            QString::fromUtf8(c.name), QString::fromUtf8(c.caption));
        if (!*c.text) {
            EXPECT_FALSE(refusal.has_value());
            continue;
        }
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->text, QString::fromUtf8(c.text));
        EXPECT_EQ(refusal->title, QString::fromUtf8(c.title));
        EXPECT_EQ(refusal->icon, hv::MsgIcon::Critical);
    }
}

TEST_F(CodeBookTest, QuickAddWritesOneNameIntoBothColumns)
{
    // One name goes into both name columns, its trailing blank kept; the memos are stored as empty
    // texts.
    ASSERT_TRUE(saveQuickCode(QStringLiteral("B003"), QStringLiteral("원자재 "), QString()).ok);
    EXPECT_EQ(stored(QStringLiteral("B003")), QStringList({"B003", "원자재 ", "원자재 ", "", "", "", ""}));

    // A rename sets both names of the code it was opened on and leaves the memos.
    run({"UPDATE BAS SET BS_M1 = '메모' WHERE BAS_CODE = 'B003'"});
    // The third argument is the code being renamed; the new code B009 is ignored, and the existing
    // memo stays.
    ASSERT_TRUE(saveQuickCode(QStringLiteral("B009"), QStringLiteral("부자재"), QStringLiteral("B003")).ok);
    EXPECT_EQ(stored(QStringLiteral("B003")), QStringList({"B003", "부자재", "부자재", "메모", "", "", ""}));
    EXPECT_EQ(count(QStringLiteral("B009")), 0);

    // A duplicate is refused with the database's reason, then the failure text.
    const WriteOutcome duplicate = saveQuickCode(QStringLiteral("B001"), QStringLiteral("상품"), QString());
    ASSERT_FALSE(duplicate.ok);
    const hv::Notice failure = quickCodeFailure(duplicate.description);
    // The database's reason is followed by two carriage returns and the fixed failure sentence.
    EXPECT_EQ(failure.text, duplicate.description + QStringLiteral("\r\r저장이 실패하였습니다."));
    EXPECT_EQ(failure.title, QStringLiteral("실패"));
    // The failed duplicate added nothing, and the saved B003 makes B004 the next proposal.
    EXPECT_EQ(NEXT_GROUP_CODE(QStringLiteral("B0")), QStringLiteral("B004"));
}

}  // namespace
