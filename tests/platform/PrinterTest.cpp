/*
 * Drives the printer interface through two devices: RecordingPrinter, which keeps its calls as
 * text lines, and QtPrinterDevice, which writes a PDF file. printSample runs either device through
 * the same page setup, text, box, line, fill and page break, so the recording can be compared with
 * a reference file and the PDF checked for page count and extracted text. Positions and sizes are
 * in twips, and fixed-pitch text width follows the CodePage byte length. The last test checks the
 * report format of the reference comparer.
 */
#include "platform/CodePage.h"
#include "platform/Printer.h"
#include "platform/ui/QtPrinterDevice.h"
#include "support/PdfText.h"
#include "support/ReferenceFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using hv::PageOrientation;
using hv::PaperSize;
using hv::QtPrinterDevice;
using hv::RecordingPrinter;

namespace {

// A statement-like page: title, framed box, fixed-pitch rows, a frame rule
// of code points, a second page with the total.
void printSample(hv::PrinterDevice& p)
{
    // Paper and orientation come first because the centring below reads scaleWidth, and the font
    // comes before the measuring because textWidth uses the current font.
    p.setPaperSize(PaperSize::A4);
    p.setOrientation(PageOrientation::Portrait);
    p.setFontName(QStringLiteral("굴림체"));
    p.setFontSize(14);
    p.setFontBold(true);
    const QString title = QStringLiteral("거 래 명 세 서");
    p.setCurrentY(700);
    // The left edge is half of what remains once the title's width is taken from the printable
    // width.
    p.setCurrentX((p.scaleWidth() - p.textWidth(title)) / 2);
    p.print(title);

    // The thick width applies to the box frame only and is set back to 1 before the rule under the
    // heading row.
    p.setDrawWidth(8);
    p.box(400, 1530, 11056, 6000);
    p.setDrawWidth(1);
    p.line(400, 2000, 11056, 2000);

    p.setFontSize(9);
    p.setFontBold(false);
    p.setCurrentY(1600);
    const QStringList rows = {QStringLiteral("품목명"), QStringLiteral("A4 복사지 500매"), QStringLiteral("볼펜(흑)")};
    for (const QString& name : rows) {
        p.setCurrentX(500);
        // The name is fitted to 16 bytes and the amount padded on the left to 10 bytes, so in a
        // fixed-pitch font the bar lands in the same column on every row.
        p.print(hv::CodePage::fitBytes(name, 16) + QStringLiteral("|") + hv::CodePage::padLeftBytes(QStringLiteral("1,000"), 10));
    }
    p.setCurrentX(500);
    p.print(QString(QChar(0x01)) + QString(6, QChar(0x06)) + QChar(0x16) + QString(6, QChar(0x06)) + QChar(0x02));
    p.fillRect(400, 5000, 11056, 5300, QColor(220, 220, 220));

    p.setOrientation(PageOrientation::Landscape);  // from the next page on
    p.newPage();
    p.setFontUnderline(true);
    p.print(QStringLiteral("합계  2,000"));
    p.endDoc();
}

TEST(RecordingPrinterTest, RecordsTheDocument)
{
    RecordingPrinter p;
    printSample(p);
    EXPECT_EQ(p.page(), 1);  // back to 1 for the next document
    // The recorded lines must equal the reference file, so any change to printSample's calls
    // changes the expected text.
    expectMatchesReference(QStringLiteral("recording_sample.txt"), p.text());
}

TEST(RecordingPrinterTest, PrintAdvancesThePosition)
{
    RecordingPrinter p;
    p.setFontSize(10);
    EXPECT_EQ(p.textWidth(QStringLiteral("합계A")), 500);  // 5 bytes x 10 pt x 10
    EXPECT_EQ(p.textHeight(), 240);
    p.setCurrentX(1440);
    p.setCurrentY(720);
    // The logged position stays 1440,720; afterwards X returns to 0 and Y moves down one text
    // height, 720 + 240 = 960.
    p.print(QStringLiteral("합계"));
    EXPECT_EQ(p.currentX(), 0);
    EXPECT_EQ(p.currentY(), 960);
    EXPECT_EQ(p.lines().last(), QStringLiteral("TEXT 1440,720 '합계'"));
    p.print();  // an empty line moves down without drawing
    // Another text height: 960 + 240 = 1200.
    EXPECT_EQ(p.currentY(), 1200);
    EXPECT_EQ(p.lines().last(), QStringLiteral("TEXT 1440,720 '합계'"));

    EXPECT_EQ(p.page(), 1);
    p.setCurrentX(300);
    // newPage counts the page up and puts both positions back at 0; killDoc then logs KILLDOC and
    // resets the count to 1.
    p.newPage();
    EXPECT_EQ(p.page(), 2);
    EXPECT_EQ(p.currentX(), 0);
    EXPECT_EQ(p.currentY(), 0);
    p.killDoc();
    EXPECT_EQ(p.lines().last(), QStringLiteral("KILLDOC"));
    EXPECT_EQ(p.page(), 1);
}

TEST(RecordingPrinterTest, PaperSizesInTwips)
{
    const struct {
        PaperSize paper;
        PageOrientation orientation;
        int width;
        int height;
    } cases[] = {
        {PaperSize::A4, PageOrientation::Portrait, 11906, 16838},
        {PaperSize::A4, PageOrientation::Landscape, 16838, 11906},
        {PaperSize::A5, PageOrientation::Portrait, 8391, 11906},
        {PaperSize::B5, PageOrientation::Portrait, 10318, 14570},
        {PaperSize::Letter, PageOrientation::Landscape, 15840, 12240},
    };
    for (const auto& c : cases) {
        RecordingPrinter p;
        p.setPaperSize(c.paper);
        p.setOrientation(c.orientation);
        EXPECT_EQ(p.paperWidth(), c.width);
        EXPECT_EQ(p.paperHeight(), c.height);
        // The printable area is the paper less kDefaultMargin on each side, and landscape swaps
        // the two sides.
        EXPECT_EQ(p.scaleWidth(), c.width - 2 * hv::PrinterDevice::kDefaultMargin);
        EXPECT_EQ(p.scaleHeight(), c.height - 2 * hv::PrinterDevice::kDefaultMargin);
    }
    RecordingPrinter custom;
    // 100 mm rounds to 5669 twips and 50 mm to 2835; with margin 0, landscape swaps them, giving a
    // width of 2835 and a height of 5669.
    custom.setCustomPaperSize(hv::PrinterDevice::mmToTwips(100), hv::PrinterDevice::mmToTwips(50));
    custom.setMargin(0);
    custom.setOrientation(PageOrientation::Landscape);
    EXPECT_EQ(custom.paperSize(), PaperSize::Custom);
    EXPECT_EQ(custom.scaleWidth(), 2835);
    EXPECT_EQ(custom.scaleHeight(), 5669);
}

// ---- the Qt device

TEST(QtPrinterDeviceTest, SubstitutesMissingKoreanFonts)
{
    const struct {
        const char* requested;
        const char* family;
    } cases[] = {
        {"굴림체", "NanumGothicCoding"}, {"@굴림체", "NanumGothicCoding"}, {"돋움체", "NanumGothicCoding"},
        {"굴림", "NanumGothic"},         {"돋움", "NanumGothic"},          {"바탕", "NanumMyeongjo"},
        {"NanumMyeongjo", "NanumMyeongjo"}, {"No Such Face", "NanumGothic"}, {"", "NanumGothic"},
    };
    // Fixed-pitch faces, with or without a leading '@', map to NanumGothicCoding, other known
    // faces to NanumGothic or NanumMyeongjo, and unknown or empty names to NanumGothic.
    for (const auto& c : cases)
        EXPECT_EQ(QtPrinterDevice::fontFamilyFor(QString::fromUtf8(c.requested)), QString::fromUtf8(c.family)) << c.requested;
}

TEST(QtPrinterDeviceTest, FixedPitchHangulIsTwoColumnsWide)
{
    QTemporaryDir dir;
    QtPrinterDevice p(QtPrinterDevice::Target::PdfFile, dir.filePath(QStringLiteral("m.pdf")));
    p.setFontName(QStringLiteral("굴림체"));
    p.setFontSize(9);
    // One ASCII letter's width is the column unit; every text must measure that unit times its
    // CodePage byte length, within 2 twips.
    const int column = p.textWidth(QStringLiteral("A"));
    EXPECT_GT(column, 60);
    for (const QString& text : {QStringLiteral("합계금액"), QStringLiteral("A4 복사지 500매"), QStringLiteral("━━")}) {
        EXPECT_NEAR(p.textWidth(text), column * hv::CodePage::byteLength(text), 2) << text.toStdString();
    }
    EXPECT_NEAR(p.textWidth(QString(10, QChar(0x06))), 10 * column, 2);
    EXPECT_GE(p.textHeight(), 9 * 20);
}

TEST(QtPrinterDeviceTest, WritesATwoPagePdfWithKoreanText)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("명세서.pdf"));
    {
        QtPrinterDevice p(QtPrinterDevice::Target::PdfFile, file);
        // A fresh PDF device starts at A4 portrait width less 720 twips of margin.
        EXPECT_EQ(p.scaleWidth(), 11906 - 720);
        printSample(p);
        EXPECT_TRUE(p.ok()) << p.errorText().toStdString();
        // HV_KEEP_PDF copies the file out before the temporary directory is deleted, so the output
        // can be looked at.
        if (qEnvironmentVariableIsSet("HV_KEEP_PDF"))
            QFile::copy(file, qEnvironmentVariable("HV_KEEP_PDF"));
    }
    ASSERT_TRUE(QFileInfo::exists(file));
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Counting "/Type /Page" only when one of these four characters follows keeps "/Type /Pages"
    // out; printSample's single newPage makes two pages.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page/") +
                  bytes.count("/Type /Page "),
              2);

    const QStringList pages = pdfPageTexts(file);
    EXPECT_EQ(pages.size(), 2);
    // The expected texts lack the spaces printSample printed, so matching relies on the extracted
    // text coming back without them.
    const QString text = pages.join(QString());
    EXPECT_TRUE(text.contains(QStringLiteral("거래명세서"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("A4복사지500매|1,000"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("합계2,000"))) << text.toStdString();
}

TEST(QtPrinterDeviceTest, FailuresAreReportedAndKillDocLeavesNoFile)
{
    QTemporaryDir dir;
    QtPrinterDevice nowhere(QtPrinterDevice::Target::PdfFile, dir.filePath(QStringLiteral("no/such/dir/x.pdf")));
    nowhere.print(QStringLiteral("합계"));
    EXPECT_FALSE(nowhere.ok());
    EXPECT_FALSE(nowhere.endDoc());
    EXPECT_FALSE(nowhere.errorText().isEmpty());

    const QString file = dir.filePath(QStringLiteral("killed.pdf"));
    QtPrinterDevice killed(QtPrinterDevice::Target::PdfFile, file);
    killed.print(QStringLiteral("취소될 문서"));
    // killDoc throws the document away before any endDoc, so nothing is left on disk.
    killed.killDoc();
    EXPECT_FALSE(QFileInfo::exists(file));

    QtPrinterDevice empty(QtPrinterDevice::Target::PdfFile, dir.filePath(QStringLiteral("empty.pdf")));
    EXPECT_TRUE(empty.endDoc());  // nothing printed: no document, no file
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("empty.pdf"))));
}

}  // namespace

// The comparer's report names each differing line on both sides, lines only one side has too.
TEST(ReferenceFile, DiffListsTheDifferingLines)
{
    // Equal texts give an empty report; a differing line shows as "n - " with the first text's
    // line and "n + " with the second's, 1-based, and the optional limit caps the listed lines and
    // counts the rest.
    EXPECT_EQ(referenceDiff(QStringLiteral("a\nb\nc"), QStringLiteral("a\nb\nc")), QString());
    EXPECT_EQ(referenceDiff(QStringLiteral("a\nb\nc"), QStringLiteral("a\nB\nc\nd")),
              QStringLiteral("2 - b\n2 + B\n4 + d"));
    EXPECT_EQ(referenceDiff(QStringLiteral("x\ny\nz"), QStringLiteral("1\n2\n3"), 1),
              QStringLiteral("1 - x\n1 + 1\n... 2 more differing lines"));
}
