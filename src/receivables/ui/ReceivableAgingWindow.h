#pragma once
// The receivable aging "REP_PE_54" ("거래처별 채권연령분석"): the customers' receivables at the end
// of the picked month in monthly buckets, receipts paid in oldest first, the open buckets marked.
// "보기" lists, "인쇄" hands the grid to the print preview, F12 copies it to a spreadsheet, a
// double-click on a customer opens its sales ledger (receivables/ui/ReceivableOpeners.h). One
// shared window, opened by the main window.
#include "receivables/ReceivableAging.h"
#include "receivables/ui/MonthStaffReportWindow.h"

#include <vector>

namespace receivables {

class ReceivableAgingWindow : public MonthStaffReportWindow {
    Q_OBJECT
public:
    explicit ReceivableAgingWindow(QWidget* parent = nullptr);

    void INIT_AGING();
    void FILL_AGING();     // "보기"
    void PREVIEW_AGING();  // "인쇄"
    void setFirstOfMonth();
    void openLedger(int row);

private:
    std::vector<AgingRow> rows_;  // the customer rows of the last "보기"
};

}  // namespace receivables
