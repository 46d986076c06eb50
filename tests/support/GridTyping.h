#pragma once
// Typing into the line grid of an entry window as a person does: the cell made current, its
// editor opened, the text typed key by key and Enter pressed; the events that follow are run.
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "support/KeyInput.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <functional>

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

// Answers a look-up of a grid cell as a modal window runs: open, it takes the focus from the
// cell's editor, which closes on losing it; the first candidate is picked; once it closed, the
// window under it is active again. `Picker` is the look-up's type (its text1() and pickRow()).
template <class Picker>
std::function<int(QWidget*)> pickFirstAsModal(QWidget* window, hv::GridView* view)
{
    return [window, view](QWidget* dialog) {
        auto* help = qobject_cast<Picker*>(dialog);
        if (!help)
            return 0;
        QWidget* editor = openCellEditor(view);
        help->show();
        QApplication::processEvents();
        QApplication::setActiveWindow(help);
        help->text1()->setFocus();
        if (editor) {
            emit view->itemDelegate()->closeEditor(editor);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        help->pickRow(1);
        QApplication::processEvents();
        QApplication::setActiveWindow(window);
        return help->result();
    };
}
