#pragma once
// "FRM_COM", the own company window (header "회사정보"): a modal dialog that shows the own
// company's row (gComCode) in twelve boxes and writes them back with "적용 &S"; after a
// successful save the company values are loaded again (LOAD_OWN_COMPANY), so the running program
// prints the new name at once, and the window closes. A failed save stays open with the reason
// in the status line. The business number is checked and formatted as in the customer window
// (Enter in its box, and the save, refuse a wrong one); the other red marks are information only.
//
// Keys: Up and Down (or Enter) walk the boxes, round from the e-mail box to the registration
// number; F1 in the postal code box opens the postal look-up, which alone fills the postal code
// and fills in the address, which can as well be typed.
#include "basecodes/CompanyProfile.h"
#include "widgets/WidgetForwards.h"

#include <QDialog>
#include <QString>
#include <array>
#include <functional>

namespace basecodes {

class CompanyProfileWindow : public QDialog {
    Q_OBJECT
public:
    explicit CompanyProfileWindow(QWidget* parent = nullptr);

    // The postal look-up: the picked postal code and address, both "" when closed without a pick
    // (the boxes then keep what they hold).
    // Set to the look-up window HELP_ZIP; a test may put its own.
    std::function<void(QString& zipCode, QString& address)> openZipLookup;

    QLineEdit* Txbox(int i) const { return boxes_.at(static_cast<size_t>(i)); }
    QPushButton* Command1(int i) const { return i == 0 ? save_ : close_; }
    QPushButton* Command2() const { return zip_; }
    QLabel* LBL_MSG() const { return msg_; }

    void save();
    void lookUpZip();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void focusBox(int i);
    // Enter in the number box: a wrong number is refused with the box kept, a right one formatted.
    bool regNoAccepted();

    std::array<QLineEdit*, basecodes::CompanyBoxCount> boxes_{};
    QPushButton* zip_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* close_ = nullptr;
    QLabel* msg_ = nullptr;
    QTimer* timer_ = nullptr;
    bool loaded_ = false;
};
// Its form name, kept so that a search for it lands here.
using FrmCom = CompanyProfileWindow;

}  // namespace basecodes
