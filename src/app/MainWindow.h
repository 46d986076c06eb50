#pragma once
// The program's main window: an MDI frame with the menu bar, the tool bar
// "tbToolBar" and a status bar. Menus and buttons come from MainMenus; what an
// item opens is registered per object name. An item with nothing registered
// stays visible and disabled.
#include "widgets/WidgetForwards.h"
#include "widgets/WindowHost.h"

#include <QMainWindow>
#include <QString>
#include <functional>
#include <map>

class QCloseEvent;

class MainWindow : public QMainWindow, public hv::WindowHost {
    Q_OBJECT
public:
    using Opener = std::function<void(MainWindow&)>;

    // Registry key of the backup window that the confirmed exit shows.
    static const QString kBackupOpener;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // What the menu item or tool button `objectName` opens; an empty opener
    // removes the registration. The open main window (gMainForm) updates at once.
    static void registerOpener(const QString& objectName, Opener opener);
    static Opener opener(const QString& objectName);

    // Runs the command of a menu item or tool button as its click does: the
    // item's rights test first, then its opener (nothing when none is registered).
    void runCommand(const QString& objectName);

    // Enables menus and buttons from gMenuRights / gToolRights and the registry.
    void refreshCommands();

    // Menu item or sub-menu action, tool button action or drop-down item action; null when unknown.
    QAction* commandAction(const QString& objectName) const;
    QMenu* menu(const QString& objectName) const;
    QToolBar* toolBar() const { return toolBar_; }
    QToolButton* toolButton(const QString& objectName) const;
    QMdiArea* mdiArea() const { return mdi_; }
    QLabel* userLabel() const { return userLabel_; }
    QLabel* companyLabel() const { return companyLabel_; }

    // Adds `child` to the MDI area (once) and brings it to the front; returns it. A child is
    // deleted when it closes, by its frame or by its own button.
    QWidget* showChild(QWidget* child) override;
    // The open MDI child with this object name, or null.
    QWidget* openChild(const QString& objectName) const override;
    // Single-instance windows: brings the open child named `objectName` to the
    // front, or creates one with `create`, names it and shows it.
    QWidget* showSingle(const QString& objectName, const std::function<QWidget*()>& create) override;
    QWidget* hostWidget() override { return this; }

    // Set by the start-up: runs after the user has confirmed the exit (closes the
    // contract-price recordset, releases gDBPro).
    std::function<void()> onConfirmedExit;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolBar();
    void buildStatusBar();
    void restorePlacement();
    void savePlacement();
    bool passesGuard(const QString& objectName) const;
    QMdiSubWindow* subWindowOf(QWidget* child) const;

    QMdiArea* mdi_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QLabel* userLabel_ = nullptr;
    QLabel* companyLabel_ = nullptr;
    std::map<QString, QAction*> actions_;
    std::map<QString, QMenu*> menus_;
    std::map<QString, QToolButton*> buttons_;
    bool exitConfirmed_ = false;
};
// Its form name, kept so that a search for it lands here.
using FrmMain = MainWindow;
