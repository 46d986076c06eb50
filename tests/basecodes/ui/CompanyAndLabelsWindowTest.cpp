/*
 * Drives the company profile window and the address labels window as a user would, against a test
 * company database. Each fixture rewrites or inserts CT rows first, so a window built afterwards
 * shows known values. The tests then read boxes by index, press keys and click buttons, and check
 * what reached the session's company fields, the database, the shown messages or a recorded or PDF
 * print. The company tests load the own company into the session during setup and blank those
 * fields in TearDown. The label tests clear the dialog handler in TearDown.
 */
#include "basecodes/ui/AddressLabelsWindow.h"
#include "basecodes/ui/CompanyProfileWindow.h"

#include "common/Loaders.h"
#include "platform/Grid.h"
#include "platform/RecordingPrinter.h"
#include "support/CompanyTest.h"
#include "support/KeyInput.h"
#include "support/PrintDialogAnswer.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "support/PdfText.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

namespace {

using hv::MessageService;

class CompanyWindowTest : public CompanyTest {
protected:
    // Gives company 1000 a value in every box, then loads the own company into the session.
    // Without that load, the failed-save test could not show that the session still holds 한빛상사
    // after a refused update.
    void SetUpCompany() override
    {
        EnsureTestApplication();
        run({"UPDATE CT SET CT_NAME = '한빛상사', CT_NO = '220-81-12341', CT_CEO = '홍길동', CT_ZIP = '06236', "
             "CT_ADDR1 = '서울 강남구 역삼동', CT_ADDR2 = '152 강남빌딩 21층', CT_ST = '도소매', CT_KD = '사무용품', "
             "CT_PHONE = '02-555-1234', CT_FAX = '02-555-1235', CT_WEB = 'www.hanbit.kr', CT_MAIL = 'info@hanbit.kr' "
             "WHERE CT_CODE = '1000'"});
        ASSERT_FALSE(LOAD_OWN_COMPANY().has_value());
    }
    // The save tests write the new name, number and phone into the session, so they are blanked
    // here and cannot leak into the next test.
    void TearDown() override { session->gComCode = session->gComName = session->gComRegNo = session->gComPhone = session->gComFax = QString(); }
};

TEST_F(CompanyWindowTest, ShowsTheRowAndSavesItIntoTheRunningProgram)
{
    basecodes::CompanyProfileWindow window;
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("TarvikⅡ"));
    EXPECT_EQ(window.Txbox(0)->text(), QStringLiteral("한빛상사"));
    EXPECT_EQ(window.Txbox(4)->text(), QStringLiteral("서울 강남구 역삼동"));
    EXPECT_EQ(window.Txbox(11)->text(), QStringLiteral("info@hanbit.kr"));
    EXPECT_EQ(window.Txbox(1)->maxLength(), 13);
    EXPECT_EQ(window.Txbox(3)->maxLength(), 7);
    // Box 3 holds the postal code and is read-only, so it changes only through the look-up; box 4,
    // the first address line, stays typeable.
    EXPECT_TRUE(window.Txbox(3)->isReadOnly());
    EXPECT_FALSE(window.Txbox(4)->isReadOnly());
    // The screenshot goes into the company folder; the expectation only checks that the file could
    // be written.
    EXPECT_TRUE(window.grab().save(company.folder() + QStringLiteral("/company_profile.png")));

    window.Txbox(0)->setText(QStringLiteral("한빛상사 (주)"));
    window.Txbox(8)->setText(QStringLiteral("02-777-0000"));
    // Command1(0) is the save button: the dialog is accepted with no message, and the new name and
    // phone are in the session at once.
    window.Command1(0)->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(MessageService::shown().empty());
    EXPECT_EQ(session->gComName, QStringLiteral("한빛상사 (주)"));
    EXPECT_EQ(session->gComPhone, QStringLiteral("02-777-0000"));
}

