/*
 * Drives the preview window through its numbered commands, page labels, zoom and go-to box, and
 * prints by answering the message service's dialog handler with a PDF printer. The fixture's
 * TearDown clears the dialog handler, the responder and the shown-message log these tests install,
 * so no answer carries over into the next test. The last test skips the window: it builds preview
 * pages for several report keys directly and renders the first page of each to a PDF and a scaled
 * PNG.
 */
#include "preview/OrderHistoryPreview.h"
#include "preview/PreviewPages.h"
#include "preview/ui/FrmPreview.h"
#include "preview/ui/PagePainter.h"
#include "platform/Grid.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/QtPrinterDevice.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace preview;

namespace {

// Header lines for a preview. Only the second entry changes between tests; FRM_PE_01 lays out
// pages, and FRM_PE_CARD gets none in the test below.
QStringList headOf(const QString& key)
{
    return {QStringLiteral("매출 보고서"), key, QStringLiteral("( 기간 : 2026-01-01 ~ 2026-12-31 ) "),
            QStringLiteral("거래처 : 전체"), QStringLiteral("PGID : PREVIEW_07")};
}

// A listing grid of n data rows.
void fillListing(hv::Grid& grid, int n)
{
    // setRows(1) keeps a single header row, so a grid that is already filled starts over when it
    // is filled again, as the print test relies on.
    grid.setCols(12);
    grid.setRows(1);
    for (int r = 1; r <= n; ++r)
        grid.addRow({QStringLiteral("한빛상회"), QStringLiteral("2026-01-05"), QStringLiteral("볼펜 %1").arg(r),
                     QStringLiteral("흑"), QStringLiteral("10"), QStringLiteral("EA"), QStringLiteral("500"),
                     QStringLiteral("5000"), QStringLiteral("500"), QStringLiteral("5500"), QStringLiteral("V"), QString()});
}

QString labelText(const FrmPreview& w, const char* name)
{
    // The name must be the object name of a QLabel in the window, since findChild gives null
    // otherwise.
    return w.findChild<QLabel*>(QString::fromLatin1(name))->text();
}

class FrmPreviewTest : public ::testing::Test {
protected:
    // Each test may install a dialog handler or responder and leave messages in the log; all three
    // are reset here.
    void TearDown() override
    {
        hv::MessageService::clearDialogHandler();
        hv::MessageService::clearResponder();
        hv::MessageService::clearShown();
    }
};

TEST_F(FrmPreviewTest, ThreePagesNavigate)
{
    hv::Grid grid;
    // Pages of 44 and 45 rows leave 11 rows for a third page, so label3 reads " / 3".
    fillListing(grid, 100);  // 44 + 45 + 11
    FrmPreview w;
    w.previewPrint(headOf(QStringLiteral("FRM_PE_01")), grid);
    w.show();
    EXPECT_EQ(labelText(w, "label3"), QStringLiteral(" / 3"));
    EXPECT_EQ(labelText(w, "LBL_PAGE"), QStringLiteral("1"));
    // As these steps show, command 1 goes back and stops at page 1, command 2 goes forward and
    // stops at the last page, 5 jumps to the first page and 6 to the last.
    w.command(1);
    EXPECT_EQ(w.currentPage(), 1);
    w.command(2);
    w.command(2);
    w.command(2);
    EXPECT_EQ(w.currentPage(), 3);
    EXPECT_EQ(labelText(w, "LBL_PAGE"), QStringLiteral("3"));
    w.command(5);
    EXPECT_EQ(w.currentPage(), 1);
    w.command(6);
    EXPECT_EQ(w.currentPage(), 3);

    // The page widget inside the PIC1 scroll area should roughly double in width from 50% to 100%
    // zoom; 30 pixels of slack are allowed.
    auto* page = w.findChild<QScrollArea*>(QStringLiteral("PIC1"))->widget();
    w.setZoom(50);
    const int half = page->width();
    w.setZoom(100);
    EXPECT_NEAR(page->width(), 2 * half, 30);

    // Expected go-to results: empty, 0, non-numeric text and 9 (past the three pages) give page 1;
    // 3.4 also gives 1 although it would round to 3; halves go to the even page, 2.5 and 1.5 both
    // to 2, and 2.6 to 3.
    const struct {
        const char* text;
        int page;
    } goTo[] = {{"", 1}, {"0", 1}, {"abc", 1}, {"9", 1}, {"2.5", 2}, {"2.6", 3}, {"3.4", 1}, {"2", 2}, {"1.5", 2}};
    for (const auto& c : goTo) {
        // Starting each case from the last page means a result of 1 shows the go-to really reset
        // the view, rather than leaving it where it was.
        w.command(6);
        w.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QString::fromUtf8(c.text));
        w.command(4);
        EXPECT_EQ(w.currentPage(), c.page) << c.text;
        EXPECT_EQ(labelText(w, "LBL_PAGE"), QString::number(c.page)) << c.text;
    }
}

