/*
 * Tests FORM_INIT, together with colorFromNumber and placeInFrame. FORM_INIT places a window by a
 * numeric code, relative to the screen or to session->gMainForm, and then styles the window and
 * each grid view under it from the session's settings. The fixture shows a main window with a
 * toolbar and status bar, makes it the session's main form, and points ProgramImages at a
 * temporary folder. The style settings are kept when the fixture is built and written back in
 * TearDown, so each test may change them freely.
 */
#include "support/TestSession.h"
#include "widgets/FormInit.h"

#include "support/QStringPrint.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "widgets/ColorNumber.h"
#include "widgets/ProgramImages.h"
#include "support/TestCompany.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The grid-style settings, kept and put back around every test.
struct StyleSettings {
    // The member initialisers copy the session values when the fixture is constructed, before
    // SetUp runs. restore, called in TearDown, writes them back so one test's settings do not
    // reach the next.
    QString back = session->gFormBackColor, fore = session->gGridForeColorSel, sel = session->gGridBackColorSel, wall = session->gGridWallPaper;
    int font = session->gGridFontSize, head = session->gGridHeadHeight, minRow = session->gGridRowHeightMin;
    void restore() const
    {
        session->gFormBackColor = back;
        session->gGridForeColorSel = fore;
        session->gGridBackColorSel = sel;
        session->gGridWallPaper = wall;
        session->gGridFontSize = font;
        session->gGridHeadHeight = head;
        session->gGridRowHeightMin = minRow;
    }
};

class FormInitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureTestApplication();
        // The temporary folder must exist, because pictures are saved into it and ProgramImages
        // reads from it.
        ASSERT_TRUE(images.isValid());
        ProgramImages::setFolder(images.path());
        main = std::make_unique<QMainWindow>();
        // The toolbar and status bar give nonzero heights, which codes 5, 6 and 9 subtract from
        // the main window's area.
        main->addToolBar(QStringLiteral("tools"))->addAction(QStringLiteral("매출"));
        main->setStatusBar(new QStatusBar);
        main->statusBar()->showMessage(QStringLiteral("ready"));
        main->setGeometry(40, 60, 600, 400);
        main->show();
        QApplication::processEvents();
        session->gMainForm = main.get();
        // The available geometry, which leaves out task bars; the centred and edge codes are
        // measured against it.
        screen = QGuiApplication::primaryScreen()->availableGeometry();
    }
    void TearDown() override
    {
        // Cleared before the main window, a member, is destroyed after TearDown, so the session
        // never points at a deleted window.
        session->gMainForm = nullptr;
        ProgramImages::setFolder(QString());
        saved.restore();
    }

    // Saves an 8×8 green PNG named after baseName in the images folder; the tests check only that
    // the file is found.
    void putPicture(const QString& baseName)
    {
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::green);
        ASSERT_TRUE(img.save(images.filePath(baseName + QStringLiteral(".png"))));
    }

    StyleSettings saved;
    QTemporaryDir images;
    std::unique_ptr<QMainWindow> main;
    QRect screen;
};

// Numbers are read with red in the low byte: 255 is red, 16711680 (0xFF0000) is blue, and 14737632
// (0xE0E0E0) is grey 224. Surrounding blanks are trimmed. Values above 16777215, negative values,
// and empty or non-numeric text give an invalid QColor.
TEST_F(FormInitTest, ColourNumbers)
{
    const struct {
        const char* text;
        QColor colour;
    } cases[] = {
        {"255", QColor(255, 0, 0)},           {"16711680", QColor(0, 0, 255)}, {"14737632", QColor(224, 224, 224)},
        {" 32768 ", QColor(0, 128, 0)},       {"0", QColor(0, 0, 0)},          {"16777215", QColor(255, 255, 255)},
        {"16777216", QColor()},               {"-2147483633", QColor()},       {"", QColor()},
        {"빨강", QColor()},
    };
    for (const auto& cs : cases)
        EXPECT_EQ(colorFromNumber(QString::fromUtf8(cs.text)), cs.colour) << cs.text;
}

