/*
 * Builds the fixed-size update dialog and, once it is first shown, runs one ProgramUpdate pass
 * with the request, folder and settings given to the constructor. runUpdate stores the outcome in
 * result_ and, on failure, replaces Label4's request to wait and reports the reason. It then
 * starts the program file named in the request when the result says that file is whole, and closes
 * the dialog. Closing ends exec(), so the caller can read result() afterwards.
 */
#include "fennet/ui/UpdateWindow.h"

#include "platform/Twips.h"
#include "platform/ui/MessageService.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

namespace fennet {

using hv::px;

// The default launcher starts the program detached with an empty argument list and returns true
// only when the process could be started.
std::function<bool(const QString& program)> UpdateWindow::startProgram = [](const QString& program) {
    return QProcess::startDetached(program, QStringList());
};

const QString UpdateWindow::kFailureText =
    QStringLiteral("비정상적으로 UPDATE되었습니다.     인터넷에서 수동으로 작업바랍니다.");
const QString UpdateWindow::kFailureTitle = QStringLiteral("오류");
const QString UpdateWindow::kNotUpdatedText =
    QStringLiteral("업데이트하지 못했습니다. 프로그램은 바뀌지 않았습니다.     인터넷에서 수동으로 작업바랍니다.");
const QString UpdateWindow::kNotUpdatedLabel = QStringLiteral("업데이트하지 못했습니다.");

UpdateWindow::UpdateWindow(UpdateRequest request, QString ownFolder, ProgramUpdate::Settings settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , request_(std::move(request))
    , ownFolder_(std::move(ownFolder))
    , settings_(std::move(settings))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("자동업데이트"));
    setFixedSize(px(7710), px(4170));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    auto* label1 = new QLabel(QStringLiteral("TarvikⅡ -  File Update"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    QFont arial(QStringLiteral("Arial"), 12);
    arial.setBold(true);
    label1->setFont(arial);
    label1->move(px(450), px(420));
    label1->adjustSize();

    label4_ = new QLabel(QStringLiteral("통신속도에따라 업데이트시간지연됨.  잠시만 기다려주세요."), this);
    label4_->setObjectName(QStringLiteral("Label4"));
    QPalette red = label4_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    label4_->setPalette(red);
    label4_->move(px(540), px(2520));
    label4_->adjustSize();

    command1_ = new QPushButton(QStringLiteral("종료"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(px(6510), px(3660), px(1095), px(405));
    // Without auto-default the button does not become the dialog's default, so pressing Enter does
    // not press it.
    command1_->setAutoDefault(false);
}

void UpdateWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // After the window has painted.
    if (!ran_)
        QTimer::singleShot(0, this, &UpdateWindow::runUpdate);
}

void UpdateWindow::runUpdate()
{
    // Each show while ran_ is false queues one more call, so this check stops a second queued call
    // from running the update again.
    if (ran_)
        return;
    ran_ = true;
    // The run blocks the event loop, so a wait cursor is set for its whole length and restored as
    // soon as it returns.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    result_ = ProgramUpdate::run(request_, ownFolder_, settings_);
    QGuiApplication::restoreOverrideCursor();
    if (!result_.failure.isEmpty()) {
        // The request to wait would stand behind the message as if the run went on.
        label4_->setText(kNotUpdatedLabel);
        label4_->adjustSize();
        // An empty request means the downloader was started without arguments, so the failure text
        // is shown alone, as information, under the window's own title. Otherwise the heading
        // depends on result_.swapped: kFailureText when the program file was already swapped,
        // kNotUpdatedText when it was left as it was, followed by the run's reason.
        if (request_.empty())
            hv::MessageService::show(result_.failure, windowTitle(), hv::MsgIcon::Information, hv::MsgButtons::Ok, this);
        else
            hv::MessageService::show((result_.swapped ? kFailureText : kNotUpdatedText) + QStringLiteral("\n\n") +
                                         result_.failure,
                                     kFailureTitle, hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
    }
    // The old program, when the update failed before the swap, or the checked new one.
    if (result_.programWhole && !startProgram(request_.program))
        hv::MessageService::show(QStringLiteral("프로그램을 시작하지 못했습니다: %1").arg(request_.program),
                                 kFailureTitle, hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
    // Closing ends exec() in main, which then exits with 0 only when result().replaced is set.
    close();
}

}  // namespace fennet
