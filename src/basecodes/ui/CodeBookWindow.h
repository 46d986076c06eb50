#pragma once
// "FRM_BAS", captioned "기초관리": the code book window, a child window of the main window for
// users of level "0" (the main window's menu tests the level). The tree on the left lists the
// groups that have a header row, with their codes; a click on a group shows its codes in the
// grid, whose memo columns take the header's captions. "신규" and "변경" open the code editor
// FRM_BAS_UNIT and reload the shown group after it; "삭제" deletes the selected code after a
// warning, whoever still holds it. The tree shows added and deleted codes after "새로고침".
#include "widgets/WidgetForwards.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

namespace basecodes {

class CodeBookWindow : public QWidget {
    Q_OBJECT
public:
    explicit CodeBookWindow(QWidget* parent = nullptr);

    QTreeWidget* TreeView1() const { return tree_; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;
    QPushButton* Command1(int i) const { return buttons_.at(static_cast<size_t>(i)); }
    QLabel* LBL_MSG() const { return msg_; }
    QTimer* Timer1() const { return timer_; }

    // The code the buttons act on ("" when none), and the prefix of the group the grid shows.
    QString selectedCode() const { return selected_; }
    QString shownPrefix() const;

    void LOAD_GROUP_TREE();
    void LOAD_GROUP_GRID(const QString& headerKey);
    // The tree node of a group ("AA" + prefix), or null.
    QTreeWidgetItem* groupNode(const QString& headerKey) const;

    // The buttons "새로고침", "신규", "변경", "삭제", "닫기".
    void onButton(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void openEditor(const QString& code);
    void selectCurrentRow();
    void layOut();

    QTreeWidget* tree_ = nullptr;
    hv::GridView* flex_ = nullptr;
    QFrame* strip_ = nullptr;
    QFrame* buttonPanel_ = nullptr;
    QLabel* msg_ = nullptr;
    QTimer* timer_ = nullptr;
    std::array<QPushButton*, 5> buttons_{};
    QString selected_;
    bool activated_ = false;
};
// Its form name, kept so that a search for it lands here.
using FrmBas = CodeBookWindow;

}  // namespace basecodes
