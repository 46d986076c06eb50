#pragma once
// The grid style window "폼 스타일 지정" (frmOwner): the window and grid style settings ZZ01..ZZ52
// as the program loaded them, in a small grid styled with those same settings. It stores
// nothing: a colour picked with a cell's "..." only recolours this window and shows its number.
#include "widgets/WidgetForwards.h"

#include <QColor>
#include <QDialog>
#include <functional>

namespace options {

class GridStyleWindow : public QDialog {
    Q_OBJECT
public:
    explicit GridStyleWindow(QWidget* parent = nullptr);

    // The colour dialog: the colour it starts from in, the picked colour out (invalid when it
    // was closed without a pick). Replaceable by tests.
    std::function<QColor(const QColor& start)> pickColour;

    hv::GridView* fa() const { return view_; }
    hv::Grid& grid() const;
    QPushButton* Command1(int i) const { return i == 0 ? apply_ : close_; }

    // The grid's rows and the window's colours from the loaded settings.
    void FillStyleGrid();
    // The "..." of a cell of column "적용값".
    void pickCellColour(int row);

    static constexpr int kValueCol = 2;
    static constexpr int kApplyCol = 3;

private:
    void setBackColour(const QColor& c);

    hv::GridView* view_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* close_ = nullptr;
    QColor dialogColour_;
};
// Its form name, kept so that a search for it lands here.
using FrmOwner = GridStyleWindow;

}  // namespace options
