/*
 * Builds the code book window: the group tree on the left, the code grid on the right, and a
 * bottom strip with the status label and five buttons. The tree is read through readCodeBookTree
 * on the first show and on "새로고침". A click on a group node loads the grid through LOAD_GROUP_GRID,
 * which writes the header's captions into the memo columns and keeps the group prefix in the
 * grid's tag. Grid clicks set selected_, the code that "변경", "삭제" and a double click act on. After
 * the editor closes, the shown group is reloaded from the tag; a delete removes the row from the
 * grid without reloading.
 */
#include "basecodes/ui/CodeBookWindow.h"

#include "basecodes/CodeBook.h"
#include "basecodes/ui/CodeDialogParts.h"
#include "basecodes/ui/CodeEditor.h"

#include "common/Formats.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "widgets/BusyCursor.h"
#include "widgets/FormInit.h"
#include "widgets/GridFill.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>

#include <map>

namespace basecodes {

using hv::px;

namespace {

// Sizes are in twips, turned into pixels by px.
constexpr int kMargin = 60;
constexpr int kTreeWidth = 3600;
constexpr int kStripHeight = 600;
constexpr int kButtonWidth = 1100;
constexpr int kButtonHeight = 450;
constexpr int kButtonGap = 60;

const std::vector<GridColumn> kColumns = {
    {"코드", 960, hv::GridAlign::Center},  {"약명", 1860, hv::GridAlign::Left},  {"표준명", 1740, hv::GridAlign::Left},
    {"적요A", 1590, hv::GridAlign::Left}, {"적요B", 1560, hv::GridAlign::Left}, {"적요C", 1680, hv::GridAlign::Left},
    {"적요D", 960, hv::GridAlign::Left},
};

// Holds a group node's header key. Code leaves never set it, so an empty value marks a leaf.
constexpr int kKeyRole = Qt::UserRole;

}  // namespace

CodeBookWindow::CodeBookWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FRM_BAS"));
    setWindowTitle(QStringLiteral("기초관리"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(px(15600), px(9000));

    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("TreeView1"));
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);

    flex_ = new hv::GridView(this);
    flex_->setObjectName(QStringLiteral("FLEX"));
    codeparts::setUpGrid(flex_, kColumns);

    strip_ = new QFrame(this);
    strip_->setObjectName(QStringLiteral("Picture1"));
    msg_ = new QLabel(strip_);
    msg_->setObjectName(QStringLiteral("LBL_MSG"));
    msg_->setStyleSheet(QStringLiteral("color: #000080; font-weight: bold;"));
    buttonPanel_ = new QFrame(strip_);
    buttonPanel_->setObjectName(QStringLiteral("Picture2"));
    const char* captions[5] = {"새로고침", "신규", "변경", "삭제", "닫기"};
    // Button i sits at gap + i × (width + gap) twips, so button 2 "변경" starts at 60 + 2 × 1160 =
    // 2380.
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), buttonPanel_);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setGeometry(px(kButtonGap + i * (kButtonWidth + kButtonGap)), px(75), px(kButtonWidth), px(kButtonHeight));
        connect(b, &QPushButton::clicked, this, [this, i] { onButton(i); });
        buttons_[static_cast<size_t>(i)] = b;
    }
    // Wide enough for the five buttons and their gaps: 60 + 5 × 1160 = 5860 twips.
    buttonPanel_->resize(px(kButtonGap + 5 * (kButtonWidth + kButtonGap)), px(kStripHeight));

    timer_ = codeparts::clearingTimer(msg_);

    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        // Only group nodes carry a key, so a click on a code leaf loads nothing.
        const QString key = item->data(0, kKeyRole).toString();
        if (!key.isEmpty())
            LOAD_GROUP_GRID(key);
    });
    // The selected group shows an open folder.
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* now, QTreeWidgetItem* before) {
        const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
        const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
        // Only group nodes change icons; code leaves keep the file icon.
        if (before && !before->data(0, kKeyRole).toString().isEmpty())
            before->setIcon(0, closed);
        if (now && !now->data(0, kKeyRole).toString().isEmpty())
            now->setIcon(0, open);
    });
    connect(flex_, &hv::GridView::cellClicked, this, [this](int, int) { selectCurrentRow(); });
    // A double click first selects the row under it, so the editor opens on that row's code.
    connect(flex_, &hv::GridView::cellDoubleClicked, this, [this](int, int) {
        selectCurrentRow();
        if (!selected_.isEmpty())
            openEditor(selected_);
    });
    FORM_INIT(this, 2);
    msg_->clear();
    layOut();
}

