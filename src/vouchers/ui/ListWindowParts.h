#pragma once
// The parts the list and listing windows of the vouchers share: the period pickers, the code
// box, the button panel at the right edge, the grid's caption row and its F12 export.
#include "platform/Twips.h"
#include "vouchers/VoucherList.h"
#include "widgets/WidgetForwards.h"

#include <QDate>
#include <QFont>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

namespace vouchers {

namespace listparts {

using hv::px;

// Labels named Label2_<i> with these texts, centred.
std::vector<QLabel*> makeLabels(QWidget* parent, std::initializer_list<QString> texts);
// RDATE(0) and RDATE(1): date pickers shown "yyyy-MM-dd" with a calendar, both on `today` where
// one is given.
std::array<QDateEdit*, 2> makePeriod(QWidget* parent, QDate today = QDate());
// The label "일자" sets the period to this month up to today.
void setCurrentMonth(const std::array<QDateEdit*, 2>& dates, QDate today);
// txBox: a code box of at most 32 characters in "굴림체" 9.75.
QLineEdit* makeCodeBox(QWidget* parent);

// Opens the customer pick list over `parent`: "code name" of the customer picked, "" when it
// was closed without a pick.
QString pickCustomerText(QWidget* parent);
// The same into `box`, which stays as it was when the list closed without a pick; true on a pick.
bool pickCustomerInto(QLineEdit* box, QWidget* parent);

struct Button {
    int index;  // in the window's control array Command1
    const char* caption;
};
// PicBTN: the buttons left to right, 1000 by 420 twips with 60 between; buttons[index] receives
// each (the vector is sized to the highest index + 1).
QFrame* makeButtonPanel(QWidget* parent, std::initializer_list<Button> order, std::vector<QPushButton*>& buttons);

// Along the row at y: "일자" labels[1], the period with "-" labels[0] between its dates,
// labels[2] and the code box (boxWidth twips wide) with its pick button.
void placePeriodRow(const std::vector<QLabel*>& labels, const std::array<QDateEdit*, 2>& dates, QLineEdit* box,
                    QPushButton* lookup, int y, int boxWidth);

// LBL_MSG, the status line in `font` made bold and in `color`, and Timer1, the single-shot
// timer that empties it.
struct StatusLine {
    QLabel* label = nullptr;
    QTimer* timer = nullptr;
};
StatusLine makeStatusLine(QWidget* parent, QFont font, const QString& color);

// The grid below `gridTop` down to the status line at the bottom, both as wide as `window`.
void placeGridAndStatus(QWidget* window, hv::GridView* grid, QLabel* status, int gridTop);

// The voucher id and state of a listed row clicked; both empty for the caption row or no row.
void pickRow(const hv::Grid& grid, int row, int idCol, int stateCol, QString& id, QString& state);

// Shows what a deletion the user confirmed did: deleted, the outcome's text in the status line,
// the selection forgotten and the list listed again (whose count may replace the text); nothing
// deleted, listed again (the row shows its stored state) with the text saying so; failed, the
// text only. A notice of the outcome is shown as well.
void showDeletion(const VoucherDeleteOutcome& outcome, QLabel* status, QString& selectedId,
                  const std::function<void()>& relist, QWidget* parent);

// A grid of one caption row and these columns; F12 exports it to a spreadsheet.
void setUpGrid(hv::GridView* view, const VoucherListColumn* columns, size_t count);
template <class Columns>
void setUpGrid(hv::GridView* view, const Columns& columns)
{
    setUpGrid(view, columns.data(), columns.size());
}

// What the voucher, order and stock-move lists have alike: the period RDATE(0..1) with its labels
// Label2, the code box txBox with its pick button Command2, the button panel of Command1, the
// grid FLEX, the status line LBL_MSG with its timer, and the row last clicked. Each list makes
// its controls and places them again whenever it is resized.
class ListWindow : public QWidget {
    Q_OBJECT
public:
    // Controls, by the names the window gives them.
    QLabel* Label2(int i) const { return labels_.at(static_cast<size_t>(i)); }
    QDateEdit* RDATE(int i) const { return dates_.at(static_cast<size_t>(i)); }
    QLineEdit* txBox() const { return box_; }
    QPushButton* Command1(int i) const { return buttons_.at(static_cast<size_t>(i)); }
    QPushButton* Command2() const { return lookup_; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;
    QLabel* LBL_MSG() const { return status_; }

    // The row last clicked: its voucher id and state text.
    QString selectedId() const { return selectedId_; }
    QString selectedState() const { return selectedState_; }

    // The period from the first of this month up to today (a click on "일자").
    void setCurrentMonth();
    // Takes the id and state of a clicked row (both empty off the listed rows).
    void selectRow(int row);

protected:
    // idCol and stateCol are the grid columns of a row's voucher id and state.
    ListWindow(QWidget* parent, int idCol, int stateCol);
    // The labels_ (first among them labels_[1], "일자") made to be clicked.
    void makeLabels(std::initializer_list<QString> texts, std::initializer_list<int> clicked);
    // The code box and its pick button: Enter looks the customer up and, found, lists and moves
    // on; "..." picks one from the customer list.
    void makeCodeBox(const std::function<void()>& list);
    // The period, the code box (boxWidth twips wide) and its pick button along the row at y.
    void placePeriodRow(int y, int boxWidth);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The button panel: "보기 &V" lists, "신규" and "변경" open a new or the selected entry
    // (open(true), open(false)), "삭제" removes, "닫기" closes (Command1 0, 2, 3, 4, 1).
    void makeButtons(const std::function<void()>& list, const std::function<void(bool)>& open,
                     const std::function<void()>& remove);
    // After listing: the total row (where there is one) in the total-row colour, and the number
    // of rows listed above it in the status line.
    void addTotalRow(const std::vector<QString>& total, int count);
    void resizeEvent(QResizeEvent* event) override;
    // The first time it is shown the window takes its place and colours (FORM_INIT), the button
    // panel with it; then firstShown runs.
    void showEvent(QShowEvent* event) override;
    virtual void firstShown() {}
    virtual void layOut() = 0;

    const int idCol_;
    const int stateCol_;

    std::vector<QLabel*> labels_;
    std::array<QDateEdit*, 2> dates_{};
    QLineEdit* box_ = nullptr;
    QPushButton* lookup_ = nullptr;
    QFrame* buttonPanel_ = nullptr;
    std::vector<QPushButton*> buttons_;
    hv::GridView* flex_ = nullptr;
    QLabel* status_ = nullptr;
    QTimer* timer_ = nullptr;
    QString selectedId_;
    QString selectedState_;

private:
    bool placed_ = false;
};

}  // namespace listparts

}  // namespace vouchers