TEST_F(CompanyWindowTest, AFailedSaveStaysOpenWithTheReason)
{
    // The trigger aborts every UPDATE on CT with the reason 'locked'. The save fails in the
    // database, and the window must show that reason after its own prefix.
    run({"CREATE TRIGGER refuse BEFORE UPDATE ON CT BEGIN SELECT RAISE(ABORT, 'locked'); END"});
    basecodes::CompanyProfileWindow window;
    window.show();
    window.Txbox(0)->setText(QStringLiteral("새이름"));
    window.save();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.LBL_MSG()->text().startsWith(QStringLiteral("저장이 실패하였습니다.\n MSG: ")));
    EXPECT_TRUE(window.LBL_MSG()->text().contains(QStringLiteral("locked")));
    EXPECT_EQ(session->gComName, QStringLiteral("한빛상사"));
}

TEST_F(CompanyWindowTest, PostalLookUpFillsTheAddressOrLeavesIt)
{
    basecodes::CompanyProfileWindow window;
    QString zip = QStringLiteral("04524"), address = QStringLiteral("서울 중구 남대문로");
    // Replaces the postal dialog with a lambda that writes the captured strings into the
    // out-parameters. They are captured by reference, so clearing them later simulates a dialog
    // closed without a pick.
    window.openZipLookup = [&](QString& z, QString& a) {
        z = zip;
        a = address;
    };
    window.show();
    pressKey(window.Txbox(3), Qt::Key_F1);
    EXPECT_EQ(window.Txbox(3)->text(), QStringLiteral("04524"));
    EXPECT_EQ(window.Txbox(4)->text(), QStringLiteral("서울 중구 남대문로"));
    // After a pick, focus skips the filled first address line and lands on box 5.
    EXPECT_EQ(window.focusWidget(), window.Txbox(5));
    // Closed without a pick: the boxes keep what they hold.
    zip.clear();
    address.clear();
    // With both strings empty, the look-up leaves the boxes as they are rather than blanking them.
    window.Command2()->click();
    EXPECT_EQ(window.Txbox(3)->text(), QStringLiteral("04524"));
    EXPECT_EQ(window.Txbox(4)->text(), QStringLiteral("서울 중구 남대문로"));
}

// A new company's postal table is empty: the address is typed, and the look-up only helps.
TEST_F(CompanyWindowTest, TheAddressIsTypedStoredAndShownAgain)
{
    // Empties the postal table and the company's stored address, as for a new company.
    run({"DELETE FROM ZIP", "UPDATE CT SET CT_ZIP = NULL, CT_ADDR1 = NULL, CT_ADDR2 = NULL WHERE CT_CODE = '1000'"});
    {
        basecodes::CompanyProfileWindow window;
        window.openZipLookup = [](QString& z, QString& a) {
            z.clear();
            a.clear();
        };
        window.show();
        pressKey(window.Txbox(3), Qt::Key_F1);  // nothing to pick
        // With nothing picked, focus goes to box 4 so the address can be typed by hand.
        EXPECT_EQ(window.focusWidget(), window.Txbox(4));
        typeText(window.Txbox(4), QStringLiteral("서울 종로구 종로 1"));
        typeText(window.Txbox(5), QStringLiteral(" 2층"));
        window.Command1(0)->click();
        EXPECT_EQ(window.result(), QDialog::Accepted);
    }
    // Joining with '|' shows that the leading space of " 2층" is stored, not trimmed.
    EXPECT_EQ(company.scalar("SELECT CT_ADDR1 || '|' || CT_ADDR2 FROM CT WHERE CT_CODE = '1000'"),
              QStringLiteral("서울 종로구 종로 1| 2층"));
    // A second window, built after the first is destroyed, reads the stored address back.
    basecodes::CompanyProfileWindow again;
    again.show();
    EXPECT_EQ(again.Txbox(4)->text(), QStringLiteral("서울 종로구 종로 1"));
}

TEST_F(CompanyWindowTest, EnterRunsRoundFromTheLastBoxToTheRegistrationNumber)
{
    basecodes::CompanyProfileWindow window;
    window.show();
    // Enter on the last box wraps to box 1, not box 0; Up from box 1 wraps back to box 11.
    pressKey(window.Txbox(11), Qt::Key_Return);
    EXPECT_EQ(window.focusWidget(), window.Txbox(1));
    pressKey(window.Txbox(1), Qt::Key_Up);
    EXPECT_EQ(window.focusWidget(), window.Txbox(11));
    pressKey(window.Txbox(5), Qt::Key_Down);
    EXPECT_EQ(window.focusWidget(), window.Txbox(6));
}