hv::Grid& CodeBookWindow::grid() const
{
    return *flex_->grid();
}

QString CodeBookWindow::shownPrefix() const
{
    // Empty before any group has been loaded.
    return grid().tag();
}

QTreeWidgetItem* CodeBookWindow::groupNode(const QString& headerKey) const
{
    // Searches the top-level nodes only, because groups are never nested.
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
        if (tree_->topLevelItem(i)->data(0, kKeyRole).toString() == headerKey)
            return tree_->topLevelItem(i);
    }
    return nullptr;
}

void CodeBookWindow::LOAD_GROUP_TREE()
{
    const basecodes::CodeBookTree tree = basecodes::readCodeBookTree();
    // The status shows the group count even when it is 0.
    msg_->setText(FoundText(static_cast<int>(tree.groups.size())));
    timer_->start();
    // No group to show (or none could be read): the tree keeps what it showed.
    if (tree.groups.empty())
        return;
    // The tree is cleared only once groups have actually been read.
    tree_->clear();
    const QIcon groupIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QIcon codeIcon = style()->standardIcon(QStyle::SP_FileIcon);
    // Maps each header key to its node so that each code attaches to its own group. A code whose
    // group has no header row is left out, and when two groups share a key, codes attach to the
    // later node.
    std::map<QString, QTreeWidgetItem*> roots;
    for (const basecodes::CodeGroup& group : tree.groups) {
        auto* node = new QTreeWidgetItem(tree_, QStringList{group.name});
        node->setData(0, kKeyRole, group.key);
        node->setIcon(0, groupIcon);
        roots[group.key] = node;
    }
    for (const basecodes::CodeLeaf& code : tree.codes) {
        const auto root = roots.find(code.groupKey);
        if (root == roots.end())
            continue;
        auto* leaf = new QTreeWidgetItem(root->second, QStringList{code.name});
        leaf->setIcon(0, codeIcon);
        leaf->setToolTip(0, code.code);
    }
}

void CodeBookWindow::LOAD_GROUP_GRID(const QString& headerKey)
{
    const std::optional<std::array<QString, 4>> captions = basecodes::groupCaptions(headerKey);
    // An unknown header key leaves the grid and the selection as they were.
    if (!captions)
        return;
    hv::Grid& g = grid();
    // The captions go into caption row 0, columns 3 to 6 (적요A to 적요D).
    for (int i = 0; i < 4; ++i)
        g.setText(0, 3 + i, (*captions)[static_cast<size_t>(i)]);
    // The tag is empty while the grid is being filled and holds the new prefix only once GET_GRID
    // has returned.
    g.setTag(QString());
    const QString prefix = basecodes::groupPrefixOf(headerKey);
    GET_GRID(basecodes::groupCodesSql(prefix), g, false, false);
    g.setTag(prefix);
    for (int c = 0; c < g.cols(); ++c)
        g.autoSizeCol(c, 10);
    // The buttons act on what the grid shows: a code of the group shown before is no longer
    // selected.
    selected_.clear();
    msg_->setText(FoundText(g.rows() - g.fixedRows()));
    timer_->start();
}

void CodeBookWindow::selectCurrentRow()
{
    selected_.clear();
    const hv::Grid& g = grid();
    if (g.rows() <= g.fixedRows())
        return;
    // A click on the caption row keeps the current data row.
    const int row = std::max(g.row(), g.fixedRows());
    selected_ = g.text(row, 0);
}

