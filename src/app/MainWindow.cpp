#include "app/MainWindow.h"

#include "data/Session.h"
#include "platform/ui/MessageService.h"
#include "platform/Settings.h"
#include "platform/Twips.h"
#include "app/MainMenus.h"
#include "app/MainOpeners.h"
#include "widgets/FormInit.h"
#include "widgets/ProgramImages.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

const QString MainWindow::kBackupOpener = QStringLiteral("UTL_BACKUP");

namespace {

using hv::kTwipsPerPixel;

const QString kSettingsSection = QStringLiteral("Settings");
const QString kKeyLeft = QStringLiteral("MainLeft");
const QString kKeyTop = QStringLiteral("MainTop");
const QString kKeyWidth = QStringLiteral("MainWidth");
const QString kKeyHeight = QStringLiteral("MainHeight");
constexpr int kDefaultPosTwips = 1000;
constexpr int kDefaultSizeTwips = 6500;

std::map<QString, MainWindow::Opener>& registry()
{
    static std::map<QString, MainWindow::Opener> openers = BuiltInMainOpeners();
    return openers;
}

// A rights string leaves an item enabled unless its character is "0".
bool rightsAllow(const QString& rights, int index)
{
    if (index <= 0 || index > rights.size())
        return true;
    return rights.at(index - 1) != QLatin1Char('0');
}

int readTwips(const QString& key, int defaultValue)
{
    bool ok = false;
    const int value = hv::Settings::get(kSettingsSection, key, QString::number(defaultValue)).trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

// The size of a new child window's frame: the size the window gave itself (else its size hint,
// else two thirds of the MDI area) with the frame's title bar and borders, never larger than the
// MDI area, never smaller than the frame needs.
QSize usableFrameSize(QMdiSubWindow* sub, QWidget* child)
{
    const QSize area = sub->mdiArea() ? sub->mdiArea()->viewport()->size() : QSize();
    QSize wanted = child->testAttribute(Qt::WA_Resized) ? child->size() : child->sizeHint();
    if (!wanted.isValid() || wanted.isEmpty())
        wanted = area * 2 / 3;
    const QMargins frame = sub->contentsMargins();  // title bar and borders
    QSize size = wanted + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    if (area.isValid() && !area.isEmpty())
        size = size.boundedTo(area);
    return size.expandedTo(sub->minimumSizeHint());
}

// Moves a frame that reaches past the MDI area's right or bottom edge back inside it.
void keepInside(QMdiSubWindow* sub)
{
    if (!sub->mdiArea() || sub->isMaximized() || sub->isMinimized())
        return;
    const QRect area(QPoint(0, 0), sub->mdiArea()->viewport()->size());
    QRect r = sub->geometry();
    r.moveRight(std::min(r.right(), area.right()));
    r.moveBottom(std::min(r.bottom(), area.bottom()));
    r.moveLeft(std::max(r.left(), 0));
    r.moveTop(std::max(r.top(), 0));
    if (r != sub->geometry())
        sub->move(r.topLeft());
}

// The menu bar's own handling of a lone Alt is switched off: it reads the key's modifiers, which
// not every platform reports for the Alt key itself, and MenuKeys below does the same job everywhere.
class NoAltKeyNavigation : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The menus open from the keyboard as the desktop's own menus do: F10, or Alt pressed and released
// with no other key between, drops the first menu down (the arrows, Enter and Esc then work in it);
// the same key closes the menu again. Keys typed in another window (a modal dialog) are not ours.
class MenuKeys : public QObject {
public:
    MenuKeys(QMainWindow* main, QMenuBar* bar) : QObject(main), main_(main), bar_(bar)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ApplicationDeactivate) {
            altDown_ = altAlone_ = false;  // the release may go to another program
            return false;
        }
        // A key reaches the platform window first and is then handed to the widget with the focus:
        // only the widgets count.
        if (!watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // A key pressed with Alt held (Alt and an access letter) may be taken as a shortcut
            // and never arrive as a key press; it still ends the lone Alt.
            if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Alt)
                altAlone_ = false;
            return false;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->isAutoRepeat())
                return false;
            const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
            if (key->key() == Qt::Key_Alt && (mods & ~Qt::AltModifier) == Qt::NoModifier) {
                // A key event goes to each widget up the parent chain; the first one decides.
                if (!altDown_) {
                    altDown_ = true;
                    altAlone_ = ours(watched);
                    openAtAlt_ = menuOpen();
                }
                return false;
            }
            altAlone_ = false;
            if (key->key() == Qt::Key_F10 && mods == Qt::NoModifier && ours(watched)) {
                toggle(menuOpen());
                return true;
            }
            return false;
        }
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt && altDown_) {
                altDown_ = false;
                if (altAlone_) {
                    altAlone_ = false;
                    toggle(openAtAlt_);
                }
            }
            return false;
        case QEvent::MouseButtonPress:
            altAlone_ = false;
            return false;
        default:
            return false;
        }
    }

