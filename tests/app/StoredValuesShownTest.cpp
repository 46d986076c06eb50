// What the windows show is what the book holds: a single window reopened from its menu after its
// own "닫기" shows the stored rows, not those it showed before; the own company's address typed
// into its window is the address the statement and the tax invoice print.
#include "app/MainWindow.h"

#include "basecodes/ui/CompanyProfileWindow.h"
#include "basecodes/ui/OpeningBalanceWindow.h"
#include "data/Clock.h"
#include "platform/Grid.h"
#include "platform/ui/MessageService.h"
#include "support/CompanyTest.h"
#include "support/KeyInput.h"
#include "support/TestSession.h"
#include "taxinvoices/TaxInvoiceRecord.h"
#include "vouchers/StatementData.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>

namespace {

class StoredValuesShownTest : public CompanyTest {
protected:
    // Pinned in the constructor, the 2024-03-05 clock is already in effect when SetUpCompany
    // builds the company.
    StoredValuesShownTest() { session->clockFixedAt = QDateTime(QDate(2024, 3, 5), QTime(9, 0)); }

    void SetUpCompany() override
    {
        EnsureTestApplication();
        // The four session values are saved in this order. TearDown restores them by index 0 to 3
        // because the session outlives each test.
        saved_ = {session->gWorkLevel, session->gComCode, session->gMenuRights, session->gToolRights};
        session->gWorkLevel = QStringLiteral("0");
        session->gComCode = QStringLiteral("1000");
        session->gMenuRights = session->gToolRights = QStringLiteral("1111111111");
        // Modal windows opened on the way are not run.
        hv::MessageService::setDialogHandler([](QWidget*) { return 0; });
    }
    void TearDown() override
    {
        session->gWorkLevel = saved_[0];
        session->gComCode = saved_[1];
        session->gMenuRights = saved_[2];
        session->gToolRights = saved_[3];
        // The own company's name, registration number, phone and fax are cleared so nothing set
        // during a test carries into the next.
        session->gComName = session->gComRegNo = session->gComPhone = session->gComFax = QString();
        hv::MessageService::clearDialogHandler();
    }

    // Closing with the window's own button deletes it once the event loop runs.
    static void closeByItsButton(QWidget* window)
    {
        window->close();
        // Sending DeferredDelete at once deletes the closed window now, so a QPointer to it is
        // null on the next line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QStringList saved_;
};

TEST_F(StoredValuesShownTest, TheOpeningBalanceWindowShowsTheStoredRowsEachTimeItOpens)
{
    // One opening-balance row of 1,500,000 for the year 2024.
    run({"INSERT INTO BF (BF_YYYY, BF_FNKEY, BF_FNNAME, BF_GUBUN, BF_AMT, BF_CUSTCODE, BF_MA, BF_KEY, BF_FN1) VALUES "
         "('2024', '11101000', '현금', 'D', 1500000, '', '', '202411101000', '111010')"});
    MainWindow main;
    main.show();
    main.runCommand(QStringLiteral("mnuBase2_1"));
    auto* window = qobject_cast<basecodes::OpeningBalanceWindow*>(main.openChild(QStringLiteral("FRM_BF")));
    ASSERT_NE(window, nullptr);
    // One heading row plus the one stored row, with the total shown in Label5(0).
    EXPECT_EQ(window->grid().rows(), 2);
    EXPECT_EQ(window->Label5(0)->text(), QStringLiteral("1,500,000"));
    closeByItsButton(window);

    // This row is inserted while the window is closed. Only a freshly built window shows it: 3
    // rows and 1,500,000 + 700,000 = 2,200,000.
    run({"INSERT INTO BF (BF_YYYY, BF_FNKEY, BF_FNNAME, BF_GUBUN, BF_AMT, BF_CUSTCODE, BF_MA, BF_KEY, BF_FN1) VALUES "
         "('2024', '11103001', '보통예금', 'D', 700000, '', '', '202411103001', '111030')"});
    main.runCommand(QStringLiteral("mnuBase2_1"));
    window = qobject_cast<basecodes::OpeningBalanceWindow*>(main.openChild(QStringLiteral("FRM_BF")));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->grid().rows(), 3);
    EXPECT_EQ(window->Label5(0)->text(), QStringLiteral("2,200,000"));
    main.mdiArea()->closeAllSubWindows();
}

// Every window the menus open one at a time is made afresh once its own button closed it.
TEST_F(StoredValuesShownTest, EverySingleWindowClosedByItsButtonOpensAfresh)
{
    const struct {
        const char* item;
        const char* name;
    } windows[] = {
        {"mnuBase2_1", "FRM_BF"}, {"mnuBase2_2", "FRM_BIV"}, {"mnuBase1_1", "FRM_CT"}, {"mnuBase1_2", "FRM_PR"},
        {"mnuBase1_3", "FRM_CTM"}, {"mnuBase3_2", "FRM_BAS"}, {"mnuBase3_4", "FRM_ZIP"}, {"tbCT_0", "FRM_DM"},
        {"mnuPE_REP_13_0", "FRM_PE_01"}, {"tbTM", "FRM_TM_01_DEFAULT"},
    };
    MainWindow main;
    main.show();
    for (const auto& w : windows) {
        const QString name = QString::fromLatin1(w.name);
        main.runCommand(QString::fromLatin1(w.item));
        // A QPointer turns null when the widget is deleted, which is how the check after closing
        // sees that the window is really gone.
        QPointer<QWidget> first = main.openChild(name);
        ASSERT_FALSE(first.isNull()) << w.item;
        closeByItsButton(first);
        EXPECT_TRUE(first.isNull()) << w.item;
        // Once the closed window is gone, openChild finds nothing. The next runCommand must
        // therefore build a new window, not raise an old one.
        EXPECT_EQ(main.openChild(name), nullptr) << w.item;
        main.runCommand(QString::fromLatin1(w.item));
        EXPECT_NE(main.openChild(name), nullptr) << w.item;
    }
    main.mdiArea()->closeAllSubWindows();
}

TEST_F(StoredValuesShownTest, TheCompanyAddressTypedIsTheAddressPrinted)
{
    // The ZIP table and the stored address of company 1000 are emptied, so the only address on
    // record is the one typed below.
    run({"DELETE FROM ZIP", "UPDATE CT SET CT_ZIP = NULL, CT_ADDR1 = NULL, CT_ADDR2 = NULL WHERE CT_CODE = '1000'"});
    {
        basecodes::CompanyProfileWindow window;
        window.show();
        typeText(window.Txbox(4), QStringLiteral("서울 종로구 종로 1"));
        // The expected address is the two boxes joined as typed, so the leading space in the
        // second part is what separates "1" from "2층".
        typeText(window.Txbox(5), QStringLiteral(" 2층"));
        window.Command1(0)->click();
    }
    const QString address = QStringLiteral("서울 종로구 종로 1 2층");
    vouchers::PARTY_ARR statement;
    // The statement's party row for company 1000 must read back with status Read and carry the
    // typed address.
    ASSERT_EQ(vouchers::PE_PARTY_ROW(QStringLiteral("1000"), statement), vouchers::StatementRead::Read);
    EXPECT_EQ(statement[vouchers::Party::ADDRESS], address);
    taxinvoices::Party invoice;
    ASSERT_TRUE(taxinvoices::ReadParty(QStringLiteral("1000"), invoice));
    // Index 3 of the invoice party holds the address.
    EXPECT_EQ(invoice[3], address);
}

}  // namespace
