/*
 * Tests the postal-code editor, lookup::PostalCodeTable, against a test company database. The
 * tests cover code normalization, inserts, in-place updates, province checks, deletes, database
 * failures and the town queries. Each fixture test drives a table the way the window would:
 * startNew or pick, set the boxes, then save or remove. It then checks the Result's outcome, focus
 * box and notice. It reads the ZIP table back through session->gDBPro. keep() captures each
 * Result's notice in last_, so later expectations can still inspect it. Rows are compared as
 * joined strings ordered by SEQ, so SEQ assignment, in-place edits and normalized codes show in
 * one comparison.
 */
#include "lookup/PostalCodeTable.h"

#include "data/DataArray.h"
#include "data/VornDBPro.h"
#include "platform/ui/MessageService.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

namespace {

// Every refusal message in these tests ends with these eleven blanks; the expected text is the
// message followed by them.
const QString kBlanks11(11, QLatin1Char(' '));

// Fills the slots after an empty first slot, in the order ZIPCODE, SIDO, GUGUN, DONG, RI, BUNJI.
// pick receives the row's SEQ in that first slot, as the picked rows below show. RI and BUNJI
// default to empty strings.
lookup::PostalCodeTable::Boxes boxes(const QString& zip, const QString& sido, const QString& gugun, const QString& dong,
                      const QString& ri = QString(), const QString& bunji = QString())
{
    return {QString(), zip, sido, gugun, dong, ri, bunji};
}

class ZipTableTest : public ::testing::Test {
protected:
    // Stops the test with the company's error if it did not open. It also clears the message
    // service's shown messages, so nothing from an earlier test remains.
    void SetUp() override
    {
        ASSERT_TRUE(company.ok()) << company.error().toStdString();
        hv::MessageService::clearShown();
    }

