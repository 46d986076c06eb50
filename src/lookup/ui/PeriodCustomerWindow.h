#pragma once
// The frame of the report windows on a period and one customer or all: the period RDATE(0) ..
// RDATE(1), the customer box txBox with the filter that keeps its code, and the buttons
// Command1 "보기", "닫기", "인쇄".
#include "widgets/ReportPeriod.h"
#include "widgets/WidgetForwards.h"

#include <QWidget>
#include <functional>

namespace lookup {

class CustomerFilter;

class PeriodCustomerWindow : public QWidget {
    Q_OBJECT
public:
    QDateEdit* RDATE(int i) const { return i == 0 ? from_ : to_; }
    QLineEdit* txBox() const { return box_; }
    QPushButton* Command1(int i) const { return cmd_[i]; }
    CustomerFilter* customer() const { return customer_; }

    // This month up to today (what a click on the label "일자" does where it is a button).
    void setCurrentMonth();

protected:
    using QWidget::QWidget;

    // Adds to `row` the period (a range) and the customer filter after it; a customer found by
    // Enter runs `view` and moves the focus on. Returns the period strip.
    hv::PeriodStrip addPeriodAndCustomer(QBoxLayout* row, const std::function<void()>& view);

    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QLineEdit* box_ = nullptr;
    CustomerFilter* customer_ = nullptr;
    QPushButton* cmd_[3] = {};
};

}  // namespace lookup
