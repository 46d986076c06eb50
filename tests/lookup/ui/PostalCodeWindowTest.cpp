/*
 * Tests drive the postal-code window through its own widgets: typing into numbered boxes, clicking
 * numbered buttons, switching province tabs and double-clicking grid cells. They then check the
 * grid, the ZIP table and the messages shown. In these tests button 0 enters new mode, button 2
 * saves and button 1 deletes. A double click picks a grid row into the boxes, but only outside new
 * mode. Each test gets a fresh TestCompany and a shown window. The window is held in a QPointer,
 * so TearDown's delete is harmless after a test has already deleted it or handed it to an MDI
 * area.
 */
#include "lookup/ui/PostalCodeWindow.h"

#include "data/DataArray.h"
#include "data/VornDBPro.h"
#include "platform/Grid.h"
#include "platform/GridModel.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "widgets/GridExport.h"
#include "support/TestCompany.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FrmZipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Stops the test at once if the test database could not be made, printing its error.
        ASSERT_TRUE(company.ok()) << company.error().toStdString();
        window = new lookup::PostalCodeWindow;
        window->resize(1280, 640);
        window->show();
        // Lets the window lay out and fill before any widget is used.
        QApplication::processEvents();
        // Starts each test with an empty message record, so lastText sees only its own messages.
        hv::MessageService::clearShown();
    }
    void TearDown() override { delete window.data(); }

    void type(int box, const QString& text)
    {
        QLineEdit* e = window->Text1(box);
        // Focus, select-all and insert replace the box's whole content the way typing over a
        // selection does; an empty text clears the box.
        e->setFocus();
        e->selectAll();
        e->insert(text);
    }
    void press(int button) { window->Command1(button)->click(); }

    // A row typed in new mode and saved.
    void addRow(const QString& zip, const QString& sido, const QString& gugun, const QString& dong)
    {
        // Button 0 starts new mode, and button 2 saves what was typed.
        press(0);
        type(lookup::PostalCodeTable::ZIPCODE, zip);
        type(lookup::PostalCodeTable::SIDO, sido);
        type(lookup::PostalCodeTable::GUGUN, gugun);
        type(lookup::PostalCodeTable::DONG, dong);
        press(2);
    }

    void showTab(const QString& caption)
    {
        QTabBar* tabs = window->TabOne1();
        // A caption with no matching tab leaves the current tab unchanged.
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == caption)
                tabs->setCurrentIndex(i);
        }
        // Gives the grid the chance to refill for the chosen tab before it is read.
        QApplication::processEvents();
    }

    // The grid's data rows, column 0 (SEQ) and column 4 (DONG).
    QStringList gridRows() const
    {
        const hv::Grid& g = window->grid();
        QStringList out;
        // Starts after the fixed header rows, so an empty province yields an empty list.
        for (int r = g.fixedRows(); r < g.rows(); ++r)
            out << g.text(r, 0) + QLatin1Char('|') + g.text(r, lookup::PostalCodeTable::DONG);
        return out;
    }

    // A real double click on a grid cell.
    void doubleClick(int row, int col)
    {
        hv::GridView* view = window->FLEX();
        // Targets the centre of the cell's visual rectangle in viewport coordinates.
        const QPoint p = view->visualRect(view->model()->index(row, col)).center();
        QWidget* vp = view->viewport();
        // Press, release, double click, release is the order Qt delivers for a real double click.
        // The release events carry no held button.
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                               QEvent::MouseButtonRelease}) {
            QMouseEvent e(t, p, vp->mapToGlobal(p), Qt::LeftButton,
                          t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(vp, &e);
        }
        QApplication::processEvents();
    }

    QString lastText() const
    {
        const auto& shown = hv::MessageService::shown();
        // An empty string when no message has been shown yet.
        return shown.empty() ? QString() : shown.back().text;
    }

    QString zipRow(const QString& seq)
    {
        // SEQ is passed as a bound value, and the four columns come back joined by bars.
        return company.scalar(QStringLiteral("SELECT ZIPCODE || '|' || SIDO || '|' || GUGUN || '|' || DONG FROM ZIP "
                                             "WHERE SEQ = ?"),
                              {seq});
    }

    TestCompany company;
    QPointer<lookup::PostalCodeWindow> window;
};