TEST_F(CompanyWindowTest, TheBusinessNumberIsCheckedAndFormattedAsInTheCustomerWindow)
{
    basecodes::CompanyProfileWindow window;
    window.show();
    window.Txbox(1)->setFocus();
    window.Txbox(1)->setText(QStringLiteral("1234567890"));
    // "1234567890" fails the check: exactly one message, and focus stays on the box.
    pressKey(window.Txbox(1), Qt::Key_Return);
    ASSERT_EQ(MessageService::shown().size(), 1u);
    EXPECT_EQ(MessageService::shown().back().text, QStringLiteral("사업자등록번호가 올바르지 않습니다."));
    EXPECT_EQ(window.focusWidget(), window.Txbox(1));

    // Saved with the wrong number: refused, the window stays and nothing is written.
    window.save();
    // Saving with the bad number adds a second message; the save is refused and the session keeps
    // the old number.
    EXPECT_EQ(MessageService::shown().size(), 2u);
    EXPECT_NE(window.result(), QDialog::Accepted);
    EXPECT_EQ(window.focusWidget(), window.Txbox(1));
    EXPECT_EQ(session->gComRegNo, QStringLiteral("220-81-12341"));

    window.Txbox(1)->setText(QStringLiteral("4098177267"));
    pressKey(window.Txbox(1), Qt::Key_Return);
    // A valid number is formatted as 3-2-5 digits with hyphens on Enter, and focus moves to box 2.
    EXPECT_EQ(window.Txbox(1)->text(), QStringLiteral("409-81-77267"));
    EXPECT_EQ(window.focusWidget(), window.Txbox(2));
    // The raw digits are set again so that save itself must format them; no new message appears.
    window.Txbox(1)->setText(QStringLiteral("4098177267"));
    window.Command1(0)->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(MessageService::shown().size(), 2u);
    EXPECT_EQ(session->gComRegNo, QStringLiteral("409-81-77267"));
}

class LabelsWindowTest : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        EnsureTestApplication();
        run({"INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_CEO, CT_DMZIP, CT_DMADDR1, CT_DMADDR2, CT_PHONE, CT_FAX) "
             "VALUES ('2001','가나상사','A002','김가나','06236','서울특별시 강남구 테헤란로 ','152 21층','02-555-1234',"
             "'02-555-1235'), "
             "('2002','다라상회','A002','이다라','48058','부산광역시 해운대구 센텀중앙로 ','79','051-700-1000',''), "
             "('3001','마바산업','A003','박마바','34126','대전광역시 유성구 대학로 ','99','042-821-1114','')"});
    }
    // Removes the handler that answerPrintDialogsWithFile installs, so it cannot answer dialogs in
    // later tests.
    void TearDown() override { MessageService::clearDialogHandler(); }
};

