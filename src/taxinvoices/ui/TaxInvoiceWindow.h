#pragma once
// The tax invoice windows "FRM_TMIN" (sales, "매출세금계산서 - 영업") and "FRM_TMOT" (purchases,
// "매입세금계산서 - 영업"): one modal window told apart by its kind, showing one invoice as a
// facsimile of the paper form. The sales window has the own company on the supplier side, the
// purchase window the counterparty.
//
// The opener sets the public values and shows the window: FID (a saved invoice, "" for a new
// one), TMGU ("TMS" made from voucher lines, "TMT" general), CTCODE, TMAMT, TMTAX, TMCY. A new
// linked invoice takes the line keys of gTMLineKeys on its first activation and empties the list,
// so that a later window never works on keys left from an earlier hand-over. The tax-class box
// starts on the class of the first handed line; from a hand-over of taxable and exempt lines the
// invoice takes the lines of the class the box shows (taxinvoices/InvoiceLines.h), its totals and
// item rows those lines', and says how many of the others stay uninvoiced.
//
// The window only binds widgets; the boxes' rules, the check and the save are those of
// taxinvoices/TaxInvoiceForm.h and taxinvoices/TaxInvoiceSave.h. The date box besides refuses, as
// it is typed, a key that makes a date that can no longer be one (widgets/DateTyping.h).
#include "taxinvoices/InvoiceLines.h"
#include "taxinvoices/TaxInvoiceForm.h"
#include "taxinvoices/TaxInvoiceRecord.h"
#include "widgets/WidgetForwards.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>

namespace taxinvoices {

class TaxInvoiceWindow : public QDialog {
    Q_OBJECT
public:
    explicit TaxInvoiceWindow(bool salesWindow, QWidget* parent = nullptr);
    ~TaxInvoiceWindow() override;

    // Public values of the opener.
    QString FID;
    QString TMGU = taxinvoices::kGeneral;
    QString CTCODE, TMAMT, TMTAX, TMCY;

    bool salesWindow() const { return sales_; }
    QLineEdit* Text1(int box) const { return boxes_[static_cast<size_t>(box)]; }
    QComboBox* Combo1() const { return combo_; }
    QLabel* LBL_TMID() const { return lblId_; }
    QLabel* LBL_CTCOUNT() const { return lblCount_; }
    QLabel* modeLabel() const { return lblMode_; }   // Label3(37): "영업연계" / "일반등록"
    QLabel* claimToggle() const { return lblToggle_; }  // Label3(38)
    QPushButton* lookupButton() const { return lookup_; }
    QPushButton* deleteButton() const { return delete_; }  // the purchase window's "삭제", no action
    QPushButton* saveButton() const { return save_; }
    QPushButton* printButton() const { return print_; }
    const taxinvoices::TaxInvoiceForm& form() const { return form_; }
    const QStringList& lineKeys() const { return lineKeys_; }

    // TM_INIT and TM_DISPLAY; run by the first activation.
    void firstActivation();
    // Commands.
    void saveInvoice();     // "저장"
    void printInvoice();    // "인쇄"
    void chooseCustomer();  // "..." and F1 in box 6
    void toggleClaim();     // the click on "☞ (청구/영수 클릭)"

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void makeBoxes();
    QHBoxLayout* makeHead();
    QWidget* partyBlock(bool own);
    QFrame* makeSums();
    QFrame* makeItems();
    QFrame* makeTotals();
    QHBoxLayout* makeButtons();
    void boxKeyPressed(int box, int key, const QString& text, bool* consumed);
    void boxKeyReleased(int box, int key);
    void fillCounterparty(const QString& code);
    void classChosen(const QString& item);
    void takeClassLines();
    void printPurchase();

    bool sales_;
    bool activated_ = false;
    bool dateFresh_ = false;       // the date box was entered or clicked and nothing typed since
    taxinvoices::TaxInvoiceForm form_;
    taxinvoices::Record record_{};
    QStringList lineKeys_;
    taxinvoices::HandedLines handed_;  // a new linked invoice's hand-over, as stored
    bool handedItemRows_ = false; // the hand-over brought item rows (else one combined row)
    std::array<QLineEdit*, taxinvoices::kBoxes> boxes_{};
    QComboBox* combo_ = nullptr;
    QLabel* lblId_ = nullptr;
    QLabel* lblCount_ = nullptr;
    QLabel* lblMode_ = nullptr;
    QLabel* lblToggle_ = nullptr;
    QPushButton* lookup_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* close_ = nullptr;
};
// Its form name, kept so that a search for it lands here.
using FrmTm = TaxInvoiceWindow;

}  // namespace taxinvoices
