/*
 * Walks every data cell of a grid view and compares the width of its text, in the cell's font,
 * with the cell's width less its margins on both sides. Cells whose text does not fit are listed
 * with their row and column caption.
 */
#include "support/CutCells.h"

#include "platform/Grid.h"
#include "platform/ui/GridView.h"

#include <QFontMetrics>
#include <QStyle>

QStringList cutTexts(const hv::GridView& view, const std::function<bool(const QString&)>& counts)
{
    // One pixel more than the style's focus-frame margin, taken off each side of the cell.
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const QAbstractItemModel& model = *view.model();
    const hv::Grid& g = *view.grid();
    QStringList cut;
    for (int r = g.fixedRows(); r < model.rowCount(); ++r) {
        for (int c = 0; c < model.columnCount(); ++c) {
            const QModelIndex i = model.index(r, c);
            const QString text = i.data().toString();
            if (view.isColumnHidden(c) || view.columnWidth(c) <= 1 || !counts(text))
                continue;
            const QVariant cellFont = i.data(Qt::FontRole);
            // resolve fills the cell font's unset attributes from the view's font.
            const QFont font = cellFont.isValid() ? cellFont.value<QFont>().resolve(view.font()) : view.font();
            const int room = view.visualRect(i).width() - 2 * margin;
            if (QFontMetrics(font).horizontalAdvance(text) > room)
                cut << QStringLiteral("row %1, %2: %3").arg(r).arg(g.text(g.fixedRows() - 1, c), text);
        }
    }
    return cut;
}
