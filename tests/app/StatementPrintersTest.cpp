#include "app/MainOpeners.h"

#include "data/Globals.h"
#include "platform/ui/MessageService.h"
#include "support/PrintDialogAnswer.h"
#include "support/StoredVouchers.h"
#include "vouchers/StatementData.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

class StatementPrintersTest : public StoredVoucherTest {
protected:
    void SetUp() override
    {
        StoredVoucherTest::SetUp();
        formBefore = gStmtFormNo;
        copiesBefore = gStmtExtraCopies;
        gStmtExtraCopies = 0;
        InstallStatementPrinters();
        hv::MessageService::setResponder(hv::answerDefault);
        hv::MessageService::clearShown();
        answerPrintDialogsWithFile(file);
    }
    void TearDown() override
    {
        setStatementPrinter(QStringLiteral("Print_PE_Default"), {});
        setStatementPrinter(QStringLiteral("Print_PE_1993"), {});
        hv::MessageService::clearDialogHandler();
        hv::MessageService::clearResponder();
        gStmtFormNo = formBefore;
        gStmtExtraCopies = copiesBefore;
    }

    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("statement.pdf"));
    QString formBefore;
    int copiesBefore = 0;
};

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
        gStmtFormNo = QString::fromLatin1(layout);
        const StatementPrintOutcome out =
            PE_PRINT_STATEMENT(QStringLiteral("20261201-13-0001-ADM"), QDate(2026, 12, 1), QStringLiteral("13"));
        EXPECT_EQ(out.result, StatementPrintOutcome::Result::Printed);
        EXPECT_TRUE(QFile::exists(file));
        EXPECT_GT(QFileInfo(file).size(), 1000);
    }
    EXPECT_TRUE(hv::MessageService::shown().empty());
}
