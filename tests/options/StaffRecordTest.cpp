// The staff table's rules: who may write what, the log-in id, password and level rules, the
// day-numbered codes, the stored forms, the guarded delete and the last administrator.
#include "options/StaffLists.h"
#include "options/StaffRecord.h"

#include "common/DbRead.h"
#include "data/PasswordHash.h"
#include "support/CompanyTest.h"

#include <gtest/gtest.h>

namespace {

using namespace options;

// Fixed save day: every code made with it starts "260314".
const QDate kDay(2026, 3, 14);

// Fixture for saving, loading and deleting staff rows through the StaffRecord functions against
// the ST table.
class StaffRecordTest : public CompanyTest {
protected:
    // Builds an entry with a fixed post C501 and rights strings. The password goes into
    // newPassword, not into the record, so a save only hashes it when one is typed.
    static Entry entry(const QString& name, const QString& id = QString(), const QString& password = QString(),
                       const QString& level = QString())
    {
        Entry e;
        e.record[ST_NAME] = name;
        e.record[ST_POST] = QStringLiteral("C501");
        e.record[ST_ID] = id;
        e.record[ST_LVL] = level;
        e.record[ST_MENU] = QStringLiteral("111100");
        e.record[ST_TOOL] = QStringLiteral("11110000");
        e.newPassword = password;
        return e;
    }
    // Reads one ST column by code. The column name is spliced into the query text, so only the
    // literal names used in these tests go there.
    QString column(const QString& code, const char* col)
    {
        return company.scalar(QStringLiteral("SELECT %1 FROM ST WHERE ST_CODE = ?").arg(QLatin1String(col)), {code});
    }
    // Saves with writer level "0" by default, the level that may write every column, and fails the
    // test with the refusal notice or the description. It returns the generated code.
    QString saved(const Entry& e, const QString& curCode = QString(), const QString& level = QStringLiteral("0"))
    {
        const SaveResult r = Save(e, curCode, level, kDay);
        EXPECT_TRUE(r.ok) << (r.refusal ? r.refusal->notice.text.toStdString() : r.description.toStdString());
        return r.code;
    }
};

TEST_F(StaffRecordTest, CodesCarryTheDayOfSavingAndItsSerial)
{
    // A code is the save day as yyMMdd plus a two-digit serial for that day: 01, then 02.
    EXPECT_EQ(saved(entry("가")), "26031401");
    EXPECT_EQ(saved(entry("나")), "26031402");
    // A new day starts its serial again at 01.
    EXPECT_EQ(Save(entry("다"), QString(), "0", kDay.addDays(1)).code, "26031501");
    // Serial 99 is taken for 16 March, so a further save that day is refused and adds no row; the
    // count stays 1.
    run({"INSERT INTO ST (ST_CODE, ST_NAME) VALUES ('26031699', '꽉')"});
    const SaveResult full = Save(entry("라"), QString(), "0", QDate(2026, 3, 16));
    ASSERT_TRUE(full.refusal);
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM ST WHERE ST_CODE LIKE '260316%'"), "1");
}

TEST_F(StaffRecordTest, LoginIdPasswordAndLevelRules)
{
    // ABCD is the id already taken, stored with password pw1 and level 3.
    const QString taken = saved(entry("기존", "ABCD", "pw1", "3"));
    struct Case {
        const char* id;
        const char* password;
        const char* level;
        const char* refusedTitle;  // "" when saved
    };
    // Traced in order: a two-letter id is refused; no id needs no password or level, and two rows
    // without an id may both exist; an id needs both a password and a digit level; a level alone
    // without an id is still refused; "abcd" clashes with ABCD; an 11-character password is
    // refused; id WXYZ with pw at level 5 is saved.
    const Case cases[] = {
        {"AB", "pw", "1", "아이디오류"},
        {"", "", "", ""},          // no id: no password, no level needed
        {"", "", "", ""},          // a second one without an id too
        {"WXYZ", "", "1", "암호오류"},
        {"WXYZ", "pw", "", "레벨오류"},
        {"WXYZ", "pw", "A", "레벨오류"},  // levels are digits
        {"", "", "x", "레벨오류"},
        {"abcd", "pw", "1", "아이디중복"},  // ids are unique without regard to case
        {"WXYZ", "0123456789A", "1", "암호오류"},
        {"WXYZ", "pw", "5", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + "/" + c.password + "/" + c.level);
        const SaveResult r = Save(entry("새사원", c.id, c.password, c.level), QString(), "0", kDay);
        EXPECT_EQ(r.refusal ? r.refusal->notice.title : QString(), QString::fromUtf8(c.refusedTitle));
        // ok and refusal are checked to be each other's opposite on every case.
        EXPECT_EQ(r.ok, !r.refusal);
    }
    // A row that is gone is not saved over in silence.
    const SaveResult gone = Save(entry("없는 사원"), "99999999", "0", kDay);
    ASSERT_TRUE(gone.refusal);
    EXPECT_EQ(gone.refusal->notice.title, "입력오류");
    // The row keeps its own id and its stored password when no new one is typed.
    const SaveResult again = Save(entry("기존 변경", "ABCD", "", "3"), taken, "0", kDay);
    EXPECT_TRUE(again.ok);
    EXPECT_TRUE(PasswordHash::verify("pw1", column(taken, "ST_PWD")));
}

TEST_F(StaffRecordTest, WhoMayWriteWhat)
{
    const QString member = saved(entry("직원", "USR1", "secret", "2"));
    const QString before = column(member, "ST_PWD");
    struct Case {
        const char* writerLevel;
        bool writesLogin;  // id, password, level and rights
        bool deletes;
    };
    // Only the exact string "0" may write log-in values and delete. "1", "9", empty, "x" and even
    // "00" count as lower writers.
    const Case cases[] = {{"0", true, true}, {"1", false, false}, {"9", false, false}, {"", false, false},
                          {"x", false, false}, {"00", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("writer level '") + c.writerLevel + "'");
        // Changes id, password, level, menu rights and duty at once, so one save shows which of
        // them each writer may write.
        Entry e = entry("직원", "USR2", "changed", "1");
        e.record[ST_MENU] = QStringLiteral("000000");
        e.record[ST_DUTY] = QStringLiteral("과장");
        const SaveResult r = Save(e, member, QString::fromUtf8(c.writerLevel), kDay);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(column(member, "ST_DUTY"), "과장");  // everybody writes the other columns
        EXPECT_EQ(column(member, "ST_ID"), c.writesLogin ? "USR2" : "USR1");
        EXPECT_EQ(column(member, "ST_LVL"), c.writesLogin ? "1" : "2");
        EXPECT_EQ(column(member, "ST_MENU"), c.writesLogin ? "000000" : "111100");
        EXPECT_EQ(PasswordHash::verify("changed", column(member, "ST_PWD")), c.writesLogin);
        // A new row of such a writer has no log-in values at all.
        const QString fresh = Save(entry("신입", "NEW1", "pw", "0"), QString(), QString::fromUtf8(c.writerLevel), kDay).code;
        EXPECT_EQ(column(fresh, "ST_ID"), c.writesLogin ? "NEW1" : "");
        EXPECT_EQ(column(fresh, "ST_LVL"), c.writesLogin ? "0" : "");
        EXPECT_EQ(column(fresh, "ST_MENU"), c.writesLogin ? "111100" : "");
        // Refused deletes carry "권한오류"; the row is then removed at level "0" so the next pass
        // starts with the same rows.
        const DeleteResult d = Delete(fresh, QString::fromUtf8(c.writerLevel));
        EXPECT_EQ(d.state == DeleteState::Deleted, c.deletes);
        if (!c.deletes) {
            EXPECT_EQ(d.notice.title, "권한오류");
            ASSERT_TRUE(Delete(fresh, "0").state == DeleteState::Deleted);
        }
        // Back to the first state for the next writer.
        run({"UPDATE ST SET ST_ID = 'USR1', ST_LVL = '2', ST_MENU = '111100' WHERE ST_NAME = '직원'"});
        ASSERT_TRUE(company.exec("UPDATE ST SET ST_PWD = ? WHERE ST_CODE = ?", {before, member}));
    }
}

TEST_F(StaffRecordTest, TheStoredPasswordIsNeverReadBack)
{
    const QString code = saved(entry("암호", "PWD1", "first", "1"));
    // Loading reports that a password exists, but hands back an empty password field. The column
    // holds a hash that does not contain the typed text.
    const std::optional<Loaded> l = Load(code);
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->hasPassword);
    EXPECT_EQ(l->record[ST_PWD], "");
    EXPECT_TRUE(PasswordHash::isHash(column(code, "ST_PWD")));
    EXPECT_FALSE(column(code, "ST_PWD").contains("first"));
}

