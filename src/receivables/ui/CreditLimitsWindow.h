#pragma once
// Receivables against credit limits "REP_PE_55" ("채권대비 여신한도"): at the end of the picked
// month the customers with a credit limit and a receivable above 0, optionally of one member of
// staff. "보기" lists, "인쇄" hands the grid to the print preview, F12 copies it to a spreadsheet.
// One shared window, opened by the main window.
#include "receivables/ui/MonthStaffReportWindow.h"

namespace receivables {

class CreditLimitsWindow : public MonthStaffReportWindow {
    Q_OBJECT
public:
    explicit CreditLimitsWindow(QWidget* parent = nullptr);

    void LIST_CREDIT_LIMITS();     // "보기"
    void PREVIEW_CREDIT_LIMITS();  // "인쇄"
    void setCurrentMonth();        // the label "일자"
};

}  // namespace receivables
