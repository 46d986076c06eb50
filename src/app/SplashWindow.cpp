/*
 * Builds the splash's title and status labels, centres the window, and on its first show schedules
 * the start-up steps on a timer, so that the window paints before the steps block the event loop.
 * After the steps it opens the main window, reports it through started and closes, which deletes
 * it.
 */
#include "app/SplashWindow.h"

#include "app/MainWindow.h"
#include "widgets/ProgramImages.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

SplashWindow::SplashWindow(std::vector<Step> steps, MainOpener openMain, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , steps_(std::move(steps))
    , openMain_(std::move(openMain))
{
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* title = new QLabel(QStringLiteral("Halvane"), this);
    QFont f = title->font();
    // Doubles the title font, e.g. a 9-point default becomes 18.
    f.setPointSize(f.pointSize() * 2);
    f.setBold(true);
    title->setFont(f);
    title->setAlignment(Qt::AlignCenter);
    auto* status = new QLabel(QStringLiteral("프로그램을 시작하는 중입니다..."), this);
    status->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(status);
    const QIcon icon = ProgramImages::programIcon();
    if (!icon.isNull())
        setWindowIcon(icon);
    resize(360, 160);
    centre();
}

// A splash is frameless and most window managers leave it where it is put: in the
// middle of the screen the program starts on.
void SplashWindow::centre()
{
    QScreen* screen = this->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}

void SplashWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (scheduled_)
        return;
    scheduled_ = true;
    // Centred again on show, since the screen the window lands on may differ from the one known at
    // construction.
    centre();
    QTimer::singleShot(kDelayMs, this, &SplashWindow::runSteps);
}

void SplashWindow::runSteps()
{
    for (const Step& step : steps_) {
        if (step)
            step();
    }
    // main_ is a QPointer, so mainWindow() turns null again once the main window is deleted.
    if (openMain_)
        main_ = openMain_();
    emit started(main_);
    close();
}
