// The customer window run as a person runs it: groups and lists, adding, editing and deleting a
// customer, the refusals, the sub-lists with their guards and deletes, the memo and the upload tab.
#include "masters/ui/CustomerWindow.h"
#include "platform/Grid.h"
#include "platform/SpreadsheetWriter.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "support/TestSession.h"
#include "widgets/GridExport.h"
#include "support/CustomerBook.h"
#include "support/KeyInput.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Drives a real CustomerWindow with messages answered by the fixture: `answer` is returned to
// every question, and what was shown is kept in MessageService's list for the checks.
class CustomerWindowTest : public CustomerBook {
protected:
    void SetUp() override
    {
        CustomerBook::SetUp();
        // The responder reads `answer` on every call, so a test can switch to No between clicks
        // without setting the responder again.
        hv::MessageService::setResponder([this](const hv::MessageRecord&) { return answer; });
        hv::MessageService::clearShown();
    }
    void TearDown() override
    {
        // QPointer gives null when the window was never opened, and deleting null does nothing;
        // the default responder is put back for later tests.
        delete window.data();
        hv::MessageService::setResponder(hv::answerDefault);
    }
    void open()
    {
        // The window is shown and the event loop run once so it can lay out and load before the
        // test clicks; messages raised while opening are cleared so each test starts with an empty
        // list.
        window = new masters::CustomerWindow;
        window->resize(1400, 800);
        window->show();
        QApplication::processEvents();
        hv::MessageService::clearShown();
    }
    // Focusing, selecting all and inserting replaces the box's whole text the way typing over a
    // selection would, which plain setText would not do.
    void type(int box, const QString& text)
    {
        QLineEdit* e = window->txBox(box);
        e->setFocus();
        e->selectAll();
        e->insert(text);
    }
    void key(QWidget* w, int k)
    {
        // Only the key press is sent; the window's Enter handling is driven by presses.
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }
    // The row of the customer list whose code is given; -1 when none.
    int listRow(const QString& code)
    {
        // Row 0 of each grid is the header, so the search starts at row 1 and a found row is
        // always at least 1.
        const hv::Grid& g = window->grid(1);
        for (int r = 1; r < g.rows(); ++r) {
            if (g.text(r, 0) == code)
                return r;
        }
        return -1;
    }
    // Sets the current cell before calling selectGroup, so the window sees the same row a mouse
    // click would select; a code not in the group list does nothing.
    void clickGroup(const QString& code)
    {
        const hv::Grid& g = window->grid(0);
        for (int r = 1; r < g.rows(); ++r) {
            if (g.text(r, 0) == code) {
                window->grid(0).setCurrent(r, 0);
                window->selectGroup(r);
            }
        }
    }
    QString lastMessage() const
    {
        // An empty string when nothing was shown lets tests compare without checking the list
        // first.
        const auto& shown = hv::MessageService::shown();
        return shown.empty() ? QString() : shown.back().text;
    }

    QPointer<masters::CustomerWindow> window;
    hv::MsgAnswer answer = hv::MsgAnswer::Yes;
};

// On opening, the window shows group A001 with no customer loaded, and box 0 is disabled because
// codes are generated automatically in this company.
TEST_F(CustomerWindowTest, OpensOnTheFirstGroupWithNoCustomerLoaded)
{
    open();
    EXPECT_EQ(window->curGroup(), "A001");
    EXPECT_EQ(window->curCode(), "");
    EXPECT_EQ(window->codeHint()->text(), "(4자리 코드 자동 생성)");
    EXPECT_FALSE(window->txBox(0)->isEnabled());
    EXPECT_GE(listRow(QStringLiteral("1000")), 1);  // the own company is a depot
    // The message counts the list's data rows, the grid's row count minus the header.
    EXPECT_EQ(window->LBL_MSG()->text(), QString::number(window->grid(1).rows() - 1) + " 개의 자료를 찾았습니다.");
}

