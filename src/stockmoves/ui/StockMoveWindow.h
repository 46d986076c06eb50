#pragma once
// The stock-move voucher entry window "FRM_MV_UNIT": one voucher of a kind "81" .. "86" is
// entered, saved in the editing state or completed ("편집" / "완료" when saving), unconfirmed
// ("완료취소") and, once completed, printed as a statement. A fixed modal dialog; the opener sets
// rPEGU, the caption, calls applyKind, sets kPEID (blank: a new voucher) and shows it; the
// window reads kPEID when it is first shown.
//
// The window binds widgets only: the arrays, checks, searches and amounts are the rules of
// stockmoves/StockMoveVoucher.h, the statement those of stockmoves/StockMoveStatement.h.
#include "platform/Decimal.h"
#include "vouchers/ui/DocumentEntryWindow.h"
#include "widgets/WidgetForwards.h"

#include <QString>
#include <array>

namespace stockmoves {

class StockMoveWindow : public vouchers::DocumentEntryWindow {
    Q_OBJECT
public:
    explicit StockMoveWindow(QWidget* parent = nullptr);
    ~StockMoveWindow() override;

    // The captions of the kind (counterpart label, directions); the opener calls it once rPEGU
    // is set. A kind outside "81" .. "86" keeps the design captions.
    void applyKind();

    // --- routines ---
    void INIT_MV_DOC();
    void RELOAD_MV_DOC();
    void SHOW_MV_HEAD();
    void RESET_MV_GRID();
    void CLEAR_MV_BOXES();
    bool FIND_MV_PRODUCT(int row, const QString& text);
    bool FRM_CT_FIND(QLineEdit* box) override;
    void SUM_MV_TOTAL();

    // --- commands ---
    void newVoucher();        // "새  전표"
    void save();              // "저장"
    void unconfirm();         // "완료취소"
    void printStatement();    // "인쇄"
    void chooseCounterpart(); // "..." and F1 in the counterpart box
    void pickDepot(int row) override;  // the depot cell's button (double-click, F1)

    // --- controls ---
    QDateTimeEdit* DTPicker1() const { return dates_.front(); }
    QRadioButton* Option1(int i) const { return directions_.at(static_cast<size_t>(i)); }
    QRadioButton* SSOption1(int i) const { return states_.at(static_cast<size_t>(i)); }
    QLabel* Label2(int i) const { return i == 3 ? counterpartLabel_ : nullptr; }
    QPushButton* Command2() const { return ctButton_; }

    bool editorKey(int row, int col, int key, const QString& text) override;

protected:
    bool headerFocus(QObject* watched, QEvent* event) override;
    bool headerKey(QObject* watched, QKeyEvent* event) override;
    void afterEdit(int row, int col) override;
    void leaveCell(int row, int col) override;
    bool lineKey(int key, int row, int col) override;

private:
    void activate();
    void buildControls();
    void buildHeader();
    void applyEditLock();
    void showFailure(const QString& description);
    void prepareCounterpartPicker(lookup::CustomerPicker& w) const;
    void onDirection();
    void writeStock(int row, hv::Decimal stock);
    void checkNumberCell(int row, int col);

    std::array<QRadioButton*, 2> directions_{};
    std::array<QRadioButton*, 2> states_{};
    QLabel* counterpartLabel_ = nullptr;
    QPushButton* ctButton_ = nullptr;
};
// Its form name, kept so that a search for it lands here.
using FrmMvUnit = StockMoveWindow;

}  // namespace stockmoves