TEST_F(FormInitTest, PlacementCodes)
{
    const QRect m = main->frameGeometry();
    const int tb = main->findChild<QToolBar*>()->height();
    const int sb = main->statusBar()->height();
    ASSERT_GT(tb, 0);
    ASSERT_GT(sb, 0);
    const QSize size(300, 200);
    const QPoint start(7, 9);
    // Centred on the screen. For example, on a 1920-wide screen starting at x 0, x = (1920 − 300)
    // / 2 = 810.
    const QPoint centred(screen.left() + (screen.width() - 300) / 2, screen.top() + (screen.height() - 200) / 2);
    // Used for codes 5, 6 and 9: the main window's frame width, starting 50 plus the toolbar
    // height below the frame's top, and 90 plus the status-bar height shorter than the frame.
    const QRect besideTools(m.left(), tb + m.top() + 50, m.width(), m.height() - 90 - sb);

    // Codes 1 and 2 set the state but keep the normal geometry, and 0 and 11 leave the window as
    // it was. Code 10 makes a 300-wide column on the screen's right edge, 500 / 15 = 33 pixels
    // shorter than the screen.
    const struct {
        int code;
        Qt::WindowState state;
        QRect geometry;
    } cases[] = {
        {0, Qt::WindowNoState, QRect(start, size)},
        {1, Qt::WindowMinimized, QRect(start, size)},
        {2, Qt::WindowMaximized, QRect(start, size)},
        {3, Qt::WindowNoState, QRect(centred, size)},
        {4, Qt::WindowNoState, QRect(QPoint(m.left(), centred.y()), size)},
        {5, Qt::WindowNoState, besideTools},
        {6, Qt::WindowNoState, besideTools},
        {7, Qt::WindowNoState, QRect(screen.left(), m.top(), screen.width() - m.width(), screen.height())},
        {8, Qt::WindowNoState, QRect(screen.topLeft(), size)},
        {9, Qt::WindowMaximized, besideTools},
        {10, Qt::WindowNoState,
         QRect(screen.left() + screen.width() - 300, screen.top(), 300, screen.height() - 500 / 15)},
        {11, Qt::WindowNoState, QRect(start, size)},
    };
    for (const auto& cs : cases) {
        QWidget window;
        window.setGeometry(QRect(start, size));
        FORM_INIT(&window, cs.code);
        // Only the minimised and maximised bits are compared; any other state bits are masked off.
        EXPECT_EQ(window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized), cs.state) << cs.code;
        EXPECT_EQ(window.geometry(), cs.geometry) << cs.code;
    }
}

TEST_F(FormInitTest, CodesOfTheMainWindowNeedOne)
{
    // Without a main window, codes 4 to 7 leave the geometry untouched.
    session->gMainForm = nullptr;
    for (int code : {4, 5, 6, 7}) {
        QWidget window;
        window.setGeometry(7, 9, 300, 200);
        FORM_INIT(&window, code);
        EXPECT_EQ(window.geometry(), QRect(7, 9, 300, 200)) << code;
    }
}

TEST_F(FormInitTest, MdiChildren)
{
    auto* area = new QMdiArea;
    main->setCentralWidget(area);
    QApplication::processEvents();

    auto* child = new QWidget;
    child->resize(200, 100);
    QMdiSubWindow* sub = area->addSubWindow(child);
    // On a child inside an MDI subwindow, code 2 maximises the subwindow.
    FORM_INIT(child, 2);
    EXPECT_TRUE(sub->isMaximized());

    auto* other = new QWidget;
    other->resize(200, 100);
    QMdiSubWindow* sub2 = area->addSubWindow(other);
    sub2->move(30, 30);
    FORM_INIT(other, 8);
    EXPECT_EQ(sub2->pos(), QPoint(0, 0)) << "the MDI area's corner stands for the screen's";
    EXPECT_FALSE(sub2->isMaximized());

    // Placed while it was being built, before it had a frame: its frame takes the code later.
    auto* early = new QWidget;
    early->resize(200, 100);
    // Code 2 is given before the widget has a subwindow. The widget's own state is then reset, so
    // only the kept code is left to act.
    FORM_INIT(early, 2);
    early->setWindowState(Qt::WindowNoState);
    QMdiSubWindow* sub3 = area->addSubWindow(early);
    EXPECT_FALSE(sub3->isMaximized());
    // placeInFrame applies the kept code to the new frame and returns true.
    EXPECT_TRUE(placeInFrame(early));
    EXPECT_TRUE(sub3->isMaximized());

    auto* unplaced = new QWidget;
    area->addSubWindow(unplaced);
    EXPECT_FALSE(placeInFrame(unplaced)) << "no FORM_INIT, nothing to do";
    QWidget frameless;
    FORM_INIT(&frameless, 3);
    EXPECT_FALSE(placeInFrame(&frameless)) << "no frame";
}