TEST_F(FrmPreviewTest, KeyWithoutLayoutShowsNoPageAndStaysUsable)
{
    hv::Grid grid;
    fillListing(grid, 5);
    FrmPreview w;
    w.previewPrint(headOf(QStringLiteral("FRM_PE_CARD")), grid);
    w.show();
    // With no pages the page label carries a message in place of a number and label3 holds a
    // single space.
    EXPECT_EQ(labelText(w, "LBL_PAGE"), QStringLiteral("표시될 정보가 없습니다"));
    EXPECT_EQ(labelText(w, "label3"), QStringLiteral(" "));
    bool asked = false;
    // The handler notes any dialog. The loop runs every command but 3, print (0) included, and
    // none of them may open a dialog.
    hv::MessageService::setDialogHandler([&](QWidget*) {
        asked = true;
        return 0;
    });
    for (int i : {0, 1, 2, 4, 5, 6})
        w.command(i);
    EXPECT_FALSE(asked);  // nothing to print
    EXPECT_EQ(labelText(w, "LBL_PAGE"), QStringLiteral("표시될 정보가 없습니다"));
}

TEST_F(FrmPreviewTest, OrderHistoryShowsBothGrids)
{
    hv::Grid lines;
    lines.setCols(11);
    lines.setRows(1);
    for (int r = 1; r <= 80; ++r)
        lines.addRow({"한빛상회", "2026-12-01", QStringLiteral("P%1").arg(r), "볼펜", "흑", "100", "60", "40", "EA", "", ""});
    hv::Grid history;
    history.setCols(7);
    history.setRows(1);
    history.addRow({"2026-12-03", "P1", "볼펜", "흑", "30", "20261203-13-0001", ""});
    FrmPreview w;
    w.P_ORIENT = 2;
    w.P_OPT = 0;
    // The header has thirteen entries. The twelfth is a bracketed section title, as in the
    // order-history sample further down. With 80 lines and one history row the preview makes two
    // pages.
    w.previewPrint01({"수주서 이력조회", "CLK_UNIT_12", "", "", "", "", "", "", "", "", "", "[ 납품현황 ]", ""}, lines, history);
    w.show();
    EXPECT_EQ(w.pageCount(), 2);
    EXPECT_EQ(labelText(w, "label3"), QStringLiteral(" / 2"));
    EXPECT_EQ(labelText(w, "LBL_PAGE"), QStringLiteral("1"));
}

// Answers the print dialog with a PDF file.
void printToPdf(const QString& file)
{
    // A dialog that is not a print dialog gets 0. A print dialog has its printer switched to a PDF
    // file and is reported accepted, so printing runs without a real printer.
    hv::MessageService::setDialogHandler([file](QWidget* dialog) {
        auto* d = qobject_cast<QPrintDialog*>(dialog);
        if (d == nullptr)
            return 0;
        d->printer()->setOutputFormat(QPrinter::PdfFormat);
        d->printer()->setOutputFileName(file);
        return static_cast<int>(QDialog::Accepted);
    });
}

