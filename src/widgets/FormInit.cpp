/*
 * Places a window by a numeric code, then styles it from the session's settings. FORM_INIT first
 * stores the code as a dynamic property. place() then works on the MDI sub-window frame when there
 * is one, else on the window itself, and measures against the MDI area or the screen and against
 * the main window's frame. style() then sets the back colour, the icon and each grid's looks.
 * placeInFrame replays only the placement, from the stored code, once an MDI frame exists.
 */
#include "widgets/FormInit.h"

#include "data/Session.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "platform/ui/GridView.h"
#include "widgets/ColorNumber.h"
#include "widgets/ProgramImages.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QWidget>
#include <optional>

namespace {

// The program's main window, when there is one.
QMainWindow* mainForm()
{
    // Null both when no main form is set and when it is no QMainWindow; callers check for this
    // before use.
    return qobject_cast<QMainWindow*>(hv::session().gMainForm.data());
}

// The dynamic property holding the placement code of the window's last FORM_INIT.
constexpr char kPlacementProperty[] = "hvPlacement";

using hv::px;

// The widget whose place is set: the sub-window frame of an MDI child, else the window itself.
QWidget* placedWidget(QWidget* window)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        return sub;
    return window;
}

bool isMdiChild(QWidget* placed)
{
    return qobject_cast<QMdiSubWindow*>(placed) != nullptr;
}

QRect screenArea(QWidget* placed)
{
    // An MDI child is placed inside the main window: its MDI area stands for the screen.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(placed); sub && sub->mdiArea())
        return QRect(QPoint(0, 0), sub->mdiArea()->viewport()->size());
    QScreen* screen = placed->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The main window's frame in the coordinates the placed widget is moved in.
std::optional<QRect> mainArea(QWidget* placed)
{
    QMainWindow* main = mainForm();
    if (!main)
        return std::nullopt;
    QRect r = main->frameGeometry();
    if (isMdiChild(placed) && placed->parentWidget())
        r.moveTopLeft(placed->parentWidget()->mapFromGlobal(r.topLeft()));
    return r;
}

int visibleHeight(const QWidget* w)
{
    return (w && !w->isHidden()) ? w->height() : 0;
}

int toolBarHeight(const QMainWindow* main)
{
    const QToolBar* bar = main->findChild<QToolBar*>();
    return visibleHeight(bar);
}

int statusBarHeight(const QMainWindow* main)
{
    // statusBar() would create one; only an existing bar counts.
    return visibleHeight(main->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly));
}

void setState(QWidget* placed, Qt::WindowState state)
{
    // Only the minimised and maximised bits are replaced: Maximized|Active with Minimized gives
    // Minimized|Active.
    const Qt::WindowStates others = placed->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    placed->setWindowState(others | state);
}

void setNormalGeometry(QWidget* placed, const QRect& r)
{
    placed->move(r.topLeft());
    placed->resize(r.size());
}

// Codes 5 and 6: over the main window's working area, below its tool bar.
std::optional<QRect> besideToolBar(QWidget* placed)
{
    const auto main = mainArea(placed);
    if (!main)
        return std::nullopt;
    // mainForm() is non-null here, since mainArea() returned a value only when it was.
    const int tb = toolBarHeight(mainForm());
    const int sb = statusBarHeight(mainForm());
    // px turns twips into pixels. At 15 to a pixel, with the main window's top at 0 and height
    // 800, a tool bar of 30 and a status bar of 20, top is 30 + 0 + 50 = 80 and height is 800 - 90
    // - 20 = 690.
    return QRect(main->left(), tb + main->top() + px(750), main->width(), main->height() - px(1350) - sb);
}

