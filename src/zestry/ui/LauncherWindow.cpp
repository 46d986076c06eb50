/*
 * Builds the fixed-size launcher dialog with one button per entry of the company list, an options
 * button and a close button, and keeps list_ as the copy the buttons show. The constructor lays
 * out every control first and only then fills the entry buttons. If the list file is missing, it
 * writes a default list; otherwise it reads the file. A click on an entry passes that entry's
 * folder and programPath to startProgram, and the dialog closes once the start succeeds. The
 * options button runs the entry editor modally and then rereads the file, so the buttons follow
 * the file as it stands after editing.
 */
#include "zestry/ui/LauncherWindow.h"

#include "platform/Twips.h"
#include "platform/ui/MessageService.h"
#include "zestry/ui/EntryEditor.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <QPushButton>

namespace zestry {

using hv::px;

// By default QProcess::startDetached launches the program without waiting for it and returns
// whether it started; onEntry relies on that result to choose between an error box and closing.
std::function<bool(const QString&, const QStringList&)> LauncherWindow::startProgram =
    [](const QString& program, const QStringList& arguments) { return QProcess::startDetached(program, arguments); };

namespace {

// Serves as the window title and as the title of every message box the launcher shows.
const QString kTitle = QStringLiteral("다중 DB연결 관리자");

QFont gulimChe9()
{
    return QFont(QStringLiteral("굴림체"), 9);
}

// The dialog is the parent of each button, so Qt deletes the buttons with it. Auto-default is off
// so that Enter does not press whichever entry button has focus and start a program.
QPushButton* button(const QString& caption, int left, int top, int width, int height, QWidget* parent,
                    const QString& name)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFont(gulimChe9());
    b->setAutoDefault(false);
    b->setGeometry(px(left), px(top), px(width), px(height));
    return b;
}

}  // namespace

LauncherWindow::LauncherWindow(QString ownFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , ownFolder_(std::move(ownFolder))
{
    setObjectName(QStringLiteral("MAIN"));
    setWindowTitle(kTitle);
    setFixedSize(px(6075), px(5130));

    auto* label1 = new QLabel(QStringLiteral("다중DB연결관리하는 프로그램입니다."), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setFont(gulimChe9());
    label1->move(px(270), px(1260));
    label1->adjustSize();

    // Top edge of each entry button. The initializer count must match kEntries: more would not
    // compile, and fewer would leave the remaining tops at 0. Steps of 630 with a height of 585
    // leave a gap of 45 between buttons.
    const int tops[CompanyList::kEntries] = {1680, 2310, 2940, 3570};
    for (int n = 1; n <= CompanyList::kEntries; ++n) {
        // Each button starts with the free caption and keeps it until showList sets the real text;
        // the constructor reaches showList on both of its paths below.
        QPushButton* b = button(CompanyList::kFree, 150, tops[n - 1], 5775, 585, this,
                                QStringLiteral("Command1_%1").arg(n));
        // n is captured by value, so each button keeps its own 1-based number for onEntry.
        connect(b, &QPushButton::clicked, this, [this, n] { onEntry(n); });
        command1_[n - 1] = b;
    }
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // The line is shifted up one pixel and is 2 pixels high, so it sits centred on px(4350) and
    // spans from 180 to 5860.
    line->setGeometry(px(180), px(4350) - 1, px(5860) - px(180), 2);

    command2_ = button(QStringLiteral("옵션 &O"), 3630, 4530, 1125, 435, this, QStringLiteral("Command2"));
    command2_->setToolTip(QStringLiteral("기본 [Dedirovo.ini]가 생성됩니다."));
    command3_ = button(QStringLiteral("종료 &X"), 4830, 4530, 1125, 435, this, QStringLiteral("Command3"));
    connect(command2_, &QPushButton::clicked, this, &LauncherWindow::onOptions);
    connect(command3_, &QPushButton::clicked, this, &QDialog::reject);

    // First start: the list is made with this folder as the one company.
    if (!QFile::exists(listPath())) {
        // The default list is built in memory from the launcher's own folder with native
        // separators. It is shown even when writing it fails, and the early return keeps readList
        // from reading a file that may not exist.
        const CompanyList first = CompanyList::defaultList(QDir::toNativeSeparators(ownFolder_));
        QString error;
        if (!first.write(listPath(), &error))
            hv::MessageService::show(QStringLiteral("%1 을(를) 만들지 못했습니다: %2").arg(listPath(), error), kTitle,
                                     hv::MsgIcon::Exclamation, hv::MsgButtons::Ok, this);
        showList(first);
        return;
    }
    readList();
}

// One path serves the existence check, the first write, every read and the entry editor.
QString LauncherWindow::listPath() const
{
    return QDir(ownFolder_).filePath(CompanyList::kFileName);
}

QString LauncherWindow::programPath() const
{
#ifdef Q_OS_WIN
    // Only Windows gets the .exe suffix; on every platform the program sits beside the launcher in
    // ownFolder_.
    return QDir(ownFolder_).filePath(QStringLiteral("Halvane.exe"));
#else
    return QDir(ownFolder_).filePath(QStringLiteral("Halvane"));
#endif
}

void LauncherWindow::showList(const CompanyList& list)
{
    // list_ is replaced before the buttons change, so onEntry reads the folder from the same list
    // the captions come from. Unused entries are disabled, and a disabled button emits no click.
    list_ = list;
    for (int n = 1; n <= CompanyList::kEntries; ++n) {
        const CompanyList::Entry& e = list.entry(n);
        entryButton(n)->setText(e.caption);
        entryButton(n)->setEnabled(e.used());
    }
}

void LauncherWindow::readList()
{
    // A freed entry goes back to "미등록" at once: the buttons show the list as it now is.
    const CompanyList list = CompanyList::read(listPath());
    showList(list);
    // The buttons are filled even when some lines could not be read; the unreadable lines are then
    // reported one per line beneath the heading.
    if (!list.errors().isEmpty())
        hv::MessageService::show(QStringLiteral("%1 에 읽을 수 없는 줄이 있습니다.\n\n").arg(CompanyList::kFileName) +
                                     list.errors().join(QLatin1Char('\n')),
                                 kTitle, hv::MsgIcon::Exclamation, hv::MsgButtons::Ok, this);
}

void LauncherWindow::onEntry(int number)
{
    // The folder is one argument, blanks and all; the main program takes it whole.
    if (!startProgram(programPath(), {list_.entry(number).folder})) {
        // On failure the dialog stays open, so another entry can be tried.
        hv::MessageService::show(QStringLiteral("프로그램을 시작하지 못했습니다: %1").arg(programPath()), kTitle,
                                 hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
        return;
    }
    // accept closes the dialog only after a successful start, which ends exec in main.
    accept();
}

void LauncherWindow::onOptions()
{
    // The editor gets the current list and the file path and runs modally. The file is reread
    // afterwards whether or not anything was saved, so the buttons follow the file rather than the
    // editor's copy.
    EntryEditor editor(list_, listPath(), this);
    hv::MessageService::execDialog(&editor);
    readList();
}

}  // namespace zestry
