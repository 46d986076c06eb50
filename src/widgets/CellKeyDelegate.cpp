/*
 * Routes the keys of an entry grid's cell editor to the window: eventFilter hands each key press
 * to onKey before Qt's own handling, and createEditor and destroyEditor report an editor opening
 * and closing through onOpen.
 */
#include "widgets/CellKeyDelegate.h"

#include "platform/ui/GridView.h"

#include <QKeyEvent>

CellKeyDelegate::CellKeyDelegate(hv::GridView* view, KeyFn onKey, OpenFn onOpen)
    : QStyledItemDelegate(view), view_(view), onKey_(std::move(onKey)), onOpen_(std::move(onOpen))
{
}

bool CellKeyDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && onKey_) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The row and column come from the view's current index, not from the editor object, so
        // the callback sees the cell being edited.
        const QModelIndex i = view_->currentIndex();
        if (onKey_(i.row(), i.column(), key->key(), key->text()))
            return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

QWidget* CellKeyDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    if (onOpen_)
        onOpen_(true);
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void CellKeyDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    if (onOpen_)
        onOpen_(false);
    QStyledItemDelegate::destroyEditor(editor, index);
}
