/*
 * Drives each look-up window through a modal showing and checks what it hands back: the customer,
 * code, postal code, bank account, account, staff and product pickers, plus the product picture
 * viewer. A test sets a picker's input fields and installs a dialog handler built by driveWindow,
 * which acts on the window while showModal is running. It then reads the result and the output
 * fields once showModal returns. hv::MessageService::shown() holds the messages raised on the way,
 * so an empty list means no error box appeared. The company database, session and key helpers come
 * from the LookupBook fixture, used here under the name HelpWindows.
 */
#include "support/LookupBook.h"

#include "data/VornDBPro.h"
#include "lookup/ui/ProductPictureViewer.h"
#include "lookup/ui/CodePicker.h"
#include "lookup/ui/ProductPicker.h"
#include "lookup/ui/CustomerPicker.h"
#include "lookup/ui/CustomerFilter.h"
#include "lookup/ui/WindowOpeners.h"
#include "lookup/ui/BankAccountPicker.h"
#include "lookup/ui/AccountPicker.h"
#include "lookup/ui/StaffPicker.h"
#include "lookup/ui/PostalCodePicker.h"
#include "lookup/LookupQueries.h"
#include "platform/ui/GridView.h"
#include "support/TestSession.h"
#include "widgets/GridExport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>

namespace {

using HelpWindows = LookupBook;

// Returns the texts of one column for each data row, top to bottom. A grid that has only its
// caption row gives an empty list.
QStringList column(const hv::Grid& g, int col)
{
    QStringList out;
    // Starting at fixedRows() skips the caption row, so the lists compared in the tests hold data
    // rows only.
    for (int r = g.fixedRows(); r < g.rows(); ++r)
        out << g.text(r, col);
    return out;
}

}  // namespace

// Under the "E" filter the search for "가" lists a single customer. Return in the search box runs
// the search and Return on the grid picks the current row, which closes the window as Accepted and
// fills every output field.
TEST_F(HelpWindows, CustomerLookupTypeSearchAndPick)
{
    lookup::CustomerPicker w;
    w.GUBUN = QStringLiteral("E");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("거래처 도움창"));
    EXPECT_EQ(w.grid().rows(), 1);  // the caption row only
    // The handler runs during the w.showModal() call below, so the checks inside it see the live
    // window.
    hv::MessageService::setDialogHandler(driveWindow<lookup::CustomerPicker>([&](lookup::CustomerPicker& h) {
        h.text1()->setText(QStringLiteral("가"));
        pressKey(h.text1(), Qt::Key_Return);
        // "가람유통" has status 3 and is left out under "E".
        EXPECT_EQ(column(h.grid(), 0), QStringList{QStringLiteral("C001")});
        // Row 1 is the first row under the single caption row, so the search leaves its first hit
        // current and the grid's Return picks C001.
        EXPECT_EQ(h.grid().row(), 1);
        pressKey(h.flex(), Qt::Key_Return);
    }));
    EXPECT_EQ(w.showModal(), QDialog::Accepted);
    EXPECT_EQ(w.CTCODE, QStringLiteral("C001"));
    EXPECT_EQ(w.CTNAME, QStringLiteral("가나상사"));
    EXPECT_EQ(w.CTPHONE, QStringLiteral("02-111-2222"));
    EXPECT_EQ(w.CTADDR, QStringLiteral("서울 강남구 역삼동 1"));
    // CTFMAN holds the staff code and name joined by a space, not the code alone.
    EXPECT_EQ(w.CTFMAN, QStringLiteral("S001 김영업"));
    EXPECT_TRUE(hv::MessageService::shown().empty());
}

