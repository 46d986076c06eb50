#pragma once
// The trade voucher window "FRM_PE": one sales ("13") or purchase ("23") voucher, normal ("J")
// or return ("R"), is entered, saved in the editing state, confirmed and unconfirmed. A fixed-
// size modal dialog; the opener sets rPEGU, rPEJR, kPEID (blank: a new voucher) and the caption
// and shows it modally over itself; the window reads them when it is first shown.
//
// The window only binds widgets: the arithmetic, the arrays and the searches are the rules of
// vouchers/TradeVoucher.h and vouchers/VoucherMath.h.
#include "data/DocumentArrays.h"
#include "platform/Notice.h"
#include "vouchers/NumberCell.h"
#include "vouchers/VoucherChecks.h"
#include "widgets/EntryWindow.h"

#include <QDialog>
#include <QString>
#include <array>

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace hv {
class Grid;
class GridView;
}  // namespace hv

class FrmPE : public QDialog {
    Q_OBJECT
public:
    explicit FrmPE(QWidget* parent = nullptr);
    ~FrmPE() override;

    // Public values of the opener.
    QString rPEGU;        // "13" sale, "23" purchase
    QString rPEJR;        // "J" normal, "R" return
    QString kPEID;        // the voucher shown; blank for a new one; the saved id after a save
    QString call_ctcode;  // a customer text searched at the first activation

    // The windows of other subsystems that this one opens (the voucher finder of F3 and F2, the
    // price history of F1 in "단가" of a sale, the quick product dialog when nothing matches, the
    // tax-invoice window of "계산서") are entries of windowOpeners() (lookup/ui/WindowOpeners.h),
    // filled by the app layer; an entry not set makes its key or button do nothing visible.
    // "명세서" prints through the statement printers of vouchers/StatementData.h; the reduced
    // window through the two short ones of vouchers/ShortStatementData.h.

    // --- routines of the window ---
    void firstActivation();
    bool FRM_CT_FIND(QLineEdit* box);
    bool PR_LINE_FIND(int row, const QString& text);
    void PE_INIT_VOUCHER();
    void PE_RELOAD();
    void PE_SHOW_HEAD();
    void PE_SHOW_TOTALS();
    void PE_RESET_GRID();
    void PE_CLEAR_FORM();

    // --- commands ---
    void newVoucher();        // "새  전표", F5
    void saveEditing();       // "편집저장"
    void confirmVoucher();    // "확정"
    void unconfirmVoucher();  // "확정취소"
    void printStatement();    // "명세서", F11
    void handToTaxInvoice();  // "계산서", F12
    void searchVoucher();     // F3
    void pullOrderFromFinder();  // F2
    void pullOrder(const QString& orderId);
    void chooseCustomer();    // the "..." button and F1 in the customer box
    void pickDepot(int row);  // the depot look-up of a line

    // --- controls ---
    QLineEdit* txBox(int i) const { return boxes_.at(static_cast<size_t>(i)); }
    QDateTimeEdit* DTPicker1(int i) const { return dates_.at(static_cast<size_t>(i)); }
    QComboBox* Combo1() const { return combo_; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;
    QLabel* PanAmt(int i) const { return panels_.at(static_cast<size_t>(i)); }
    QLabel* Label1(int i) const { return ctLabels_.at(static_cast<size_t>(i)); }
    QLabel* LaTotalAmt() const { return totalAmt_; }
    QLabel* LaTotalQTY() const { return totalQty_; }
    QLabel* LBL_STATUS() const { return status_; }
    QLabel* LBL_MSG() const { return msg_; }
    QPushButton* Command1(int i) const { return commands_.at(static_cast<size_t>(i)); }
    QPushButton* Command2() const { return ctButton_; }
    QTimer* Timer1() const { return timer_; }

    const PE_HEAD_ARR& headArr() const { return head_; }
    const PS_LINE_ARR& lineArr() const { return lines_; }
    bool invoiced() const { return invoiced_; }

    // Keys of the cell editor (the editor's delegate hands them here): true drops the key.
    bool editorKey(int row, int col, int key, const QString& text);
    void setEditorOpen(bool open) { editorOpen_ = open; }

protected:
    // The reduced window (FrmDU) is this window with fewer controls, keys and checks.
    FrmPE(QWidget* parent, bool reduced);

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const bool reduced_ = false;
    void buildControls();
    QString stateWord() const;
    trade::VoucherKind voucherKind() const;
    bool isReturn() const;
    bool editing() const;
    void applyEditLock();
    void showNotice(const hv::Notice& notice);
    void refuseOnStoredVoucher();
    void showBalances();
    QString voucherDateText() const;
    bool post(const QString& state, bool boxOnSuccess);
    void setStatusLine(const QString& text);
    void onPayTypeChanged();
    void afterEdit(int row, int col);
    void onCurrentChanged(int row, int col);
    void leaveCell(int row, int col);
    void onGridKey(int key, Qt::KeyboardModifiers mods);
    void moveTo(int row, int col);
    void moveAfterEdit(int row, int col);
    void colourCells(int oldRow, int oldCol, int row, int col);
    void clearLine(int row);
    bool cursorMovingItself(int row, int col) const;
    void openEditorAt(int row, int col);
    QString registerProduct(const QString& typed);
    bool checkNumberCell(int row, int col, const trade::NumberCellRule& rule);

    std::array<QLineEdit*, 5> boxes_{};
    std::array<QDateTimeEdit*, 2> dates_{};
    std::array<QLabel*, 5> panels_{};
    std::array<QLabel*, 2> ctLabels_{};
    std::array<QPushButton*, 7> commands_{};
    QComboBox* combo_ = nullptr;
    QPushButton* ctButton_ = nullptr;
    hv::GridView* flex_ = nullptr;
    QLabel* totalAmt_ = nullptr;
    QLabel* totalQty_ = nullptr;
    QLabel* totalQtyCaption_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* msg_ = nullptr;
    QTimer* timer_ = nullptr;

    PE_HEAD_ARR head_;
    PS_LINE_ARR lines_;
    bool invoiced_ = false;
    bool activated_ = false;
    CursorTrail trail_;
    bool editorOpen_ = false;
    bool editorMoving_ = false;  // the cell editor was left by a key that moves the cursor itself
    QString editStartText_;      // the cell text when its editor opened
};