TEST_F(FrmPreviewTest, PrintsTheRowsItWasHandedAfterTheGridIsGone)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("목록.pdf"));
    FrmPreview w;
    {
        // The grid lives only in this block and is refilled with 3 rows before it is destroyed, so
        // the window must already hold its own copy of the 50 rows when it prints.
        auto grid = std::make_unique<hv::Grid>();
        fillListing(*grid, 50);
        w.previewPrint(headOf(QStringLiteral("FRM_PE_01")), *grid);
        fillListing(*grid, 3);  // the report window re-queries, then closes
    }
    w.show();
    EXPECT_EQ(w.pageCount(), 2);
    printToPdf(file);
    w.command(0);
    // After printing, P_OPT is 1 and the view is back on page 1.
    EXPECT_EQ(w.P_OPT, 1);
    EXPECT_EQ(w.currentPage(), 1);
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(hv::MessageService::shown().empty());
    // the 50 rows handed over make two pages, not the 3 rows the grid holds now
    QProcess info;
    // pdfinfo is an outside tool. When it cannot be run or it fails, the page count check is
    // skipped instead of failing the test.
    info.start(QStringLiteral("pdfinfo"), {file});
    if (info.waitForFinished(30000) && info.exitCode() == 0) {
        const QString pages = QString::fromUtf8(info.readAllStandardOutput());
        EXPECT_TRUE(pages.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << pages.toStdString();
    }
}

TEST_F(FrmPreviewTest, PrinterFailureIsReported)
{
    QTemporaryDir dir;
    hv::Grid grid;
    fillListing(grid, 5);
    FrmPreview w;
    w.previewPrint(headOf(QStringLiteral("FRM_PE_01")), grid);
    w.show();
    // answerDefault lets the error message return at once and land in the shown() log. The file
    // lies under folders that do not exist, so the PDF cannot be written.
    hv::MessageService::setResponder(hv::answerDefault);
    printToPdf(dir.filePath(QStringLiteral("no/such/folder/x.pdf")));
    w.command(0);
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    EXPECT_TRUE(hv::MessageService::shown()[0].text.startsWith(QStringLiteral("인쇄하지 못했습니다.")));
    // The failure leaves the preview window open.
    EXPECT_TRUE(w.isVisible());
}