// Automatic codes start after the own company's 1000, so the first new customer becomes 1001; the
// business number is given hyphens on Enter, and box 20's 500000 is stored as CT_CL.
TEST_F(CustomerWindowTest, AddsEditsAndDeletesACustomerAsAPersonWould)
{
    open();
    clickGroup(QStringLiteral("A002"));
    window->Command1(0)->click();  // 신규
    // "****" stands in the code box until saving assigns a real code.
    EXPECT_EQ(window->txBox(0)->text(), "****");
    type(1, QStringLiteral("한빛상사"));
    type(2, QStringLiteral("1018151311"));
    key(window->txBox(2), Qt::Key_Return);
    EXPECT_EQ(window->txBox(2)->text(), "101-81-51311");
    type(20, QStringLiteral("500000"));
    window->Command1(1)->click();  // 저장
    EXPECT_EQ(window->curCode(), "1001");
    EXPECT_EQ(window->txBox(0)->text(), "1001");
    EXPECT_GE(listRow(QStringLiteral("1001")), 1);
    EXPECT_TRUE(window->LBL_MSG()->text().endsWith(" 개의 자료를 찾았습니다."));
    EXPECT_EQ(company.scalar("SELECT GP_CODE || '|' || CT_NO || '|' || CT_CL || '|' || CT_CK FROM CT WHERE CT_CODE = '1001'"),
              "A002|101-81-51311|500000.0|1");

    // A second save updates the same row.
    type(3, QStringLiteral("김대표"));
    window->Command1(1)->click();
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM CT WHERE CT_NAME = '한빛상사'"), "1");
    EXPECT_EQ(company.scalar("SELECT CT_CEO FROM CT WHERE CT_CODE = '1001'"), "김대표");

    // Browsing another group and saving keeps the customer in its own group.
    clickGroup(QStringLiteral("A003"));
    type(9, QStringLiteral("02-123-4567"));
    window->Command1(1)->click();
    // The save keeps GP_CODE at A002 even though A003 is the selected group, because the loaded
    // customer keeps its own group.
    EXPECT_EQ(company.scalar("SELECT GP_CODE || '|' || CT_PHONE FROM CT WHERE CT_CODE = '1001'"), "A002|02-123-4567");

    // Picking it again from the list and deleting it after the question.
    clickGroup(QStringLiteral("A002"));
    window->selectCustomer(listRow(QStringLiteral("1001")));
    EXPECT_EQ(window->txBox(1)->text(), "한빛상사");
    // The default answer Yes lets the delete go ahead; afterwards the list drops the row and the
    // form is emptied.
    window->Command1(2)->click();
    ASSERT_FALSE(hv::MessageService::shown().empty());
    EXPECT_EQ(hv::MessageService::shown().back().text, "[한빛상사] 을 삭제하시겠습니까?");
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM CT WHERE CT_CODE = '1001'"), "0");
    EXPECT_EQ(listRow(QStringLiteral("1001")), -1);
    EXPECT_EQ(window->txBox(1)->text(), "");
    EXPECT_EQ(window->LBL_MSG()->text(), "저장이 완료되었습니다.");
}

// A new company's postal table is empty: the look-up picks nothing, and the address is typed.
TEST_F(CustomerWindowTest, TheAddressIsTypedStoredAndShownAgain)
{
    open();
    clickGroup(QStringLiteral("A002"));
    window->Command1(0)->click();
    type(1, QStringLiteral("주소상사"));
    // The stub empties both values and reports no pick, as a look-up over an empty postal table
    // would, and the window then moves focus to the first address line.
    window->pickZip = [](QString& zip, QString& address) {
        zip.clear();
        address.clear();
        return false;
    };
    window->Command2(0)->click();
    EXPECT_EQ(QApplication::focusWidget(), window->txBox(7));
    typeText(window->txBox(7), QStringLiteral("부산 중구 중앙대로 2"));
    typeText(window->txBox(8), QStringLiteral("3층"));
    window->Command1(1)->click();
    EXPECT_EQ(company.scalar("SELECT CT_ADDR1 || '|' || CT_ADDR2 FROM CT WHERE CT_CODE = '1001'"), "부산 중구 중앙대로 2|3층");
    window->Command1(0)->click();
    window->selectCustomer(listRow(QStringLiteral("1001")));
    EXPECT_EQ(window->txBox(7)->text(), "부산 중구 중앙대로 2");
}