// Return on a grid without data rows and pickRow on the caption row both leave the window open.
// When the handler returns without a pick, showModal reports Rejected and every output stays
// empty.
TEST_F(HelpWindows, ClosingWithoutAPickLeavesTheOutputsEmpty)
{
    lookup::CustomerPicker w;
    bool stayedOnEmptyGrid = false;
    hv::MessageService::setDialogHandler(driveWindow<lookup::CustomerPicker>([&](lookup::CustomerPicker& h) {
        h.text1()->setText(QStringLiteral("없는상호"));
        h.search();
        pressKey(h.flex(), Qt::Key_Return);  // no data row: nothing to pick
        stayedOnEmptyGrid = h.isVisible();
        EXPECT_FALSE(h.pickRow(0));           // the caption row is no pick
        h.text1()->setText(QString());
        h.search();
        // An empty search text lists every customer in the test data, 13 rows.
        EXPECT_EQ(h.dataRows(), 13);
    }));
    EXPECT_EQ(w.showModal(), QDialog::Rejected);
    EXPECT_TRUE(stayedOnEmptyGrid);
    EXPECT_TRUE(w.CTCODE.isEmpty() && w.CTNAME.isEmpty() && w.CTPHONE.isEmpty() && w.CTADDR.isEmpty()
                && w.CTFMAN.isEmpty());
}

// Esc closes a look-up without a pick, from the search box or from the grid on a data row.
TEST_F(HelpWindows, EscClosesWithoutAPick)
{
    // Runs the same check twice: once with Esc in the search box and once with Esc on the grid
    // after a search has filled it.
    for (const bool inGrid : {false, true}) {
        SCOPED_TRACE(inGrid ? "grid" : "search box");
        lookup::CustomerPicker w;
        bool closed = false;
        hv::MessageService::setDialogHandler(driveWindow<lookup::CustomerPicker>([&](lookup::CustomerPicker& h) {
            h.text1()->setText(QStringLiteral("가"));
            h.search();
            ASSERT_GT(h.dataRows(), 0);
            // The cast gives both branches of the conditional the same type, QWidget*, so either
            // widget can receive the key.
            pressKey(inGrid ? static_cast<QWidget*>(h.flex()) : h.text1(), Qt::Key_Escape);
            closed = !h.isVisible();
        }));
        EXPECT_EQ(w.showModal(), QDialog::Rejected);
        EXPECT_TRUE(closed);
        EXPECT_TRUE(w.CTCODE.isEmpty() && w.CTNAME.isEmpty());
    }
}

// The "..." beside a list's customer box: a pick writes "code name" into the box; closing the
// look-up without one leaves the box as it was.
TEST_F(HelpWindows, PickingIntoABoxKeepsItWithoutAPick)
{
    QLineEdit box;
    box.setText(QStringLiteral("C002 다라상회"));
    hv::MessageService::setDialogHandler(
        driveWindow<lookup::CustomerPicker>([](lookup::CustomerPicker& h) { h.reject(); }));
    // The first handler rejects, so the call returns false and the box keeps "C002 다라상회". The
    // second picks C001 and the box becomes "C001 가나상사".
    EXPECT_FALSE(lookup::pickCustomerInto(&box, nullptr));
    EXPECT_EQ(box.text(), QStringLiteral("C002 다라상회"));

    hv::MessageService::setDialogHandler(driveWindow<lookup::CustomerPicker>([](lookup::CustomerPicker& h) {
        h.text1()->setText(QStringLiteral("가나"));
        pressKey(h.text1(), Qt::Key_Return);
        pressKey(h.flex(), Qt::Key_Return);
    }));
    EXPECT_TRUE(lookup::pickCustomerInto(&box, nullptr));
    EXPECT_EQ(box.text(), QStringLiteral("C001 가나상사"));
}

