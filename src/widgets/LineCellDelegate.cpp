/*
 * The delegate sits between the grid view and its cell editors. eventFilter, installed on each
 * editor the view opens, hands key presses to keyFirst with the view's current cell before the
 * default handling. createEditor and destroyEditor tell editorOpen when an editor appears and
 * goes.
 */
#include "widgets/LineCellDelegate.h"

#include "platform/ui/GridView.h"

#include <QKeyEvent>

LineCellDelegate::LineCellDelegate(hv::GridView* view, KeyFirst keyFirst, EditorOpen editorOpen)
    : QStyledItemDelegate(view), view_(view), keyFirst_(std::move(keyFirst)), editorOpen_(std::move(editorOpen))
{
}

bool LineCellDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && keyFirst_) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The cell comes from the view's current index, not from the editor's own index.
        const QModelIndex i = view_->currentIndex();
        if (keyFirst_(i.row(), i.column(), key->key(), key->text()))
            return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

QWidget* LineCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    // Reported before the editor exists; on closing, false is reported before the base class
    // destroys the editor.
    if (editorOpen_)
        editorOpen_(true);
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void LineCellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    if (editorOpen_)
        editorOpen_(false);
    QStyledItemDelegate::destroyEditor(editor, index);
}