TEST_F(FormInitTest, StylesWindowAndEveryGrid)
{
    putPicture(QStringLiteral("halvane"));
    putPicture(QStringLiteral("wallpaper1"));
    session->gFormBackColor = QStringLiteral("255");
    // 16711680 and 65535 read as blue and yellow; they are checked below as the selection colours.
    session->gGridBackColorSel = QStringLiteral("16711680");
    session->gGridForeColorSel = QStringLiteral("65535");
    session->gGridFontSize = 12;
    // The head height becomes row 0's height, and the minimum becomes each grid's minimum row
    // height.
    session->gGridHeadHeight = 450;
    session->gGridRowHeightMin = 330;
    session->gGridWallPaper = QStringLiteral("Y");

    QWidget window;
    auto* tagS = new hv::GridView(&window);
    tagS->grid()->setTag(QStringLiteral("S"));
    auto* tagE = new hv::GridView(&window);  // its picture is missing
    tagE->grid()->setTag(QStringLiteral("E"));
    // A grid view inside a child widget is reached too. It gets the same font, heights and
    // colours, but no wallpaper, since it has no tag.
    auto* nested = new hv::GridView(new QWidget(&window));
    FORM_INIT(&window, 2);

    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_FALSE(window.windowIcon().isNull());
    for (hv::GridView* view : {tagS, tagE, nested}) {
        hv::Grid* g = view->grid();
        EXPECT_EQ(g->fontSize(), 12);
        EXPECT_EQ(g->rowHeight(0), 450);
        EXPECT_EQ(g->minRowHeight(), 330);
        EXPECT_EQ(g->selectionBackColor(), QColor(0, 0, 255));
        EXPECT_EQ(g->selectionForeColor(), QColor(255, 255, 0));
    }
    // The "S" tag takes wallpaper1.png, kept both as a property and in the style sheet. The "E"
    // tag's picture is absent, so it gets neither.
    EXPECT_EQ(tagS->property("wallpaper").toString(), images.filePath(QStringLiteral("wallpaper1.png")));
    EXPECT_TRUE(tagS->styleSheet().contains(QStringLiteral("wallpaper1.png")));
    EXPECT_FALSE(tagE->property("wallpaper").isValid());
    EXPECT_TRUE(tagE->styleSheet().isEmpty());
    EXPECT_FALSE(nested->property("wallpaper").isValid());

    // With the setting "N", even an "S" grid gets no wallpaper.
    session->gGridWallPaper = QStringLiteral("N");
    QWidget plain;
    auto* noWall = new hv::GridView(&plain);
    noWall->grid()->setTag(QStringLiteral("S"));
    FORM_INIT(&plain, 2);
    EXPECT_FALSE(noWall->property("wallpaper").isValid());
}

TEST_F(FormInitTest, UnsetSettingsChangeNothing)
{
    session->gFormBackColor.clear();
    // A negative colour number counts as unset, just like the empty strings and the zero sizes.
    session->gGridBackColorSel = QStringLiteral("-2147483635");
    session->gGridForeColorSel.clear();
    session->gGridFontSize = 0;
    session->gGridHeadHeight = 0;
    session->gGridRowHeightMin = 0;
    session->gGridWallPaper = QStringLiteral("Y");

    QWidget window;
    const QColor before = window.palette().color(QPalette::Window);
    auto* view = new hv::GridView(&window);
    // A fresh grid supplies the default font, row height and selection colour to compare against.
    hv::Grid fresh;
    FORM_INIT(&window, 3);
    EXPECT_EQ(window.palette().color(QPalette::Window), before);
    // Either the application's icon, which a widget shows by default, or no icon at all.
    EXPECT_TRUE(window.windowIcon().cacheKey() == QApplication::windowIcon().cacheKey() || window.windowIcon().isNull());
    EXPECT_EQ(view->grid()->fontSize(), fresh.fontSize());
    EXPECT_EQ(view->grid()->rowHeight(0), fresh.rowHeight(0));
    EXPECT_EQ(view->grid()->selectionBackColor(), fresh.selectionBackColor());
}

TEST_F(FormInitTest, PlacementOnlyFlagStopsAfterPlacingForSomeCodes)
{
    session->gFormBackColor = QStringLiteral("255");
    session->gGridFontSize = 14;
    for (int code = 0; code <= 11; ++code) {
        QWidget window;
        window.setGeometry(7, 9, 300, 200);
        auto* view = new hv::GridView(&window);
        FORM_INIT(&window, code, true);
        // With the placement-only flag, codes 3, 8, 9 and 10 return after placing, so neither the
        // back colour nor the grid font is set. Every other code still styles the window.
        const bool placedOnly = code == 3 || code == 8 || code == 9 || code == 10;
        EXPECT_EQ(window.palette().color(QPalette::Window) == QColor(255, 0, 0), !placedOnly) << code;
        EXPECT_EQ(view->grid()->fontSize() == 14, !placedOnly) << code;
    }
}

}  // namespace
