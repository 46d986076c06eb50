#pragma once
// The stock-move voucher list "FRM_MV": the vouchers of one kind ("81" .. "86") of a period,
// optionally of one counterpart, with their state and direction. From it the entry window
// FRM_MV_UNIT opens modally for a new voucher ("신규") or the selected one ("변경", double-click),
// and the list is listed again when it closes; "삭제" deletes the selected voucher while it is
// being edited. One window: the main window's items open it and switch its kind and caption.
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

class FrmMv : public QWidget {
    Q_OBJECT
public:
    explicit FrmMv(QWidget* parent = nullptr);

    // Set by the opener (with the caption); a later opening changes only these two.
    QString rPEGU;
    void setKind(const QString& kind, const QString& caption);

    // Today's date for the period (the tests set their own day).
    static std::function<QDate()> today;

    QLabel* Label2(int i) const { return labels_.at(static_cast<size_t>(i)); }
    QDateEdit* RDATE(int i) const { return dates_.at(static_cast<size_t>(i)); }
    QLineEdit* txBox() const { return box_; }
    QPushButton* Command1(int i) const { return buttons_.at(static_cast<size_t>(i)); }
    QPushButton* Command2() const { return lookup_; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;
    QLabel* LBL_MSG() const { return status_; }

    QString selectedId() const { return selectedId_; }
    QString selectedState() const { return selectedState_; }

    void LOAD_MV_LIST();
    void setCurrentMonth();
    void selectRow(int row);
    void openRow(int row);
    void openEntry(bool newVoucher);
    void deleteSelected();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void searchCounterpart();
    void layOut();

    std::vector<QLabel*> labels_;
    std::array<QDateEdit*, 2> dates_{};
    QLineEdit* box_ = nullptr;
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