// A filter's "..." tells whether it picked, so a window reloads its customer only then: closed
// without a pick, a box that keeps its text keeps its code too, any other box is emptied.
TEST_F(HelpWindows, AFilterPickTellsWhetherACustomerWasPicked)
{
    // keep=true calls keepTextWhenNothingPicked before the box is filled; keep=false leaves the
    // filter's default.
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "keeps its text" : "empties");
        QWidget window;
        QLineEdit box(&window);
        lookup::CustomerFilter filter(&box, &window, {});
        if (keep)
            filter.keepTextWhenNothingPicked();
        filter.set(QStringLiteral("C002"), QStringLiteral("다라상회"));
        hv::MessageService::setDialogHandler(
            driveWindow<lookup::CustomerPicker>([](lookup::CustomerPicker& h) { h.reject(); }));
        EXPECT_FALSE(filter.pick());
        // Worked example: with keep=true the rejected pick leaves the code as C002, and with
        // keep=false it is emptied.
        EXPECT_EQ(filter.code(), keep ? QStringLiteral("C002") : QString());

        hv::MessageService::setDialogHandler(driveWindow<lookup::CustomerPicker>([](lookup::CustomerPicker& h) {
            h.text1()->setText(QStringLiteral("가나"));
            pressKey(h.text1(), Qt::Key_Return);
            pressKey(h.flex(), Qt::Key_Return);
        }));
        // A real pick replaces the code in both cases and pick() returns true.
        EXPECT_TRUE(filter.pick());
        EXPECT_EQ(filter.code(), QStringLiteral("C001"));
    }
}

// Once a look-up closed, the box that opened it has the focus again; a grid cell's editor that
// closed meanwhile (it loses the focus to the look-up) leaves the focus to its grid.
TEST_F(HelpWindows, TheFocusGoesBackToWhatOpenedTheLookUp)
{
    QWidget window;
    QLineEdit before(&window);
    QLineEdit box(&window);
    hv::GridView view(&window);
    view.grid()->setCols(2);
    view.grid()->setRows(3);
    view.setColEditable(1, true);
    window.show();
    QApplication::setActiveWindow(&window);
    // As a modal window: the look-up takes the focus while it is open, and the window under it is
    // active again once it closed.
    const auto lookUp = [&window](QWidget* editorClosedMeanwhile) {
        lookup::CustomerPicker w;
        hv::MessageService::setDialogHandler(driveWindow<lookup::CustomerPicker>([&](lookup::CustomerPicker& h) {
            QApplication::setActiveWindow(&h);
            h.text1()->setFocus();
            if (editorClosedMeanwhile) {
                // The editor's parent is the view's viewport, so two parentWidget() steps reach
                // the item view whose delegate owns the editor.
                auto* view = qobject_cast<QAbstractItemView*>(editorClosedMeanwhile->parentWidget()->parentWidget());
                // Emitting closeEditor makes the view close the editor and schedule its deletion.
                emit view->itemDelegate()->closeEditor(editorClosedMeanwhile);
                // Flushing DeferredDelete destroys the editor before the look-up closes, so the
                // focus cannot go back to it.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            h.reject();
            QApplication::setActiveWindow(&window);
        }));
        w.showModal();
        // Clearing the handler keeps the next showModal from being driven by this lambda's
        // captures.
        hv::MessageService::clearDialogHandler();
    };

    box.setFocus();
    lookUp(nullptr);
    EXPECT_EQ(QApplication::focusWidget(), &box);

    view.grid()->setCurrent(1, 1);
    view.setFocus();
    // Column 1 was made editable, so edit() opens an editor that takes the focus. The two asserts
    // below make sure it did.
    view.edit(view.model()->index(1, 1));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor, &view);
    lookUp(editor);
    // The editor is gone, so the focus falls back to its grid view rather than to the box or to
    // nothing.
    EXPECT_EQ(QApplication::focusWidget(), &view);
}

