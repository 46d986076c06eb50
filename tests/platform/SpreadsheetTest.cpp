#include "platform/Spreadsheet.h"
#include "support/XlsFixture.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <cstring>
#include <vector>

using hv::SpreadsheetReader;
using namespace xlsfixture;
using hv::SpreadsheetWriter;

namespace {

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

class SpreadsheetTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(SpreadsheetTest, XlsxRoundTripWithKoreanTextAndNumbers)
{
    SpreadsheetWriter writer(path(QStringLiteral("거래처.xlsx")));
    ASSERT_TRUE(writer.addSheet(QStringLiteral("매출")));
    writer.writeText(0, 0, QStringLiteral("거래처명"));
    writer.writeText(0, 1, QStringLiteral("금액"));
    writer.writeText(1, 0, QStringLiteral("(주)한빛상사"));
    writer.writeNumber(1, 1, 1500000);
    writer.writeNumber(2, 1, 12.5);
    writer.writeText(2, 27, QStringLiteral("AB열"));  // column AB
    writer.writeText(3, 0, QStringLiteral("0012"));   // a code kept as text
    ASSERT_TRUE(writer.addSheet(QStringLiteral("Sheet4")));
    writer.writeNumber(0, 0, -3);
    ASSERT_TRUE(writer.close()) << writer.errorText().toStdString();

    SpreadsheetReader reader;
    ASSERT_TRUE(reader.open(path(QStringLiteral("거래처.xlsx")))) << reader.errorText().toStdString();
    EXPECT_EQ(reader.sheetNames(), QStringList({QStringLiteral("매출"), QStringLiteral("Sheet4")}));
    EXPECT_EQ(reader.rowCount(), 4);
    EXPECT_EQ(reader.columnCount(), 28);
    EXPECT_EQ(reader.value(1, 0), QVariant(QStringLiteral("(주)한빛상사")));
    EXPECT_EQ(reader.value(1, 1), QVariant(1500000.0));
    EXPECT_EQ(reader.text(1, 1), QStringLiteral("1500000"));
    EXPECT_EQ(reader.text(2, 1), QStringLiteral("12.5"));
    EXPECT_EQ(reader.text(2, 27), QStringLiteral("AB열"));
    EXPECT_EQ(reader.text(3, 0), QStringLiteral("0012"));
    EXPECT_FALSE(reader.value(2, 0).isValid());
    EXPECT_FALSE(reader.value(99, 99).isValid());

    ASSERT_TRUE(reader.selectSheet(QStringLiteral("sheet4")));
    EXPECT_EQ(reader.rowCount(), 1);
    EXPECT_EQ(reader.text(0, 0), QStringLiteral("-3"));
    EXPECT_FALSE(reader.selectSheet(QStringLiteral("Sheet5")));
    EXPECT_FALSE(reader.errorText().isEmpty());
}

TEST_F(SpreadsheetTest, XlsxDatesComeBackAsText)
{
    const QByteArray file = QFile::encodeName(path(QStringLiteral("dates.xlsx")));
    lxw_workbook* workbook = workbook_new(file.constData());
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format* date = workbook_add_format(workbook);
    format_set_num_format(date, "yyyy-mm-dd");
    lxw_format* stamp = workbook_add_format(workbook);
    format_set_num_format(stamp, "yyyy-mm-dd hh:mm:ss");
    worksheet_write_number(sheet, 0, 0, 45356, date);        // 2024-03-05
    worksheet_write_number(sheet, 0, 1, 45356.75, stamp);
    worksheet_write_number(sheet, 0, 2, 45356, nullptr);
    ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);

    SpreadsheetReader reader;
    ASSERT_TRUE(reader.open(path(QStringLiteral("dates.xlsx"))));
    EXPECT_EQ(reader.value(0, 0), QVariant(QStringLiteral("2024-03-05")));
    EXPECT_EQ(reader.value(0, 1), QVariant(QStringLiteral("2024-03-05 18:00:00")));
    EXPECT_EQ(reader.value(0, 2), QVariant(45356.0));
}

