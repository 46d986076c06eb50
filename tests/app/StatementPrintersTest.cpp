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
        session->gStmtExtraCopies = 0;
        InstallStatementPrinters();
        hv::MessageService::setResponder(hv::answerDefault);
        hv::MessageService::clearShown();
        answerPrintDialogsWithFile(file);
    }
    void TearDown() override
    {
        vouchers::setStatementPrinter(QStringLiteral("Print_PE_Default"), {});
        vouchers::setStatementPrinter(QStringLiteral("Print_PE_1993"), {});
        vouchers::setStatementPrinter(QStringLiteral("Print_PE_1001"), {});
        vouchers::setStatementPrinter(QStringLiteral("Print_PE_1997"), {});
        vouchers::setShortStatementPrinter(QStringLiteral("Print_PE_Short"), {});
        hv::MessageService::clearDialogHandler();
        hv::MessageService::clearResponder();
        session->gStmtFormNo = formBefore;
        session->gStmtExtraCopies = copiesBefore;
    }

    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("statement.pdf"));
    QString formBefore;
    int copiesBefore = 0;
};

// The file is the voucher's statement: one page with its line and its figures.
void expectStatementOfTheSale(const QString& file)
{
    const QStringList pages = pdfPageTexts(file);
    ASSERT_EQ(pages.size(), 1);
    for (const char* said : {"볼펜", "0.5mm", "1,000", "2,000", "-1/1-"})
        EXPECT_TRUE(pages.first().contains(QString::fromUtf8(said))) << said << " in " << pages.first().toStdString();
}

}  // namespace

TEST_F(StatementPrintersTest, TheVoucherStatementPrintsThroughLayoutAIntoTheChosenFile)
{
    StoredVoucher sale;
    sale.id = QStringLiteral("20261201130001ADM");
    sale.lines = {{"P001", "볼펜", "0.5mm", "2", "1000", "2000", "200"}};
    QString error;
    ASSERT_TRUE(StoreVoucher(sale, &error)) << error.toStdString();

    for (const char* layout : {"", "1-993", "9-999"}) {
        SCOPED_TRACE(layout);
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
    StoredVoucher sale;
    sale.id = QStringLiteral("20261201130001ADM");
    sale.lines = {{"P001", "볼펜", "0.5mm", "2", "1000", "2000", "200"}};
    QString error;
    ASSERT_TRUE(StoreVoucher(sale, &error)) << error.toStdString();

    for (const char* layout : {"1-001", "1-004", "1-997", "1-992"}) {
        SCOPED_TRACE(layout);
        QFile::remove(file);
        session->gStmtFormNo = QString::fromLatin1(layout);
        const vouchers::StatementPrintOutcome out =
            vouchers::PE_PRINT_STATEMENT(QStringLiteral("20261201-13-0001-ADM"), QDate(2026, 12, 1), QStringLiteral("13"));
        EXPECT_EQ(out.result, vouchers::StatementPrintOutcome::Result::Printed);
        const QStringList pages = pdfPageTexts(file);
        ASSERT_EQ(pages.size(), 1);
        for (const char* said : {"볼펜 - 0.5mm", "1,000", "2,000"})
            EXPECT_TRUE(pages.first().contains(QString::fromUtf8(said))) << said << " in " << pages.first().toStdString();
        EXPECT_FALSE(pages.first().contains(QStringLiteral("-1/1-")));  // the stationery has no footer
    }
    EXPECT_TRUE(hv::MessageService::shown().empty());
}

// The reduced voucher window's "명세서" prints the stored voucher through the short statement on
// plain paper into the chosen file; layout "1-001" says that its printer is not ready yet.
TEST_F(StatementPrintersTest, TheReducedWindowPrintsTheShortStatementIntoTheChosenFile)
{
    EnsureTestApplication();
    StoredVoucher sale;
    sale.id = QStringLiteral("20261201130001ADM");
    sale.lines = {{"P001", "볼펜", "0.5mm", "2", "1000", "2000", "200"}};
    QString error;
    ASSERT_TRUE(StoreVoucher(sale, &error)) << error.toStdString();
    const int rowsBefore = session->gGridRows;
    session->gGridRows = 20;

    vouchers::ReducedVoucherWindow w;
    w.rPEGU = QStringLiteral("13");
    w.rPEJR = QStringLiteral("J");
    w.kPEID = sale.id;
    w.show();
    QApplication::processEvents();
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
    EXPECT_FALSE(QFile::exists(file));
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    EXPECT_EQ(hv::MessageService::shown().front().text,
              QStringLiteral("거래명세서 양식 [1-001] 의 인쇄기능이 아직 준비되지 않았습니다."));
    session->gGridRows = rowsBefore;
}
