#pragma once
// The product ledger "REP_PR_01" ("품목별 원장"): one shared MDI child. Its first activation
// applies the hand-over of the opener (rPRCODE and the rest; nothing when rPRCODE is empty) and
// lists; later activations leave the window as it is. A double-click on a movement row opens its
// voucher modally; "인쇄" hands the grid to the print preview under the report key "REP_PR_01".
// A click on "일자" sets this month up to today.
// The ledger's rows come from stock/ProductLedger.h; the window binds widgets only.
#include "stock/ProductLedger.h"
#include "widgets/WidgetForwards.h"

#include <QDate>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

namespace stock {

class ProductLedgerWindow : public QWidget {
    Q_OBJECT
public:
    explicit ProductLedgerWindow(QWidget* parent = nullptr);

    // The hand-over, read on the first activation only.
    QString rPRCODE;   // product code; "" nothing is filled in or listed
    QString rCTCODE;   // depot ("code name" or a code); blank keeps "전체보기"
    QString rEDCODE;   // end date "YYYY-MM-DD"; "" this month up to today
    QString rEDCODE1;  // start date; blank the first day of the end date's month

    // Opens the voucher of a drill-down (modal). The default opens the trade voucher window or the
    // stock-move window; tests put in their own (an empty one puts the default back).
    using VoucherOpener = std::function<void(const DrillTarget& target, QWidget* parent)>;
    static void setVoucherOpener(VoucherOpener opener);

    QDateEdit* RDATE(int i) const { return dates_.at(static_cast<size_t>(i)); }
    QLineEdit* txBox() const { return box_; }
    QComboBox* Combo1() const { return depots_; }
    QPushButton* Command1(int i) const { return buttons_.at(static_cast<size_t>(i)); }
    QPushButton* Command2() const { return lookup_; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;

    // The actions of the controls, as their events run them.
    void listLedger();
    void printLedger();
    void drillDown(int row);
    void searchProduct();
    // Applies the hand-over and lists, the first time only.
    void firstActivation();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QHBoxLayout* makeFilterRow();
    void makeGrid();
    void pickProduct();
    void selectDepot(const QString& handedOver);

    std::array<QDateEdit*, 2> dates_{};
    QLineEdit* box_ = nullptr;
    QPushButton* lookup_ = nullptr;
    QComboBox* depots_ = nullptr;
    std::array<QPushButton*, 3> buttons_{};
    hv::GridView* flex_ = nullptr;
    bool placed_ = false;
    bool activated_ = false;
};
// Its form name, kept so that a search for it lands here.
using RepPr01 = ProductLedgerWindow;

}  // namespace stock