TEST_F(StaffRecordTest, StoredFormsOfNumberAndDates)
{
    const struct {
        const char* typed;
        const char* resident;
        const char* date;
    } cases[] = {
        {"", "", ""},
        {"8001011234567", "800101-1234567", "800101123-45-67"},
        {"800101-1234567", "800101-1234567", "800101123-45-67"},
        {"20240315", "000002-0240315", "2024-03-15"},
        {"2024-03-15", "000002-0240315", "2024-03-15"},
        {"abc", "abc", "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(ResidentNoForm(QString::fromUtf8(c.typed)), QString::fromUtf8(c.resident));
        EXPECT_EQ(DateForm(QString::fromUtf8(c.typed)), QString::fromUtf8(c.date));
    }
    EXPECT_TRUE(IsDate("2024-02-29"));
    // 2023 is no leap year, so its 29 February is refused.
    EXPECT_FALSE(IsDate("2023-02-29"));
    Entry bad = entry("날짜");
    // Month 13 is refused; the notice is compared with its padding spaces.
    bad.record[ST_BIRTH] = QStringLiteral("20231341");
    const SaveResult r = Save(bad, QString(), "0", kDay);
    ASSERT_TRUE(r.refusal);
    EXPECT_EQ(r.refusal->notice.text, "생년월일 형식오류입니다.         예) 2026-03-14          ");
    Entry good = entry("날짜");
    good.record[ST_INDATE] = QStringLiteral("20240315");
    // A lunar birthday is stored as ST_SECT "2".
    good.lunar = true;
    const QString code = saved(good);
    EXPECT_EQ(column(code, "ST_INDATE"), "2024-03-15");
    EXPECT_EQ(column(code, "ST_SECT"), "2");
    // Missing boxes read as unchecked: "" gives six zeros and "101" is padded to "101000".
    EXPECT_EQ(RightsString(RightsBoxes("", 6)), "000000");
    EXPECT_EQ(RightsString(RightsBoxes("101", 6)), "101000");
}

TEST_F(StaffRecordTest, NamedStaffAndTheLastAdministratorAreNotDeleted)
{
    const QString named = saved(entry("담당"));
    const QString inCharge = saved(entry("고객담당"));
    // Partner X is inserted first, then linked to the staff row through mPM.
    run({"INSERT INTO mPE (PE_ID, PE_GU) VALUES ('X', '12')"});
    ASSERT_TRUE(company.exec("INSERT INTO mPM (PE_ID, ST_CODE) VALUES ('X', ?)", {named})) << company.lastError().toStdString();
    ASSERT_TRUE(company.exec("UPDATE CT SET CT_FMAN = ?", {inCharge}));
    // A staff row linked from mPM is refused with "삭제불가" and kept; a row only named in CT_FMAN is
    // deleted.
    const DeleteResult refused = Delete(named, "0");
    EXPECT_EQ(refused.state, DeleteState::Refused);
    EXPECT_EQ(refused.notice.title, "삭제불가");
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM ST WHERE ST_CODE = ?", {named}), "1");
    EXPECT_EQ(Delete(inCharge, "0").state, DeleteState::Deleted);

    // ADM is the only level-0 user: neither deleted nor demoted, nor stripped of the id.
    EXPECT_EQ(Delete("00000001", "0").state, DeleteState::Refused);
    Entry adm = entry("관리자", "ADM", "", "1");
    // The only level-0 user may not be demoted to level 1, nor keep level 0 with its id cleared;
    // its level stays "0".
    EXPECT_TRUE(Save(adm, "00000001", "0", kDay).refusal);
    adm.record[ST_ID].clear();
    adm.record[ST_LVL] = QStringLiteral("0");
    EXPECT_TRUE(Save(adm, "00000001", "0", kDay).refusal);
    EXPECT_EQ(column("00000001", "ST_LVL"), "0");
    // With a second administrator the first may go.
    saved(entry("부관리자", "ADM2", "pw", "0"));
    adm.record[ST_ID] = QStringLiteral("ADM");
    adm.record[ST_LVL] = QStringLiteral("1");
    const SaveResult demoted = Save(adm, "00000001", "0", kDay);
    EXPECT_TRUE(demoted.ok) << (demoted.refusal ? demoted.refusal->notice.text.toStdString() : demoted.description.toStdString());
}

TEST_F(StaffRecordTest, SearchesBindTheirTextAgainstFixedColumns)
{
    Entry a = entry("홍길동");
    a.record[ST_PHONE] = QStringLiteral("02-100-2000");
    saved(a);
    Entry b = entry("O'Neil 100%");
    b.record[ST_POST] = QStringLiteral("C504");
    saved(b);
    // Counts the rows each built query returns.
    const auto count = [](const Sql& sql) { return hv::readRows(sql).rows; };
    // "100" also appears in the second name, but the phone search only looks at the phone column,
    // so it finds one row.
    EXPECT_EQ(count(StaffSearchSql("전화", "100")), 1);
    EXPECT_EQ(count(StaffSearchSql("사원", "'")), 1);
    // A quote and a percent sign are matched as plain text, each finding only the O'Neil row; the
    // OR text finds none.
    EXPECT_EQ(count(StaffSearchSql("사원", "%")), 1);
    EXPECT_EQ(count(StaffSearchSql("사원", "' OR 1=1 --")), 0);
    // A field outside the fixed list, even a real column such as ST_PWD, finds nothing.
    EXPECT_EQ(count(StaffSearchSql("ST_PWD", "")), 0);
    EXPECT_EQ(count(OverviewSql("ST_NAME", "길")), 1);
    EXPECT_EQ(count(OverviewSql("ST_PWD", "")), 0);
    // All staff: ADM plus the two saved here.
    EXPECT_EQ(count(OverviewSql()), 3);
    EXPECT_EQ(count(DepartmentStaffSql("C504")), 1);
}

TEST_F(StaffRecordTest, BirthdaysOfTheYearWithLunarDatesMoved)
{
    // Rows inserted directly, bypassing Save, so their codes and birthdays are exactly as written.
    // Row 4 has no birthday.
    run({"INSERT INTO ST (ST_CODE, ST_NAME, ST_BIRTH, ST_SECT) VALUES ('1', '양력', '1980-03-15', '1')",
         "INSERT INTO ST (ST_CODE, ST_NAME, ST_BIRTH, ST_SECT) VALUES ('2', '음력', '1975-01-01', '2')",
         "INSERT INTO ST (ST_CODE, ST_NAME, ST_BIRTH, ST_SECT) VALUES ('3', '음력말', '1990-12-20', '2')",
         "INSERT INTO ST (ST_CODE, ST_NAME, ST_BIRTH, ST_SECT) VALUES ('4', '없음', '', '1')"});
    // Each row as "name=birthday", sorted, so the comparison does not depend on row order.
    const auto names = [](int month) {
        QStringList out;
        for (const BirthdayRow& r : BirthdayList(2026, month))
            out << r.name + "=" + r.birthday;
        out.sort();
        return out;
    };
    // Lunar new year 2026 falls on 17 February; lunar 12-20 of 2026 on 27 January 2027.
    EXPECT_EQ(names(3), QStringList({"양력=2026-03-15"}));
    EXPECT_EQ(names(2), QStringList({"음력=2026-02-17"}));
    // The lunar date 12-20 of 2026 lands in January 2027 and is still listed for January of the
    // 2026 query.
    EXPECT_EQ(names(1), QStringList({"음력말=2027-01-27"}));
    // Month 0 lists everyone, including ADM and the row with no birthday.
    EXPECT_EQ(names(0).size(), 5);  // ADM and the four
    // The item at index 3 means March, and "전체" means month 0, the whole year.
    EXPECT_EQ(MonthOfItem(MonthItems().at(3)), 3);
    EXPECT_EQ(MonthOfItem("전체"), 0);
}

}  // namespace
