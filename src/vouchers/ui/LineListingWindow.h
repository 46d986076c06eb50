#pragma once
// The voucher line listings: by customer "FRM_PE_01" (design caption "거래처별 매출현황") and by
// product "FRM_PE_02" ("품목별 매출현황"). Lines of confirmed vouchers of kind rPEGU over a period,
// with day subtotals (by customer also voucher and customer subtotals with "전표계") and a grand
// total; F12 exports the grid, "인쇄" hands the grid to the print preview under the window's
// report key. One instance each: the opener reuses the open window and sets its values again.
//
// The first activation (once the event loop runs after the first show, when the opener has set
// its values) with an empty rPEGU makes the window the stock-move variant: its kind box chooses
// "81" to "86"; any other window keeps the box hidden.
#include "preview/ui/ReportHandOver.h"
#include "widgets/WidgetForwards.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

namespace vouchers {

class LineListingWindow : public QWidget {
    Q_OBJECT
public:
    enum class By { Customer, Product };
    explicit LineListingWindow(By by, QWidget* parent = nullptr);

    // Set by the opener.
    QString rPEGU;
    QString rPEJR;

    By by() const { return by_; }

    // "인쇄" hands the header and the grid over to the print preview (a new preview window,
    // modeless); tests put in their own shower, an empty one restores the window.
    using PreviewShower = preview::PreviewShower;
    static void setPreviewShower(PreviewShower shower);

    QLabel* Label2(int i) const { return labels_.at(static_cast<size_t>(i)); }
    QDateEdit* RDATE(int i) const { return dates_.at(static_cast<size_t>(i)); }
    QLineEdit* txBox() const { return box_; }
    QPushButton* Command1(int i) const { return buttons_.at(static_cast<size_t>(i)); }
    QPushButton* Command2() const { return lookup_; }
    QCheckBox* Check1() const { return returns_; }
    QCheckBox* Check2() const { return voucherTotals_; }  // null in the listing by product
    QComboBox* Combo1() const { return moveKind_; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;

    // The actions of the controls, as their events run them.
    void listLines();
    void printList();
    void setCurrentMonth();
    void firstActivation();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void searchBox();
    void pickBox();
    void layOut();

    By by_;
    std::vector<QLabel*> labels_;
    std::array<QDateEdit*, 2> dates_{};
    QLineEdit* box_ = nullptr;
    QPushButton* lookup_ = nullptr;
    QCheckBox* returns_ = nullptr;
    QCheckBox* voucherTotals_ = nullptr;
    QComboBox* moveKind_ = nullptr;
    QFrame* buttonPanel_ = nullptr;
    std::vector<QPushButton*> buttons_;
    hv::GridView* flex_ = nullptr;
    bool placed_ = false;
    bool activated_ = false;
};

}  // namespace vouchers
