/*
 * Lays out five clickable labels on a fixed white window. A label turns blue while the pointer is
 * over it and black again once the pointer is over the bare window. A left-button release on a
 * label calls openEntry. openEntry either closes the window, or re-reads the folder from the
 * settings, gives the command line the chance to run its unattended job, and otherwise shows the
 * backup window modally on the entry's page. The folder is also re-read on each activation and
 * after the backup window closes.
 */
#include "dobrik/ui/UpkeepMenuWindow.h"

#include "platform/Settings.h"
#include "platform/Twips.h"
#include "platform/ui/MessageService.h"
#include "upkeep/ui/BackupWindow.h"
#include "widgets/FormInit.h"
#include "widgets/HeaderStrip.h"
#include "widgets/OffThread.h"
#include "widgets/ProgramImages.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QStatusBar>

namespace dobrik {

using hv::px;

upkeep::ProgramStarter UpkeepMenuWindow::startProgram;

namespace {

// The caption's position goes through px. The title and page are those the backup window gets for
// this entry.
struct MenuEntry {
    const char* caption;
    int left;
    int top;
    const char* title;  // of the backup window
    int page;
};

// Entry 4 closes the program and opens nothing.
const MenuEntry kMenu[UpkeepMenuWindow::kEntries] = {
    {"DB경로 설정", 1110, 1170, "DB경로설정", upkeep::BackupWindow::FolderPage},
    {"복구및 압축", 1110, 1740, "복구 및 압축", upkeep::BackupWindow::CompactPage},
    {"백업복원", 1080, 2340, "백업복원", upkeep::BackupWindow::RestorePage},
    {"데이터백업", 1080, 2910, "데이터백업", upkeep::BackupWindow::BackupPage},
    {"닫기", 7590, 3630, nullptr, -1},
};

// The label's text follows its palette's WindowText role, so the colour is set there.
void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

}  // namespace

UpkeepMenuWindow::UpkeepMenuWindow(QStringList arguments, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , arguments_(std::move(arguments))
{
    setObjectName(QStringLiteral("UTIL_MAIN"));
    setWindowTitle(QStringLiteral("Database Management V1.0"));
    setWindowIcon(ProgramImages::programIcon());
    // The status bar below is placed from height(), so it depends on this fixed size being set
    // first.
    setFixedSize(px(8325), px(4455));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    // Mouse tracking on the window and on every label delivers moves without a pressed button,
    // which the hover colouring needs.
    setMouseTracking(true);

    AddHeaderStrip(this, QStringLiteral("Tarvik(Ⅱ) 데이터베이스 관리자"), 675, 390, 150);

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    status->setGeometry(0, height() - px(375), width(), px(375));
    status->showMessage(QStringLiteral("Tarvik2 의 DB관리용 프로그램입니다."));

    for (int n = 0; n < kEntries; ++n) {
        auto* label = new QLabel(QString::fromUtf8(kMenu[n].caption), this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(n));
        QFont font = n == kCloseEntry ? QFont(QStringLiteral("새굴림"), 11) : QFont(QStringLiteral("굴림체"));
        if (n == kCloseEntry)
            font.setBold(true);
        else
            font.setPointSizeF(9.75);
        label->setFont(font);
        label->move(px(kMenu[n].left), px(kMenu[n].top));
        // Sizing after the font is set makes each label just as large as its caption, so the
        // clickable and hover area is the caption itself.
        label->adjustSize();
        label->setCursor(Qt::PointingHandCursor);
        label->setMouseTracking(true);
        // Moves and clicks on every label arrive at eventFilter first.
        label->installEventFilter(this);
        label1_[n] = label;
    }

    FORM_INIT(this, 3, true);
}

void UpkeepMenuWindow::readFolder()
{
    dbFolder_ = hv::Settings::get(QStringLiteral("DBLOC"), QStringLiteral("DBPath"));
}

void UpkeepMenuWindow::changeEvent(QEvent* event)
{
    // On becoming active again, for instance after the modal backup window closes or after another
    // program changed the settings, the window picks up the current folder.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        readFolder();
    QWidget::changeEvent(event);
}

void UpkeepMenuWindow::mouseMoveEvent(QMouseEvent* event)
{
    // Over the bare window every entry turns black again.
    for (QLabel* label : label1_)
        setTextColour(label, Qt::black);
    QWidget::mouseMoveEvent(event);
}

bool UpkeepMenuWindow::eventFilter(QObject* watched, QEvent* event)
{
    for (int n = 0; n < kEntries; ++n) {
        if (watched != label1_[n])
            continue;
        if (event->type() == QEvent::MouseMove) {
            setTextColour(label1_[n], Qt::blue);
            // Consuming the move keeps it from the window, whose mouseMoveEvent therefore sees
            // only moves over the bare window.
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            openEntry(n);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool UpkeepMenuWindow::runUnattended()
{
    // A repair of a large book takes a while: the job runs off the window's thread, so that the
    // window paints meanwhile, and until it has ended the window takes no second click nor close.
    std::optional<upkeep::UnattendedRun> run;
    hv::RunOffThread([this, &run] { run = upkeep::RUN_BACKUP_CMDLINE(arguments_, startProgram); },
                     upkeep::kJobRunning);
    // No result means the command line held no job to run, and false sends openEntry on to the
    // backup window.
    if (!run)
        return false;
    for (const hv::Notice& n : run->notices)
        hv::MessageService::show(n, this);
    // The code is stored before close() so that main returns it instead of the event loop's code.
    unattendedExit_ = run->exitCode;
    close();
    return true;
}

void UpkeepMenuWindow::openEntry(int n)
{
    // Guards callers outside the event filter against an index beyond the five labels.
    if (n < 0 || n >= kEntries)
        return;
    if (n == kCloseEntry) {
        close();
        return;
    }
    // The folder as the settings hold it now, also when no activation was seen.
    readFolder();
    // The backup window's load step: a switch line runs its job instead and ends the program.
    if (!arguments_.isEmpty() && runUnattended())
        return;
    upkeep::BackupWindow dialog(dbFolder_);
    dialog.setTitle(QString::fromUtf8(kMenu[n].title));
    dialog.setPage(kMenu[n].page);
    hv::MessageService::execDialog(&dialog);
    readFolder();
}

}  // namespace dobrik
