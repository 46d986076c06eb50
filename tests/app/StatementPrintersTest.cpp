/*
 * Prints one stored sale through every statement layout code in gStmtFormNo, using the printers
 * InstallStatementPrinters registers. Each print goes into a PDF file chosen through the answered
 * print dialog. The pages are read back with pdfPageTexts and searched for the sale's texts.
 * Layouts A and B, the pre-printed stationery and the reduced voucher window's short statement are
 * covered, as are a print that cannot be written and an unknown stationery code. The fixture saves
 * and restores the form number and the extra copies, and answers message boxes by default.
 * TearDown unregisters each printer name by giving it an empty printer.
 */
#include "app/MainOpeners.h"

#include "platform/ui/MessageService.h"
#include "support/PdfText.h"
#include "support/PrintDialogAnswer.h"
#include "support/StoredVouchers.h"
#include "support/TestSession.h"
#include "vouchers/ShortStatementData.h"
#include "vouchers/StatementData.h"
#include "vouchers/ui/ReducedVoucherWindow.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

namespace {

class StatementPrintersTest : public StoredVoucherTest {
protected:
    void SetUp() override
    {
        StoredVoucherTest::SetUp();
        formBefore = session->gStmtFormNo;
        copiesBefore = session->gStmtExtraCopies;
        // With no extra copies, each statement should fill exactly one page, which the tests
        // assert.
        session->gStmtExtraCopies = 0;
        InstallStatementPrinters();
        hv::MessageService::setResponder(hv::answerDefault);
        hv::MessageService::clearShown();
        // Every print dialog is answered with this temporary file, so output lands where the test
        // reads it.
        answerPrintDialogsWithFile(file);
    }
    void TearDown() override
    {
        // An empty printer undoes the registration for each name, so no later test finds these
        // printers installed.
        vouchers::setStatementPrinter(QStringLiteral("Print_PE_Default"), {});
        vouchers::setStatementPrinter(QStringLiteral("Print_PE_1993"), {});
        for (const char* printer : {"Print_PE_1998", "Print_PE_1B98", "Print_PE_1994"})
            vouchers::setStatementPrinter(QString::fromLatin1(printer), {});
        for (const char* p : {"Print_PE_1001", "Print_PE_1997", "Print_PE_1002", "Print_PE_1996", "Print_PE_1003",
                              "Print_PE_1995", "Print_PE_1999", "Print_PE_1005"})
            vouchers::setStatementPrinter(QString::fromLatin1(p), {});
        vouchers::setShortStatementPrinter(QStringLiteral("Print_PE_Short_1001"), {});
        vouchers::setShortStatementPrinter(QStringLiteral("Print_PE_Short"), {});
        hv::MessageService::clearDialogHandler();
        hv::MessageService::clearResponder();
        session->gStmtFormNo = formBefore;
        session->gStmtExtraCopies = copiesBefore;
    }

    // The sale every statement here prints: one line of 2 pens.
    void storeTheSale()
    {
        StoredVoucher sale;
        // The dashed key the prints take, "20261201-13-0001-ADM", has the same characters as this
        // id with dashes added.
        sale.id = QStringLiteral("20261201130001ADM");
        // One line: 2 at 1000 makes 2000, which the statements print grouped as "1,000" and
        // "2,000".
        sale.lines = {{"P001", "볼펜", "0.5mm", "2", "1000", "2000", "200"}};
        QString error;
        ASSERT_TRUE(StoreVoucher(sale, &error)) << error.toStdString();
    }

    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("statement.pdf"));
    QString formBefore;
    int copiesBefore = 0;
};

// The file is the voucher's statement: one page with its line and its figures.
void expectStatementOfTheSale(const QString& file)
{
    // The statement must be a single page holding the name, the spec, both figures and the page
    // mark "-1/1-".
    const QStringList pages = pdfPageTexts(file);
    ASSERT_EQ(pages.size(), 1);
    for (const char* said : {"볼펜", "0.5mm", "1,000", "2,000", "-1/1-"})
        EXPECT_TRUE(pages.first().contains(QString::fromUtf8(said))) << said << " in " << pages.first().toStdString();
}

}  // namespace

