#pragma once
// The main window's menu bar and tool bar as data. The main window builds its
// menus and buttons from these tables; what an item opens is registered
// separately (MainWindow::registerOpener), keyed by the item's object name.
#include <QString>
#include <QStyle>
#include <vector>

enum class MenuKind { Menu, Item, Separator };

// A test that an item makes before it opens anything.
enum class MenuGuard {
    None,
    BasicsAdmin,  // the code book: level "0" only ("권한오류")
    DataAdmin,    // the administrator tools: level "0" only ("권한확인")
};

struct MainMenuEntry {
    MenuKind kind = MenuKind::Item;
    QString parent;      // object name of the parent menu; "" for the menu bar
    QString caption;
    QString objectName;  // "" for separators
    QString shortcut;    // portable key text ("Ctrl+Q"), "" for none
    bool hidden = false;    // laid out invisible
    bool disabled = false;  // laid out disabled whatever is registered
    MenuGuard guard = MenuGuard::None;
    int rightsIndex = 0;  // top menus: 1-based character of gMenuRights, 0 for none
    QChar accessKey;      // top menus: the letter that opens the menu with Alt, shown after the caption
};

// The text a menu shows: its caption, then its access letter as "(&B)" when it has one.
QString MenuTitle(const MainMenuEntry& entry);

struct MainToolEntry {
    QString parent;      // object name of the button whose drop-down holds it; "" for a button
    QString key;         // the button's key (its caption for the buttons)
    QString caption;
    QString objectName;
    QStyle::StandardPixmap icon = QStyle::SP_CustomBase;  // SP_CustomBase: no icon
    int rightsIndex = 0;  // buttons: 1-based character of gToolRights
};

// In menu order: each menu comes before its items.
const std::vector<MainMenuEntry>& MainMenuTable();
// In button order: each button comes before its drop-down items.
const std::vector<MainToolEntry>& MainToolTable();
