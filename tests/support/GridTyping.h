#pragma once
// Typing into the line grid of an entry window as a person does: the cell made current, its
// editor opened, the text typed key by key and Enter pressed; the events that follow are run.
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "support/KeyInput.h"

#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

// The open cell editor of the grid, or null.
inline QLineEdit* openCellEditor(hv::GridView* view)
{
    for (QLineEdit* e : view->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            return e;
    return nullptr;
}

// `key` ends the typing (Enter, or a key the window acts on while the editor is open).
inline void typeIntoCell(hv::GridView* view, int row, int col, const QString& text, int key = Qt::Key_Return)
{
    view->grid()->setCurrent(row, col);
    view->setFocus();
    view->edit(view->model()->index(row, col));
    QLineEdit* e = openCellEditor(view);
    ASSERT_NE(e, nullptr) << "no editor at " << row << "," << col;
    e->clear();
    typeText(e, text);
    pressKey(e, key);
    QApplication::processEvents();
    QApplication::processEvents();
}
