// The pre-printed forms through what the program plugs in: the issue ledger's pop-up printing the
// ticked invoices, the tax-invoice window's print, the accounting-voucher entry, and the ledger
// card window's print with its marks and card position, each into a PDF file.
#include "app/FormPrinters.h"
#include "app/MainOpeners.h"

#include "lookup/ui/PopupMenus.h"
#include "lookup/ui/WindowOpeners.h"
#include "platform/ui/MessageService.h"
#include "support/PdfText.h"
#include "support/PrintDialogAnswer.h"
#include "support/TestSession.h"
#include "taxinvoices/LedgerBook.h"
#include "taxinvoices/ui/IssueLedgerWindow.h"
#include "taxinvoices/ui/TaxInvoiceWindow.h"
#include "platform/ui/GridView.h"
#include "vouchers/ui/LedgerCardWindow.h"

#include <QAction>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The fixture for the form printers on top of LedgerBookTest. The clock is fixed at 2026-12-05
// 10:00, which is why the card's print date reads 2026-12-05. The window openers and statement
// printers are installed, messages get their default answer, and the shown list starts empty so
// each test counts only its own messages.
class FormPrintersTest : public LedgerBookTest {
protected:
    void SetUp() override
    {
        EnsureTestApplication();
        LedgerBookTest::SetUp();
        // When the base SetUp failed, nothing more is set up.
        if (HasFatalFailure())
            return;
        session->clockFixedAt = QDateTime(QDate(2026, 12, 5), QTime(10, 0));
        InstallWindowOpeners();
        InstallStatementPrinters();
        hv::MessageService::setResponder(hv::answerDefault);
        hv::MessageService::clearShown();
    }
    void TearDown() override
    {
        // The openers and the card printer are reset before the base TearDown, so later tests do
        // not see them.
        lookup::windowOpeners() = {};
        vouchers::LedgerCardWindow::setCardPrinter(nullptr);
        hv::MessageService::clearDialogHandler();
        LedgerBookTest::TearDown();
    }
    // Output files go into the temporary directory, which is removed together with the fixture.
    QString file(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(FormPrintersTest, TheIssueLedgersPopUpPrintsTheTickedInvoices)
{
    taxinvoices::IssueLedgerWindow w;
    w.rPEGU = QStringLiteral("13");
    w.show();
    w.RDATE(0)->setDate(QDate(2026, 12, 1));
    w.RDATE(1)->setDate(QDate(2026, 12, 5));
    // The listing covers 12-01 to 12-05; clicking column 1 of rows 1 and 2 ticks two invoices.
    w.Command1(2)->click();
    ASSERT_EQ(w.grid().rows(), 5);
    emit w.FLEX()->cellClicked(1, 1);
    emit w.FLEX()->cellClicked(2, 1);
    ASSERT_EQ(w.tickedIds().size(), 2);
    answerPrintDialogsWithFile(file(QStringLiteral("invoices.pdf")));
    lookup::PopupMenus& pop = lookup::MNU_POP();
    // The queued call runs from the event loop while the pop-up is showing. It fires the print
    // item and then closes the menu, so popUpInvoicePrint returns.
    QTimer::singleShot(0, [&pop] {
        pop.mnuFORMPrintTM->trigger();
        pop.mnuFORMPTM->close();
    });
    w.popUpInvoicePrint(QPoint(10, 10));
    EXPECT_TRUE(hv::MessageService::shown().empty());
    const QStringList pages = pdfPageTexts(file(QStringLiteral("invoices.pdf")));
    // Two ticked invoices give two pages.
    ASSERT_EQ(pages.size(), 2);
    // The page may carry either word, so both are accepted.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("영수")) || pages[0].contains(QStringLiteral("청구")));
}

TEST_F(FormPrintersTest, TheInvoiceWindowPrintsItsInvoice)
{
    taxinvoices::TaxInvoiceWindow w(true);
    w.FID = QStringLiteral("20261205130001ADM1");
    w.show();
    answerPrintDialogsWithFile(file(QStringLiteral("invoice.pdf")));
    w.printButton()->click();
    EXPECT_TRUE(hv::MessageService::shown().empty());
    EXPECT_EQ(pdfPageTexts(file(QStringLiteral("invoice.pdf"))).size(), 1);
}

TEST_F(FormPrintersTest, NoMatchSaysNothingAndFailuresAreShown)
{
    answerPrintDialogsWithFile(file(QStringLiteral("none.pdf")));
    // An empty id and an id with no stored voucher print nothing and show nothing, and no file is
    // made.
    lookup::windowOpeners().printTM({QString()});
    lookup::windowOpeners().printAC({QStringLiteral("20990101150001ADM")});
    EXPECT_TRUE(hv::MessageService::shown().empty());
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("none.pdf"))));

    // A print that fails is shown.
    answerPrintDialogsWithFile(file(QStringLiteral("missing/folder/invoice.pdf")));
    lookup::windowOpeners().printTM({QStringLiteral("20261205130001ADM1")});
    // Messages accumulate over the test, so this failure is at index 0 and the next one at index
    // 1.
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    EXPECT_TRUE(hv::MessageService::shown()[0].text.startsWith(QStringLiteral("인쇄하지 못했습니다.")));

    // So is a read that fails.
    ASSERT_TRUE(company.exec("DROP TABLE TM"));
    lookup::windowOpeners().printTM({QStringLiteral("20261205130001ADM1")});
    ASSERT_EQ(hv::MessageService::shown().size(), 2u);
    EXPECT_TRUE(hv::MessageService::shown()[1].text.startsWith(QStringLiteral("인쇄할 자료를 읽지 못했습니다.")));
}

