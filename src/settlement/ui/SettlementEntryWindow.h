#pragma once
// The settlement entry window: "매출정산(수금)" (rACGU "15", receipts from a customer) and
// "매입정산(지불)" (rACGU "25", payments to a supplier) are one window told apart by its kind.
// A voucher is entered one line at a time: each "저장" writes the line of the selected means
// tab at once and reloads the voucher with its settled amount and the customer's balance.
// The opener sets rACGU, kACID (blank: a new voucher) and the caption, and shows the window.
//
// The window only binds widgets; the records, checks and writes are settlement/SettlementEntry.h.
#include "platform/Notice.h"
#include "settlement/SettlementEntry.h"
#include "widgets/WidgetForwards.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace settlement {

class SettlementEntryWindow : public QDialog {
    Q_OBJECT
public:
    explicit SettlementEntryWindow(QWidget* parent = nullptr);
    ~SettlementEntryWindow() override;

    // Public values of the opener.
    QString rACGU = settlement::kReceipt;
    QString kACID;

    static QString captionFor(const QString& kind);  // "매출정산(수금)" / "매입정산(지불)"

    // The finder of the sales voucher a receipt is linked to: the picked voucher id, "" when
    // closed without a pick. Without one the window's own finder "수금연결 매출전표찾기" opens.

    // --- routines ---
    void firstActivation();
    void NEW_AC_VOUCHER();
    void LOAD_AC_VOUCHER(const QString& id);
    void CLEAR_AC_INPUT();
    void LOAD_AC_LINE(int row);
    void DELETE_AC_LINE();

    // --- commands ---
    void newVoucher();  // "새  전표"
    void saveLine();    // "저장"
    void addLine();     // "순번추가": asks before it clears a line typed and not saved
    void chooseCustomer();     // "..." and F1 in the customer box
    void confirmCustomer();    // Enter in the customer box
    void chooseBillKind();     // "..." of the bill tab
    void chooseBankAccount();  // "..." of the deposit tab
    void findDepositAccount(); // Enter in the deposit account box
    void linkSalesVoucher();   // "[매출 전표찾기]"
    // The header controls are left: 0 the date, 1 the customer, 2 the person in charge. A saved
    // voucher asks and writes the change; false keeps the focus in the control.
    bool headerLeft(int control);

    // --- controls ---
    QLineEdit* txBox(int i) const { return tx_.at(static_cast<size_t>(i)); }
    QDateEdit* DTPicker1() const { return date_; }
    QLabel* PanAmt(int i) const { return pan_.at(static_cast<size_t>(i)); }
    QLabel* LBL_STATUS() const { return status_; }
    QLabel* LBL_MSG() const { return msg_; }
    QLabel* ACPEID0() const { return peid_; }
    QPushButton* ACPEID1() const { return peidLink_; }
    QTabWidget* TabOne1() const { return tabs_; }
    // Box i of tab t.
    QLineEdit* SuBox(int tab, int i) const;
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;
    QPushButton* Command1(int i) const { return cmd1_.at(static_cast<size_t>(i)); }
    QPushButton* Command2(int i) const { return cmd2_.at(static_cast<size_t>(i)); }
    QTimer* Timer1() const { return timer_; }
    QString kACNO() const { return kACNO_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QGridLayout* buildHeader();
    void addBalancePanels(QGridLayout* head);
    void buildLines();
    void buildTabBox();
    QHBoxLayout* buildButtons();
    void buildTabs();
    std::vector<QLineEdit*> addMeansBoxes(QWidget* page, const settlement::Means& m);
    void limitMeansBoxes(const std::vector<QLineEdit*>& arr, const settlement::Means& m);
    void setStatusLine(const QString& text, int ms = 5000);
    void showFailure(const QString& description);
    void showOutcomeFailure(const settlement::WriteOutcome& out);
    bool closed() const;
    void boxKey(int tab, int i, int key);
    void onTabChanging(int index);
    void setLineLock(bool automatic);
    void clearLineBoxes();
    void prepareNewLine();
    QStringList lineBoxTexts(int tab) const;
    // The line boxes hold what no save has stored: text typed into a new line, or a line loaded
    // for change whose boxes now differ from what was loaded.
    bool lineTyped() const;
    QString dateText() const;

    std::vector<QLineEdit*> tx_;
    QDateEdit* date_ = nullptr;
    std::vector<QLabel*> pan_;
    QLabel* status_ = nullptr;
    QLabel* msg_ = nullptr;
    QLabel* peid_ = nullptr;
    QPushButton* peidLink_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::vector<std::vector<QLineEdit*>> boxes_;
    hv::GridView* flex_ = nullptr;
    std::vector<QPushButton*> cmd1_;
    std::vector<QPushButton*> cmd2_;
    QTimer* timer_ = nullptr;

    QString kACNO_;
    QStringList loadedLine_;   // the boxes of the line loaded for change, as loaded
    settlement::AcLine head_;  // the header last loaded: AC_PDATE, AC_CTCODE, AC_CTNAME, AC_CTMAN
    QString builtFor_;         // the kind the tabs were built for
    int currentTab_ = 0;
    bool activated_ = false;
    bool guard_ = false;
};
// Its form name, kept so that a search for it lands here.
using FrmPyUnit = SettlementEntryWindow;

}  // namespace settlement