TEST_F(FrmZipTest, OpensOnTheFirstProvinceInBrowseMode)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("우편번호 관리"));
    // Seventeen province tabs, with 기타 last, at index 16.
    EXPECT_EQ(window->TabOne1()->count(), 17);
    EXPECT_EQ(window->TabOne1()->tabText(0), QStringLiteral("강원"));
    EXPECT_EQ(window->TabOne1()->tabText(15), QStringLiteral("충북"));
    EXPECT_EQ(window->TabOne1()->tabText(16), QStringLiteral("기타"));
    EXPECT_EQ(window->TabOne1()->currentIndex(), 0);
    // Row 0 is the header, and the grid starts with no data rows.
    EXPECT_EQ(window->grid().text(0, 4), QStringLiteral("*동*"));
    EXPECT_TRUE(gridRows().isEmpty());
    EXPECT_TRUE(window->Command1(0)->isVisible());
    EXPECT_TRUE(window->Command1(1)->isVisible());
    EXPECT_FALSE(window->Command2()->isVisible());
    EXPECT_TRUE(window->statusLabel()->text().isEmpty());
}

TEST_F(FrmZipTest, AddPickUpdateAndDeleteThroughTheWindow)
{
    // Entering new mode hides buttons 0 and 1.
    press(0);
    EXPECT_FALSE(window->Command1(0)->isVisible());
    EXPECT_FALSE(window->Command1(1)->isVisible());
    addRow(QStringLiteral("135080"), QStringLiteral("서울"), QStringLiteral("강남구"), QStringLiteral("역삼동"));
    // After the save the window is back in browse mode with empty boxes.
    EXPECT_EQ(lastText(), QStringLiteral("저장이 완료되었습니다."));
    EXPECT_TRUE(window->Command1(0)->isVisible());
    EXPECT_TRUE(window->Text1(lookup::PostalCodeTable::ZIPCODE)->text().isEmpty());
    addRow(QStringLiteral("135-081"), QStringLiteral("서울"), QStringLiteral("강남구"), QStringLiteral("삼성동"));
    // "135080" is stored as "135-080", with a dash after the third digit. "135-081", typed with
    // its dash, is stored unchanged.
    EXPECT_EQ(zipRow(QStringLiteral("1")), QStringLiteral("135-080|서울|강남구|역삼동"));
    EXPECT_EQ(zipRow(QStringLiteral("2")), QStringLiteral("135-081|서울|강남구|삼성동"));

    // A refused code stays as typed and takes the focus.
    press(0);
    // Two digits are refused, and the box keeps the text rather than being cleared.
    type(lookup::PostalCodeTable::ZIPCODE, QStringLiteral("12"));
    press(2);
    EXPECT_EQ(lastText(), QStringLiteral("우편번호를 확인바랍니다.           "));
    EXPECT_EQ(window->Text1(lookup::PostalCodeTable::ZIPCODE)->text(), QStringLiteral("12"));

    // Pick the second row of 서울 and move it to 경기.
    press(2);  // still refused; new mode stays
    type(lookup::PostalCodeTable::ZIPCODE, QString());
    showTab(QStringLiteral("서울"));
    // SEQ follows save order, 1 and then 2.
    EXPECT_EQ(gridRows(), (QStringList{QStringLiteral("1|역삼동"), QStringLiteral("2|삼성동")}));
    doubleClick(2, 3);
    EXPECT_TRUE(window->Text1(0)->text().isEmpty()) << "no picking in new mode";
    // The save leaves new mode; this row becomes SEQ 3.
    addRow(QStringLiteral("100011"), QStringLiteral("서울"), QStringLiteral("중구"), QStringLiteral("명동"));
    doubleClick(2, 3);
    // Grid row 2 is the second data row, so picking it fills the boxes with SEQ 2.
    EXPECT_EQ(window->Text1(lookup::PostalCodeTable::SEQ)->text(), QStringLiteral("2"));
    EXPECT_EQ(window->Text1(lookup::PostalCodeTable::DONG)->text(), QStringLiteral("삼성동"));
    type(lookup::PostalCodeTable::SIDO, QStringLiteral("경기"));
    // With a SEQ picked, the save changes that row instead of adding one.
    press(2);
    EXPECT_EQ(zipRow(QStringLiteral("2")), QStringLiteral("135-081|경기|강남구|삼성동"));
    EXPECT_EQ(gridRows(), (QStringList{QStringLiteral("1|역삼동"), QStringLiteral("3|명동")}))
        << "the list shows the save at once: the moved row has left 서울";
    showTab(QStringLiteral("경기"));
    EXPECT_EQ(gridRows(), QStringList{QStringLiteral("2|삼성동")});

    // Delete: first with nothing chosen, then the picked row.
    hv::MessageService::clearShown();
    press(1);
    EXPECT_EQ(lastText(), QStringLiteral("삭제할 우편번호를 선택하세요."));
    // Row 1 of the 경기 tab is the moved 삼성동 row, SEQ 2.
    doubleClick(1, 0);
    press(1);
    EXPECT_EQ(lastText(), QStringLiteral("저장이 완료되었습니다."));
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM ZIP")), QStringLiteral("2"));
    EXPECT_TRUE(window->Text1(lookup::PostalCodeTable::SEQ)->text().isEmpty());
    EXPECT_TRUE(gridRows().isEmpty()) << "the deleted row is gone from the list at once";
    showTab(QStringLiteral("서울"));
    // The new row gets SEQ 4, one past the highest left after the delete.
    addRow(QStringLiteral("100012"), QStringLiteral("서울"), QStringLiteral("중구"), QStringLiteral("을지로"));
    EXPECT_EQ(gridRows(), (QStringList{QStringLiteral("1|역삼동"), QStringLiteral("3|명동"), QStringLiteral("4|을지로")}))
        << "a new row is listed at once";
}

