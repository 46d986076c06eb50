#pragma once
// The upkeep program's menu window "Database Management V1.0" (UTIL_MAIN): four entries open the
// backup window (upkeep/ui/BackupWindow.h) modally on their page with their title, the fifth
// closes. The database folder is read from the shared settings (DBLOC/DBPath) whenever the window
// becomes active, so a folder applied on the folder page counts for the next entry.
// The unattended switches of the command line (upkeep/CommandLineRun.h) run when an entry first
// loads the backup window: the job runs off the window's thread without showing it (the window
// refuses its close and further clicks meanwhile), its messages are shown, and the window closes
// with the job's exit code.
#include "upkeep/CommandLineRun.h"
#include "widgets/WidgetForwards.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>

namespace dobrik {

class UpkeepMenuWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kEntries = 5;
    static constexpr int kCloseEntry = 4;

    // arguments: the program's command line without its name.
    explicit UpkeepMenuWindow(QStringList arguments, QWidget* parent = nullptr);

    QLabel* entry(int n) const { return label1_.at(n); }
    // Click on entry n: 0 folder, 1 compact and repair, 2 restore, 3 backup, 4 close.
    void openEntry(int n);

    // The folder the next backup window opens on (gDBPath).
    QString dbFolder() const { return dbFolder_; }
    // The exit code of an unattended run that ended the program; nothing otherwise.
    std::optional<int> unattendedExit() const { return unattendedExit_; }

    // The program start after an unattended job; empty: QProcess (tests replace it).
    static upkeep::ProgramStarter startProgram;

protected:
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void readFolder();
    bool runUnattended();

    QStringList arguments_;
    QString dbFolder_;
    std::optional<int> unattendedExit_;
    std::array<QLabel*, kEntries> label1_{};
};

}  // namespace dobrik
