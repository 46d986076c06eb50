/*
 * Shows the style settings in a four-column grid (code, name, value, applied value), and lets the
 * user pick a colour for a row by clicking its last column. The constructor builds the grid,
 * buttons and layout. FillStyleGrid then paints the dialog and the grid from the session's form
 * and grid settings, and fills one row per LoadedStyleRows entry below header row 0.
 * pickCellColour asks pickColour for a colour starting from dialogColour_. It writes the pick as a
 * number into that row's applied-value cell and repaints the dialog background with it.
 */
#include "options/ui/GridStyleWindow.h"

#include "data/Session.h"
#include "options/GridStyle.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "platform/ui/GridView.h"
#include "widgets/ColorNumber.h"
#include "widgets/FormInit.h"
#include "widgets/GridColumns.h"
#include "widgets/ProgramImages.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace options {

namespace {

// A colour as the settings write it: blue x 65536 + green x 256 + red.
QString colourNumber(const QColor& c)
{
    // Pure red gives 255, and pure blue gives 255 × 65536 = 16711680.
    return QString::number(static_cast<qint64>(c.blue()) * 65536 + c.green() * 256 + c.red());
}

}  // namespace

GridStyleWindow::GridStyleWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOwner"));
    setWindowTitle(QStringLiteral("폼 스타일 지정"));
    setWindowFlags(Qt::Dialog | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // pickColour can be replaced; pickCellColour treats an empty function as no pick.
    pickColour = [this](const QColor& start) { return QColorDialog::getColor(start, this, QStringLiteral("색상")); };

    view_ = new hv::GridView(this);
    view_->setObjectName(QStringLiteral("fa"));
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    hv::Grid& g = grid();
    g.setTag(QStringLiteral("S"));
    SetGridColumns(g, {{"코드", 780}, {"명칭", 1710}, {"값", 1365, hv::GridAlign::General}, {"적용값", 960}});
    // Only clicks on the applied-value column below header row 0 open the picker.
    connect(view_, &hv::GridView::cellClicked, this, [this](int row, int col) {
        if (col == kApplyCol && row >= 1)
            pickCellColour(row);
    });
    view_->setToolTip(QStringLiteral("[적용값] 칸을 누르면 색상을 고를 수 있습니다."));

    apply_ = new QPushButton(QStringLiteral("적용"), this);
    close_ = new QPushButton(QStringLiteral("닫기"), this);
    for (QPushButton* b : {apply_, close_}) {
        b->setFixedSize(hv::px(1155), hv::px(465));
        b->setAutoDefault(false);
    }
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(apply_);
    row->addWidget(close_);
    auto* v = new QVBoxLayout(this);
    v->addWidget(view_, 1);
    v->addLayout(row);
    setFixedSize(hv::px(7440), hv::px(6030));

    FORM_INIT(this, 3);
    FillStyleGrid();
}

hv::Grid& GridStyleWindow::grid() const
{
    return *view_->grid();
}

// An invalid colour leaves the background as it is. autoFillBackground makes the widget paint the
// Window role it sets.
void GridStyleWindow::setBackColour(const QColor& c)
{
    if (!c.isValid())
        return;
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
    setAutoFillBackground(true);
}

void GridStyleWindow::FillStyleGrid()
{
    setBackColour(colorFromNumber(hv::session().gFormBackColor));
    // The picker opens on the form background until the user picks something else.
    dialogColour_ = colorFromNumber(hv::session().gFormBackColor);
    hv::Grid& g = grid();
    g.setFontSize(hv::session().gGridFontSize);
    if (hv::session().gGridHeadHeight > 0)
        g.setRowHeight(0, hv::session().gGridHeadHeight);
    g.setMinRowHeight(hv::session().gGridRowHeightMin);
    if (const QColor c = colorFromNumber(hv::session().gGridForeColorSel); c.isValid())
        g.setSelectionForeColor(c);
    if (const QColor c = colorFromNumber(hv::session().gGridBackColorSel); c.isValid())
        g.setSelectionBackColor(c);
    // A wallpaper is looked up only when the setting is "Y"; an empty path clears the style sheet.
    const QString wallpaper = hv::session().gGridWallPaper == QLatin1String("Y") ? ProgramImages::wallpaperFor(g.tag()) : QString();
    view_->setStyleSheet(wallpaper.isEmpty()
                             ? QString()
                             : QStringLiteral("hv--GridView { background-image: url(\"%1\"); background-repeat: no-repeat; "
                                              "background-position: bottom right; }")
                                   .arg(wallpaper));
    view_->setProperty("wallpaper", wallpaper);

    const std::vector<options::StyleRow> rows = options::LoadedStyleRows();
    // One extra row for the header at row 0, so style entry r - 1 lands on grid row r.
    g.setRows(static_cast<int>(rows.size()) + 1);
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
        const options::StyleRow& s = rows[static_cast<size_t>(r - 1)];
        g.setText(r, 0, s.code);
        g.setText(r, 1, s.name);
        g.setText(r, kValueCol, s.value);
        g.setText(r, kApplyCol, QString());
        // Only colour entries get a cell colour, taken from their stored value; the others get an
        // invalid QColor.
        g.setCellBackColor(r, kApplyCol, s.colour ? colorFromNumber(s.value) : QColor());
    }
}

void GridStyleWindow::pickCellColour(int row)
{
    const QColor picked = pickColour ? pickColour(dialogColour_) : QColor();
    // Closed without a pick, the dialog's colour stays the one it held.
    if (picked.isValid())
        dialogColour_ = picked;
    // If no valid colour was ever held, the cell and the background stay unchanged.
    if (!dialogColour_.isValid())
        return;
    setBackColour(dialogColour_);
    // The cell shows the number form of colourNumber, which the settings store.
    grid().setText(row, kApplyCol, colourNumber(dialogColour_));
}

}  // namespace options
