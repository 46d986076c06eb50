#pragma once
// The frame the stock lists share: the class combo Combo1(0) and the depot combo Combo1(1) (each
// starting with "전체보기"), the buttons Command1 at the top right, the grid FLEX, the status
// line LBL_MSG that empties 5000 ms after a list, the remark combo VornList "비고정의" on the
// bottom line, and the header filter: the right button over a cell of "품목코드", "품목명칭" or
// "규격" shows the box SerchWhere over it; Enter lists once more with the rows whose column
// contains the typed text. F12 copies the grid to a spreadsheet.
#include "stock/RemarkItems.h"
#include "stock/StockOnHand.h"
#include "widgets/GridColumns.h"
#include "widgets/WidgetForwards.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

namespace stock {

// The bottom line of a stock list, added to `root`: the status text at the left, the widgets of
// `middle` after it and the remark combo VornList with its label "비고정의" at the right. The
// combo lists the report's items, none chosen.
QComboBox* addRemarkLine(QBoxLayout* root, QLabel* status, std::initializer_list<QWidget*> middle,
                         const RemarkItems& items);

// The product classes and the depots, each combo starting with "전체보기".
void fillClassAndDepot(QComboBox* classes, QComboBox* depots);

// The grid of a stock report, its caption row from `columns` (with `formatByCaptions` the
// right-aligned columns take the formats of their captions): F3 shows the picture of the row's
// product (its code in column `codeCol`), a double-click on a data row runs `openLedger(row)`.
hv::GridView* productGrid(QWidget* window, const std::vector<GridColumn>& columns,
                          std::function<void(int row)> openLedger, int codeCol = 0, bool formatByCaptions = false);

class StockListWindow : public QWidget {
    Q_OBJECT
public:
    QComboBox* Combo1(int i) const { return combo_[i]; }
    QComboBox* VornList() const { return vornList_; }
    QPushButton* Command1(int i) const { return cmd_.at(static_cast<size_t>(i)); }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;
    QLabel* LBL_MSG() const { return msg_; }
    QLineEdit* SerchWhere() const { return serchWhere_; }
    QTimer* Timer1() const { return timer_; }

    // The header filter over the cell of the grid's current row in `col`; false (nothing shown)
    // for a column that filters nothing.
    bool openHeaderFilter(int col);
    // Enter in the header filter: the list with its condition, then the box hides.
    void runHeaderFilter();

    // The list; a header filter narrows this one list only.
    virtual void list(const HeaderFilter& header) = 0;

protected:
    StockListWindow(const QString& name, const QString& caption, const RemarkItems& remarks, QWidget* parent);
    // The filter row, to which a window adds its own controls before finishFrame().
    QHBoxLayout* filterRow() const { return top_; }
    // Adds the buttons (captions by index, shown in that order), the window's grid (its caption
    // row set up) and the bottom line; fills the combos. "닫기" (index 1) closes the window.
    void finishFrame(const std::vector<const char*>& captions, hv::GridView* view);

    // The remark item chosen, -1 none.
    int remarkItem() const;
    // Fills the grid's data rows (the caption rows kept) and says how many data rows it found; a
    // failed read keeps only the caption rows, finds none and shows its reason. False then.
    bool showList(const hv::ReportGrid& rows);
    // The heading of the last column after a list ("" keeps the one it has).
    void setRemarkHeading(const QString& heading);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addButtons(const std::vector<const char*>& captions);
    void addGrid(hv::GridView* view);
    void addHeaderFilterBox();

    RemarkItems remarks_;
    QHBoxLayout* top_ = nullptr;
    QComboBox* combo_[2] = {};
    QComboBox* vornList_ = nullptr;
    std::vector<QPushButton*> cmd_;
    hv::GridView* flex_ = nullptr;
    QLabel* msg_ = nullptr;
    QLineEdit* serchWhere_ = nullptr;
    QTimer* timer_ = nullptr;
};

}  // namespace stock
