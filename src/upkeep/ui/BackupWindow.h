#pragma once
// The backup window "Database Management" (UTL_BACKUP): compact (page 0), restore (page 1),
// backup (page 2) and the database folder (page 3). The caller picks the page before it shows the
// window modally; the tab row lies under the header strip, so the user stays on that page.
// Halvane shows it at exit on the backup page, after it has closed its own connection.
#include "upkeep/DatabaseFiles.h"
#include "widgets/WidgetForwards.h"

#include <QDialog>
#include <QString>
#include <functional>

namespace upkeep {

class BackupWindow : public QDialog {
    Q_OBJECT
public:
    enum Page { CompactPage = 0, RestorePage = 1, BackupPage = 2, FolderPage = 3 };

    // dbFolder: the database folder the program runs on (gDBPath).
    explicit BackupWindow(const QString& dbFolder, QWidget* parent = nullptr);

    void setPage(int page);
    int page() const;
    // The caption of the header strip (Label2), which the upkeep program sets per menu entry.
    void setTitle(const QString& title);
    QString title() const;

    // The pickers, replaceable by tests: a folder (title, start) and a file (title, filter, start);
    // each gives "" when the user cancels.
    static std::function<QString(QWidget*, const QString&, const QString&)> pickFolder;
    static std::function<QString(QWidget*, const QString&, const QString&, const QString&)> pickFile;

    QTabWidget* ssTab1() const { return ssTab1_; }
    QRadioButton* optCompactDB() const { return optCompactDB_; }
    QRadioButton* optRepairDB() const { return optRepairDB_; }
    QLabel* lblPercentage() const { return lblPercentage_; }
    QPushButton* cmdStart() const { return cmdStart_; }
    QLineEdit* txtSBF() const { return txtSBF_; }
    QPushButton* cmdBackupFile() const { return cmdBackupFile_; }
    QPushButton* cmdRestore() const { return cmdRestore_; }
    QProgressBar* restoreProgress() const { return restoreProgress_; }
    QLabel* restoreStep() const { return restoreStep_; }
    QLineEdit* txtshowlocaton2() const { return txtshowlocaton2_; }
    QPushButton* cmdSCL2() const { return cmdSCL2_; }
    QPushButton* cmdStartBTClient() const { return cmdStartBTClient_; }
    QLineEdit* text1() const { return text1_; }
    QPushButton* command1() const { return command1_; }
    QPushButton* command2() const { return command2_; }
    QPushButton* cmdClose() const { return cmdClose_; }
    // The files the hidden boxes hold: the database file of compact/repair and of the backup, and
    // the restore folder.
    QString txtShowLocation() const { return txtShowLocation_; }
    QString txtShowLocation1() const { return txtShowLocation1_; }
    QString txtSBL() const { return txtSBL_; }

    // Whether a backup, restore, compact or repair is under way.
    bool jobRunning() const { return jobRunning_; }

    void reject() override;

private:
    // Runs the job off the window's thread: the window keeps painting and can be moved while its
    // buttons are off, and closing it says to wait. Returns when the job has ended.
    UpkeepOutcome runOffThread(const std::function<UpkeepOutcome()>& job);
    void showRestoreStep(const RestoreProgress& at);
    void buildCompactPage();
    void buildRestorePage();
    void buildBackupPage();
    void buildFolderPage();
    void buildCloseButton();
    void connectButtons();
    void loadBackupPaths();
    void onBackup();
    void onCompact();
    void onRestore();
    void onPickBackupFile();
    void onPickBackupFolder();
    void onPickDbFolder();
    void onApplyDbFolder();

    QString dbFolder_;
    QLabel* label2_ = nullptr;
    QString txtShowLocation_;
    QString txtShowLocation1_;
    QString txtSBL_;
    bool jobRunning_ = false;

    QTabWidget* ssTab1_ = nullptr;
    QRadioButton* optCompactDB_ = nullptr;
    QRadioButton* optRepairDB_ = nullptr;
    QProgressBar* progressBar1_ = nullptr;
    QLabel* lblPercentage_ = nullptr;
    QProgressBar* restoreProgress_ = nullptr;  // the restore's steps
    QLabel* restoreStep_ = nullptr;            // what the restore is doing
    QPushButton* cmdStart_ = nullptr;
    QLineEdit* txtSBF_ = nullptr;
    QPushButton* cmdBackupFile_ = nullptr;
    QPushButton* cmdRestore_ = nullptr;
    QLineEdit* txtshowlocaton2_ = nullptr;
    QPushButton* cmdSCL2_ = nullptr;
    QPushButton* cmdStartBTClient_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
};
// Its form name, kept so that a search for it lands here.
using UtlBackup = BackupWindow;

}  // namespace upkeep