TEST_F(StatementPrintersTest, TheVoucherStatementPrintsThroughLayoutAIntoTheChosenFile)
{
    ASSERT_NO_FATAL_FAILURE(storeTheSale());

    // The empty code, "1-993" and the code "9-999" all print through layout A.
    for (const char* layout : {"", "1-993", "9-999"}) {
        SCOPED_TRACE(layout);
        // The old file is removed, so whatever page is read next can only come from this print.
        QFile::remove(file);
        session->gStmtFormNo = QString::fromLatin1(layout);
        const vouchers::StatementPrintOutcome out =
            vouchers::PE_PRINT_STATEMENT(QStringLiteral("20261201-13-0001-ADM"), QDate(2026, 12, 1), QStringLiteral("13"));
        EXPECT_EQ(out.result, vouchers::StatementPrintOutcome::Result::Printed);
        expectStatementOfTheSale(file);
    }
    EXPECT_TRUE(hv::MessageService::shown().empty());
}

// The pre-printed layouts print the stored voucher's texts, without form, into the chosen file.
TEST_F(StatementPrintersTest, TheVoucherStatementPrintsOntoThePrePrintedLayouts)
{
    ASSERT_NO_FATAL_FAILURE(storeTheSale());

    // Each of these codes names a stationery layout; all must print the line, the price and the
    // company name.
    for (const char* layout : {"1-001", "1-004", "1-997", "1-992", "1-002", "1-996", "1-003", "1-995", "1-999", "1-005"}) {
        SCOPED_TRACE(layout);
        QFile::remove(file);
        session->gStmtFormNo = QString::fromLatin1(layout);
        const vouchers::StatementPrintOutcome out =
            vouchers::PE_PRINT_STATEMENT(QStringLiteral("20261201-13-0001-ADM"), QDate(2026, 12, 1), QStringLiteral("13"));
        EXPECT_EQ(out.result, vouchers::StatementPrintOutcome::Result::Printed);
        const QStringList pages = pdfPageTexts(file);
        ASSERT_EQ(pages.size(), 1);
        for (const char* said : {"볼펜", "1,000", "우리회사"})
            EXPECT_TRUE(pages.first().contains(QString::fromUtf8(said))) << said << " in " << pages.first().toStdString();
        EXPECT_FALSE(pages.first().contains(QStringLiteral("PRINT")));  // the stationery has no footer
    }
    EXPECT_TRUE(hv::MessageService::shown().empty());
}

// The reduced voucher window's "명세서" prints the stored voucher through the short statement on
// plain paper into the chosen file, and onto the stationery for layout "1-001".
TEST_F(StatementPrintersTest, TheReducedWindowPrintsTheShortStatementIntoTheChosenFile)
{
    EnsureTestApplication();
    ASSERT_NO_FATAL_FAILURE(storeTheSale());
    // The grid row count is set to 20 for the window and restored at the end.
    const int rowsBefore = session->gGridRows;
    session->gGridRows = 20;

    vouchers::ReducedVoucherWindow w;
    w.rPEGU = QStringLiteral("13");
    w.rPEJR = QStringLiteral("J");
    w.kPEID = QStringLiteral("20261201130001ADM");
    w.show();
    QApplication::processEvents();
    // If the window has not loaded the voucher by its first activation, it is activated by hand;
    // the voucher must then show as 확정.
    if (w.LBL_STATUS()->text().isEmpty())
        w.firstActivation();
    ASSERT_EQ(w.LBL_STATUS()->text(), QStringLiteral("확정"));

    // Only the short printer is there: the file can come from nowhere else.
    vouchers::setStatementPrinter(QStringLiteral("Print_PE_Default"), {});
    vouchers::setStatementPrinter(QStringLiteral("Print_PE_1993"), {});
    session->gStmtFormNo = QStringLiteral("1-993");  // any code but "1-001" prints on plain paper
    w.printStatement();
    expectStatementOfTheSale(file);
    EXPECT_TRUE(hv::MessageService::shown().empty());

    QFile::remove(file);
    session->gStmtFormNo = QStringLiteral("1-001");
    w.printStatement();
    const QStringList pages = pdfPageTexts(file);
    ASSERT_EQ(pages.size(), 1);
    // The stationery short statement joins name and spec as "볼펜-0.5mm".
    EXPECT_TRUE(pages.first().contains(QStringLiteral("볼펜-0.5mm"))) << pages.first().toStdString();
    EXPECT_FALSE(pages.first().contains(QStringLiteral("PRINT")));
    EXPECT_TRUE(hv::MessageService::shown().empty());
    session->gGridRows = rowsBefore;
}