TEST_F(SpreadsheetTest, XlsReadsSheetsTextAndNumbers)
{
    const QStringList shared = {QStringLiteral("상호"), QStringLiteral("금액"), QStringLiteral("한빛상사"), QStringLiteral("Seoul")};
    const std::vector<XlsSheet> sheets = {
        {QStringLiteral("거래처"), {{0, 0, XlsCell::SharedText, 0, 0}}},
        {QStringLiteral("Sheet4"),
         {{0, 0, XlsCell::SharedText, 0, 0},
          {0, 1, XlsCell::SharedText, 1, 0},
          {1, 0, XlsCell::SharedText, 2, 0},
          {1, 1, XlsCell::Number, 0, 1234.5},
          {1, 2, XlsCell::Integer, 0, 42},
          {2, 0, XlsCell::SharedText, 3, 0}}},
    };
    // Named .xls but told apart by content, like every workbook the reader opens.
    const QString file = path(QStringLiteral("upload.xls"));
    ASSERT_TRUE(writeFile(file, compoundFile(workbookStream(sheets, shared))));

    SpreadsheetReader reader;
    ASSERT_TRUE(reader.open(file)) << reader.errorText().toStdString();
    EXPECT_EQ(reader.sheetNames(), QStringList({QStringLiteral("거래처"), QStringLiteral("Sheet4")}));
    EXPECT_EQ(reader.text(0, 0), QStringLiteral("상호"));
    ASSERT_TRUE(reader.selectSheet(QStringLiteral("Sheet4")));
    EXPECT_EQ(reader.rowCount(), 3);
    EXPECT_EQ(reader.columnCount(), 3);
    EXPECT_EQ(reader.text(0, 1), QStringLiteral("금액"));
    EXPECT_EQ(reader.value(1, 0), QVariant(QStringLiteral("한빛상사")));
    EXPECT_EQ(reader.value(1, 1), QVariant(1234.5));
    EXPECT_EQ(reader.text(1, 2), QStringLiteral("42"));
    EXPECT_EQ(reader.text(2, 0), QStringLiteral("Seoul"));
    EXPECT_FALSE(reader.value(2, 2).isValid());
}

TEST_F(SpreadsheetTest, FilesThatAreNoWorkbookGiveAnError)
{
    QByteArray xlsHeaderOnly = QByteArray::fromHex("D0CF11E0A1B11AE1");
    xlsHeaderOnly.append(QByteArray(504, '\0'));
    const struct {
        const char* name;
        QByteArray content;  // empty name content: the file is not created
    } cases[] = {
        {"missing.xlsx", {}},
        {"notes.xlsx", "plain text, not a workbook"},
        {"notes.xls", "plain text, not a workbook"},
        {"broken.xls", xlsHeaderOnly},
        {"archive.xlsx", QByteArray("PK\x03\x04", 4) + QByteArray(100, 'x')},
    };
    for (const auto& c : cases) {
        const QString file = path(QString::fromUtf8(c.name));
        if (!c.content.isEmpty()) {
            ASSERT_TRUE(writeFile(file, c.content));
        }
        SpreadsheetReader reader;
        EXPECT_FALSE(reader.open(file)) << c.name;
        EXPECT_FALSE(reader.errorText().isEmpty()) << c.name;
        EXPECT_TRUE(reader.sheetNames().isEmpty()) << c.name;
        EXPECT_FALSE(reader.value(0, 0).isValid()) << c.name;
    }
}

TEST_F(SpreadsheetTest, WriterReportsBadSheetNamesAndUnwritableFiles)
{
    SpreadsheetWriter bad(path(QStringLiteral("bad.xlsx")));
    EXPECT_FALSE(bad.addSheet(QStringLiteral("매출/매입")));
    EXPECT_FALSE(bad.errorText().isEmpty());

    SpreadsheetWriter nowhere(path(QStringLiteral("no/such/folder/out.xlsx")));
    nowhere.writeText(0, 0, QStringLiteral("합계"));
    EXPECT_FALSE(nowhere.close());
    EXPECT_FALSE(nowhere.errorText().isEmpty());
}

}  // namespace