TEST_F(FrmZipTest, RowsOfNoProvinceAreReachableUnderTheLastTab)
{
    // "서울시" matches no tab caption, so the row can only appear under the last tab.
    ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO ZIP (SEQ, ZIPCODE, SIDO, GUGUN, DONG) VALUES "
                                            "(1, '100-011', '서울시', '중구', '명동')")));
    showTab(QStringLiteral("기타"));
    ASSERT_EQ(gridRows(), QStringList{QStringLiteral("1|명동")});

    // Picked there, it is saved only with a province of the tabs, and then lives under it.
    doubleClick(1, 0);
    press(2);
    // The save is refused with its own title, and the message lists the tab provinces from 강원 on.
    EXPECT_EQ(hv::MessageService::shown().back().title, QStringLiteral("시도 확인"));
    EXPECT_TRUE(lastText().contains(QStringLiteral("강원, 경기"))) << lastText().toStdString();
    EXPECT_TRUE(window->Text1(lookup::PostalCodeTable::SIDO)->hasFocus());
    type(lookup::PostalCodeTable::SIDO, QStringLiteral("서울"));
    press(2);
    EXPECT_EQ(lastText(), QStringLiteral("저장이 완료되었습니다."));
    // Once saved under 서울 the row leaves the 기타 list.
    EXPECT_TRUE(gridRows().isEmpty());
    showTab(QStringLiteral("서울"));
    EXPECT_EQ(gridRows(), QStringList{QStringLiteral("1|명동")});
}

TEST_F(FrmZipTest, TownTypedIntoTheGridListsThatTown)
{
    for (const char* dong : {"역삼동", "삼성동", "역삼동"})
        addRow(QStringLiteral("135080"), QStringLiteral("서울"), QStringLiteral("강남구"), QString::fromUtf8(dong));
    // A 경기 row with the same town checks that filtering stays within the shown province.
    addRow(QStringLiteral("463010"), QStringLiteral("경기"), QStringLiteral("성남시"), QStringLiteral("역삼동"));
    showTab(QStringLiteral("서울"));
    ASSERT_EQ(gridRows().size(), 3);

    hv::GridModel* model = window->FLEX()->gridModel();
    const struct {
        const char* typed;
        QStringList rows;
    } cases[] = {
        {"역삼동", {QStringLiteral("1|역삼동"), QStringLiteral("3|역삼동")}},
        {"없는동", {}},
    };
    for (const auto& c : cases) {
        showTab(QStringLiteral("서울"));
        // Row 2 is the second data row. Writing a town into its DONG cell through the model lists
        // only that town's rows in the current province.
        ASSERT_TRUE(model->setData(model->index(2, lookup::PostalCodeTable::DONG), QString::fromUtf8(c.typed), Qt::EditRole));
        QApplication::processEvents();
        EXPECT_EQ(gridRows(), c.rows) << c.typed;
    }
    // The text typed into the grid filters the list and is never saved into the table.
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM ZIP WHERE DONG = '없는동'")), QStringLiteral("0"));
}