    // Every ZIP row as "SEQ|ZIPCODE|SIDO|GUGUN|DONG|RI|BUNJI", by SEQ.
    QStringList rows()
    {
        DataArray arr;
        int n = 0, cols = 0;
        session->gDBPro->GET_DATA(Sql(QStringLiteral("SELECT SEQ,ZIPCODE,SIDO,GUGUN,DONG,RI,BUNJI FROM ZIP ORDER BY SEQ")), arr,
                         n, cols);
        QStringList out;
        // Result rows are read at indexes 1 through n, and columns 0 through cols-1 in the SELECT
        // order.
        for (int r = 1; r <= n; ++r) {
            QStringList cells;
            for (int c = 0; c < cols; ++c)
                cells << arr.at(r, c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    // The message of the last save or delete, as the window shows it.
    hv::Notice lastMessage() const { return last_; }
    // Records the notice and hands the Result back unchanged. A save or remove can then sit inline
    // in an expectation while its message stays readable through lastMessage().
    lookup::PostalCodeTable::Result keep(const lookup::PostalCodeTable::Result& r)
    {
        last_ = r.notice;
        return r;
    }
    hv::Notice last_;

    // Adds a row through the editor, as "신규" + typing + "저장" would.
    void add(const lookup::PostalCodeTable::Boxes& b)
    {
        // startNew puts the fresh table in new mode before the boxes are set, so the save inserts
        // a row. A save that is not Done stops the test and prints the notice text.
        lookup::PostalCodeTable t;
        t.startNew();
        t.boxes = b;
        ASSERT_EQ(keep(t.save()).outcome, lookup::PostalCodeTable::Outcome::Done) << lastMessage().text.toStdString();
    }

    TestCompany company;
};

// An empty expected text marks input that must be refused. Hyphens between digits and blanks
// around the code are dropped. A blank inside the code, a letter, fullwidth digits or any count
// other than six digits is refused. For example, "12-34-56" gives "123-456", while "123-4567" has
// seven digits and is refused.
TEST(ZipCodeTest, OnlySixDigitsAreAccepted)
{
    const struct {
        const char* typed;
        const char* expected;  // "" refused
    } cases[] = {
        {"123456", "123-456"},  {"123-456", "123-456"}, {" 123-456 ", "123-456"}, {"12-34-56", "123-456"},
        {"12", ""},             {"12345", ""},          {"1234567", ""},          {"123-4567", ""},
        {"12345a", ""},         {"", ""},               {"123 456", ""},          {"１２３４５６", ""},
    };
    for (const auto& c : cases) {
        const std::optional<QString> got = lookup::PostalCodeTable::normalizeZipCode(QString::fromUtf8(c.typed));
        const QString expected = QString::fromUtf8(c.expected);
        if (expected.isEmpty())
            EXPECT_FALSE(got.has_value()) << c.typed;
        else
            EXPECT_EQ(got.value_or(QStringLiteral("<refused>")), expected) << c.typed;
    }
}

// On an empty table the first saved row gets SEQ 1 and the next gets SEQ 2. "135080" is stored as
// "135-080", and the apostrophe in the RI text is stored as typed. Unset RI and BUNJI read back as
// empty cells.
TEST_F(ZipTableTest, EmptyTableGetsSeqOneThenTwo)
{
    ASSERT_TRUE(rows().isEmpty());
    add(boxes(QStringLiteral("135080"), QStringLiteral("서울"), QStringLiteral("강남구"), QStringLiteral("역삼동"),
              QString(), QStringLiteral("1~100")));
    add(boxes(QStringLiteral("463-010"), QStringLiteral("경기"), QStringLiteral("성남시 분당구"),
              QStringLiteral("정자동"), QStringLiteral("O'Neil 리")));
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("1|135-080|서울|강남구|역삼동||1~100"),
                                   QStringLiteral("2|463-010|경기|성남시 분당구|정자동|O'Neil 리|")}));
    EXPECT_EQ(lastMessage().text, QStringLiteral("저장이 완료되었습니다."));
    EXPECT_EQ(lastMessage().title, QStringLiteral("완료"));
    EXPECT_EQ(lastMessage().icon, hv::MsgIcon::Information);
}

// Each case has exactly one bad box, and the refusal names it in focusBox with a critical notice.
// A SIDO made only of blanks counts as empty. No case writes a row.
TEST_F(ZipTableTest, RefusedInputWritesNothingAndKeepsTheBoxes)
{
    const struct {
        lookup::PostalCodeTable::Boxes input;
        const char* text;
        const char* title;
        int focus;
    } cases[] = {
        {boxes("12", "서울", "강남구", "역삼동"), "우편번호를 확인바랍니다.", "우편번호", lookup::PostalCodeTable::ZIPCODE},
        {boxes("", "서울", "강남구", "역삼동"), "우편번호를 확인바랍니다.", "우편번호", lookup::PostalCodeTable::ZIPCODE},
        {boxes("135-08x", "서울", "강남구", "역삼동"), "우편번호를 확인바랍니다.", "우편번호", lookup::PostalCodeTable::ZIPCODE},
        {boxes("135080", "  ", "강남구", "역삼동"), "시도를 확인바랍니다.", "시도 확인", lookup::PostalCodeTable::SIDO},
        {boxes("135080", "서울", "", "역삼동"), "구군을 확인바랍니다.", "구군 확인", lookup::PostalCodeTable::GUGUN},
        {boxes("135080", "서울", "강남구", ""), "동을 확인바랍니다.", "동 확인", lookup::PostalCodeTable::DONG},
    };
    for (const auto& c : cases) {
        // Reset so each case is judged by the message of its own save, not the previous one.
        last_ = {};
        lookup::PostalCodeTable t;
        t.boxes = c.input;
        const lookup::PostalCodeTable::Result r = keep(t.save());
        EXPECT_EQ(r.outcome, lookup::PostalCodeTable::Outcome::Refused) << c.text;
        EXPECT_EQ(r.focusBox, c.focus) << c.text;
        ASSERT_FALSE(lastMessage().text.isEmpty());
        EXPECT_EQ(lastMessage().text, QString::fromUtf8(c.text) + kBlanks11);
        EXPECT_EQ(lastMessage().title, QString::fromUtf8(c.title));
        EXPECT_EQ(lastMessage().icon, hv::MsgIcon::Critical);
        // An invalid code stays as typed; a valid one is already in its stored form.
        lookup::PostalCodeTable::Boxes expected = c.input;
        if (c.focus != lookup::PostalCodeTable::ZIPCODE)
            expected[lookup::PostalCodeTable::ZIPCODE] = QStringLiteral("135-080");
        EXPECT_EQ(t.boxes, expected) << c.text;
    }
    EXPECT_TRUE(rows().isEmpty());
}

// Picking row 1 sets key to its SEQ, and the save then updates that row in place instead of adding
// one. On success it clears key and every box. Moving SIDO from 서울 to 경기 takes the row out of the
// 서울 province query, which then returns only SEQ 2.
TEST_F(ZipTableTest, PickedRowIsUpdatedInPlaceAndMovesProvince)
{
    add(boxes(QStringLiteral("135080"), QStringLiteral("서울"), QStringLiteral("강남구"), QStringLiteral("역삼동")));
    add(boxes(QStringLiteral("135081"), QStringLiteral("서울"), QStringLiteral("강남구"), QStringLiteral("삼성동")));

    lookup::PostalCodeTable t;
    ASSERT_TRUE(t.pick({QStringLiteral("1"), QStringLiteral("135-080"), QStringLiteral("서울"),
                        QStringLiteral("강남구"), QStringLiteral("역삼동"), QString(), QString()}));
    EXPECT_EQ(t.key, QStringLiteral("1"));
    t.boxes[lookup::PostalCodeTable::SIDO] = QStringLiteral("경기");
    t.boxes[lookup::PostalCodeTable::GUGUN] = QStringLiteral("과천시");
    EXPECT_EQ(keep(t.save()).outcome, lookup::PostalCodeTable::Outcome::Done);
    EXPECT_TRUE(t.key.isEmpty());
    EXPECT_EQ(t.boxes, lookup::PostalCodeTable::Boxes{});
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("1|135-080|경기|과천시|역삼동||"),
                                   QStringLiteral("2|135-081|서울|강남구|삼성동||")}));

    // The province query finds it under its new province only.
    DataArray arr;
    int n = 0, cols = 0;
    session->gDBPro->GET_DATA(lookup::PostalCodeTable::selectProvince(QStringLiteral("서울")), arr, n, cols);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(arr.at(1, 0), QStringLiteral("2"));
}

