// Spreadsheet uploads: the template round-trips; .xlsx and .xls files with good and broken rows;
// a file that is no spreadsheet or lacks the titles is refused with nothing written; each
// problem is named with its sheet row and keeps the whole upload out.
#include "data/Clock.h"
#include "masters/ProductUpload.h"
#include "masters/ProductSettings.h"
#include "platform/SpreadsheetWriter.h"
#include "support/CompanyTest.h"
#include "support/CraftedXlsx.h"
#include "support/TestSession.h"
#include "support/XlsBuilder.h"

#include <QFile>

namespace {

// Each test gets a company whose products take automatic five-digit codes, and whose work level
// lets uploads through; the last groups test shows level "1" being refused.
class ProductUploadTest : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        UseProductCodes(QStringLiteral("자동"), 5);
        // Work level "0" is what lets UploadRows write; GroupsAndTheLevelRule shows level "1"
        // getting the 권한오류 notice instead.
        session->gWorkLevel = QStringLiteral("0");
    }
    // Every file a test writes or reads lives in the company's own folder, so a missing file such
    // as "missing.xls" is missing there.
    QString path(const QString& name) const { return company.folder() + "/" + name; }
    // Builds a product row from the upload sample row, overwriting only column 0 (code), 1 (name)
    // and 16 (출고가); every other cell keeps the sample's value, which is what the stored date, tax
    // and barcode of the first test come from.
    static QStringList product(const QString& code, const QString& name, const QString& price = "0")
    {
        QStringList r = masters::UploadSampleRow(masters::UploadKind::Products);
        r[0] = code;
        r[1] = name;
        r[16] = price;
        return r;
    }
    // Counts product rows as text, since scalar returns the first column as a string; "0" after a
    // refused upload shows nothing was written.
    QString count() { return company.scalar("SELECT COUNT(*) FROM PR"); }
};

// Three rows with empty codes go through the whole path (template writer, sheet reader, upload);
// with automatic five-digit codes they are numbered from 10000 in sheet order, and the price
// "1,500" is stored as 1500.0.
TEST_F(ProductUploadTest, TemplateRoundTripsAndRowsGetConsecutiveCodes)
{
    const std::vector<QStringList> rows = {product("", "볼펜"), product("", "O'Brien 연필", "1,500"),
                                           product("", "지우개")};
    ASSERT_TRUE(masters::WriteUploadTemplate(masters::UploadKind::Products, path("t.xlsx"), rows, nullptr));
    masters::UploadRead read = masters::ReadUploadSheet(masters::UploadKind::Products, path("t.xlsx"));
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.rows.size(), 3u);
    // The apostrophe in "O'Brien 연필" must survive both the workbook and the insert, and is checked
    // again in the stored names.
    EXPECT_EQ(read.rows[1][1], "O'Brien 연필");
    int lastDone = 0;
    const masters::UploadResult up = masters::UploadRows(masters::UploadKind::Products, read.rows, read.sheetRows,
                                       [&](int done, int total) { lastDone = done == total ? done : lastDone; });
    ASSERT_TRUE(up.ok) << up.notice.text.toStdString();
    EXPECT_EQ(up.notice.title, "완료");
    EXPECT_EQ(lastDone, 3);
    // The inner ORDER BY fixes the order GROUP_CONCAT sees, so the expected string lists codes
    // 10000, 10001, 10002 in turn.
    EXPECT_EQ(company.scalar("SELECT GROUP_CONCAT(PR_CODE || ':' || PR_NAME || ':' || PR_OP2, '|') FROM "
                             "(SELECT * FROM PR ORDER BY PR_CODE)"),
              "10000:볼펜:0.0|10001:O'Brien 연필:1500.0|10002:지우개:0.0");
    // These three columns were never set by product(), so they show the sample row's values
    // reaching the database unchanged.
    EXPECT_EQ(company.scalar("SELECT PR_DATE || PR_TAX || PR_BCODE FROM PR WHERE PR_CODE = '10000'"), "2003-11-30088003429");
}

