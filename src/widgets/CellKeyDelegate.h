#pragma once
// The cell editor of an entry window's line grid: every key typed into the editor goes to the
// window first (true from onKey drops it), and the window learns when an editor opens and
// closes, so that keys the grid passes on while one is open are left to the edit.
#include "widgets/WidgetForwards.h"

#include <QStyledItemDelegate>
#include <functional>

class CellKeyDelegate : public QStyledItemDelegate {
public:
    using KeyFn = std::function<bool(int row, int col, int key, const QString& text)>;
    using OpenFn = std::function<void(bool open)>;

    CellKeyDelegate(hv::GridView* view, KeyFn onKey, OpenFn onOpen);

    bool eventFilter(QObject* object, QEvent* event) override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

private:
    hv::GridView* view_;
    KeyFn onKey_;
    OpenFn onOpen_;
};