private:
    // A widget of the main window, or a menu dropped down from its menu bar.
    bool ours(QObject* watched) const
    {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w)
            return false;
        if (w->window() == main_)
            return true;
        for (QObject* o = w; o; o = o->parent()) {
            if (o == bar_)
                return true;
        }
        return false;
    }

    bool menuOpen() const { return bar_->activeAction() != nullptr || ours(QApplication::activePopupWidget()); }

    // Closes the menus when one was open, else drops the first menu that can be used down.
    void toggle(bool wasOpen)
    {
        if (wasOpen) {
            bar_->setActiveAction(nullptr);
            return;
        }
        for (QAction* a : bar_->actions()) {
            if (a->menu() && a->isVisible() && a->isEnabled()) {
                bar_->setActiveAction(a);
                return;
            }
        }
    }

    QMainWindow* main_;
    QMenuBar* bar_;
    bool altDown_ = false;
    bool altAlone_ = false;
    bool openAtAlt_ = false;
};

MenuGuard guardOf(const QString& objectName)
{
    for (const MainMenuEntry& e : MainMenuTable()) {
        if (e.objectName == objectName)
            return e.guard;
    }
    return MenuGuard::None;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Halvane"));
    const QIcon icon = ProgramImages::programIcon();
    if (!icon.isNull())
        setWindowIcon(icon);

    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(mdi_);

    buildMenus();
    auto* menuStyle = new NoAltKeyNavigation(QApplication::style()->name());
    menuStyle->setParent(menuBar());
    menuBar()->setStyle(menuStyle);
    new MenuKeys(this, menuBar());
    buildToolBar();
    buildStatusBar();
    refreshCommands();
    restorePlacement();
    InstallWindowOpeners();
    InstallStatementPrinters();

    hv::session().gMainForm = this;
}

MainWindow::~MainWindow() = default;

void MainWindow::registerOpener(const QString& objectName, Opener opener)
{
    if (opener)
        registry()[objectName] = std::move(opener);
    else
        registry().erase(objectName);
    if (auto* main = qobject_cast<MainWindow*>(hv::session().gMainForm.data()))
        main->refreshCommands();
}

MainWindow::Opener MainWindow::opener(const QString& objectName)
{
    const auto it = registry().find(objectName);
    return it == registry().end() ? Opener() : it->second;
}

void MainWindow::buildMenus()
{
    for (const MainMenuEntry& e : MainMenuTable()) {
        QMenu* parentMenu = nullptr;
        if (!e.parent.isEmpty()) {
            const auto it = menus_.find(e.parent);
            if (it == menus_.end())
                continue;  // the table lists parents first
            parentMenu = it->second;
        }
        switch (e.kind) {
        case MenuKind::Menu: {
            auto* m = new QMenu(MenuTitle(e), parentMenu ? static_cast<QWidget*>(parentMenu) : menuBar());
            m->setObjectName(e.objectName);
            m->menuAction()->setObjectName(e.objectName);
            if (parentMenu)
                parentMenu->addMenu(m);
            else
                menuBar()->addMenu(m);
            m->menuAction()->setVisible(!e.hidden);
            menus_[e.objectName] = m;
            actions_[e.objectName] = m->menuAction();
            break;
        }
        case MenuKind::Item: {
            if (!parentMenu)
                break;
            QAction* a = parentMenu->addAction(e.caption);
            a->setObjectName(e.objectName);
            if (!e.shortcut.isEmpty())
                a->setShortcut(QKeySequence(e.shortcut, QKeySequence::PortableText));
            a->setVisible(!e.hidden);
            const QString name = e.objectName;
            connect(a, &QAction::triggered, this, [this, name] { runCommand(name); });
            actions_[e.objectName] = a;
            break;
        }
        case MenuKind::Separator:
            if (parentMenu)
                parentMenu->addSeparator();
            break;
        }
    }
}