TEST_F(StatementPrintersTest, TheVoucherStatementPrintsThroughLayoutBIntoTheChosenFile)
{
    ASSERT_NO_FATAL_FAILURE(storeTheSale());

    // Layout B prints the same statement plus a 비고 heading.
    for (const char* layout : {"1-998", "1-B98", "1-994"}) {
        SCOPED_TRACE(layout);
        QFile::remove(file);
        session->gStmtFormNo = QString::fromLatin1(layout);
        const vouchers::StatementPrintOutcome out =
            vouchers::PE_PRINT_STATEMENT(QStringLiteral("20261201-13-0001-ADM"), QDate(2026, 12, 1), QStringLiteral("13"));
        EXPECT_EQ(out.result, vouchers::StatementPrintOutcome::Result::Printed);
        expectStatementOfTheSale(file);
        EXPECT_TRUE(pdfPageTexts(file).value(0).contains(QStringLiteral("비고")));
    }
    EXPECT_TRUE(hv::MessageService::shown().empty());
}

// A printer that fails is said once, by the print, and the statement is not reported as printed:
// drawn, pre-printed and the reduced window's short statements alike.
TEST_F(StatementPrintersTest, AFailedPrintIsNotReportedAsPrinted)
{
    ASSERT_NO_FATAL_FAILURE(storeTheSale());
    // The folder does not exist, so writing the chosen file fails for every print below.
    answerPrintDialogsWithFile(dir.filePath(QStringLiteral("missing/folder/statement.pdf")));

    using Result = vouchers::StatementPrintOutcome::Result;
    // Each failed print must show exactly one message starting with 인쇄하지 못했습니다. The list is then
    // emptied so the next case counts afresh.
    const auto saidOnce = [] {
        ASSERT_EQ(hv::MessageService::shown().size(), 1u);
        EXPECT_TRUE(hv::MessageService::shown()[0].text.startsWith(QStringLiteral("인쇄하지 못했습니다.")));
        hv::MessageService::clearShown();
    };
    // These cover the drawn statement (""), layout B ("1-998") and two stationery layouts.
    for (const char* layout : {"", "1-998", "1-001", "1-003"}) {
        SCOPED_TRACE(layout);
        session->gStmtFormNo = QString::fromLatin1(layout);
        EXPECT_EQ(vouchers::PE_PRINT_STATEMENT(QStringLiteral("20261201-13-0001-ADM"), QDate(2026, 12, 1),
                                               QStringLiteral("13"))
                      .result,
                  Result::NotPrinted);
        saidOnce();
    }
    for (const char* layout : {"1-993", "1-001"}) {
        SCOPED_TRACE(layout);
        session->gStmtFormNo = QString::fromLatin1(layout);
        // The short statement takes the side before the date; plain paper ("1-993") and stationery
        // ("1-001") must both fail alike.
        EXPECT_EQ(vouchers::PRINT_VOUCHER_ALT(QStringLiteral("20261201-13-0001-ADM"), QStringLiteral("13"),
                                              QDate(2026, 12, 1))
                      .result,
                  Result::NotPrinted);
        saidOnce();
    }
}

// A stationery layout code that no layout has is said as the banded prints say a missing layout,
// and nothing is printed.
TEST_F(StatementPrintersTest, AMissingStationeryLayoutIsSaid)
{
    // An empty job with code "1-777" must return false, show one message titled 인쇄정보, and leave no
    // file behind.
    vouchers::StatementPrintJob job;
    EXPECT_FALSE(PrintStationeryStatement(QStringLiteral("1-777"), job));
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    EXPECT_EQ(hv::MessageService::shown()[0].text, QStringLiteral("인쇄 양식 [1-777] 을(를) 찾을 수 없습니다."));
    EXPECT_EQ(hv::MessageService::shown()[0].title, QStringLiteral("인쇄정보"));
    EXPECT_FALSE(QFile::exists(file));
}
