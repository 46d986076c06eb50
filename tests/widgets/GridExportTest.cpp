/*
 * Tests the export of a grid to a spreadsheet workbook. Each test fills an hv::Grid, calls
 * GRID_TO_EXCEL (or sends F12 to a view hooked by ExportOnF12), then reads the written file back
 * with hv::SpreadsheetReader to check cell values, types, number formats, sheet names and file
 * names. The fixture points the export folder at a temporary directory and replaces the opener
 * with a lambda that records each path in `opened` and returns `openResult`, so no desktop program
 * starts. Message boxes go through hv::MessageService with the default responder, and the shown
 * list is cleared per test so each test sees only its own messages.
 */
#include "widgets/GridExport.h"

#include "support/QStringPrint.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "platform/SpreadsheetReader.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"
#include "widgets/GridFill.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fourteen spaces that the expected failure texts end with; messages are compared exactly, so this
// padding must match.
const QString kPad = QString(14, QLatin1Char(' '));

class GridExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureTestApplication();
        // The assertion stops the test before an export could be sent to an invalid folder.
        ASSERT_TRUE(dir.isValid());
        setSpreadsheetFolder(dir.path());
        // The opener stands in for the desktop launch: it records the local path and returns
        // `openResult`, which the failure test sets to false to stand for nothing opening the
        // workbook.
        setSpreadsheetOpener([this](const QUrl& url) {
            opened << url.toLocalFile();
            return openResult;
        });
        // Message boxes get their default answer instead of waiting for a user, and the list of
        // shown messages starts empty.
        hv::MessageService::setResponder(hv::answerDefault);
        hv::MessageService::clearShown();
    }
    void TearDown() override
    {
        // Empty opener and folder undo SetUp; `dir` is removed with the fixture, so a folder left
        // set would point at a deleted path.
        setSpreadsheetOpener({});
        setSpreadsheetFolder(QString());
    }

    // A grid of 3 rows (one caption row) and `cols` columns: captions "C<n>", row 1 numbers,
    // row 2 texts that only look like numbers or are Korean.
    static void fill(hv::Grid& grid, int cols)
    {
        grid.setCols(cols);
        grid.setRows(3);
        for (int c = 0; c < cols; ++c) {
            grid.setText(0, c, QStringLiteral("C%1").arg(c));
            // Row 1 holds c*1000+0.5 with one decimal, e.g. column 2 gives "2000.5" and column 99
            // gives "99000.5".
            grid.setText(1, c, QString::number(c * 1000 + 0.5, 'f', 1));
            grid.setText(2, c, QStringLiteral("품목%1").arg(c));
        }
        grid.setColWidth(3, 0);  // hidden columns are exported too
    }

public:
    // Receives the exported workbooks, since SetUp makes it the export folder.
    QTemporaryDir dir;
    // Paths handed to the opener, in call order; its size counts the exports that got as far as
    // opening.
    QStringList opened;
    // What the opener reports back; false means nothing opened the file.
    bool openResult = true;
};

// Only F12 exports: F11 leaves `opened` empty, and F12 writes exactly one file that exists on
// disk.
TEST_F(GridExportTest, F12InAViewExportsItsGridAndOtherKeysDoNot)
{
    hv::GridView view;
    fill(*view.grid(), 2);
    ExportOnF12(&view);
    QKeyEvent other(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &other);
    EXPECT_TRUE(opened.isEmpty());
    QKeyEvent f12(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &f12);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(QFile::exists(opened.front()));
}

