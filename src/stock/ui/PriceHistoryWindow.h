#pragma once
// The unit-price history "REP_UP_01" ("품목별 단가 이력조회"): a centred modal dialog. Its first
// activation takes the product (iPRCODE, tax mark first) and the customer (iCTCODE) of the
// caller, looks both up, fills the price labels and lists the product's sales, newest first. A
// double-click on a row hands its unit price back in kPRUP (the plain number) and closes;
// "닫기" closes with kPRUP empty. "인쇄" prints the history in the layout "DR_REP_UP_01".
// The reads are those of stock/PriceHistory.h; the dialog binds widgets only.
#include "widgets/WidgetForwards.h"

#include <QDialog>
#include <QString>
#include <array>
#include <vector>

namespace lookup {
class CustomerFilter;
}

namespace stock {

class PriceHistoryWindow : public QDialog {
    Q_OBJECT
public:
    explicit PriceHistoryWindow(QWidget* parent = nullptr);

    // In.
    QString iPRCODE;  // the voucher line's product cell: tax mark and code
    QString iCTCODE;  // the voucher's customer code
    QString iPEGU;    // the caller's voucher kind (not read)
    // Out: the picked unit price; "" when closed without a pick.
    QString kPRUP;

    QLineEdit* txBox1() const { return productBox_; }
    QLineEdit* txBox2() const { return customerBox_; }
    QPushButton* Command1(int i) const { return buttons_.at(static_cast<size_t>(i)); }
    QPushButton* Command2() const { return productPick_; }
    QPushButton* Command3() const { return customerPick_; }
    QLabel* lblPRNAME() const { return name_; }
    QLabel* lblPRSTD() const { return spec_; }
    QLabel* lblAMT(int i) const { return amounts_.at(static_cast<size_t>(i - 1)); }  // 1 .. 4
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;

    // The actions of the controls, as their events run them.
    void listHistory();
    void printHistory();
    void pick(int row);
    void productEntered();
    // Applies the hand-over, looks up, lists; later activations put the focus in the product box.
    void firstActivation();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeBoxes();
    void makeButtons();
    void makePriceBand();
    void makeGrid();
    void clearLabels();
    void fillLabels();
    void pickProduct();
    void pickCustomer();

    QLineEdit* productBox_ = nullptr;
    QLineEdit* customerBox_ = nullptr;
    lookup::CustomerFilter* customer_ = nullptr;  // the code behind the customer box
    QPushButton* productPick_ = nullptr;
    QPushButton* customerPick_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* spec_ = nullptr;
    std::array<QLabel*, 4> amounts_{};
    std::vector<QPushButton*> buttons_;
    hv::GridView* flex_ = nullptr;
    bool placed_ = false;
    bool activated_ = false;
};
// Its form name, kept so that a search for it lands here.
using RepUp01 = PriceHistoryWindow;

}  // namespace stock