// A voucher row in PE that names the customer blocks the delete with the 삭제불가 title, and the form
// keeps the customer loaded.
TEST_F(CustomerWindowTest, ARefusedDeleteSaysSoAndLeavesTheForm)
{
    ASSERT_TRUE(company.exec("INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE) VALUES ('2001', '거래중', 'A002')"));
    ASSERT_TRUE(company.exec("INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_CTCODE) VALUES ('V1', '13', 'J', '0', '2001')"));
    open();
    clickGroup(QStringLiteral("A002"));
    window->selectCustomer(listRow(QStringLiteral("2001")));
    window->Command1(2)->click();
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("전표구성중인 거래처는 삭제가 불가능합니다.")));
    EXPECT_EQ(hv::MessageService::shown().back().title, "삭제불가");
    EXPECT_EQ(window->txBox(1)->text(), "거래중");
    EXPECT_EQ(window->curCode(), "2001");
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM CT WHERE CT_CODE = '2001'"), "1");
    // "No" to the question deletes nothing either.
    answer = hv::MsgAnswer::No;
    ASSERT_TRUE(company.exec("DELETE FROM PE"));
    window->Command1(2)->click();
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM CT WHERE CT_CODE = '2001'"), "1");
}

// In manual mode the code box is enabled, and saving refuses in turn an empty code, a code already
// in use (clearing the box), a code below 1000 and an invalid business number before it accepts
// one.
TEST_F(CustomerWindowTest, ManualModeRefusesAnEmptyOrUsedCodeAndNewClearsTheMemo)
{
    session->gCTCodeMode = QStringLiteral("수동");
    ASSERT_TRUE(company.exec("INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE) VALUES ('2002', '메모처', 'A002')"));
    ASSERT_TRUE(company.exec("INSERT INTO CTMEMO (CT_CODE, CT_MEMO1, CT_MEMO2) VALUES ('2002', '명세서용', '노트')"));
    open();
    EXPECT_TRUE(window->txBox(0)->isEnabled());
    clickGroup(QStringLiteral("A002"));
    window->selectCustomer(listRow(QStringLiteral("2002")));
    EXPECT_EQ(window->txmemo(1)->toPlainText(), "명세서용");
    window->Command1(0)->click();
    // 신규 empties both memo boxes, so the memo of the customer loaded before is not carried over.
    EXPECT_EQ(window->txmemo(1)->toPlainText(), "");
    EXPECT_EQ(window->txmemo(2)->toPlainText(), "");

    type(1, QStringLiteral("새이름"));
    window->Command1(1)->click();
    EXPECT_EQ(lastMessage(), "거래처코드는 필수입력입니다.");
    type(0, QStringLiteral("2002"));
    window->Command1(1)->click();
    EXPECT_EQ(lastMessage(), "[2002] 코드는 이미 [메모처] 에서 사용중입니다.");
    EXPECT_EQ(window->txBox(0)->text(), "");
    type(0, QStringLiteral("0999"));
    window->Command1(1)->click();
    EXPECT_EQ(lastMessage(), "거래처코드는 [1000] 보다 큰 코드로 생성되어야 합니다.");
    type(0, QStringLiteral("2003"));
    type(2, QStringLiteral("12345"));
    window->Command1(1)->click();
    EXPECT_EQ(lastMessage(), "사업자등록번호가 올바르지 않습니다.");
    // None of the refused saves wrote a row: only the own company 1000 and the inserted 2002
    // exist.
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM CT WHERE CT_CODE <> '1000' AND CT_CODE <> '2002'"), "0");
    type(2, QString());
    window->Command1(1)->click();
    // The new customer takes the selected group A002.
    EXPECT_EQ(company.scalar("SELECT CT_NAME || '|' || GP_CODE FROM CT WHERE CT_CODE = '2003'"), "새이름|A002");
}

