#include "platform/Spreadsheet.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <cstring>
#include <vector>

using hv::SpreadsheetReader;
using hv::SpreadsheetWriter;

namespace {

// ---- a tiny .xls (BIFF8 in a compound file) built byte by byte

class Bytes {
public:
    Bytes& u8(unsigned v)
    {
        data.append(static_cast<char>(v & 0xFF));
        return *this;
    }
    Bytes& u16(unsigned v) { return u8(v).u8(v >> 8); }
    Bytes& u32(quint32 v) { return u16(v & 0xFFFF).u16(v >> 16); }
    Bytes& f64(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        return u32(static_cast<quint32>(bits)).u32(static_cast<quint32>(bits >> 32));
    }
    Bytes& utf16(const QString& s)
    {
        for (QChar c : s)
            u16(c.unicode());
        return *this;
    }
    Bytes& raw(const QByteArray& b)
    {
        data.append(b);
        return *this;
    }
    QByteArray data;
};

QByteArray record(unsigned type, const QByteArray& body)
{
    return Bytes().u16(type).u16(static_cast<unsigned>(body.size())).raw(body).data;
}

QByteArray bof(unsigned kind) { return record(0x0809, Bytes().u16(0x0600).u16(kind).u16(0x0DBB).u16(0x07CC).u32(0).u32(6).data); }

// A string of the shared-string table: 16-bit characters.
QByteArray xlString(const QString& s) { return Bytes().u16(static_cast<unsigned>(s.size())).u8(1).utf16(s).data; }

struct XlsCell {
    int row;
    int col;
    enum { SharedText, Number, Integer } kind;
    int sharedIndex;
    double number;
};

struct XlsSheet {
    QString name;
    std::vector<XlsCell> cells;
};

QByteArray sheetStream(const XlsSheet& sheet)
{
    int rows = 0;
    int cols = 0;
    for (const XlsCell& c : sheet.cells) {
        rows = std::max(rows, c.row + 1);
        cols = std::max(cols, c.col + 1);
    }
    QByteArray s = bof(0x0010);
    s += record(0x0200, Bytes().u32(0).u32(rows).u16(0).u16(cols).u16(0).data);
    for (const XlsCell& c : sheet.cells) {
        Bytes cell;
        cell.u16(c.row).u16(c.col).u16(15);
        if (c.kind == XlsCell::SharedText)
            s += record(0x00FD, cell.u32(c.sharedIndex).data);
        else if (c.kind == XlsCell::Number)
            s += record(0x0203, cell.f64(c.number).data);
        else
            s += record(0x027E, cell.u32((static_cast<quint32>(c.number) << 2) | 0x02).data);
    }
    s += record(0x000A, {});
    return s;
}

QByteArray workbookStream(const std::vector<XlsSheet>& sheets, const QStringList& shared)
{
    QByteArray globals = bof(0x0005);
    globals += record(0x0042, Bytes().u16(1200).data);  // code page: UTF-16
    globals += record(0x0022, Bytes().u16(0).data);     // 1900 dates
    for (int i = 0; i < 16; ++i)                        // cell formats 0..15, all "General"
        globals += record(0x00E0, Bytes().u16(0).u16(0).u16(i < 15 ? 0xFFF5 : 0x0001).u16(0x20).u16(0).u32(0).u32(0).u16(0x20C0).data);
    // Streams shorter than 4096 bytes would go to the small-block area; fill up.
    globals += record(0x005C, QByteArray(4096, ' '));

    Bytes sst;
    sst.u32(static_cast<quint32>(shared.size())).u32(static_cast<quint32>(shared.size()));
    for (const QString& s : shared)
        sst.raw(xlString(s));

    // Sheet records need the offsets of the sheet streams: size the globals first.
    QByteArray sheetRecords;
    std::vector<QByteArray> streams;
    int boundSize = 0;
    for (const XlsSheet& sheet : sheets) {
        streams.push_back(sheetStream(sheet));
        boundSize += 4 + 8 + 2 * static_cast<int>(sheet.name.size());
    }
    int offset = static_cast<int>(globals.size()) + boundSize + 4 + static_cast<int>(sst.data.size()) + 4;
    for (size_t i = 0; i < sheets.size(); ++i) {
        sheetRecords += record(0x0085, Bytes().u32(offset).u8(0).u8(0).u8(static_cast<unsigned>(sheets[i].name.size())).u8(1)
                                           .utf16(sheets[i].name).data);
        offset += static_cast<int>(streams[i].size());
    }
    QByteArray stream = globals + sheetRecords + record(0x00FC, sst.data) + record(0x000A, {});
    for (const QByteArray& s : streams)
        stream += s;
    return stream;
}

// One stream "Workbook" in a version-3 compound file: header, FAT sector,
// directory sector, then the stream's sectors.
QByteArray compoundFile(const QByteArray& workbook)
{
    const quint32 end = 0xFFFFFFFE;
    const quint32 free = 0xFFFFFFFF;
    const int streamSectors = static_cast<int>((workbook.size() + 511) / 512);

    Bytes header;
    header.raw(QByteArray::fromHex("D0CF11E0A1B11AE1")).raw(QByteArray(16, '\0'));
    header.u16(0x003E).u16(0x0003).u16(0xFFFE).u16(9).u16(6).raw(QByteArray(6, '\0'));
    header.u32(0).u32(1).u32(1).u32(0).u32(4096).u32(end).u32(0).u32(end).u32(0);
    header.u32(0);  // the FAT is sector 0
    for (int i = 1; i < 109; ++i)
        header.u32(free);

    Bytes fat;
    fat.u32(0xFFFFFFFD).u32(end);
    for (int i = 0; i < streamSectors; ++i)
        fat.u32(i + 1 < streamSectors ? static_cast<quint32>(3 + i) : end);
    while (fat.data.size() < 512)
        fat.u32(free);

    const auto entry = [&](const QString& name, unsigned type, quint32 child, quint32 start, quint32 size) {
        Bytes e;
        QByteArray nameBytes = Bytes().utf16(name).u16(0).data;
        e.raw(nameBytes).raw(QByteArray(64 - nameBytes.size(), '\0'));
        e.u16(name.isEmpty() ? 0 : static_cast<unsigned>(nameBytes.size())).u8(type).u8(1);
        e.u32(free).u32(free).u32(child).raw(QByteArray(16, '\0')).u32(0).raw(QByteArray(16, '\0'));
        e.u32(start).u32(size).u32(0);
        return e.data;
    };
    QByteArray directory = entry(QStringLiteral("Root Entry"), 5, 1, end, 0) +
                           entry(QStringLiteral("Workbook"), 2, free, 2, static_cast<quint32>(workbook.size())) +
                           entry(QString(), 0, free, 0, 0) + entry(QString(), 0, free, 0, 0);

    QByteArray body = workbook;
    body.append(QByteArray(streamSectors * 512 - workbook.size(), '\0'));
    return header.data + fat.data + directory + body;
}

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
