#pragma once
// The launcher's entry editor (frm_ini): caption and folder of the four entries, a folder picker
// per entry; "적용" writes the whole list and closes, "취소" closes without writing.
#include "zestry/CompanyList.h"

#include <QDialog>
#include <QString>
#include <array>

class QLineEdit;
class QPushButton;

namespace zestry {

class EntryEditor : public QDialog {
    Q_OBJECT
public:
    // path: the list file it writes.
    EntryEditor(const CompanyList& list, QString path, QWidget* parent = nullptr);

    // Text1(2n-2) caption and Text1(2n-1) folder of entry n.
    QLineEdit* caption(int number) const { return text1_.at(2 * number - 2); }
    QLineEdit* folder(int number) const { return text1_.at(2 * number - 1); }
    QPushButton* pickButton(int number) const { return pick_.at(number - 1); }
    QPushButton* command2() const { return command2_; }
    QPushButton* command3() const { return command3_; }

    static const QString kPickerTitle;

private:
    void onPick(int number);
    void onApply();

    QString path_;
    std::array<QLineEdit*, 2 * CompanyList::kEntries> text1_{};
    std::array<QPushButton*, CompanyList::kEntries> pick_{};
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
};

}  // namespace zestry
