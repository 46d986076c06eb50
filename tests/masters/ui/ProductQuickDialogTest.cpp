// The quick product dialog: what the caller hands over, a save under automatic and manual codes
// with the automatic barcode, the remembered tax class, the checks, and the look-ups' opener.
#include "masters/ui/ProductQuickDialog.h"

#include "lookup/ui/WindowOpeners.h"
#include "platform/Settings.h"
#include "platform/ui/MessageService.h"
#include "masters/ProductSettings.h"
#include "support/CompanyTest.h"
#include "support/TestSession.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Each test starts with automatic product codes of length 5, the automatic barcode switched on,
// and no remembered tax class.
class NewPrTest : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        UseProductCodes(QStringLiteral("자동"), 5);
        session->gPRBarcodeAuto = 1;
        // Dropping the stored tax class makes the first opening start on index 0, whatever an
        // earlier run saved.
        hv::Settings::remove(QStringLiteral("품목"), QStringLiteral("과세구분"));
    }
    // A handler left behind would run this fixture's lambda for any dialog opened by a later test.
    void TearDown() override { hv::MessageService::clearDialogHandler(); }

    // Opens a dialog with the text handed over, lets `act` work on it, and returns PRNAME.
    QString open(const QString& handed, const std::function<void(masters::ProductQuickDialog&)>& act)
    {
        masters::ProductQuickDialog dialog;
        dialog.PRNAME = handed;
        // The handler ignores the widget it is given and works on the captured dialog. The act
        // steps run inside it, and its return value is the dialog's own result().
        hv::MessageService::setDialogHandler([&](QWidget*) {
            act(dialog);
            return dialog.result();
        });
        dialog.showModal();
        // Cleared at once so a second open() in the same test installs its own steps without
        // meeting this one's.
        hv::MessageService::clearDialogHandler();
        // A saved dialog hands the name back in PRNAME. A dialog closed with Esc leaves it empty
        // even when a name was handed over (see the locked-master test).
        return dialog.PRNAME;
    }
    // insert() after selectAll() replaces the whole text and validates the result, as typing over
    // the box would. setText() would skip that validation.
    static void type(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        box->insert(text);
    }
};

// The dialog opens with "펜" handed over, so it lands in the name box, and the code box shows five
// asterisks for automatic codes of length 5. On save the first code is 10000. The barcode repeats
// the code because gPRBarcodeAuto is 1. KIND_CODE takes the leading B002 from "B002 제품". The price
// "1,500" is stored as 1500.0. Tax class index 1 is stored as PR_TAX 1 and also remembered.
TEST_F(NewPrTest, SavesUnderTheNextCodeWithTheCodeAsBarcodeAndRemembersTheTaxClass)
{
    const QString name = open("펜", [](masters::ProductQuickDialog& d) {
        d.show();
        // A null grab would mean the dialog never painted.
        EXPECT_FALSE(d.grab().isNull());
        EXPECT_EQ(d.txBox(0)->text(), "*****");
        EXPECT_EQ(d.txBox(1)->text(), "펜");
        EXPECT_EQ(d.Combo1(1)->currentIndex(), 0);
        EXPECT_EQ(d.Combo1(4)->currentIndex(), 1);
        // Only the leading code of the group text is stored as KIND_CODE.
        d.Text1()->setText("B002 제품");
        type(d.txBox(9), "1,500");
        d.Combo1(1)->setCurrentIndex(1);
        d.Command1(0)->click();
    });
    EXPECT_EQ(name, "펜");
    // The stored row is joined with '|' so a single scalar checks every saved column at once.
    EXPECT_EQ(company.scalar("SELECT PR_CODE || '|' || PR_BCODE || '|' || KIND_CODE || '|' || PR_TAX || '|' || PR_OP2 "
                             "|| '|' || PR_CK FROM PR"),
              "10000|10000|B002|1|1500.0|Y");
    // The class is remembered as its index under the "품목"/"과세구분" key.
    EXPECT_EQ(hv::Settings::get("품목", "과세구분"), "1");

    // The next opening starts on the remembered class; a scanned number goes into the barcode.
    open("8801234", [](masters::ProductQuickDialog& d) {
        // The second dialog starts on index 1, read back from the setting written by the first
        // save.
        EXPECT_EQ(d.Combo1(1)->currentIndex(), 1);
        EXPECT_EQ(d.txBox(4)->text(), "8801234");
        // A number handed over goes into the barcode box only, so the name box stays empty.
        EXPECT_EQ(d.txBox(1)->text(), "");
        d.Text1()->setText("B001 상품");
        d.Command1(0)->click();
        // The message text includes its trailing spaces, so the comparison must match them
        // exactly.
        EXPECT_EQ(lastMessage().text, "품목명은 필수입력코드입니다.         ");
        // Command1(1) closes without saving, so the product count stays at 1.
        d.Command1(1)->click();
    });
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM PR"), "1");
}

// Manual codes of length 4: an empty code is refused under 코드오류 and "123" under 길이오류. "2000" is
// saved, and its barcode repeats the code because the fixture left the automatic barcode on.
TEST_F(NewPrTest, ManualCodesAreTypedAndChecked)
{
    session->gPRCodeMode = QStringLiteral("수동");
    session->gPRCodeLen = 4;
    const QString name = open("볼트", [](masters::ProductQuickDialog& d) {
        ASSERT_FALSE(d.txBox(0)->isReadOnly());
        d.Text1()->setText("B001 상품");
        d.Command1(0)->click();
        EXPECT_EQ(lastMessage().title, "코드오류");
        type(d.txBox(0), "123");
        d.Command1(0)->click();
        EXPECT_EQ(lastMessage().title, "길이오류");
        type(d.txBox(0), "2000");
        d.Command1(0)->click();
    });
    EXPECT_EQ(name, "볼트");
    EXPECT_EQ(company.scalar("SELECT PR_CODE || '|' || PR_BCODE FROM PR"), "2000|2000");
}

// With gPRNewLock set to "NO", the save fails. The failure is shown in LBL_MSG, not in a message
// box. Esc on the name box then closes the dialog, PRNAME comes back empty, and no row is written.
TEST_F(NewPrTest, ALockedMasterTakesNoNewProduct)
{
    session->gPRNewLock = QStringLiteral("NO");
    const QString name = open("펜", [](masters::ProductQuickDialog& d) {
        d.Text1()->setText("B001 상품");
        d.Command1(0)->click();
        EXPECT_TRUE(d.LBL_MSG()->text().startsWith("저장이 실패하였습니다.")) << d.LBL_MSG()->text().toStdString();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(d.txBox(1), &esc);
    });
    EXPECT_EQ(name, "");
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM PR"), "0");
}

}  // namespace
