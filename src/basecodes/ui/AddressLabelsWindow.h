#pragma once
// "FRM_DM", captioned "DM발송": customer address labels. "보기" lists the customers of the group
// chosen (or all of them) by name; the user types into the column "수량" how many labels each one
// gets and may correct a name or address in the grid (nothing is written back); "인쇄" prints the
// labels two across on sheets of label stock, beginning at the chosen row and column of the first
// sheet. The margins and the start stay what was typed while the window is open. A child window
// of the main window (one instance).
#include "widgets/WidgetForwards.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

namespace hv {
class PrinterDevice;
}  // namespace hv

namespace basecodes {

class AddressLabelsWindow : public QWidget {
    Q_OBJECT
public:
    explicit AddressLabelsWindow(QWidget* parent = nullptr);
    ~AddressLabelsWindow() override;

    // The printer the labels go to: null when the user cancelled. Set to the print dialog (a
    // system printer or a PDF file); a test may put a recording printer.
    std::function<std::unique_ptr<hv::PrinterDevice>(QWidget* parent)> openPrinter;

    QComboBox* Combo1() const { return combo_; }
    // 0 start row, 1 start column, 2 top margin, 3 left margin.
    QLineEdit* Text1(int i) const { return boxes_.at(static_cast<size_t>(i)); }
    QPushButton* Command1(int i) const { return buttons_.at(static_cast<size_t>(i)); }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;
    QLabel* LBL_MSG() const { return msg_; }

    // "보기": fills the grid with the customers of the chosen group.
    void list();
    // "인쇄": prints the labels of the grid; the number of labels printed.
    int print();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();

    QWidget* top_ = nullptr;
    QComboBox* combo_ = nullptr;
    std::array<QLineEdit*, 4> boxes_{};
    std::array<QPushButton*, 3> buttons_{};
    QWidget* buttonPanel_ = nullptr;
    hv::GridView* flex_ = nullptr;
    QLabel* msg_ = nullptr;
    QTimer* timer_ = nullptr;
};
// Its form name, kept so that a search for it lands here.
using FrmDm = AddressLabelsWindow;

}  // namespace basecodes
