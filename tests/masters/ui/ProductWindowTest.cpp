// The product window as a person uses it: a new product typed with its prices and saved, a
// component added to its bill of materials in the line editor, the product changed and deleted;
// the refusals on the way (a bill that would hold its own product, a product still in use, a
// price that is no number) and the window's look.
#include "masters/ui/BomLineEditor.h"
#include "masters/ui/ProductUploadPage.h"
#include "masters/ui/ProductWindow.h"

#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "masters/ProductSettings.h"
#include "support/CompanyTest.h"
#include "support/TestSession.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The window is built, sized and shown for each test. processEvents() lets the pending show and
// layout events run, so geometry checks see the final sizes. A QPointer holds the window so that a
// window destroyed elsewhere becomes null.
class ProductWindowTest : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        UseProductCodes(QStringLiteral("자동"), 5);
        window = new masters::ProductWindow;
        window->resize(1280, 760);
        window->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // If the window is already gone, data() is null and deleting null does nothing.
        delete window.data();
        hv::MessageService::clearDialogHandler();
    }

    // Focus first, then replace the whole text through insert(), so the box validates the typed
    // text as it would for a user.
    void type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        box->insert(text);
    }
    // Only a key press is sent, with no release. The handlers under test act on the press.
    void key(QWidget* w, int k)
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }
    // Leaving a box as the focus leaves it.
    void leave(QWidget* w)
    {
        // A synthetic FocusOut runs the box's focus-out checks without moving the real focus
        // anywhere.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &out);
    }
    // Starts a product with 신규 (Command1(0)), fills the name and sales price, and runs the price
    // box's focus-out check before 저장. It returns CurPRCode, which holds the saved product's code.
    QString newProduct(const QString& name, const QString& salesPrice)
    {
        window->Command1(0)->click();
        EXPECT_EQ(window->txBox(0)->text(), "*****");
        type(window->txBox(1), name);
        type(window->txBox(9), salesPrice);
        leave(window->txBox(9));
        window->Command1(1)->click();
        return window->CurPRCode;
    }
    QString value(const QString& sql) { return company.scalar(sql); }

    QPointer<masters::ProductWindow> window;
};

// On opening, group B001 is listed first and selected. Five tabs are built, the new button is
// visible and Command5 is hidden. The code box is disabled because automatic codes are in use.
TEST_F(ProductWindowTest, OpensOnTheFirstGroupWithItsProducts)
{
    EXPECT_EQ(window->windowTitle(), "품목 관리");
    EXPECT_EQ(window->grid(0).text(1, 0), "B001");
    EXPECT_EQ(window->SelKindCode, "B001");
    EXPECT_EQ(window->TabOne1()->count(), 5);
    EXPECT_EQ(window->TabOne1()->tabText(1), "BOM구성");
    EXPECT_TRUE(window->Command1(0)->isVisible());
    EXPECT_FALSE(window->Command5()->isVisible());
    EXPECT_FALSE(window->txBox(0)->isEnabled());
}

// The window opens ready for a new product: the automatic code is shown and a save stores the
// product. 신규 after a BOX product with a picture resets every box, choice and the BOX panel.
TEST_F(ProductWindowTest, OpensReadyForANewProductAndNewResetsEveryBox)
{
    EXPECT_EQ(window->txBox(0)->text(), "*****");
    // The opening combo indexes are recorded so the reset after 신규 can be compared against them.
    std::vector<int> opening;
    for (int i = 0; i < 7; ++i)
        opening.push_back(window->Combo1(i)->currentIndex());
    type(window->txBox(1), "첫 품목");
    window->Command1(1)->click();
    // The streamed text shows the last message if the save complained.
    EXPECT_TRUE(hv::MessageService::shown().empty()) << lastMessage().text.toStdString();
    EXPECT_EQ(window->CurPRCode, "10000");
    EXPECT_EQ(value("SELECT PR_NAME FROM PR WHERE PR_CODE = '10000'"), "첫 품목");

    // Setting the index alone does not emit activated(), which only user picks fire. So the signal
    // is emitted by hand to reach the handler that shows the BOX panel.
    const int box = window->Combo1(0)->findText("BOX", Qt::MatchStartsWith);
    ASSERT_GE(box, 0);
    window->Combo1(0)->setCurrentIndex(box);
    window->Combo1(0)->activated(box);
    ASSERT_TRUE(window->PicBox()->isVisibleTo(window));
    window->Text3(0)->setText("10000");
    window->Text3(1)->setText("12");
    // Every combo except the first moves to its last item and every box gets text, so the reset
    // has something to undo.
    for (int i = 1; i < 7; ++i)
        window->Combo1(i)->setCurrentIndex(window->Combo1(i)->count() - 1);
    for (int i = 1; i < 12; ++i)
        window->txBox(i)->setText("x");
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::red);
    const QString path = company.folder() + "/pic.png";
    ASSERT_TRUE(img.save(path));
    // The picture is loaded so the reset can be seen clearing PICPATH and the image.
    window->setPicture(path);

    window->Command1(0)->click();
    EXPECT_EQ(window->txBox(0)->text(), "*****");
    for (int i = 1; i < 12; ++i)
        EXPECT_EQ(window->txBox(i)->text(), "") << i;
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(window->Text3(i)->text(), "") << i;
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(window->Combo1(i)->currentIndex(), opening[static_cast<size_t>(i)]) << i;
    EXPECT_FALSE(window->PicBox()->isVisibleTo(window));
    EXPECT_EQ(window->PICPATH()->text(), "");
    EXPECT_TRUE(window->Image1()->pixmap().isNull());
}

