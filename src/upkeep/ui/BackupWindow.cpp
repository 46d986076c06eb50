/*
 * A fixed-size dialog of four pages, for compact, restore, backup and the start database folder,
 * with the tab bar hidden, so code alone switches pages. Every measure is given in twips and
 * converted with px, and pages are placed relative to the header strip. Each handler checks its
 * inputs, then runs its upkeep job through runOffThread, which turns off the buttons and marks
 * jobRunning_ so reject refuses to close. It then shows the job's notices and closes the window on
 * success. Folder and file choices go through the two assignable static choosers.
 */
#include "upkeep/ui/BackupWindow.h"

#include "data/Schema.h"
#include "platform/Settings.h"
#include "platform/Twips.h"
#include "platform/ui/MessageService.h"
#include "upkeep/DatabaseFiles.h"
#include "widgets/FormInit.h"
#include "widgets/HeaderStrip.h"
#include "widgets/OffThread.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

namespace upkeep {

using hv::px;

// An assignable static, so any code can put another chooser in place of the dialog; every folder
// pick in this window calls it.
std::function<QString(QWidget*, const QString&, const QString&)> BackupWindow::pickFolder =
    [](QWidget* parent, const QString& title, const QString& start) {
        return QFileDialog::getExistingDirectory(parent, title, start);
    };
// The chooser takes the filter before the start path; the lambda passes them to QFileDialog in its
// own order, start then filter.
std::function<QString(QWidget*, const QString&, const QString&, const QString&)> BackupWindow::pickFile =
    [](QWidget* parent, const QString& title, const QString& filter, const QString& start) {
        return QFileDialog::getOpenFileName(parent, title, start, filter);
    };

namespace {

// Twips: the header strip's height and the size shared by the page buttons and 닫기.
constexpr int kHeaderHeight = 675;
constexpr int kButtonWidth = 1335;
constexpr int kButtonHeight = 405;

// Page measures are in the tab control, whose top is 30 twips down the window; its pages begin
// under the header strip.
QRect pageRect(int left, int top, int width, int height)
{
    // Each term is converted on its own. For example, top 1125 gives px(1155) minus px(675), the
    // 30 twip tab offset added and the header height taken off.
    return QRect(px(left), px(top + 30) - px(kHeaderHeight), px(width), px(height));
}

QFont gulimChe9()
{
    return QFont(QStringLiteral("굴림체"), 9);
}

QLabel* note(const QString& text, int left, int top, QWidget* page, const QString& name)
{
    auto* l = new QLabel(text, page);
    l->setObjectName(name);
    l->setFont(gulimChe9());
    l->move(px(left), px(top + 30) - px(kHeaderHeight));
    // Sizes the label to its text; callers that need wrapping set their own geometry afterwards.
    l->adjustSize();
    return l;
}

QLineEdit* pathBox(int left, int top, QWidget* page, const QString& name)
{
    auto* box = new QLineEdit(page);
    box->setObjectName(name);
    // Read-only, so these paths change only through the choosers or through code.
    box->setReadOnly(true);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    box->setFont(f);
    box->setGeometry(pageRect(left, top, 6285, 390));
    return box;
}

QPushButton* button(const QString& caption, int left, int top, QWidget* parent, const QString& name)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Without auto-default, a focused button does not become the dialog's default, so Enter does
    // not press it.
    b->setAutoDefault(false);
    b->setGeometry(pageRect(left, top, kButtonWidth, kButtonHeight));
    return b;
}

// The separator across the page: a dark and a light line on the same height.
void separator(QWidget* page, int from, int to)
{
    auto* line = new QFrame(page);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // Sits one pixel above the 3840 twip line, two pixels high, so the sunken frame draws its dark
    // and light lines there; the width is px(to) minus px(from).
    line->setGeometry(px(from), px(3840 + 30) - px(kHeaderHeight) - 1, px(to) - px(from), 2);
}

void showAll(const std::vector<hv::Notice>& notices, QWidget* parent)
{
    // Notices are shown in the order the job gave them.
    for (const hv::Notice& n : notices)
        hv::MessageService::show(n, parent);
}

}  // namespace