// Manual codes are taken as typed, so "0012" and "20000" keep their form; the sheet mixes one good
// row with rows broken in different ways to show every problem is reported, not just the first.
TEST_F(ProductUploadTest, XlsWithManualCodesKeepsLeadingZerosAndReportsEveryBrokenRow)
{
    session->gPRCodeMode = QStringLiteral("수동");
    session->gPRCodeLen = 5;
    // An existing product with code 10000 makes sheet row 4 a duplicate of a stored code.
    run({"INSERT INTO PR (PR_CODE, PR_NAME) VALUES ('10000', '기존')"});
    // The titles row is sheet row 1, so the first data row is reported as "2행" and the rest follow
    // from there.
    std::vector<QStringList> sheet = {masters::UploadTitles(masters::UploadKind::Products)};
    QStringList good = product("20000", "좋은 행");
    // Column 4 (파트넘버) gets a leading-zero value to show it is kept as text, and column 7 (규격) is
    // blanked to show an empty cell is stored empty.
    good[4] = "0012";
    good[7] = "";
    sheet.push_back(good);
    QStringList noName = product("20001", "");
    noName[7] = "규격만";
    sheet.push_back(noName);                        // sheet row 3: data but no name
    sheet.push_back(product("10000", "중복"));      // row 4: code in use
    sheet.push_back(product("20000", "같은 코드")); // row 5: same code as row 2
    // One row carrying four faults, code "0999", group "B099", the impossible day 2003-02-30 and
    // the price "abc", so all four must appear under "6행".
    QStringList bad = product("0999", "나쁜 행", "abc");
    bad[2] = "B099";
    bad[5] = "2003-02-30";
    sheet.push_back(bad);  // row 6
    // The data goes on "Sheet4"; FilesThatAreNoTemplateAreRefused shows the same titles on
    // "Sheet1" are refused.
    ASSERT_TRUE(writeTextXls(path("u.xls"), "Sheet4", sheet));

    masters::UploadRead read = masters::ReadUploadSheet(masters::UploadKind::Products, path("u.xls"));
    ASSERT_TRUE(read.ok);
    // Of five data rows the reader keeps four: the nameless row 3 is dropped at reading and named
    // in skipped, not in the check's problems.
    ASSERT_EQ(read.rows.size(), 4u);
    ASSERT_EQ(read.skipped.size(), 1);
    EXPECT_TRUE(read.skipped[0].startsWith("3행")) << read.skipped[0].toStdString();

    // CheckUploadRows rewrites the rows it is given, so it works on a copy and read.rows stays as
    // read for the uploads below.
    std::vector<QStringList> rows = read.rows;
    const masters::UploadCheck check = masters::CheckUploadRows(masters::UploadKind::Products, rows, read.sheetRows);
    const QString all = check.problems.join('\n');
    for (const char* expected : {"4행 [코드자동생성] 이미 사용중인 코드입니다.", "5행 [코드자동생성] 같은 코드가 앞 행에 있습니다.",
                                 "6행 [코드자동생성]", "6행 [품목그룹]", "6행 [등록일자]", "6행 [출고가]"})
        EXPECT_TRUE(all.contains(expected)) << expected << "\n" << all.toStdString();
    // The good row 2 must draw no problem, or the one-row upload below could not succeed.
    EXPECT_FALSE(all.contains("2행")) << all.toStdString();

    // One bad row keeps the whole upload out: the notice names row 4 and the count stays at the
    // one product inserted above.
    const masters::UploadResult up = masters::UploadRows(masters::UploadKind::Products, read.rows, read.sheetRows);
    EXPECT_FALSE(up.ok);
    EXPECT_TRUE(up.notice.text.contains("4행")) << up.notice.text.toStdString();
    EXPECT_EQ(count(), "1");

    // The good row alone goes in, its code as typed.
    EXPECT_TRUE(masters::UploadRows(masters::UploadKind::Products, {read.rows[0]}, {2}).ok);
    // PR_STD is empty because column 7 was blanked, and PR_PTNO keeps its two leading zeros.
    EXPECT_EQ(company.scalar("SELECT PR_NAME || '|' || PR_PTNO || '|' || PR_STD FROM PR WHERE PR_CODE = '20000'"),
              "좋은 행|0012|");
}