// A refused province sets focusBox to SIDO and uses the title 시도 확인. A typed province with blanks
// around it, " 서울 ", is trimmed and saved as 서울.
TEST_F(ZipTableTest, ProvinceMustBeATabAndStrayRowsAreListedUnderTheLastTab)
{
    // Only a tab's province is saved (blanks around it dropped); other text is refused with the choices.
    for (const char* typed : {"서울시", "서울특별시", "Seoul", "기타"}) {
        lookup::PostalCodeTable t;
        t.boxes = boxes(QStringLiteral("135080"), QString::fromUtf8(typed), QStringLiteral("강남구"),
                        QStringLiteral("역삼동"));
        const lookup::PostalCodeTable::Result r = keep(t.save());
        EXPECT_EQ(r.outcome, lookup::PostalCodeTable::Outcome::Refused) << typed;
        EXPECT_EQ(r.focusBox, lookup::PostalCodeTable::SIDO) << typed;
        EXPECT_EQ(lastMessage().title, QStringLiteral("시도 확인"));
        EXPECT_EQ(lastMessage().icon, hv::MsgIcon::Critical);
        // The refusal text must name every entry of provinces(), so the message shows the accepted
        // choices.
        for (const QString& p : lookup::PostalCodeTable::provinces())
            EXPECT_TRUE(lastMessage().text.contains(p)) << typed << " names " << p.toStdString();
    }
    EXPECT_TRUE(rows().isEmpty());
    add(boxes(QStringLiteral("135080"), QStringLiteral(" 서울 "), QStringLiteral("강남구"), QStringLiteral("역삼동")));
    EXPECT_EQ(rows(), QStringList{QStringLiteral("1|135-080|서울|강남구|역삼동||")});

    // Rows stored before the check (or by another program) are under "기타", the last tab.
    ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO ZIP (SEQ, ZIPCODE, SIDO, GUGUN, DONG) VALUES "
                                            "(2, '100-011', '서울시', '중구', '명동'), (3, '100-012', NULL, '중구', '명동'), "
                                            "(4, '100-013', '', '중구', '을지로')")));
    // There are 17 captions, ending with otherProvincesTab(). selectProvince on 기타 collects a NULL
    // SIDO and an empty SIDO as well as unknown text. selectProvinceDong then narrows by DONG, so
    // the 을지로 row, SEQ 4, drops out.
    EXPECT_EQ(lookup::PostalCodeTable::tabCaptions().size(), 17);
    EXPECT_EQ(lookup::PostalCodeTable::tabCaptions().last(), lookup::PostalCodeTable::otherProvincesTab());
    const auto seqs = [](const Sql& sql) {
        DataArray arr;
        int n = 0, cols = 0;
        session->gDBPro->GET_DATA(sql, arr, n, cols);
        QStringList out;
        for (int r = 1; r <= n; ++r)
            out << arr.at(r, 0);
        return out;
    };
    EXPECT_EQ(seqs(lookup::PostalCodeTable::selectProvince(QStringLiteral("기타"))), (QStringList{"2", "3", "4"}));
    EXPECT_EQ(seqs(lookup::PostalCodeTable::selectProvinceDong(QStringLiteral("기타"), QStringLiteral("명동"))),
              (QStringList{"2", "3"}));
    EXPECT_EQ(seqs(lookup::PostalCodeTable::selectProvince(QStringLiteral("서울"))), QStringList{"1"});

    // Picked there and given a province, the row moves to that tab.
    lookup::PostalCodeTable t;
    ASSERT_TRUE(t.pick({QStringLiteral("2"), QStringLiteral("100-011"), QStringLiteral("서울시"), QStringLiteral("중구"),
                        QStringLiteral("명동"), QString(), QString()}));
    // A picked stray row still holds its unaccepted SIDO, so saving it unchanged is refused. Once
    // SIDO is a tab province, the update succeeds and row 2 moves from 기타 to 서울.
    EXPECT_EQ(keep(t.save()).outcome, lookup::PostalCodeTable::Outcome::Refused);
    t.boxes[lookup::PostalCodeTable::SIDO] = QStringLiteral("서울");
    EXPECT_EQ(keep(t.save()).outcome, lookup::PostalCodeTable::Outcome::Done);
    EXPECT_EQ(seqs(lookup::PostalCodeTable::selectProvince(QStringLiteral("서울"))), (QStringList{"1", "2"}));
    EXPECT_EQ(seqs(lookup::PostalCodeTable::selectProvince(QStringLiteral("기타"))), (QStringList{"3", "4"}));
}

