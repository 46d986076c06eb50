#pragma once
// What every look-up window has in common: the caption label, the search box, the search
// button "찾기" (when the window has one) and the pick grid, whose first row holds the column
// captions. A look-up is made afresh for each opening:
//
//     CustomerPicker w(parent);                 // the load step runs here
//     w.GUBUN = "E";                    // inputs
//     w.text1()->setText(typed);        // optional search text
//     w.addCandidate("C001\t가나상사");  // optional candidate rows (cells joined by Tabs)
//     w.showModal();
//     use(w.CTCODE, w.CTNAME);          // outputs; all "" when closed without a pick
//
// Enter in the search box searches, Down moves to the grid. In the grid a double-click or
// Enter on a data row picks it: every output takes the text of its column in the row, and
// the window closes. F12 exports the grid to a spreadsheet. Esc or the close box closes the
// window without a pick. Once it closed, the box or grid cell that had the focus when it
// opened has it again. A read that fails is shown to the user and leaves the grid with its
// caption row.
#include <QDialog>
#include <QSize>
#include <QString>
#include <utility>
#include <vector>

#include "platform/Grid.h"
#include "widgets/WidgetForwards.h"

namespace lookup {

struct LookupRows;

class PickListWindow : public QDialog {
    Q_OBJECT
public:
    QLabel* label1() const { return label1_; }
    QLineEdit* text1() const { return text1_; }
    QPushButton* command1() const { return command1_; }  // nullptr in a window without "찾기"
    hv::GridView* flex() const { return flex_; }
    hv::Grid& grid() const;

    // Appends a candidate row before the window is shown: its cells joined by Tabs, in the
    // grid's column order.
    void addCandidate(const QString& tabJoinedCells);
    // Data rows in the grid (the caption row not counted).
    int dataRows() const;

    // Shows the window modally (through the message service) and returns when it closed, the
    // focus given back to the widget that had it (its grid, when that was a cell's editor since gone).
    int showModal();

    // Runs the window's search with the text of the search box.
    void search();
    // Makes the row current and picks it; false (and nothing happens) for a row that is no
    // data row.
    bool pickRow(int row);

protected:
    struct Column {
        QString caption;
        int widthTwips;
        hv::GridAlign align;
        bool hidden = false;
    };

    // An output of the window and the grid column a pick takes it from.
    struct Output {
        QString* value;
        int col;
    };

    PickListWindow(const QString& objectName, const QString& caption, const QString& labelCaption, QSize designTwips,
               bool findButton, QWidget* parent);

    // The step each window fills in.
    virtual void runSearch() = 0;
    // Each time the window is shown.
    virtual void activated() {}
    // Keys of the grid a window handles itself (true: handled).
    virtual bool gridKey(int key);
    // A name tab was chosen (by a click, the chosen one included, or by the arrow keys).
    virtual void nameTabChosen(int) {}

    void setColumns(const std::vector<Column>& columns);
    // The small code books' columns: the code, its name, one more and a narrow blank one.
    void setCodeColumns(const QString& code, const QString& name, const QString& third);
    void setOutputs(std::vector<Output> outputs) { outputs_ = std::move(outputs); }
    // A button after those already in the top bar; Enter never presses it.
    QPushButton* addButton(const QString& caption, const QString& objectName);
    // The strip of the 15 name tabs "가" .. "하", "기타" under the grid.
    QTabBar* addNameTabs();
    // Down in the search box moves to the grid (on unless switched off).
    void setDownToGrid(bool on) { downToGrid_ = on; }
    // Placement and styling of the load step; called last in the window's constructor.
    void finishLoad();

    // Replaces the grid's data rows with the rows read; a failed read is shown and leaves
    // the caption row only. Returns whether the read succeeded.
    bool fill(const LookupRows& rows);
    QString cell(int row, int col) const;
    bool isDataRow(int row) const;
    void setCurrent(int row, int col);
    void focusGrid();
    // Row 1 current and focus in the grid, when the grid holds data rows.
    void focusFirstRowIfAny(int col);

    QHBoxLayout* topBar() const { return topBar_; }   // label, box, buttons
    QVBoxLayout* body() const { return body_; }        // the grid, then what a window adds

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onGridKey(int key, Qt::KeyboardModifiers modifiers);
    void exportGrid();

    QSize design_;
    std::vector<Output> outputs_;
    bool downToGrid_ = true;
    bool tabByClick_ = false;
    QLabel* label1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QPushButton* command1_ = nullptr;
    hv::GridView* flex_ = nullptr;
    QHBoxLayout* topBar_ = nullptr;
    QVBoxLayout* body_ = nullptr;
};
// Its form name, kept so that a search for it lands here.
using HelpWindow = PickListWindow;

}  // namespace lookup
