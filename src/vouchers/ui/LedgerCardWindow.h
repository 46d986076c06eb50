#pragma once
// The customer ledger card window "FRM_PE_CARD" (caption "거래 현황 카드"): one customer's
// receivable ledger of a period with a running balance, printed onto the customer's ledger card
// by the card print, and the reset of the customer's printed marks.
//
// The print and the reset act on the customer of the last view (the one the grid and the
// customer block show), not on whatever the customer box says when the button is clicked; the
// reset names that customer in its question and reports a failed transaction as a failure.
//
// The card print ("Print_CTCard") is handed in by the program: it draws the rows of the job's
// grid, marks what it printed and writes the next start line into Text1. While it is unset,
// "인쇄" stays disabled.
#include "vouchers/LedgerCard.h"
#include "widgets/WidgetForwards.h"

#include <QDate>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace lookup {
class CustomerFilter;
}

namespace vouchers {

class LedgerCardWindow : public QDialog {
    Q_OBJECT
public:
    explicit LedgerCardWindow(QWidget* parent = nullptr);

    // Set by an opener before the window is shown.
    QString rCTCODE;
    QString rPEGU = QStringLiteral("13");

    struct CardPrintJob {
        QStringList head;      // CARD_HEAD_ARR
        QStringList position;  // CARD_POS_ARR
        int left = 0;          // margins in twips
        int top = 0;
        int startLine = 0;
        int copies = 0;
    };
    using CardPrinter = std::function<void(LedgerCardWindow& window, const CardPrintJob& job)>;
    static void setCardPrinter(CardPrinter printer);

    QDateEdit* RDATE(int i) const { return dates_.at(static_cast<size_t>(i)); }
    QLineEdit* txBox() const { return box_; }
    lookup::CustomerFilter* customer() const { return customer_; }
    QPushButton* Command1(int i) const { return buttons_.at(static_cast<size_t>(i)); }
    QPushButton* Command2() const { return lookup_; }
    QPushButton* Command3() const { return reset_; }
    QCheckBox* SelectCK() const { return selectAll_; }
    QLineEdit* Text1() const { return startLine_; }
    QLineEdit* Text2() const { return copies_; }
    QLineEdit* txtSpace(int i) const { return margins_.at(static_cast<size_t>(i)); }
    QLabel* LaCTMISU() const { return balance_; }
    QLabel* LaCTNAME() const { return info_[0]; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;

    // The customer the grid shows (empty before the first view).
    QString shownCode() const { return shown_.code; }

    // The actions of the controls, as their events run them.
    void INIT_CARD_WINDOW();
    void LOAD_CARD_CUSTOMER(const QString& code);
    void LOAD_CARD_LINE();
    void SHOW_CARD_ROWS();
    void PRINT_CARD();
    void resetCard();
    void selectAll(bool ticked);
    void setCurrentMonth();
    void storeCopies();
    void storeMargin(int i);
    void toggleTick(int row);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString boxCode() const;
    void showCustomer(const CardCustomer& c);
    void pickCustomer();
    void searchCustomer();  // what a customer found by Enter runs
    void buildPeriodAndCustomer();
    void buildButtons();
    void buildBalance();
    void buildCustomerBlock();
    void buildPrintRow();
    void buildGrid();

    std::vector<QLabel*> periodLabels_;  // "-", "일  자", "거래처"
    std::array<QDateEdit*, 2> dates_{};
    QLineEdit* box_ = nullptr;
    lookup::CustomerFilter* customer_ = nullptr;  // the code behind the box
    QPushButton* lookup_ = nullptr;
    QFrame* buttonPanel_ = nullptr;
    std::array<QPushButton*, 3> buttons_{};
    QLabel* balance_ = nullptr;
    std::array<QLabel*, 8> info_{};  // name, ceo, regNo, staff, phone, fax, address, zone
    QPushButton* reset_ = nullptr;
    QCheckBox* selectAll_ = nullptr;
    QLineEdit* startLine_ = nullptr;
    QLineEdit* copies_ = nullptr;
    std::array<QLineEdit*, 2> margins_{};
    hv::GridView* flex_ = nullptr;
    CardCustomer shown_;
    CardCustomer chosen_;
    bool placed_ = false;
};
// Its form name, kept so that a search for it lands here.
using FrmPeCard = LedgerCardWindow;

}  // namespace vouchers
