#pragma once
// The document finder "FIND_PEID" (caption "전표 도움창"): finds a trade voucher or an order
// document of given kinds, optionally of one customer, and hands its id back to the window that
// opened it, or copies it as a new document ("문서복사"). A modal dialog: the caller sets the
// public values, shows or hides Check1 and Command3, may extend the caption, runs it through
// hv::MessageService::execDialog and reads iPEID and iCOPY.
//
// "문서복사" stores the copy at once (COPY_DOCUMENT: a new id and today's number); iPEID is then
// the copy's id and iCOPY true, so the caller opens the copy as it opens any stored document.
// A copy that cannot be numbered or written is refused with a message and the dialog stays.
#include "widgets/WidgetForwards.h"

#include <QDialog>
#include <QString>

namespace vouchers {

class DocumentFinderWindow : public QDialog {
    Q_OBJECT
public:
    explicit DocumentFinderWindow(QWidget* parent = nullptr);

    // In.
    QString iPEGU;
    QString iPEJR;
    QString iCTCODE;
    QString iCTNAME;
    QString iPDATE;
    // Out.
    QString iPEID;
    bool iCOPY = false;

    QLabel* Label1() const { return label_; }
    QLineEdit* Text1() const { return box_; }
    QPushButton* Command1() const { return search_; }
    QCheckBox* Check1() const { return carried_; }
    QPushButton* Command3() const { return copy_; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;

    // The actions of the controls, as their events run them.
    void firstActivation();
    void search();
    void pick();
    void copyDocument();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void searchCustomer();
    bool onDocumentRow() const;

    QLabel* label_ = nullptr;
    QLineEdit* box_ = nullptr;
    QPushButton* search_ = nullptr;
    QCheckBox* carried_ = nullptr;
    QPushButton* copy_ = nullptr;
    hv::GridView* flex_ = nullptr;
    bool activated_ = false;
};
// Its form name, kept so that a search for it lands here.
using FindPeid = DocumentFinderWindow;

}  // namespace vouchers