TEST_F(FormPrintersTest, TheAccountingVoucherEntryPrintsItsList)
{
    ASSERT_TRUE(company.exec(
        "INSERT INTO AC (AC_ID, AC_NO, AC_CK, AC_GU, AC_DC, AC_PDATE, AC_CTCODE, AC_CTNAME, AC_FNCD1, AC_FNCD2, AC_AMT, "
        "AC_REM1, AC_UNAME) VALUES ('20261204150001ADM', 1, '1', '15', 'D', '2026-12-04', 'C001', '가나상사', '111010', "
        "'00', 3000, '입금', '관리자'), ('20261204150002ADM', 1, '1', '15', 'D', '2026-12-04', 'C001', '가나상사', "
        "'111010', '00', 700, '입금', '관리자')"));
    answerPrintDialogsWithFile(file(QStringLiteral("vouchers.pdf")));
    // The ids are passed in reverse order, but the first page holds 0001, and there is one page
    // per voucher.
    lookup::windowOpeners().printAC({QStringLiteral("20261204150002ADM"), QStringLiteral("20261204150001ADM")});
    EXPECT_TRUE(hv::MessageService::shown().empty());
    const QStringList pages = pdfPageTexts(file(QStringLiteral("vouchers.pdf")));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("20261204150001ADM")));
}

class CardPrintTest : public FormPrintersTest {
protected:
    void SetUp() override
    {
        FormPrintersTest::SetUp();
        if (HasFatalFailure())
            return;
        // The card window for C001 is listed for the current month, with Text1 and Text2 set to
        // "1". It is destroyed in TearDown before the base TearDown runs.
        window = std::make_unique<vouchers::LedgerCardWindow>();
        window->rCTCODE = QStringLiteral("C001 가나상사");
        window->show();
        window->setCurrentMonth();
        window->Command1(0)->click();
        window->Text1()->setText(QStringLiteral("1"));
        window->Text2()->setText(QStringLiteral("1"));
    }
    void TearDown() override
    {
        window.reset();
        FormPrintersTest::TearDown();
    }
    // The count of PS rows marked 'Y' in PS_CARDCK, returned as text.
    QString marked() { return company.scalar("SELECT COUNT(*) FROM PS WHERE PS_CARDCK = 'Y'"); }
    std::unique_ptr<vouchers::LedgerCardWindow> window;
};

TEST_F(CardPrintTest, APrintMarksItsLinesAndMovesTheCard)
{
    ASSERT_GT(window->grid().rows(), 2);
    EXPECT_EQ(window->Text1()->text(), "1");
    EXPECT_TRUE(window->Command1(2)->isEnabled());
    answerPrintDialogsWithFile(file(QStringLiteral("card.pdf")));
    window->Command1(2)->click();
    EXPECT_TRUE(hv::MessageService::shown().empty());
    EXPECT_EQ(pdfPageTexts(file(QStringLiteral("card.pdf"))).size(), 1);
    // Row 0 of the grid is not printed. With 4 rows, for example, 3 rows are printed: Text1
    // becomes "4" and CTCARD holds "3|0|2026-12-05".
    const int printedRows = window->grid().rows() - 1;
    EXPECT_EQ(window->Text1()->text(), QString::number(printedRows + 1));
    EXPECT_EQ(company.scalar("SELECT CARD_LASTLINE || '|' || CARD_PAGE || '|' || CARD_PDATE FROM CTCARD "
                             "WHERE CARD_CTCODE = 'C001'"),
              QString::number(printedRows) + "|0|2026-12-05");
    EXPECT_NE(marked(), "0");
    for (int r = 1; r < window->grid().rows(); ++r)
        EXPECT_EQ(window->grid().text(r, vouchers::CardCol::YN), "Y");
}

TEST_F(CardPrintTest, AFailedJobMarksNothingAndKeepsThePosition)
{
    answerPrintDialogsWithFile(file(QStringLiteral("missing/folder/card.pdf")));
    // The print fails on the missing folder and shows one critical message. Nothing is marked, no
    // CTCARD row is written, and Text1 stays at "1".
    window->Command1(2)->click();
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    EXPECT_EQ(hv::MessageService::shown()[0].icon, hv::MsgIcon::Critical);
    EXPECT_EQ(marked(), "0");
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM CTCARD"), "0");
    EXPECT_EQ(window->Text1()->text(), "1");
    EXPECT_NE(window->grid().text(2, vouchers::CardCol::YN), "Y");
}

TEST_F(CardPrintTest, AStartLineOutsideTheCardIsRefused)
{
    answerPrintDialogsWithFile(file(QStringLiteral("card.pdf")));
    // A start line of 56 is outside 1 to 55 and is refused before any printing: no file, no marks.
    window->Text1()->setText(QStringLiteral("56"));
    window->Command1(2)->click();
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    EXPECT_EQ(hv::MessageService::shown()[0].text, QStringLiteral("출력줄은 1부터 55까지 입력할 수 있습니다."));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("card.pdf"))));
    EXPECT_EQ(marked(), "0");
}

}  // namespace
