#pragma once
// "FRM_CTB_UNIT", captioned "거래처별 계좌등록": adds and changes one bank or card account of a
// customer. The caller sets iCTBID (empty: a new account), the customer and the title, and shows
// it modally. After saving an existing account it closes; after a new one it stays open, empty,
// ready for the next.
#include "widgets/FormRows.h"
#include "widgets/WidgetForwards.h"

#include <QDialog>
#include <QString>
#include <array>

namespace masters {

class BankAccountEditor : public QDialog {
    Q_OBJECT
public:
    explicit BankAccountEditor(QWidget* parent = nullptr);

    QString iCTBID;
    QString ctCode;
    void setTitle(const QString& text);

    QLineEdit* Text1(int i) const { return boxes_.at(static_cast<size_t>(i)); }
    QPushButton* Command1(int i) const { return i == 0 ? buttons_.save : buttons_.close; }
    QLabel* LBL_MSG() const { return buttons_.status; }

    void save();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clearFields();

    std::array<QLineEdit*, 6> boxes_{};
    hv::SaveCloseRow buttons_;
    bool loaded_ = false;
};
// Its form name, kept so that a search for it lands here.
using FrmCtbUnit = BankAccountEditor;

}  // namespace masters
