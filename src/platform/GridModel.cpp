/*
 * Adapts an hv::Grid to Qt's item-model interface so that a QTableView can show it and type into
 * it. The model keeps the grid's row and column counts and renews them with a full reset when the
 * grid emits changed, while a cellChanged becomes a dataChanged for that one index. data answers
 * each role from the grid: display text, raw text, alignment, colours and a bold font for fixed
 * cells. setData writes back through Grid::setText and emits cellEdited. Caption rows get no
 * flags, so only data cells take the cursor or edits.
 */
#include "platform/GridModel.h"

#include "platform/Grid.h"

#include <QBrush>
#include <QFont>
#include <QPalette>

namespace hv {
namespace {

bool looksNumeric(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    bool ok = false;
    t.toDouble(&ok);
    return ok;
}

Qt::Alignment toQt(GridAlign a, const QString& text)
{
    switch (a) {
    case GridAlign::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case GridAlign::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case GridAlign::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case GridAlign::General: break;
    }
    // General alignment is chosen per cell: "-5,074" goes right and a name goes left.
    return (looksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace

GridModel::GridModel(Grid* grid, QObject* parent)
    : QAbstractTableModel(parent)
{
    setGrid(grid);
}

Grid* GridModel::grid() const
{
    return grid_.data();
}

void GridModel::setGrid(Grid* grid)
{
    // Setting the grid already shown changes nothing and sends no reset.
    if (grid == grid_)
        return;
    // The old connections are cut before grid_ changes, so the previous grid's signals stop
    // reaching this model.
    disconnect(changedConn_);
    disconnect(cellConn_);
    grid_ = grid;
    if (grid_) {
        changedConn_ = connect(grid_, &Grid::changed, this, &GridModel::refresh);
        cellConn_ = connect(grid_, &Grid::cellChanged, this, &GridModel::onCellChanged);
    }
    // The reset runs for a null grid too, which then shows as zero rows and zero columns.
    refresh();
}

void GridModel::setColEditable(int col, bool on)
{
    if (on)
        editable_.insert(col);
    else
        editable_.remove(col);
}

bool GridModel::colEditable(int col) const
{
    return editable_.contains(col);
}

void GridModel::refresh()
{
    beginResetModel();
    rows_ = grid_ ? grid_->rows() : 0;
    cols_ = grid_ ? grid_->cols() : 0;
    endResetModel();
    emit refreshed();
}

void GridModel::onCellChanged(int row, int col)
{
    // Cells beyond the cached counts are skipped because the view does not know them yet; they
    // appear at the next refresh.
    if (row < rows_ && col < cols_) {
        const QModelIndex i = index(row, col);
        emit dataChanged(i, i);
    }
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cols_;
}

QColor GridModel::fixedBackColor()
{
    return QColor(0xE4, 0xE4, 0xE4);
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!grid_ || !index.isValid())
        return {};
    const int r = index.row();
    const int c = index.column();
    const bool fixedRow = r < grid_->fixedRows();
    const bool fixed = fixedRow || c < grid_->fixedCols();
    switch (role) {
    case Qt::DisplayRole: return grid_->displayText(r, c);
    case Qt::EditRole: return grid_->text(r, c);
    case Qt::TextAlignmentRole:
        // Caption rows and runs merged across a row are centred, whatever the column's alignment.
        if (fixedRow || grid_->mergedAcross(r, c))
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        return QVariant::fromValue(toQt(grid_->colAlignment(c), grid_->text(r, c)));
    case Qt::BackgroundRole: {
        const QColor back = grid_->cellBackColor(r, c);
        if (back.isValid())
            return QBrush(back);
        // A colour set on the cell wins. Otherwise fixed cells get the light grey, and data cells
        // keep the view's default.
        return fixed ? QVariant(QBrush(fixedBackColor())) : QVariant();
    }
    case Qt::ForegroundRole:
        // Caption cells are not selectable; keep their text in the normal colour.
        return fixedRow ? QVariant(QBrush(QPalette().color(QPalette::Active, QPalette::WindowText))) : QVariant();
    case Qt::FontRole:
        if (fixed) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    default: return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Going through flags applies the editing rule to every caller, so caption rows, fixed columns
    // and unmarked columns refuse writes.
    if (!grid_ || !index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    grid_->setText(index.row(), index.column(), value.toString());
    emit cellEdited(index.row(), index.column());
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!grid_ || !index.isValid())
        return Qt::NoItemFlags;
    // Caption rows take no cursor: clicks and arrow keys stay in the data rows.
    if (index.row() < grid_->fixedRows())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A fixed column stays read-only even when it is marked editable.
    if (index.column() >= grid_->fixedCols() && editable_.contains(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

}  // namespace hv
