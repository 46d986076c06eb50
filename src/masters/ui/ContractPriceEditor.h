#pragma once
// "FRM_CTP_UNIT", captioned "품목별 계약단가 적용": adds and changes one contract price of a
// customer. The caller sets iCTPID (empty: a new contract), the customer and the title, and
// shows it modally; after a successful save the boxes are emptied and the next save adds a new
// contract. The product is bound by the code picked, never cut out of the box's text.
#include "widgets/FormRows.h"
#include "widgets/WidgetForwards.h"

#include <QDate>
#include <QDialog>
#include <QString>
#include <array>
#include <functional>

namespace masters {

class ContractPriceEditor : public QDialog {
    Q_OBJECT
public:
    explicit ContractPriceEditor(QWidget* parent = nullptr);

    // Inputs, set before the window is shown.
    QString iCTPID;
    QString ctCode;
    void setTitle(const QString& text);

    // The product look-up behind "..." and the search of several hits: fills the code and name
    // picked; false when nothing was picked. The default shows HELP_BPR.
    std::function<bool(const QString& search, QString& code, QString& name)> pickProduct;

    QLineEdit* Text1(int i) const { return boxes_.at(static_cast<size_t>(i)); }
    QComboBox* Combo1() const { return grade_; }
    QPushButton* Command1(int i) const { return i == 0 ? buttons_.save : buttons_.close; }
    QPushButton* Command2() const { return lookup_; }
    QLabel* LBL_MSG() const { return buttons_.status; }
    QString productCode() const { return prCode_; }

    // The product search of the product box (Enter): one hit fills it, several open the look-up.
    void searchProduct();
    void save();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clearFields();
    void load();
    void setProduct(const QString& code, const QString& name);

    std::array<QLineEdit*, 6> boxes_{};
    QComboBox* grade_ = nullptr;
    QPushButton* lookup_ = nullptr;
    hv::SaveCloseRow buttons_;
    QString prCode_;  // the code picked for the product box
    bool loaded_ = false;
};
// Its form name, kept so that a search for it lands here.
using FrmCtpUnit = ContractPriceEditor;

}  // namespace masters