TEST_F(ZipTableTest, NewAndActivationNeverOverwriteThePickedRow)
{
    add(boxes(QStringLiteral("135080"), QStringLiteral("서울"), QStringLiteral("강남구"), QStringLiteral("역삼동")));
    const lookup::PostalCodeTable::Boxes picked = {QStringLiteral("1"), QStringLiteral("135-080"), QStringLiteral("서울"),
                                    QStringLiteral("강남구"), QStringLiteral("역삼동"), QString(), QString()};
    const lookup::PostalCodeTable::Boxes typed = boxes(QStringLiteral("100-011"), QStringLiteral("서울"), QStringLiteral("중구"),
                                        QStringLiteral("충무로1가"));

    lookup::PostalCodeTable t;
    ASSERT_TRUE(t.pick(picked));
    // activate drops the pick by emptying key and boxes. The typed row that follows is therefore
    // inserted as SEQ 2 instead of overwriting row 1.
    t.activate();  // the user came back to the window
    EXPECT_TRUE(t.key.isEmpty());
    EXPECT_EQ(t.boxes, lookup::PostalCodeTable::Boxes{});
    t.boxes = typed;
    ASSERT_EQ(keep(t.save()).outcome, lookup::PostalCodeTable::Outcome::Done);

    ASSERT_TRUE(t.pick(picked));
    // startNew also clears the key of a picked row. While newMode is set, pick returns false and
    // leaves the key empty. The save then inserts SEQ 3 and ends new mode.
    t.startNew();
    EXPECT_TRUE(t.newMode);
    EXPECT_TRUE(t.key.isEmpty());
    EXPECT_FALSE(t.pick(picked));  // no picking in new mode
    EXPECT_TRUE(t.key.isEmpty());
    t.boxes = boxes(QStringLiteral("100-012"), QStringLiteral("서울"), QStringLiteral("중구"),
                    QStringLiteral("충무로2가"));
    ASSERT_EQ(keep(t.save()).outcome, lookup::PostalCodeTable::Outcome::Done);
    EXPECT_FALSE(t.newMode);

    EXPECT_EQ(rows(), (QStringList{QStringLiteral("1|135-080|서울|강남구|역삼동||"),
                                   QStringLiteral("2|100-011|서울|중구|충무로1가||"),
                                   QStringLiteral("3|100-012|서울|중구|충무로2가||")}));
}

