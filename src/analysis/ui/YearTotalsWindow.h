#pragma once
// The yearly totals by customer (REP_PE_YEAR_01, "연간입출 집계(거래처별)": sales or purchases)
// and by product (REP_PE_YEAR_02, "연간매출 집계(품목별)": sales amounts or quantities), month by
// month on the page "연간별" and by quarter on "분기별". "보기", F5 and Enter in the customer or
// product box fill the current page; F12 copies its grid; "인쇄" prints the monthly layout for
// the year and filters of the current page's last view (the pickers as they stand for a page
// never viewed; nothing for a page whose view failed). The box's filter is the code that its
// search or look-up returned, kept with the window until the box is typed into again.
#include "analysis/CustomerYearTotals.h"
#include "analysis/ProductYearTotals.h"
#include "analysis/ui/ShownView.h"
#include "widgets/WidgetForwards.h"

#include <QString>
#include <QWidget>
#include <array>

namespace lookup {
class CustomerFilter;
}

namespace analysis {

class YearTotalsWindow : public QWidget {
    Q_OBJECT
public:
    enum class Report { ByCustomer, ByProduct };
    explicit YearTotalsWindow(Report report, QWidget* parent = nullptr);

    void view();         // "보기"
    void print();        // "인쇄"
    bool searchBox();    // Enter in the box: the search, then the view; false when nothing was found
    void pickFromList(); // "..."
    void setThisYear();  // the labels

    // The code the box's search or look-up returned; "" when the box holds none.
    QString boxCode() const;

    QDateEdit* RDATE() const { return year_; }
    QLineEdit* txBox() const { return box_; }
    QComboBox* Combo1() const { return combo_; }
    QCheckBox* Check1() const { return quantities_; }
    QRadioButton* Option1(int i) const { return option_[i]; }
    QPushButton* Command1(int i) const { return cmd_[i]; }
    QTabWidget* TabOne1() const { return tabs_; }
    hv::GridView* FLEX(int i) const { return flex_[static_cast<size_t>(i)]; }
    hv::Grid& grid(int page) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QHBoxLayout* buildFilters();
    void buildTabs();
    bool quarters() const;
    CustomerYearFilter customerFilter() const;
    ProductYearFilter productFilter() const;
    // Takes the code of what the search or look-up just wrote into the box.
    void keepBoxCode();

    Report report_;
    QDateEdit* year_ = nullptr;
    QLineEdit* box_ = nullptr;
    QComboBox* combo_ = nullptr;
    QCheckBox* quantities_ = nullptr;
    QRadioButton* option_[2] = {};
    QPushButton* cmd_[4] = {};
    QTabWidget* tabs_ = nullptr;
    std::array<hv::GridView*, 2> flex_{};
    QString code_;                                // the product's
    lookup::CustomerFilter* customer_ = nullptr;  // the customer report's box
    // The filters of a view; the text kept with it is the customer report's sales or purchase
    // choice.
    struct YearFilters {
        CustomerYearFilter customer;
        ProductYearFilter product;
    };
    std::array<ShownView<YearFilters>, 2> shown_{};  // what each page's grid shows
};

}  // namespace analysis
