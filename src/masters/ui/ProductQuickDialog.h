#pragma once
// The quick product dialog "NEW_PR", captioned "품목등록": registers one new product with the
// fields a voucher needs (the first 17 columns of PR) without the product window. The caller may
// hand a text in PRNAME (digits go into the management number, any other text into the name);
// after a save PRNAME holds the saved name, after "닫기" or Esc "". The tax class chosen last is
// remembered in the settings, section "품목" key "과세구분". Under manual codes the code is typed;
// the checks are the product window's.
#include "widgets/FormRows.h"
#include "widgets/WidgetForwards.h"

#include <QDialog>
#include <QString>
#include <array>

namespace masters {

class ProductQuickDialog : public QDialog {
    Q_OBJECT
public:
    explicit ProductQuickDialog(QWidget* parent = nullptr);

    QString PRNAME;

    // Shows the dialog modally (through the message service) after its first-activation set-up.
    int showModal();

    QLineEdit* txBox(int i) const { return txBox_.at(static_cast<size_t>(i)); }
    QComboBox* Combo1(int i) const { return combo_.at(static_cast<size_t>(i)); }
    QLineEdit* Text1() const { return text1_; }
    QPushButton* Command1(int i) const { return i == 0 ? buttons_.save : buttons_.close; }
    QPushButton* Command2() const { return command2_; }
    QPushButton* Command3() const { return command3_; }
    QLabel* LBL_MSG() const { return buttons_.status; }

    void activate();  // the set-up on first activation
    void save();      // "저장[F9]"
    void closeWithout();  // "닫기[ESC]"
    void lookUpSupplier();
    void lookUpGroup();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The parts the constructor builds, in this order, and the set-up on load.
    void buildBoxes();
    QWidget* buildForm();
    QLayout* buildButtons();
    void loadChoices();

    void resetBoxes();
    bool codeAccepted();  // the code check, its message shown

    std::array<QLineEdit*, 10> txBox_{};
    std::array<QComboBox*, 5> combo_{};
    QLineEdit* text1_ = nullptr;  // the product group
    QPushButton* command2_ = nullptr;  // the supplier's look-up
    QPushButton* command3_ = nullptr;  // the group's look-up
    hv::SaveCloseRow buttons_;
    bool activated_ = false;
};
// Its form name, kept so that a search for it lands here.
using NewPr = ProductQuickDialog;

}  // namespace masters