BackupWindow::BackupWindow(const QString& dbFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , dbFolder_(dbFolder)
{
    setObjectName(QStringLiteral("UTL_BACKUP"));
    setWindowTitle(QStringLiteral("Database Management"));
    setFixedSize(px(8370), px(4650));

    // The returned label is kept so that setTitle and title can work on the header text.
    label2_ = AddHeaderStrip(this, QStringLiteral("백업"), kHeaderHeight, 390, 150);

    ssTab1_ = new QTabWidget(this);
    ssTab1_->setObjectName(QStringLiteral("SSTab1"));
    ssTab1_->tabBar()->hide();
    ssTab1_->setDocumentMode(true);
    // Fills the window below the header strip, which is why pageRect takes the header height off
    // every top.
    ssTab1_->setGeometry(0, px(kHeaderHeight), width(), height() - px(kHeaderHeight));

    // The order of these calls gives the page indices 0 to 3 in their comments, which setPage and
    // page rely on.
    buildCompactPage();
    buildRestorePage();
    buildBackupPage();
    buildFolderPage();
    buildCloseButton();
    // Must follow the builders, since it connects the button pointers they create.
    connectButtons();

    // The load step.
    FORM_INIT(this, 3, true);
    text1_->setText(dbFolder_);
    // Compact is preselected and repair is disabled, so onCompact finds an option checked unless
    // code changes these.
    optCompactDB_->setChecked(true);
    loadBackupPaths();
    // The window opens on the database folder page.
    setPage(FolderPage);
}

// Page 0: compact (repair is offered but never enabled here).
void BackupWindow::buildCompactPage()
{
    auto* page0 = new QWidget;
    optCompactDB_ = new QRadioButton(QStringLiteral("데어터베이스 압축(Compact Database)"), page0);
    optCompactDB_->setObjectName(QStringLiteral("optCompactDB"));
    optCompactDB_->setFont(gulimChe9());
    optCompactDB_->setGeometry(pageRect(360, 1125, 3735, 255));
    optRepairDB_ = new QRadioButton(QStringLiteral("데이터베이스 복구(Repair Database)"), page0);
    optRepairDB_->setObjectName(QStringLiteral("optRepairDB"));
    optRepairDB_->setFont(gulimChe9());
    optRepairDB_->setGeometry(pageRect(4200, 1140, 3645, 255));
    optRepairDB_->setEnabled(false);
    auto* shape1 = new QFrame(page0);
    shape1->setObjectName(QStringLiteral("Shape1"));
    shape1->setFrameShape(QFrame::Box);
    shape1->setGeometry(pageRect(360, 1740, 7545, 405));
    progressBar1_ = new QProgressBar(page0);
    progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    // Driven only by onCompact: 20 before the job, then 100 or 0 after it.
    progressBar1_->setRange(0, 100);
    progressBar1_->setValue(0);
    progressBar1_->setTextVisible(false);
    progressBar1_->setGeometry(pageRect(420, 1800, 7425, 285));
    lblPercentage_ = new QLabel(page0);
    lblPercentage_->setObjectName(QStringLiteral("lblPercentage"));
    lblPercentage_->setAlignment(Qt::AlignCenter);
    QFont resultFont(QStringLiteral("Times New Roman"), 12);
    resultFont.setBold(true);
    lblPercentage_->setFont(resultFont);
    lblPercentage_->setStyleSheet(QStringLiteral("color: blue;"));
    // Placed over the progress bar, so the result text is read on top of it.
    lblPercentage_->setGeometry(pageRect(390, 1800, 4215, 375));
    cmdStart_ = button(QStringLiteral("압축및복구"), 6690, 2280, page0, QStringLiteral("CmdStart"));
    cmdStart_->setFont(gulimChe9());
    note(QStringLiteral("자료량에따라 다소시간이 걸립니다."), 240, 4110, page0, QStringLiteral("Label3_0"));
    separator(page0, 150, 8130);
    ssTab1_->addTab(page0, QStringLiteral("복구및압축"));
}

// Page 1: restore from a backup file into the database folder.
void BackupWindow::buildRestorePage()
{
    auto* page1 = new QWidget;
    txtSBF_ = pathBox(360, 1920, page1, QStringLiteral("txtSBF"));
    cmdBackupFile_ = button(QStringLiteral("백업원본"), 6690, 1920, page1, QStringLiteral("cmdBackupFile"));
    cmdRestore_ = button(QStringLiteral("백업복원"), 6690, 2520, page1, QStringLiteral("cmdRestore"));
    restoreProgress_ = new QProgressBar(page1);
    restoreProgress_->setObjectName(QStringLiteral("prgRestore"));
    restoreProgress_->setRange(0, 100);
    restoreProgress_->setValue(0);
    restoreProgress_->setGeometry(pageRect(360, 3000, 7545, 285));
    restoreStep_ = note(QString(), 360, 3315, page1, QStringLiteral("lblRestoreStep"));
    restoreStep_->setWordWrap(true);
    restoreStep_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Replaces the size that note gave the label with a fixed two-line area, so long step texts
    // wrap.
    restoreStep_->setGeometry(pageRect(360, 3315, 7545, 500));
    note(QStringLiteral("자료량에따라 다소시간이 걸립니다."), 240, 4110, page1, QStringLiteral("Label3_1"));
    separator(page1, 150, 8130);
    ssTab1_->addTab(page1, QStringLiteral(" 백업복원 "));
}

// Page 2: backup of the database file into the backup folder.
void BackupWindow::buildBackupPage()
{
    auto* page2 = new QWidget;
    note(QStringLiteral("현재 연결된 사용자가 있는경우  프로그램종료후 백업하세요.."), 390, 945, page2,
         QStringLiteral("Label7_0"));
    note(QStringLiteral(" - 연결된 사용자가 있으면 백업시 오류가발생할 수 있습니다."), 390, 1290, page2,
         QStringLiteral("Label7_1"));
    txtshowlocaton2_ = pathBox(360, 1920, page2, QStringLiteral("txtshowlocaton2"));
    cmdSCL2_ = button(QStringLiteral("백업위치"), 6690, 1920, page2, QStringLiteral("cmdSCL2"));
    cmdStartBTClient_ = button(QStringLiteral("백업하기"), 6690, 2520, page2, QStringLiteral("cmdStartBTClient"));
    auto* aniGif2 = new QLabel(page2);
    aniGif2->setObjectName(QStringLiteral("AniGIF2"));
    aniGif2->setGeometry(pageRect(480, 2520, 6165, 885));
    note(QStringLiteral("자료량에따라 다소시간이 걸립니다."), 240, 4020, page2, QStringLiteral("Label3_2"));
    note(QStringLiteral("시스템상태에 따라 백업오류가발생할 수 있으니 꼭 확인바랍니다."), 240, 4290, page2,
         QStringLiteral("Label3_3"));
    separator(page2, 150, 8130);
    ssTab1_->addTab(page2, QStringLiteral("데이터백업"));
}

// Page 3: the database folder the programs start with.
void BackupWindow::buildFolderPage()
{
    auto* page3 = new QWidget;
    note(QStringLiteral("프로그램이실행될 기본 DB경로를 설정하세요."), 390, 960, page3, QStringLiteral("Label4"));
    text1_ = pathBox(360, 1935, page3, QStringLiteral("Text1"));
    command1_ = button(QStringLiteral("DB위치"), 6690, 1935, page3, QStringLiteral("Command1"));
    command2_ = button(QStringLiteral("경로적용"), 6690, 2520, page3, QStringLiteral("Command2"));
    separator(page3, 90, 8070);
    ssTab1_->addTab(page3, QStringLiteral("DB경로설정"));
}

// Over every page. Esc closes the window like "닫기" and never starts a compact.
void BackupWindow::buildCloseButton()
{
    cmdClose_ = new QPushButton(QStringLiteral("닫기"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    cmdClose_->setAutoDefault(false);
    cmdClose_->setGeometry(px(6720), px(4020), px(kButtonWidth), px(kButtonHeight));
    // Raised because the tab widget, made earlier, covers this part of the window.
    cmdClose_->raise();
}

void BackupWindow::connectButtons()
{
    connect(cmdStart_, &QPushButton::clicked, this, &BackupWindow::onCompact);
    connect(cmdBackupFile_, &QPushButton::clicked, this, &BackupWindow::onPickBackupFile);
    connect(cmdRestore_, &QPushButton::clicked, this, &BackupWindow::onRestore);
    connect(cmdSCL2_, &QPushButton::clicked, this, &BackupWindow::onPickBackupFolder);
    connect(cmdStartBTClient_, &QPushButton::clicked, this, &BackupWindow::onBackup);
    connect(command1_, &QPushButton::clicked, this, &BackupWindow::onPickDbFolder);
    connect(command2_, &QPushButton::clicked, this, &BackupWindow::onApplyDbFolder);
    // Goes through the overridden reject, the same path Esc takes, so a running job also keeps
    // this button from closing.
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::reject);
}

void BackupWindow::setPage(int page)
{
    ssTab1_->setCurrentIndex(page);
}

int BackupWindow::page() const
{
    return ssTab1_->currentIndex();
}

void BackupWindow::setTitle(const QString& title)
{
    label2_->setText(title);
    label2_->adjustSize();
}

QString BackupWindow::title() const
{
    return label2_->text();
}

UpkeepOutcome BackupWindow::runOffThread(const std::function<UpkeepOutcome()>& job)
{
    // findChildren searches recursively, reaching the page buttons and 닫기; only the buttons
    // enabled now are turned off and later turned back on, so ones already disabled stay disabled.
    const QList<QPushButton*> buttons = findChildren<QPushButton*>();
    std::vector<QPushButton*> switchedOff;
    for (QPushButton* b : buttons) {
        if (b->isEnabled()) {
            b->setEnabled(false);
            switchedOff.push_back(b);
        }
    }
    jobRunning_ = true;
    UpkeepOutcome out;
    // The job fills out, and out is read once RunOffThread has returned.
    hv::RunOffThread([&out, &job] { out = job(); }, kJobRunning);
    // What the job said on its way is shown before its outcome.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    jobRunning_ = false;
    for (QPushButton* b : switchedOff)
        b->setEnabled(true);
    return out;
}

void BackupWindow::reject()
{
    // While a job runs, Esc and 닫기 only show kJobRunning and leave the window open.
    if (jobRunning_) {
        hv::MessageService::show(kJobRunning, windowTitle(), hv::MsgIcon::Exclamation, hv::MsgButtons::Ok, this);
        return;
    }
    QDialog::reject();
}

void BackupWindow::loadBackupPaths()
{
    using namespace BackupPaths;
    // The compact and backup jobs both read the main database file of the folder; the restore
    // target is the folder itself.
    const QString dbFile = MainDbFile(dbFolder_);
    txtShowLocation_ = dbFile;
    // The restore source comes back from the settings where it was last stored.
    txtSBF_->setText(hv::Settings::get(kRestore, kKey));
    txtSBL_ = dbFolder_;
    txtShowLocation1_ = dbFile;
    txtshowlocaton2_->setText(StartBackupFolder(dbFolder_));
}

void BackupWindow::onBackup()
{
    // An empty field gets both this message and the one below; a field of spaces only gets this
    // one, and the backup goes on.
    if (txtshowlocaton2_->text().trimmed().isEmpty())
        hv::MessageService::show(QStringLiteral("백업경로를 설정하세요.") + QString(22, QLatin1Char(' ')),
                                 QStringLiteral("백업경로오류"), hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
    if (txtshowlocaton2_->text().isEmpty() || txtShowLocation1_.isEmpty()) {
        hv::MessageService::show(
            QStringLiteral("Please select the original database location and backup to which location"),
            QStringLiteral("Backup"), hv::MsgIcon::Exclamation, hv::MsgButtons::Ok, this);
        return;
    }
    const QString source = txtShowLocation1_;
    const QString folder = txtshowlocaton2_->text();
    // The paths are copied into the job, so it reads no widget off the GUI thread.
    const UpkeepOutcome out = runOffThread([source, folder] { return BACKUP_DB(source, folder); });
    showAll(out.notices, this);
    // A failed backup leaves the window open, so that another folder can be tried.
    if (out.ok) {
        hv::MessageService::show(BackupWrittenNotice(out.file), this);
        accept();
    }
}

void BackupWindow::onCompact()
{
    UpkeepOutcome out;
    // With both options unchecked, nothing runs and only the message is shown.
    if (optCompactDB_->isChecked() || optRepairDB_->isChecked()) {
        progressBar1_->setValue(20);
        const QString source = txtShowLocation_;
        const bool compact = optCompactDB_->isChecked();
        // The option is read before the job, so the worker thread never reads the radio buttons.
        out = runOffThread([source, compact] { return compact ? COMPACT_DB(source) : REPAIR_DB(source); });
        progressBar1_->setValue(out.ok ? 100 : 0);
        lblPercentage_->setText(out.label);
        showAll(out.notices, this);
    } else {
        hv::MessageService::show(QStringLiteral("Please Selecte the Option"), QStringLiteral("Database Untility"),
                                 hv::MsgIcon::Exclamation, hv::MsgButtons::Ok, this);
    }
    // Closes the window whatever happened, including after a failed job or when no option was
    // chosen.
    accept();
}

void BackupWindow::onRestore()
{
    // txtSBL_ is the window's database folder, so it is empty only when the window was given an
    // empty folder.
    if (txtSBF_->text().isEmpty() || txtSBL_.isEmpty()) {
        hv::MessageService::show(QStringLiteral("Please select the backup file and the backup location"),
                                 QCoreApplication::applicationName(), hv::MsgIcon::None, hv::MsgButtons::Ok, this);
        return;
    }
    // Anything but Yes leaves the window as it was.
    if (hv::MessageService::show(RestoreQuestion(txtSBL_), kRestoreTitle, hv::MsgIcon::Question, hv::MsgButtons::YesNo,
                                 this) != hv::MsgAnswer::Yes)
        return;
    // Clears the last restore's progress before the new steps arrive.
    restoreProgress_->setValue(0);
    restoreStep_->clear();
    const QString backup = txtSBF_->text();
    const QString folder = txtSBL_;
    // The restore's steps reach the window through its event queue, in the order they come.
    const UpkeepOutcome out = runOffThread([this, backup, folder] {
        // The callback runs on the worker thread and copies each step into a queued call, so
        // showRestoreStep always runs on the window's thread.
        return RESTORE_DB(backup, folder, [this](const RestoreProgress& at) {
            QMetaObject::invokeMethod(this, [this, at] { showRestoreStep(at); }, Qt::QueuedConnection);
        });
    });
    // A failure wipes the partial progress before the notices are shown.
    if (!out.ok) {
        restoreProgress_->setValue(0);
        restoreStep_->clear();
    }
    showAll(out.notices, this);
    if (out.ok) {
        // The backup path is read again here; the field is read-only and its chooser button was
        // off during the job, so it is the same path that was restored.
        hv::MessageService::show(RestoredNotice(txtSBF_->text(), txtSBL_, out.file), this);
        accept();
    }
}

void BackupWindow::showRestoreStep(const RestoreProgress& at)
{
    restoreStep_->setText(RestoreProgressText(at));
    // The step's percent drives the bar directly, so it has to stay within 0 to 100.
    restoreProgress_->setValue(at.percent);
}

void BackupWindow::onPickBackupFile()
{
    // Starts at the current backup path and lists only .BAK files; a cancelled choice keeps the
    // old path.
    const QString file = pickFile(this, QStringLiteral("Backup"), QStringLiteral("*.BAK"), txtSBF_->text());
    if (!file.isEmpty())
        txtSBF_->setText(file);
}

void BackupWindow::onPickBackupFolder()
{
    const QString folder =
        pickFolder(this, QStringLiteral("Select original database directory"), txtshowlocaton2_->text());
    if (!folder.isEmpty())
        txtshowlocaton2_->setText(folder);
}

void BackupWindow::onPickDbFolder()
{
    const QString folder = pickFolder(this, QStringLiteral("Select original database directory"), text1_->text());
    if (!folder.isEmpty())
        text1_->setText(folder);
}

void BackupWindow::onApplyDbFolder()
{
    // Only the stored setting changes; dbFolder_, and the paths loadBackupPaths built from it,
    // stay as they are in this window.
    hv::Settings::put(BackupPaths::kDbLoc, BackupPaths::kKey, text1_->text());
}

}  // namespace upkeep
