#pragma once
// "FRM_BAS_UNIT", captioned "기초 관리 (시스템 기초자료 셋팅)": the modal editor of the code book
// window. With FRMID empty it adds codes one after another (any prefix, header rows "AA" + prefix
// included, so groups are made here); with FRMID set it changes the names and memos of that code,
// whose code box is locked, and closes after the save. A code that no longer exists opens the
// editor for a new code instead, so a save is never reported for a row it did not write.
//
// Keys in the boxes: Enter and Down move on, Up moves back (not out of the code box), F4 saves,
// Esc closes without a question.
#include "basecodes/CodeBook.h"
#include "widgets/WidgetForwards.h"

#include <QDialog>
#include <QString>
#include <array>

namespace basecodes {

class CodeEditor : public QDialog {
    Q_OBJECT
public:
    explicit CodeEditor(QWidget* parent = nullptr);

    // Set by the caller before the editor is shown: "" for new codes, else the code to change.
    QString FRMID;

    QLineEdit* TXT(int i) const { return boxes_.at(static_cast<size_t>(i)); }
    QPushButton* Command1(int i) const { return i == 0 ? save_ : close_; }
    QLabel* LBL_MSG() const { return msg_; }
    QLabel* LaTitle() const { return title_; }
    QTimer* Timer1() const { return timer_; }

    // True while the editor changes an existing code.
    bool changeMode() const { return !changedCode_.isEmpty(); }

    void save();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reset();

    std::array<QLineEdit*, 7> boxes_{};
    QLabel* title_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* close_ = nullptr;
    QLabel* msg_ = nullptr;
    QTimer* timer_ = nullptr;
    QString changedCode_;
    bool loaded_ = false;
};
// Its form name, kept so that a search for it lands here.
using FrmBasUnit = CodeEditor;

}  // namespace basecodes
