#pragma once
// Receivable and payable status "REP_PE_50" ("매출채권현황" for side "13", "매입채무현황" for
// "23"). The opener sets rPEGU and the caption before the window is shown. "보기" lists every
// customer's month-end balance with the two months before it; a double-click on a customer
// opens that customer's ledger of the side from the chosen month; "인쇄" prints the grid.
#include "widgets/WidgetForwards.h"

#include <QString>
#include <QWidget>

namespace receivables {

class ReceivableStatusWindow : public QWidget {
    Q_OBJECT
public:
    explicit ReceivableStatusWindow(QWidget* parent = nullptr);

    QString rPEGU = QStringLiteral("13");

    void showStatus();           // "보기"
    void print();                // "인쇄"
    void openLedger(int row);    // a double-click
    void resetMonth();           // a click on "일자"
    QStringList previewHead() const;

    QDateEdit* RDATE() const { return month_; }
    QComboBox* Combo1() const { return group_; }
    QCheckBox* Check1() const { return zero_; }
    QPushButton* Command1(int i) const { return cmd_[i]; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QHBoxLayout* buildFilters();
    void buildGrid();
    void writeHeadings();

    QDateEdit* month_ = nullptr;
    QComboBox* group_ = nullptr;
    QCheckBox* zero_ = nullptr;
    QPushButton* cmd_[3] = {};
    hv::GridView* flex_ = nullptr;
    QString groupText_;  // of the last "보기", for the print header
    bool loaded_ = false;
};

}  // namespace receivables
