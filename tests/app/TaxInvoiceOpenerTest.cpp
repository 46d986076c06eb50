// From a saved purchase voucher to its tax invoice and the printed form, through the openers
// that the main window installs.
#include "app/MainOpeners.h"

#include "platform/ui/MessageService.h"
#include "support/PdfText.h"
#include "support/StoredVouchers.h"
#include "support/TestSession.h"
#include "taxinvoices/ui/TaxInvoiceWindow.h"
#include "lookup/ui/WindowOpeners.h"
#include "vouchers/ui/TradeVoucherWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Builds on StoredVoucherTest, which provides the company and the StoreVoucher helper used below.
class TaxInvoiceOpenerTest : public StoredVoucherTest {
protected:
    void SetUp() override
    {
        // The base SetUp runs first, because the company must exist before the updates below.
        StoredVoucherTest::SetUp();
        // Registration numbers for the own company and supplier C001. The printed form is checked
        // to show each one twice.
        ASSERT_TRUE(company.exec("UPDATE CT SET CT_NO = '123-45-67890' WHERE CT_CODE = '1000'"));
        ASSERT_TRUE(company.exec("UPDATE CT SET CT_NO = '222-33-34445' WHERE CT_CODE = 'C001'"));
        session->gComCode = QStringLiteral("1000");
        // The user code is saved here and restored in TearDown, since the session is shared.
        userBefore = session->gUserCode;
        session->gUserCode = QStringLiteral("ADM1");
        // The openers are installed here so that handToTaxInvoice can reach the invoice window
        // through them.
        InstallWindowOpeners();
        hv::MessageService::setResponder(hv::answerDefault);
        hv::MessageService::clearShown();
    }
    void TearDown() override
    {
        lookup::windowOpeners() = {};
        hv::MessageService::clearDialogHandler();
        session->gUserCode = userBefore;
    }

    QString userBefore;
};

TEST_F(TaxInvoiceOpenerTest, PurchaseVoucherBecomesAnInvoicePrintedToAFile)
{
    StoredVoucher purchase;
    purchase.id = QStringLiteral("20261201230001ADM");
    purchase.gu = QStringLiteral("23");
    // Two lines of supply and tax: 30,000 + 3,000 and 1,204,000 + 120,400. Together they make
    // 1,234,000 + 123,400 = 1,357,400, the figure checked on the form.
    purchase.lines = {{"P001", "볼펜", "0.5mm", "2", "15000", "30000", "3000"},
                      {"P002", "복사지", "A4", "1", "1204000", "1204000", "120400"}};
    QString error;
    ASSERT_TRUE(StoreVoucher(purchase, &error)) << error.toStdString();

    vouchers::TradeVoucherWindow voucher;
    voucher.rPEGU = QStringLiteral("23");
    voucher.rPEJR = QStringLiteral("J");
    voucher.kPEID = purchase.id;
    voucher.show();
    QApplication::processEvents();
    if (voucher.LBL_STATUS()->text().isEmpty())
        voucher.firstActivation();
    // The stored voucher must open in the "확정" state before it is handed on.
    ASSERT_EQ(voucher.LBL_STATUS()->text(), QStringLiteral("확정"));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("purchase_invoice.pdf"));
    QString caption, invoiceId;
    // The print dialog is accepted with a PDF output file, so printing writes to the temporary
    // directory. The invoice window is shown, saved, read for its id and printed, then dismissed.
    hv::MessageService::setDialogHandler([&](QWidget* w) {
        if (auto* print = qobject_cast<QPrintDialog*>(w)) {
            print->printer()->setOutputFileName(pdf);
            return static_cast<int>(QDialog::Accepted);
        }
        auto* invoice = qobject_cast<taxinvoices::TaxInvoiceWindow*>(w);
        if (!invoice)
            return static_cast<int>(QDialog::Rejected);
        invoice->show();
        caption = invoice->windowTitle();
        invoice->saveButton()->click();
        invoiceId = invoice->LBL_TMID()->text();
        invoice->printButton()->click();
        return static_cast<int>(QDialog::Rejected);
    });
    hv::MessageService::setResponder([](const hv::MessageRecord&) { return hv::MsgAnswer::No; });  // item rows
    voucher.handToTaxInvoice();

    EXPECT_EQ(caption, QStringLiteral("매입세금계산서 - 영업"));
    ASSERT_EQ(invoiceId.size(), 18);
    // Both purchase lines are linked to the new invoice id.
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM PS WHERE PS_TMID = ?", {invoiceId}), "2");
    // One scalar joins TM_CM2, TMB_NAME and TMA_NAME of the single invoice row. Here that is
    // "복사지", C001's name and the own company's name.
    EXPECT_EQ(company.scalar("SELECT TM_CM2 || TMB_NAME || TMA_NAME FROM TM"), QStringLiteral("복사지가나상사") +
                                                                                  company.scalar("SELECT CT_NAME FROM CT WHERE CT_CODE = '1000'"));
    // Both copies of the form carry the parties and the figures of the invoice.
    const QStringList pages = pdfPageTexts(pdf);
    // A single page carries both copies, hence each figure is counted twice on it.
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].count(QStringLiteral("123-45-67890")), 2) << pages[0].toStdString();
    EXPECT_EQ(pages[0].count(QStringLiteral("222-33-34445")), 2);
    EXPECT_EQ(pages[0].count(QStringLiteral("1,357,400")), 2);
    // The hand-over must leave no invoice line keys behind in the session.
    EXPECT_TRUE(session->gTMLineKeys.isEmpty());
}

}  // namespace