// With CTGPSTR set, the group's customers are listed as soon as the window shows. command4 opens
// the customer dialog for a new customer and the grid is listed again afterwards. command3 opens
// the dialog for the current row's customer.
TEST_F(HelpWindows, GroupFilterListsAtOnceAndAgainAfterTheCustomerDialog)
{
    QStringList opened;
    // The stub records which code each opening asked for, and it inserts D002 into group A001 as
    // if a new customer had been saved.
    lookup::windowOpeners().customerDialog = [&](const QString& code, QWidget*) {
        opened << code;
        company.exec(QStringLiteral("INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE) VALUES ('D002', '물류센터', 'A001')"));
    };
    lookup::CustomerPicker w;
    w.CTGPSTR = QStringLiteral("A001");
    hv::MessageService::setDialogHandler(driveWindow<lookup::CustomerPicker>([&](lookup::CustomerPicker& h) {
        EXPECT_EQ(column(h.grid(), 0), QStringList({QStringLiteral("1000"), QStringLiteral("D001")}));
        h.command4()->click();
        EXPECT_EQ(column(h.grid(), 0),
                  QStringList({QStringLiteral("D002"), QStringLiteral("1000"), QStringLiteral("D001")}));
        h.grid().setCurrent(3, 0);
        h.command3()->click();
        h.pickRow(3);
    }));
    w.showModal();
    // Resets every opener, so later tests do not reach this stub or the dangling references it
    // captures.
    lookup::windowOpeners() = lookup::WindowOpeners{};
    // command4 passed kNewCustomerCode; command3 passed D001, the code on row 3, which became
    // current just before.
    EXPECT_EQ(opened, QStringList({lookup::CustomerPicker::kNewCustomerCode, QStringLiteral("D001")}));
    EXPECT_EQ(w.CTCODE, QStringLiteral("D001"));
    EXPECT_EQ(w.CTNAME, QStringLiteral("제2창고"));
}

// Without a group filter the grid stays empty until a search or a tab asks for rows. The tabs list
// customers by their first letter, and the last tab, "기타", takes the rest.
TEST_F(HelpWindows, WithoutAFilterTheGridWaitsAndTabsListByFirstLetter)
{
    lookup::CustomerPicker w;
    hv::MessageService::setDialogHandler(driveWindow<lookup::CustomerPicker>([&](lookup::CustomerPicker& h) {
        EXPECT_EQ(h.dataRows(), 0);
        ASSERT_EQ(h.tabOne1()->count(), 15);
        EXPECT_EQ(h.tabOne1()->tabText(14), QStringLiteral("기타"));
        h.tabOne1()->setCurrentIndex(1);  // "나"
        EXPECT_EQ(column(h.grid(), 0), QStringList{QStringLiteral("C003")});
        emit h.tabOne1()->tabBarClicked(0);  // "가": the status filter does not apply to tabs
        EXPECT_EQ(column(h.grid(), 0), QStringList({QStringLiteral("C001"), QStringLiteral("C002")}));
        EXPECT_EQ(h.tabOne1()->currentIndex(), 0);
        h.text1()->setText(QStringLiteral("Tr"));
        // A tab click applies the text in the search box as well, so "Tr" under "기타" narrows the
        // list to C008.
        emit h.tabOne1()->tabBarClicked(14);  // "기타", with the search text
        EXPECT_EQ(column(h.grid(), 0), QStringList({QStringLiteral("C008")}));
    }));
    // GUBUN is set after the handler is installed but before showModal, so the window sees "E"
    // when it first lists.
    w.GUBUN = QStringLiteral("E");
    w.showModal();
}

