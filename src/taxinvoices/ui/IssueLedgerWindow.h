#pragma once
// The tax invoice issue ledger window "매출 계산서발행 대장" / "매입 계산서발행 대장" (FRM_TM_02).
// The opener sets the caption and rPEGU. "조회" lists the own company's invoices of the kind
// issued in the period (and to the customer) with the row "[합계]"; a double-click opens an
// invoice in the tax-invoice window, "신규" a new general invoice; "삭제" deletes the clicked
// invoice and releases its voucher lines; "인쇄" prints the ledger through "DR_TM1", and in the
// sales ledger its right button offers the ticked invoices to the invoice print.
#include "widgets/WidgetForwards.h"

#include <QString>
#include <QWidget>

namespace taxinvoices {

class IssueLedgerWindow : public QWidget {
    Q_OBJECT
public:
    explicit IssueLedgerWindow(QWidget* parent = nullptr);

    QString rPEGU;  // "13" sales, "23" purchases

    void listInvoices();  // TM_LIST_LOAD, "조회"
    void clickRow(int row, int col);
    void openInvoice(int row);  // a double-click
    void newInvoice();          // "신규"
    void deleteSelected();      // "삭제"
    void printLedger();         // "인쇄"
    // The ids of the ticked invoices as the invoice print takes them (one "" when none).
    QStringList tickedIds() const;
    void popUpInvoicePrint(const QPoint& globalPos);  // the right button on "인쇄", sales only
    void setCurrentMonth();                           // a double-click on "일자"
    bool FRM_CT_FIND(QLineEdit* box);
    void chooseCustomer();  // "..." or F1

    QString selectedId() const { return selected_; }
    QDateEdit* RDATE(int i) const { return i == 0 ? from_ : to_; }
    QLineEdit* txBox() const { return box_; }
    QPushButton* Command1(int i) const { return cmd_[i]; }
    QLabel* LBL_MSG() const { return msg_; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHBoxLayout* makeFilterRow();
    void makeGrid();
    void setMessage(const QString& text);

    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QLineEdit* box_ = nullptr;
    QPushButton* cmd_[5] = {};
    QWidget* dateLabel_ = nullptr;
    QLabel* msg_ = nullptr;
    QTimer* timer_ = nullptr;
    hv::GridView* flex_ = nullptr;
    QString selected_;
};

}  // namespace taxinvoices