TEST_F(ZipTableTest, DeleteNeedsAChosenRow)
{
    add(boxes(QStringLiteral("135080"), QStringLiteral("서울"), QStringLiteral("강남구"), QStringLiteral("역삼동")));
    add(boxes(QStringLiteral("135081"), QStringLiteral("서울"), QStringLiteral("강남구"), QStringLiteral("삼성동")));
    hv::MessageService::clearShown();

    lookup::PostalCodeTable t;
    // With no row picked, remove is refused with a prompt to choose one, and both rows remain.
    EXPECT_EQ(keep(t.remove()).outcome, lookup::PostalCodeTable::Outcome::Refused);
    EXPECT_EQ(lastMessage().text, QStringLiteral("삭제할 우편번호를 선택하세요."));
    EXPECT_EQ(rows().size(), 2);

    ASSERT_TRUE(t.pick({QStringLiteral("2"), QStringLiteral("135-081"), QStringLiteral("서울"),
                        QStringLiteral("강남구"), QStringLiteral("삼성동"), QString(), QString()}));
    // After a pick, remove deletes that row by its key and reports it with the same text as a
    // successful save. It then clears the key, and row 1 keeps SEQ 1.
    EXPECT_EQ(keep(t.remove()).outcome, lookup::PostalCodeTable::Outcome::Done);
    EXPECT_EQ(lastMessage().text, QStringLiteral("저장이 완료되었습니다."));
    EXPECT_TRUE(t.key.isEmpty());
    EXPECT_EQ(rows(), QStringList{QStringLiteral("1|135-080|서울|강남구|역삼동||")});
}

