#pragma once
// "FRM_BAS_NEW", captioned "기초관리": the small pop-up with which the customer, product and staff
// windows add a code to their group list (customer groups "A0", product classes "B0",
// departments "C5") or rename one, from their right-click group menu. It proposes the next code
// of the group, stores the one name as both names, stays above every other window and has no
// close box. A code to rename that can no longer be read opens it for a new code instead.
//
// The caller sets FRMGU, FRMID and the three captions (apply() takes them from a
// CodeDialogRequest), then shows it; it closes after a successful save or with "닫기".
#include "lookup/CodeDialogRequest.h"
#include "widgets/WidgetForwards.h"

#include <QDialog>
#include <QPoint>
#include <QString>
#include <optional>

namespace basecodes {

class QuickCodeDialog : public QDialog {
    Q_OBJECT
public:
    explicit QuickCodeDialog(QWidget* parent = nullptr);

    QString FRMGU;  // the group prefix
    QString FRMID;  // "" to add a code, else the code to rename

    // Takes the group, the code and the captions of a request.
    void apply(const lookup::CodeDialogRequest& request);
    // Opens at this screen position instead of the top-left corner of the screen.
    void placeAt(const QPoint& topLeft) { placeAt_ = topLeft; }

    QLabel* LaTitle() const { return title_; }
    QLabel* Label1(int i) const { return i == 0 ? codeCaption_ : nameCaption_; }
    QLineEdit* Text1(int i) const { return i == 0 ? code_ : name_; }
    QPushButton* Command1(int i) const { return i == 0 ? save_ : close_; }

    // True while the pop-up renames a code.
    bool renameMode() const { return !renamed_.isEmpty(); }

    void save();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void firstActivation();

    QLabel* title_ = nullptr;
    QLabel* codeCaption_ = nullptr;
    QLabel* nameCaption_ = nullptr;
    QLineEdit* code_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* close_ = nullptr;
    QString renamed_;
    std::optional<QPoint> placeAt_;
    bool activated_ = false;
};
// Its form name, kept so that a search for it lands here.
using FrmBasNew = QuickCodeDialog;

}  // namespace basecodes