// A hundred columns check that nothing is cut off, along with edge texts: a leading zero, a
// negative decimal, a comma-grouped number, a 16-digit number and an empty cell.
TEST_F(GridExportTest, WritesEveryCellOfEveryColumn)
{
    hv::Grid grid;
    fill(grid, 100);
    grid.setText(1, 4, QStringLiteral("0012"));
    grid.setText(1, 5, QStringLiteral("-3.25"));
    grid.setText(1, 6, QStringLiteral("1,234"));
    grid.setText(1, 7, QStringLiteral("1234567890123456"));
    grid.setText(2, 8, QString());
    // The current cell is set before the export so the test can check that the export leaves the
    // current row on the last row, 2.
    grid.setCurrent(1, 2);

    GRID_TO_EXCEL(grid, QString(), QString());

    EXPECT_TRUE(hv::MessageService::shown().empty());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].startsWith(dir.path()));
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral(".xlsx")));
    EXPECT_EQ(grid.row(), 2) << "the current row ends on the last row";

    hv::SpreadsheetReader reader;
    ASSERT_TRUE(reader.open(opened[0])) << reader.errorText().toStdString();
    ASSERT_TRUE(reader.selectSheet(0));
    EXPECT_EQ(reader.rowCount(), 3);
    EXPECT_EQ(reader.columnCount(), 100);
    for (int c = 0; c < 100; ++c) {
        EXPECT_EQ(reader.text(0, c), QStringLiteral("C%1").arg(c));
        // Column 8 of row 2 was emptied, so the reader must find no value there at all.
        if (c == 8) {
            EXPECT_FALSE(reader.value(2, c).isValid());
        } else {
            EXPECT_EQ(reader.text(2, c), QStringLiteral("품목%1").arg(c));
        }
    }
    // "99000.5" from column 99 is written as a real number, not as text.
    EXPECT_EQ(reader.value(1, 99).typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(reader.value(1, 99).toDouble(), 99000.5);
    EXPECT_DOUBLE_EQ(reader.value(1, 5).toDouble(), -3.25);
    // Texts that a number would spoil stay text.
    for (int c : {4, 7})
        EXPECT_EQ(reader.value(1, c).typeId(), QMetaType::QString) << c;
    // Kept as text, "0012" keeps its leading zero, which a number would lose.
    EXPECT_EQ(reader.text(1, 4), QStringLiteral("0012"));
    EXPECT_EQ(reader.text(1, 7), QStringLiteral("1234567890123456"));
}

