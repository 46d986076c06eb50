// The quick customer dialog: a new customer in automatic and manual mode, editing one without
// touching the columns it does not show, a customer found by telephone, and closing with Esc.
#include "masters/ui/QuickCustomerDialog.h"
#include "platform/ui/MessageService.h"
#include "support/CustomerBook.h"
#include "support/KeyInput.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The fixture clears shown messages after CustomerBook's set-up, so shown() counts only what the
// test itself causes.
class QuickCustomerDialogTest : public CustomerBook {
protected:
    void SetUp() override
    {
        CustomerBook::SetUp();
        hv::MessageService::clearShown();
    }
    void TearDown() override { hv::MessageService::clearDialogHandler(); }

    // Shows the dialog for the code and runs the steps while it is open; returns CTNAME.
    QString run(const QString& code, const std::function<void(masters::QuickCustomerDialog&)>& steps, const QString& phone = QString())
    {
        masters::QuickCustomerDialog dialog;
        dialog.CTCODE = code;
        dialog.CTPHONE = phone;
        hv::MessageService::setDialogHandler([&](QWidget* w) {
            auto* d = static_cast<masters::QuickCustomerDialog*>(w);
            d->show();
            QApplication::processEvents();
            steps(*d);
            const int result = d->result();
            d->hide();
            return result;
        });
        hv::MessageService::execDialog(&dialog);
        return dialog.CTNAME;
    }
    static void type(masters::QuickCustomerDialog& d, int box, const QString& text)
    {
        d.txBox(box)->setFocus();
        d.txBox(box)->selectAll();
        d.txBox(box)->insert(text);
    }
    static void key(QWidget* w, int k)
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }
    // The last item whose text ends with the code is chosen. With no match, the combo keeps its
    // index.
    static void pick(QComboBox* combo, const QString& code)
    {
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->itemText(i).endsWith(code))
                combo->setCurrentIndex(i);
        }
    }

};

TEST_F(QuickCustomerDialogTest, ANewCustomerGetsTheNextAutomaticCodeAndItsGroupAndRegion)
{
    // The book already holds 1000 (the row count in the manual test), so the next automatic code
    // is 1001. The name is stored trimmed. "1018151311" is stored as 101-81-51311. F9 on the name
    // box saves.
    const QString name = run(masters::QuickCustomerDialog::kNewCustomer, [](masters::QuickCustomerDialog& d) {
        EXPECT_EQ(d.txBox(0)->text(), "****");
        EXPECT_TRUE(d.txBox(1)->hasFocus());
        type(d, 1, QStringLiteral("  빠른상사 "));
        type(d, 2, QStringLiteral("1018151311"));
        type(d, 8, QStringLiteral("101호"));
        key(d.txBox(8), Qt::Key_Return);  // copies the address into the mailing boxes
        pick(d.Combo2(2), QStringLiteral("A003"));
        pick(d.Combo2(3), QStringLiteral("ZN02"));
        key(d.txBox(1), Qt::Key_F9);
    });
    EXPECT_EQ(name, "빠른상사");
    EXPECT_EQ(company.scalar("SELECT CT_NAME || '|' || GP_CODE || '|' || CT_ZONE || '|' || CT_NO || '|' || CT_DMADDR2 "
                             "FROM CT WHERE CT_CODE = '1001'"),
              "빠른상사|A003|ZN02|101-81-51311|101호");
}

TEST_F(QuickCustomerDialogTest, ManualModeRefusesAnEmptyCodeAndWritesNothing)
{
    // In manual mode, an empty code is refused first. "1000" is then refused under 중복오류 and the
    // box is emptied. Esc closes the dialog, so exactly two messages appear and no row is added.
    session->gCTCodeMode = QStringLiteral("수동");
    const QString name = run(masters::QuickCustomerDialog::kNewCustomer, [](masters::QuickCustomerDialog& d) {
        EXPECT_TRUE(d.txBox(0)->isEnabled());
        type(d, 1, QStringLiteral("이름만"));
        d.Command1(0)->click();
        type(d, 0, QStringLiteral("1000"));
        d.Command1(0)->click();
        EXPECT_EQ(d.txBox(0)->text(), "");
        key(d.txBox(1), Qt::Key_Escape);
    });
    EXPECT_EQ(name, "");
    const auto& shown = hv::MessageService::shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "거래처코드는 필수입력입니다.");
    EXPECT_EQ(shown[1].title, "중복오류");
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM CT"), "1");
}

