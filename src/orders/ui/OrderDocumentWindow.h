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
#include "data/DocumentArrays.h"
#include "platform/Notice.h"
#include "vouchers/NumberCell.h"
#include "widgets/EntryWindow.h"

#include <QDialog>
#include <QString>
#include <array>

class QCheckBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace hv {
class Grid;
class GridView;
}  // namespace hv

class FrmMPE : public QDialog {
    Q_OBJECT
public:
    explicit FrmMPE(QWidget* parent = nullptr);
    ~FrmMPE() override;

    // Public values of the opener.
    QString rPEGU;        // "11", "12", "21", "22"
    QString rPEJR = QStringLiteral("J");
    QString kPEID;        // the document shown; blank for a new one; the saved id after a save
    QString rPEUP;        // "N": no unit price from the price rules
    QString call_ctcode;  // a customer text searched at the first activation

    // --- routines of the window ---
    void firstActivation();
    bool FRM_CT_FIND(QLineEdit* box);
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
    void pickDepot(int row);

    // --- controls ---
    QLineEdit* txBox(int i) const { return boxes_.at(static_cast<size_t>(i)); }
    QDateTimeEdit* DTPicker1(int i) const { return dates_.at(static_cast<size_t>(i)); }
    QPushButton* Command1(int i) const { return commands_.at(static_cast<size_t>(i)); }  // 0, 1, 4, 5
    QPushButton* Command2(int i) const { return lookups_.at(static_cast<size_t>(i)); }   // 1, 2
    QLabel* Label2(int i) const { return i == 1 ? dateCaption_ : nullptr; }
    QLabel* PanAmt(int i) const { return panels_.at(static_cast<size_t>(i)); }  // 1, 2 (hidden)
    QLabel* LaTotalAmt() const { return totalAmt_; }
    QLabel* LBL_STATUS() const { return status_; }
    QLabel* LBL_MSG() const { return msg_; }
    QCheckBox* Check1() const { return check1_; }
    QTimer* Timer1() const { return timer_; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;

    const PE_HEAD_ARR& headArr() const { return head_; }
    const mPM_TERM_ARR& termsArr() const { return terms_; }
    // The user changed the document since it was loaded, saved or started.
    bool modified() const { return modified_; }

    // Keys of the cell editor (the editor's delegate hands them here): true drops the key.
    bool editorKey(int row, int col, int key, const QString& text);
    void setEditorOpen(bool open) { editorOpen_ = open; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void showNotice(const hv::Notice& notice);
    void loadDocument(const QString& id);
    void afterEdit(int row, int col);
    void onCurrentChanged(int row, int col);
    void leaveCell(int row, int col);
    void onGridKey(int key);
    void moveTo(int row, int col);
    void moveAfterEdit(int row, int col);
    void openEditorAt(int row, int col);
    void clearLine(int row);
    void priceHistory(int row);
    void checkNumberCell(int row, int col, const trade::NumberCellRule& rule);
    int vatNext() const;

    std::array<QLineEdit*, 7> boxes_{};
    std::array<QDateTimeEdit*, 3> dates_{};
    std::array<QPushButton*, 6> commands_{};
    std::array<QPushButton*, 3> lookups_{};
    std::array<QLabel*, 3> panels_{};
    QLabel* dateCaption_ = nullptr;
    QLabel* totalAmt_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* msg_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QTimer* timer_ = nullptr;
    hv::GridView* flex_ = nullptr;

    PE_HEAD_ARR head_;
    mPM_TERM_ARR terms_;
    PS_LINE_ARR lines_;
    bool invoiced_ = false;
    bool activated_ = false;
    bool modified_ = false;
    bool loading_ = false;
    CursorTrail trail_;
    bool editorOpen_ = false;
    bool editorMoving_ = false;  // the cell editor was left by an arrow key
};
