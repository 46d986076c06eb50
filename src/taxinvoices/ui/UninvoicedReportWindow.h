#pragma once
// The uninvoiced voucher-line report window "매출 세금계산서 미처리계산서" / "매입 세금계산서
// 미처리계산서" (FRM_TM_03). The opener sets the caption and rPEGU. "보기 &V" lists the
// uninvoiced lines of the period (and customer) with the row "[총합계]", the date and voucher of
// one voucher's lines shown once; "인쇄" prints the same selection through "DR_TM2"; F12 copies
// the grid to a spreadsheet; a click on "일자" sets the current month. Enter in the customer box
// searches; a customer found lists at once.
#include "lookup/ui/PeriodCustomerWindow.h"
#include "widgets/WidgetForwards.h"

#include <QString>

namespace taxinvoices {

class UninvoicedReportWindow : public lookup::PeriodCustomerWindow {
    Q_OBJECT
public:
    explicit UninvoicedReportWindow(QWidget* parent = nullptr);

    QString rPEGU;  // "13" sales, "23" purchases

    void listLines();    // "보기 &V"
    void printReport();  // "인쇄"

    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;

private:
    QHBoxLayout* makeFilterRow();

    hv::GridView* flex_ = nullptr;
};

}  // namespace taxinvoices
