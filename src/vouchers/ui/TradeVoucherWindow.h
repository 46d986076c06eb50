#pragma once
// The trade voucher window "FRM_PE": one sales ("13") or purchase ("23") voucher, normal ("J")
// or return ("R"), is entered, saved in the editing state, confirmed and unconfirmed. A fixed-
// size modal dialog; the opener sets rPEGU, rPEJR, kPEID (blank: a new voucher) and the caption
// and shows it modally over itself; the window reads them when it is first shown.
//
// The window only binds widgets: the arithmetic, the arrays and the searches are the rules of
// vouchers/TradeVoucher.h and vouchers/VoucherMath.h.
#include "vouchers/NumberCell.h"
#include "vouchers/VoucherChecks.h"
#include "vouchers/ui/DocumentEntryWindow.h"
#include "widgets/WidgetForwards.h"

#include <QString>
#include <array>
#include <vector>

namespace vouchers {

struct ProductHit;

class TradeVoucherWindow : public DocumentEntryWindow {
    Q_OBJECT
public:
    explicit TradeVoucherWindow(QWidget* parent = nullptr);
    ~TradeVoucherWindow() override;

    // Public values of the opener (rPEGU "13" sale, "23" purchase; kPEID and call_ctcode of the
    // base).
    QString rPEJR;        // "J" normal, "R" return

    // The windows of other subsystems that this one opens (the voucher finder of F3 and F2, the
    // price history of F1 in "단가" of a sale, the quick product dialog when nothing matches, the
    // tax-invoice window of "계산서") are entries of windowOpeners() (lookup/ui/WindowOpeners.h),
    // filled by the app layer; an entry not set makes its key or button do nothing visible.
    // "명세서" prints through the statement printers of vouchers/StatementData.h; the reduced
    // window through the two short ones of vouchers/ShortStatementData.h.

    // --- routines of the window ---
    bool FRM_CT_FIND(QLineEdit* box) override;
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
    void pickDepot(int row) override;  // the depot look-up of a line

    // --- controls ---
    QComboBox* Combo1() const { return combo_; }
    QLabel* PanAmt(int i) const { return panels_.at(static_cast<size_t>(i)); }
    QLabel* Label1(int i) const { return ctLabels_.at(static_cast<size_t>(i)); }
    QLabel* LaTotalAmt() const { return totalAmt_; }
    QLabel* LaTotalQTY() const { return totalQty_; }
    QPushButton* Command2() const { return ctButton_; }

    bool invoiced() const { return invoiced_; }

    bool editorKey(int row, int col, int key, const QString& text) override;

protected:
    // The reduced window (ReducedVoucherWindow) is this window with fewer controls, keys and checks.
    TradeVoucherWindow(QWidget* parent, bool reduced);

    void afterEdit(int row, int col) override;
    void leaveCell(int row, int col) override;
    bool lineKey(int key, int row, int col) override;
    bool headerKey(QObject* watched, QKeyEvent* event) override;

private:
    const bool reduced_ = false;
    void activate();
    void buildControls();
    void buildHeader();
    void buildFoot();
    vouchers::VoucherKind voucherKind() const;
    bool isReturn() const;
    void refuseOnStoredVoucher();
    void prepareCustomerPicker(lookup::CustomerPicker& w) const;
    void showPickedCustomer(const lookup::CustomerPicker& w);
    void showBalances();
    QString voucherDateText() const;
    bool post(const QString& state, bool boxOnSuccess);
    void onPayTypeChanged();
    bool cursorMovingItself(int row, int col);
    QString registerProduct(const QString& typed);
    // The pieces of PR_LINE_FIND: the line emptied for the product searched; nothing found (true
    // when the look-up opens on the typed text); one product found, or the look-up's pick, into
    // the line with its memo; the line's price (and stock) for its product.
    void resetProductLine(int row);
    bool lookUpMissingProduct(int row, const QString& text);
    void takeProductHit(int row, const vouchers::ProductHit& h);
    void pickLineProduct(int row, const QString& text, const std::vector<vouchers::ProductHit>& hits);
    void setLineMemo(int row, const QString& bcode, const QString& mg);
    void priceProductLine(int row);

    std::array<QLabel*, 5> panels_{};
    std::array<QLabel*, 2> ctLabels_{};
    QComboBox* combo_ = nullptr;
    QPushButton* ctButton_ = nullptr;
    QLabel* totalAmt_ = nullptr;
    QLabel* totalQty_ = nullptr;
    QLabel* totalQtyCaption_ = nullptr;
};
// Its form name, kept so that a search for it lands here.
using FrmPE = TradeVoucherWindow;

// Opens the voucher `id` (empty: a new one) of the kind and variant in a modal voucher window
// titled `caption` over `parent`.
void openTradeVoucher(QWidget* parent, const QString& caption, const QString& gu, const QString& jr, const QString& id);

}  // namespace vouchers