void MainWindow::buildToolBar()
{
    toolBar_ = addToolBar(QString());
    toolBar_->setObjectName(QStringLiteral("tbToolBar"));
    toolBar_->setMovable(false);
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    for (const MainToolEntry& e : MainToolTable()) {
        const QString name = e.objectName;
        if (e.parent.isEmpty()) {
            auto* a = new QAction(e.caption, this);
            a->setObjectName(name);
            a->setProperty("key", e.key);
            if (e.icon != QStyle::SP_CustomBase)
                a->setIcon(style()->standardIcon(e.icon));
            connect(a, &QAction::triggered, this, [this, name] { runCommand(name); });

            auto* button = new QToolButton(toolBar_);
            button->setObjectName(name + QStringLiteral("Button"));
            button->setDefaultAction(a);
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            button->setAutoRaise(true);
            toolBar_->addWidget(button);
            buttons_[name] = button;
            actions_[name] = a;
            continue;
        }
        const auto it = buttons_.find(e.parent);
        if (it == buttons_.end())
            continue;  // the table lists buttons first
        QToolButton* button = it->second;
        if (!button->menu()) {
            auto* dropDown = new QMenu(button);
            dropDown->setObjectName(e.parent + QStringLiteral("Menu"));
            button->setMenu(dropDown);
            button->setPopupMode(QToolButton::MenuButtonPopup);
        }
        QAction* a = button->menu()->addAction(e.caption);
        a->setObjectName(name);
        a->setProperty("key", e.key);
        connect(a, &QAction::triggered, this, [this, name] { runCommand(name); });
        actions_[name] = a;
    }
}

void MainWindow::buildStatusBar()
{
    userLabel_ = new QLabel(hv::session().gUserName, this);
    userLabel_->setObjectName(QStringLiteral("sbUserName"));
    companyLabel_ = new QLabel(hv::session().gComName, this);
    companyLabel_->setObjectName(QStringLiteral("sbComName"));
    statusBar()->addWidget(userLabel_);
    statusBar()->addWidget(companyLabel_, 1);
}

void MainWindow::refreshCommands()
{
    for (const MainMenuEntry& e : MainMenuTable()) {
        const auto it = actions_.find(e.objectName);
        if (e.objectName.isEmpty() || it == actions_.end())
            continue;
        if (e.kind == MenuKind::Item)
            it->second->setEnabled(!e.disabled && opener(e.objectName));
        else if (e.kind == MenuKind::Menu && e.rightsIndex > 0)
            it->second->setEnabled(rightsAllow(hv::session().gMenuRights, e.rightsIndex));
    }

    // A button works when the rights allow it and it or one of its drop-down items opens something.
    std::map<QString, bool> buttonOpens;
    for (const MainToolEntry& e : MainToolTable()) {
        const bool opens = static_cast<bool>(opener(e.objectName));
        const QString button = e.parent.isEmpty() ? e.objectName : e.parent;
        buttonOpens[button] = buttonOpens[button] || opens;
        if (!e.parent.isEmpty()) {
            if (const auto it = actions_.find(e.objectName); it != actions_.end())
                it->second->setEnabled(opens);
        }
    }
    for (const MainToolEntry& e : MainToolTable()) {
        if (!e.parent.isEmpty())
            continue;
        if (const auto it = actions_.find(e.objectName); it != actions_.end())
            it->second->setEnabled(rightsAllow(hv::session().gToolRights, e.rightsIndex) && buttonOpens[e.objectName]);
    }
}

bool MainWindow::passesGuard(const QString& objectName) const
{
    // Both guards let level "0" in; they differ in what they say to the others.
    const MenuGuard guard = guardOf(objectName);
    if (guard == MenuGuard::None || hv::session().gWorkLevel == QLatin1String("0"))
        return true;
    const bool basics = guard == MenuGuard::BasicsAdmin;
    const QString text = basics
                             ? QStringLiteral("시스템권한이 부족합니다.   관리자에게문의하세요.") + QString(11, QLatin1Char(' '))
                             : QStringLiteral("현작업을 수행할 권한이 없습니다.") + QString(14, QLatin1Char(' '));
    hv::MessageService::show(text, basics ? QStringLiteral("권한오류") : QStringLiteral("권한확인"), hv::MsgIcon::Critical,
                             hv::MsgButtons::Ok, const_cast<MainWindow*>(this));
    return false;
}

void MainWindow::runCommand(const QString& objectName)
{
    if (!passesGuard(objectName))
        return;
    if (const Opener open = opener(objectName)) {
        open(*this);
        return;
    }
    // A drop-down button that opens nothing itself shows its items.
    if (QToolButton* button = toolButton(objectName); button && button->menu())
        button->showMenu();
}

QAction* MainWindow::commandAction(const QString& objectName) const
{
    const auto it = actions_.find(objectName);
    return it == actions_.end() ? nullptr : it->second;
}

