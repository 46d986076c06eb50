#pragma once
// The receivable aging "REP_PE_54" ("거래처별 채권연령분석"): the customers' receivables at the end
// of the picked month in monthly buckets, receipts paid in oldest first, the open buckets marked.
// "보기" lists, "인쇄" hands the grid to the print preview, F12 copies it to a spreadsheet, a
// double-click on a customer opens its sales ledger (receivables/ui/ReceivableOpeners.h). One
// shared window, opened by the main window.
#include "receivables/ReceivableAging.h"
#include "widgets/WidgetForwards.h"

#include <QString>
#include <QWidget>
#include <vector>

namespace lookup {
class StaffFilterBox;
}

namespace receivables {

class ReceivableAgingWindow : public QWidget {
    Q_OBJECT
public:
    explicit ReceivableAgingWindow(QWidget* parent = nullptr);

    void INIT_AGING();
    void FILL_AGING();     // "보기"
    void PREVIEW_AGING();  // "인쇄"
    void setFirstOfMonth();
    void openLedger(int row);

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
    std::vector<AgingRow> rows_;  // the customer rows of the last "보기"
};

}  // namespace receivables
