#pragma once
// The Qt widgets and the grid types the window headers name by pointer or reference only, declared
// once here so that a window header includes this line in place of a block of its own. A header
// that needs a complete type (a base class, a member held by value) still includes its own header.
class QAction;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabBar;
class QTableWidget;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class QWidget;

namespace hv {
class Grid;
class GridView;
}  // namespace hv