TEST_F(QuickCustomerDialogTest, EditingKeepsTheColumnsTheDialogDoesNotShow)
{
    // The row fills columns the dialog has no box for, so a save that overwrote them would show in
    // the final scalar.
    ASSERT_TRUE(company.exec("INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_JN, CT_LINK, CT_HCT, CT_DATE, CT_CK, "
                             "CT_DANCK, CT_DANLE, CT_ZONE) VALUES ('2001', '기존', 'A003', 'JN', 'L1', 'H1', "
                             "'2024-01-02', '0', '2', '3', 'ZN09')"));
    const QString name = run(QStringLiteral("2001"), [](masters::QuickCustomerDialog& d) {
        EXPECT_FALSE(d.txBox(0)->isEnabled());
        EXPECT_EQ(d.txBox(0)->text(), "2001");
        EXPECT_TRUE(d.Combo2(2)->currentText().endsWith(QStringLiteral("A003")));
        EXPECT_TRUE(d.Combo2(3)->currentText().endsWith(QStringLiteral("ZN09")));
        EXPECT_EQ(d.Combo1()->currentIndex(), 0);  // a stored "0" shows as the first status
        // CT_DANCK "2" and CT_DANLE "3" select the indexes of the same value.
        EXPECT_EQ(d.Combo2(0)->currentIndex(), 2);
        EXPECT_EQ(d.Combo2(1)->currentIndex(), 3);
        type(d, 1, QStringLiteral("고친이름"));
        d.Command1(0)->click();
    });
    EXPECT_EQ(name, "고친이름");
    // The status comes back as "1": the stored "0" is shown at index 0, and saving index 0 writes
    // "1". The other hidden columns keep their values.
    EXPECT_EQ(company.scalar("SELECT CT_NAME || CT_JN || CT_LINK || CT_HCT || CT_DATE || CT_CK || CT_DANCK || CT_DANLE "
                             "FROM CT WHERE CT_CODE = '2001'"),
              "고친이름JNL1H12024-01-02123");
}

// A new company's postal table is empty: the look-up picks nothing, and the address is typed.
TEST_F(QuickCustomerDialogTest, TheAddressIsTypedAndStored)
{
    run(masters::QuickCustomerDialog::kNewCustomer, [](masters::QuickCustomerDialog& d) {
        type(d, 1, QStringLiteral("주소상사"));
        // The postal look-up is replaced by one that finds nothing and clears its outputs.
        d.pickZip = [](QString& zip, QString& address) {
            zip.clear();
            address.clear();
            return false;
        };
        d.Command2(0)->click();
        // After an empty look-up, focus lands on the address box so the address can be typed.
        EXPECT_EQ(QApplication::focusWidget(), d.txBox(7));
        typeText(d.txBox(7), QStringLiteral("부산 중구 중앙대로 2"));
        d.Command1(0)->click();
    });
    EXPECT_EQ(company.scalar("SELECT CT_ADDR1 FROM CT WHERE CT_CODE = '1001'"), "부산 중구 중앙대로 2");
}

TEST_F(QuickCustomerDialogTest, ACustomerFoundByTelephoneIsEditedNotCopied)
{
    ASSERT_TRUE(company.exec("INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_PHONE) VALUES ('2002', '전화처', 'A002', '02-555')"));
    // No code is handed over, only the telephone. The dialog opens 2002 found by CT_PHONE, and the
    // save updates that row instead of inserting a copy.
    run(QString(), [](masters::QuickCustomerDialog& d) {
        EXPECT_EQ(d.curCode(), "2002");
        type(d, 3, QStringLiteral("대표"));
        d.Command1(0)->click();
    }, QStringLiteral("02-555"));
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM CT WHERE CT_NAME = '전화처'"), "1");
    EXPECT_EQ(company.scalar("SELECT CT_CEO FROM CT WHERE CT_CODE = '2002'"), "대표");
}

}  // namespace

#include "masters/ui/BankAccountEditor.h"
#include "masters/ui/ContractPriceEditor.h"
#include "support/TestSession.h"

#include <QDir>

