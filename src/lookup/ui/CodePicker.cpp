/*
 * Shows one code-book group in the shared pick-list dialog. The constructor sets three columns and
 * binds column 0 to BASCODE and column 1 to BASNAME, so a pick made through the base class fills
 * both. The first activation lists the whole group once; Enter in the search box refills the grid
 * using the text as a filter.
 */
#include "lookup/ui/CodePicker.h"

#include "lookup/LookupQueries.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace lookup {

CodePicker::CodePicker(QWidget* parent)
    : PickListWindow(QStringLiteral("HELP_BAS"), QStringLiteral("기초 도움창"), QStringLiteral("검색(F3)"),
                 QSize(5565, 5205), false, parent)
{
    // Down in the search box stays in the box instead of moving the focus to the grid.
    setDownToGrid(false);
    setColumns({{QStringLiteral("관리코드"), 900, hv::GridAlign::Center},
                {QStringLiteral("관리명칭(F4)"), 4500, hv::GridAlign::General},
                {QString(), 15, hv::GridAlign::General}});
    setOutputs({{&BASCODE, 0}, {&BASNAME, 1}});
    finishLoad();
}

void CodePicker::runSearch()
{
    fill(LookupQueries::basCodes(BASAA, BASORD, text1()->text()));
    setCurrent(1, grid().col());
    focusGrid();
}

void CodePicker::activated()
{
    // listed_ stops a later showing from reloading the group and resetting the current row.
    if (listed_)
        return;
    listed_ = true;
    fill(LookupQueries::basCodes(BASAA, BASORD));
    setCurrent(grid().row(), 1);
    text1()->setFocus();
}

void CodePicker::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F3) {
        text1()->setFocus();
        return;
    }
    if (event->key() == Qt::Key_F4) {
        focusGrid();
        return;
    }
    PickListWindow::keyPressEvent(event);
}

bool CodePicker::gridKey(int key)
{
    if (key == Qt::Key_F3) {
        text1()->setFocus();
        return true;
    }
    // F4 pressed in the grid is only consumed, because the grid already has the focus.
    return key == Qt::Key_F4;
}

}  // namespace lookup
