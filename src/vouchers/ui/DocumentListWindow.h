#pragma once
// What the voucher, order-document and stock-move lists have alike: the period RDATE(0..1) with
// its labels Label2, the customer box txBox with its look-up Command2, the button panel of
// Command1, the grid FLEX with its caption row and F12, the status line LBL_MSG with its timer
// Timer1, and the row last clicked. Each list makes its controls and places them again whenever
// it is resized.
#include "vouchers/VoucherList.h"
#include "vouchers/ui/ListControls.h"
#include "widgets/WidgetForwards.h"

#include <QWidget>
#include <functional>
#include <span>

namespace lookup {
class CustomerFilter;
}

namespace vouchers {

class DocumentListWindow : public QWidget {
    Q_OBJECT
public:
    // Controls, by the names the window gives them.
    QLabel* Label2(int i) const { return labels_.at(static_cast<size_t>(i)); }
    QDateEdit* RDATE(int i) const { return dates_.at(static_cast<size_t>(i)); }
    QLineEdit* txBox() const { return box_; }
    QPushButton* Command1(int i) const { return buttons_.at(static_cast<size_t>(i)); }
    QPushButton* Command2() const { return lookup_; }
    lookup::CustomerFilter* customer() const { return customer_; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;
    QLabel* LBL_MSG() const { return status_; }
    QTimer* Timer1() const { return timer_; }

    // The row last clicked: its voucher id and state text.
    QString selectedId() const { return selectedId_; }
    QString selectedState() const { return selectedState_; }

    // The period from the first of this month up to today (a click on "일자").
    void setCurrentMonth();
    // Takes the id and state of a clicked row (both empty off the listed rows).
    void selectRow(int row);

protected:
    // What the list's controls run.
    struct Actions {
        std::function<void()> list;              // "보기 &V"; a customer found by Enter
        std::function<void(bool newOne)> open;   // "신규" (true), "변경" (false)
        std::function<void()> remove;            // "삭제"
        std::function<void(int row)> openRow;    // a double-click on a row
    };

    // idCol and stateCol are the grid columns of a row's voucher id and state.
    DocumentListWindow(QWidget* parent, int idCol, int stateCol);

    // The labels (labels_[1] "일자" and those of `clicked` made to be clicked), the period on
    // today, the customer box, the button panel ("보기 &V", "신규", "변경", "삭제", "닫기": Command1
    // 0, 2, 3, 4, 1) and the grid of these columns, tagged "I". Enter in the customer box looks
    // the customer up and, found, lists and moves on; "..." picks one from the customer list.
    void build(std::initializer_list<QString> labels, std::initializer_list<int> clicked,
               std::span<const VoucherListColumn> columns, const Actions& actions);
    // The code of the customer the box stands for, "" for every customer; a typed text is
    // searched first. False when it found no customer: the data rows are emptied and the box
    // keeps the focus.
    bool customerCode(QString* code);
    // LBL_MSG in `font` made bold and in `color`, and Timer1 that empties it.
    void makeStatusLine(QFont font, const QString& color);

    // After listing: the total row (where there is one) in the total-row colour, and the number
    // of rows listed above it in the status line.
    void showTotalRow(const std::vector<QString>& total, int count);
    // What a deletion the user confirmed did: deleted, the outcome's text in the status line,
    // the selection forgotten and the list listed again (whose count may replace the text);
    // nothing deleted, listed again (the row shows its stored state) with the text saying so;
    // failed, the text only. A notice of the outcome is shown as well; Timer1 starts.
    void showDeletion(const VoucherDeleteOutcome& outcome, const std::function<void()>& relist);
    // Timer1 empties the status line in five seconds.
    void startStatusTimer();

    // The period, the customer box (boxWidth twips wide) and its look-up along the row at y.
    void placePeriodRow(int y, int boxWidth);
    // The grid below `gridTop` down to the status line at the bottom, both as wide as the window.
    void placeGridAndStatus(int gridTop);

    bool eventFilter(QObject* watched, QEvent* event) override;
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
    lookup::CustomerFilter* customer_ = nullptr;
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

}  // namespace vouchers
