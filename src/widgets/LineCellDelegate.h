#pragma once
// The cell editor of a line-entry grid: every key pressed in the editor is handed to the window
// first, with the grid's current cell, and the window hears when an editor opens and closes.
#include <QStyledItemDelegate>
#include <functional>

namespace hv {
class GridView;
}

class LineCellDelegate : public QStyledItemDelegate {
public:
    // keyFirst(row, col, key, text): true drops the key. editorOpen(true / false) when an editor
    // is made and when it goes.
    using KeyFirst = std::function<bool(int row, int col, int key, const QString& text)>;
    using EditorOpen = std::function<void(bool open)>;

    LineCellDelegate(hv::GridView* view, KeyFirst keyFirst, EditorOpen editorOpen);

    bool eventFilter(QObject* object, QEvent* event) override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

private:
    hv::GridView* view_;
    KeyFirst keyFirst_;
    EditorOpen editorOpen_;
};
