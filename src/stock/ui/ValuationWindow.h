#pragma once
// "재고평가하기" (FRM_IValuation): the first-in-first-out valuation as a small modal dialog. The
// opener sets GUBUN (the cost basis; "3" first in, first out), SDATE and EDATE (the period,
// "YYYY-MM-DD") before showing it. "평가하기" values the products of the chosen group (all when
// the box is empty), or only those with an issue in the period, showing the product being valued
// and two progress bars; one opening allows one run. The closing message says what went through.
#include "widgets/WidgetForwards.h"

#include <QDialog>
#include <QString>

namespace stock {

class ValuationWindow : public QDialog {
    Q_OBJECT
public:
    explicit ValuationWindow(QWidget* parent = nullptr);

    QString GUBUN;  // cost basis: "3" first in, first out
    QString SDATE;  // period start "YYYY-MM-DD"
    QString EDATE;  // period end "YYYY-MM-DD"

    // "평가하기": runs the valuation when GUBUN is "3", else does nothing.
    void RUN_FIFO_VALUATION();

    QComboBox* Combo1() const { return group_; }
    QCheckBox* Check1() const { return periodOnly_; }
    QProgressBar* ProgressBar1() const { return issues_; }
    QProgressBar* ProgressBar2() const { return products_; }
    QLabel* Label1(int i) const { return labels_[i]; }
    QPushButton* Command1() const { return run_; }
    QPushButton* Command2() const { return close_; }

    // Closing is refused while a run is going (its repaints let the close box through).
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QComboBox* group_ = nullptr;
    QCheckBox* periodOnly_ = nullptr;
    QProgressBar* products_ = nullptr;
    QProgressBar* issues_ = nullptr;
    QLabel* labels_[3] = {};
    QPushButton* run_ = nullptr;
    QPushButton* close_ = nullptr;
    bool loaded_ = false;
    bool running_ = false;
};

}  // namespace stock