// Four different failures, a text file with a spreadsheet extension, wrong titles, the right
// titles on the wrong sheet and a file that does not exist, all get the same titles notice and no
// rows.
TEST_F(ProductUploadTest, FilesThatAreNoTemplateAreRefused)
{
    QFile text(path("notes.xlsx"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("plain text");
    text.close();
    std::vector<QStringList> wrongTitles = {{"코드", "품목명칭"}, {"", "펜"}};
    ASSERT_TRUE(writeTextXls(path("titles.xls"), "Sheet4", wrongTitles));
    std::vector<QStringList> otherSheet = {masters::UploadTitles(masters::UploadKind::Products), product("", "펜")};
    ASSERT_TRUE(writeTextXls(path("sheet1.xls"), "Sheet1", otherSheet));
    for (const char* file : {"notes.xlsx", "titles.xls", "sheet1.xls", "missing.xls"}) {
        const masters::UploadRead read = masters::ReadUploadSheet(masters::UploadKind::Products, path(file));
        EXPECT_FALSE(read.ok) << file;
        // The trailing spaces are part of the notice text, so the comparison is exact to the last
        // character.
        EXPECT_EQ(read.notice.text, "엑셀 Title이 부적절합니다.                   ") << file;
        EXPECT_TRUE(read.rows.empty()) << file;
    }
    EXPECT_EQ(count(), "0");
}

// CheckUploadRows fills and reformats cells in place, so the test reads the row back after
// checking it, as the product window would show it.
TEST_F(ProductUploadTest, ValidationNormalisesTheCellsAsTheWindowWould)
{
    // With the clock fixed, the empty 등록일자 cell is filled with that day, "2026-05-06".
    session->clockFixedAt = QDateTime(QDate(2026, 5, 6), QTime(9, 0));
    QStringList r = product("", "펜", "1,500");
    r[5] = "";
    r[9] = "1,200";
    r[10] = "";
    r[11] = "";
    r[12] = "";
    // Column 13 holds "C0001" and comes back empty, as the check below shows.
    r[13] = "C0001";
    std::vector<QStringList> rows = {r};
    // No sheet row numbers are passed here; the check still runs and only the normalised cells are
    // looked at.
    const masters::UploadCheck check = masters::CheckUploadRows(masters::UploadKind::Products, rows);
    EXPECT_TRUE(check.clean()) << check.problems.join('\n').toStdString();
    EXPECT_EQ(rows[0][5], "2026-05-06");
    EXPECT_EQ(rows[0][9], "1200");
    EXPECT_EQ(rows[0][10], "Y");
    EXPECT_EQ(rows[0][11], "0");
    EXPECT_EQ(rows[0][12], "T");
    EXPECT_EQ(rows[0][13], "");
    EXPECT_EQ(rows[0][16], "1500");
    // A date of eight digits is rewritten with hyphens, and "s" in column 3 is the only cell
    // marked on the second pass.
    rows[0][5] = "20031130";
    rows[0][3] = "s";
    const masters::UploadCheck again = masters::CheckUploadRows(masters::UploadKind::Products, rows);
    EXPECT_EQ(rows[0][5], "2003-11-30");
    ASSERT_EQ(again.marks.size(), 1u);
    // Marks are (row index, column) pairs counted from zero within the rows given, unlike the
    // problem texts, which name sheet rows.
    EXPECT_EQ(again.marks[0], std::make_pair(0, 3));
}

TEST_F(ProductUploadTest, PricesBelowZeroAreMarkedAsTheWindowRefusesThem)
{
    // Each case puts one cell into one price column: a problem means the check names exactly that
    // problem and the upload is refused; no problem means the cell passes and is rewritten as
    // `read`, so "1,500" becomes "1500".
    const struct {
        int col;
        const char* cell;
        const char* problem;  // nullptr: taken, written back as `read`
        const char* read;
    } cases[] = {
        {14, "-1", "2행 [입고가] 음수는 입력할 수 없습니다.", nullptr},
        {15, "-1,500", "2행 [소비자가] 음수는 입력할 수 없습니다.", nullptr},
        {16, "-0.5", "2행 [출고가] 음수는 입력할 수 없습니다.", nullptr},
        {16, "abc", "2행 [출고가] 숫자만 입력가능합니다.", nullptr},
        {16, "1,500", nullptr, "1500"},
        {14, "0", nullptr, "0"},
    };
    // The price cases that pass are only checked, never uploaded, so no product is written by any
    // case and the count at the end stays 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        QStringList r = product("", "펜");
        r[c.col] = c.cell;
        std::vector<QStringList> rows = {r};
        const masters::UploadCheck check = masters::CheckUploadRows(masters::UploadKind::Products, rows);
        if (c.problem) {
            EXPECT_EQ(check.problems, QStringList{c.problem});
            EXPECT_FALSE(masters::UploadRows(masters::UploadKind::Products, {r}).ok);
        } else {
            EXPECT_TRUE(check.clean()) << check.problems.join('\n').toStdString();
            EXPECT_EQ(rows[0][c.col], c.read);
        }
    }
    EXPECT_EQ(count(), "0");
}

// A cell longer than the product window's box of its column is marked for that alone, named by
// its row and column; a cell of the box's length passes.
TEST_F(ProductUploadTest, CellsLongerThanTheWindowsBoxesAreMarked)
{
    // Each case puts one over-long or exact-length cell into an otherwise valid row; the check
    // must report exactly that one problem, and the upload succeeds exactly when there is none.
    const struct {
        int col;
        QString cell;
        const char* problem;  // nullptr: passes
    } cases[] = {
        {1, QString(48, QChar(u'가')), nullptr},
        {1, QString(49, QChar(u'가')), "2행 [품목명칭] 48자를 넘습니다."},
        {7, QString(49, QLatin1Char('x')), "2행 [규격] 48자를 넘습니다."},
        {4, QString(33, QLatin1Char('1')), "2행 [파트넘버] 32자를 넘습니다."},
        {6, QString(33, QLatin1Char('1')), "2행 [바코드(관리번호)] 32자를 넘습니다."},
        {8, "BOXES", nullptr},
        {8, "BOXES1", "2행 [단위] 5자를 넘습니다."},
        {16, "1,234,567,890", nullptr},
        {16, "12,345,678,901", "2행 [출고가] 13자를 넘습니다."},
    };
    for (const auto& c : cases) {
        // Only the first 20 characters go into the trace, so the long cells do not flood a failure
        // message.
        SCOPED_TRACE(c.cell.left(20).toStdString());
        QStringList r = product("", "펜");
        r[c.col] = c.cell;
        std::vector<QStringList> rows = {r};
        const masters::UploadCheck check = masters::CheckUploadRows(masters::UploadKind::Products, rows);
        EXPECT_EQ(check.problems, c.problem ? QStringList{c.problem} : QStringList());
        EXPECT_EQ(masters::UploadRows(masters::UploadKind::Products, {r}).ok, c.problem == nullptr);
        // Cases that pass are really uploaded, so the table is emptied each time or a later case
        // would meet an earlier row.
        run({"DELETE FROM PR"});
    }
}

// A date-time in 등록일자, typed or as a date-time cell of the workbook, is taken by its date.
TEST_F(ProductUploadTest, DateTimesAreTakenByTheirDate)
{
    // A cell that parses as a date, with any time part, is kept as its date alone; a day that does
    // not exist, or a time part that cannot be read, draws the "없는 날짜" problem.
    const struct {
        const char* cell;
        const char* stored;  // nullptr: marked as a day that does not exist
    } cases[] = {
        {"2024-03-05 18:00:00", "2024-03-05"}, {"2024-03-05 09:30", "2024-03-05"},
        {"2024-03-05T18:00:00", "2024-03-05"}, {"20240305 18:00:00.5", "2024-03-05"},
        {"2024-02-30 10:00:00", nullptr},      {"2024-03-05 오후", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        QStringList r = product("", "펜");
        r[5] = QString::fromUtf8(c.cell);
        std::vector<QStringList> rows = {r};
        const masters::UploadCheck check = masters::CheckUploadRows(masters::UploadKind::Products, rows);
        if (c.stored) {
            EXPECT_TRUE(check.clean()) << check.problems.join('\n').toStdString();
            EXPECT_EQ(rows[0][5], c.stored);
        } else {
            EXPECT_EQ(check.problems, QStringList{"2행 [등록일자] 없는 날짜입니다."});
        }
    }
    // A date-time number cell with a fraction of a day, as the spreadsheet program stores one.
    {
        // The workbook is built by hand so that 등록일자 can be a number cell with a date-time format,
        // which is not possible with the text-only rows used elsewhere.
        hv::SpreadsheetWriter w(path("stamp.xlsx"));
        w.addSheet("Sheet4");
        const QStringList& titles = masters::UploadTitles(masters::UploadKind::Products);
        const QStringList r = product("", "펜");
        // Row 0 gets the titles; row 1 gets the sample product, with column 5 written as a number
        // and empty cells left out.
        for (int c = 0; c < titles.size(); ++c) {
            w.writeText(0, c, titles[c]);
            if (c == 5)
                w.writeNumber(1, c, 45356.75, "yyyy-mm-dd hh:mm");  // 2024-03-05 18:00
            else if (!r[c].isEmpty())
                w.writeText(1, c, r[c]);
        }
        ASSERT_TRUE(w.close());
    }
    const masters::UploadRead read = masters::ReadUploadSheet(masters::UploadKind::Products, path("stamp.xlsx"));
    ASSERT_TRUE(read.ok);
    const masters::UploadResult up = masters::UploadRows(masters::UploadKind::Products, read.rows, read.sheetRows);
    ASSERT_TRUE(up.ok) << up.notice.text.toStdString();
    // The fraction of the day is dropped when the number cell is read, so only the date is stored.
    EXPECT_EQ(company.scalar("SELECT PR_DATE FROM PR"), "2024-03-05");
}

// A workbook that is damaged or past the reader's limits is refused in the reader's words, not
// as a template of other titles.
TEST_F(ProductUploadTest, DamagedOrOversizedWorkbooksAreRefusedForWhatTheyAre)
{
    // The titles row is written inline, so the titles check passes and each failure comes from the
    // rows or the shared strings.
    const QByteArray titles = inlineRow(1, masters::UploadTitles(masters::UploadKind::Products));
    const auto sheet = [&](const QByteArray& rows) { return "<worksheet><sheetData>" + titles + rows + "</sheetData></worksheet>"; };
    // Each case is a workbook the reader cannot take: a shared-string cell with no shared strings,
    // an index past the one entry present, shared strings cut off midway, and a row number above
    // the reader's row limit.
    const struct {
        const char* what;
        QByteArray sheet;
        QByteArray sst;  // empty: none
        const char* notice;
    } cases[] = {
        {"names from shared strings it lacks", sheet("<row r=\"2\"><c r=\"B2\" t=\"s\"><v>0</v></c></row>"), {},
         "파일이 손상되었습니다: "},
        {"a name the shared strings lack", sheet("<row r=\"2\"><c r=\"B2\" t=\"s\"><v>3</v></c></row>"),
         "<sst><si><t>펜</t></si></sst>", "파일이 손상되었습니다: "},
        {"shared strings that break off", sheet("<row r=\"2\"><c r=\"B2\" t=\"s\"><v>0</v></c></row>"),
         "<sst><si><t>펜</t></si><si>", "파일이 손상되었습니다: "},
        {"rows past the limit", sheet(inlineRow(100001, {"", "펜"})), {}, "시트 [Sheet4]의 행이 너무 많습니다: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets the same one-sheet workbook and relationships; the shared strings part
        // is added only when the case gives one.
        std::vector<std::pair<const char*, QByteArray>> parts = {
            {"xl/workbook.xml", kOneSheetBook}, {"xl/_rels/workbook.xml.rels", kOneSheetRels}, {"xl/s.xml", c.sheet}};
        if (!c.sst.isEmpty())
            parts.emplace_back("xl/sst.xml", c.sst);
        ASSERT_TRUE(writeXlsxParts(path("crafted.xlsx"), parts));
        const masters::UploadRead read = masters::ReadUploadSheet(masters::UploadKind::Products, path("crafted.xlsx"));
        EXPECT_FALSE(read.ok);
        // The notice starts with the reader's own message followed by the file path, which tells
        // it apart from the titles notice.
        EXPECT_TRUE(read.notice.text.startsWith(QString::fromUtf8(c.notice) + path("crafted.xlsx")))
            << read.notice.text.toStdString();
        EXPECT_EQ(read.notice.icon, hv::MsgIcon::Critical);
    }
    EXPECT_EQ(count(), "0");
}

// The reader drops rows without a code, and rows with a code but no 분류약명, naming each by its sheet
// row; only the remaining rows are uploaded.
TEST_F(ProductUploadTest, GroupRowsWithoutACodeArePassedOverAndCounted)
{
    // The template as downloaded: its sample row (no code) above the rows the user filled in.
    const std::vector<QStringList> rows = {masters::UploadSampleRow(masters::UploadKind::Groups), {"B010", "문구", "문구류", ""},
                                           {"", "", "", "비고만"}, {"B011", "", "표준", ""}};
    ASSERT_TRUE(masters::WriteUploadTemplate(masters::UploadKind::Groups, path("groups.xlsx"), rows, nullptr));
    const masters::UploadRead read = masters::ReadUploadSheet(masters::UploadKind::Groups, path("groups.xlsx"));
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.rows.size(), 1u);
    EXPECT_EQ(read.sheetRows, std::vector<int>{3});
    EXPECT_EQ(masters::SkippedRowsText(read), "3개 행을 읽지 않았습니다.\n"
                                     "2행: 분류코드가 없어 읽지 않았습니다.\n"
                                     "4행: 분류코드가 없어 읽지 않았습니다.\n"
                                     "5행: 분류약명이 없어 읽지 않았습니다.");
    // A limit of 1 lists the first skipped row only and counts the other two in the closing "외 2건"
    // line.
    EXPECT_EQ(masters::SkippedRowsText(read, 1), "3개 행을 읽지 않았습니다.\n"
                                        "2행: 분류코드가 없어 읽지 않았습니다.\n"
                                        "... 외 2건");
    const masters::UploadResult up = masters::UploadRows(masters::UploadKind::Groups, read.rows, read.sheetRows);
    ASSERT_TRUE(up.ok) << up.notice.text.toStdString();
    EXPECT_EQ(company.scalar("SELECT BS_NAME1 || BS_NAME2 FROM BAS WHERE BAS_CODE = 'B010'"), "문구문구류");
}

// Group rows are checked for codes used twice within the upload, codes already stored and missing
// names; five marks fall on the last three rows, while the first row alone uploads.
TEST_F(ProductUploadTest, GroupsAndTheLevelRule)
{
    std::vector<QStringList> rows = {{"B010", "문구", "문구류", ""}, {"B010", "중복", "중복", ""},
                                     {"B001", "기존", "기존", ""}, {"X011", "", "", ""}};
    const masters::UploadCheck check = masters::CheckUploadRows(masters::UploadKind::Groups, rows);
    EXPECT_EQ(check.marks.size(), 5u) << check.problems.join('\n').toStdString();
    EXPECT_FALSE(masters::UploadRows(masters::UploadKind::Groups, rows).ok);
    // Uploading only the clean row succeeds, which shows the failure above came from the other
    // three rows.
    EXPECT_TRUE(masters::UploadRows(masters::UploadKind::Groups, {rows[0]}).ok);
    EXPECT_EQ(company.scalar("SELECT BS_NAME1 || BS_NAME2 FROM BAS WHERE BAS_CODE = 'B010'"), "문구문구류");

    // At work level "1" the upload is refused before any row is read, with the 권한오류 title, and
    // nothing is written.
    session->gWorkLevel = QStringLiteral("1");
    const masters::UploadResult refused = masters::UploadRows(masters::UploadKind::Products, {product("", "펜")});
    EXPECT_EQ(refused.notice.title, "권한오류");
    EXPECT_EQ(count(), "0");
}

}  // namespace
