/*
 * Shared grid and filter-row helpers for the invoicing ledger windows. setColumns and fillRows set
 * up and fill an hv::Grid; fillRows colours the row that carries a chosen mark, and rowsOf reads
 * the data rows back. drawTicks shows a column as check boxes through a local delegate. filterRow
 * builds the date and customer widgets, leaving event handling to the window passed in.
 */
#include "taxinvoices/ui/LedgerWindowParts.h"

#include "widgets/ButtonRow.h"

#include "data/Session.h"
#include "platform/NumberText.h"
#include "platform/ui/GridView.h"
#include "widgets/ColorNumber.h"
#include "widgets/GridFill.h"

#include <QApplication>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPainter>
#include <QStyledItemDelegate>

namespace taxinvoices {

namespace ledgerparts {

namespace {

// Paints the cell without its text and then draws a centred check box whose state comes from that
// text.
class TickDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QString text = cell.text;
        // The text is cleared before the item is drawn, so only the background and selection show
        // under the box.
        cell.text.clear();
        const QWidget* w = option.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, w);
        QStyleOptionButton box;
        const int side = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w);
        // The box is a square one indicator wide, centred in the cell whatever the column width.
        box.rect = QRect(option.rect.center().x() - side / 2, option.rect.center().y() - side / 2, side, side);
        // Any text that reads as a number other than 0 is ticked; "0" and empty text are not.
        box.state = QStyle::State_Enabled | (hv::numberValue(text) != 0 ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, w);
    }
};

}  // namespace

void setColumns(hv::Grid& g, const std::vector<Column>& cols)
{
    SetGridColumns(g, cols);
    FORMAT_GRID_BY_CAPTIONS(g);
}

void fillRows(hv::Grid& g, const taxinvoices::LedgerRows& rows, int markCol, const QString& mark)
{
    // Redraw is off while rows are added and back on at the end; a row is coloured only when the
    // session colour is valid and markCol is not negative.
    g.setRedraw(false);
    g.clearData();
    const QColor total = colorFromNumber(hv::session().gTotalRowColor);
    for (const QStringList& row : rows) {
        g.addRow(std::vector<QString>(row.begin(), row.end()));
        if (total.isValid() && markCol >= 0 && row.value(markCol) == mark)
            g.setRowBackColor(g.rows() - 1, total);
    }
    g.setRedraw(true);
}

taxinvoices::LedgerRows rowsOf(const hv::Grid& g)
{
    taxinvoices::LedgerRows rows;
    // Starts below the fixed caption rows, so only data rows, including a total row, are returned.
    for (int r = g.fixedRows(); r < g.rows(); ++r) {
        QStringList row;
        for (int c = 0; c < g.cols(); ++c)
            row << g.text(r, c);
        rows.push_back(row);
    }
    return rows;
}

void drawTicks(hv::GridView* view, int col)
{
    // The delegate is parented to the view, which therefore owns and deletes it.
    view->setItemDelegateForColumn(col, new TickDelegate(view));
}

FilterRow filterRow(QWidget* window, bool dateButton)
{
    FilterRow f;
    // The layout has no parent; the caller must add it to its own layout.
    f.layout = new QHBoxLayout;
    if (dateButton) {
        auto* b = new QPushButton(QStringLiteral("일자"), window);
        b->setFlat(true);
        f.dateLabel = b;
    } else {
        f.dateLabel = new QLabel(QStringLiteral("일자"), window);
    }
    f.from = datePicker(window);
    f.to = datePicker(window);
    f.box = new QLineEdit(window);
    f.box->setMaxLength(32);
    f.box->setMinimumWidth(220);
    // The window receives the box's events and must handle them in its own eventFilter.
    f.box->installEventFilter(window);
    f.pick = new QPushButton(QStringLiteral("..."), window);
    f.pick->setFixedWidth(28);
    f.layout->addWidget(f.dateLabel);
    f.layout->addWidget(f.from);
    f.layout->addWidget(new QLabel(QStringLiteral("-"), window));
    f.layout->addWidget(f.to);
    f.layout->addSpacing(24);
    f.layout->addWidget(new QLabel(QStringLiteral("거래처"), window));
    f.layout->addWidget(f.box);
    f.layout->addWidget(f.pick);
    f.layout->addStretch();
    return f;
}

QDateEdit* datePicker(QWidget* parent)
{
    return hv::periodPicker(parent);
}

QString dateText(const QDateEdit* picker)
{
    return hv::periodText(picker);
}

}  // namespace ledgerparts

}  // namespace taxinvoices
