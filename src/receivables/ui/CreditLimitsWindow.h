#pragma once
// Receivables against credit limits "REP_PE_55" ("채권대비 여신한도"): at the end of the picked
// month the customers with a credit limit and a receivable above 0, optionally of one member of
// staff. "보기" lists, "인쇄" hands the grid to the print preview, F12 copies it to a spreadsheet.
// One shared window, opened by the main window.
#include "widgets/WidgetForwards.h"

#include <QString>
#include <QWidget>

namespace lookup {
class StaffFilterBox;
}

namespace receivables {

class CreditLimitsWindow : public QWidget {
    Q_OBJECT
public:
    explicit CreditLimitsWindow(QWidget* parent = nullptr);

    void LIST_CREDIT_LIMITS();     // "보기"
    void PREVIEW_CREDIT_LIMITS();  // "인쇄"
    void setCurrentMonth();        // the label "일자"

    QDateEdit* RDATE() const { return date_; }
    lookup::StaffFilterBox* staff() const { return staff_; }
    QPushButton* Command1(int i) const { return cmd_[i]; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;

private:
    QString dateText() const;

    QDateEdit* date_ = nullptr;
    lookup::StaffFilterBox* staff_ = nullptr;
    QPushButton* cmd_[3] = {};
    hv::GridView* flex_ = nullptr;
};

}  // namespace receivables