// A "2" as second argument makes column 2 text, so its "2000.5" stays a string while column 1's
// "1000.5" is a double; the sheet name also starts the file name, followed by an underscore.
TEST_F(GridExportTest, TextColumnAndSheetName)
{
    hv::Grid grid;
    fill(grid, 4);
    GRID_TO_EXCEL(grid, QStringLiteral("2"), QStringLiteral("매출현황"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(QFileInfo(opened[0]).fileName().startsWith(QStringLiteral("매출현황_")));

    hv::SpreadsheetReader reader;
    ASSERT_TRUE(reader.open(opened[0]));
    EXPECT_EQ(reader.sheetNames(), QStringList{QStringLiteral("매출현황")});
    ASSERT_TRUE(reader.selectSheet(0));
    EXPECT_EQ(reader.value(1, 1).typeId(), QMetaType::Double);
    EXPECT_EQ(reader.value(1, 2).typeId(), QMetaType::QString);
    EXPECT_EQ(reader.text(1, 2), QStringLiteral("2000.5"));

    // Two exports within the same second get files of their own.
    GRID_TO_EXCEL(grid, QString(), QStringLiteral("매출현황"));
    // Same sheet name, same grid, yet two different paths.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_NE(opened[0], opened[1]);
}

// A sheet name with marks of its own names the files as it reads, the second export of the same
// moment too.
TEST_F(GridExportTest, SheetNameWithMarksNamesTheFilesAsItReads)
{
    // Fixing the clock gives all three exports the same timestamp in the file name, so the second
    // and third must add _2 and _3.
    session->clockFixedAt = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
    hv::Grid grid;
    fill(grid, 2);
    // The %1 and %2 in the sheet name must not be treated as placeholders; they appear unchanged
    // in every file name.
    for (int i = 0; i < 3; ++i)
        GRID_TO_EXCEL(grid, QString(), QStringLiteral("%1매출%2"));
    QStringList names;
    for (const QString& path : opened)
        names << QFileInfo(path).fileName();
    EXPECT_EQ(names, QStringList({QStringLiteral("%1매출%2_20260302_100000.xlsx"), QStringLiteral("%1매출%2_20260302_100000_2.xlsx"),
                                  QStringLiteral("%1매출%2_20260302_100000_3.xlsx")}));
}

// Every figure goes into the workbook as a number shown as the grid shows it, whether the grid
// keeps it plain under a column format, a window wrote it shown (the total row) or a real came
// as its shortest text.
TEST_F(GridExportTest, FiguresAreNumbersInTheGridsFormat)
{
    struct Case {
        const char* what;
        const char* text;
        const char* format;  // the column's grid format
        double value;
        const char* shownAs;  // the workbook's number format
    };
    // Each case puts one text in its own column under its own column format, and the workbook must
    // hold a double with the given number format, e.g. "1,935,600" with no column format becomes
    // 1935600 shown as "#,##0", and "-12,345.5" keeps its one decimal as "#,##0.0".
    const Case cases[] = {
        {"plain under the amount format", "1935600", "###,##0", 1935600, "#,##0"},
        {"the total row as shown", "1,935,600", "###,##0", 1935600, "#,##0"},
        {"shown without a column format", "1,935,600", "", 1935600, "#,##0"},
        {"a real's shortest text", "3e+05", "###,##0", 300000, "#,##0"},
        {"a real's shortest text, no format", "3e+05", "", 300000, ""},
        {"decimals the format shows", "1234.5", "###,###.#0", 1234.5, "#,##0.00"},
        {"decimals rounded away by the format", "1234.5678", "###,##0", 1234.5678, "#,##0"},
        {"a negative total as shown", "-12,345.5", "", -12345.5, "#,##0.0"},
        {"a zero the format leaves blank", "0", "#,###", 0, "#,###"},
        {"plain without a format", "42", "", 42, ""},
    };
    hv::Grid grid;
    grid.setCols(static_cast<int>(std::size(cases)));
    grid.setRows(2);
    // Row 0 is the fixed caption row, and row 1 holds the figures.
    grid.setFixedRows(1);
    for (int c = 0; c < grid.cols(); ++c) {
        grid.setText(0, c, QStringLiteral("금액"));
        grid.setColFormat(c, QString::fromUtf8(cases[c].format));
        grid.setText(1, c, QString::fromUtf8(cases[c].text));
    }
    GRID_TO_EXCEL(grid);
    ASSERT_EQ(opened.size(), 1);
    hv::SpreadsheetReader reader;
    ASSERT_TRUE(reader.open(opened[0])) << reader.errorText().toStdString();
    for (int c = 0; c < grid.cols(); ++c) {
        SCOPED_TRACE(cases[c].what);
        // ASSERT, because once a cell came out as text the value and format checks mean nothing;
        // the streamed text shows what was written instead.
        ASSERT_EQ(reader.value(1, c).typeId(), QMetaType::Double) << reader.text(1, c).toStdString();
        EXPECT_DOUBLE_EQ(reader.value(1, c).toDouble(), cases[c].value);
        EXPECT_EQ(reader.numberFormat(1, c), QString::fromUtf8(cases[c].shownAs));
    }
}

// A purchase list as the window fills it from the book: the reals of the book come into the
// workbook as the numbers they are.
TEST_F(GridExportTest, ABookListExportsItsRealsAsNumbers)
{
    // The company is opened and checked before the query runs.
    TestCompany company;
    ASSERT_TRUE(company.ok()) << company.error().toStdString();
    hv::Grid grid;
    grid.setCols(3);
    grid.setText(0, 0, QStringLiteral("거래처"));
    grid.setText(0, 1, QStringLiteral("금액"));
    grid.setText(0, 2, QStringLiteral("수량"));
    // Only the amount column is right-aligned, yet the quantity reals 2.5 and 0.1 must still come
    // out as numbers.
    grid.setColAlignment(1, hv::GridAlign::Right);
    GET_GRID(Sql(QStringLiteral("SELECT '가나상사', CAST(300000 AS REAL), 2.5 UNION ALL "
                                "SELECT '다라상사', CAST(1234000 AS REAL), 0.1")),
             grid, false, true);
    // Caption row plus the two query rows.
    ASSERT_EQ(grid.rows(), 3);
    GRID_TO_EXCEL(grid);
    ASSERT_EQ(opened.size(), 1);
    hv::SpreadsheetReader reader;
    ASSERT_TRUE(reader.open(opened[0])) << reader.errorText().toStdString();
    const struct {
        int row, col;
        double value;
    } figures[] = {{1, 1, 300000}, {2, 1, 1234000}, {1, 2, 2.5}, {2, 2, 0.1}};
    for (const auto& f : figures) {
        ASSERT_EQ(reader.value(f.row, f.col).typeId(), QMetaType::Double) << reader.text(f.row, f.col).toStdString();
        EXPECT_DOUBLE_EQ(reader.value(f.row, f.col).toDouble(), f.value);
    }
}

// When nothing on the desktop opens the workbook, the user is told where it was written; the
// failures of writing keep their messages.
TEST_F(GridExportTest, FailuresShowTheirMessages)
{
    // Each case changes one thing through `arrange` and names the single Critical message
    // expected, text and title matched exactly.
    struct Case {
        const char* what;
        std::function<void(GridExportTest&)> arrange;
        QString sheet;
        QString text;
        QString title;
    };
    const QString cannot = QStringLiteral("호환가능한 엑셀이 설치되어있지 않거나 다른오류가 발생했습니다.") + kPad;
    const QString cancelled = QStringLiteral("사용자  작업   취소") + kPad;
    const Case cases[] = {
        {"the file cannot be written",
         [](GridExportTest& t) {
             // A plain file named blocker makes "blocker/sub" a folder that cannot exist, since no
             // directory can be created under a file, so writing the workbook fails.
             QFile blocker(t.dir.filePath(QStringLiteral("blocker")));
             ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
             setSpreadsheetFolder(blocker.fileName() + QStringLiteral("/sub"));
         },
         QString(), cannot, QStringLiteral("엑셀호환오류")},
        {"a sheet name the workbook refuses", [](GridExportTest&) {}, QStringLiteral("a[b]"), cancelled,
         QStringLiteral("강제취소")},
    };
    // Folder, messages, paths and `openResult` are reset before each case because the case before
    // may have changed them.
    for (const auto& cs : cases) {
        setSpreadsheetFolder(dir.path());
        hv::MessageService::clearShown();
        opened.clear();
        openResult = true;
        cs.arrange(*this);
        hv::Grid grid;
        fill(grid, 3);
        GRID_TO_EXCEL(grid, QString(), cs.sheet);
        ASSERT_EQ(hv::MessageService::shown().size(), 1u) << cs.what;
        const auto& msg = hv::MessageService::shown().front();
        EXPECT_EQ(msg.text, cs.text) << cs.what;
        EXPECT_EQ(msg.title, cs.title) << cs.what;
        EXPECT_EQ(msg.icon, hv::MsgIcon::Critical) << cs.what;
    }

    setSpreadsheetFolder(dir.path());
    hv::MessageService::clearShown();
    opened.clear();
    // With the opener failing, the file is still written and one Information message names its
    // path, without the text the first case expects.
    openResult = false;
    hv::Grid grid;
    fill(grid, 3);
    GRID_TO_EXCEL(grid, QString(), QStringLiteral("매입현황"));
    ASSERT_EQ(opened.size(), 1);
    ASSERT_TRUE(QFileInfo::exists(opened[0]));
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    const auto& msg = hv::MessageService::shown().front();
    EXPECT_EQ(msg.title, QStringLiteral("엑셀저장"));
    EXPECT_EQ(msg.icon, hv::MsgIcon::Information);
    // The message shows the path with the platform's native separators, so the expected path is
    // converted the same way.
    EXPECT_TRUE(msg.text.contains(QDir::toNativeSeparators(opened[0]))) << msg.text.toStdString();
    EXPECT_FALSE(msg.text.contains(QStringLiteral("엑셀이 설치되어있지")));
}

}  // namespace