// The code book lists its BASAA group on the first showing only. A row inserted later appears only
// after a new search, and Enter from the keypad picks as Return does.
TEST_F(HelpWindows, CodeBookListsItsGroupOnTheFirstShowingOnly)
{
    // The count and the first name are read from the database, so the expectations follow whatever
    // ZN codes the test data holds.
    const int regions = company.scalar(QStringLiteral("SELECT COUNT(*) FROM BAS WHERE BAS_CODE LIKE 'ZN%'")).toInt();
    const QString firstByName =
        company.scalar(QStringLiteral("SELECT MIN(BS_NAME1) FROM BAS WHERE BAS_CODE LIKE 'ZN%'"));
    ASSERT_GT(regions, 1);
    lookup::CodePicker w;  // the inputs are set after the window is made
    w.BASAA = QStringLiteral("ZN");
    w.BASORD = QStringLiteral("BS_NAME1");
    hv::MessageService::setDialogHandler(driveWindow<lookup::CodePicker>([&](lookup::CodePicker& h) {
        EXPECT_EQ(h.dataRows(), regions);
        // BASORD orders the list by BS_NAME1, so row 1, column 1 holds the smallest name, the MIN
        // read above.
        EXPECT_EQ(h.grid().text(1, 1), firstByName);
        company.exec(QStringLiteral("INSERT INTO BAS (BAS_CODE, BS_NAME1) VALUES ('ZN99', '시험_지역')"));
        h.hide();
        h.show();
        // Hiding and showing again does not reload, so ZN99 is not listed yet and the count is
        // unchanged.
        EXPECT_EQ(h.dataRows(), regions);
        h.text1()->setText(QStringLiteral("_"));
        pressKey(h.text1(), Qt::Key_Return);
        // The search text "_" matches only the inserted row, ZN99.
        EXPECT_EQ(column(h.grid(), 0), QStringList{QStringLiteral("ZN99")});
        pressKey(h.flex(), Qt::Key_Enter);
    }));
    w.showModal();
    EXPECT_EQ(w.BASCODE, QStringLiteral("ZN99"));
    EXPECT_EQ(w.BASNAME, QStringLiteral("시험_지역"));
}

