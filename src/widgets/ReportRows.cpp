/*
 * Sets up and fills the report grids. Columns and F12 export come first; then fillReportRows or
 * fillRows rebuild the rows with redraw off and paint total rows in the session's total-row
 * colour. That colour is read anew on every call, and an invalid colour leaves rows unpainted.
 * Further helpers fit column widths, copy the data rows out, report failed reads, forward
 * double-clicks on data rows and draw a column as check boxes.
 */
#include "widgets/ReportRows.h"

#include "data/Session.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "widgets/ColorNumber.h"
#include "widgets/GridExport.h"
#include "widgets/GridFill.h"

#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>

#include <numeric>

namespace hv {

namespace {

// Read from the session on each call, so a changed setting shows at the next fill. An invalid
// colour means no total shading anywhere.
QColor totalColour()
{
    return colorFromNumber(session().gTotalRowColor);
}

class TickDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The cell is drawn as usual but with its text cleared. A check box indicator is then
        // drawn over it, so "1" shows ticked and "0" unticked, with no text.
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QString text = cell.text;
        cell.text.clear();
        const QWidget* w = option.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, w);
        QStyleOptionButton box;
        const int side = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w);
        // Centres the indicator on the cell. For a cell at (0,0) sized 100x20 with a 13-pixel
        // indicator, the box lands at x 50-6=44, y 10-6=4.
        box.rect = QRect(option.rect.center().x() - side / 2, option.rect.center().y() - side / 2, side, side);
        box.state = QStyle::State_Enabled | (numberValue(text) != 0 ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, w);
    }
};

}  // namespace

void setUpReportGrid(GridView* view, const std::vector<GridColumn>& cols, bool formatByCaptions)
{
    Grid& g = *view->grid();
    SetGridColumns(g, cols);
    if (formatByCaptions)
        FORMAT_GRID_BY_CAPTIONS(g);
    ExportOnF12(view);
}

bool fillReportRows(Grid& grid, const ReportGrid& rows, QWidget* window, const QString& title)
{
    // Redraw is off for the whole refill and is switched back on at every exit, the failed read
    // included, so the grid does not repaint row by row.
    grid.setRedraw(false);
    grid.clearData();
    if (!rows.ok) {
        grid.setRedraw(true);
        MessageService::show(readFailedText(rows.error), title, MsgIcon::Critical, MsgButtons::Ok, window);
        return false;
    }
    const QColor total = totalColour();
    for (size_t i = 0; i < rows.rows.size(); ++i) {
        const QStringList& r = rows.rows[i];
        grid.addRow(std::vector<QString>(r.begin(), r.end()));
        // totalRow is read at the same index as rows, so it must be at least as long as rows.
        if (rows.totalRow[i] && total.isValid())
            grid.setRowBackColor(grid.rows() - 1, total);
    }
    grid.setRedraw(true);
    return true;
}

void fillRows(Grid& grid, const std::vector<QStringList>& rows, const std::function<bool(const QStringList&)>& isTotal)
{
    grid.setRedraw(false);
    grid.clearData();
    const QColor total = totalColour();
    for (const QStringList& row : rows) {
        grid.addRow(std::vector<QString>(row.begin(), row.end()));
        // When isTotal is empty it is never called, so no row is coloured.
        if (total.isValid() && isTotal && isTotal(row))
            grid.setRowBackColor(grid.rows() - 1, total);
    }
    grid.setRedraw(true);
}

void addReportRow(Grid& grid, const QStringList& cells)
{
    grid.addRow(std::vector<QString>(cells.begin(), cells.end()));
}

void addTotalRow(Grid& grid, const QStringList& cells)
{
    addReportRow(grid, cells);
    // rows() - 1 is the row addReportRow has just appended.
    paintTotalRow(grid, grid.rows() - 1);
}

void paintTotalRow(Grid& grid, int row)
{
    const QColor total = totalColour();
    if (total.isValid())
        grid.setRowBackColor(row, total);
}

void paintTotalCell(Grid& grid, int row, int col)
{
    const QColor total = totalColour();
    if (total.isValid())
        grid.setCellBackColor(row, col, total);
}

void fitColumns(Grid& grid, const std::vector<int>& cols, int spare, const std::function<int(int col)>& design)
{
    for (int c : cols) {
        // The floor is taken before autosizing: the design width, or the current width when no
        // design is given. For example, with a floor of 1500, an autosize to 1200 is set back to
        // 1500, while one to 2000 stays.
        const int least = design ? design(c) : grid.colWidth(c);
        // A column an earlier listing hid (the voucher numbers of a listing without voucher
        // totals) is listed again: it shows from its design width and is measured as the rest.
        if (design && grid.colHidden(c))
            grid.setColWidth(c, least);
        grid.autoSizeCol(c, spare);
        if (grid.colWidth(c) < least)
            grid.setColWidth(c, least);
    }
}

void fitColumns(Grid& grid)
{
    // Lists every column index: three columns give {0,1,2}. Each is fitted with 100 spare and no
    // design, so its current width is its floor.
    std::vector<int> all(static_cast<size_t>(grid.cols()));
    std::iota(all.begin(), all.end(), 0);
    fitColumns(grid, all, 100);
}

std::vector<QStringList> gridRows(const Grid& grid)
{
    std::vector<QStringList> rows;
    // Starts after the fixed rows, so the caption rows are never copied out.
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
        QStringList row;
        for (int c = 0; c < grid.cols(); ++c)
            row << grid.text(r, c);
        rows.push_back(row);
    }
    return rows;
}

QString readFailedText(const QString& reason)
{
    // Two carriage returns separate the fixed text from the reason in the message box.
    return QStringLiteral("자료를 읽지 못했습니다.\r\r") + reason;
}

void showReadFailed(const QString& reason, QWidget* window, const QString& title)
{
    MessageService::show(Notice{readFailedText(reason), title, MsgIcon::Critical}, window);
}

void onDrillDown(GridView* view, std::function<void(int row, int col)> open)
{
    // The view is the connection context, so the handler ends with the view. open is moved into
    // the lambda.
    QObject::connect(view, &GridView::cellDoubleClicked, view, [view, open = std::move(open)](int row, int col) {
        const Grid& g = *view->grid();
        // Double-clicks on caption rows and on rows past the end are ignored.
        if (row < g.fixedRows() || row >= g.rows())
            return;
        open(row, col);
    });
}

void drawTicks(GridView* view, int col)
{
    // The delegate is parented to the view, which therefore owns it.
    view->setItemDelegateForColumn(col, new TickDelegate(view));
}

}  // namespace hv
