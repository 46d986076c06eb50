#pragma once
// Item-model adapter that lets a QTableView show an hv::Grid. The model keeps the
// row and column counts it last reported, so that a grid whose redrawing is off can
// change freely; the view hears of the changes when redrawing is switched on again.
#include <QAbstractTableModel>
#include <QPointer>
#include <QSet>

namespace hv {

class Grid;

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(Grid* grid, QObject* parent = nullptr);

    Grid* grid() const;
    void setGrid(Grid* grid);

    // Data cells of an editable column can be typed into; fixed cells never.
    void setColEditable(int col, bool on);
    bool colEditable(int col) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    static QColor fixedBackColor();

signals:
    void refreshed();  // after the model was rebuilt from the grid
    void cellEdited(int row, int col);

private:
    void refresh();
    void onCellChanged(int row, int col);

    QPointer<Grid> grid_;
    QMetaObject::Connection changedConn_;
    QMetaObject::Connection cellConn_;
    int rows_ = 0;
    int cols_ = 0;
    QSet<int> editable_;
};

}  // namespace hv