TEST_F(HelpWindows, EachLookUpSearchesAndHandsBackItsRow)
{
    // Each case names a picker for SCOPED_TRACE and runs its whole pick, so a failure shows which
    // picker it came from.
    struct Case {
        const char* what;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"postal code",
         [] {
             lookup::PostalCodePicker w;
             hv::MessageService::setDialogHandler(driveWindow<lookup::PostalCodePicker>([](lookup::PostalCodePicker& h) {
                 h.text1()->setText(QStringLiteral("역삼"));
                 h.command1()->click();
                 EXPECT_EQ(h.dataRows(), 2);
                 h.pickRow(1);
             }));
             w.showModal();
             EXPECT_EQ(w.ZIPCODE, QStringLiteral("135-080"));
             // The expected address keeps a trailing space.
             EXPECT_EQ(w.ZIPADDR, QStringLiteral("서울 강남구 역삼동 "));
         }},
        {"card accounts",
         [] {
             lookup::BankAccountPicker w;
             w.HCTCODE = QStringLiteral("1000");
             // For customer 1000 with GUBUN "카드", the search lists a single account, B02. KEYNAME
             // then carries its account number.
             w.GUBUN = QStringLiteral("카드");
             hv::MessageService::setDialogHandler(driveWindow<lookup::BankAccountPicker>([](lookup::BankAccountPicker& h) {
                 h.search();
                 EXPECT_EQ(column(h.grid(), 0), QStringList{QStringLiteral("B02")});
                 h.pickRow(1);
             }));
             w.showModal();
             EXPECT_EQ(w.KeyCode, QStringLiteral("B02"));
             EXPECT_EQ(w.KEYNAME, QStringLiteral("9400-1111"));
         }},
        {"accounts",
         [] {
             lookup::AccountPicker w;
             hv::MessageService::setDialogHandler(driveWindow<lookup::AccountPicker>([](lookup::AccountPicker& h) {
                 h.text1()->setText(QStringLiteral("보통예금"));
                 h.search();
                 h.pickRow(1);
             }));
             w.showModal();
             EXPECT_EQ(w.fnCode, QStringLiteral("11103001"));
             EXPECT_EQ(w.FNNAME, QStringLiteral("보통예금"));
             EXPECT_EQ(w.FNTitle, QStringLiteral("당좌자산"));
         }},
        {"staff",
         [] {
             lookup::StaffPicker w;
             hv::MessageService::setDialogHandler(driveWindow<lookup::StaffPicker>([](lookup::StaffPicker& h) {
                 h.text1()->setText(QStringLiteral("영업"));
                 h.search();
                 h.pickRow(1);
             }));
             w.showModal();
             EXPECT_EQ(w.KeyCode, QStringLiteral("S001"));
             EXPECT_EQ(w.KEYNAME, QStringLiteral("김영업"));
             EXPECT_EQ(w.KEYPHONE, QStringLiteral("010-1234-5678"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.run();
    }
    // Checked once after every case has run: none of the four pickers raised a message.
    EXPECT_TRUE(hv::MessageService::shown().empty());
}

// Preset candidates are listed instead of a search. F3 on the grid opens the picture viewer for
// the current row, and Return then picks that row.
TEST_F(HelpWindows, ProductLookupPicksAPresetCandidateAndShowsItsPicture)
{
    // With gPRNewLock at "NO", the picker is built with its command2 button hidden; the next test
    // shows it visible under the default session.
    session->gPRNewLock = QStringLiteral("NO");
    lookup::ProductPicker w;
    EXPECT_TRUE(w.command2()->isHidden());
    // A candidate is one tab-separated row: part number, code, name, specification and unit, as
    // the outputs checked below show.
    w.addCandidate(QStringLiteral("PT-2\t*P002\t사과즙\t1L\tEA"));
    w.addCandidate(QStringLiteral("PT-1\t-P001\t사과\t10kg/box\tEA"));
    QString pictureCode;
    // One handler serves both windows. The viewer opened by F3 records its product code and is
    // rejected, and any other window is driven as the picker.
    hv::MessageService::setDialogHandler([&](QWidget* widget) {
        if (auto* viewer = qobject_cast<lookup::ProductPictureViewer*>(widget)) {
            pictureCode = viewer->PRCODE;
            return static_cast<int>(QDialog::Rejected);
        }
        return driveWindow<lookup::ProductPicker>([](lookup::ProductPicker& h) {
            // The first candidate added, PT-2, is on row 1 and is current.
            EXPECT_EQ(h.grid().row(), 1);  // the first candidate is current
            pressKey(h.flex(), Qt::Key_F3);
            pressKey(h.flex(), Qt::Key_Return);
        })(widget);
    });
    w.showModal();
    // The viewer got "P002" while the picked code keeps its "*" prefix, so the prefix is dropped
    // before the picture is looked up.
    EXPECT_EQ(pictureCode, QStringLiteral("P002"));
    EXPECT_EQ(w.PRCODE, QStringLiteral("*P002"));
    EXPECT_EQ(w.PRNAME, QStringLiteral("사과즙"));
    EXPECT_EQ(w.PRSTD, QStringLiteral("1L"));
    EXPECT_EQ(w.PRUNT, QStringLiteral("EA"));
    EXPECT_EQ(w.PRPTNO, QStringLiteral("PT-2"));
    // Fields that a candidate row does not carry stay empty after the pick.
    EXPECT_TRUE(w.PRBCODE.isEmpty() && w.PRCHANG.isEmpty() && w.PRMG.isEmpty());
}

TEST_F(HelpWindows, ProductLookupOwnSearchMarksTaxAndKeepsHiddenColumnsHidden)
{
    lookup::ProductPicker w;
    EXPECT_FALSE(w.command2()->isHidden());
    // "새품목" opens the quick product dialog without a preset name.
    QStringList presets;
    // The stub records the name the quick product dialog was opened with and returns an empty
    // string.
    lookup::windowOpeners().productDialog = [&](QWidget*, const QString& name) {
        presets << name;
        return QString();
    };
    w.command2()->click();
    lookup::windowOpeners() = lookup::WindowOpeners{};
    EXPECT_EQ(presets, QStringList{QString()});
    hv::MessageService::setDialogHandler(driveWindow<lookup::ProductPicker>([](lookup::ProductPicker& h) {
        // A barcode typed as search text finds the product whose PRBCODE it is.
        h.text1()->setText(QStringLiteral("8803"));  // a barcode
        h.search();
        ASSERT_EQ(h.dataRows(), 1);
        // Columns 5 to 7 stay hidden after the picker's own search fills the grid; column 8 is
        // visible.
        EXPECT_TRUE(h.grid().colHidden(5) && h.grid().colHidden(6) && h.grid().colHidden(7));
        EXPECT_FALSE(h.grid().colHidden(8));
        h.pickRow(1);
    }));
    w.showModal();
    // The picked code comes back with its "@" prefix as listed.
    EXPECT_EQ(w.PRCODE, QStringLiteral("@P003"));
    EXPECT_EQ(w.PRBCODE, QStringLiteral("8803"));
}

TEST_F(HelpWindows, AFailedReadIsShownAndTheWindowStaysOpen)
{
    lookup::StaffPicker w;
    bool open = false;
    hv::MessageService::setDialogHandler(driveWindow<lookup::StaffPicker>([&](lookup::StaffPicker& h) {
        // Closing the connection makes the next read fail.
        session->gDBPro->DBClose();
        h.text1()->setText(QStringLiteral("김"));
        h.search();
        // The failed read leaves the window visible and the grid without data rows.
        open = h.isVisible();
        EXPECT_EQ(h.dataRows(), 0);
    }));
    w.showModal();
    EXPECT_TRUE(open);
    // Exactly one message is raised, with the LookupQueries failure title and text.
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    EXPECT_EQ(hv::MessageService::shown()[0].title, lookup::LookupQueries::kFailureTitle);
    EXPECT_TRUE(hv::MessageService::shown()[0].text.startsWith(lookup::LookupQueries::kFailureText));
    EXPECT_TRUE(w.KeyCode.isEmpty());
}

TEST_F(HelpWindows, F12ExportsTheGrid)
{
    QTemporaryDir out;
    // The folder and the opener are redirected, so the export lands in the temporary directory and
    // the test captures the file URL instead of launching an application. Both are reset once the
    // window closes.
    setSpreadsheetFolder(out.path());
    QString opened;
    setSpreadsheetOpener([&](const QUrl& file) {
        opened = file.toLocalFile();
        return true;
    });
    lookup::PostalCodePicker w;
    hv::MessageService::setDialogHandler(driveWindow<lookup::PostalCodePicker>([](lookup::PostalCodePicker& h) {
        h.search();
        pressKey(h.flex(), Qt::Key_F12);
        // The export leaves the look-up open.
        EXPECT_TRUE(h.isVisible());
    }));
    w.showModal();
    setSpreadsheetOpener(nullptr);
    setSpreadsheetFolder(QString());
    EXPECT_TRUE(opened.endsWith(QStringLiteral(".xlsx"))) << opened.toStdString();
}

TEST_F(HelpWindows, PictureViewerShowsNameAndSpecificationWithOrWithoutPicture)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("apple.png"));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(png));
    // P010 points to a saved 40×30 picture; P011 points to a file that does not exist.
    ASSERT_TRUE(product(QStringLiteral("P010"), QStringLiteral("사진상품"), QStringLiteral("40x30"), QStringLiteral("0"),
                        QString(), QString(), png));
    ASSERT_TRUE(product(QStringLiteral("P011"), QStringLiteral("사진없음"), QStringLiteral("규격1"), QStringLiteral("0"),
                        QString(), QString(), dir.filePath(QStringLiteral("missing.png"))));

    lookup::ProductPictureViewer shown;
    shown.PRCODE = QStringLiteral("P010");
    ASSERT_TRUE(shown.loadProduct());
    EXPECT_TRUE(shown.hasPicture());
    EXPECT_EQ(shown.label1()->text(), QStringLiteral("사진상품"));
    EXPECT_EQ(shown.label2()->text(), QStringLiteral("40x30"));
    const QSize frame = shown.image1()->size();
    // "Actual size" shows the image at its own 40×30; "Fixed" puts back the size the frame had on
    // loading.
    shown.optionActual()->click();
    EXPECT_EQ(shown.image1()->size(), QSize(40, 30));
    shown.optionFixed()->click();
    EXPECT_EQ(shown.image1()->size(), frame);
    // Worked numbers: 9645/15 is 643 and 7185/15 is 479, so the fixed frame is 643×479.
    EXPECT_EQ(frame, QSize(9645 / 15, 7185 / 15));

    lookup::ProductPictureViewer missing;
    missing.PRCODE = QStringLiteral("P011");
    // A missing picture file still loads the product, with no picture and no message.
    ASSERT_TRUE(missing.loadProduct());
    EXPECT_FALSE(missing.hasPicture());
    EXPECT_EQ(missing.label1()->text(), QStringLiteral("사진없음"));

    lookup::ProductPictureViewer unknown;
    unknown.PRCODE = QStringLiteral("NONE");
    // An unknown code also loads, and the labels keep their caption texts.
    ASSERT_TRUE(unknown.loadProduct());
    EXPECT_EQ(unknown.label1()->text(), QStringLiteral("상품명"));
    EXPECT_EQ(unknown.label2()->text(), QStringLiteral("규    격"));
    EXPECT_TRUE(hv::MessageService::shown().empty());
}