// Sub-list editors open only for a loaded customer; the contract editor gets the contract id, the
// customer code and a title of code and name, and deleting from a sub-list removes only that
// sub-list's row.
TEST_F(CustomerWindowTest, SubListsGuardTheirEditorsAndDeleteTheirRows)
{
    ASSERT_TRUE(company.exec("INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE) VALUES ('2004', '계약처', 'A002')"));
    ASSERT_TRUE(company.exec("INSERT INTO PR (PR_CODE, PR_NAME) VALUES ('P01', '볼펜')"));
    ASSERT_TRUE(company.exec("INSERT INTO CTP (CT_CODE, CTP_ID, CTP_PRCODE, CTP_GU, CTP_UP, CTP_BEGIN, CTP_END) "
                             "VALUES ('2004', '2004P01', 'P01', '1', 900, '2024-01-01', '9999-12-31')"));
    ASSERT_TRUE(company.exec("INSERT INTO CTCALL (CALLNO, CT_CODE, CT_PNAME, CT_PNO) VALUES (5, '2004', '박', '010')"));
    open();
    QStringList opened;
    // The stub records each call instead of opening a window, so the test can see whether the
    // editor was reached and with what.
    window->editContract = [&](const QString& id, const QString& code, const QString& title) {
        opened << id + "|" + code + "|" + title;
    };
    window->TabOne1()->setCurrentIndex(masters::CustomerWindow::Contracts);
    window->openSubEditor(masters::CustomerWindow::Contracts);
    EXPECT_EQ(lastMessage(), "신규등록중이거나 거래처를 선택하지 않으면 [계약]을 등록할 수 없습니다.");
    EXPECT_TRUE(opened.isEmpty());

    clickGroup(QStringLiteral("A002"));
    window->selectCustomer(listRow(QStringLiteral("2004")));
    // The rows are the header, the one contract and the trailing empty row.
    ASSERT_EQ(window->grid(2).rows(), 3);  // the contract and the empty row
    // The contract ends on 9999-12-31, and that end is shown as an empty cell.
    EXPECT_EQ(window->grid(2).text(1, 6), "");  // open-ended
    window->grid(2).setCurrent(1, 0);
    window->openSubEditor(masters::CustomerWindow::Contracts);
    EXPECT_EQ(opened, QStringList({QStringLiteral("2004P01|2004|2004 계약처")}));

    // "펜" finds "볼펜", so the column search matches text inside a cell, not only from its start.
    window->searchColumn(2, 2, QStringLiteral("펜"));
    EXPECT_EQ(window->LBL_MSG()->text(), "1 개의 자료를 찾았습니다.");
    window->searchColumn(2, 4, QStringLiteral("9"));
    EXPECT_EQ(window->LBL_MSG()->text(), "0 개의 자료를 찾았습니다.");
    // The full contract list is loaded again, since the last search left no rows to delete from.
    window->subList(masters::CustomerWindow::Contracts);

    window->grid(2).setCurrent(1, 0);
    window->deleteCurrent();
    EXPECT_EQ(hv::MessageService::shown().back().text, "[2004P01] 을 삭제하시겠습니까?");
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM CTP"), "0");

    window->TabOne1()->setCurrentIndex(masters::CustomerWindow::Callers);
    // deleteCurrent acts on the current tab's grid, grid 6 for callers, and removes the caller
    // while the customer stays.
    window->grid(6).setCurrent(1, 0);
    window->deleteCurrent();
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM CTCALL"), "0");
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM CT WHERE CT_CODE = '2004'"), "1");

    window->TabOne1()->setCurrentIndex(masters::CustomerWindow::MemoTab);
    window->txmemo(1)->setPlainText(QStringLiteral("인쇄할 메모"));
    window->Command3(4)->click();
    EXPECT_EQ(company.scalar("SELECT CT_MEMO1 FROM CTMEMO WHERE CT_CODE = '2004'"), "인쇄할 메모");
}

// Column searches in the customer list span every group and match typed text as written, so "%"
// finds only the name that contains it; the overview grid is searched from Text1 with the field
// chosen in Combo3.
TEST_F(CustomerWindowTest, ColumnSearchAndOverview)
{
    ASSERT_TRUE(company.exec("INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_PHONE) VALUES "
                             "('2005', '가나%상사', 'A002', '031'), ('2006', '가나다', 'A003', '032')"));
    open();
    window->searchColumn(1, 1, QStringLiteral("가나"));
    // Both names containing "가나" are found even though they sit in different groups, giving two
    // rows under the header.
    EXPECT_EQ(window->grid(1).rows(), 3);  // every group
    window->searchColumn(1, 1, QStringLiteral("%"));
    EXPECT_EQ(window->grid(1).rows(), 2);  // typed text is matched as written
    window->searchColumn(1, 5, QStringLiteral("x"));
    EXPECT_EQ(window->LBL_MSG()->text(), "0 개의 자료를 찾았습니다.");

    window->Text1()->setText(QStringLiteral("가나"));
    window->searchOverview(false);  // Enter without a field finds nothing
    // One row means only the header: Enter with no field chosen finds nothing.
    EXPECT_EQ(window->grid(4).rows(), 1);
    window->searchOverview(true);  // the button without a field lists all but "1000"
    // The button with no field lists every customer but the own company 1000, the two inserted
    // here.
    EXPECT_EQ(window->grid(4).rows(), 3);
    window->Combo3()->setCurrentIndex(0);
    window->Text1()->setText(QStringLiteral("다"));
    window->searchOverview(false);
    EXPECT_EQ(window->grid(4).rows(), 2);
}

