#pragma once
// The stock-move voucher list "FRM_MV": the vouchers of one kind ("81" .. "86") of a period,
// optionally of one counterpart, with their state and direction. From it the entry window
// FRM_MV_UNIT opens modally for a new voucher ("신규") or the selected one ("변경", double-click),
// and the list is listed again when it closes; "삭제" deletes the selected voucher while it is
// being edited. One window: the main window's items open it and switch its kind and caption.
#include "vouchers/ui/DocumentListWindow.h"

#include <QString>

namespace stockmoves {

class StockMoveListWindow : public vouchers::DocumentListWindow {
    Q_OBJECT
public:
    explicit StockMoveListWindow(QWidget* parent = nullptr);

    // Set by the opener (with the caption); a later opening changes only these two.
    QString rPEGU;
    void setKind(const QString& kind, const QString& caption);

    void LOAD_MV_LIST();
    void openRow(int row);
    void openEntry(bool newVoucher);
    void deleteSelected();

private:
    void layOut() override;
};
// Its form name, kept so that a search for it lands here.
using FrmMv = StockMoveListWindow;

}  // namespace stockmoves
