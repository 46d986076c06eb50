#pragma once
// The six-way summary of sales ("13", "영업 집계현황") or purchases ("23", "구매 집계현황"):
// one grid per tab, filled by "보기" for the period, the product class and the VAT switch; a
// right click on the customer column of tabs 2, 3 and 4 opens a box over the cell whose Enter
// narrows that tab to customer names containing the text ("보기" drops it again). F12 copies the
// current tab's grid; "인쇄" prints the current tab as its last view chose it (period, class,
// VAT switch and customer text kept with the grid), the pickers as they stand for a tab never
// viewed, and nothing for a tab whose view failed.
#include "analysis/SalesSummary.h"
#include "analysis/ui/ShownView.h"
#include "widgets/WidgetForwards.h"

#include <QString>
#include <QWidget>
#include <array>

namespace analysis {

class SalesSummaryWindow : public QWidget {
    Q_OBJECT
public:
    explicit SalesSummaryWindow(const QString& kind, QWidget* parent = nullptr);

    const QString rPEGU;

    void view();   // "보기": the current tab without a customer text
    void print();  // "인쇄": the current tab
    // The customer box of the current tab, opened over the cell (row, col) when col is the tab's
    // customer column; false when it is not.
    bool openCustomerBox(int row, int col);
    // Enter in the customer box: the current tab narrowed to names containing the text.
    void applyCustomerText(const QString& text);

    QDateEdit* RDATE(int i) const { return date_[i]; }
    QComboBox* Combo1() const { return combo_; }
    QCheckBox* chkTAX() const { return tax_; }
    QTabWidget* TabOne1() const { return tabs_; }
    hv::GridView* FLEX(int i) const { return flex_[static_cast<size_t>(i)]; }
    QLineEdit* SerchWhere() const { return search_; }
    QLabel* LBL_MSG() const { return msg_; }
    QPushButton* Command1(int i) const { return cmd_[i]; }
    hv::Grid& grid(int tab) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHBoxLayout* buildFilters();
    void buildTabs();
    SummaryTab currentTab() const;
    SummaryFilter filter() const;
    void viewWith(const SummaryFilter& f);
    int customerColumn(SummaryTab tab) const;

    QDateEdit* date_[2] = {};
    QComboBox* combo_ = nullptr;
    QCheckBox* tax_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::array<hv::GridView*, 6> flex_{};
    QLineEdit* search_ = nullptr;
    QLabel* msg_ = nullptr;
    QTimer* timer_ = nullptr;
    QPushButton* cmd_[3] = {};
    std::array<ShownView<SummaryFilter>, 6> shown_{};  // what each tab's grid shows
};

}  // namespace analysis