// The upload grid shows the file's rows, the check marks the faulty cells in red and fills
// defaults, and the upload is refused as a whole naming the bad sheet row.
TEST_F(CustomerWindowTest, UploadTabReadsChecksAndUploads)
{
    const QString file = company.folder() + QStringLiteral("/upload.xlsx");
    {
        hv::SpreadsheetWriter w(file);
        w.addSheet(QStringLiteral("Sheet4"));
        // The titles go on row 0 of "Sheet4"; sheet row 2 is a valid customer in group A002, sheet
        // row 3 gives group B001, which the check marks.
        for (int c = 0; c < masters::upload::kColumns; ++c)
            w.writeText(0, c, masters::upload::Titles().at(c));
        w.writeText(1, 1, QStringLiteral("업로드상사"));
        w.writeText(1, 2, QStringLiteral("A002"));
        w.writeText(1, 21, QStringLiteral("0"));
        w.writeText(1, 22, QStringLiteral("0"));
        w.writeText(1, 26, QStringLiteral("0"));
        w.writeText(2, 1, QStringLiteral("그룹틀림"));
        w.writeText(2, 2, QStringLiteral("B001"));
        ASSERT_TRUE(w.close());
    }
    open();
    window->chooseUploadFile = [&] { return file; };
    window->Command3(1)->click();
    EXPECT_EQ(window->Text2()->text(), file);
    // Three rows are the header and the two customers read from the file.
    ASSERT_EQ(window->grid(5).rows(), 3);
    window->Command3(2)->click();
    EXPECT_EQ(window->grid(5).cellBackColor(2, 2), QColor(255, 0, 0));
    // The marked row still gets column 26's default "0" from the check.
    EXPECT_EQ(window->grid(5).text(2, 26), "0");  // marked and defaulted
    window->Command3(3)->click();
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("3행"))) << lastMessage().toStdString();
    // Only the own company remains, so the valid row was kept out together with the bad one.
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM CT"), "1");

    session->gWorkLevel = QStringLiteral("1");
    window->Command3(3)->click();
    EXPECT_EQ(hv::MessageService::shown().back().title, "권한오류");
}

