#pragma once
// "일일 판매내역 집계" (REP_DAY_02): per day and customer the sales of the two product classes,
// the receipts and the customer's balance, "[일계]" after each day and "[누계]" at the end, with
// the summary panel under the grid; "인쇄" prints the grid through the print table. A failed read
// is said to the user and leaves the grid and the panel empty.
#include "lookup/ui/PeriodCustomerWindow.h"
#include "widgets/WidgetForwards.h"

#include <QString>
#include <array>
#include <vector>

namespace daily {

struct DailySummaryPanel;
struct DailySummaryRow;

class DailySummaryWindow : public lookup::PeriodCustomerWindow {
    Q_OBJECT
public:
    explicit DailySummaryWindow(QWidget* parent = nullptr);

    void showSummary();     // "보기 &V"
    void printSummary();    // "인쇄"

    hv::Grid& grid() const;
    // The panel's figures in the order of the print's lbl1..lbl16.
    QString panelText(int i) const;

private:
    QHBoxLayout* buildFilters();
    void buildGrid();
    QHBoxLayout* buildPanel();
    QLabel* figureLabel(int i);
    void showRows(const std::vector<DailySummaryRow>& rows);
    void showPanel(const DailySummaryPanel& panel);
    void clearPanel();

    hv::GridView* flex_ = nullptr;
    std::array<QLabel*, 16> panel_{};
};

}  // namespace daily