namespace {

TEST_F(QuickCustomerDialogTest, DialogsLookUsable)
{
    const QDir dir(company.folder());
    run(masters::QuickCustomerDialog::kNewCustomer, [&dir](masters::QuickCustomerDialog& d) {
        d.adjustSize();
        EXPECT_TRUE(d.grab().save(dir.filePath(QStringLiteral("hv_new_ct.png"))));
        // Every text box must be at least 60 pixels wide.
        for (int i = 0; i < masters::QuickCustomerDialog::kBoxCount; ++i)
            EXPECT_GE(d.txBox(i)->width(), 60) << i;
        d.Command1(1)->click();
    });
    masters::ContractPriceEditor contract;
    contract.ctCode = QStringLiteral("1000");
    contract.setTitle(QStringLiteral("1000 우리회사"));
    // The clock is fixed before show(). A start on 2024-02-29 gives an end box of 2025-03-01.
    session->clockFixedAt = QDateTime(QDate(2024, 2, 29), QTime(9, 0));
    contract.show();
    QApplication::processEvents();
    EXPECT_EQ(contract.Text1(3)->text(), "2024-02-29");
    EXPECT_EQ(contract.Text1(4)->text(), "2025-03-01");
    EXPECT_TRUE(contract.grab().save(dir.filePath(QStringLiteral("hv_ctp_unit.png"))));
    masters::BankAccountEditor account;
    account.setTitle(QStringLiteral("1000 우리회사"));
    account.show();
    QApplication::processEvents();
    // A new bank account starts with "0" in box 4.
    EXPECT_EQ(account.Text1(4)->text(), "0");
    EXPECT_TRUE(account.grab().save(dir.filePath(QStringLiteral("hv_ctb_unit.png"))));
}

}  // namespace

namespace {

TEST_F(QuickCustomerDialogTest, TheContractEditorBindsThePickedCodes)
{
    // Product codes of length 8 are set while P01, P02 and customer 12 are shorter, so the stored
    // codes are checked as given, without padding.
    session->gPRCodeLen = 8;
    ASSERT_TRUE(company.exec("INSERT INTO PR (PR_CODE, PR_NAME, PR_BCODE) VALUES ('P01', '볼펜', '880'), ('P02', '볼펜심', '881')"));
    ASSERT_TRUE(company.exec("INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE) VALUES ('12', '짧은코드', 'A002')"));
    masters::ContractPriceEditor editor;
    editor.ctCode = QStringLiteral("12");
    editor.setTitle(QStringLiteral("12 짧은코드"));
    session->clockFixedAt = QDateTime(QDate(2024, 5, 6), QTime(9, 0));
    QStringList searched;
    // The replaced look-up records each search text and always picks P02.
    editor.pickProduct = [&](const QString& search, QString& code, QString& name) {
        searched << search;
        code = QStringLiteral("P02");
        name = QStringLiteral("볼펜심");
        return true;
    };
    editor.show();
    QApplication::processEvents();
    // A name typed without a pick names no product.
    editor.Text1(1)->setText(QStringLiteral("아무거나"));
    editor.save();
    // A name typed without a pick leaves no product code, so the save is refused.
    EXPECT_EQ(hv::MessageService::shown().back().text, "품목명은 필수입력코드입니다.");
    // One hit fills the box; several open the look-up.
    editor.Text1(1)->setText(QStringLiteral("880"));
    editor.searchProduct();
    // "880" matches a single barcode, so P01 is filled in without the look-up; searched stays
    // empty.
    EXPECT_EQ(editor.productCode(), "P01");
    editor.Text1(1)->setText(QStringLiteral("볼펜"));
    editor.searchProduct();
    // "볼펜" matches both products, so the look-up runs once with that text.
    EXPECT_EQ(searched, QStringList({QStringLiteral("볼펜")}));
    EXPECT_EQ(editor.Text1(1)->text(), "P02 볼펜심");
    // With an empty end box, the contract is stored to 9999-12-31.
    editor.Text1(4)->clear();
    editor.save();
    EXPECT_EQ(editor.LBL_MSG()->text(), "저장이 완료되었습니다.");
    // CTP_ID joins the customer code and the product code: "12" and "P02" give "12P02".
    EXPECT_EQ(company.scalar("SELECT CT_CODE || '|' || CTP_ID || '|' || CTP_PRCODE || '|' || CTP_BEGIN || '|' || CTP_END FROM CTP"),
              "12|12P02|P02|2024-05-06|9999-12-31");
    // The boxes are empty again and the next save adds a new contract.
    EXPECT_EQ(editor.Text1(1)->text(), "");
    EXPECT_EQ(editor.productCode(), "");
}

}  // namespace
