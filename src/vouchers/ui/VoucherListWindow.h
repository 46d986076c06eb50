#pragma once
// The voucher list "FRM_PE_LIST": the sales or purchase vouchers (kind rPEGU "13" / "23",
// variant rPEJR "J" normal / "R" return) of a period, optionally of one customer, with a total
// row; from it a voucher is opened or started in the voucher window, or deleted while it is
// still being edited. A child window of the main window; every opening makes a new one. The
// opener sets rPEGU, rPEJR and the caption before showing it.
//
// The voucher window is reached through openVoucher, which the program hands in:
//   openVoucher(caption, peGu, peJr, peId) shows the trade voucher window modally with that
//   caption, kind and variant, on the stored voucher peId or, for an empty peId, on a new one.
// While it is unset, "신규", "변경" and a double-click do nothing. The list reads nothing back
// and is not refreshed when the voucher window closes.
#include <QDate>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace hv {
class Grid;
class GridView;
}  // namespace hv

class FrmPeList : public QWidget {
    Q_OBJECT
public:
    explicit FrmPeList(QWidget* parent = nullptr);

    // Set by the opener before the window is shown.
    QString rPEGU;
    QString rPEJR;

    using VoucherOpener =
        std::function<void(const QString& caption, const QString& peGu, const QString& peJr, const QString& peId)>;
    VoucherOpener openVoucher;

    // Today's date for the period, of every list window (the tests set their own day).
    static std::function<QDate()> today;

    // Controls, by the names the window gives them.
    QLabel* Label2(int i) const { return labels_.at(static_cast<size_t>(i)); }
    QDateEdit* RDATE(int i) const { return dates_.at(static_cast<size_t>(i)); }
    QLineEdit* txBox() const { return customer_; }
    QPushButton* Command1(int i) const { return buttons_.at(static_cast<size_t>(i)); }
    QPushButton* Command2() const { return lookup_; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;
    QLabel* LBL_MSG() const { return status_; }
    QTimer* Timer1() const { return timer_; }

    // The row last clicked: its voucher id and state text.
    QString selectedId() const { return selectedId_; }
    QString selectedState() const { return selectedState_; }

    // The actions of the buttons and the grid, as their events run them.
    void listVouchers();
    void setCurrentMonth();
    void selectRow(int row);
    void openRow(int row);
    void openSelected(bool newVoucher);
    void deleteSelected();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void searchCustomer();
    void pickCustomer();
    void showStatus(const QString& text);
    void layOut();

    std::vector<QLabel*> labels_;
    std::array<QDateEdit*, 2> dates_{};
    QLineEdit* customer_ = nullptr;
    QPushButton* lookup_ = nullptr;
    QFrame* buttonPanel_ = nullptr;
    std::vector<QPushButton*> buttons_;
    hv::GridView* flex_ = nullptr;
    QLabel* status_ = nullptr;
    QTimer* timer_ = nullptr;
    QString selectedId_;
    QString selectedState_;
    bool placed_ = false;
};