QMenu* MainWindow::menu(const QString& objectName) const
{
    if (const auto it = menus_.find(objectName); it != menus_.end())
        return it->second;
    if (QToolButton* button = toolButton(objectName))
        return button->menu();
    return nullptr;
}

QToolButton* MainWindow::toolButton(const QString& objectName) const
{
    const auto it = buttons_.find(objectName);
    return it == buttons_.end() ? nullptr : it->second;
}

QMdiSubWindow* MainWindow::subWindowOf(QWidget* child) const
{
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        if (sub->widget() == child)
            return sub;
    }
    return nullptr;
}

QWidget* MainWindow::showChild(QWidget* child)
{
    if (!child)
        return nullptr;
    QMdiSubWindow* sub = subWindowOf(child);
    const bool opening = !sub;
    if (!sub) {
        // A window placed while it was being built holds its place as a state of its own,
        // which means nothing inside a frame: a maximised one shrank its frame to a title bar.
        child->setWindowState(Qt::WindowNoState);
        sub = mdi_->addSubWindow(child);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        // A window closed by its own button goes too: opened again it starts afresh from the book
        // instead of showing the rows it held.
        child->setAttribute(Qt::WA_DeleteOnClose);
        sub->resize(usableFrameSize(sub, child));
        placeInFrame(child);  // the code of the window's FORM_INIT, now with its frame
        // Its frame follows it ("닫기" as well as the close box), so that no empty frame stays
        // behind and the main window's title no longer names it.
        connect(child, &QObject::destroyed, sub, &QWidget::close, Qt::QueuedConnection);
    }
    child->show();
    if (sub->isMinimized())
        sub->showNormal();
    else
        sub->show();
    if (opening)
        keepInside(sub);  // the MDI area's own placing of a new frame cascades it
    mdi_->setActiveSubWindow(sub);
    sub->raise();
    return child;
}

QWidget* MainWindow::openChild(const QString& objectName) const
{
    if (objectName.isEmpty())
        return nullptr;
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        if (QWidget* w = sub->widget(); w && w->objectName() == objectName)
            return w;
    }
    return nullptr;
}

QWidget* MainWindow::showSingle(const QString& objectName, const std::function<QWidget*()>& create)
{
    if (QWidget* open = openChild(objectName))
        return showChild(open);
    QWidget* child = create ? create() : nullptr;
    if (!child)
        return nullptr;
    child->setObjectName(objectName);
    return showChild(child);
}

void MainWindow::restorePlacement()
{
    // A first start has no place of its own: the window takes the whole screen.
    const bool saved = !hv::Settings::get(kSettingsSection, kKeyWidth).trimmed().isEmpty()
                       && !hv::Settings::get(kSettingsSection, kKeyHeight).trimmed().isEmpty();
    const int left = readTwips(kKeyLeft, kDefaultPosTwips);
    const int top = readTwips(kKeyTop, kDefaultPosTwips);
    const int width = readTwips(kKeyWidth, kDefaultSizeTwips);
    const int height = readTwips(kKeyHeight, kDefaultSizeTwips);
    move(left / kTwipsPerPixel, top / kTwipsPerPixel);
    resize(width / kTwipsPerPixel, height / kTwipsPerPixel);
    if (saved)
        return;
    // Without a window manager to honour the maximised state the window still covers the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::savePlacement()
{
    const QRect r(pos(), size());
    hv::Settings::put(kSettingsSection, kKeyLeft, QString::number(r.x() * kTwipsPerPixel));
    hv::Settings::put(kSettingsSection, kKeyTop, QString::number(r.y() * kTwipsPerPixel));
    hv::Settings::put(kSettingsSection, kKeyWidth, QString::number(r.width() * kTwipsPerPixel));
    hv::Settings::put(kSettingsSection, kKeyHeight, QString::number(r.height() * kTwipsPerPixel));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!exitConfirmed_) {
        const hv::MsgAnswer answer =
            hv::MessageService::show(QStringLiteral(" 프로그램을 종료하시겠습니까?"), QStringLiteral("종료"),
                                     hv::MsgIcon::Question, hv::MsgButtons::YesNo, this);
        if (answer != hv::MsgAnswer::Yes) {
            event->ignore();
            return;
        }
        exitConfirmed_ = true;
        if (onConfirmedExit)
            onConfirmedExit();
        if (const Opener backup = opener(kBackupOpener))
            backup(*this);
    }
    if (!isMinimized())
        savePlacement();
    event->accept();
}
