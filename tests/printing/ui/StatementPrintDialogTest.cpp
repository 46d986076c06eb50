#include "printing/ui/StatementPrintDialog.h"

#include "data/Globals.h"
#include "platform/ui/MessageService.h"

#include <QDialog>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace hv::printing;

namespace {

StatementInput voucher(int n)
{
    StatementInput in;
    for (int i = 1; i <= n; ++i) {
        QStringList l(19);
        l[StmtRow::ITEM_NAME] = QStringLiteral("볼펜 %1호").arg(i);
        l[StmtRow::SPEC] = QStringLiteral("0.5mm 흑색");
        l[StmtRow::QTY] = QStringLiteral("12");
        l[StmtRow::UNIT_PRICE] = QStringLiteral("1500");
        l[StmtRow::SUPPLY] = QStringLiteral("18000");
        l[StmtRow::VAT] = QStringLiteral("1800");
        l[StmtRow::DATE] = QStringLiteral("2026-12-01");
        l[StmtRow::PERSON] = QStringLiteral("김담당");
        l[StmtRow::TOTAL] = QString::number(19800 * n);
        l[StmtRow::DISCOUNT] = QStringLiteral("0");
        l[StmtRow::CASH] = QStringLiteral("0");
        l[StmtRow::PRINT_STATUS] = QStringLiteral("1");
        l[StmtRow::MEMO] = QStringLiteral("오전 중 배송 바랍니다");
        in.lines.push_back(l);
    }
    in.supplier = QStringList{"", "한빛상사", "123-45-67890", "이대표", "서울시 중구 세종대로 1", "도소매", "문구",
                              "02-123-4567"};
    in.receiver = QStringList{"", "푸른문구", "234-56-78901", "박사장", "부산시 해운대구 해운대로 100", "소매", "문구"};
    in.balanceText = QStringLiteral("1,250,000");
    in.numberText = QStringLiteral("[ 20261201-13-0001-ADM ]");
    return in;
}

// The number of pages of a PDF file, from its page objects.
int pdfPages(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(f.readAll());
    return static_cast<int>(text.count(QRegularExpression(QStringLiteral(R"(/Type\s*/Page\b(?!s))"))));
}

class StatementPrintDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        hv::MessageService::setResponder(hv::answerDefault);
        hv::MessageService::clearShown();
        gStmtExtraCopiesBefore = gStmtExtraCopies;
        gStmtExtraCopies = 0;
        gStmtTitleBefore = gStmtTitle;
        gStmtTitle = QStringLiteral("거 래 명 세 표");
    }
    void TearDown() override
    {
        gStmtExtraCopies = gStmtExtraCopiesBefore;
        gStmtTitle = gStmtTitleBefore;
        hv::MessageService::clearDialogHandler();
        hv::MessageService::clearResponder();
    }
    // The print dialog answered with a PDF file.
    void answerWithFile(const QString& file)
    {
        hv::MessageService::setDialogHandler([file](QWidget* w) {
            auto* dialog = qobject_cast<QPrintDialog*>(w);
            if (!dialog)
                return static_cast<int>(QDialog::Rejected);
            dialog->printer()->setOutputFileName(file);
            return static_cast<int>(QDialog::Accepted);
        });
    }
    int gStmtExtraCopiesBefore = 0;
    QString gStmtTitleBefore;
    QTemporaryDir dir;
};

}  // namespace


TEST_F(StatementPrintDialogTest, ATwoPageStatementPrintsToATwoPagePdf)
{
    const QString file = dir.filePath(QStringLiteral("statement.pdf"));
    answerWithFile(file);
    EXPECT_TRUE(printStatementWithDialog(StatementLayoutA(), voucher(46)));
    EXPECT_EQ(pdfPages(file), 2);
    EXPECT_TRUE(hv::MessageService::shown().empty());
    if (qEnvironmentVariableIsSet("HV_KEEP_STATEMENT_PDF"))
        QFile::copy(file, qEnvironmentVariable("HV_KEEP_STATEMENT_PDF"));
}

TEST_F(StatementPrintDialogTest, CopiesIntoAFileAreKeptOneAfterAnother)
{
    gStmtExtraCopies = 1;
    const QString file = dir.filePath(QStringLiteral("copies.pdf"));
    answerWithFile(file);
    EXPECT_TRUE(printStatementWithDialog(StatementLayoutA(), voucher(46)));
    EXPECT_EQ(pdfPages(file), 4);
}

TEST_F(StatementPrintDialogTest, AFailedPrintIsShownAndACancelPrintsNothing)
{
    answerWithFile(dir.filePath(QStringLiteral("missing/folder/statement.pdf")));
    EXPECT_FALSE(printStatementWithDialog(StatementLayoutA(), voucher(3)));
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    EXPECT_TRUE(hv::MessageService::shown()[0].text.startsWith(QStringLiteral("인쇄하지 못했습니다.\n")));
    EXPECT_EQ(hv::MessageService::shown()[0].title, QStringLiteral("인쇄정보"));

    hv::MessageService::clearShown();
    hv::MessageService::setDialogHandler([](QWidget*) { return static_cast<int>(QDialog::Rejected); });
    EXPECT_FALSE(printStatementWithDialog(StatementLayoutA(), voucher(3)));
    EXPECT_TRUE(hv::MessageService::shown().empty());
}
