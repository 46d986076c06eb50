#pragma once
// The order-document window "FRM_mPE": one estimate ("11"), sales order ("12"), purchase request
// ("21") or purchase order ("22") is entered, changed, saved and printed. A fixed-size modal
// dialog; the opener (the order-document list) sets the caption, rPEGU, rPEJR and kPEID (blank:
// a new document) and shows it; the window reads them when it is first shown.
//
// The window only binds widgets: the arrays, checks and save are orders/OrderDocument.h, the
// print orders/OrderPrint.h, the line arithmetic and searches vouchers/TradeVoucher.h. The
// document finder of F2 (link a source) and F3 (search and copy) and the price history of F1 in
// the unit price are entries of windowOpeners(); an entry not set makes its key do nothing.
#include "vouchers/NumberCell.h"
#include "vouchers/ui/DocumentEntryWindow.h"
#include "widgets/WidgetForwards.h"

#include <QString>
#include <array>

namespace orders {

class OrderDocumentWindow : public vouchers::DocumentEntryWindow {
    Q_OBJECT
public:
    explicit OrderDocumentWindow(QWidget* parent = nullptr);
    ~OrderDocumentWindow() override;

    // Public values of the opener (rPEGU "11", "12", "21", "22"; kPEID and call_ctcode of the
    // base).
    QString rPEJR = QStringLiteral("J");
    QString rPEUP;        // "N": no unit price from the price rules

    // --- routines of the window ---
    bool FRM_CT_FIND(QLineEdit* box) override;
    bool FIND_MPE_PRODUCT(int row, const QString& text);
    void INIT_MPE_DOC();
    void RELOAD_MPE_DOC();
    void SHOW_MPE_HEAD();
    void RESET_MPE_GRID();
    void CLEAR_MPE_BOXES();
    void SUM_MPE_TOTALS();

    // --- commands ---
    void newDocument();    // "새  전표"
    void saveDocument();   // "저장"
    void printDocument();  // "인쇄"
    void linkSource();     // F2: an estimate into a sales order, a request into a purchase order
    void searchAndCopy();  // F3
    void chooseCustomer(); // "..." of the customer, F1 in its box
    void chooseStaff();    // "..." of the staff member, F1 in its box
    void pickDepot(int row) override;

    // --- controls (Command1: 0, 1, 4, 5) ---
    QPushButton* Command2(int i) const { return lookups_.at(static_cast<size_t>(i)); }   // 1, 2
    QLabel* Label2(int i) const { return i == 1 ? dateCaption_ : nullptr; }
    QLabel* PanAmt(int i) const { return panels_.at(static_cast<size_t>(i)); }  // 1, 2 (hidden)
    QLabel* LaTotalAmt() const { return totalAmt_; }
    QCheckBox* Check1() const { return check1_; }

    const mPM_TERM_ARR& termsArr() const { return terms_; }
    // The user changed the document since it was loaded, saved or started.
    bool modified() const { return modified_; }

    bool editorKey(int row, int col, int key, const QString& text) override;

protected:
    void afterEdit(int row, int col) override;
    void leaveCell(int row, int col) override;
    bool lineKey(int key, int row, int col) override;
    bool headerKey(QObject* watched, QKeyEvent* event) override;

private:
    void activate();
    void buildControls();
    void buildHeader();
    void loadDocument(const QString& id);
    void takeDocument(const QString& id);
    void enterInBox(QLineEdit* box);
    void showPickedCustomer(const lookup::CustomerPicker& w);
    void priceHistory(int row);
    void checkNumberCell(int row, int col, const vouchers::NumberCellRule& rule);

    std::array<QPushButton*, 3> lookups_{};
    std::array<QLabel*, 3> panels_{};
    QLabel* dateCaption_ = nullptr;
    QLabel* totalAmt_ = nullptr;
    QCheckBox* check1_ = nullptr;

    mPM_TERM_ARR terms_;
    bool modified_ = false;
    bool loading_ = false;
};
// Its form name, kept so that a search for it lands here.
using FrmMPE = OrderDocumentWindow;

}  // namespace orders