void CodeBookWindow::openEditor(const QString& code)
{
    {
        CodeEditor editor(this);
        editor.FRMID = code;
        hv::MessageService::execDialog(&editor);
    }
    // Rebuilds the header key from the shown prefix, for example "B1" → "AAB1". With no group
    // shown, the key is "AA" alone, and groupCaptions decides whether anything loads.
    LOAD_GROUP_GRID(QStringLiteral("AA") + shownPrefix());
}

void CodeBookWindow::onButton(int index)
{
    const QString blanks7(7, QLatin1Char(' '));
    switch (index) {
    case 0: {
        BusyCursor busy;
        LOAD_GROUP_TREE();
        break;
    }
    case 1:
        openEditor(QString());
        break;
    case 2:
        if (selected_.isEmpty()) {
            hv::MessageService::show(QStringLiteral("변경될 자료가 선택되지 않았습니다.") + blanks7,
                                     QStringLiteral("선택확인"), hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
            return;
        }
        openEditor(selected_);
        break;
    case 3: {
        if (selected_.isEmpty()) {
            hv::MessageService::show(QStringLiteral("삭제될 자료가 선택되지 않았습니다.") + blanks7,
                                     QStringLiteral("선택확인"), hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
            return;
        }
        const QString question = QStringLiteral("기초코드를 삭제하시겠습니까?") + QString(39, QLatin1Char(' '))
            + QStringLiteral("\r\r") + QStringLiteral("임의삭제시 시스템에 치명적문제가 발생!!!!");
        if (hv::MessageService::show(question, QStringLiteral("경고"), hv::MsgIcon::Question, hv::MsgButtons::YesNo,
                                     this)
            != hv::MsgAnswer::Yes)
            return;
        // InUse shows the returned notice. Any other result except Deleted reports a failure in
        // the status line and leaves the grid unchanged.
        const basecodes::CodeDeleteOutcome deleted = basecodes::deleteCode(selected_);
        if (deleted.result == basecodes::CodeDeleteOutcome::Result::InUse) {
            hv::MessageService::show(deleted.notice, this);
            return;
        }
        if (deleted.result != basecodes::CodeDeleteOutcome::Result::Deleted) {
            msg_->setText(QStringLiteral("삭제가 실패하였습니다"));
            return;
        }
        hv::Grid& g = grid();
        // Only the first row holding the deleted code is removed.
        for (int r = g.fixedRows(); r < g.rows(); ++r) {
            if (g.text(r, 0) != selected_)
                continue;
            // Rows below move up by one; the grid has no row removal of its own.
            for (int below = r + 1; below < g.rows(); ++below) {
                for (int c = 0; c < g.cols(); ++c)
                    g.setText(below - 1, c, g.text(below, c));
            }
            g.setRows(g.rows() - 1);
            break;
        }
        // The tree still lists the deleted code until "새로고침".
        selected_.clear();
        msg_->setText(QStringLiteral("삭제가 완료되었습니다"));
        break;
    }
    case 4:
        close();
        break;
    default:
        break;
    }
}

void CodeBookWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The tree is read once, on the first show; later shows do not read it again.
    if (activated_)
        return;
    activated_ = true;
    BusyCursor busy;
    LOAD_GROUP_TREE();
}

void CodeBookWindow::layOut()
{
    const int strip = px(kStripHeight);
    const int treeWidth = px(kTreeWidth);
    // Pane height is the window height minus the strip and the top and bottom margins, clamped to
    // 0.
    const int paneHeight = std::max(0, height() - strip - 2 * px(kMargin));
    tree_->setGeometry(px(kMargin), px(kMargin), treeWidth, paneHeight);
    const int gridLeft = px(kMargin) + treeWidth + px(80);
    flex_->setGeometry(gridLeft, px(kMargin), std::max(0, width() - gridLeft - px(kMargin)), paneHeight);
    strip_->setGeometry(0, height() - strip, width(), strip);
    // The status label fills the strip to the left of the button panel, which is kept against the
    // right edge.
    msg_->setGeometry(px(kMargin), 0, std::max(0, width() - buttonPanel_->width() - px(kMargin)), strip);
    buttonPanel_->move(width() - buttonPanel_->width(), 0);
}

void CodeBookWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

}  // namespace basecodes