TEST_F(ZipTableTest, FailedSaveKeepsWhatWasTyped)
{
    add(boxes(QStringLiteral("135080"), QStringLiteral("서울"), QStringLiteral("강남구"), QStringLiteral("역삼동")));
    // These triggers make the database abort every insert and update on ZIP. Each save below
    // therefore passes validation and fails in the database.
    ASSERT_TRUE(company.exec(QStringLiteral(
        "CREATE TRIGGER ZIP_NO_WRITE BEFORE INSERT ON ZIP BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    ASSERT_TRUE(company.exec(QStringLiteral(
        "CREATE TRIGGER ZIP_NO_UPDATE BEFORE UPDATE ON ZIP BEGIN SELECT RAISE(ABORT, 'refused'); END")));

    // A new row the database refuses, then an update it refuses, then an update of a row
    // that is gone: each is reported as failed and leaves the boxes and the key alone.
    lookup::PostalCodeTable t;
    t.startNew();
    t.boxes = boxes(QStringLiteral("100011"), QStringLiteral("서울"), QStringLiteral("중구"), QStringLiteral("명동"));
    // Even though the insert fails, ZIPCODE has already been rewritten to its stored form, and
    // newMode stays set.
    lookup::PostalCodeTable::Boxes expected = t.boxes;
    expected[lookup::PostalCodeTable::ZIPCODE] = QStringLiteral("100-011");
    EXPECT_EQ(keep(t.save()).outcome, lookup::PostalCodeTable::Outcome::Failed);
    EXPECT_EQ(t.boxes, expected);
    EXPECT_TRUE(t.newMode);
    EXPECT_EQ(lastMessage().text, QStringLiteral("저장이 실패하였습니다."));
    EXPECT_EQ(lastMessage().title, QStringLiteral("실패"));
    EXPECT_EQ(lastMessage().icon, hv::MsgIcon::Critical);

    // SEQ 1 exists, but the update trigger aborts the change. SEQ 7 has no row, and that update is
    // also reported as Failed. In both cases the boxes, including the edited DONG, and the key are
    // left as they were.
    for (const char* seq : {"1", "7"}) {
        lookup::PostalCodeTable u;
        ASSERT_TRUE(u.pick({QString::fromLatin1(seq), QStringLiteral("135-080"), QStringLiteral("서울"),
                            QStringLiteral("강남구"), QStringLiteral("역삼동"), QString(), QString()}));
        u.boxes[lookup::PostalCodeTable::DONG] = QStringLiteral("개포동");
        const lookup::PostalCodeTable::Boxes before = u.boxes;
        EXPECT_EQ(keep(u.save()).outcome, lookup::PostalCodeTable::Outcome::Failed) << seq;
        EXPECT_EQ(u.boxes, before) << seq;
        EXPECT_EQ(u.key, QString::fromLatin1(seq));
        EXPECT_EQ(lastMessage().text, QStringLiteral("저장이 실패하였습니다."));
    }
    EXPECT_EQ(rows(), QStringList{QStringLiteral("1|135-080|서울|강남구|역삼동||")});
}

// The table holds two 서울 rows whose DONG is exactly 역삼동, one of them with RI "x". It also holds a
// 서울 row with 역삼1동 and a 경기 row with 역삼동. Only an exact DONG within the province matches. A
// prefix, "%" and text with quotes all match nothing, so the DONG is compared whole and the quoted
// text is matched as plain text.
TEST_F(ZipTableTest, TownQueryMatchesExactlyAndKeepsTextBound)
{
    add(boxes(QStringLiteral("135080"), QStringLiteral("서울"), QStringLiteral("강남구"), QStringLiteral("역삼동")));
    add(boxes(QStringLiteral("135081"), QStringLiteral("서울"), QStringLiteral("강남구"), QStringLiteral("역삼동"),
              QStringLiteral("x")));
    add(boxes(QStringLiteral("135082"), QStringLiteral("서울"), QStringLiteral("강남구"), QStringLiteral("역삼1동")));
    add(boxes(QStringLiteral("463010"), QStringLiteral("경기"), QStringLiteral("성남시"), QStringLiteral("역삼동")));

    const struct {
        const char* dong;
        QStringList seqs;
    } cases[] = {
        {"역삼동", {QStringLiteral("1"), QStringLiteral("2")}},
        {"역삼", {}},
        {"%", {}},
        {"' OR '1'='1", {}},
    };
    for (const auto& c : cases) {
        DataArray arr;
        int n = 0, cols = 0;
        session->gDBPro->GET_DATA(lookup::PostalCodeTable::selectProvinceDong(QStringLiteral("서울"), QString::fromUtf8(c.dong)), arr, n, cols);
        // Status must be 1 after every query, the quoted case included, in addition to the
        // expected SEQs.
        EXPECT_EQ(session->gDBPro->Status(), 1);
        QStringList seqs;
        for (int r = 1; r <= n; ++r)
            seqs << arr.at(r, 0);
        EXPECT_EQ(seqs, c.seqs) << c.dong;
    }
}

}  // namespace