void place(QWidget* window, int code)
{
    QWidget* w = placedWidget(window);
    const QRect screen = screenArea(w);
    const QSize size = w->size();
    // Uses the size taken before any move: a screen of 1920×1040 at (0, 0) and a size of 800×600
    // give (560, 220).
    const auto centred = [&] {
        return QPoint(screen.left() + (screen.width() - size.width()) / 2,
                      screen.top() + (screen.height() - size.height()) / 2);
    };

    switch (code) {
    case 0:
        setState(w, Qt::WindowNoState);
        break;
    case 1:
        setState(w, Qt::WindowMinimized);
        break;
    case 2:
        setState(w, Qt::WindowMaximized);
        break;
    case 3:
        setState(w, Qt::WindowNoState);
        w->move(centred());
        break;
    case 4:
        setState(w, Qt::WindowNoState);
        if (const auto main = mainArea(w))
            w->move(main->left(), centred().y());
        break;
    case 5:
    case 6:
        setState(w, Qt::WindowNoState);
        if (const auto r = besideToolBar(w))
            setNormalGeometry(w, *r);
        break;
    case 7:
        setState(w, Qt::WindowNoState);
        if (const auto main = mainArea(w))
            setNormalGeometry(w, QRect(screen.left(), main->top(), screen.width() - main->width(), screen.height()));
        break;
    case 8:
        setState(w, Qt::WindowNoState);
        w->move(screen.topLeft());
        break;
    case 9:
        // Maximised, coming back to the place of codes 5 and 6 (else centred) when restored.
        setState(w, Qt::WindowNoState);
        // Centring first gives a restored place even without a main window. The geometry is set
        // while the window is in no state and maximising comes last, so that geometry becomes the
        // one restored.
        w->move(centred());
        if (const auto r = besideToolBar(w))
            setNormalGeometry(w, *r);
        setState(w, Qt::WindowMaximized);
        break;
    case 10:
        setState(w, Qt::WindowNoState);
        // Keeps its width and stands against the screen's right edge: a screen 1920 wide and a
        // width of 600 give left 1320.
        setNormalGeometry(w, QRect(screen.left() + screen.width() - size.width(), screen.top(), size.width(),
                                   screen.height() - px(500)));
        break;
    default:
        break;
    }
}

void styleGrid(hv::GridView* view)
{
    hv::Grid* grid = view->grid();
    if (!grid)
        return;
    // Only a positive setting resizes the caption rows, each fixed row from 0 up.
    if (hv::session().gGridHeadHeight > 0) {
        for (int r = 0; r < grid->fixedRows(); ++r)
            grid->setRowHeight(r, hv::session().gGridHeadHeight);
    }
    grid->setFontSize(hv::session().gGridFontSize);
    grid->setMinRowHeight(hv::session().gGridRowHeightMin);
    if (const QColor back = colorFromNumber(hv::session().gGridBackColorSel); back.isValid())
        grid->setSelectionBackColor(back);
    if (const QColor fore = colorFromNumber(hv::session().gGridForeColorSel); fore.isValid())
        grid->setSelectionForeColor(fore);

    if (hv::session().gGridWallPaper != QLatin1String("Y"))
        return;
    const QString picture = ProgramImages::wallpaperFor(grid->tag());
    if (picture.isEmpty())
        return;
    QString path = picture;
    // Backslashes become slashes and double quotes are escaped, so the path fits inside the quoted
    // url() below.
    path.replace(QLatin1Char('\\'), QLatin1Char('/')).replace(QLatin1Char('"'), QLatin1String("\\\""));
    // A Qt style sheet writes a namespaced class with -- in place of ::. Fixed attachment keeps
    // the picture in its corner while the grid scrolls.
    view->setStyleSheet(QStringLiteral("hv--GridView { background-color: palette(base); background-image: url(\"%1\"); background-repeat: no-repeat; "
                                       "background-position: bottom right; background-attachment: fixed; }")
                            .arg(path));
    view->setProperty("wallpaper", picture);
}

void style(QWidget* window)
{
    if (const QColor back = colorFromNumber(hv::session().gFormBackColor); back.isValid()) {
        QPalette pal = window->palette();
        pal.setColor(QPalette::Window, back);
        window->setPalette(pal);
        // Without auto-fill, the palette's Window colour would not be painted behind the children.
        window->setAutoFillBackground(true);
    }
    if (const QIcon icon = ProgramImages::programIcon(); !icon.isNull())
        window->setWindowIcon(icon);
    const auto views = window->findChildren<hv::GridView*>();
    for (hv::GridView* view : views)
        styleGrid(view);
}

}  // namespace

void FORM_INIT(QWidget* window, int code, bool placementOnly)
{
    if (!window)
        return;
    // Stored before placing, even for codes place() ignores, so placeInFrame can replay it.
    window->setProperty(kPlacementProperty, code);
    place(window, code);
    // Every other code, and every code without placementOnly, goes on to styling.
    if (placementOnly && (code == 3 || code == 8 || code == 9 || code == 10))
        return;
    style(window);
}

bool placeInFrame(QWidget* window)
{
    if (!window || !isMdiChild(placedWidget(window)))
        return false;
    bool ok = false;
    // ok is false when the property was never set, that is, when FORM_INIT never ran on this
    // window.
    const int code = window->property(kPlacementProperty).toInt(&ok);
    if (!ok)
        return false;
    place(window, code);
    return true;
}
