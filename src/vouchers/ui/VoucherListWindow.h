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
// While it is unset, "신규", "변경" and a double-click do nothing. When the voucher window has
// closed, a list that was listed is listed again, so that its rows and totals are those stored.
#include "vouchers/ui/DocumentListWindow.h"

#include <QString>
#include <functional>

namespace vouchers {

class VoucherListWindow : public DocumentListWindow {
    Q_OBJECT
public:
    explicit VoucherListWindow(QWidget* parent = nullptr);

    // Set by the opener before the window is shown.
    QString rPEGU;
    QString rPEJR;

    using VoucherOpener =
        std::function<void(const QString& caption, const QString& peGu, const QString& peJr, const QString& peId)>;
    VoucherOpener openVoucher;

    // The actions of the buttons and the grid, as their events run them.
    void listVouchers();
    void openRow(int row);
    void openSelected(bool newVoucher);
    void deleteSelected();

private:
    void layOut() override;

    bool listed_ = false;  // "보기" has run: the rows on screen are a listing
};
// Its form name, kept so that a search for it lands here.
using FrmPeList = VoucherListWindow;

}  // namespace vouchers