TEST_F(LabelsWindowTest, ListsAGroupAndPrintsTheQuantitiesTyped)
{
    basecodes::AddressLabelsWindow window;
    window.resize(1280, 560);
    window.show();
    ASSERT_GT(window.Combo1()->count(), 1);
    EXPECT_EQ(window.Combo1()->itemText(0), QStringLiteral("전체보기"));
    EXPECT_EQ(window.Text1(0)->text(), QStringLiteral("1"));
    EXPECT_EQ(window.Text1(2)->text(), QStringLiteral("32"));
    EXPECT_EQ(window.Text1(3)->text(), QStringLiteral("4"));

    window.Command1(0)->click();
    // Five rows are the header plus four customers, the three inserted and company 1000, matching
    // "4 개".
    EXPECT_EQ(window.grid().rows(), 5);  // every customer, the own company among them
    EXPECT_EQ(window.LBL_MSG()->text(), QStringLiteral("4 개의 자료를 찾았습니다."));
    window.Combo1()->setCurrentIndex(2);  // 매출처 (A002)
    window.Command1(0)->click();
    hv::Grid& g = window.grid();
    // Group A002 holds two of the inserted customers, so the grid has a header and two rows.
    ASSERT_EQ(g.rows(), 3);
    EXPECT_EQ(g.text(1, 0), QStringLiteral("가나상사"));
    EXPECT_EQ(g.text(1, 3), QStringLiteral("서울특별시 강남구 테헤란로 152 21층"));
    // Column 6 is the quantity: 3 plus 1 gives the 4 labels that print() returns.
    g.setText(1, 6, QStringLiteral("3"));
    g.setText(2, 0, QStringLiteral("다라상회 본점"));  // edited in the grid, printed as edited
    g.setText(2, 6, QStringLiteral("1"));
    EXPECT_TRUE(window.grab().save(company.folder() + QStringLiteral("/address_labels.png")));

    QStringList lines;
    window.openPrinter = [&](QWidget*) {
        // The window lets go of the printer after the print: the recording is kept on the way out.
        struct Keeping : hv::RecordingPrinter {
            QStringList* out;
            ~Keeping() override { *out = lines(); }
        };
        auto printer = std::make_unique<Keeping>();
        printer->out = &lines;
        return std::unique_ptr<hv::PrinterDevice>(std::move(printer));
    };
    EXPECT_EQ(window.print(), 4);
    // Each label line ends with the name and a quote: three lines for 가나상사, and one for the name
    // as edited in the grid.
    EXPECT_EQ(lines.filter(QStringLiteral(" 가나상사'")).size(), 3);
    EXPECT_EQ(lines.filter(QStringLiteral(" 다라상회 본점'")).size(), 1);
    EXPECT_EQ(lines.last(), QStringLiteral("ENDDOC"));
    // Nothing is written back to the customer.
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT CT_NAME FROM CT WHERE CT_CODE = '2002'")), QStringLiteral("다라상회"));

    // A start outside the sheet is refused before a printer is chosen.
    window.Text1(0)->setText(QStringLiteral("8"));
    // Counts printer openings; each refusal below must happen before any printer is requested.
    int chosen = 0;
    window.openPrinter = [&](QWidget*) {
        ++chosen;
        return std::unique_ptr<hv::PrinterDevice>();
    };
    // Start row 8 is refused with a row-input error and no labels.
    EXPECT_EQ(window.print(), 0);
    EXPECT_EQ(lastMessage().title, QStringLiteral("행입력오류"));
    window.Text1(0)->setText(QStringLiteral("1"));
    window.Text1(1)->setText(QStringLiteral("3"));
    window.print();
    EXPECT_EQ(lastMessage().title, QStringLiteral("열입력오류"));
    // Without a quantity there is nothing to print and no printer to choose.
    window.Text1(1)->setText(QStringLiteral("1"));
    g.setText(1, 6, QString());
    // Both an empty quantity and "0.5" give nothing to print: print() returns 0 and no printer is
    // opened.
    g.setText(2, 6, QStringLiteral("0.5"));
    EXPECT_EQ(window.print(), 0);
    EXPECT_EQ(chosen, 0);
}

TEST_F(LabelsWindowTest, PrintsToAPdfThroughThePrintDialog)
{
    basecodes::AddressLabelsWindow window;
    window.show();
    window.Command1(0)->click();
    hv::Grid& g = window.grid();
    // Four data rows get 4 each, company 1000 included, which gives the 16 labels.
    for (int r = 1; r < g.rows(); ++r)
        g.setText(r, 6, QStringLiteral("4"));
    window.Text1(0)->setText(QStringLiteral("5"));
    const QString pdf = company.folder() + QStringLiteral("/address_labels.pdf");
    // Print dialogs are answered with this file path, so the real printer path writes a PDF.
    answerPrintDialogsWithFile(pdf);
    EXPECT_EQ(window.print(), 16);
    // Four labels for each of the three customers, their names and addresses on the sheet.
    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_FALSE(pages.isEmpty());
    const QString all = pages.join(QString());
    for (const char* name : {"가나상사", "다라상회", "마바산업"})
        EXPECT_EQ(all.count(QString::fromUtf8(name)), 4) << all.toStdString();
    // The extracted page text has no spaces in the address, so it is matched without them.
    EXPECT_EQ(all.count(QStringLiteral("서울특별시강남구테헤란로")), 4);
}

}  // namespace
