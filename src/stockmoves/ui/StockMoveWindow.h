#pragma once
// The stock-move voucher entry window "FRM_MV_UNIT": one voucher of a kind "81" .. "86" is
// entered, saved in the editing state or completed ("편집" / "완료" when saving), unconfirmed
// ("완료취소") and, once completed, printed as a statement. A fixed modal dialog; the opener sets
// rPEGU, the caption, calls applyKind, sets kPEID (blank: a new voucher) and shows it; the
// window reads kPEID when it is first shown.
//
// The window binds widgets only: the arrays, checks, searches and amounts are the rules of
// stockmoves/StockMoveVoucher.h, the statement those of stockmoves/StockMoveStatement.h.
#include "data/DocumentArrays.h"
#include "platform/Decimal.h"
#include "platform/Notice.h"
#include "widgets/EntryWindow.h"

#include <QDialog>
#include <QString>
#include <array>

class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace hv {
class Grid;
class GridView;
}  // namespace hv

class FrmMvUnit : public QDialog {
    Q_OBJECT
public:
    explicit FrmMvUnit(QWidget* parent = nullptr);
    ~FrmMvUnit() override;

    QString rPEGU;  // the kind
    QString kPEID;  // the voucher shown; blank for a new one; the saved id after a save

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
    bool FRM_CT_FIND(QLineEdit* box);
    void SUM_MV_TOTAL();

    // --- commands ---
    void newVoucher();        // "새  전표"
    void save();              // "저장"
    void unconfirm();         // "완료취소"
    void printStatement();    // "인쇄"
    void chooseCounterpart(); // "..." and F1 in the counterpart box
    void pickDepot(int row);  // the depot cell's button (double-click, F1)

    // --- controls ---
    QLineEdit* txBox(int i) const { return boxes_.at(static_cast<size_t>(i)); }
    QDateTimeEdit* DTPicker1() const { return date_; }
    QRadioButton* Option1(int i) const { return directions_.at(static_cast<size_t>(i)); }
    QRadioButton* SSOption1(int i) const { return states_.at(static_cast<size_t>(i)); }
    QLabel* Label2(int i) const { return i == 3 ? counterpartLabel_ : nullptr; }
    QLabel* LBL_STATUS() const { return status_; }
    QPushButton* Command1(int i) const { return commands_.at(static_cast<size_t>(i)); }
    QPushButton* Command2() const { return ctButton_; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;

    const PE_HEAD_ARR& headArr() const { return head_; }
    const PS_LINE_ARR& lineArr() const { return lines_; }

    // Keys of the cell editor (its delegate hands them here): true drops the key.
    bool editorKey(int col, int key, const QString& text);
    void setEditorOpen(bool open) { editorOpen_ = open; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    bool editing() const;
    void applyEditLock();
    void showNotice(const hv::Notice& notice);
    void showFailure(const QString& description);
    void onDirection();
    void afterEdit(int row, int col);
    void onCurrentChanged(int row, int col);
    void leaveCell(int row, int col);
    void onGridKey(int key);
    void moveTo(int row, int col);
    void moveAfterEdit(int row, int col);
    void openEditorAt(int row, int col);
    void writeStock(int row, hv::Decimal stock);
    void checkNumberCell(int row, int col);

    std::array<QLineEdit*, 5> boxes_{};
    QDateTimeEdit* date_ = nullptr;
    std::array<QRadioButton*, 2> directions_{};
    std::array<QRadioButton*, 2> states_{};
    QLabel* counterpartLabel_ = nullptr;
    QLabel* status_ = nullptr;
    std::array<QPushButton*, 5> commands_{};
    QPushButton* ctButton_ = nullptr;
    hv::GridView* flex_ = nullptr;

    PE_HEAD_ARR head_;
    PS_LINE_ARR lines_;
    bool invoiced_ = false;
    bool activated_ = false;
    CursorTrail trail_;
    bool editorOpen_ = false;
    bool arrowLeft_ = false;  // the cell editor was left by an arrow key
};
