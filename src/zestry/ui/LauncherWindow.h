#pragma once
// The launcher's window "다중 DB연결 관리자" (MAIN): one button per company of "Dedirovo.ini" in the
// launcher's folder; a click starts the main program from that folder with the company's database
// folder as its one argument and closes the launcher. "옵션" edits the list, "종료" closes.
// Lines of the list that do not fit are shown, not skipped silently.
#include "zestry/CompanyList.h"

#include <QDialog>
#include <QString>
#include <array>
#include <functional>

class QPushButton;

namespace zestry {

class LauncherWindow : public QDialog {
    Q_OBJECT
public:
    // ownFolder: the launcher's folder, which holds the list and the main program.
    explicit LauncherWindow(QString ownFolder, QWidget* parent = nullptr);

    QPushButton* entryButton(int number) const { return command1_.at(number - 1); }
    QPushButton* command2() const { return command2_; }
    QPushButton* command3() const { return command3_; }
    QString listPath() const;
    QString programPath() const;

    // Starts a program with an argument list, without waiting; tests replace it.
    static std::function<bool(const QString& program, const QStringList& arguments)> startProgram;

private:
    void showList(const CompanyList& list);
    void readList();
    void onEntry(int number);
    void onOptions();

    QString ownFolder_;
    CompanyList list_;
    std::array<QPushButton*, CompanyList::kEntries> command1_{};
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
};

}  // namespace zestry
