#pragma once
// Sales profit by product (REP_PE_31) and by customer (REP_PE_32): the opener sets pGubun (the
// cost basis) and the caption. "보기" lists the sales lines of the period with their cost and
// profit under their totals; F12 copies the grid to a spreadsheet; "인쇄" prints what the view
// on screen shows, with its period and basis: basis "2" the grid through the print preview, the
// others through the banded layout (by product, basis "3" prints nothing). "재고평가" (by product)
// opens the stock valuation on the period.
#include "analysis/SalesProfit.h"
#include "widgets/WidgetForwards.h"

#include <QWidget>
#include <functional>
#include <optional>

namespace analysis {

class SalesProfitWindow : public QWidget {
    Q_OBJECT
public:
    explicit SalesProfitWindow(ProfitBy by, QWidget* parent = nullptr);

    QString pGubun = QStringLiteral("1");

    // Opens the stock valuation (GUBUN, SDATE, EDATE) modally in place of the program's
    // valuation window "FRM_IValuation" (tests); an empty function restores that window.
    using ValuationOpener = std::function<void(QWidget* parent, const QString& gubun, const QString& from, const QString& to)>;
    static void setValuationOpener(ValuationOpener opener);

    void FILL_PROFIT();   // "보기"
    void printProfit();   // "인쇄"
    void runValuation();  // "재고평가"

    QDateEdit* RDATE(int i) const { return i == 0 ? from_ : to_; }
    QPushButton* Command1(int i) const { return cmd_[i]; }  // 3 "재고평가" (by product)
    QLabel* LBL_MSG() const { return msg_; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;

private:
    ProfitBy by_;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QPushButton* cmd_[4] = {};
    QLabel* msg_ = nullptr;
    QTimer* timer_ = nullptr;
    hv::GridView* flex_ = nullptr;
    std::optional<ProfitFilter> shown_;  // the filter of the rows on screen; none after a failed view
};

}  // namespace analysis
