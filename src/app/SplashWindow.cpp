#include "app/SplashWindow.h"

#include "app/MainWindow.h"
#include "app/Startup.h"
#include "widgets/ProgramImages.h"

#include <QLabel>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

FrmSplash::FrmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* title = new QLabel(QStringLiteral("Halvane"), this);
    QFont f = title->font();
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
}

void FrmSplash::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (scheduled_)
        return;
    scheduled_ = true;
    QTimer::singleShot(kDelayMs, this, &FrmSplash::runStartup);
}

void FrmSplash::runStartup()
{
    RunSplashSteps();
    main_ = OpenMainWindow();
    emit started(main_);
    close();
}
