#pragma once
// Which texts a grid view cuts as it paints them: a cell's text (its padding included) whose width
// in the cell's font is more than the cell leaves between its item margins.
#include <QString>
#include <QStringList>
#include <functional>

namespace hv {
class GridView;
}

// The texts of the view's data rows that their cells cut and that `counts` takes, as
// "row r, caption: text". Hidden columns and those narrowed to a pixel are out of sight.
QStringList cutTexts(const hv::GridView& view, const std::function<bool(const QString&)>& counts);