// One page of each family on paper (PDF) and on the screen (PNG); with
// HV_PREVIEW_SAMPLES set to a folder the files are kept there to be looked at.
TEST_F(FrmPreviewTest, EveryFamilyRendersToPdfAndScreen)
{
    QTemporaryDir tmp;
    // Files go to a temporary folder that is removed afterwards, unless HV_PREVIEW_SAMPLES names a
    // folder to keep them in.
    const QString out = qEnvironmentVariableIsSet("HV_PREVIEW_SAMPLES") ? qEnvironmentVariable("HV_PREVIEW_SAMPLES") : tmp.path();
    QDir().mkpath(out);
    PreviewContext ctx;
    ctx.comName = QStringLiteral("(주)한결상사");
    ctx.printedAt = QDateTime(QDate(2026, 12, 12), QTime(9, 30));
    // Builds headerRows rows with a placeholder title in every column, then n data rows from
    // row(1) through row(n).
    const auto rows = [](int headerRows, int cols, int n, const std::function<QStringList(int)>& row) {
        std::vector<QStringList> all(static_cast<size_t>(headerRows), QStringList(cols, QStringLiteral("제목")));
        for (int r = 1; r <= n; ++r)
            all.push_back(row(r));
        return GridCopy::fromRows(all);
    };
    std::vector<std::pair<QString, std::unique_ptr<PreviewPages>>> samples;
    const auto add = [&](const QString& key, GridCopy grid) {
        // All samples share the same ctx, so each page carries the same company name and fixed
        // print time.
        samples.emplace_back(key, std::make_unique<PreviewPages>(PreviewHead(headOf(key)), std::move(grid), ctx));
    };
    add(QStringLiteral("FRM_PE_01"), rows(1, 12, 30, [](int r) {
            // The day is 1 + r / 5, zero-padded: rows 1 to 4 fall on day 01 and rows 5 to 9 on day
            // 02. Each row with r % 5 == 4 is a bracketed day-total row.
            return QStringList{"한빛상회", QStringLiteral("2026-01-%1").arg(1 + r / 5, 2, 10, QChar('0')),
                               r % 5 == 4 ? QStringLiteral("[일계]") : QStringLiteral("A4 복사지 %1").arg(r), "500매",
                               "10", "BOX", "25000", "250000", "25000", "275000", "V", ""};
        }));
    add(QStringLiteral("REP_PE_31"), rows(1, 12, 12, [](int r) {
            return QStringList{"", r == 1 ? QStringLiteral("[합계]") : r % 4 == 2 ? QStringLiteral("[분류] 문구류") : "",
                               QStringLiteral("P%1").arg(r), QStringLiteral("볼펜 %1").arg(r), "2026-01-05", "한빛상회", "흑",
                               "10", "300", "500", "2000", ""};
        }));
    add(QStringLiteral("REP_PE_55"), rows(1, 6, 12, [](int r) {
            return QStringList{QStringLiteral("거래처 %1").arg(r), QString::number(r * 150000), "2000000",
                               QString::number(2000000 - r * 150000), "", "C"};
        }));
    add(QStringLiteral("REP_PE_50"), rows(2, 11, 12, [](int r) {
            return QStringList{r == 12 ? QStringLiteral("[합계]") : QStringLiteral("거래처 %1").arg(r), "02-555-0000",
                               "100000", "50000", "30000", "120000", "70000", "40000", "150000", "김담당", "C"};
        }));
    add(QStringLiteral("REP_AC_03"), rows(1, 8, 20, [](int r) {
            return QStringList{QStringLiteral("2026-01-%1").arg(1 + r / 6, 2, 10, QChar('0')), "입금", "100000", "",
                               QString::number(r * 100000), "", "보통예금", ""};
        }));
    // The order-history key takes two grids: four lines ending in a total row at r == 4, and a
    // three-row history whose last row is a total.
    samples.emplace_back(
        kOrderHistoryKey,
        std::make_unique<PreviewPages>(
            PreviewHead({"수주서 이력조회", "CLK_UNIT_12", "수주번호 : 20261201-12-0001", "거 래 처 : 한빛상회",
                         "담 당 자 : 김담당", "결제조건 : 현금", "납품장소 : 본사", "납품구분 : 직납", "참    조 : ",
                         "수주일자 : 2026-12-01", "납기일자 : 2026-12-20", "[ 납품현황 ]", "PGID : CLK_UNIT_12"}),
            rows(1, 11, 4, [](int r) {
                return QStringList{"한빛상회", "2026-12-01", r == 4 ? "" : QStringLiteral("P%1").arg(r),
                                   r == 4 ? QStringLiteral("[합계]") : QStringLiteral("볼펜 %1").arg(r), "흑", "100", "60",
                                   "40", "EA", "", ""};
            }),
            rows(1, 7, 3, [](int r) {
                return QStringList{r == 3 ? QStringLiteral("[합계]") : QStringLiteral("2026-12-0%1").arg(r + 2), "P1",
                                   "볼펜 1", "흑", "30", "20261203-13-0001", ""};
            }),
            ctx));

    for (const auto& [key, pages] : samples) {
        const QString pdf = QDir(out).filePath(key + QStringLiteral(".pdf"));
        {
            hv::QtPrinterDevice printer(hv::QtPrinterDevice::Target::PdfFile, pdf);
            const RunResult result = pages->print(printer);
            EXPECT_TRUE(result.ok) << key.toStdString() << result.error.toStdString();
        }
        EXPECT_TRUE(QFile::exists(pdf)) << key.toStdString();

        // The image is one twelfth of the page's size and the painter scales by 1/12, so the whole
        // page lands inside the image.
        QImage image(pages->pageWidth() / 12, pages->pageHeight() / 12, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.scale(1.0 / 12, 1.0 / 12);
            paintPage(painter, pages->page(1));
        }
        EXPECT_TRUE(image.save(QDir(out).filePath(key + QStringLiteral(".png")))) << key.toStdString();
        // Page 1 must hold something for every key, so a family that lays out nothing fails here
        // even when its PDF was written.
        EXPECT_FALSE(pages->page(1).empty()) << key.toStdString();
    }
}

}  // namespace