namespace {

// Presses, releases and double-clicks a cell of the view at a point inside it.
void doubleClickAt(hv::GridView* view, QPoint at)
{
    // Sends the events a real double-click produces, in order: press, release, double-click,
    // release.
    const QPoint global = view->viewport()->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        // The buttons argument is the state after the event, so releases carry NoButton and the
        // other events carry LeftButton.
        QMouseEvent ev(type, at, global, Qt::LeftButton,
                       type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &ev);
    }
}

}  // namespace

// Neighbouring rows with the same account number share one merged cell in column 1. A double-click
// anywhere in that cell picks the row under the pointer, not the first row of the run.
TEST_F(HelpWindows, BankAccountsShowEqualNeighbouringNumbersMergedAndPickTheirOwnRow)
{
    ASSERT_TRUE(company.exec(QStringLiteral(
        "INSERT INTO CTB (CT_CODE, CTB_CODE, CTB_NAME, CTB_BANK, CTB_MSG) VALUES "
        "('C002', 'B21', '110-22-333', '국민은행', NULL), ('C002', 'B22', '110-22-333', '국민은행 2', NULL), "
        "('C002', 'B23', '110-22-333', '하나은행', NULL), ('C002', 'B24', '220-1', '농협', NULL), "
        "('C002', 'B25', '110-22-333', '우리은행', NULL)")));
    lookup::BankAccountPicker w;
    w.HCTCODE = QStringLiteral("C002");
    hv::MessageService::setDialogHandler(driveWindow<lookup::BankAccountPicker>([](lookup::BankAccountPicker& h) {
        h.search();
        ASSERT_EQ(column(h.grid(), 0), (QStringList{"B21", "B22", "B23", "B24", "B25"}));
        hv::GridView* view = h.flex();
        // Worked example: B21, B22 and B23 all hold 110-22-333, so row 1 spans 3 rows. B24 breaks
        // the run, so B25 stands alone even though its number matches.
        EXPECT_EQ(view->rowSpan(1, 1), 3);  // B21 to B23
        EXPECT_EQ(view->rowSpan(4, 1), 1);
        EXPECT_EQ(view->rowSpan(5, 1), 1);  // equal to B21's, but not its neighbour
        // Only column 1 merges; the code and bank columns keep single rows.
        EXPECT_EQ(view->rowSpan(1, 0), 1);
        EXPECT_EQ(view->rowSpan(1, 2), 1);
        // Setting HV_GRAB saves a screenshot of the merged grid into that folder; without it
        // nothing is written.
        if (const QString dir = qEnvironmentVariable("HV_GRAB"); !dir.isEmpty())
            h.grab().save(dir + QStringLiteral("/help_ctb_merged.png"));
        // A double-click on the merged cell, in the third row of the run.
        doubleClickAt(view, QPoint(view->columnViewportPosition(1) + 6, view->rowViewportPosition(3) + 6));
    }));
    w.showModal();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // Row 3 of the run is B23, and it is picked with the shared number as its name.
    EXPECT_EQ(w.KeyCode, QStringLiteral("B23"));
    EXPECT_EQ(w.KEYNAME, QStringLiteral("110-22-333"));
    EXPECT_TRUE(hv::MessageService::shown().empty());
}
