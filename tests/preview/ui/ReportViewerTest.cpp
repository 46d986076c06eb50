/*
 * Exercises the report viewer on banded layouts: paging and zoom in the window that showReport
 * reuses for each layout, PDF output read back as text page by page, printing through a dialog
 * answered with a file, and the message shown when printing fails. Records are filled through
 * ReportRecord fields named after the layout's columns, and child records give the detail lines.
 */
#include "preview/ui/ReportViewer.h"

#include "platform/ui/MessageService.h"
#include "preview/BandedLayouts.h"
#include "support/PdfText.h"
#include "support/PrintDialogAnswer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace hv;
using namespace preview;

namespace {

// The contract-price list with `rows` lines.
BandedReport contracts(int rows)
{
    // DR_CT1 has to be a known layout, as the lookup result is dereferenced directly.
    BandedReport r(*FindReportLayout(QStringLiteral("DR_CT1")));
    std::vector<ReportRecord> records;
    for (int i = 0; i < rows; ++i) {
        ReportRecord rec;
        rec.set(QStringLiteral("COL0"), QStringLiteral("거래처%1").arg(i));
        // COL3 holds 1000 + i, which prints with a thousands separator: 1,000 for row 0 and 1,059
        // for row 59 in the PDF test.
        rec.set(QStringLiteral("COL3"), 1000 + i);
        records.push_back(std::move(rec));
    }
    r.setRecords(std::move(records));
    r.title = QStringLiteral("거래처계약현황");
    return r;
}

}  // namespace

TEST(ReportViewerTest, PagesZoomAndTheSharedWindow)
{
    ReportViewer* w = ReportViewer::showReport(contracts(120));
    ASSERT_TRUE(w);
    EXPECT_GT(w->pageCount(), 2);
    w->showPage(2);
    EXPECT_EQ(w->page(), 2);
    // showPage clamps its argument: 999 lands on the last page and 0 on the first.
    w->showPage(999);
    EXPECT_EQ(w->page(), w->pageCount());
    w->showPage(0);
    EXPECT_EQ(w->page(), 1);
    w->setZoom(200);
    EXPECT_EQ(w->zoom(), 200);
    EXPECT_FALSE(w->grab().isNull());  // paints the page it shows

    // A second fill of the layout goes to the same window, from its first page.
    w->showPage(2);
    // A report on the same layout returns the existing window and restarts at page 1, though page
    // 2 was showing.
    EXPECT_EQ(ReportViewer::showReport(contracts(3)), w);
    EXPECT_EQ(w->pageCount(), 1);
    EXPECT_EQ(w->page(), 1);

    w->close();
    // Flushing deferred deletes destroys the closed window, after which openWindow finds none for
    // DR_CT1.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ReportViewer::openWindow(QStringLiteral("DR_CT1")));
}

// The file holds every page with what it says: title, rows, figures and the page count.
TEST(ReportViewerTest, WritesPdf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ct1.pdf"));
    EXPECT_TRUE(ReportViewer::printToPdf(contracts(60), path));
    const QStringList pages = pdfPageTexts(path);
    ASSERT_GE(pages.size(), 2);
    const QString count = QString::number(pages.size());
    EXPECT_TRUE(pages.first().contains(QStringLiteral("거래처계약현황"))) << pages.first().toStdString();
    EXPECT_TRUE(pages.first().contains(QStringLiteral("거래처0"))) << pages.first().toStdString();
    EXPECT_TRUE(pages.first().contains(QStringLiteral("1,000"))) << pages.first().toStdString();
    // Page footers read -page/count-, so the first page holds -1/N- and the last -N/N-, where N is
    // the number of pages read back.
    EXPECT_TRUE(pages.first().contains(QStringLiteral("-1/") + count + QLatin1Char('-'))) << pages.first().toStdString();
    EXPECT_TRUE(pages.last().contains(QStringLiteral("거래처59"))) << pages.last().toStdString();
    EXPECT_TRUE(pages.last().contains(QStringLiteral("1,059"))) << pages.last().toStdString();
    EXPECT_TRUE(pages.last().contains(QLatin1Char('-') + count + QLatin1Char('/') + count + QLatin1Char('-')))
        << pages.last().toStdString();
}

// On paper, too, a number too long for its column prints whole and the won sign prints as such.
TEST(ReportViewerTest, PrintsTheWonSignAndLongNumbersWhole)
{
    BandedReport r(*FindReportLayout(QStringLiteral("DR_REP_AC_01")));
    ReportRecord voucher;
    voucher.set(QStringLiteral("AC_AMT01"), QStringLiteral("250000"));
    ReportRecord line;
    line.set(QStringLiteral("COL5"), QStringLiteral("자가12345678"));
    line.set(QStringLiteral("COL8"), QStringLiteral("국민은행 종로지점"));
    voucher.children.push_back(std::move(line));
    r.setRecords({voucher});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ac01.pdf"));
    EXPECT_TRUE(ReportViewer::printToPdf(r, path));
    const QStringList pages = pdfPageTexts(path);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages.first().contains(QStringLiteral("자가12345678"))) << pages.first().toStdString();
    // The field held a space between its two words; the text read back from the PDF is expected
    // without it.
    EXPECT_TRUE(pages.first().contains(QStringLiteral("국민은행종로지점"))) << pages.first().toStdString();
    // 250000 prints with the won sign U+20A9 and a thousands separator.
    EXPECT_TRUE(pages.first().contains(QStringLiteral("\u20a9250,000"))) << pages.first().toStdString();
}

// Printing into a file in the print dialog gives the file, not a page on the default printer.
TEST(ReportViewerTest, PrintDialogIntoAFileWritesPdf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ct1.pdf"));
    // The dialog handler is cleared straight after printing, since this test has no fixture to
    // reset it.
    answerPrintDialogsWithFile(path);
    EXPECT_TRUE(ReportViewer::printWithDialog(contracts(3)));
    MessageService::clearDialogHandler();
    const QStringList pages = pdfPageTexts(path);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages.first().contains(QStringLiteral("거래처계약현황"))) << pages.first().toStdString();
    EXPECT_TRUE(pages.first().contains(QStringLiteral("거래처2"))) << pages.first().toStdString();
    EXPECT_TRUE(pages.first().contains(QStringLiteral("1,002"))) << pages.first().toStdString();
}

TEST(ReportViewerTest, APrinterFailureIsReported)
{
    // answerDefault keeps the failure message from waiting for a user, and clearShown empties the
    // log so exactly one message is counted.
    MessageService::setResponder(answerDefault);
    MessageService::clearShown();
    // A folder that does not exist: the PDF cannot be written.
    EXPECT_FALSE(ReportViewer::printToPdf(contracts(3), QStringLiteral("/nonexistent-folder/x/ct1.pdf")));
    ASSERT_EQ(MessageService::shown().size(), 1u);
    EXPECT_TRUE(MessageService::shown().front().text.startsWith(QStringLiteral("인쇄하지 못했습니다.")));
    // Reset by hand, as nothing else in this file clears the responder.
    MessageService::clearResponder();
}
