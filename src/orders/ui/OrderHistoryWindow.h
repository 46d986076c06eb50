#pragma once
// The order history "CLK_UNIT_12": a sales order ("12") or purchase order ("22") with its terms,
// its lines with ordered, delivered (received) and open quantities, and every voucher line made
// from it; the order is closed here ("종결") and both grids print through the two-grid preview.
// The main window's history items open a new modeless window each; the order registers open
// one modally on a given order (rPEID). The rules are orders/OrderHistory.h.
#include "widgets/WidgetForwards.h"

#include <QDialog>
#include <QString>
#include <array>

namespace orders {

class OrderHistoryWindow : public QDialog {
    Q_OBJECT
public:
    explicit OrderHistoryWindow(QWidget* parent = nullptr);
    ~OrderHistoryWindow() override;

    QString rPEGU;  // "12" sales captions, any other value purchase captions
    QString rPEID;  // the order shown on the first activation; blank from the menu

    void firstActivation();
    // Shows the order: both grids with their total rows, the terms and the closed mark.
    void LOAD_ORDER_HISTORY(const QString& id);
    void showOrder();   // "보기"
    void closeOrder();  // "종결"
    void printHistory();  // "인쇄"
    // The order whose lines the window shows ("" before any order was shown).
    QString loadedId() const { return loadedId_; }

    QLineEdit* txBox() const { return number_; }
    QLabel* Label1(int i) const { return captions_.at(static_cast<size_t>(i)); }
    QLabel* Label2() const { return closedMark_; }
    QLabel* lblContent(int i) const { return contents_.at(static_cast<size_t>(i)); }
    QPushButton* Command1(int i) const { return commands_.at(static_cast<size_t>(i)); }
    hv::GridView* FLEX(int i) const { return grids_.at(static_cast<size_t>(i)); }
    hv::Grid& grid(int i) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void buildLabels();
    QLayout* buildTopRow();
    QLayout* buildParticulars();
    void buildGrids(QVBoxLayout* outer);
    void applySide();

    QLineEdit* number_ = nullptr;
    std::array<QLabel*, 9> captions_{};
    std::array<QLabel*, 9> contents_{};
    QLabel* closedMark_ = nullptr;
    std::array<QPushButton*, 4> commands_{};
    std::array<hv::GridView*, 2> grids_{};
    QString loadedId_;
    bool activated_ = false;
};

}  // namespace orders
