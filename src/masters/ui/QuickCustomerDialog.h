#pragma once
// "NEW_CT", captioned "거래처 관리": the small modal dialog that registers a new customer or
// edits one without the customer window. The caller sets CTCODE ("신규등록" for a new customer,
// else the code to edit) and, when it has one, CTPHONE, shows the dialog modally and reads CTNAME
// afterwards (the saved name, "" when closed without a save). The group and the region come
// from lists of their own; CT_LINK, CT_HCT and CT_DATE are neither shown nor written.
#include "masters/ui/CustomerBoxes.h"
#include "widgets/FormRows.h"
#include "widgets/WidgetForwards.h"

#include <QDialog>
#include <QString>
#include <array>
#include <functional>

namespace masters {

class QuickCustomerDialog : public QDialog {
    Q_OBJECT
public:
    explicit QuickCustomerDialog(QWidget* parent = nullptr);

    static const QString kNewCustomer;  // "신규등록"

    // Inputs and output.
    QString CTCODE;
    QString CTPHONE;
    QString CTNAME;

    // Look-ups, replaceable by tests; false when nothing was picked.
    std::function<bool(QString& zip, QString& address)> pickZip;
    std::function<bool(QString& code, QString& name, QString& phone)> pickStaff;

    static constexpr int kBoxCount = 23;
    QLineEdit* txBox(int i) const { return boxes_.at(static_cast<size_t>(i)); }
    QComboBox* Combo1() const { return choices_.status; }
    // 단가 형태, 기본등급, 업체 그룹, 관리 분류.
    QComboBox* Combo2(int i) const;
    QPushButton* Command1(int i) const { return i == 0 ? buttons_.save : buttons_.close; }
    QPushButton* Command2(int i) const { return lookups_.at(static_cast<size_t>(i)); }
    QLabel* LBL_MSG() const { return buttons_.status; }
    QLabel* staffLabel() const { return staffName_; }
    QString curCode() const { return curCode_; }

    void save();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildBoxes();
    void placeRows();
    void loadChoices();
    void activate();
    void loadCustomer();
    void clearBoxes();
    bool boxKey(int box, int key);
    void lookup(int which);

    std::array<QLineEdit*, kBoxCount> boxes_{};
    CustomerChoices choices_;
    QComboBox* region_ = nullptr;
    std::array<QPushButton*, 3> lookups_{};
    hv::SaveCloseRow buttons_;
    QLabel* staffName_ = nullptr;
    QString curCode_;
    bool activated_ = false;
};
// Its form name, kept so that a search for it lands here.
using NewCt = QuickCustomerDialog;

}  // namespace masters