// Record boxes react to Enter and to the look-up buttons: a loaded customer's number is only
// tested, an empty staff pick clears the staff code, and a picked address is copied to the mailing
// boxes only the first time.
TEST_F(CustomerWindowTest, RecordBoxKeysAndLookUps)
{
    ASSERT_TRUE(company.exec("INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_NO, CT_FMAN) "
                             "VALUES ('2007', '등록처', 'A002', '1018151311', '00000001')"));
    open();
    clickGroup(QStringLiteral("A002"));
    window->selectCustomer(listRow(QStringLiteral("2007")));
    // Enter in the business number of a loaded customer only tests it.
    key(window->txBox(2), Qt::Key_Return);
    EXPECT_EQ(window->txBox(2)->text(), "1018151311");
    EXPECT_TRUE(window->txBox(3)->hasFocus() || QApplication::focusWidget() == nullptr);
    // The staff look-up closed without a pick empties the staff code.
    window->pickStaff = [](QString& code, QString& name, QString& phone) {
        code.clear();
        name.clear();
        phone.clear();
        return false;
    };
    window->Command2(2)->click();
    EXPECT_EQ(window->txBox(22)->text(), "");
    EXPECT_EQ(window->staffLabel()->text(), " ");
    // The postal look-up fills the address; Enter in the second line copies it to the mailing boxes once.
    window->pickZip = [](QString& zip, QString& address) {
        zip = QStringLiteral("04524");
        address = QStringLiteral("서울 중구 세종대로");
        return true;
    };
    window->Command2(0)->click();
    type(8, QStringLiteral("1층"));
    key(window->txBox(8), Qt::Key_Return);
    EXPECT_EQ(window->txBox(17)->text(), "04524");
    EXPECT_EQ(window->txBox(19)->text(), "1층");
    type(8, QStringLiteral("2층"));
    key(window->txBox(8), Qt::Key_Return);
    // The second Enter leaves box 19 at "1층", so the copy happens only once.
    EXPECT_EQ(window->txBox(19)->text(), "1층");
    // A business number of nine digits is refused on Enter.
    window->Command1(0)->click();
    type(2, QStringLiteral("101815131"));
    key(window->txBox(2), Qt::Key_Return);
    EXPECT_EQ(lastMessage(), "사업자등록번호가 올바르지 않습니다.");
    // A valid number of another customer: written with hyphens, and the duplicate notice.
    ASSERT_TRUE(company.exec("UPDATE CT SET CT_NO = '101-81-51311' WHERE CT_CODE = '2007'"));
    type(2, QStringLiteral("1018151311"));
    key(window->txBox(2), Qt::Key_Return);
    EXPECT_EQ(window->txBox(2)->text(), "101-81-51311");
    EXPECT_EQ(hv::MessageService::shown().back().title, "중복사업자 확인");
    // The memo of no customer is not saved.
    window->Command3(4)->click();
    // After 신규 no customer is loaded, so saving the memo fails and CTMEMO stays empty.
    EXPECT_TRUE(window->LBL_MSG()->text().startsWith(QStringLiteral("저장이 실패하였습니다.")));
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM CTMEMO"), "0");
}

// The template written by Command3(0) reads back with its titles accepted and its example row not
// read, without any message.
TEST_F(CustomerWindowTest, TheTemplateReadsBackWithoutItsExampleRow)
{
    open();
    QString written;
    // The folder and opener are replaced so the template is written to the company folder and its
    // path captured instead of being opened; both are reset before the asserts so a failure does
    // not leave them set.
    setSpreadsheetFolder(company.folder());
    setSpreadsheetOpener([&](const QUrl& file) {
        written = file.toLocalFile();
        return true;
    });
    window->Command3(0)->click();
    setSpreadsheetOpener(nullptr);
    setSpreadsheetFolder(QString());
    ASSERT_FALSE(written.isEmpty());
    window->chooseUploadFile = [&] { return written; };
    window->Command3(1)->click();
    EXPECT_EQ(window->grid(5).rows(), 1);  // the titles pass, the example row is not read
    EXPECT_EQ(window->LBL_MSG()->text(), "0 개의 자료를 찾았습니다.");
    EXPECT_TRUE(hv::MessageService::shown().empty()) << lastMessage().toStdString();
}

// Screenshots are saved to the company folder, and each record box must be wider than 30 pixels
// and no more than two pixels shorter than its size hint, with the customer list taller than 200.
TEST_F(CustomerWindowTest, LooksUsable)
{
    open();
    clickGroup(QStringLiteral("A001"));
    window->selectCustomer(1);
    const QDir dir(company.folder());
    EXPECT_TRUE(window->grab().save(dir.filePath(QStringLiteral("hv_customer_window.png"))));
    for (int i = 0; i < masters::CustomerWindow::kBoxCount; ++i) {
        EXPECT_GT(window->txBox(i)->width(), 30) << i;
        EXPECT_GE(window->txBox(i)->height(), window->txBox(i)->sizeHint().height() - 2) << i;
    }
    EXPECT_GT(window->FLEX(1)->height(), 200);
    // On a wider screen every panel shows in full.
    window->showNormal();
    window->setGeometry(0, 0, 1440, 820);
    QApplication::processEvents();
    EXPECT_TRUE(window->grab().save(dir.filePath(QStringLiteral("hv_customer_window_wide.png"))));
    EXPECT_GE(window->txBox(19)->width(), window->txBox(19)->minimumWidth());
}

}  // namespace