TEST_F(FrmZipTest, F12ExportsTheGrid)
{
    QTemporaryDir out;
    // The export writes into the temporary folder, and the opener records the file instead of
    // launching anything.
    setSpreadsheetFolder(out.path());
    QUrl opened;
    setSpreadsheetOpener([&](const QUrl& u) {
        opened = u;
        return true;
    });
    addRow(QStringLiteral("135080"), QStringLiteral("서울"), QStringLiteral("강남구"), QStringLiteral("역삼동"));
    showTab(QStringLiteral("서울"));
    window->FLEX()->setFocus();
    QKeyEvent f12(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
    QApplication::sendEvent(window->FLEX(), &f12);
    // Both are reset before the checks, so a failed expectation cannot leave them set for other
    // tests.
    setSpreadsheetOpener(nullptr);
    setSpreadsheetFolder(QString());
    EXPECT_TRUE(opened.isLocalFile());
    EXPECT_EQ(QDir(out.path()).entryList({QStringLiteral("*.xlsx")}).size(), 1);
}

TEST_F(FrmZipTest, ActivationAsAChildWindowClearsBoxesAndKey)
{
    addRow(QStringLiteral("135080"), QStringLiteral("서울"), QStringLiteral("강남구"), QStringLiteral("역삼동"));
    // The first window goes away after saving one row; the QPointer becomes null, so TearDown will
    // not delete it twice.
    delete window.data();

    QMdiArea area;
    area.resize(1400, 800);
    area.show();
    auto* zip = new lookup::PostalCodeWindow;
    QMdiSubWindow* zipSub = area.addSubWindow(zip);
    // A second sub window lets the test move activation away and back.
    QMdiSubWindow* other = area.addSubWindow(new QWidget);
    zipSub->show();
    other->show();
    window = zip;
    area.setActiveSubWindow(zipSub);
    QApplication::processEvents();

    showTab(QStringLiteral("서울"));
    doubleClick(1, 0);
    ASSERT_EQ(zip->Text1(lookup::PostalCodeTable::SEQ)->text(), QStringLiteral("1"));
    // A message box takes focus but does not count as reactivation, so the picked row stays.
    hv::MessageService::show(QStringLiteral("확인"));  // a message box over the window is no activation
    QApplication::processEvents();
    EXPECT_EQ(zip->Text1(lookup::PostalCodeTable::SEQ)->text(), QStringLiteral("1"));

    area.setActiveSubWindow(other);
    area.setActiveSubWindow(zipSub);
    QApplication::processEvents();
    // Reactivating the sub window clears both the boxes and the picked key.
    EXPECT_TRUE(zip->Text1(lookup::PostalCodeTable::SEQ)->text().isEmpty());
    EXPECT_TRUE(zip->Text1(lookup::PostalCodeTable::DONG)->text().isEmpty());
    EXPECT_TRUE(zip->state().key.isEmpty());

    // Saved now, the typed row is added, the picked one left alone.
    addRow(QStringLiteral("100011"), QStringLiteral("서울"), QStringLiteral("중구"), QStringLiteral("명동"));
    EXPECT_EQ(zipRow(QStringLiteral("1")), QStringLiteral("135-080|서울|강남구|역삼동"));
    EXPECT_EQ(zipRow(QStringLiteral("2")), QStringLiteral("100-011|서울|중구|명동"));
    area.closeAllSubWindows();
}

TEST_F(FrmZipTest, GrabbedToPicture)
{
    addRow(QStringLiteral("135080"), QStringLiteral("서울"), QStringLiteral("강남구"), QStringLiteral("역삼동"));
    addRow(QStringLiteral("135081"), QStringLiteral("서울"), QStringLiteral("강남구"), QStringLiteral("삼성동"));
    showTab(QStringLiteral("서울"));
    doubleClick(1, 0);
    window->showNormal();
    window->resize(1100, 560);
    QApplication::processEvents();
    // The picture goes into the test company's folder; only a successful save is checked.
    const QString file = QDir(company.folder()).filePath(QStringLiteral("frm_zip.png"));
    EXPECT_TRUE(window->grab().save(file));
}

}  // namespace
