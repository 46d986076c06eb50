/*
 * Tests printing a statement through the print dialog into a PDF file. The fixture answers every
 * print dialog with a file path, gives message boxes their default answer, and saves and restores
 * the session's extra-copy count and statement title around each test. pdfPages counts the page
 * objects in the written file, so the tests can check the page count of a 46-line voucher, the
 * same count doubled by one extra copy, the single message shown when the file cannot be written,
 * and that a cancel shows nothing.
 */
#include "printing/ui/StatementPrintDialog.h"

#include "platform/ui/MessageService.h"
#include "printing/StatementSample.h"
#include "support/PrintDialogAnswer.h"
#include "support/TestSession.h"

#include <QDialog>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace printing;

namespace {

// The number of pages of a PDF file, from its page objects.
int pdfPages(const QString& file)
{
    // Returns -1 when the file cannot be opened, for instance when nothing was written.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(f.readAll());
    // The lookahead keeps "/Type /Pages", the page tree node, out of the count. Latin-1 maps each
    // byte to one character, so binary streams cannot break the decoding.
    return static_cast<int>(text.count(QRegularExpression(QStringLiteral(R"(/Type\s*/Page\b(?!s))"))));
}

class StatementPrintDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        hv::MessageService::setResponder(hv::answerDefault);
        hv::MessageService::clearShown();
        // These settings live in the shared session, so each test restores them in TearDown to
        // keep one test's values out of the next.
        gStmtExtraCopiesBefore = session->gStmtExtraCopies;
        session->gStmtExtraCopies = 0;
        gStmtTitleBefore = session->gStmtTitle;
        session->gStmtTitle = QStringLiteral("거 래 명 세 표");
    }
    void TearDown() override
    {
        session->gStmtExtraCopies = gStmtExtraCopiesBefore;
        session->gStmtTitle = gStmtTitleBefore;
        hv::MessageService::clearDialogHandler();
        hv::MessageService::clearResponder();
    }
    void answerWithFile(const QString& file) { answerPrintDialogsWithFile(file); }
    int gStmtExtraCopiesBefore = 0;
    QString gStmtTitleBefore;
    QTemporaryDir dir;
};

}  // namespace


TEST_F(StatementPrintDialogTest, ATwoPageStatementPrintsToATwoPagePdf)
{
    const QString file = dir.filePath(QStringLiteral("statement.pdf"));
    answerWithFile(file);
    // A 46-line voucher takes two pages, and a successful print shows no message.
    EXPECT_TRUE(printStatementWithDialog(StatementLayoutA(), voucher(46)));
    EXPECT_EQ(pdfPages(file), 2);
    EXPECT_TRUE(hv::MessageService::shown().empty());
    if (qEnvironmentVariableIsSet("HV_KEEP_STATEMENT_PDF"))
        QFile::copy(file, qEnvironmentVariable("HV_KEEP_STATEMENT_PDF"));
}

TEST_F(StatementPrintDialogTest, CopiesIntoAFileAreKeptOneAfterAnother)
{
    // One extra copy goes into the same file after the first, giving 2 + 2 = 4 pages.
    session->gStmtExtraCopies = 1;
    const QString file = dir.filePath(QStringLiteral("copies.pdf"));
    answerWithFile(file);
    EXPECT_TRUE(printStatementWithDialog(StatementLayoutA(), voucher(46)));
    EXPECT_EQ(pdfPages(file), 4);
}

TEST_F(StatementPrintDialogTest, AFailedPrintIsShownAndACancelPrintsNothing)
{
    // The folder does not exist, so writing the PDF fails and exactly one message titled 인쇄정보 is
    // shown.
    answerWithFile(dir.filePath(QStringLiteral("missing/folder/statement.pdf")));
    EXPECT_FALSE(printStatementWithDialog(StatementLayoutA(), voucher(3)));
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    EXPECT_TRUE(hv::MessageService::shown()[0].text.startsWith(QStringLiteral("인쇄하지 못했습니다.\n")));
    EXPECT_EQ(hv::MessageService::shown()[0].title, QStringLiteral("인쇄정보"));

    hv::MessageService::clearShown();
    // Rejecting the dialog acts as a cancel: the print returns false and shows no message.
    hv::MessageService::setDialogHandler([](QWidget*) { return static_cast<int>(QDialog::Rejected); });
    EXPECT_FALSE(printStatementWithDialog(StatementLayoutA(), voucher(3)));
    EXPECT_TRUE(hv::MessageService::shown().empty());
}
