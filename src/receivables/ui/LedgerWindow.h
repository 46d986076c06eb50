#pragma once
// What the customer ledger "REP_PE_51" and the combined ledger "REP_PE_53" windows share: the
// period, the customer box with its look-up and search, the customer block, "보기" / "닫기" /
// "인쇄", the closing balance and the grid (F12 exports it). The hand-over values are read when
// the window is first shown; a hand-over to a window already shown takes the new values at once
// and, when the ledger was built before, builds it again for them.
#include "receivables/LedgerSheet.h"
#include "lookup/ui/PeriodCustomerWindow.h"
#include "widgets/WidgetForwards.h"

#include <QString>

namespace receivables {

struct LedgerColumn;
struct LedgerCustomer;

class LedgerWindow : public lookup::PeriodCustomerWindow {
    Q_OBJECT
public:
    // Set by the opener before the window is shown.
    QString rDATEMM;  // period start "YYYY-MM-DD" or a month "YYYY-MM" ("" the first of the current month)
    QString rPEGU;    // the side
    QString rCTCODE;  // "code name" ("" none)

    // The hand-over of a report's double-click.
    void handOver(const QString& dateMM, const QString& peGu, const QString& ctCode);

    void build();               // "보기"
    void print();               // "인쇄"
    void pickCustomer();        // "..." and F1
    void searchCustomer();      // Enter in the customer box
    QStringList previewHead() const;
    // The report key ("REP_PE_51" or "REP_PE_53"), which chooses the print's page layout; the
    // object name may differ (the shared instance of the drill-downs has a name of its own).
    QString reportKey() const { return key_; }

    QLabel* LaCTNAME() const { return name_; }
    QLabel* LaCTMISU() const { return balance_; }
    QLabel* balanceCaption() const { return balanceCaption_; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;

protected:
    LedgerWindow(const QString& objectName, const std::vector<LedgerColumn>& columns, QWidget* parent);
    // The ledger of the period for the code, and the window's caption and balance caption for the
    // side the window holds.
    virtual LedgerView read(const QString& code, const QString& from, const QString& to) const = 0;
    virtual QString caption() const = 0;
    virtual QString balanceText() const = 0;

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHBoxLayout* buildFilters();
    QGridLayout* buildCustomerBlock();
    void buildGrid(const std::vector<LedgerColumn>& columns);

    void load();  // the values handed over to the controls
    void showCustomer(const QString& code);

    QLabel* name_ = nullptr;
    QLabel* ceo_ = nullptr;
    QLabel* phone_ = nullptr;
    QLabel* fax_ = nullptr;
    QLabel* address_ = nullptr;
    QLabel* balanceCaption_ = nullptr;
    QLabel* balance_ = nullptr;
    hv::GridView* flex_ = nullptr;
    QString key_;
    bool loaded_ = false;
    bool built_ = false;
};

}  // namespace receivables