// The name holds a quote so the insert, update and joins are checked against SQL quoting. The
// price box keeps the typed "1,500" on screen while PR_OP2 stores 1500.0. The list's current row
// is moved to the new product.
TEST_F(ProductWindowTest, AddsAProductWithPricesAndABillOfMaterialsThenChangesAndDeletesIt)
{
    const QString part = newProduct("나사", "300");
    EXPECT_EQ(part, "10000");
    const QString made = newProduct("조립품 'A'", "1,500");
    ASSERT_EQ(made, "10001");
    EXPECT_EQ(window->txBox(9)->text(), "1,500");
    EXPECT_EQ(value("SELECT PR_NAME || '|' || KIND_CODE || '|' || PR_OP2 FROM PR WHERE PR_CODE = '10001'"),
              "조립품 'A'|B001|1500.0");
    EXPECT_EQ(window->grid(1).text(window->grid(1).row(), 0), "10001");

    // The bill of materials: a new line on the empty row, the component found by its name.
    window->TabOne1()->setCurrentIndex(1);
    // Two rows mean the header plus the empty row that takes a new line.
    ASSERT_EQ(window->grid(2).rows(), 2);
    hv::MessageService::setDialogHandler([this](QWidget* d) {
        // Only the line editor gets the steps; any other dialog routed through the handler gets 0.
        auto* editor = qobject_cast<masters::BomLineEditor*>(d);
        if (!editor)
            return 0;
        // The editor's first box shows the parent product as "code name".
        EXPECT_EQ(editor->Text1(0)->text(), "10001 조립품 'A'");
        type(editor->Text1(2), "나");
        // Return on the name box searches by name. Only 나사 contains "나", so its code 10000 fills
        // Label1(3) with no look-up.
        key(editor->Text1(2), Qt::Key_Return);
        EXPECT_EQ(editor->Label1(3)->text(), "10000");
        type(editor->Text1(3), "2");
        editor->Command1(0)->click();
        EXPECT_EQ(editor->LBL_MSG()->text(), "저장이 완료되었습니다.");
        // The product itself as its own component is refused.
        type(editor->Text1(2), "조립");
        // "조립" finds the product 10001 itself, so this line would put the product in its own bill.
        key(editor->Text1(2), Qt::Key_Return);
        type(editor->Text1(3), "1");
        editor->Command1(0)->click();
        EXPECT_TRUE(lastMessage().text.startsWith("저장이 실패하였습니다.")) << lastMessage().text.toStdString();
        editor->Command1(1)->click();
        return 1;
    });
    // Row 1 is the empty row, so the editor opens for a new line.
    window->openBomLine(1);
    EXPECT_EQ(value("SELECT PT_PRCODE || '|' || PT_PRNAME || '|' || PT_QTY FROM PT WHERE PR_CODE = '10001'"),
              "10000|나사|2.0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM PT"), "1");
    // One stored line plus the empty row makes three rows. BomButton(1) goes disabled once the
    // product has lines; the copy test shows it enabled while the bill is empty.
    EXPECT_EQ(window->grid(2).rows(), 3);
    EXPECT_FALSE(window->BomButton(1)->isEnabled());

    // A change of the stored product.
    window->TabOne1()->setCurrentIndex(0);
    type(window->txBox(1), "조립품 B");
    window->Command1(1)->click();
    // After the change the list is refilled, and its count message reports both products. Together
    // with the unchanged row count, this shows the save was an update, not a second insert.
    EXPECT_EQ(window->LBL_MSG()->text(), "2 개의 자료를 찾았습니다.");
    EXPECT_EQ(value("SELECT PR_NAME FROM PR WHERE PR_CODE = '10001'"), "조립품 B");
    EXPECT_EQ(value("SELECT COUNT(*) FROM PR"), "2");

    // The component is in use: its delete is refused and it stays.
    window->openListedProduct(1);
    // List row 1 is 10000, the component.
    ASSERT_EQ(window->CurPRCode, "10000");
    // Cleared so lastMessage() can only be the delete's answer.
    hv::MessageService::clearShown();
    window->Command1(2)->click();
    // 10000 appears as PT_PRCODE in a bill line, so the delete is refused.
    EXPECT_EQ(lastMessage().text, "전표구성중인 품목은 삭제가 불가능합니다.        ");
    EXPECT_EQ(value("SELECT COUNT(*) FROM PR WHERE PR_CODE = '10000'"), "1");

    // The finished product goes with its bill of materials.
    window->openListedProduct(2);
    ASSERT_EQ(window->CurPRCode, "10001");
    // Deleting 10001 also removes its PT rows and clears CurPRCode, leaving the header and 10000
    // in the list.
    window->Command1(2)->click();
    EXPECT_EQ(value("SELECT COUNT(*) FROM PR WHERE PR_CODE = '10001'"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM PT"), "0");
    EXPECT_TRUE(window->CurPRCode.isEmpty());
    EXPECT_EQ(window->grid(1).rows(), 2);
}

// Letters in a price box are refused with the 입력오류 title when the box is left. A lone "." is taken
// as nothing and cleared.
TEST_F(ProductWindowTest, APriceBoxTakesOnlyNumbers)
{
    window->Command1(0)->click();
    type(window->txBox(7), "abc");
    leave(window->txBox(7));
    EXPECT_EQ(lastMessage().text, "숫자만 입력가능합니다.                      ");
    EXPECT_EQ(lastMessage().title, "입력오류");
    type(window->txBox(7), ".");
    leave(window->txBox(7));
    EXPECT_EQ(window->txBox(7)->text(), "");

    // A price below zero is refused as the upload refuses it; the margin rate may fall below zero.
    const struct {
        int box;
        const char* text;
        // Boxes 7 and 9 refuse negative values, box 8 takes zero, and box 10 takes a negative
        // value.
        const char* refusal;  // nullptr: taken
    } cases[] = {{7, "-1,500", "음수는 입력할 수 없습니다."}, {9, "-0.5", "음수는 입력할 수 없습니다."}, {8, "0", nullptr},
                 {10, "-5", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        hv::MessageService::clearShown();
        type(window->txBox(c.box), c.text);
        leave(window->txBox(c.box));
        if (c.refusal) {
            // The refusal text is padded with 22 spaces, and the exact comparison must include
            // them.
            EXPECT_EQ(lastMessage().text, QString::fromUtf8(c.refusal) + QString(22, ' '));
            // The refused text stays in the box for the user to correct.
            EXPECT_EQ(window->txBox(c.box)->text(), c.text);
            window->txBox(c.box)->clear();  // corrected before the focus moves on
        } else {
            EXPECT_TRUE(hv::MessageService::shown().empty());
        }
    }
}

// With one existing code 1000 and manual codes of length 4, a duplicate "1000" is refused under
// 중복오류 and the code box is emptied. "0999" is refused under 거래처코드, and "1001" is saved.
TEST_F(ProductWindowTest, ManualCodesAreCheckedBeforeTheSave)
{
    session->gPRCodeMode = QStringLiteral("수동");
    session->gPRCodeLen = 4;
    // The existing product is written straight to PR so the window's duplicate check is the one
    // tested.
    run({"INSERT INTO PR (PR_CODE, PR_NAME, KIND_CODE) VALUES ('1000', '기존', 'B001')"});
    window->Command1(0)->click();
    ASSERT_TRUE(window->txBox(0)->isEnabled());
    type(window->txBox(0), "1000");
    type(window->txBox(1), "새 품목");
    window->Command1(1)->click();
    EXPECT_EQ(lastMessage().title, "중복오류");
    EXPECT_EQ(window->txBox(0)->text(), "");
    type(window->txBox(0), "0999");
    window->Command1(1)->click();
    EXPECT_EQ(lastMessage().title, "거래처코드");
    type(window->txBox(0), "1001");
    window->Command1(1)->click();
    EXPECT_EQ(value("SELECT PR_NAME FROM PR WHERE PR_CODE = '1001'"), "새 품목");
}

TEST_F(ProductWindowTest, MissingPictureShowsAnEmptyFrame)
{
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::red);
    const QString path = company.folder() + "/pic.png";
    ASSERT_TRUE(img.save(path));
    // Replacing choosePicture lets Command2(2) take this file without a file dialog.
    window->choosePicture = [path] { return path; };
    window->Command2(2)->click();
    EXPECT_EQ(window->PICPATH()->text(), path);
    EXPECT_FALSE(window->Image1()->pixmap().isNull());
    // A missing file leaves the image empty rather than keeping the last picture.
    window->setPicture(company.folder() + "/missing.jpg");
    EXPECT_TRUE(window->Image1()->pixmap().isNull());
}

TEST_F(ProductWindowTest, NoNewProductsWhenLocked)
{
    // The window is rebuilt after the session flags change, so the new window starts with the lock
    // and manual codes set.
    delete window.data();
    session->gPRNewLock = QStringLiteral("NO");
    session->gPRCodeMode = QStringLiteral("수동");
    window = new masters::ProductWindow;
    window->show();
    EXPECT_FALSE(window->Command1(0)->isVisible());
    // Even with the new button hidden, a code and name are typed straight into the boxes, and the
    // save must still refuse them.
    type(window->txBox(0), "10000");
    type(window->txBox(1), "몰래");
    window->Command1(1)->click();
    EXPECT_TRUE(window->LBL_MSG()->text().startsWith("저장이 실패하였습니다."));
    EXPECT_EQ(value("SELECT COUNT(*) FROM PR"), "0");
}

// Screenshots of the window and each tab are saved in the company folder. Chosen widgets on the
// first tab must be visible, at least 30 by 15 pixels, and fully inside the window.
TEST_F(ProductWindowTest, LooksWhole)
{
    newProduct("그림용", "100");
    const QImage shot = window->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    shot.save(company.folder() + "/product_window.png");
    // Every tab comes up whole too.
    for (int tab = 1; tab < window->TabOne1()->count(); ++tab) {
        window->TabOne1()->setCurrentIndex(tab);
        QApplication::processEvents();
        const QImage page = window->grab().toImage();
        EXPECT_FALSE(page.isNull()) << tab;
        page.save(company.folder() + QStringLiteral("/product_window_%1.png").arg(tab));
    }
    window->TabOne1()->setCurrentIndex(0);
    for (QWidget* w : std::initializer_list<QWidget*>{window->txBox(1), window->txBox(11), window->Combo1(6),
                                                      window->Command1(3), window->Image1(), window->FLEX(1)}) {
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_GE(w->width(), 30) << w->objectName().toStdString();
        EXPECT_GE(w->height(), 15) << w->objectName().toStdString();
        // mapTo gives the widget's top-left corner in window coordinates, so the rectangle can be
        // tested against the window's own rect().
        const QRect inWindow(w->mapTo(window.data(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(window->rect().contains(inWindow)) << w->objectName().toStdString();
    }
}

}  // namespace

namespace {

TEST_F(ProductWindowTest, UploadTabReadsChecksAndUploadsAWorkbook)
{
    session->gWorkLevel = QStringLiteral("0");
    masters::ProductUploadPage* page = window->uploadPage(0);
    const QString file = company.folder() + "/up.xlsx";
    // The broken copy of the valid sample row differs only in column 1 and an "X" in column 3.
    QStringList good = masters::UploadSampleRow(masters::UploadKind::Products);
    QStringList broken = good;
    broken[1] = "깨진 행";
    broken[3] = "X";
    ASSERT_TRUE(masters::WriteUploadTemplate(masters::UploadKind::Products, file, {good, broken}, nullptr));
    // Replacing chooseOpen lets step 1 read this file without a file dialog.
    page->chooseOpen = [file] { return file; };
    page->step(1)->click();
    EXPECT_EQ(page->pathBox()->text(), file);
    // Three rows mean the header plus the two rows read from the workbook.
    ASSERT_EQ(window->grid(5).rows(), 3);
    page->step(2)->click();
    // The check colours the bad cell at grid row 2, column 3, red, and its message names 3행.
    EXPECT_EQ(window->grid(5).cellBackColor(2, 3), QColor(255, 0, 0));
    EXPECT_TRUE(lastMessage().text.contains("3행")) << lastMessage().text.toStdString();
    page->step(3)->click();
    // While a row is bad, the upload writes nothing.
    EXPECT_EQ(value("SELECT COUNT(*) FROM PR"), "0");

    // Putting "J" in the bad cell lets both rows upload.
    window->grid(5).setText(2, 3, "J");
    page->step(3)->click();
    EXPECT_EQ(lastMessage().title, "완료");
    EXPECT_EQ(value("SELECT COUNT(*) FROM PR"), "2");

    // The group page refills the group list after its upload.
    masters::ProductUploadPage* groups = window->uploadPage(1);
    // A new group is written into row 1 of the group upload grid. After its upload, the group list
    // holds four rows.
    window->grid(4).setText(1, 0, "B050");
    window->grid(4).setText(1, 2, "새 분류");
    groups->step(3)->click();
    EXPECT_EQ(window->grid(0).rows(), 4);
}

}  // namespace

namespace {

TEST_F(ProductWindowTest, SearchesStayInTheGroupAndGroupSearchLeavesTheProducts)
{
    // Two of the products are in B001 and one is in B002, so a search that left the group would
    // show up in the counts.
    run({"INSERT INTO PR (PR_CODE, PR_NAME, PR_BCODE, KIND_CODE) VALUES ('10000', '볼펜', '880', 'B001'), "
         "('10001', '연필', '990', 'B001'), ('10002', '볼트', '881', 'B002')"});
    window->LIST_GROUP_PRODUCTS();
    // Column 3 holds the barcode. "88" matches 880 in B001, but 881 belongs to B002 and stays out,
    // so only the header and 10000 remain.
    window->searchProducts(3, "88");
    ASSERT_EQ(window->grid(1).rows(), 2);
    EXPECT_EQ(window->grid(1).text(1, 0), "10000");
    // A quote in the search text finds nothing and leaves only the header row; the query does not
    // fail.
    window->searchProducts(1, "볼'");
    EXPECT_EQ(window->grid(1).rows(), 1);
    // Only B002's group name holds "제". The group search fills the group list but leaves
    // SelKindCode on B001.
    window->searchGroups("제");
    EXPECT_EQ(window->grid(0).rows(), 2);
    EXPECT_EQ(window->grid(0).text(1, 0), "B002");
    EXPECT_EQ(window->LBL_MSG()->text(), "1 개의 자료를 찾았습니다.");
    EXPECT_EQ(window->SelKindCode, "B001");
}

}  // namespace

namespace {

TEST_F(ProductWindowTest, PriceGridSavesTheNumberShownOrRefusesTheCell)
{
    // B009 has no group row, so the group column for that product shows the code followed by an
    // empty name.
    run({"INSERT INTO PR (PR_CODE, PR_NAME, KIND_CODE, PR_OP2) VALUES ('10000', '볼펜', 'B001', 100), "
         "('10001', '연필', 'B009', 200)"});
    window->TabOne1()->setCurrentIndex(2);
    window->searchPrices();
    // With no search column chosen, only the header row is left.
    EXPECT_EQ(window->grid(3).rows(), 1);  // no column chosen: nothing listed
    window->Combo3()->setCurrentIndex(0);
    window->Text1()->setText("");
    window->searchPrices();
    ASSERT_EQ(window->grid(3).rows(), 3);
    EXPECT_EQ(window->grid(3).text(1, 10), "B001 상품");
    EXPECT_EQ(window->grid(3).text(2, 10), "B009 ");
    // Only the price column 13 can be edited; column 9 is read-only.
    EXPECT_TRUE(window->FLEX(3)->colEditable(13));
    EXPECT_FALSE(window->FLEX(3)->colEditable(9));

    window->grid(3).setText(1, 13, "1,500");
    // priceEdited is called as the grid's edit would call it. The comma-grouped "1,500" is saved
    // as 1500.
    window->priceEdited(1, 13);
    EXPECT_EQ(window->LBL_MSG()->text(), "저장이 완료되었습니다.");
    EXPECT_EQ(value("SELECT PR_OP2 FROM PR WHERE PR_CODE = '10000'"), "1500");
    // The letter O in place of a zero makes the cell no number, so it is refused and the stored
    // 1500 stays.
    window->grid(3).setText(1, 13, "1.5O0");
    window->priceEdited(1, 13);
    EXPECT_EQ(lastMessage().title, "입력오류");
    EXPECT_EQ(value("SELECT PR_OP2 FROM PR WHERE PR_CODE = '10000'"), "1500");
    window->grid(3).setText(1, 13, "-1,500");
    window->priceEdited(1, 13);
    EXPECT_TRUE(lastMessage().text.startsWith("음수는 입력할 수 없습니다.")) << lastMessage().text.toStdString();
    EXPECT_EQ(value("SELECT PR_OP2 FROM PR WHERE PR_CODE = '10000'"), "1500");
}

}  // namespace

namespace {

TEST_F(ProductWindowTest, CopyTakesAnotherProductsBillUnlessItWouldHoldItself)
{
    // 10001 holds 10002, and 10002 holds 10000.
    run({"INSERT INTO PR (PR_CODE, PR_NAME, KIND_CODE) VALUES ('10000', '가', 'B001'), ('10001', '나', 'B001'), "
         "('10002', '다', 'B001')",
         "INSERT INTO PT (PR_CODE, PT_PRCODE, PT_PRNAME, PT_QTY) VALUES ('10001', '10002', '다', 3), "
         "('10002', '10000', '가', 1)"});
    window->LIST_GROUP_PRODUCTS();
    window->TabOne1()->setCurrentIndex(1);
    window->openListedProduct(1);  // 가 (10000), no lines
    ASSERT_EQ(window->CurPRCode, "10000");
    EXPECT_TRUE(window->BomButton(1)->isEnabled());
    window->Text5()->setText("10001 나");
    window->BomButton(1)->click();
    // 나 holds 다, which holds 가 itself: refused, nothing copied.
    EXPECT_TRUE(lastMessage().text.startsWith("저장이 실패하였습니다.")) << lastMessage().text.toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM PT WHERE PR_CODE = '10000'"), "0");

    // Once 10002's bill is gone there is no loop, and the copy brings in one line.
    run({"DELETE FROM PT WHERE PR_CODE = '10002'"});
    window->BomButton(1)->click();
    EXPECT_EQ(lastMessage().text, "(1개의 BOM요소) 저장이 완료되었습니다.");
    EXPECT_EQ(window->grid(2).text(1, 2), "다");
    EXPECT_FALSE(window->BomButton(1)->isEnabled());
}

TEST_F(ProductWindowTest, BarcodeWarningOnlyForANewProductUnderAutomaticCodes)
{
    // 880 is already stored as a barcode, so a new product typed with it finds one match.
    run({"INSERT INTO PR (PR_CODE, PR_NAME, PR_BCODE, KIND_CODE) VALUES ('10000', '가', '880', 'B001')"});
    window->Command1(0)->click();
    type(window->txBox(4), "880");
    window->Command2(3)->click();
    EXPECT_EQ(lastMessage().text, "[880] 로등록된 바코드가 [1]개 있습니다.");
    EXPECT_EQ(lastMessage().title, "바코드 중복");
    // Taking a stored product asks first, as a new one is being entered.
    window->LIST_GROUP_PRODUCTS();
    window->openListedProduct(1);
    // Taking a listed product while a new one is being typed asks to cancel the entry first. The
    // product still opens, as CurPRCode shows.
    EXPECT_EQ(lastMessage().text, "현재등록중인 자료를 취소하시겠습니까?                     ");
    ASSERT_EQ(window->CurPRCode, "10000");
    hv::MessageService::clearShown();
    // For a stored product the barcode check shows nothing.
    window->Command2(3)->click();
    EXPECT_TRUE(hv::MessageService::shown().empty());
}

}  // namespace
