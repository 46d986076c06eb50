#pragma once
// The uninvoiced voucher-line report window "매출 세금계산서 미처리계산서" / "매입 세금계산서
// 미처리계산서" (FRM_TM_03). The opener sets the caption and rPEGU. "보기 &V" lists the
// uninvoiced lines of the period (and customer) with the row "[총합계]", the date and voucher of
// one voucher's lines shown once; "인쇄" prints the same selection through "DR_TM2"; F12 copies
// the grid to a spreadsheet; a click on "일자" sets the current month. Enter in the customer box
// searches; a customer found lists at once.
#include "widgets/WidgetForwards.h"

#include <QString>
#include <QWidget>

namespace taxinvoices {

class UninvoicedReportWindow : public QWidget {
    Q_OBJECT
public:
    explicit UninvoicedReportWindow(QWidget* parent = nullptr);

    QString rPEGU;  // "13" sales, "23" purchases

    void listLines();    // "보기 &V"
    void printReport();  // "인쇄"
    void setCurrentMonth();

    QDateEdit* RDATE(int i) const { return i == 0 ? from_ : to_; }
    QLineEdit* txBox() const { return box_; }
    QPushButton* Command1(int i) const { return cmd_[i]; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;

private:
    QHBoxLayout* makeFilterRow();

    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QLineEdit* box_ = nullptr;
    QPushButton* cmd_[3] = {};
    hv::GridView* flex_ = nullptr;
};

}  // namespace taxinvoices
